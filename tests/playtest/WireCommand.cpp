#include "account/player/GameManager.h"
#include "account/player/ZorvPrefs.h"
#include "account/wire/ResponseModel.h"
#include "battle/flow/Scene_Game.h"
#include "battle/flow/hud/MainUI.h"
#include "battle/flow/windows/GameOverPanel.h"
#include "engine/core/Format.h"
#include "engine/core/JsonRecord.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Input.h"
#include "foundations/common/Collections.h"
#include "foundations/common/text/Localizer.h"
#include "foundations/ui/windows/CenterText.h"
#include "foundations/ui/windows/Popup.h"
#include "lobby/Scene_Lobby.h"
#include "lobby/buildings/BuildingPanel.h"
#include "playtest/Commands.h"
#include "playtest/FaultProxy.h"
#include "playtest/Playthrough.h"
#include "playtest/Wayfinder.h"
#include "support/game/ScriptedPeer.h"

#include <chrono>

namespace ox::playtest
{
namespace
{

using Clock = std::chrono::steady_clock;

constexpr int FaultsPerTrial = 20;
/// Rounds of errands; calls are spoilt ever more seldom, so a trial may end with faults to spare.
constexpr int MostRounds = 150;
constexpr int MostGestures = 60;
constexpr int MostStepsInARun = 600;
/// A transfer's clock and the trial's are not one: a call may end this much after its deadline.
constexpr double DeadlineSlackSeconds = 1;
/// Frames without a call on its way, after which the screens must show what the server holds: long enough for a
/// reward to be counted up.
constexpr int QuietFrames = 180;

/// What the game says when a deal has failed or was refused: a deal that the server carried out must never be told so.
constexpr std::array FailureKeys{"UnitUpgradeFailed",
                                 "GameCompleteFailedByInvalidRequest",
                                 "ReportFailed",
                                 "NotEnoughCash",
                                 "NotEnoughGem",
                                 "NotEnoughSilver",
                                 "NotEnoughHeart",
                                 "NotEnoughMoney",
                                 "ResultDoubleFailed",
                                 "GameStartFailed",
                                 "BuyBuildingPointFailed",
                                 "ResetBuildingPointFailed",
                                 "SaveDeckFailed",
                                 "SaveBuildingFailed",
                                 "BuyFailed"};

bool TellsOfFailure(const std::string& message)
{
    return std::ranges::any_of(FailureKeys, [&](const char* key) { return message.find(L(key)) != message.npos; });
}

/// Changes what the server holds. Signing in is left out: it is made again at will.
bool ChangesState(const HttpRequest& request)
{
    return request.method != "GET" && !PathOf(request).starts_with("/auth");
}

/// What the player can read now: the open window, and the toast of the lobby and of the battle, which tell of a revive.
std::array<std::string, 3> MessagesShown()
{
    const auto toast = [](const CenterText* box) {
        return box && box->IsActive() && box->content ? box->content->text : std::string();
    };
    const Popup* box = GameManager::Get().GetPopup();
    return {box && box->IsActive() ? box->contentText->text : std::string(),
            toast(Scene_Lobby::Instance ? Scene_Lobby::Instance->centerText.Get() : nullptr),
            toast(MainUI::Instance ? MainUI::Instance->centerText.Get() : nullptr)};
}

bool IsSuccess(const std::optional<HttpResponse>& response)
{
    return response && FromJson<ResponseModel>(response->text).value_or(ResponseModel()).isSuccess();
}

struct WireTally
{
    std::map<std::string, int> faults;
    int calls = 0;
    /// As the proxy passed them to the server.
    int served = 0;
    double longestSeconds = 0;
};

/// A player goes about the game over a network that misbehaves, between the game's own HTTP client and the server.
class WireTrial
{
public:
    WireTrial(Trials& trials, std::uint64_t seed, const WireOptions& options, WireTally& tally)
        : _trials(trials), _play(seed), _deadlineSeconds(options.deadlineSeconds), _tally(tally),
          _proxy(_play.game.localServer.host(), seed, static_cast<float>(options.deadlineSeconds))
    {
    }

    ~WireTrial()
    {
        for (const auto& [kind, count] : _proxy.faults())
            _tally.faults[kind] += count;
    }

    void Play(int faults)
    {
        _play.RouteThrough(_proxy.host(), {{"callDeadlineSeconds", Json(_deadlineSeconds)}});
        _play.LaunchAsKnownPlayer();
        _guide.bot.revival = Bot::Revival::Accept;
        _guide.maySkipLessons = true;
        _play.network = {[this](HttpExchange& exchange) { _sentAt[&exchange] = Clock::now(); },
                         [this](HttpExchange& exchange) {
                             Time(exchange);
                             Hear(exchange);
                         }};
        _play.afterFrame = [this] {
            BookWhatTheServerDid();
            WatchMessages();
            CheckWhenQuiet();
        };

        _proxy.SpoilAnswers(faults);
        for (int round = 0; round < MostRounds && _proxy.faultsLeft() > 0; ++round)
            _play.Survive([this] { GoAbout(); });
        _proxy.SpoilAnswers(0);
        Recover();
    }

private:
    void GoAbout()
    {
        _guide.GoHome();
        CheckLedgers();
        if (_play.Chance(0.7f))
            _guide.Run(Utility::Pick(AllErrands(), _play.random));
        else if (_play.Chance(0.5f))
            for (int left = _play.random.Range(1, MostGestures); left > 0; --left)
                _monkey.Act();
        else
        {
            _guide.StartRun();
            for (int left = _play.random.Range(1, MostStepsInARun); left > 0 && Scene_Game::Instance; --left)
                _guide.TakeStep();
        }
    }

    /// The proxy has the server's answers as they were given, also those that the game never heard.
    void BookWhatTheServerDid()
    {
        for (FaultProxy::Exchange& served : _proxy.TakeExchanges())
        {
            HttpExchange exchange{.request = {.method = served.method,
                                              .url = "http://" + _proxy.host() + served.target,
                                              .body = served.body},
                                  .response = HttpResponse{.status = 200, .text = std::move(served.answer)}};
            if (!served.key.empty())
                exchange.request.headers.emplace_back("Idempotency-Key", served.key);
            _served.Book(exchange, _play.ServerAccount());
            ++_tally.served;
            if (ChangesState(exchange.request) && IsSuccess(exchange.response))
                NoteDone(exchange.request);
        }
        if (Input::PointerWentDown() || Input::AnyKeyWentDown())
            _served.NotePlayerActed();
    }

    void Time(const HttpExchange& exchange)
    {
        const auto sent = _sentAt.extract(&exchange);
        if (sent.empty())
            return;
        const double seconds = std::chrono::duration<double>(Clock::now() - sent.mapped()).count();
        ++_tally.calls;
        _tally.longestSeconds = std::max(_tally.longestSeconds, seconds);
        if (seconds > _deadlineSeconds + DeadlineSlackSeconds && !std::exchange(_hasLateCall, true))
            _trials.Fail(Format("A call outlived its deadline of {0} s: {1} {2} took {3:0.0} s", _deadlineSeconds,
                                exchange.request.method, PathOf(exchange.request), seconds));
    }

    /// The game has the answer, or knows that it has none.
    void Hear(const HttpExchange& exchange)
    {
        _answered = true;
        if (!ChangesState(exchange.request))
            return;
        _lastDeal = {.deal = Ledger::DealOf(exchange.request),
                     .call = Format("{0} {1}", exchange.request.method, PathOf(exchange.request)),
                     .answered = exchange.response && !exchange.response->isNetworkError() &&
                                 FromJson<ResponseModel>(exchange.response->text).has_value()};
    }

    void NoteDone(const HttpRequest& request)
    {
        const std::string deal = Ledger::DealOf(request);
        _done.insert(deal);
        if (const auto told = _toldFailed.find(deal); told != _toldFailed.end())
            Complain(told->second, Format("{0} {1}", request.method, PathOf(request)));
    }

    /// A message that tells of a failure, after a deal whose answer was lost, must be true.
    void WatchMessages()
    {
        const auto shown = MessagesShown();
        for (std::size_t i = 0; i < shown.size(); ++i)
        {
            const std::string& message = shown[i];
            if (message == std::exchange(_lastMessages[i], message) || message.empty() || !TellsOfFailure(message) ||
                !_lastDeal || _lastDeal->answered)
                continue;
            _toldFailed.emplace(_lastDeal->deal, message);
            if (_done.contains(_lastDeal->deal))
                Complain(message, _lastDeal->call);
        }
    }

    void Complain(const std::string& message, std::string_view call)
    {
        if (!std::exchange(_hasFalseMessage, true))
            _trials.Fail(Format("The player was told \"{0}\", yet the server carried out {1}", message, call));
    }

    /// Once no call is on its way, the screens show what the server holds.
    void CheckWhenQuiet()
    {
        _quietFrames = Http::pendingCount() == 0 && _proxy.isIdle() ? _quietFrames + 1 : 0;
        if (_quietFrames < QuietFrames || !std::exchange(_answered, false))
            return;
        const auto account = _play.ServerAccount();
        if (!account || !GameManager::Get().logined ||
            (Scene::name() != SceneName::Lobby && Scene::name() != SceneName::Game))
            return;
        const bool buildingsSaved = !(BuildingPanel::Instance && BuildingPanel::Instance->HasUnsavedLevels()) &&
                                    !ZorvPrefs::HasKey(PrefKey::UnsavedBuildingLevels);
        if (!ShowsTheResult())
            Ledger::CheckInStep(*account, {.deck = false, .buildings = buildingsSaved});
        CheckLedgers();
    }

    /// The result's bonus is the server's once its advert has been reported, and only the result shows it: the game
    /// takes it with the totals that the lobby reads again. Until then only the holdings may differ; nothing may be
    /// done or granted twice.
    static bool ShowsTheResult()
    {
        return MainUI::Instance && MainUI::Instance->gameOverPanel->node().IsActiveInHierarchy();
    }

    void CheckLedgers()
    {
        _play.ledger.CheckNothingWasDoneTwice();
        _served.CheckNothingWasDoneTwice();
        _play.ledger.CheckNothingWasGrantedTwice();
    }

    /// With the network sound again, home is in reach, and game and server agree after a fresh start.
    void Recover()
    {
        _guide.GoHome();
        CheckLedgers();
        _play.Relaunch();
        _guide.GoHome();
        BookWhatTheServerDid();
        CheckLedgers();
        if (const auto account = _play.ServerAccount())
            Ledger::CheckInStep(*account);
    }

    Trials& _trials;
    Playthrough _play;
    Wayfinder _guide{_play};
    Monkey _monkey{_play};
    const int _deadlineSeconds;
    WireTally& _tally;
    /// Declared after the playthrough, whose server it calls, so that it stops first.
    FaultProxy _proxy;
    /// What the server has carried out, whether or not the game heard of it.
    Ledger _served;
    std::map<const HttpExchange*, Clock::time_point> _sentAt;
    /// Only the first in a trial is told.
    bool _hasLateCall = false;
    bool _hasFalseMessage = false;

    struct HeardDeal
    {
        std::string deal;
        std::string call;
        /// The server's whole answer came, be it a refusal.
        bool answered = false;
    };
    /// The last that the game has had an answer to, or given up on.
    std::optional<HeardDeal> _lastDeal;
    /// Deals that the server has carried out.
    std::set<std::string> _done;
    /// Deals that the player was told had failed, with what they were told.
    std::map<std::string, std::string> _toldFailed;
    std::array<std::string, 3> _lastMessages;
    /// An answer has come since the game and the server were last compared.
    bool _answered = false;
    int _quietFrames = 0;
};

} // namespace

std::string PlayWire(Trials& trials, const WireOptions& options)
{
    WireTally tally;
    for (int left = options.count; left > 0; left -= FaultsPerTrial)
        trials.Run(
            [&](std::uint64_t seed) { WireTrial(trials, seed, options, tally).Play(std::min(left, FaultsPerTrial)); });

    return fmt::format("{} faults on the wire, in {} calls of the game and {} answers of the server; the longest call "
                       "took {:.1f} s, with a deadline of {} s",
                       PrintCounts(tally.faults), tally.calls, tally.served, tally.longestSeconds,
                       options.deadlineSeconds);
}

} // namespace ox::playtest
