#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace ox
{

struct EngineOptions
{
    std::string contentDir;
    std::string dataDir;
    /// Overrides the packaged settings of the build; may be empty.
    std::string configFile;
    /// Without one, the clock seeds the random numbers.
    std::optional<std::uint64_t> seed;
};

/// The running game: one at a time. Every node and process-wide object ends with it.
class Engine
{
public:
    explicit Engine(const EngineOptions& options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// One frame, everything but drawing.
    void Step(float realSeconds);
    /// Opens the window and runs frames until the game quits.
    void Run();
};

} // namespace ox
