#include "engine/platform/HttpTransfer.h"

#include <algorithm>
#include <cmath>

namespace ox
{
namespace
{
/// Past this, a server's further headers are not kept.
constexpr std::size_t MaxAnswerHeaders = 100;

bool BreaksLine(std::string_view text)
{
    return std::ranges::any_of(text, [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
}

/// To curl, 0 ms is no limit at all: a deadline, however near, rounds up.
long DeadlineMilliseconds(float seconds)
{
    if (!(seconds > 0))
        return 0;
    return std::max(1L, static_cast<long>(std::ceil(static_cast<double>(seconds) * 1000)));
}

bool IsLoopback(std::string_view url)
{
    return url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:");
}
} // namespace

std::optional<std::string> HttpTransfer::FindFault(const HttpRequest& request)
{
    if (BreaksLine(request.method) || BreaksLine(request.url))
        return "The request line holds a line break";
    for (const auto& [name, value] : request.headers)
        if (BreaksLine(name) || BreaksLine(value))
            return "A header holds a line break";
    return std::nullopt;
}

HttpTransfer::HttpTransfer(CURLM* multi, const HttpRequest& request)
    : _multi(multi), _handle(curl_easy_init()), _maxAnswerBytes(request.maxAnswerBytes)
{
    SetTarget(request);
    SetMessage(request);
    curl_easy_setopt(_handle, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(_handle, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(_handle, CURLOPT_HEADERFUNCTION, &ReceiveHeader);
    curl_easy_setopt(_handle, CURLOPT_HEADERDATA, this);
    curl_multi_add_handle(_multi, _handle);
}

HttpTransfer::~HttpTransfer()
{
    curl_multi_remove_handle(_multi, _handle);
    curl_easy_cleanup(_handle);
    curl_slist_free_all(_headers);
}

void HttpTransfer::SetTarget(const HttpRequest& request)
{
    curl_easy_setopt(_handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(_handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(_handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(_handle, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(_handle, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(_handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(_handle, CURLOPT_CONNECTTIMEOUT, long{request.connectTimeoutSeconds});
    curl_easy_setopt(_handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(_handle, CURLOPT_LOW_SPEED_TIME, long{request.readTimeoutSeconds});
    // A server that trickles its answer a byte at a time keeps above any low-speed limit.
    curl_easy_setopt(_handle, CURLOPT_TIMEOUT_MS, DeadlineMilliseconds(request.deadlineSeconds));
    // A name is looked up on a thread of curl's. Ending a transfer would wait for that thread, and so for silent name
    // servers, within a frame: the thread is left to end on its own instead.
    curl_easy_setopt(_handle, CURLOPT_QUICK_EXIT, 1L);
    // Curl sends a request again when a reused connection dies, which could make one purchase twice.
    curl_easy_setopt(_handle, CURLOPT_FORBID_REUSE, 1L);
    // A proxy named by the environment could not reach a server on this machine.
    if (IsLoopback(request.url))
        curl_easy_setopt(_handle, CURLOPT_PROXY, "");
}

void HttpTransfer::SetMessage(const HttpRequest& request)
{
    // To curl, "name;" is a header with an empty value, and "name:" drops a header of its own.
    for (const auto& [name, value] : request.headers)
        _headers = curl_slist_append(_headers, (value.empty() ? name + ";" : name + ": " + value).c_str());
    _headers = curl_slist_append(_headers, "Expect:");
    curl_easy_setopt(_handle, CURLOPT_HTTPHEADER, _headers);

    if (request.method == "GET")
        return;
    curl_easy_setopt(_handle, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    curl_easy_setopt(_handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    curl_easy_setopt(_handle, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
}

std::size_t HttpTransfer::Receive(char* bytes, std::size_t size, std::size_t count, void* self)
{
    auto& transfer = *static_cast<HttpTransfer*>(self);
    if (transfer._answer.size() + size * count > transfer._maxAnswerBytes)
        return 0;
    transfer._answer.append(bytes, size * count);
    return size * count;
}

/// Curl hands over one line at a time, the status line of each answer first; only the last answer's are kept.
std::size_t HttpTransfer::ReceiveHeader(char* bytes, std::size_t size, std::size_t count, void* self)
{
    auto& transfer = *static_cast<HttpTransfer*>(self);
    std::string_view line(bytes, size * count);
    if (line.starts_with("HTTP/"))
        transfer._answerHeaders.clear();
    const std::size_t colon = line.find(':');
    if (colon == line.npos || transfer._answerHeaders.size() >= MaxAnswerHeaders)
        return size * count;
    const auto trimmed = [](std::string_view text) {
        while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
            text.remove_prefix(1);
        while (!text.empty() &&
               (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
            text.remove_suffix(1);
        return std::string(text);
    };
    transfer._answerHeaders.emplace_back(trimmed(line.substr(0, colon)), trimmed(line.substr(colon + 1)));
    return size * count;
}

HttpResponse HttpTransfer::Finish(CURLcode result)
{
    if (result == CURLE_OPERATION_TIMEDOUT)
        return {.error = Http::TookTooLong};
    if (result == CURLE_COULDNT_CONNECT || result == CURLE_COULDNT_RESOLVE_HOST ||
        result == CURLE_COULDNT_RESOLVE_PROXY)
        return {.error = curl_easy_strerror(result), .notSent = true};
    if (result != CURLE_OK)
        return {.error = result == CURLE_WRITE_ERROR ? "The answer is too large" : curl_easy_strerror(result)};

    long status = 0;
    curl_easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &status);
    HttpResponse response{
        .status = static_cast<int>(status), .text = std::move(_answer), .headers = std::move(_answerHeaders)};
    if (response.isHttpError())
        response.error = "HTTP " + std::to_string(status);
    return response;
}
} // namespace ox
