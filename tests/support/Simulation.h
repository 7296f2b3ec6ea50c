#pragma once

#include "engine/Engine.h"
#include "support/Paths.h"

#include <cstdint>
#include <optional>

namespace ox
{

/// The engine without a window, on a virtual clock, with a fixed seed and a data folder of its own.
/// An answer from a server always arrives in the frame after its request.
class Simulation
{
public:
    static constexpr float FrameSeconds = 1.0f / 60;

    explicit Simulation(std::uint64_t seed = 1);
    virtual ~Simulation();

    void Step(int frames = 1);
    /// One frame of any length.
    void StepBy(float seconds);
    void RunFor(float seconds);
    /// Ends the "process" and starts another over the same stored files, with no scene and only the engine's
    /// components.
    void Restart();
    /// From the next restart on, the files are those in this folder.
    void SetDataDir(std::string folder) { _options.dataDir = std::move(folder); }

    const std::string& dataDir() const { return _options.dataDir; }

protected:
    Engine& engine() { return *_engine; }
    /// The engine's part of a frame, once the answers are in and the clock has moved.
    virtual void RunFrame(float seconds) { _engine->Step(seconds); }

private:
    TempDir _folder;
    EngineOptions _options;
    std::optional<Engine> _engine;
    /// Seconds that the wall clock, which counts whole milliseconds, has yet to show.
    double _owedToWallClock = 0;
};

} // namespace ox
