#pragma once

#include "server/GameServer.h"

namespace ox::server
{

class HttpFront;

/// The game server on a loopback port. It answers from threads of its own for as long as it lives.
class LocalServer : public GameServer
{
public:
    /// Returns once it listens. Throws when the content, the database or the port cannot be had.
    explicit LocalServer(const ServerOptions& options);
    ~LocalServer();

    /// "127.0.0.1:PORT"
    std::string host() const;

private:
    std::unique_ptr<HttpFront> _front;
};

} // namespace ox::server
