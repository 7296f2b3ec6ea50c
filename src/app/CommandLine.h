#pragma once

#include "app/ServerChoice.h"
#include "engine/Engine.h"

#include <iosfwd>

namespace ox
{
/// What the program was started with.
struct CommandLine
{
    /// Help and version go to `out`, and what is wrong with the arguments to `errors`.
    static CommandLine Parse(int count, const char* const* arguments, std::ostream& out, std::ostream& errors);

    /// Present when the program is to end at once.
    std::optional<int> exitStatus;
    EngineOptions engine;
    std::optional<ServerAddress> server;
    /// The link that opened the game; may be empty.
    std::string deepLink;
};
} // namespace ox
