#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ox
{
struct ServerAddress
{
    /// Reads "http://host:port" or "https://host"; none for anything else.
    static std::optional<ServerAddress> Parse(std::string_view url);

    /// With its port, if it has one.
    std::string host;
    bool secure = false;
};

/// Whether the settings of the build name a production server.
bool HasProductionServer();

/// Makes this the production entry of the settings' server list, and that of every entry without a host.
void UseServer(const ServerAddress& address);
} // namespace ox
