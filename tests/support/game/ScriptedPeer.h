#pragma once

#include "engine/platform/Http.h"

#include <functional>
#include <string_view>

namespace ox
{

/// Such as "/shop", without the query.
std::string_view PathOf(const HttpRequest& request);
/// The key that a deal went out with; empty for a request without one.
std::string DealKey(const HttpRequest& request);

/// Stands between the game and its server for as long as it lives. It notes every request, and lets those through for
/// which it has no script. A restart of the game takes it out of the way. A path is without its query; scripts for one
/// path are used up in order.
class ScriptedPeer
{
public:
    ScriptedPeer();
    ScriptedPeer(const ScriptedPeer&) = delete;
    ScriptedPeer& operator=(const ScriptedPeer&) = delete;
    ~ScriptedPeer();

    /// The next request for the path gets this text, and never reaches the server.
    void Answer(std::string path, std::string text, int httpStatus = 200);
    void Refuse(std::string path, int code, const std::string& msg = "");
    /// The next request for the path ends in a network error, and never reaches the server.
    void Disconnect(std::string path);
    /// The server's answer to the next request for the path is held back.
    void Delay(std::string path, float seconds);
    /// The next request for the path reaches the server, and its answer is lost on the way back.
    void LoseAnswer(std::string path);

    /// Its answers no longer give a deal's key back, as those of a server that ignores keys.
    void HideDealKeys() { _hidesDealKeys = true; }
    /// Its answers no longer say whether they come from the record of a deal's first sending, as those of an older
    /// server that keeps keys.
    void HideReplayMarks() { _hidesReplayMarks = true; }
    /// Its requests reach the server without their deal's key, as those to a server that neither keeps nor gives back
    /// keys, and so carries a deal out as often as it comes.
    void IgnoreDealKeys() { _ignoresDealKeys = true; }

    /// Called with each request as it leaves the game, before any script.
    void WhenHeard(std::function<void(const HttpRequest&)> hear) { _whenHeard = std::move(hear); }
    /// Drops the scripts not used yet.
    void ForgetScripts() { _scripts.clear(); }
    const std::vector<HttpRequest>& requests() const { return _requests; }
    std::vector<HttpRequest> RequestsFor(std::string_view path) const;

private:
    struct Script
    {
        std::string path;
        std::optional<HttpResponse> response;
        float delaySeconds = 0;
        bool loseAnswer = false;
    };

    void Hear(HttpExchange& exchange);
    void Spoil(HttpExchange& exchange);

    std::vector<Script> _scripts;
    std::vector<HttpRequest> _requests;
    std::vector<const HttpExchange*> _losing;
    bool _hidesDealKeys = false;
    bool _hidesReplayMarks = false;
    std::function<void(const HttpRequest&)> _whenHeard;
    bool _ignoresDealKeys = false;
};

} // namespace ox
