/*
 * Starts a battle and drives it frame by frame. StartStage fills the field, starts the units and
 * hands over to BeginBattle, which notes the starting time and sets the flag that lets Update run
 * the clocks. From then on Update speeds the game up once a battle drags on, and counts down the
 * ranking stage. That stage sets up dummies, scores the damage of the heroes, and freezes the
 * score before the stage is decided.
 */
#include "account/adverts/AdManager.h"
#include "account/player/GameManager.h"
#include "battle/board/ai/BaseAI.h"
#include "battle/board/grid/GridTile.h"
#include "battle/board/grid/UnitGrid.h"
#include "battle/board/view/UnitController.h"
#include "battle/flow/IBattleTutorial.h"
#include "battle/flow/RunRules.h"
#include "battle/flow/Scene_Game.h"
#include "battle/flow/hud/BasePanel.h"
#include "battle/flow/hud/DealMeterPanel.h"
#include "battle/flow/hud/MainUI.h"
#include "battle/flow/hud/development/DevDeckPanel.h"
#include "battle/flow/hud/development/InputPopup.h"
#include "battle/flow/hud/tooltips/ItemInfoPanel.h"
#include "battle/flow/hud/tooltips/SkillInfoPanel.h"
#include "battle/flow/hud/tooltips/UnitInfoPanel.h"
#include "battle/units/GameUnit.h"
#include "engine/animation/Tweens.h"
#include "engine/audio/Audio.h"
#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Node.h"
#include "engine/ui/Input.h"
#include "foundations/common/Colors.h"
#include "foundations/common/DevLog.h"
#include "foundations/common/SimpleAssetDB.h"
#include "foundations/common/text/Localizer.h"
#include "foundations/common/text/TextFormats.h"
#include "foundations/data/ResourceTheme.h"
#include "foundations/ui/displays/Gauge.h"
#include "foundations/ui/layout/Border.h"

#include <algorithm>

namespace ox
{
namespace
{

/// What overtime does to the game's speed and to healing.
struct Overtime
{
    // A lower bound: a game that already runs faster keeps its speed.
    float timeScale;
    // Replaces the stage's heal ratio, which InitStage sets back to 1.
    float healRatio;
};
constexpr Overtime EarlyOvertime{2, 0.7f};
constexpr Overtime LateOvertime{3, 0.3f};
/// Late overtime begins after this many times the seconds of the early one.
constexpr float LateOvertimeFactor = 1.5f;

constexpr float RankingSeconds = 15;
/// The clock is red for this many last seconds.
constexpr float RankingWarningSeconds = 5;
/// Rows count from the enemy's edge.
constexpr std::array RankingDummyCells{Vec2Int(2, 2), Vec2Int(3, 3), Vec2Int(4, 2)};

constexpr float BossFlashTime = 0.5f;
constexpr float BossBarFadeTime = 1;

} // namespace

void Scene_Game::StartStage()
{
    // Comes before the test for an empty field, so the start is refused only if the field is still
    // empty afterwards. Nothing else has changed by then, and the player can simply try again.
    AutoMoveUnitToField();
    if (fieldUnits.empty())
    {
        mainUI->ShowToast(L("AtLeastOneUnit"));
        return;
    }

    Utility::Log("---------- Start Stage ------------");
    Audio::Play("se_battle_start");
    mainUI->HandleStageStarted();
    RegisterAllUnitsToMap();

    // The loop runs over a copy, so a unit that joins or leaves the list while the battle starts
    // cannot upset it. The same holds for the enemies below.
    for (const auto& hero : UnitList(fieldUnits))
        hero->StartBattle();
    for (const auto& enemy : UnitList(enemies))
    {
        if (enemy->finalBoss())
            ShowFinalBoss(*enemy);
        enemy->StartBattle();
    }

    // The last stage keeps the music that is playing, since a final boss brings its own when it
    // lands.
    if (!isFinalStage())
        Audio::PlayMusic("Battle");
    mainUI->ShowToast(L("BattleStart"));
    mainUI->ShowBattleAnim("START");
    mainUI->SetCamPosition(MainUI::BattleView, false);
    SaveCurTestField(LastBattleSlot);
    BeginBattle();
}

void Scene_Game::ShowFinalBoss(GameUnit& boss)
{
    boss.controller->ShootColor(Colors::black, 0, BossFlashTime);

    // The theme is padded to two digits: theme 3 gives Boss_Tag_Icon_03.
    mainUI->bossIcon->sprite = SimpleAssetDB::GetSprite(Format("Boss_Tag_Icon_{0:00}", _theme));
    mainUI->bossIcon->SetNativeSize();
    mainUI->bossLevelIcon->sprite = boss.levelIcon->sprite;

    CanvasGroup& bar = *mainUI->bossHpBar->canvasGroup;
    mainUI->bossHpBar->SetActive(true);
    // Made invisible before the fade, so the bar grows in from nothing. HandleGameEnd hides it
    // again.
    bar.alpha = 0;
    Tweens::Fade(bar, 1, BossBarFadeTime);
}

/// What a stage and a battle on the test bench have in common, once their units have started.
void Scene_Game::BeginBattle()
{
    mainUI->dealMeterPanel->Run();
    fieldGrid->ClearFocus();
    _isStageStarted = true;
    _isBoardSet = false;
    // Overtime is measured from here, so this has to be set anew for each battle.
    _stageStartAt = Time::time();
    RefreshCanMerge(false);
    StartTileBuff();
    SetTilesWaiting(false);
}

void Scene_Game::SetTilesWaiting(bool waiting)
{
    for (const auto& tile : fieldGrid->tiles())
        tile->SetWaiting(waiting);
}

void Scene_Game::Update()
{
    AdManager::Instance().Update();
    if (showDebug)
        gridMap.ShowDebugMap();
    // The clocks come before the early return below, so an open input popup or deck panel does not
    // stop them.
    if (_isStageStarted && _isRankingStage)
        UpdateRankingStage();
    if (_isStageStarted && !isTestMode() && !isTutorial())
        UpdateOvertime();

    if (mainUI->inputPopup->IsActive() || mainUI->devDeckPanel->IsActive() || SkipsOpening())
        return;
    if (Input::PointerWentDown() && !(mainUI->tutorialPanel && mainUI->tutorialPanel->BlocksInput()))
        HideInfoAwayFromPointer();
    TestUpdate();
}

void Scene_Game::UpdateOvertime()
{
    const auto& elite = GameManager::Get().eliteLevels;
    // The levels are added only to see whether one of them is above zero. The elite setting for
    // stronger bosses and the one for fewer lives do not count.
    const bool hardened = elite[RunRules::MoreEnemies] + elite[RunRules::HigherEnemies] + _devilEffectCount > 0;
    const float limit = RunRules::OvertimeSeconds(_stage, _resTheme->timeBonus, hardened);
    const double elapsed = Time::time() - _stageStartAt;
    if (elapsed <= limit)
        return;

    // With a limit of 60 seconds, early overtime begins after 60 and late overtime after 90.
    const bool isLate = elapsed > limit * LateOvertimeFactor;
    // Speed 1 means that overtime has not yet taken hold. The speed is raised just below, so the
    // sound does not repeat on the next frame, and it is left out when the game was already
    // running faster.
    if (!isLate && Approximately(Time::timeScale(), 1))
        Audio::Play("se_game_faster");

    const Overtime overtime = isLate ? LateOvertime : EarlyOvertime;
    // This runs on each frame of overtime and has to give the same result every time. Taking the
    // larger value also keeps early overtime from slowing a game at speed 3 down to 2.
    Time::SetTimeScale(std::max(overtime.timeScale, Time::timeScale()));
    _stageHealRatio = overtime.healRatio;
    mainUI->ShowOvertime(true);
}

/// A press closes every information panel but the one that it lands on. The tap on a piece that opens one comes with
/// the release.
void Scene_Game::HideInfoAwayFromPointer()
{
    // A panel counts as pressed when a node under the pointer lies anywhere inside it, so a press
    // on one of its children keeps it open.
    const std::vector<Node*> hits = Pointer::RaycastUi(Input::pointerPosition());
    const auto isPressed = [&](const Component& panel) {
        return std::ranges::any_of(hits, [&](const Node* hit) { return hit->IsWithin(panel.node()); });
    };
    const auto hideUnlessPressed = [&](auto& panel) {
        if (panel.IsActive() && !isPressed(panel))
            panel.Hide();
    };

    hideUnlessPressed(*mainUI->unitInfoPanel);
    hideUnlessPressed(*mainUI->itemInfoPanel);
    hideUnlessPressed(*mainUI->skillInfoPanel);
    for (const auto& box : {mainUI->basePanel->devilInfo, mainUI->basePanel->eliteInfo})
        if (!isPressed(*box))
            box->SetActive(false);
}

void Scene_Game::StartRankingStage()
{
    ShowRankingStage();
    mainUI->ShowToast(L("WelcomeRankingStage"));

    // Each dummy placed below adds an entry to this list, so entries of an earlier stage must go
    // first.
    _lastStage.clear();
    // The dummies are spawned on the enemy's side, at level 1 and without equipment.
    for (const Vec2Int cell : RankingDummyCells)
        BatchEnemyUnit(OBSTACLE_ID, cell, 1, GameUnit::NoBoss, {}, false);
    _isBoardSet = true;
}

void Scene_Game::ShowRankingStage()
{
    _isRankingStage = true;
    _rankingStageTimer = RankingSeconds;
    mainUI->basePanel->SetRankingStage(_resTheme->name());
    mainUI->rankingTimer->SetActive(true);
    mainUI->rankingMeter->SetActive(true);
    ShowRankingClock();
    mainUI->rankingMeterText->text = "0";
}

void Scene_Game::ShowRankingClock()
{
    const Color color = _rankingStageTimer <= RankingWarningSeconds ? Colors::red : Colors::white;
    // 7.5 seconds become "07.50", which is split into "07" and "50" for the texts on either side
    // of the separator.
    const std::vector<std::string> digits = Split(Format("{0:00.00}", _rankingStageTimer), '.');
    mainUI->rankingTimerTextLeft->text = Utility::Coloring(digits.front(), color);
    mainUI->rankingTimerTextRight->text = Utility::Coloring(digits.back(), color);
    mainUI->rankingTimerTextCenter->color = color;
}

void Scene_Game::UpdateRankingStage()
{
    // Stops at zero, so the clock does not show a negative time after a long frame.
    _rankingStageTimer = std::max(_rankingStageTimer - Time::deltaTime(), 0.0f);
    ShowRankingClock();
    mainUI->rankingMeterText->text = Utility::ToMoneyNum(GetRankingScore());
    if (_rankingStageTimer > 0)
        return;

    // The dummies still stand: the heroes stop, and blows that are on their way do not count.
    _finalRankingScore = GetRankingScore();
    for (const auto& hero : fieldUnits)
        hero->SetAI(nullptr);
    // Must come after the score is frozen, since the report that follows a decided stage reads it
    // through GetRankingScore.
    DecideStage(true);
}

int Scene_Game::GetRankingScore() const
{
    // Tests whether a score was stored, not whether it is above zero, so a final score of 0 is
    // kept as well.
    if (_finalRankingScore)
        return *_finalRankingScore;

    // Added up as a fraction and converted once at the end, so the parts of a point that several
    // heroes dealt still count together.
    double score = 0;
    for (const auto& unit : fieldUnits)
        score += unit->allDamageSum();
    return ToInt(score);
}

} // namespace ox
