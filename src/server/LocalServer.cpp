/*
 * Puts an HTTP front before the game server; as a member, it stops before the base is destroyed.
 */
#include "server/LocalServer.h"

#include "server/HttpFront.h"

namespace ox::server
{

LocalServer::LocalServer(const ServerOptions& options)
    : GameServer(options), _front(std::make_unique<HttpFront>(*this, options.port))
{
}

LocalServer::~LocalServer() = default;

std::string LocalServer::host() const
{
    return _front->host();
}

} // namespace ox::server
