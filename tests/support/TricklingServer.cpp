/*
 * Runs an HTTP server on a thread of its own that answers slowly on purpose. The constructor
 * returns once the server is running, and each request gets a body handed out one byte per call of
 * a content provider. The destructor raises a flag that the providers look at, then stops the
 * server and joins the thread.
 */
#include "support/TricklingServer.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace ox
{

struct TricklingServer::State
{
    httplib::Server server;
    int port = 0;
    // Atomic, because the server's threads and the test's thread both use these two.
    std::atomic<int> served = 0;
    std::atomic<bool> stopping = false;
    std::thread thread;
};

TricklingServer::TricklingServer(float secondsPerByte, int bytes) : _state(std::make_unique<State>())
{
    State& state = *_state;
    const auto pause = std::chrono::duration<float>(secondsPerByte);
    const auto trickle = [&state, pause, bytes](const httplib::Request&, httplib::Response& response) {
        ++state.served;
        std::string body = "{\"code\":200";
        // Pads with spaces before the closing brace, so the JSON stays valid. For 40 bytes the 11
        // of the prefix grow to 39 and the brace makes 40; a request for fewer than 12 still gives
        // 12.
        body.resize(std::max<std::size_t>(body.size() + 1, static_cast<std::size_t>(bytes)) - 1, ' ');
        body += '}';
        response.set_chunked_content_provider("application/json",
                                              [&state, pause, body](std::size_t offset, httplib::DataSink& sink) {
                                                  // Checking the flag before each byte cuts an answer
                                                  // short on shutdown. A default one would otherwise
                                                  // take 40 times 0.25 s, or 10 s.
                                                  if (offset >= body.size() || state.stopping)
                                                  {
                                                      sink.done();
                                                      return true;
                                                  }
                                                  std::this_thread::sleep_for(pause);
                                                  return sink.write(body.data() + offset, 1);
                                              });
    };
    state.server.Get(".*", trickle).Post(".*", trickle).Put(".*", trickle).Delete(".*", trickle);
    // The port is bound before the thread starts, so host() is right as soon as the constructor
    // returns.
    state.port = state.server.bind_to_any_port("127.0.0.1");
    state.thread = std::thread([&state] { state.server.listen_after_bind(); });
    while (!state.server.is_running())
        std::this_thread::yield();
}

TricklingServer::~TricklingServer()
{
    _state->stopping = true;
    _state->server.stop();
    // The handlers hold a reference to the state, so the thread has to end before the state is
    // freed.
    _state->thread.join();
}

std::string TricklingServer::host() const
{
    return "127.0.0.1:" + std::to_string(_state->port);
}

int TricklingServer::served() const
{
    return _state->served;
}

} // namespace ox
