/*
 * Intercepts the game's HTTP traffic so that a test can replace, delay or lose chosen answers. One
 * hook runs before a request is sent: it records the request and uses up the first script for its
 * path. The other runs after the answer and applies losses and hidden headers. Both hooks point at
 * the peer itself, so it cannot be copied and removes them when destroyed.
 */
#include "support/game/ScriptedPeer.h"

#include "account/wire/ResponseModel.h"
#include "engine/core/JsonRecord.h"

#include <algorithm>

namespace ox
{

std::string_view PathOf(const HttpRequest& request)
{
    // Cutting the query first keeps its slashes out of the search, so host/shop?back=/home gives
    // "/shop". The result is a view into the request's URL and must not outlive it.
    const std::string_view url = std::string_view(request.url).substr(0, request.url.find('?'));
    return url.substr(url.find('/', url.find("//") + 2));
}

std::string DealKey(const HttpRequest& request)
{
    const auto header =
        std::ranges::find(request.headers, "Idempotency-Key", &std::pair<std::string, std::string>::first);
    return header == request.headers.end() ? "" : header->second;
}

ScriptedPeer::ScriptedPeer()
{
    Http::Intercept({.beforeSend = [this](HttpExchange& exchange) { Hear(exchange); },
                     .afterAnswer = [this](HttpExchange& exchange) { Spoil(exchange); }});
}

ScriptedPeer::~ScriptedPeer()
{
    Http::Intercept({});
}

void ScriptedPeer::Answer(std::string path, std::string text, int httpStatus)
{
    _scripts.push_back({std::move(path), HttpResponse{.status = httpStatus, .text = std::move(text)}});
}

void ScriptedPeer::Refuse(std::string path, int code, const std::string& msg)
{
    // The refusal is in the JSON body, while the HTTP status stays 200.
    Answer(std::move(path), ToJson(ResponseModel{.code = code, .msg = msg}));
}

void ScriptedPeer::Disconnect(std::string path)
{
    // `notSent` marks a request that never left, unlike a lost answer, where Spoil leaves that
    // field at its default.
    _scripts.push_back({std::move(path), HttpResponse{.error = "Couldn't connect to server", .notSent = true}});
}

void ScriptedPeer::Delay(std::string path, float seconds)
{
    // Without a response in the script, the request still goes to the server.
    _scripts.push_back({.path = std::move(path), .delaySeconds = seconds});
}

void ScriptedPeer::LoseAnswer(std::string path)
{
    _scripts.push_back({.path = std::move(path), .loseAnswer = true});
}

std::vector<HttpRequest> ScriptedPeer::RequestsFor(std::string_view path) const
{
    std::vector<HttpRequest> matches = _requests;
    std::erase_if(matches, [path](const HttpRequest& request) { return PathOf(request) != path; });
    return matches;
}

void ScriptedPeer::Hear(HttpExchange& exchange)
{
    // Recorded before the deal key may be removed, so `requests` shows the key that the game sent.
    _requests.push_back(exchange.request);
    if (_whenHeard)
        _whenHeard(exchange.request);
    if (_ignoresDealKeys)
        std::erase_if(exchange.request.headers, [](const auto& header) { return header.first == "Idempotency-Key"; });
    // Looked up after the callback, so a script added there can already serve this request. The
    // first match wins, which uses up the scripts for one path in order.
    const auto script = std::ranges::find(_scripts, PathOf(exchange.request), &Script::path);
    if (script == _scripts.end())
        return;
    exchange.response = script->response;
    exchange.delaySeconds = script->delaySeconds;
    // Spoil recognises the exchange by its address once the server has answered.
    if (script->loseAnswer)
        _losing.push_back(&exchange);
    _scripts.erase(script);
}

void ScriptedPeer::Spoil(HttpExchange& exchange)
{
    // Erasing also forgets the exchange, so each loss happens once.
    if (std::erase(_losing, &exchange) > 0)
        exchange.response = HttpResponse{.error = "the connection was lost"};
    if (_hidesDealKeys && exchange.response)
        std::erase_if(exchange.response->headers, [](const auto& header) { return header.first == "Idempotency-Key"; });
    if (_hidesReplayMarks && exchange.response)
        std::erase_if(exchange.response->headers, [](const auto& header) { return header.first == "Deal-Replayed"; });
}

} // namespace ox
