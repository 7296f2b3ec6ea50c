/*
 * Takes a run from its last battle to the result window. After a short pause a win goes straight
 * to HandleGameEndImpl, while a loss first passes OfferReviveOrEnd, which either opens the revive
 * panel or ends the run the same way. The end deletes the saved run, reports to the server if the
 * player is logged in, and shows the result once the report is accepted. A failed report leaves a
 * callback for RestRetry, which repeats the same request under the same key.
 */
#include "account/adverts/AdManager.h"
#include "account/net/RestAPI.h"
#include "account/player/GameManager.h"
#include "account/player/ZorvPrefs.h"
#include "battle/flow/RunRules.h"
#include "battle/flow/Scene_Game.h"
#include "battle/flow/hud/MainUI.h"
#include "battle/flow/windows/GameOverPanel.h"
#include "battle/flow/windows/PausePanel.h"
#include "battle/flow/windows/RevivePanel.h"
#include "battle/units/GameUnit.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/JsonRecord.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "foundations/common/Collections.h"
#include "foundations/common/text/Localizer.h"
#include "foundations/data/ResourceItem.h"
#include "foundations/data/ResourceStage.h"
#include "foundations/ui/displays/Gauge.h"
#include "foundations/ui/windows/CenterText.h"
#include "foundations/ui/windows/Popup.h"

#include <utility>

namespace ox
{
namespace
{

/// Seconds of real time between the last battle and what follows.
constexpr float WinPause = 0.3f;
constexpr float LossPause = 1.8f;
constexpr float MusicFadeTime = 0.1f;

constexpr float AdvertReviveChance = 0.5f;
/// The cash that a player must hold to be offered the revive for cash, which costs less.
constexpr int CashReviveThreshold = 10;

GameCompleteRequestModel::EndFieldUnit ToEndFieldUnit(const GameUnit& hero)
{
    // A place without an item is reported as -1, so a hero who carries only item 12 gives 12, -1,
    // -1.
    const auto itemId = [&](int place) {
        const ItemPtr item = Utility::At(hero.items, place);
        return item ? item->resItem->id : -1;
    };
    return {hero.resUnit->id, hero.level(), itemId(0), itemId(1), itemId(2)};
}

void TakeRewards(const GameResponseModel& answer)
{
    GameManager& account = GameManager::Get();
    // The server has accepted the report, so the stored copy is emptied and will not be taken for
    // one that is still open.
    ZorvPrefs::SetString(PrefKey::LastGameCompleteRequest, "");
    // The answer carries the new total beside the gain, and the total is taken over only when
    // there is a gain. A level below 1 likewise leaves level and experience as they are.
    if (answer.addGold >= 1)
        account.SetGold(answer.playerGold);
    if (answer.playerLevel >= 1)
        account.SetPlayerLevelExp(answer.playerLevel, answer.playerExp);
    if (answer.rankedIn)
        account.fetchNonCachedRanking = true;
}

/// The last battle's banner and toast are still up when the result of a win comes.
void MakeRoomForResult(MainUI& hud)
{
    hud.pauseButton->SetActive(false);
    hud.tutorialPauseButton->SetActive(false);
    hud.skipTutorialPanel->OnClickClose();
    hud.rankingTimer->SetActive(false);
    hud.rankingMeter->SetActive(false);
    hud.battleAnim->SetActive(false);
    hud.centerText->Hide();
    hud.HideInfoPanels();
}

/// True when `value` has beaten the record.
bool RaiseRecord(int& record, int value)
{
    // The exchange stores the larger number and returns the old record. A record of 5 and a value
    // of 7 store 7 and give true, while a value of 5 gives false, as a tie is no new record.
    return std::exchange(record, std::max(record, value)) < value;
}

} // namespace

Task<> Scene_Game::HandleGameEnd(bool cleared)
{
    // Comes before the pause, so closing the application during it does not lose this save.
    SaveGame(!cleared);
    // Counted in real time because overtime may have raised the game's speed: at speed 3 a pause
    // in game time would be over in a third of it.
    co_await Wait::RealSeconds(cleared ? WinPause : LossPause);
    mainUI->bossHpBar->SetActive(false);

    if (cleared)
    {
        Audio::StopMusic(MusicFadeTime);
        HandleGameEndImpl(true, false);
    }
    else
        OfferReviveOrEnd([] { return AdManager::Instance().IsReady() && Random::Value() < AdvertReviveChance; });
}

/// Counts the loss of the last life.
void Scene_Game::OfferReviveOrEnd(const std::function<bool()>& allowsAdvert)
{
    ++gameCompleteRequestModel.loseCount;
    // The count drops on every call, whether or not a revive is left. At 1 the revive is offered
    // and 0 remains; at 0 nothing is offered and -1 remains.
    const bool mayRevive = _remainReviveCount-- > 0;
    // The condition is asked only while a revive is left. Either way of paying is enough to open
    // the panel, and with neither the run ends at once.
    const bool byAdvert = mayRevive && allowsAdvert();
    const bool byCash = mayRevive && GameManager::Get().HasCash(CashReviveThreshold);

    const Callback<> endRun{this, [this] { HandleGameEndImpl(false, false); }};
    if (byAdvert || byCash)
        mainUI->revivePanel->Show(endRun, byAdvert, byCash);
    else
        endRun();
}

// Shows the revive before it is settled: the report is marked and one life is displayed, but
// `_life` stays untouched. RollbackRevive takes both back.
void Scene_Game::PreRevive()
{
    gameCompleteRequestModel.revived = true;
    ShowLife(1);
}

void Scene_Game::RollbackRevive()
{
    gameCompleteRequestModel.revived = false;
    ShowLife(0);
}

void Scene_Game::Revive()
{
    gameCompleteRequestModel.revived = true;
    // Set to zero first, so that the run goes on with exactly one life whatever was left before.
    _life = 0;
    GainLives(1);
    Audio::Play("se_revive");
    ReplayStage(0);
}

Task<> Scene_Game::HandleGameEndImpl(bool cleared, bool adBonus)
{
    GameManager& account = GameManager::Get();
    // Read before TakeRewards overwrites them, because the result window is given the values from
    // before the reward.
    const int beforeLevel = account.data.level;
    const int beforeExp = account.data.exp;
    DeleteSavedGame();

    // Without a login this stays as constructed, and the result window is filled from it.
    GameResponseModel answer;
    if (account.logined)
    {
        // A report tapped again after its answer was lost is the same deal, to be paid once, and goes out word for
        // word as it went first: a server that keeps keys refuses a key that comes back with another request.
        if (_reportKey.empty())
        {
            // Filled only together with a new key. Filling it again on a retry would change the
            // end time and the play time, and so the request behind the key.
            FillReport(cleared, adBonus);
            _reportKey = RestAPI::NewDealKey();
        }
        // Request and key are stored before the send, so a report that is cut off in between can
        // still be found later.
        ZorvPrefs::SetString(PrefKey::LastGameCompleteRequest, ToJson(gameCompleteRequestModel));
        ZorvPrefs::SetString(PrefKey::LastGameCompleteKey, _reportKey);
        answer = co_await RestAPI::GameComplete(gameCompleteRequestModel, _reportKey);
        if (!answer.isSuccess())
        {
            // The retry holds its arguments by value, since this coroutine has already ended when
            // the player taps. Until a retry succeeds, no reward is booked and no result is shown.
            HandleReportFailure(answer, {this, [=, this] { HandleGameEndImpl(cleared, adBonus); }});
            co_return;
        }
        TakeRewards(answer);
    }

    const bool newRecord = RaiseRecord(account.data.bestClearedStage, curStage().id);
    // The theme's record is touched only by a win, because the right side is not evaluated after a
    // loss.
    const bool newThemeClear = cleared && RaiseRecord(account.data.bestClearedTheme, curStage().theme);
    // Only the number on display. The account's gold was already set from the server's total.
    const int shownGold = RunRules::GoldWithBonus(answer.addGold, account.GetBuildingEffect("ClearBonus", 0));

    MakeRoomForResult(*mainUI);
    mainUI->gameOverPanel->Show(cleared, newRecord, newThemeClear, beforeLevel, beforeExp, shownGold, answer.addExp,
                                account.GetEliteLevelSum());
}

void Scene_Game::FillReport(bool cleared, bool adBonus)
{
    GameCompleteRequestModel& report = gameCompleteRequestModel;
    const DateTime now = DateTime::Now();
    report.endTime = now.ToIso();
    report.playTime = ToInt((now - _startTime).totalSeconds());
    report.theme = _theme;
    // A lost stage does not count as reached: a loss on stage 8 reports 7, and a loss on stage 1
    // reports 0.
    report.stage = cleared ? _stage : _stage - 1;
    report.remainHeart = _life;
    report.win = cleared;
    report.adBonus = adBonus;
    report.deck.assign(_heroPool.begin(), _heroPool.end());
    report.unitSlotCount = maxUnitCount();

    const auto& elite = GameManager::Get().eliteLevels;
    report.eliteValueSum = elite[RunRules::MoreEnemies];
    report.eliteLevel = elite[RunRules::HigherEnemies];
    report.eliteBossItem = elite[RunRules::StrongerBosses];
    report.eliteKillHeart = elite[RunRules::FewerLives];
    // The clock has stored the final score by the time it decides the stage, so the report gets
    // that number and not a fresh sum.
    if (_isRankingStage)
        report.eliteRankingScore = GetRankingScore();

    // The report is a member that lives as long as the run, so heroes from an earlier filling must
    // be removed first.
    report.endFieldUnits.clear();
    for (const auto& unit : fieldUnits)
        report.endFieldUnits.push_back(ToEndFieldUnit(*unit));
}

/// The stored report stays either way, for the lobby to deal with.
void Scene_Game::HandleReportFailure(const GameResponseModel& answer, Callback<> retry)
{
    mainUI->ShowToast(answer.mayHaveGoneThrough ? answer.failureText() : L("GameCompleteError"));
    Log::Warning("Error: {}", answer.msg);
    // Once set, this stays set. If the first attempt may have arrived and a later one is refused,
    // the player is still told that the game may have been recorded.
    _reportMayHaveGoneThrough = _reportMayHaveGoneThrough || answer.mayHaveGoneThrough;

    // Another attempt would be refused as well, so the only way on is back to the lobby.
    if (ResponseCode::RefusesReportForGood(answer.code))
    {
        mainUI->popup->Show(
            L(_reportMayHaveGoneThrough ? "GameCompleteMayHaveBeenRecorded" : "GameCompleteFailedByInvalidRequest"),
            Popup::Type::Ok, {this, [](bool) { Scene::Load(SceneName::Lobby); }});
        return;
    }
    _restRetryCallback = std::move(retry);
    mainUI->ShowRestRetry();
}

void Scene_Game::RestRetry()
{
    // The callback is moved out before it is called. The retry can fail and store a new one, which
    // would otherwise overwrite the callback while it is still running.
    std::exchange(_restRetryCallback, {})();
}

} // namespace ox
