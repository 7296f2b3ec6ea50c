/*
 * Reads a server address and writes it into the build settings' server list. HasProductionServer
 * tells whether the settings already name one; if not, and none was given at start, the game
 * starts a local server and passes its host to UseServer.
 */
#include "app/ServerChoice.h"

#include "account/net/Web.h"
#include "engine/platform/BuildSettings.h"

namespace ox
{
namespace
{
constexpr std::size_t ProductionIndex = Web::ProductionServerIndex;

bool HasHost(const Json& server)
{
    return server["host"].isString() && !server["host"].AsString().empty();
}
} // namespace

std::optional<ServerAddress> ServerAddress::Parse(std::string_view url)
{
    const bool secure = url.starts_with("https://");
    if (!secure && !url.starts_with("http://"))
        return std::nullopt;

    std::string_view host = url.substr(url.find("//") + 2);
    if (host.ends_with('/'))
        host.remove_suffix(1);
    // One closing slash is gone by now, so "host:8443/" and "host:8443" give the same host. A bare
    // scheme leaves nothing and is refused.
    if (host.empty() || host.find_first_of(" ?#") != host.npos)
        return std::nullopt;
    return ServerAddress{std::string(host), secure};
}

bool HasProductionServer()
{
    const Json::Array& servers = BuildSettings::Get("servers").AsArray();
    // The size is checked first, so a list too short for the index gives false instead of a read
    // past its end.
    return ProductionIndex < servers.size() && HasHost(servers[ProductionIndex]);
}

void UseServer(const ServerAddress& address)
{
    Json::Array servers = BuildSettings::Get("servers").AsArray();
    for (std::size_t i = 0; i < servers.size(); ++i)
    {
        // Skips entries other than production that name a host of their own; they keep both host
        // and secure.
        if (i != ProductionIndex && HasHost(servers[i]))
            continue;
        servers[i].Set("host", address.host);
        servers[i].Set("secure", address.secure);
    }
    BuildSettings::Set("servers", std::move(servers));
}
} // namespace ox
