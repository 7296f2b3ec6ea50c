/*
 * Offers an item at a price and passes the player's answer to a callback. A table gives each
 * condition its text, duration and tier, except that the tier of a life is worked out from the
 * lives left. GetConditions lists the prices that suit a tier; Show stores the chosen deal in the
 * save, opens the window and reveals price, reward and buttons one after another. Both buttons end
 * in Answer, which calls back and then closes.
 */
#include "battle/flow/windows/DevilPanel.h"

#include "battle/flow/RunRules.h"
#include "battle/flow/Scene_Game.h"
#include "battle/flow/hud/tooltips/ItemInfoPanel.h"
#include "battle/flow/windows/Reveal.h"
#include "engine/audio/Audio.h"
#include "engine/core/Format.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Binder.h"
#include "foundations/common/Collections.h"
#include "foundations/common/text/Localizer.h"

namespace ox
{
namespace
{

using enum DevilCondition;

// A stages value of -1 means that the price has no duration, and GetDesc then leaves that line
// out.
struct Terms
{
    const char* descKey = "";
    int stages = -1;
    int tier = 1;
};

/// In the order of the conditions. The tier of a life depends on the run.
constexpr std::array TermsByCondition{
    Terms{.descKey = "DevilDamage"},
    Terms{.descKey = "DevilSpawnRateFormat", .stages = 3, .tier = 1},
    Terms{.descKey = "DevilSpawnRateFormat", .stages = 3, .tier = 2},
    Terms{.descKey = "DevilSpawnRateFormat", .stages = 3, .tier = 3},
    Terms{.descKey = "DevilLvUp", .stages = 1, .tier = 2},
    Terms{.descKey = "DevilLvUp", .stages = 2, .tier = 3},
    Terms{.descKey = "DevilLvUp", .stages = 3, .tier = 3},
};

// Eight steps of 0.03 seconds, twice over, take 0.48 seconds, so the shaking ends before the price
// appears at 0.7. The last step is 0 and leaves the icon upright.
constexpr std::array ShakeDegrees{10, 20, 10, 0, -10, -20, -10, 0};
constexpr int ShakeCount = 2;
constexpr float ShakeStepSeconds = 0.03f;

// Seconds after the window opens.
constexpr float PriceDelay = 0.7f;
constexpr float RewardDelay = 1.5f;
constexpr float ButtonsDelay = 2.1f;

// The condition's number is the index into the table, so a new condition needs its row at the same
// position.
Terms TermsOf(DevilCondition cond)
{
    return Utility::At(TermsByCondition, static_cast<int>(cond));
}

std::string DifficultyLine(int tier)
{
    constexpr std::string_view Line = "\n\n<size=30><Color={0}>{1}</Color></size>";
    if (tier == 2)
        return Format(Line, "#FF1111", L("Hard"));
    return tier == 3 ? Format(Line, "#FF0056", L("VeryHard")) : "";
}

void Shake(Node& node)
{
    // The steps hold the node by reference and run later, so the sequence is tied to that node.
    const Sequence shake(node);
    for (int count = 0; count < ShakeCount; ++count)
        for (const float degrees : ShakeDegrees)
            shake.AppendCallback([&node, degrees] { node.localRotation = degrees; }).AppendInterval(ShakeStepSeconds);
}

} // namespace

std::string DevilPanel::GetDesc(Condition cond, bool withDetail)
{
    const Terms terms = TermsOf(cond);
    const std::string desc = Format(L(terms.descKey), RunRules::DevilSpawnPercent(cond));
    if (!withDetail)
        return desc;

    const std::string duration = terms.stages > 0 ? Format("\n<size=30>({0}{1})</size>", terms.stages, L("Stage")) : "";
    return desc + duration + DifficultyLine(GetTier(cond));
}

int DevilPanel::GetEffectStageCount(Condition cond)
{
    return TermsOf(cond).stages;
}

int DevilPanel::GetTier(Condition cond)
{
    // With all lives left this is 1, and each life lost adds 1.
    return cond == Damage ? Scene_Game::MaxLife + 1 - run().life() : TermsOf(cond).tier;
}

std::vector<DevilCondition> DevilPanel::GetConditions(int tier)
{
    std::vector<Condition> conditions;
    if (tier == 1)
        conditions = {EnemySpawnRate_1};
    else if (tier == 2)
        conditions = {EnemyLevelUp_1, EnemySpawnRate_2};
    else if (tier == 3)
        conditions = {EnemyLevelUp_2, EnemySpawnRate_3};

    // After one lost life the price of a life has tier 2, so it joins the two fixed prices of that
    // tier, provided more than one life is left.
    if (run().life() > 1 && GetTier(Damage) == tier)
        conditions.push_back(Damage);
    return conditions;
}

void DevilPanel::Show(Condition cond, ItemPtr reward, Callback<bool> callback)
{
    // The reward is dereferenced, so it must not be null. The deal goes into the save before the
    // window opens, so the save already holds the price and the reward while the player decides.
    run().currentDevilPopup = SaveDevilPopup{.saved = true, .cond = cond, .reward = SaveItemData::From(*reward)};
    run().SaveGame(false);

    Audio::Play("se_event_devil");
    Open();
    _callback = std::move(callback);
    condText->text = GetDesc(cond, true);
    itemInfoPanel->Show(reward);

    Shake(icon->node());
    Reveal(*condBox, PriceDelay);
    Reveal(*rewardBox, RewardDelay);
    Reveal(*buttons, ButtonsDelay);
}

void DevilPanel::OnClickAccept()
{
    Audio::Play("se_event_devil");
    Answer(true);
}

void DevilPanel::OnClickDecline()
{
    Answer(false);
}

void DevilPanel::Answer(bool accept)
{
    // The member is emptied before the call, so the panel does not hold on to an answered
    // callback. The window is still open while the callback runs.
    std::exchange(_callback, {})(accept);
    Close();
}

void DevilPanel::Bind(Binder& bind)
{
    bind.Field("condText", condText);
    bind.Field("icon", icon);
    bind.Field("condBox", condBox);
    bind.Field("rewardBox", rewardBox);
    bind.Field("buttons", buttons);
    bind.Field("itemInfoPanel", itemInfoPanel);
    bind.Handler("OnClickAccept", &DevilPanel::OnClickAccept);
    bind.Handler("OnClickDecline", &DevilPanel::OnClickDecline);
}

} // namespace ox
