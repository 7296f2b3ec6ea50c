/*
 * Carries the run from the end of a battle to the next board. A win and a loss both begin with
 * FinishBattle, whose result, the time that the drops need, puts off the later steps. After the
 * clean-up delay StageEndPost resets the field, and then either the next stage and its offers are
 * prepared or the same stage is set up again. StageEnd lowers _isBoardSet, so SaveGame(false)
 * stores nothing until a board stands again. A win in the final stage leads to the ranking stage
 * or ends the run.
 */
#include "account/player/GameManager.h"
#include "account/wire/Rules.h"
#include "battle/board/grid/UnitGrid.h"
#include "battle/board/pools/UnitPool.h"
#include "battle/board/view/TouchCamera2.h"
#include "battle/flow/IBattleTutorial.h"
#include "battle/flow/RunRules.h"
#include "battle/flow/Scene_Game.h"
#include "battle/flow/hud/DealMeterPanel.h"
#include "battle/flow/hud/MainUI.h"
#include "battle/units/GameUnit.h"
#include "battle/units/hits/ArrowFactory.h"
#include "engine/audio/Audio.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "foundations/common/WorkTimer.h"
#include "foundations/common/text/Localizer.h"
#include "foundations/data/ResourceItem.h"
#include "foundations/data/ResourceStage.h"
#include "foundations/ui/displays/Gauge.h"
#include "foundations/ui/windows/CenterText.h"

#include <algorithm>
#include <utility>

namespace ox
{
namespace
{

// The time line after a battle, in seconds. Each dropped item puts all of it off a little.
constexpr float DropTime = 0.3f;
constexpr float VerdictTime = 1.5f;
constexpr float CleanUpDelay = 2;
constexpr float TerrainDelay = 3;
// Must stay later than CleanUpDelay: the smith's choice is drawn in the clean-up, and ShowSmith
// opens nothing before that.
constexpr float SmithDelay = 4;
// From the clean-up.
constexpr float TerrainTime = 1.5f;
constexpr float LookAtEnemiesTime = 1.5f;
constexpr float LookAtSpecialEnemiesTime = 2;
constexpr float LateFlagDelay = 1.8f;

/// A time scale from this one up was set by a developer, and outlasts the battle.
constexpr float DeveloperTimeScale = 4;

} // namespace

/// Announces the outcome and ends the battle. It returns the seconds that the dropped items take to show.
float Scene_Game::FinishBattle(const char* banner, const char* sound, const std::string& toast)
{
    mainUI->ShowBattleAnim(banner);
    Audio::Play(sound);
    mainUI->centerText->Show(toast, 0, VerdictTime);

    // Counted before StageEnd, which empties _itemRewards. Three items give 0.9 s.
    const float dropSeconds = DropTime * static_cast<float>(_itemRewards.size());
    StageEnd();
    return dropSeconds;
}

void Scene_Game::StageEnd()
{
    if (!Audio::IsMusicPlaying("Boss"))
        Audio::PlayMusic("Normal");
    // A reference into the run's report, raised to the highest damage sum of a single hero in this
    // or an earlier battle.
    int& record = gameCompleteRequestModel.maxUnitDamageSum;
    for (const auto& unit : fieldUnits)
        record = std::max(record, unit->allDamageSum());

    if (!skipCamChange)
        mainUI->SetCamPosition(MainUI::BattleView, false);
    touchCamera->SetEnabled(false);
    _isStageStarted = false;
    _isBoardSet = false;
    _stageHealRatio = 1;
    // A speed of 2 goes back to 1, while 4 and above stays. The tutorial keeps its own speed.
    if (Time::timeScale() < DeveloperTimeScale && !isTutorial())
    {
        mainUI->ShowOvertime(false);
        Time::SetTimeScale(1);
    }
    CheckTileBuffsEnd();

    std::vector<const ResourceItem*> dropped;
    // The list is emptied before the items are handed out, so the loop walks a separate list that
    // AddItem cannot change.
    for (const ItemPtr& item : std::exchange(_itemRewards, {}))
    {
        AddItem(item, true, false);
        dropped.push_back(item->resItem);
    }
    if (!dropped.empty())
        mainUI->ShowItemReward(dropped, true);
}

void Scene_Game::StageEndPost(bool win)
{
    mainUI->ReloadStageText(win);
    mainUI->ReloadButtons(true);
    mainUI->ShowOvertime(false);
    ResetField();
    if (isTutorial() && mainUI->tutorialPanel)
        mainUI->tutorialPanel->StartTutorial();
}

/// Removes every trace of the battle, and of its enemies.
void Scene_Game::ResetField()
{
    mainUI->dealMeterPanel->Stop();
    mainUI->bossHpBar->SetActive(false);
    ArrowFactory::Instance->Clear();
    ClearSummonedUnits();
    ClearEnemies();
    gridMap.Clear();
    fieldGrid->ClearFocus();
    SetTilesWaiting(true);
    // Walks a copy, so the loop holds even if a Restore changes fieldUnits.
    for (const auto& hero : UnitList(fieldUnits))
        hero->Restore();
    // Fallen units go back to the pool only here. Entries can be null and are passed over.
    for (const auto& fallen : std::exchange(clearList, {}))
        if (fallen)
            unitPool->Return(*fallen);
    RefreshCanMerge(true);
}

void Scene_Game::HandleStageClear()
{
    const float dropSeconds = FinishBattle("WIN", "se_battle_win", L("BattleWin"));
    if (isFinalStage())
    {
        HandleFinalStageClear();
        return;
    }

    // Noted before GiveReward, whose obstacle reset can change the layout.
    const int formerLayout = _curObstacle;
    // The reward belongs to the stage just won, so it comes before _stage moves on.
    // ScheduleVisitor comes after, since it reads the new stage and streak.
    GiveReward(dropSeconds);
    ++_stage;
    ++_winningStreak;

    const bool terrainChanged = _curObstacle != formerLayout;
    // Two drops and new terrain give 0.6 + 1.5 = 2.1 s. The clean-up then runs at 2.6 s, ahead of
    // the merchant check at 4.6 s and the devil at 5.1 s, so the offers are drawn before either
    // needs them.
    const float settleSeconds = dropSeconds + (terrainChanged ? TerrainTime : 0);
    const Visitor visitor = ScheduleVisitor(settleSeconds);
    WorkTimer::Do(this, dropSeconds + CleanUpDelay, [=, this] {
        StageEndPost(true);
        DrawOffers(visitor);
        PrepareNextStage(terrainChanged, settleSeconds);
    });
}

void Scene_Game::HandleFinalStageClear()
{
    // Only a final win at the highest elite total opens the ranking stage. Any other final win,
    // and one in the ranking stage itself, ends the run.
    if (_isRankingStage || GameManager::Get().GetEliteLevelSum() != Rules::HighestEliteTotal)
    {
        HandleGameEnd(true);
        return;
    }

    WorkTimer::Do(this, CleanUpDelay, [this] {
        ClearObstacles(0);
        ClearTileBuffs();
        StageEndPost(true);
        StartRankingStage();
        mainUI->HandleStageEnd(true, LookAtEnemiesTime);
        SaveGame(false);
    });
}

void Scene_Game::PrepareNextStage(bool terrainChanged, float settleSeconds)
{
    if (terrainChanged)
    {
        mainUI->ShowToast(L("TerrainChanged"));
        // Counts from the clean-up, not from the end of the battle.
        WorkTimer::Do(this, settleSeconds, [this] { InitStage(); });
    }
    else
        InitStage();

    // curStage() is already the coming stage here. A special one after 2.1 s of settling gives 2 +
    // 2.1 = 4.1 s.
    const bool isSpecial = curStage().HasValue("RandomEquip") || isFinalStage();
    mainUI->HandleStageEnd(true, (isSpecial ? LookAtSpecialEnemiesTime : LookAtEnemiesTime) + settleSeconds);
}

void Scene_Game::GiveReward(float delay)
{
    const ResourceStage& stage = curStage();
    // Worked out first, as it depends on the gold held before this reward is added.
    const int gold = RunRules::ClearGold(stage, _gold);

    if (const ResourceItem* item = ResourceItem::Get(stage.GetValueInt("Item")))
    {
        GetItem(item->id);
        mainUI->ShowItemReward({item}, true);
    }
    if (stage.HasValue("RandomItem"))
    {
        // The panel stays off until the smith's window has been opened.
        mainUI->SetBasePanelEnabled(false);
        WorkTimer::Do(this, delay + SmithDelay, [this] {
            ShowSmith();
            mainUI->SetBasePanelEnabled(true);
        });
    }
    ResetObstacles(stage.GetValueText("ResetObstacles"), delay + TerrainDelay);

    if (gold > 0)
    {
        AddGold(gold);
        mainUI->goldRewardText->ShowGold(gold);
    }
}

// Any other text leaves the obstacles alone. Random and Force differ only in the first argument of
// InitObstacles.
void Scene_Game::ResetObstacles(const std::string& how, float delay)
{
    if (how == "Clear")
        ClearObstacles(delay);
    else if (how == "Random" || how == "Force")
        InitObstacles(how == "Force", delay, false);
}

void Scene_Game::HandleStageLose()
{
    const float dropSeconds = FinishBattle("DEFEAT", "se_battle_lose", L("BattleLose"));
    SetLife(_life - 1, true);
    CheckLifeAnim();
    // With the last life gone there is no support gold and no replay, and the streak is left as it
    // is.
    if (_life == 0)
        return;

    _winningStreak = 0;
    WorkTimer::Do(this, dropSeconds + CleanUpDelay, [=, this] {
        // _stage has not moved, so both the gold and the replay are those of the stage just lost.
        const int support = RunRules::SupportGold(curStage(), _stage);
        AddGold(support);
        mainUI->goldRewardText->ShowGold(support);
        mainUI->centerText->Show(Format(L("SilverSupportedFormat"), support), 0, dropSeconds + VerdictTime);
        ReplayStage(dropSeconds);
        WorkTimer::Do(this, dropSeconds + LateFlagDelay, [this] { CheckLifeAnim(); });
    });
}

/// Sets the board for another try against the same enemies.
void Scene_Game::ReplayStage(float dropSeconds)
{
    StageEndPost(false);
    ReBatch();
    mainUI->HandleStageEnd(false, dropSeconds + LookAtEnemiesTime);
    // Raised only after ReBatch has put the enemies back, and before the save, which would
    // otherwise store nothing.
    _isBoardSet = true;
    SaveGame(false);
}

} // namespace ox
