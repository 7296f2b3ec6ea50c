#pragma once

#include "engine/core/Task.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ox
{
struct HttpRequest
{
    std::string method = "GET";
    std::string url;
    /// Sent in this order, empty values included.
    std::vector<std::pair<std::string, std::string>> headers;
    /// Sent with every method but GET.
    std::string body;
    int connectTimeoutSeconds = 10;
    /// How long the server may stay silent.
    int readTimeoutSeconds = 20;
    /// How long the whole exchange may take, from sending to the last byte of the answer, however steadily the
    /// server talks. The request then ends as a network error; 0 sets no such limit.
    float deadlineSeconds = 0;
    std::size_t maxAnswerBytes = 8 << 20;
};

struct HttpResponse
{
    /// The HTTP status; 0 when no complete answer arrived.
    int status = 0;
    std::string text;
    /// Those of the answer, as the server wrote them.
    std::vector<std::pair<std::string, std::string>> headers;
    /// What went wrong, for either kind of error.
    std::string error;
    /// The request never reached the server: no connection to it could be made.
    bool notSent = false;

    /// The value of the first header of that name, in any letter case; none when the answer has no such header.
    std::optional<std::string> Header(std::string_view name) const;

    bool isNetworkError() const { return status == 0; }
    bool isHttpError() const { return status >= 400; }
};

/// A request and what has become of it.
struct HttpExchange
{
    HttpRequest request;
    std::optional<HttpResponse> response;
    /// The answer is held back until so many seconds of the frame clock's real time after the request, but never past
    /// the request's deadline, at which it ends as a network error instead.
    float delaySeconds = 0;
};

/// The HTTP client. It verifies certificate and host name, follows no redirect and repeats no request.
namespace Http
{
/// The error of an exchange that its deadline ended.
inline constexpr const char* TookTooLong = "The answer took too long";

/// Always gives a response, in a later frame. The request still goes out when its owner is gone. One with another
/// method than GET leaves only once the preferences are on disk.
Task<HttpResponse> Send(Owner owner, HttpRequest request);

/// Moves the transfers on without blocking. The engine calls it once a frame, before it resumes tasks.
void Poll();
/// Blocks until every request has its response, sending them one after the other. Called between frames, it makes
/// answers arrive in a fixed order in the next one.
void Settle();
/// The requests whose responses have not been handed over yet.
int pendingCount();

/// Lets a test watch, change, delay or stand in for exchanges. Either function may be empty.
struct Interceptor
{
    /// When this sets the response, nothing is sent.
    std::function<void(HttpExchange&)> beforeSend;
    /// Runs once the response is there, whoever made it.
    std::function<void(HttpExchange&)> afterAnswer;
};

/// Lasts until it is replaced, which its own functions must not do, or until the engine ends.
void Intercept(Interceptor interceptor);
} // namespace Http
} // namespace ox
