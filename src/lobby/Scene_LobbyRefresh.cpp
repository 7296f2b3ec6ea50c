// What the lobby asks of the server by itself, and what it recovers from the last visit.

#include "lobby/Scene_Lobby.h"

#include "account/net/RestAPI.h"
#include "account/net/Web.h"
#include "account/player/GameManager.h"
#include "account/player/ZorvPrefs.h"
#include "battle/flow/RunRules.h"
#include "battle/flow/SaveGameData.h"
#include "engine/core/JsonRecord.h"
#include "engine/core/Time.h"
#include "engine/graphics/Canvas.h"
#include "foundations/common/text/Localizer.h"
#include "lobby/bars/BottomPanel.h"
#include "lobby/bars/TopPanel.h"
#include "lobby/home/ChapterGaugePanel.h"
#include "lobby/home/WorldPanel.h"
#include "lobby/shop/ShopPanel.h"
#include "services/missions/MissionPanel.h"

#include <algorithm>

namespace ox
{

namespace
{

/// A little less than a heart takes. It ends sooner if the next heart is due.
constexpr float PauseAfterHeartSeconds = 550;
/// How long to leave a server alone whose clock is behind the device's.
constexpr float PauseWhenEarlySeconds = 60;
constexpr int FruitlessRecoveriesBeforePause = 6;
/// Between two reads of the player whose answers were lost.
constexpr float FirstFetchPauseSeconds = 0.5f;
constexpr float LastFetchPauseSeconds = 4;

bool IsLost(const ResponseModel& answer)
{
    return answer.code == ResponseCode::None;
}

struct Earnings
{
    int gold;
    int cash;
    int level;
    int exp;

    static Earnings Of(const PlayerData& player) { return {player.gold, player.cash, player.level, player.exp}; }
    bool operator==(const Earnings&) const = default;
};

/// For what the server has added by itself, as it does for the advert that doubles a run's reward.
void AnnounceEarnings()
{
    TopPanel::Instance->SetSpawnPos(Scene_Lobby::Instance->main->node().position());
    using enum GameManager::CallbackType;
    for (const auto change : {Gold, Cash, Exp})
        GameManager::Get().ShootCallback(change);
}

bool HasDayEnded()
{
    const GameManager& game = GameManager::Get();
    return DateTime::Now() + game.serverTimeGap >= game.data.model.tomorrow_();
}

} // namespace

Task<> Scene_Lobby::FetchPlayerInfo()
{
    GameManager& game = GameManager::Get();
    const Earnings before = Earnings::Of(game.data);
    PlayerDataResponseModel answer = co_await RestAPI::GetPlayerInfo();
    // What the server added by itself comes only with this read, so one that is lost is asked again.
    for (float pause = FirstFetchPauseSeconds; IsLost(answer) && pause <= LastFetchPauseSeconds; pause *= 2)
    {
        co_await Wait::RealSeconds(pause);
        answer = co_await RestAPI::GetPlayerInfo();
    }
    if (!answer.isSuccess())
        co_return;
    // A deal that was made meanwhile may have overtaken this answer.
    if (Earnings::Of(game.data) != before)
        co_return co_await FetchPlayerInfo();

    // The server hears of a switch of preset only when a run starts.
    const int preset = game.data.currentDeckPreset;
    const int hearts = game.data.heart;
    game.HandlePlayerDataResponse(answer);
    game.data.currentDeckPreset = preset;
    if (Earnings::Of(game.data) != before)
        AnnounceEarnings();

    WorldPanel::Instance->Reload();
    if (!std::exchange(_fetchTomorrow, false))
        co_return;

    // After a long sleep the hearts come with the new day, and a full count stops the clock that would tell of them.
    if (game.data.heart != hearts)
        game.ShootCallback(GameManager::CallbackType::Heart);
    if (HasDayEnded())
        _nextDayCooltime = PauseWhenEarlySeconds;
}

Task<> Scene_Lobby::FetchShop()
{
    const ShopResponseModel answer = co_await RestAPI::GetShop();
    if (!answer.isSuccess())
        co_return;

    GameManager::Get().HandleShopResponse(answer);
    ShopPanel::Instance->Reload();
    BottomPanel::Instance->Reload();
}

Task<> Scene_Lobby::FetchPost()
{
    const PostResponseModel answer = co_await RestAPI::GetAllPosts();
    if (!answer.isSuccess())
        co_return;

    GameManager::Get().HandlePostResponse(answer);
    ReloadPostBadge();
}

Task<> Scene_Lobby::FetchMission()
{
    return GameManager::Get().LoadMissions({this, [this] { ReloadMissionProgress(); }});
}

Task<> Scene_Lobby::FetchMissions()
{
    const auto redraw = [this] {
        ReloadMissionProgress();
        if (const Ref<MissionPanel> window = WorldPanel::Instance->missionPanel; window->IsActive())
            window->Reload(false);
    };
    return GameManager::Get().LoadMissions({this, redraw});
}

void Scene_Lobby::ReloadMissionProgress()
{
    ReloadMissionBadge();
    WorldPanel::Instance->chapterGaugePanel->Reload(false);
}

void Scene_Lobby::CheckNextDay()
{
    if (_nextDayCooltime > 0)
        _nextDayCooltime -= Time::deltaTime();
    else if (!_fetchTomorrow && HasDayEnded())
    {
        _fetchTomorrow = true;
        FetchNextDay();
    }
}

Task<> Scene_Lobby::FetchNextDay()
{
    co_await RestAPI::Login(RestAPI::accessToken().value_or(""));
    FetchPlayerInfo();
    FetchShop();
    FetchMissions();
}

void Scene_Lobby::RecoverHeart()
{
    _heartRequest.Run([this] { return AskForHearts(); });
}

Task<> Scene_Lobby::AskForHearts()
{
    if (_recoverHeartCooltime > 0)
        co_return;

    GameManager& game = GameManager::Get();
    const int heartsBefore = game.data.heart;
    const PlayerDataResponseModel answer = co_await RestAPI::RecoverHeart();
    // The hearts' own notice below is the one that a new heart gives.
    const GameManager::CallbackHold once;
    // It holds the whole player, as the server has them after whatever was done since the last read.
    if (answer.isSuccess())
    {
        game.TakeTotals(answer);
        game.lastHeartTime = answer.lastHeartTime_();
    }

    if (game.data.heart != heartsBefore)
    {
        _recoverHeartCooltime =
            std::min(PauseAfterHeartSeconds, static_cast<float>(TopPanel::TimeToNextHeart().totalSeconds()));
        game.ShootCallback(GameManager::CallbackType::Heart);
    }
    else if (++_sameHeartCounter >= FruitlessRecoveriesBeforePause)
    {
        _sameHeartCounter = 0;
        _recoverHeartCooltime = PauseWhenEarlySeconds;
    }
}

void Scene_Lobby::TellDealsDoneAfterLeaving()
{
    if (RestAPI::TakeDealsDoneAfterLeaving() > 0)
        popup->Show(L("DealsDoneAfterLeaving"));
}

Task<> Scene_Lobby::CheckLastGameCompleteRequest()
{
    const std::string stored = ZorvPrefs::GetString(PrefKey::LastGameCompleteRequest);
    if (stored.empty())
        co_return;

    if (FromJson<GameCompleteRequestModel>(stored))
    {
        const std::string key = ZorvPrefs::GetString(PrefKey::LastGameCompleteKey);
        const GameResponseModel answer =
            co_await RestAPI::SendStoredReport(stored, key.empty() ? RestAPI::NewDealKey() : key);
        if (answer.isSuccess())
            TellAndLeave(L("LastGameRestoreSuccess"));
        else if (!ResponseCode::RefusesReportForGood(answer.code))
            co_return;
    }
    ZorvPrefs::SetString(PrefKey::LastGameCompleteRequest, "");
}

namespace
{

/// The stored run lost its last life while a revive was being paid for; the revive went through.
bool ReviveStoredRun(const std::string& gameId)
{
    std::optional<SaveGameData> saved = SavedRun::Read();
    if (!saved || saved->gameCompleteRequestModel.gameId != gameId || saved->life != 0)
        return false;
    // As the window would have left it: the loss counted, the revive spent, the life given back and the smith's gift
    // owed, to be drawn when the run resumes.
    ++saved->gameCompleteRequestModel.loseCount;
    saved->gameCompleteRequestModel.revived = true;
    saved->remainReviveCount = std::max(saved->remainReviveCount - 1, 0);
    saved->life = 1;
    saved->craftPopupData = {.saved = true, .tier = RunRules::ReviveGiftTier};
    SavedRun::Write(*saved);
    return true;
}

} // namespace

Task<> Scene_Lobby::SettleOpenDealsThenCheckSavedGame()
{
    const std::vector<RestAPI::SettledDeal> settled = co_await RestAPI::SendOpenDealsAgain();
    bool runBegins = false;
    for (const RestAPI::SettledDeal& deal : settled)
    {
        // A run found paid for is struck off once it is saved, and begun again at the next launch until then. One
        // whose outcome is still unknown stays written down, so that a repeat goes under its key, or the next sign-in
        // sends it again; one past the server's keys has been struck off already.
        const bool unknown = deal.outcome == RestAPI::SettledDeal::Outcome::Unknown;
        if (TellSettled(deal))
            runBegins = true;
        else if (!unknown || deal.deal.uri.starts_with("/deck") || deal.deal.uri == "/player/ad")
            RestAPI::CloseSettledDeal(deal);
    }
    // A deal answered from the server's record carries the totals of when it was done.
    if (!settled.empty())
        GameManager::Get().ReadStateAgain();
    if (!runBegins)
        CheckSavedGame();
}

bool Scene_Lobby::TellSettled(const RestAPI::SettledDeal& settled)
{
    using Outcome = RestAPI::SettledDeal::Outcome;
    const std::string& uri = settled.deal.uri;
    // A deck is shown as the server holds it, and an advert's report pays for what was given already.
    if (uri.starts_with("/deck") || uri == "/player/ad")
        return false;
    if (settled.outcome == Outcome::Unknown)
        popup->Show(L("DealMayHaveGoneThrough"));
    else if (uri == "/game/revive" && settled.outcome == Outcome::NotDone)
        popup->Show(L("OpenReviveNotDone"));
    else if (uri == "/game/revive" && ReviveStoredRun(settled.deal.context))
        popup->Show(L("OpenReviveDone"));
    else if (uri == "/game/start" && settled.outcome == Outcome::Done && settled.answer.www)
    {
        const auto request = FromJson<GameStartRequestModel>(settled.deal.json);
        GameStartResponseModel answer = Web::ReadAnswer<GameStartResponseModel>(*settled.answer.www);
        answer.dealKey = settled.deal.key;
        if (!request || !answer.isSuccess())
            return false;
        const auto eliteLevels = WorldPanel::EliteLevelsOf(settled.deal.context);
        popup->Show(L("OpenRunStartDone"), Popup::Type::Ok,
                    {this, [=](bool) {
                         if (WorldPanel::Instance)
                             WorldPanel::Instance->BeginPaidRun(*request, eliteLevels, answer);
                     }});
        return true;
    }
    else if (uri == "/shop" && settled.outcome == Outcome::Done && settled.answer.www)
        TellBoxesSettled(settled);
    else
        popup->Show(L(settled.outcome == Outcome::Done ? "OpenDealDone" : "OpenDealNotDone"));
    return false;
}

/// What a box held is shown too, though the account has it already and the totals are read again.
void Scene_Lobby::TellBoxesSettled(const RestAPI::SettledDeal& settled)
{
    const auto request = FromJson<BuyRequestModel>(settled.deal.json);
    const BuyResponseModel answer = Web::ReadAnswer<BuyResponseModel>(*settled.answer.www);
    popup->Show(L("OpenDealDone"));
    if (request && ShopPanel::Instance)
        ShopPanel::Instance->ShowBoxesGivenAlready(request->itemId, answer.gachas);
}

void Scene_Lobby::CheckSavedGame()
{
    const std::optional<SaveGameData> saved = SavedRun::Read();
    if (!saved)
        return;

    const auto decide = [this, theme = saved->theme](bool resume) {
        if (resume)
            ResumeSavedGame(theme);
        else
            SavedRun::Delete();
    };
    popup->Show(L("RestartOldGame"), Popup::Type::YesNo, {this, decide});
}

void Scene_Lobby::ResumeSavedGame(int theme)
{
    GameManager& game = GameManager::Get();
    game.loadSavedGame = true;
    game.data.lastPlayedTheme = game.currentTheme = theme;
    StartGame();
}

} // namespace ox
