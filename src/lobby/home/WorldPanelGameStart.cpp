// From the start button to the battle.

#include "lobby/home/WorldPanel.h"

#include "account/net/RestAPI.h"
#include "account/player/GameManager.h"
#include "account/player/ZorvPrefs.h"
#include "engine/core/Format.h"
#include "foundations/common/WorkTimer.h"
#include "foundations/common/text/Localizer.h"
#include "lobby/Scene_Lobby.h"
#include "lobby/bars/TopPanel.h"
#include "lobby/buildings/BuildingPanel.h"
#include "lobby/shop/BuyHeartPanel.h"
#include "services/elite/ElitePanel.h"

#include <algorithm>
#include <numeric>

namespace ox
{

namespace
{

/// Time for the player to see the hearts go.
constexpr float SecondsBeforeLeaving = 0.5f;

// Puts the server's building levels in place and works out the unspent points from them: 10 points
// with levels 3, 2 and 1 leave 4. If the levels add up to more than the points, the rest is 0 and
// not negative.
void RestoreBuildings(GameManager& game, std::span<const int> levels)
{
    game.SetBuildingLevels(levels);
    int spent = 0;
    for (const BuildingData& building : game.data.buildings)
        spent += building.level;
    game.data.remainBuildingPoint = std::max(0, game.data.buildingPoint - spent);
}

/// The run is the one that was paid for, whatever has been selected since.
void TakeGrantedRun(const GameStartRequestModel& request, const std::array<int, Rules::EliteSettingCount>& eliteLevels,
                    const GameStartResponseModel& answer)
{
    // Both ways into a battle, `RequestGameStart` and `BeginPaidRun`, pass through here. Theme,
    // deck and elite levels come from the arguments and not from the panel, while hearts, game id,
    // key, buildings and cards come from the answer.
    GameManager& game = GameManager::Get();
    game.currentTheme = request.theme;
    game.data.currentDeckPreset = request.currentDeckPreset;
    game.eliteLevels = eliteLevels;

    game.lastHeartTime = answer.lastHeartTime_();
    game.SetHeart(answer.heart);
    game.currentGameId = answer.gameId;
    game.currentStartKey = answer.dealKey;
    RestoreBuildings(game, answer.buildingLevels);
    game.HandleCardListResponse(answer.cards);
}

} // namespace

void WorldPanel::OnClickGameStart()
{
    if (IsComingNextPage())
        return;

    // A cleared theme opens the elite panel instead, so this tap sends no request.
    if (IsThemeCleared())
        elitePanel->Show();
    else
        GameStart();
}

void WorldPanel::GameStart()
{
    // `isBusy` covers the time until the answer, and `_started` the time from a granted run until
    // the lobby is left. `CheckCanStart` comes last because it shows toasts, so a repeated tap
    // during a start stays silent.
    if (!_started && !_startRequest.isBusy() && CheckCanStart())
        _startRequest.Run([this] { return RequestGameStart(); });
}

/// Tells the player what is missing, if anything is.
bool WorldPanel::CheckCanStart()
{
    // Only the first thing missing is told, in the order theme, deck, hearts. A unit id below 1 in
    // the deck is an empty place.
    const GameManager& game = GameManager::Get();
    if (IsThemeOutOfReach())
        Scene_Lobby::Instance->ShowToast("NotYetPlayTheme");
    else if (std::ranges::any_of(game.data.currentDeck(), [](int unitId) { return unitId < 1; }))
        Scene_Lobby::Instance->ShowToast("NotEnoughDeck");
    else if (!game.HasHeart(Rules::RunHearts))
    {
        // Lack of hearts can be mended at once, so the refill window opens along with the toast.
        Scene_Lobby::Instance->ShowToast("NotEnoughHeart");
        TopPanel::Instance->buyHeartPanel->Show();
    }
    else
        return true;
    return false;
}

// Waits twice, first for the buildings to be saved and then for the start itself. The player's run
// data is replaced only after a successful answer. Each way out that stays in the lobby must
// unblock the input again.
Task<> WorldPanel::RequestGameStart()
{
    GameManager& game = GameManager::Get();
    // Stored before the answer, so a start that fails still leaves this as the last played theme.
    ZorvPrefs::SetInt(LastPlayedThemeKey, _currentTheme);
    game.data.lastPlayedTheme = game.currentTheme = _currentTheme;
    // A copy, so that the request, its context and the run use the same levels even if the member
    // changes during the waits below.
    const std::array eliteLevels = _eliteLevels;
    // The request holds the elite levels only as their sum: levels 1 and 2 with the others at 0
    // send 3.
    const GameStartRequestModel request{.theme = _currentTheme,
                                        .currentDeckPreset = game.data.currentDeckPreset,
                                        .eliteLevel = std::reduce(eliteLevels.begin(), eliteLevels.end())};

    // Deck, buildings and hearts must stay as they were checked.
    const Ref<Scene_Lobby> lobby = Scene_Lobby::Instance;
    lobby->SetInputBlocked(true);
    // The start's answer brings the server's building levels: it waits until the server holds those shown, and a save
    // that failed, which has told the player, stops it.
    if (!co_await lobby->WaitFor(BuildingPanel::Instance->CheckHasRequest()))
    {
        lobby->SetInputBlocked(false);
        co_return;
    }
    // The context carries each elite level separately, since they could not be recovered from the
    // sum in the request.
    const GameStartResponseModel answer = co_await lobby->WaitFor(RestAPI::GameStart(request, ContextOf(eliteLevels)));
    if (!answer.isSuccess())
    {
        lobby->SetInputBlocked(false);
        lobby->popup->Show(answer.failureText(L("GameStartFailed")));
        co_return;
    }

    // Input stays blocked from here on, and the flag makes `GameStart` and `BeginPaidRun` return
    // at once.
    _started = true;
    TakeGrantedRun(request, eliteLevels, answer);
    WorkTimer::Do(lobby, SecondsBeforeLeaving, [lobby] { lobby->StartGame(); });
}

// Does what the end of `RequestGameStart` does, without its checks, since the hearts are already
// paid, and without the pause before leaving. The caller supplies the elite levels, which
// `EliteLevelsOf` can read back from a start's context.
void WorldPanel::BeginPaidRun(const GameStartRequestModel& request,
                              const std::array<int, Rules::EliteSettingCount>& eliteLevels,
                              const GameStartResponseModel& answer)
{
    // A run that is already under way is not replaced.
    if (_started)
        return;
    _started = true;
    ZorvPrefs::SetInt(LastPlayedThemeKey, request.theme);
    GameManager::Get().data.lastPlayedTheme = request.theme;
    TakeGrantedRun(request, eliteLevels, answer);
    Scene_Lobby::Instance->SetInputBlocked(true);
    Scene_Lobby::Instance->StartGame();
}

// Writes the levels in their order, so 1, 0, 2 becomes "1,0,2". `EliteLevelsOf` relies on the same
// order and separator.
std::string WorldPanel::ContextOf(const std::array<int, Rules::EliteSettingCount>& eliteLevels)
{
    std::vector<std::string> parts;
    for (const int level : eliteLevels)
        parts.push_back(ToString(level));
    return Join(parts, ",");
}

std::array<int, Rules::EliteSettingCount> WorldPanel::EliteLevelsOf(const std::string& context)
{
    // Starts with zeros, so a context with too few parts leaves the remaining levels at 0. Surplus
    // parts are ignored and a part that is no number counts as 0: "2,x" gives 2 and then zeros.
    std::array<int, Rules::EliteSettingCount> levels{};
    const std::vector<std::string> parts = Split(context, ',');
    for (std::size_t i = 0; i < levels.size() && i < parts.size(); ++i)
        levels[i] = ParseInt(parts[i]).value_or(0);
    return levels;
}

} // namespace ox
