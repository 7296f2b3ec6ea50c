#pragma once

#include <array>
#include <functional>

namespace ox
{
class GameSimulation;
struct SaveGameData;
} // namespace ox

/// Ways into the battle scene for a player who is logged in, without the lobby.
namespace ox::Runs
{

struct SetUp
{
    int theme = 1;
    std::array<int, 4> eliteLevels{};
};

/// Asks the server for a run and loads the scene. Its opening is still to play.
void Start(GameSimulation& game, const SetUp& setUp = {});
/// Loads the scene with the saved run, after `edit` has changed it.
void Resume(GameSimulation& game, const std::function<void(SaveGameData&)>& edit = {});
/// Ends the process where it stands, starts another, and resumes.
void RestartAndResume(GameSimulation& game);

} // namespace ox::Runs
