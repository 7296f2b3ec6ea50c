#include "server/HttpFront.h"

#include "server/GameServer.h"
#include "server/Refusal.h"

#include <httplib.h>

namespace ox::server
{
namespace
{

using Handled = httplib::Server::HandlerResponse;

constexpr const char* Loopback = "127.0.0.1";
constexpr std::size_t MaxBodyBytes = 256 << 10;
constexpr std::size_t WorkerCount = 4;
/// How long a peer may stay silent. It also bounds the wait for one when the server stops.
constexpr int SilenceSeconds = 2;

void Send(const std::string& answer, httplib::Response& response)
{
    response.set_content(answer, "application/json");
}

/// The header under which the game names a deal, and which the answer gives back to show that the key was heard.
constexpr const char* DealKeyHeader = "Idempotency-Key";
/// Beside the key: "true" for an answer given again from the record of the deal's first sending, else "false".
constexpr const char* ReplayedHeader = "Deal-Replayed";

void Serve(GameServer& game, const httplib::Request& http, std::string body, httplib::Response& response)
{
    const std::string key = http.get_header_value(DealKeyHeader);
    bool replayed = false;
    Send(game.Answer({http.method, http.path, http.params, http.get_header_value("accessToken"), key, std::move(body)},
                     &replayed),
         response);
    if (!key.empty())
    {
        response.set_header(DealKeyHeader, key);
        response.set_header(ReplayedHeader, replayed ? "true" : "false");
    }
}

/// None when it is too long or breaks off. Counting here also bounds a body that is chunked or compressed.
std::optional<std::string> ReadBody(const httplib::ContentReader& read)
{
    std::string body;
    const bool complete = read([&](const char* bytes, std::size_t count) {
        body.append(bytes, count);
        return body.size() <= MaxBodyBytes;
    });
    return complete ? std::optional(std::move(body)) : std::nullopt;
}

void RouteAll(httplib::Server& server, GameServer& game)
{
    // Left to itself, the library would wait for the body of a POST that announces none.
    server.set_pre_routing_handler([&game](const httplib::Request& http, httplib::Response& response) {
        const bool takesBody = http.method == "POST" || http.method == "PUT" || http.method == "DELETE";
        if (takesBody && (http.has_header("Content-Length") || http.has_header("Transfer-Encoding")))
            return Handled::Unhandled;
        Serve(game, http, "", response);
        return Handled::Handled;
    });

    const auto serveWithBody = [&game](const httplib::Request& http, httplib::Response& response,
                                       const httplib::ContentReader& read) {
        if (auto body = http.is_multipart_form_data() ? std::nullopt : ReadBody(read))
            Serve(game, http, std::move(*body), response);
        else
            Send(FailureAnswer(Refusal::BadRequest), response);
    };
    server.Post(".*", serveWithBody).Put(".*", serveWithBody).Delete(".*", serveWithBody);

    server.set_error_handler([](const httplib::Request&, httplib::Response& response) {
        Send(FailureAnswer(Refusal::BadRequest), response);
    });
}

void SetLimits(httplib::Server& server)
{
    server.new_task_queue = [] { return new httplib::ThreadPool(WorkerCount); };
    server.set_payload_max_length(MaxBodyBytes);
    server.set_read_timeout(SilenceSeconds).set_write_timeout(SilenceSeconds).set_keep_alive_timeout(SilenceSeconds);
    // An idle connection would hold on to a worker.
    server.set_keep_alive_max_count(1).set_tcp_nodelay(true);
    // The library's own choice would let a second server share the port unnoticed.
    server.set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
}

int Bind(httplib::Server& server, int port)
{
    const int bound = port == 0 ? server.bind_to_any_port(Loopback) : server.bind_to_port(Loopback, port) ? port : -1;
    if (bound < 0)
        throw std::runtime_error("cannot listen on port " + std::to_string(port));
    return bound;
}

} // namespace

HttpFront::HttpFront(GameServer& game, int port) : _http(std::make_unique<httplib::Server>())
{
    SetLimits(*_http);
    RouteAll(*_http, game);
    _host = std::string(Loopback) + ":" + std::to_string(Bind(*_http, port));

    _listener = std::thread([this] { _http->listen_after_bind(); });
    // A server that is not running yet would miss the request to stop.
    while (!_http->is_running())
        std::this_thread::yield();
}

HttpFront::~HttpFront()
{
    _http->stop();
    _listener.join();
}

} // namespace ox::server
