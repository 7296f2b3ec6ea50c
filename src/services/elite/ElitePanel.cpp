/*
 * Lets the player spend elite points on four settings and shows what is left and what the run will
 * pay. The levels live in `WorldPanel`: a row's callback writes the new level there, and `Reload`
 * then works out the totals again and refreshes all rows.
 */
#include "services/elite/ElitePanel.h"

#include "account/player/EliteLevels.h"
#include "account/player/GameManager.h"
#include "account/wire/Rules.h"
#include "engine/audio/Audio.h"
#include "engine/core/Format.h"
#include "engine/scene/Binder.h"
#include "foundations/common/Constants.h"
#include "foundations/common/text/Localizer.h"
#include "lobby/home/WorldPanel.h"
#include "services/elite/EliteItem.h"

#include <algorithm>

namespace ox
{

int ElitePanel::GetTotalLevel(const std::array<int, 4>& eliteLevels)
{
    return Elite::GetTotalLevel(eliteLevels);
}

int ElitePanel::GetRewardPerSum(const std::array<int, 4>& eliteLevels)
{
    return GetTotalLevel(eliteLevels) * Rules::RewardPercentPerElitePoint;
}

std::array<std::function<std::string(int)>, 4> ElitePanel::GetDescFormats()
{
    return Elite::GetDescFormats();
}

int ElitePanel::GetCap(int theme)
{
    // A negative best counts as 0. With a highest total of 40 and a gap of 5, a best of 20 allows
    // 25, and a best of 38 allows 40.
    const int best = std::clamp(GameManager::Get().GetBestClearElite(theme), 0, Rules::HighestEliteTotal);
    return std::min(Rules::HighestEliteTotal, best + Constants::EliteLevelSetGap);
}

void ElitePanel::Show()
{
    PopupManager::Instance().Add(this);
    Audio::Play("se_elite_open");
    SetActive(true);

    const auto descFormats = GetDescFormats();
    for (int type = 0; type < std::ssize(descFormats); ++type)
    {
        // `type` is captured by value, since the loop variable is gone by the time a button is
        // clicked.
        const auto change = [this, type](int level) {
            WorldPanel::Instance->SetEliteLevel(type, level);
            Reload();
        };
        eliteItems.at(type)->Set(*this, WorldPanel::Instance->eliteLevels()[type], Rules::MaxEliteSetting,
                                 GameManager::eliteLevelRatio[type], descFormats[type], {this, change});
    }
    // While the rows were being set they still saw the old `_remainPoint`, so their buttons need
    // this second pass.
    Reload();
}

void ElitePanel::Reload()
{
    const WorldPanel& home = *WorldPanel::Instance;
    const int total = GetTotalLevel(home.eliteLevels());
    // Has to be set before the rows reload, because their up buttons depend on it. It is negative
    // when the levels exceed the cap; they can then only be lowered.
    _remainPoint = GetCap(home.currentTheme()) - total;

    remainCountText->text = ToString(_remainPoint);
    totalLevelText->text = ToString(total);
    rewardText->text = Format(L("EliteRewardPerFormat"), GetRewardPerSum(home.eliteLevels()));
    for (const auto& row : eliteItems)
        row->Reload();
}

void ElitePanel::OnClickAdjust(bool start)
{
    // Closing the window comes through here as well, so the levels are saved in either case, and
    // before a run starts.
    WorldPanel::Instance->SaveEliteLevels();
    SetActive(false);
    if (start)
        WorldPanel::Instance->GameStart();
}

void ElitePanel::Bind(Binder& bind)
{
    bind.Field("eliteItems", eliteItems);
    bind.Field("startButton", startButton);
    bind.Field("remainCountText", remainCountText);
    bind.Field("totalLevelText", totalLevelText);
    bind.Field("rewardText", rewardText);
    bind.Handler("OnClickAdjust", &ElitePanel::OnClickAdjust);
}

} // namespace ox
