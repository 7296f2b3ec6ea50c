/*
 * Shows the run's state on the battle panel: stage map, next reward, gold, badges and the second
 * start button. SetStage only records the stage and the block it belongs to; SetReward then
 * redraws the map from these, moves the pawns and fills in the reward. The stage list and gold
 * come from Scene_Game::Instance, and the elite levels and theme from GameManager, so those must
 * be up to date before a call. Running tweens are kept in members so that a new request can stop
 * the old one.
 */
#include "battle/flow/hud/BasePanel.h"

#include "account/player/EliteLevels.h"
#include "account/player/GameManager.h"
#include "battle/flow/RunRules.h"
#include "battle/flow/Scene_Game.h"
#include "battle/flow/hud/MainUI.h"
#include "battle/flow/windows/DevilPanel.h"
#include "engine/animation/Tweens.h"
#include "engine/audio/Audio.h"
#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Binder.h"
#include "foundations/common/Collections.h"
#include "foundations/common/Rects.h"
#include "foundations/common/SimpleAssetDB.h"
#include "foundations/common/text/Localizer.h"
#include "foundations/data/ResourceStage.h"
#include "foundations/data/ResourceTheme.h"
#include "foundations/ui/displays/Conditional.h"
#include "foundations/ui/layout/Border.h"

namespace ox
{

namespace
{

using RunRules::BlockLength;

constexpr std::string_view BattleMark = "Icon_02";
constexpr std::string_view ItemRewardMark = "Icon_03";
constexpr std::string_view RandomItemMark = "Icon_04";
constexpr std::string_view ShopMark = "Icon_06";

constexpr float PawnY = -12;
constexpr float PlayerPawnOffsetX = 10;
/// How far player and boss step apart when they share a stage.
constexpr Vec2 DuelOffset{15, 10};
constexpr float JumpHeight = 20;
constexpr float JumpSeconds = 0.5f;

constexpr float RewardPopScale = 1.5f;
constexpr float RewardPopSeconds = 0.5f;
constexpr float ExtraRewardDelaySeconds = 0.3f;
constexpr float ExtraRewardFadeSeconds = 0.1f;

constexpr float GoldEffectFromY = 30;
constexpr float GoldEffectToY = 70;
constexpr float GoldEffectRiseSeconds = 0.3f;
constexpr float GoldEffectHoldSeconds = 0.5f;
constexpr float GoldEffectFadeSeconds = 0.2f;

/// The counters' height in the two views.
constexpr float CounterPreparationY = 154;
constexpr float CounterBattleY = 250;
constexpr float TestBenchCounterX = 100;

/// Where on the camera's way to the battle view the second start button appears, and where it takes taps.
constexpr float SubStartShownRatio = 0.5f;
constexpr float SubStartInputRatio = 0.8f;
constexpr float SubStartFadeSeconds = 0.2f;

/// The mark of the item that clearing the stage brings; else `otherwise`.
Picture MarkOf(const ResourceStage& stage, std::string_view otherwise)
{
    if (stage.HasValue("RandomEquip"))
        return SimpleAssetDB::GetSprite(ItemRewardMark);
    if (stage.HasValue("RandomItem"))
        return SimpleAssetDB::GetSprite(RandomItemMark);
    return SimpleAssetDB::GetSprite(otherwise);
}

/// The text keeps its width and wraps; the box grows with it.
void FillInfoBox(Border& box, Text& label, std::string text)
{
    label.text = std::move(text);
    Utility::TextFit(label, false, true);
    // The box is reloaded last, because it grows with the label and needs the fitted size.
    box.Reload();
}

} // namespace

void BasePanel::Awake()
{
    Instance = this;
    Init();
    SetElite(Elite::GetTotalLevel(GameManager::Get().eliteLevels));
    HidePopup();
}

// Records where the boss pawns wait, once only. ReloadStageMap calls this as well, so the
// positions are known even if the map is drawn before Awake. Without the check for an empty list,
// a later call would record a pawn already moved to its stage as waiting there.
void BasePanel::Init()
{
    if (_bossWaitingPos.empty())
        for (const Ref<Node>& pawn : BossPawns())
            _bossWaitingPos.push_back(pawn->anchoredPosition);
}

void BasePanel::SetLife(int life)
{
    for (int i = 0; i < std::ssize(lifeIcons); ++i)
        lifeIcons[i]->SetActive(i < life);
}

// The badge shows the total passed in, but the description is built from the account's levels, so
// both must be brought up to date together. A total of 0 hides the badge.
void BasePanel::SetElite(int level)
{
    eliteObject->SetActive(level > 0);
    eliteObjectText->text = ToString(level);
    eliteInfoTitle->text = Format("{0} - {1}", L("Elite"), level);

    const auto& levels = GameManager::Get().eliteLevels;
    std::vector<std::string> lines;
    // The description formats are looked up by the same index as the levels, so both lists must
    // keep the same order. Levels of 0 get no line.
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (levels[i] > 0)
            lines.push_back(Elite::GetDescFormats()[i](levels[i]));
    FillInfoBox(*eliteInfo, *eliteInfoDesc, Join(lines, "\n"));
}

void BasePanel::SetDevil(int turn, DevilCondition condition)
{
    // At 0 turns the badge disappears, yet its texts are still filled; an info box that is already
    // open is not closed here.
    devilObject->SetActive(turn > 0);
    devilObjectText->text = ToString(turn);
    FillInfoBox(*devilInfo, *devilInfoDesc, DevilPanel::GetDesc(condition, false));
}

void BasePanel::OnClickElite()
{
    eliteInfo->SetActive(true);
}

void BasePanel::OnClickDevil()
{
    devilInfo->SetActive(true);
}

// Closes both info boxes. The click handlers only open them, and neither closes the other's box.
void BasePanel::HidePopup()
{
    eliteInfo->SetActive(false);
    devilInfo->SetActive(false);
}

// Does not redraw the map; the new block and stage show at the next ReloadStageMap.
void BasePanel::SetStage(int stage)
{
    const ResourceTheme* theme = ResourceTheme::Get(GameManager::Get().currentTheme);
    const std::string number = Format("<size=26><color=#C8AD8D>{0}</color></size><size=12></size>", stage);
    stageText->text = Format("{0} {1}", theme ? theme->name() : "", Format(L("StageNumFormat"), number));
    // Integer division finds the first stage of the block. If a block had 10 stages, stage 13
    // would give 12 / 10 * 10 + 1 = 11, and stage 10 would still give 1.
    _baseStage = (stage - 1) / BlockLength * BlockLength + 1;
    _currentStage = stage;
}

// Changes the title alone. The recorded stage and block stay, so the map keeps its place during a
// ranking stage.
void BasePanel::SetRankingStage(const std::string& themeName)
{
    stageText->text = Format(L("RankingStageFormat"), themeName);
}

void BasePanel::ReloadStageMap()
{
    Init();
    for (int i = 0; i < BlockLength; ++i)
    {
        const int number = _baseStage + i;
        // Stage numbers start at 1, hence the index one lower. In a last block that is not full,
        // the numbers past the end find no stage and their icons are hidden.
        const ResourceStage* stage = Utility::At(Scene_Game::Instance->resStages(), number - 1);
        stageIcons.at(i)->SetActive(stage != nullptr);
        stageClearMarks.at(i)->SetActive(number < _currentStage);
        if (stage)
            stageIcons[i]->sprite = MarkOf(*stage, stage->HasValue("Merchant") ? ShopMark : BattleMark);
    }
    MovePlayerPawn();
    PlaceBossPawns();
}

// Sends the pawn to the current stage's icon. On the last stage of a block it steps back by
// DuelOffset while the boss steps forward by the same amount, so the two do not overlap.
void BasePanel::MovePlayerPawn()
{
    Vec2 target(stageIcons.at(_currentStage - _baseStage)->node().anchoredPosition.x + PlayerPawnOffsetX, PawnY);
    if (_currentStage % BlockLength == 0)
        target -= DuelOffset;
    // SetReward runs at every change of gold, so without this check each coin gained during a jump
    // would start the jump again.
    if (target == _pawnTarget)
        return;

    _pawnTarget = target;
    _pawnJump.Kill();
    // At the first stage there is nowhere to jump from, so the pawn is placed directly.
    if (_currentStage == 1)
    {
        playerPawn->anchoredPosition = target;
        return;
    }

    // The jump works in local coordinates while the target is an anchored position, so the
    // anchored distance is added to the local position. From anchored x 50 to 90 with local x
    // -150, the pawn lands at -110. This also holds when a stopped jump has left it midway.
    const Vec2 landing = Vec2(playerPawn->localPosition()) + target - playerPawn->anchoredPosition;
    _pawnJump = Tweens::JumpLocal(*playerPawn, landing, JumpHeight, 1, JumpSeconds).SetEase(Ease::InOutCubic);
    _pawnJump.OnComplete(this, [] {
        // The landing sound is left out while a battle window is open.
        if (!Scene_Game::Instance->popupDisplayed)
            Audio::Play("se_unit_drag_end");
    });
}

/// One for each block.
std::vector<Ref<Node>> BasePanel::BossPawns() const
{
    std::vector<Ref<Node>> pawns = midBossPawn;
    pawns.push_back(finalBossPawn);
    return pawns;
}

/// The beaten are gone, this block's boss stands on its stage, and the others wait.
void BasePanel::PlaceBossPawns()
{
    const std::vector<Ref<Node>> pawns = BossPawns();
    const int block = (_currentStage - 1) / BlockLength;
    // A block beyond the last pawn has no boss to place, and the pawns stay as they were.
    if (block >= std::ssize(pawns))
        return;

    Vec2 post(stageIcons.back()->node().anchoredPosition.x, PawnY);
    if (_currentStage % BlockLength == 0)
        post += DuelOffset;
    // The division is done in double so that a partly filled block counts: 25 stages in blocks of
    // 10 give 2.5, rounded up to 3. Pawns of blocks that the theme does not have are hidden.
    const int blockCount = CeilToInt(static_cast<double>(Scene_Game::Instance->resStages().size()) / BlockLength);
    for (int i = 0; i < std::ssize(pawns); ++i)
    {
        pawns[i]->SetActive(i >= block && i < blockCount);
        // The other pawns are put back to their waiting places, so one that stood on a stage in an
        // earlier call does not stay there.
        pawns[i]->anchoredPosition = i == block ? post : _bossWaitingPos[i];
    }
}

// The map is redrawn first, even for the final boss stage, which shows its own reward view and
// needs neither gold nor mark.
void BasePanel::SetReward(const ResourceStage& resStage, bool showTween)
{
    ReloadStageMap();
    if (resStage.IsFinalBossStage())
    {
        rewardArea->SetValue(FinalBoss);
        return;
    }

    nextGoldText->text = ToString(RunRules::ClearGold(resStage, Scene_Game::Instance->gold()));
    otherRewardObject->sprite = MarkOf(resStage, resStage.id % BlockLength == 0 ? ShopMark : "");
    // The second reward's place is shown only if a mark was found for it.
    rewardArea->SetValue(otherRewardObject->sprite ? GoldAndExtra : GoldOnly);
    if (showTween)
        PopReward();
}

void BasePanel::PopReward()
{
    nextGold->localScale = Vec2(RewardPopScale);
    Tweens::Scale(*nextGold, 1, RewardPopSeconds);

    // Made invisible at once, because its fade starts only after the delay and the mark would be
    // seen until then.
    otherRewardObject->color.a = 0;
    otherRewardObject->node().localScale = Vec2(RewardPopScale);
    Tweens::Fade(*otherRewardObject, 1, ExtraRewardFadeSeconds).SetDelay(ExtraRewardDelaySeconds);
    Tweens::Scale(otherRewardObject->node(), 1, RewardPopSeconds).SetDelay(ExtraRewardDelaySeconds);
}

// The count is the number of summons still sure to gain a level; at 0 the text is hidden.
void BasePanel::SetSummonChance(int count)
{
    randomHeroButton->SetValue(count);
    chanceText->text = Format(L("SummonChanceFormat"), count);
    chanceText->SetActive(count > 0);
}

void BasePanel::ShowAddGold(int gold)
{
    Audio::Play("se_ingame_money");
    goldEffect->SetActive(true);
    goldEffect->text = Format("+{0}", gold);
    // Alpha and position are set anew each time, since an effect cut short by a second gain may
    // have left them anywhere between start and end.
    goldEffect->color.a = 0;
    goldEffect->node().anchoredPosition = {0, GoldEffectFromY};

    _goldEffectSequence.Kill();
    // Rise and fade-in share the first 0.3 seconds, then come 0.5 of rest and 0.2 of fading. The
    // label is switched off after 1 second in all.
    _goldEffectSequence = Sequence(this)
                              .Append(Tweens::Fade(*goldEffect, 1, GoldEffectRiseSeconds))
                              .Join(Tweens::MoveAnchoredY(goldEffect->node(), GoldEffectToY, GoldEffectRiseSeconds))
                              .AppendInterval(GoldEffectHoldSeconds)
                              .Append(Tweens::Fade(*goldEffect, 0, GoldEffectFadeSeconds))
                              .AppendCallback([this] { goldEffect->SetActive(false); });
}

// Ratio 0 is the preparation view and 1 the battle view; halfway, the counters stand at 202.
void BasePanel::SetPositionRatio(float ratio)
{
    const float counterY = Lerp(CounterPreparationY, CounterBattleY, ratio);
    goldArea->anchoredPosition.y = counterY;
    unitCountArea->anchoredPosition.y = counterY;

    // While the hold is set, the button's alpha belongs to ShowSubStartButton, and moving the
    // camera must not overwrite it.
    if (_subStartAlphaHold)
        return;
    // The button fades in over the second half of the way: at 0.75 its alpha is 0.5. It takes taps
    // from 0.8 on, when it is already more than half visible.
    subStartButton->alpha = InverseLerp(SubStartShownRatio, 1, ratio);
    subStartButton->blocksRaycasts = ratio >= SubStartInputRatio;
}

void BasePanel::ShowSubStartButton(bool shown)
{
    // Stopping the old fade also matters for its completion step, which would otherwise lift the
    // hold that a later hide has just set.
    _subStartButtonTween.Kill();
    if (!shown)
    {
        // The hold outlasts the fade, so the button stays hidden through later camera moves until
        // it is asked for again.
        _subStartAlphaHold = true;
        subStartButton->blocksRaycasts = false;
        _subStartButtonTween = Tweens::Fade(*subStartButton, 0, SubStartFadeSeconds);
    }
    else if (MainUI::Instance->camPosition() == MainUI::PreparationView)
    {
        // No fade is needed here, as the button is not visible in this view; SetPositionRatio
        // brings it in as the camera moves.
        _subStartAlphaHold = false;
    }
    else
    {
        _subStartButtonTween = Tweens::Fade(*subStartButton, 1, SubStartFadeSeconds);
        // Control returns to the camera ratio only once the fade is done, so the two do not
        // compete for the alpha.
        _subStartButtonTween.OnComplete(this, [this] { _subStartAlphaHold = false; });
    }
}

void BasePanel::StripForTestBench()
{
    background->SetActive(false);
    box->SetActive(false);
    subStartButton->SetActive(false);

    // The parent node is anchored to the bottom centre, and the counters then stand 100 to either
    // side of it: gold on the left, unit count on the right.
    Node& counters = *goldArea->parent();
    counters.anchorMin = counters.anchorMax = {0.5f, 0};
    counters.anchoredPosition = Vec2(0);
    goldArea->anchoredPosition.x = -TestBenchCounterX;
    unitCountArea->anchoredPosition.x = TestBenchCounterX;
}

void BasePanel::Bind(Binder& bind)
{
    bind.Field("canvasGroup", canvasGroup);
    bind.Field("background", background);
    bind.Field("box", box);
    bind.Field("stageText", stageText);
    bind.Field("lifeIcons", lifeIcons);
    bind.Field("randomHeroButton", randomHeroButton);
    bind.Field("chanceText", chanceText);
    bind.Field("goldArea", goldArea);
    bind.Field("unitCountArea", unitCountArea);
    bind.Field("goldEffect", goldEffect);
    bind.Field("subStartButton", subStartButton);
    BindBadges(bind);
    BindMap(bind);
}

void BasePanel::BindBadges(Binder& bind)
{
    bind.Field("eliteObject", eliteObject);
    bind.Field("eliteObjectText", eliteObjectText);
    bind.Field("eliteInfo", eliteInfo);
    bind.Field("eliteInfoTitle", eliteInfoTitle);
    bind.Field("eliteInfoDesc", eliteInfoDesc);
    bind.Field("devilObject", devilObject);
    bind.Field("devilObjectText", devilObjectText);
    bind.Field("devilInfo", devilInfo);
    bind.Field("devilInfoDesc", devilInfoDesc);
    // Nothing in this class calls the two click handlers; they are reached through these names.
    bind.Handler("OnClickElite", &BasePanel::OnClickElite);
    bind.Handler("OnClickDevil", &BasePanel::OnClickDevil);
}

void BasePanel::BindMap(Binder& bind)
{
    // Icons and clear marks both need at least BlockLength entries, because ReloadStageMap reads
    // them with a checked index. The last icon is also where a block's boss stands.
    bind.Field("stageIcons", stageIcons);
    bind.Field("stageClearMarks", stageClearMarks);
    bind.Field("playerPawn", playerPawn);
    // The order of this list decides which block each pawn guards, the first entry standing for
    // the first block.
    bind.Field("midBossPawn", midBossPawn);
    bind.Field("finalBossPawn", finalBossPawn);
    bind.Field("rewardArea", rewardArea);
    bind.Field("nextGold", nextGold);
    bind.Field("nextGoldText", nextGoldText);
    bind.Field("otherRewardObject", otherRewardObject);
}

} // namespace ox
