#pragma once

#include <memory>
#include <string>
#include <thread>

namespace httplib
{
class Server;
}

namespace ox::server
{

class GameServer;

/// Carries requests from a loopback port to a game server, which must outlive it.
class HttpFront
{
public:
    /// Port 0 picks a free one. Throws when the port cannot be had.
    HttpFront(GameServer& game, int port);
    /// Lets the calls in progress finish.
    ~HttpFront();

    const std::string& host() const { return _host; }

private:
    std::unique_ptr<httplib::Server> _http;
    std::string _host;
    std::thread _listener;
};

} // namespace ox::server
