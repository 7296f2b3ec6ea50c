/*
 * Runs the game against a local server and brings both to a known state for a test. Construction
 * and every restart pass through the same preparation, which points the game at the server;
 * logging in then creates the account there, fills in the device's preferences and fetches the
 * player's data. Server calls are awaited by running frames, and a refused answer ends the step
 * with an exception.
 */
#include "support/game/GameSimulation.h"

#include "account/net/RestAPI.h"
#include "account/net/Web.h"
#include "account/player/ZorvPrefs.h"
#include "app/ServerChoice.h"
#include "app/Startup.h"
#include "engine/core/Format.h"
#include "engine/platform/BuildSettings.h"
#include "engine/scene/Scene.h"

namespace ox
{
namespace
{

constexpr int LobbyTutorialFinished = 2;

// Passes a good answer through, so that calls can be nested around it, and throws with the
// server's code and message otherwise.
template <class Answer>
Answer Successful(Answer answer)
{
    if (!answer.isSuccess())
        throw std::runtime_error(Format("The server answered {0} {1}", answer.code, answer.msg));
    return answer;
}

// Taken from the device's preferences, so it still names the player after a restart. It is empty
// until somebody has logged in.
std::string LastLoginId()
{
    return ZorvPrefs::GetString(PrefKey::LastLoginId, "", false);
}

} // namespace

GameSimulation::GameSimulation(std::uint64_t seed)
    : Simulation(seed), localServer({.dataDir = _serverFolder.path(), .seed = seed})
{
    Prepare();
}

void GameSimulation::LogIn(const NewPlayer& newPlayer)
{
    localServer.CreateAccount(newPlayer.id, newPlayer.name);
    // The caller's edit runs last and can therefore override the played count.
    localServer.EditAccount(newPlayer.id, [&](server::Account& account) {
        account.playedCount = newPlayer.pastTutorials ? 1 : 0;
        if (newPlayer.edit)
            newPlayer.edit(account);
    });

    SetLocale(newPlayer.locale);
    ZorvPrefs::SetInt(PrefKey::AgreeTerm, 1, false);
    ZorvPrefs::SetString(PrefKey::LastLoginId, newPlayer.id, false);
    // Set before the tutorial flags, which are stored without the `false` that the sign-in entries
    // pass.
    ZorvPrefs::keyPrefix() = newPlayer.id;
    if (newPlayer.pastTutorials)
    {
        ZorvPrefs::SetInt(PrefKey::InGameTutorial, 1);
        ZorvPrefs::SetInt(PrefKey::LobbyTutorial, LobbyTutorialFinished);
    }

    // The token has to be stored first, because the Login request reads it back.
    RestAPI::SetAccessToken(Successful(Await(RestAPI::Auth(newPlayer.id))).accessToken);
    Successful(Await(RestAPI::Login(*RestAPI::accessToken())));
    Fetch();
    // Comes last, so a login that throws on the way does not count as one.
    manager().logined = true;
}

void GameSimulation::Restart()
{
    Simulation::Restart();
    Prepare();
}

void GameSimulation::LoadScene(const std::string& name)
{
    Scene::Load(name);
    Step(2);
}

void GameSimulation::WaitForScene(const std::string& name, float seconds)
{
    player.WaitUntil([&] { return Scene::name() == name; }, seconds, name);
    Step();
}

void GameSimulation::SetLocale(Localizer::Locale locale)
{
    // The saved setting and the running Localizer are separate, so both are changed.
    manager().settings.locale = Localizer::NameOf(locale);
    manager().SaveSetting();
    Localizer::Instance().ChangeLocale(locale);
}

void GameSimulation::SetDevelopmentMode(bool enabled)
{
    // Remembered here because Prepare applies it again after each restart.
    _developmentMode = enabled;
    BuildSettings::Set("developmentMode", enabled);
}

server::Account GameSimulation::ServerAccount()
{
    return localServer.ReadAccount(LastLoginId());
}

void GameSimulation::EditAccount(const std::function<void(server::Account&)>& edit)
{
    localServer.EditAccount(LastLoginId(), edit);
    Fetch();
}

// The requests go one after another, each handled before the next is sent. If one is refused,
// those before it have already taken effect.
void GameSimulation::Fetch()
{
    manager().HandlePlayerDataResponse(Successful(Await(RestAPI::GetPlayerInfo())));
    manager().HandleCardListResponse(Successful(Await(RestAPI::GetAllCards())));
    manager().HandleDeckResponse(Successful(Await(RestAPI::GetDeck())));
    manager().HandleBuildingResponse(Successful(Await(RestAPI::GetBuildingInfo())));
    manager().HandleShopResponse(Successful(Await(RestAPI::GetShop())));
}

void GameSimulation::Prepare()
{
    SetDevelopmentMode(_developmentMode);
    PrepareGame();
    UseServer({localServer.host()});

    // The login scene does these too; here they let a test begin in any other scene.
    Web::SetEndPoint(localServer.host(), false);
    manager().Init();
}

} // namespace ox
