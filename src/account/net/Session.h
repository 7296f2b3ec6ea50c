#pragma once

#include "engine/core/Process.h"
#include "engine/core/Ref.h"

#include <optional>
#include <string>

namespace ox
{

/// The process's standing with the game server.
struct Session
{
    static Session& Get() { return Process::Get<Session>(); }

    std::string host = "127.0.0.1:8470";
    bool secure = false;
    std::optional<std::string> accessToken;
    /// Renewed by every logout, so that a request can tell that it was made for a player who has left.
    Lifetime signIn;
};

} // namespace ox
