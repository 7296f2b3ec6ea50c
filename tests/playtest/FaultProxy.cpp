/*
 * Stands between the game and a local server and spoils some of the exchanges on their way. A
 * listening thread accepts connections and gives those it keeps a thread of their own, which reads
 * one request, draws a plan, relays the request, books the server's true answer and delivers it as
 * the plan says. The mutex guards what the threads share: the connection list, the random stream,
 * the fault counts and the booked exchanges. Timed waits run in short slices, so that the
 * destructor's stop flag is soon noticed.
 */
#include "playtest/FaultProxy.h"

#include "engine/core/Log.h"
#include "foundations/common/Enums.h"

#include <fmt/format.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <stdexcept>

namespace ox::playtest
{
namespace
{

using Clock = std::chrono::steady_clock;

/// How often every wait looks whether the proxy is stopping.
constexpr int SliceMilliseconds = 50;
/// The local server answers in far less; a connection that takes longer is given up.
constexpr double LongestAnswerSeconds = 10;
/// More at once would mean that the game no longer closes its connections.
constexpr std::size_t MostConnections = 32;
/// Trickles and long delays end a little after the deadline that the game must keep.
constexpr float PastDeadline = 1.5f;
constexpr float ShortestTrickleStepSeconds = 0.05f;
constexpr float LongestTrickleStepSeconds = 0.6f;

/// What gateways write when they give up on the server: their own statuses, and answers without the server's shape.
constexpr std::string_view GatewayAnswers[][2] = {
    {"504 Gateway Timeout", R"({"code":504,"msg":"upstream request timeout"})"},
    {"502 Bad Gateway", "<html><body><h1>502 Bad Gateway</h1></body></html>"},
    {"503 Service Unavailable", R"({"error":"no healthy upstream"})"},
    {"504 Gateway Timeout", ""},
    {"200 OK", R"({"message":"upstream connect error"})"},
};

std::string GatewayAnswer(std::size_t which)
{
    const auto [status, body] = GatewayAnswers[which % std::size(GatewayAnswers)];
    return fmt::format("HTTP/1.1 {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status,
                       body.starts_with('<') ? "text/html" : "application/json", body.size(), body);
}

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

sockaddr_in LoopbackAddress(int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

int PortOf(const std::string& host)
{
    return std::stoi(host.substr(host.rfind(':') + 1));
}

/// Whether the socket has something to read, or has been closed, within the time.
bool Readable(int socket, int milliseconds)
{
    pollfd waiting{socket, POLLIN, 0};
    return poll(&waiting, 1, milliseconds) > 0;
}

/// False when the peer has gone.
bool SendAll(int socket, std::string_view bytes)
{
    while (!bytes.empty())
    {
        // MSG_NOSIGNAL turns a write to a closed connection into an error, where SIGPIPE could end
        // the process. An interrupted call gives -1, which counts as zero bytes sent, so the loop
        // tries again.
        const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno != EINTR)
            return false;
        bytes.remove_prefix(std::max<ssize_t>(sent, 0));
    }
    return true;
}

/// What follows the head of an HTTP message.
std::string_view BodyOf(std::string_view message)
{
    const std::size_t end = message.find("\r\n\r\n");
    return end == message.npos ? "" : message.substr(end + 4);
}

/// The request's method, then its target.
std::pair<std::string, std::string> RequestLineOf(const std::string& request)
{
    const std::size_t methodEnd = request.find(' ');
    const std::size_t targetEnd = request.find(' ', methodEnd + 1);
    if (methodEnd == request.npos || targetEnd == request.npos)
        return {};
    // In "POST /shop HTTP/1.1" the spaces are at 4 and 10, so the target is the 10 - 4 - 1 = 5
    // characters from 5 on.
    return {request.substr(0, methodEnd), request.substr(methodEnd + 1, targetEnd - methodEnd - 1)};
}

/// The value of a header, by its name in any case; empty when it is absent.
std::string HeaderOf(std::string_view head, std::string_view name)
{
    for (std::size_t line = head.find("\r\n"); line != head.npos; line = head.find("\r\n", line + 2))
    {
        const std::string_view rest = head.substr(line + 2);
        const std::string_view field = rest.substr(0, rest.find("\r\n"));
        const std::size_t colon = field.find(':');
        if (colon == field.npos || colon != name.size() ||
            !std::ranges::equal(field.substr(0, colon), name, [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            }))
            continue;
        std::string_view value = field.substr(colon + 1);
        while (!value.empty() && value.front() == ' ')
            value.remove_prefix(1);
        return std::string(value);
    }
    return "";
}

std::size_t ContentLengthOf(std::string_view head)
{
    const std::string length = HeaderOf(head, "Content-Length");
    return length.empty() ? 0 : std::stoul(length);
}

std::string DealKeyOf(const std::string& request)
{
    return HeaderOf(std::string_view(request).substr(0, request.find("\r\n\r\n")), "Idempotency-Key");
}

/// The connection is ended with a reset, as when a router gives up on it.
void Reset(int socket)
{
    // Lingering for zero seconds makes the later close drop unsent bytes and send a reset. The
    // socket is not closed here; Serve does that.
    const linger abrupt{1, 0};
    setsockopt(socket, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
}

} // namespace

FaultProxy::FaultProxy(std::string serverHost, std::uint64_t seed, float deadlineSeconds)
    : _serverHost(std::move(serverHost)), _deadlineSeconds(deadlineSeconds), _random(seed)
{
    _listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Port 0 lets the system pick a free port, which getsockname then writes back into the same
    // address for _host.
    sockaddr_in address = LoopbackAddress(0);
    socklen_t length = sizeof address;
    if (_listener < 0 || bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(_listener, SOMAXCONN) != 0 ||
        getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    {
        // The destructor does not run when a constructor throws, so the socket must be closed
        // here.
        if (_listener >= 0)
            close(_listener);
        throw std::runtime_error("The fault proxy cannot listen");
    }
    _host = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    _listening = std::thread([this] { Listen(); });
}

FaultProxy::~FaultProxy()
{
    // The order matters: once the listening thread is joined, nothing adds or erases connections,
    // and the list can be walked without the lock. Holding the lock here could deadlock, since
    // serving threads need it to finish.
    _stopping = true;
    _listening.join();
    close(_listener);
    for (Connection& connection : _connections)
        connection.thread.join();
}

std::map<std::string, int> FaultProxy::faults() const
{
    const std::lock_guard lock(_mutex);
    return _faults;
}

std::vector<FaultProxy::Exchange> FaultProxy::TakeExchanges()
{
    const std::lock_guard lock(_mutex);
    return std::exchange(_exchanges, {});
}

void FaultProxy::Listen()
{
    while (!_stopping)
    {
        if (!Readable(_listener, SliceMilliseconds))
            continue;
        const int game = accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (game < 0)
            continue;

        const std::lock_guard lock(_mutex);
        for (auto connection = _connections.begin(); connection != _connections.end();)
            if (connection->ended)
            {
                // The ended flag is the last thing that a serving thread sets, so this join cannot
                // wait for a thread that wants the lock held here.
                connection->thread.join();
                connection = _connections.erase(connection);
            }
            else
                ++connection;
        if (_connections.size() >= MostConnections)
        {
            Log::Warning("The fault proxy turns a connection away: {} are open", _connections.size());
            close(game);
            continue;
        }
        Connection& connection = _connections.emplace_back();
        // The thread keeps a reference to its entry, so entries must not move while others are
        // added or erased, and one may be erased only after its thread is joined.
        connection.thread = std::thread([this, game, &connection] { Serve(game, connection); });
    }
}

bool FaultProxy::isIdle() const
{
    const std::lock_guard lock(_mutex);
    // Ended entries stay listed until a later connection is accepted, so the flags are asked and
    // not the list's size. An empty list counts as idle.
    return std::ranges::all_of(_connections, [](const Connection& connection) { return connection.ended.load(); });
}

void FaultProxy::Serve(int game, Connection& connection)
{
    const timeval sendLimit{1, 0};
    // A game that stops reading could block send for good. With this limit send fails after a
    // second without progress, and SendAll gives up.
    setsockopt(game, SOL_SOCKET, SO_SNDTIMEO, &sendLimit, sizeof sendLimit);
    const std::string request = ReadRequest(game);
    Plan plan = request.empty() ? Plan{} : Choose(request);
    // Hold runs before the server is contacted, so a held request may reach the server after the
    // game has stopped waiting. An empty request, or a stop during the hold, skips the server and
    // only closes the connection.
    const bool passesOn = !request.empty() && (plan.fault != Fault::Held || Hold(plan.seconds));

    const int server = passesOn ? socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0) : -1;
    const sockaddr_in address = LoopbackAddress(PortOf(_serverHost));
    if (server >= 0 && connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
    {
        const std::string answer = Relay(game, server, request);
        close(server);
        if (!answer.empty())
        {
            // Booked before delivery, with the answer as the server gave it, so the record shows
            // what the server did even when the game hears none of it.
            Book(request, answer);
            if (plan.fault != Fault::None)
            {
                const std::lock_guard lock(_mutex);
                // The upper bound is left out, so a 300-byte answer is cut after 0 to 299 bytes
                // and lacks at least one. The lock is for the shared random stream and is released
                // before Deliver, which can take many seconds.
                plan.bytes = _random.Range(0, static_cast<int>(answer.size()));
            }
            Deliver(game, answer, plan);
        }
    }
    else if (server >= 0)
        close(server);
    close(game);
    connection.ended = true;
}

std::string FaultProxy::ReadRequest(int game)
{
    std::string request;
    char block[16384];
    for (const Clock::time_point start = Clock::now(); !_stopping && SecondsSince(start) < LongestAnswerSeconds;)
    {
        if (const std::size_t head = request.find("\r\n\r\n"); head != request.npos)
        {
            const std::size_t length = ContentLengthOf(std::string_view(request).substr(0, head));
            // With a head of 120 bytes, the 4 of the blank line and a stated length of 30, the
            // request is complete at 154 bytes.
            if (request.size() >= head + 4 + length)
                return request;
        }
        if (!Readable(game, SliceMilliseconds))
            continue;
        const ssize_t count = recv(game, block, sizeof block, 0);
        // When the game closes early, a request with a complete head goes on with as much body as
        // has come; without one it counts as no request.
        if (count <= 0)
            return request.find("\r\n\r\n") == request.npos ? "" : request;
        request.append(block, count);
    }
    return "";
}

std::string FaultProxy::Relay(int game, int server, const std::string& request)
{
    std::string answer;
    if (!SendAll(server, request))
        return answer;
    char block[16384];
    // The answer's length is not parsed: it ends when the server closes the connection, or at the
    // time limit with whatever has come.
    for (const Clock::time_point start = Clock::now(); !_stopping && SecondsSince(start) < LongestAnswerSeconds;)
    {
        // Once the game has closed its side, the server still answers what it has heard.
        pollfd sockets[2]{{server, POLLIN, 0}, {game, POLLIN, 0}};
        if (poll(sockets, 2, SliceMilliseconds) <= 0)
            continue;
        if (sockets[1].revents != 0)
        {
            const ssize_t count = recv(game, block, sizeof block, 0);
            // poll skips a negative descriptor. A closed socket left in the set would be readable
            // at once each time, and the loop would spin.
            if (count <= 0 || !SendAll(server, {block, static_cast<std::size_t>(count)}))
                game = -1;
        }
        if (sockets[0].revents != 0)
        {
            const ssize_t count = recv(server, block, sizeof block, 0);
            if (count <= 0)
                break;
            answer.append(block, count);
        }
    }
    return answer;
}

void FaultProxy::Book(const std::string& request, const std::string& answer)
{
    auto [method, target] = RequestLineOf(request);
    const std::lock_guard lock(_mutex);
    _exchanges.push_back({std::move(method), std::move(target), std::string(BodyOf(request)), DealKeyOf(request),
                          std::string(BodyOf(answer))});
}

FaultProxy::Plan FaultProxy::Choose(const std::string& request)
{
    const auto [method, target] = RequestLineOf(request);
    // Dropping the query lets calls to one path share a count. As that count goes 0, 1, 2, the
    // chance of a fault goes from one in 2 to one in 4 and one in 6. Once no faults are left, the
    // count stands still.
    const std::string call = method + ' ' + target.substr(0, target.find('?'));
    const std::lock_guard lock(_mutex);
    // The first of a kind is hit every other time, so rare calls get their share.
    if (_faultsLeft <= 0 || _random.Range(0, 2 + 2 * _callsHeard[call]++) != 0)
        return {};

    --_faultsLeft;
    // Relies on the faults having consecutive values from Delayed to Gateway. The upper bound is
    // left out, hence the added one.
    Plan plan{
        static_cast<Fault>(_random.Range(static_cast<int>(Fault::Delayed), static_cast<int>(Fault::Gateway) + 1))};
    // With a deadline of 10 seconds, a delay lasts 0.1 to 15 and a hold 5 to 15, so either can end
    // before or after the deadline. For a trickle, seconds is the pause after a single byte.
    if (plan.fault == Fault::Delayed)
        plan.seconds = _random.Range(0.1f, PastDeadline * _deadlineSeconds);
    else if (plan.fault == Fault::Held)
        plan.seconds = _random.Range(0.5f * _deadlineSeconds, PastDeadline * _deadlineSeconds);
    else if (plan.fault == Fault::Trickled)
        plan.seconds = _random.Range(ShortestTrickleStepSeconds, LongestTrickleStepSeconds);
    else if (plan.fault == Fault::Gateway)
        plan.gateway = static_cast<std::size_t>(_random.Range(0, static_cast<int>(std::size(GatewayAnswers))));
    ++_faults[std::string(Utility::EnumName(plan.fault))];
    Log::Info("The proxy spoils {} by {}", call, Utility::EnumName(plan.fault));
    return plan;
}

bool FaultProxy::Hold(double seconds)
{
    // Unlike Pause, this does not look at the game's socket, so the request is passed on even if
    // the game has gone.
    for (const Clock::time_point start = Clock::now(); SecondsSince(start) < seconds;)
    {
        if (_stopping)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(SliceMilliseconds));
    }
    return !_stopping;
}

void FaultProxy::Deliver(int game, std::string_view answer, const Plan& plan)
{
    switch (plan.fault)
    {
    case Fault::None:
    case Fault::Held:
        SendAll(game, answer);
        break;
    case Fault::Delayed:
        if (Pause(game, plan.seconds))
            SendAll(game, answer);
        break;
    case Fault::Trickled:
        Trickle(game, answer, plan.seconds);
        break;
    case Fault::Cut:
        SendAll(game, answer.substr(0, plan.bytes));
        break;
    case Fault::Dropped:
        break;
    case Fault::Gateway:
        // The server has already answered by now, so the game is told of a failure although the
        // request may have been carried out.
        SendAll(game, GatewayAnswer(plan.gateway));
        break;
    case Fault::Reset:
        SendAll(game, answer.substr(0, plan.bytes));
        Reset(game);
        break;
    }
}

void FaultProxy::Trickle(int game, std::string_view answer, double stepSeconds)
{
    const Clock::time_point start = Clock::now();
    // Bytes keep coming, so a timeout that starts anew with each of them may never fire; a
    // deadline on the whole answer does. With a deadline of 10 seconds the trickle gives up after
    // 1.5 * 10 + 1 = 16.
    for (std::size_t sent = 0; sent < answer.size(); ++sent)
        if (SecondsSince(start) > PastDeadline * _deadlineSeconds + 1 || !SendAll(game, answer.substr(sent, 1)) ||
            !Pause(game, stepSeconds))
            return;
}

bool FaultProxy::Pause(int game, double seconds)
{
    // Readable doubles as the sleep, so a game that hangs up ends the pause at once and the caller
    // sends nothing more.
    const Clock::time_point start = Clock::now();
    while (!_stopping && SecondsSince(start) < seconds)
    {
        // The game may give up and close its side; a byte from it now would be a second request, which it never sends.
        if (Readable(game, SliceMilliseconds))
            return false;
    }
    return !_stopping;
}

} // namespace ox::playtest
