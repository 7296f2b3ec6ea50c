#pragma once

#include <memory>
#include <string>

namespace ox
{

/// A server on a free loopback port that answers any request with a success that it sends one byte at a time, with a
/// pause after each: never silent for long, and never done in good time. The answer ends after so many bytes, so that
/// a client without a deadline is held a bounded time. It serves until it is destroyed.
class TricklingServer
{
public:
    explicit TricklingServer(float secondsPerByte = 0.25f, int bytes = 40);
    TricklingServer(const TricklingServer&) = delete;
    TricklingServer& operator=(const TricklingServer&) = delete;
    ~TricklingServer();

    /// Such as "127.0.0.1:40123".
    std::string host() const;
    /// The requests that it has begun to answer.
    int served() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace ox
