#pragma once

#include "bench/Timings.h"
#include "engine/graphics/window/GameWindow.h"
#include "support/game/Bot.h"
#include "support/game/GameSimulation.h"

#include <map>

namespace ox::bench
{

/// The whole game with a stopwatch on every frame. It runs as fast as it can, in the real window once that is open.
class TimedGame : public GameSimulation
{
public:
    /// Takes a player with every hero at a level that wins, and every chapter open.
    void LogInVeteran();
    /// With the sound device, as the program does. It needs a display.
    void OpenWindow();
    /// Hands the game over to the program's own loop, window and pace until it quits.
    void RunInRealTime() { engine().Run(); }
    /// Resumes a run in the fullest stage with a full field of equipped heroes, and fights until late overtime.
    /// From here on nobody dies, so the battle stays that busy.
    void ReachBusiestBattle();
    void ForgetTimings();

    /// Only every so many frames are drawn.
    int drawEvery = 1;
    /// Each frame then lasts at least a frame at the game's rate, as for a player: a fade before a scene loads takes
    /// its real time, which what is made ahead for that scene needs.
    bool paced = false;
    /// Of each frame: the engine's step, and that together with the drawing.
    Timings logic;
    Timings frames;
    /// By scene, for its first load: the frame that builds and draws it, and the next, in which it starts.
    std::map<std::string, double> sceneLoads;
    Bot bot{player};

protected:
    void RunFrame(float seconds) override;

private:
    std::optional<GameWindow> _window;
    bool _isEndless = false;
    /// The scene that the last frame loaded for the first time.
    std::optional<std::string> _startingScene;
};

} // namespace ox::bench
