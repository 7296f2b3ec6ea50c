#pragma once

#include "engine/core/Random.h"

#include <atomic>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ox::playtest
{

/// Stands on a loopback port between the game and its server, and spoils calls at random: it holds answers back, lets
/// them trickle, cuts them short, drops them, resets the connection or puts a gateway's answer in their place, or it
/// holds the request on its way, to pass it on once the game may have given up. The server always has the whole
/// request, and answers it before the game hears anything, so what it has done can be booked from `TakeExchanges`.
/// Every wait is bounded; the proxy ends its connections and stops when it is destroyed.
class FaultProxy
{
public:
    /// A request as the server had it, and its answer as the server gave it.
    struct Exchange
    {
        std::string method;
        /// The path and the query.
        std::string target;
        std::string body;
        /// The request's deal key; empty when it has none.
        std::string key;
        std::string answer;
    };

    /// `serverHost` is "127.0.0.1:PORT". Some delays and trickles last past `deadlineSeconds`. Throws when it cannot
    /// listen.
    FaultProxy(std::string serverHost, std::uint64_t seed, float deadlineSeconds);
    FaultProxy(const FaultProxy&) = delete;
    FaultProxy& operator=(const FaultProxy&) = delete;
    ~FaultProxy();

    /// "127.0.0.1:PORT"
    const std::string& host() const { return _host; }

    /// It spoils answers until it has spoilt so many; none at first.
    void SpoilAnswers(int count) { _faultsLeft = count; }
    int faultsLeft() const { return _faultsLeft; }
    /// By kind.
    std::map<std::string, int> faults() const;
    /// Those that the server has answered since the last call, in the order of their answers.
    std::vector<Exchange> TakeExchanges();
    /// No request is on its way, and no answer.
    bool isIdle() const;

private:
    enum class Fault
    {
        None,
        Delayed,
        Trickled,
        Cut,
        Dropped,
        Reset,
        /// The request, which the server gets late.
        Held,
        /// A gateway in front of the server gives up on its answer, and writes one of its own.
        Gateway,
    };

    /// What becomes of one answer.
    struct Plan
    {
        Fault fault = Fault::None;
        /// Of a delay or a hold, or between the bytes of a trickle.
        double seconds = 0;
        /// What a cut or a reset lets through.
        std::size_t bytes = 0;
        /// Which of the gateway's answers.
        std::size_t gateway = 0;
    };

    struct Connection
    {
        std::thread thread;
        std::atomic<bool> ended = false;
    };

    void Listen();
    void Serve(int game, Connection& connection);
    /// The whole request, as far as the game sends it in time.
    std::string ReadRequest(int game);
    /// Passes the request on until the server has answered it in full and closed its side. Gives the answer.
    std::string Relay(int game, int server, const std::string& request);
    void Book(const std::string& request, const std::string& answer);
    Plan Choose(const std::string& request);
    /// Waits, whether or not the game is still there. False when the proxy is stopping.
    bool Hold(double seconds);
    void Deliver(int game, std::string_view answer, const Plan& plan);
    /// Sends a byte at a time, for a while at most.
    void Trickle(int game, std::string_view answer, double stepSeconds);
    /// False when the game has gone, or the proxy is stopping.
    bool Pause(int game, double seconds);

    const std::string _serverHost;
    const float _deadlineSeconds;
    int _listener = -1;
    std::string _host;
    std::atomic<bool> _stopping = false;
    std::atomic<int> _faultsLeft = 0;

    mutable std::mutex _mutex;
    RandomStream _random;
    std::map<std::string, int> _callsHeard;
    std::map<std::string, int> _faults;
    std::vector<Exchange> _exchanges;
    std::list<Connection> _connections;
    std::thread _listening;
};

} // namespace ox::playtest
