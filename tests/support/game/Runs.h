#pragma once

#include <array>
#include <functional>

namespace ox
{
class GameSimulation;
struct SaveGameData;
} // namespace ox

/// Ways into the battle scene for a player who is logged in.
namespace ox::Runs
{

struct SetUp
{
    int theme = 1;
    std::array<int, 4> eliteLevels{};
};

/// Asks the server for a run and loads the scene, without the lobby. Its opening is still to play.
void Start(GameSimulation& game, const SetUp& setUp = {});
/// Goes the player's way from the lobby's home screen: chooses the chapter, taps the start button, and the elite
/// window's when it opens, and waits through the lobby's fade until the scene has loaded.
void StartFromLobby(GameSimulation& game, int theme = 1);
/// Loads the scene with the saved run, after `edit` has changed it.
void Resume(GameSimulation& game, const std::function<void(SaveGameData&)>& edit = {});
/// Ends the process where it stands, starts another, and resumes.
void RestartAndResume(GameSimulation& game);

} // namespace ox::Runs
