/*
 * Brings a logged-in player into the battle scene, by a direct request, by the lobby's buttons or
 * from a saved run. Each way leaves what the run needs in the game manager, or lets the lobby do
 * so, before the battle scene is there.
 */
#include "support/game/Runs.h"

#include "account/net/RestAPI.h"
#include "account/player/ZorvPrefs.h"
#include "battle/flow/SaveGameData.h"
#include "lobby/home/WorldPanel.h"
#include "support/game/GameSimulation.h"

#include <numeric>

namespace ox::Runs
{

void Start(GameSimulation& game, const SetUp& setUp)
{
    GameManager& account = game.manager();
    GameStartRequestModel request;
    request.theme = setUp.theme;
    // The request carries only the sum, so levels of 1, 0, 2, 0 are sent as 3; the manager keeps
    // all four.
    request.eliteLevel = std::reduce(setUp.eliteLevels.begin(), setUp.eliteLevels.end());
    request.currentDeckPreset = account.data.currentDeckPreset;

    const GameStartResponseModel answer = game.Await(RestAPI::GameStart(request));
    // Thrown before the manager is touched, so a refused run leaves the account's current game as
    // it was.
    if (!answer.isSuccess())
        throw std::runtime_error("The server does not start the run: " + answer.msg);
    account.currentGameId = answer.gameId;
    account.currentStartKey = answer.dealKey;
    account.currentTheme = setUp.theme;
    account.eliteLevels = setUp.eliteLevels;
    game.LoadScene(SceneName::Game);
}

void StartFromLobby(GameSimulation& game, int theme)
{
    // Needs the lobby to be loaded, since the panel belongs to its home screen.
    WorldPanel::Instance->OnSelectTheme(theme);
    game.player.Tap("StartButton");
    if (game.player.IsVisible("EliteStart"))
        game.player.Tap("EliteStart");
    game.WaitForScene(SceneName::Game);
}

void Resume(GameSimulation& game, const std::function<void(SaveGameData&)>& edit)
{
    if (edit)
    {
        // An edit presumes that there is a saved run to read.
        SaveGameData data = SavedRun::Read().value();
        edit(data);
        SavedRun::Write(data);
    }
    game.manager().loadSavedGame = true;
    game.LoadScene(SceneName::Game);
}

void RestartAndResume(GameSimulation& game)
{
    game.Restart();
    // The new process must be told again whose preferences to use. The same id then gets a fresh
    // token, which has to be in place before the fetch.
    ZorvPrefs::keyPrefix() = ZorvPrefs::GetString(PrefKey::LastLoginId, "", false);
    RestAPI::SetAccessToken(game.Await(RestAPI::Auth(ZorvPrefs::keyPrefix())).accessToken);
    game.Fetch();
    game.manager().logined = true;
    Resume(game);
}

} // namespace ox::Runs
