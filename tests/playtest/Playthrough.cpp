/*
 * Runs one simulated device against its server and keeps it watched across restarts. Step advances
 * a frame, notes input, checks the invariants and throws ProcessEnded once the game asks to quit,
 * which Survive turns into a Relaunch. Each relaunch works on a fresh copy of the game's files,
 * and Connect puts hosts, build settings and interceptors in place before the launch. Those
 * interceptors call the replaceable network hooks and book answers in the ledger.
 */
#include "playtest/Playthrough.h"

#include "account/net/Web.h"
#include "account/player/ZorvPrefs.h"
#include "app/ServerChoice.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/BuildSettings.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "foundations/common/Collections.h"
#include "foundations/common/Constants.h"
#include "foundations/data/ResourceTheme.h"
#include "foundations/data/ResourceUnit.h"
#include "playtest/Invariants.h"

#include <filesystem>

namespace ox::playtest
{
namespace
{

/// Keeps the tester's choices apart from the game's, which start from the same seed.
constexpr std::uint64_t ChoiceSalt = 0x5eed'0000'0000;

/// A drawn one would put the preferences in another order each time.
constexpr const char* DeviceId = "0123456789abcdef0123456789abcdef";

void SendGifts(server::Account& account)
{
    for (const char* currency : {"Gold", "Cash", "Heart", "UnitExp"})
        account.SendPost({.rewardType = currency, .rewardAmount = 5});
    account.SendPost({.rewardType = "Key", .rewardId = server::FirstBoxId + 1, .rewardAmount = 1});
}

// Draws a random standing for an account. The upper bound of Range is exclusive, so the level is 2
// to 29 and the cleared theme at most the highest enabled one.
void MakeVeteran(server::Account& account, RandomStream& random)
{
    account.level = random.Range(2, 30);
    account.gold = random.Range(1000, 50'000);
    account.cash = random.Range(100, 3000);
    account.bestClearedTheme = random.Range(0, ResourceTheme::HighestEnabled(false) + 1);
    for (const ResourceUnit* unit : ResourceUnit::GetAll())
        if (unit->type == ResourceUnit::Type::Player && unit->visible && !account.Owns(unit->id) &&
            random.Value() < 0.6f)
            account.cards.push_back({unit->id});

    // One ceiling for the whole account: if it is 10, every card gets a level from 1 to 10.
    const int highestLevel = random.Range(1, Constants::UnitMaxLv + 1);
    for (server::Card& card : account.cards)
        card = {card.unitId, random.Range(1, highestLevel + 1), random.Range(0, 200)};
    for (std::vector<int>& deck : account.decks)
        if (const int hero = Utility::Pick(account.cards, random).unitId; !Utility::Contains(deck, hero))
            deck.back() = hero;
    SendGifts(account);
}

void CopyFiles(const std::string& from, const TempDir& to)
{
    std::filesystem::copy(from, to.path(), std::filesystem::copy_options::recursive);
}

} // namespace

Playthrough::Playthrough(std::uint64_t seed) : game(seed), random(seed + ChoiceSalt), _seed(seed)
{
    Files::WriteSafely(game.dataDir() + "/DeviceSignIn0", DeviceId);
    Connect();
}

Playthrough::~Playthrough()
{
    // Comes first, since the interceptors hold `this`, and the game is destroyed after the ledger
    // and the network hooks.
    Http::Intercept({});
    if (std::uncaught_exceptions() > 0)
        Log::Guard([this] { player.Screenshot(Format("failure-{0}", _seed)); });
}

void Playthrough::Step(float seconds)
{
    game.StepBy(seconds);
    ++_frames;
    if (Input::PointerWentDown() || Input::AnyKeyWentDown())
        ledger.NotePlayerActed();
    // Before the quit check, so that the last frame is checked too; afterFrame is not called for
    // that one.
    Invariants::Check();

    if (Application::quitRequested())
        throw ProcessEnded();
    if (afterFrame)
        afterFrame();
}

void Playthrough::LaunchAsKnownPlayer()
{
    const auto edit = [this](server::Account& account) {
        if (Chance(0.8f))
            MakeVeteran(account, random);
    };
    game.LogIn({.locale = Utility::Pick(Localizer::LOCALES, random), .id = DeviceId, .edit = edit});
    Relaunch();
}

void Playthrough::Relaunch(const std::function<void(const std::string& folder)>& damage)
{
    Log::Info("The game starts again");
    // The process ends once its last frame's write has landed. One that ends while it is on its way leaves the files
    // of a frame before, after which no request that changes the server's state has left: answers heard since are
    // lost as though on their way, which the trials meet as well.
    Preferences::Flush();
    const TempDir& folder = *_folders.emplace_back(std::make_unique<TempDir>());
    CopyFiles(game.dataDir(), folder);
    if (damage)
        damage(folder.path());

    // The damage is done by now, and only to the copy. Connect comes before Launch, so even the
    // first request passes the interceptors.
    game.SetDataDir(folder.path());
    game.Restart();
    Connect();
    game.Launch();
}

void Playthrough::ReplaceServer(const std::function<void(const std::string& folder)>& damage)
{
    const TempDir& folder = *_folders.emplace_back(std::make_unique<TempDir>());
    // The exchange yields the old folder as the source and leaves `_serverDir` on the copy, so a
    // further replacement starts from this one's files.
    CopyFiles(std::exchange(_serverDir, folder.path()), folder);
    damage(_serverDir);
    // ServerAccount reads this server from now on, but the game is pointed to it only by the next
    // Connect.
    _laterServer.emplace(server::ServerOptions{.dataDir = _serverDir, .replacesDamagedDatabase = true, .seed = _seed});
}

void Playthrough::Survive(const std::function<void()>& action)
{
    try
    {
        // Only the end of the process is caught: other exceptions go on to the caller. What was
        // left of the action is dropped.
        action();
    }
    catch (const ProcessEnded&)
    {
        Relaunch();
    }
}

std::optional<server::Account> Playthrough::ServerAccount()
{
    try
    {
        server::LocalServer& server = _laterServer ? *_laterServer : game.localServer;
        return server.ReadAccount(ZorvPrefs::GetString(PrefKey::LastLoginId, "", false));
    }
    catch (const std::exception&)
    {
        return std::nullopt;
    }
}

void Playthrough::RouteThrough(const std::string& host, const std::vector<std::pair<std::string, Json>>& settings)
{
    _route = host;
    _settings = settings;
    Connect();
}

void Playthrough::SetLatency(float longestSeconds)
{
    // Two draws multiplied favour short delays: with 2.5 s at most, draws of 0.5 and 0.4 give 0.5
    // s. Connect's interceptor looks this hook up at each call, so no reconnecting is needed.
    network.beforeSend = [=, this](HttpExchange& exchange) {
        exchange.delaySeconds = longestSeconds * random.Value() * random.Value();
    };
}

void Playthrough::Connect()
{
    if (_laterServer)
        UseServer({_laterServer->host()});
    if (_route)
    {
        UseServer({*_route});
        Web::SetEndPoint(*_route, false);
    }
    for (const auto& [path, value] : _settings)
        BuildSettings::Set(path, value);

    // Shared, as both lambdas are copied and must see the same flag. An exchange that the hook
    // answers itself is neither booked nor passed to the other hook.
    const auto reachesServer = std::make_shared<bool>();
    const auto beforeSend = [=, this](HttpExchange& exchange) {
        if (network.beforeSend)
            network.beforeSend(exchange);
        *reachesServer = !exchange.response;
    };
    const auto afterAnswer = [=, this](HttpExchange& exchange) {
        if (!*reachesServer)
            return;
        // Booked first, because the hook may rewrite the answer.
        ledger.Book(exchange, ServerAccount());
        if (network.afterAnswer)
            network.afterAnswer(exchange);
    };
    Http::Intercept({beforeSend, afterAnswer});
}

} // namespace ox::playtest
