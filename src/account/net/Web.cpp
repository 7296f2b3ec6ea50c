/*
 * Turns requests into HTTP exchanges with the game server, and keeps the bookkeeping that decides
 * when a call goes out, whether it may be repeated and whether its answer still counts. A call
 * takes a place in the line through Turn, waits for it, and then passes through Exchange, which
 * checks the deadline and the host, sends, and logs. State that outlives a call belongs to the
 * process: the end point and sign-in in Session, the line of calls, and whether the server gives
 * deal keys back. The retry loops are templates in the header, which lean on the small decisions
 * made here.
 */
#include "account/net/Web.h"

#include "account/net/RestAPI.h"
#include "account/player/ZorvPrefs.h"
#include "engine/core/Crypto.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/BuildSettings.h"
#include "foundations/common/Constants.h"

#include <algorithm>
#include <cctype>
#include <deque>

namespace ox::Web
{

/// The calls that change the player's state and have no answer yet, by number, in the order in which they were made.
/// The first may be on its way; the others wait for it.
struct Turn::Line
{
    // Ascending, since each new number is added at the back.
    std::deque<std::uint64_t> numbers;
    // The first number given is 1, which leaves 0 to mark a read.
    std::uint64_t lastNumber = 0;
    /// The calls that have left the line, answered or dropped.
    std::uint64_t left = 0;
};

namespace
{

/// When the build's settings name no deadline.
constexpr float DefaultDeadlineSeconds = 20;
/// When they name no limit for sending a deal again.
constexpr float DefaultSettleSeconds = 60;
/// Between two sendings of a deal: short at first, for an answer that was merely lost, then longer, for a server
/// that cannot be reached for a while.
constexpr float FirstResendPauseSeconds = 0.25f;
constexpr float LongestResendPauseSeconds = 4;
constexpr std::size_t DealKeyBytes = 16;
/// Beside the account's other keys on this device.
constexpr const char* DoneAfterLeavingKey = "DealsDoneAfterLeaving";

/// Whether the server gave back the keys of the deals it answered last.
struct DealKeys
{
    // False until an answered deal shows otherwise, so a deal lost before that is not sent again
    // at once.
    bool kept = false;
};

// Works byte by byte, so "a b" becomes "a%20b" and a character of several bytes becomes several
// escapes. The bytes are unsigned because std::isalnum must not be given a negative value.
std::string PercentEncode(std::string_view text)
{
    std::string encoded;
    for (const unsigned char c : text)
    {
        const bool plain = std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
        encoded += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return encoded;
}

bool IsLoopback(std::string_view host)
{
    host = host.substr(0, host.find('/'));
    if (const std::size_t colon = host.rfind(':'); colon != host.npos && ParseInt(host.substr(colon + 1)))
        host = host.substr(0, colon);
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

bool MaySendTo(const Session& session)
{
    return session.secure || IsLoopback(session.host) || Constants::DEVELOPMENT_MODE();
}

std::string EndPoint()
{
    const Session& session = Session::Get();
    return (session.secure ? "https://" : "http://") + session.host;
}

HttpRequest ToHttp(const Request& request)
{
    HttpRequest http{.method = request.verb, .url = EndPoint() + request.uri, .body = request.json};
    // Requests name their verbs "Get" or "Post", while HTTP methods are case-sensitive: from here
    // on the comparison is with "GET".
    std::ranges::transform(http.method, http.method.begin(), [](unsigned char c) { return std::toupper(c); });
    if (http.method != "GET")
        http.headers.emplace_back("Content-Type", "application/json");
    http.headers.emplace_back("version", Application::version());
    if (request.accessToken)
        http.headers.emplace_back("accessToken", *request.accessToken);
    if (!request.dealKey.empty())
        http.headers.emplace_back(DealKeyHeader, request.dealKey);
    return http;
}

/// The line of this "process". A call that is left from an earlier one keeps its own.
struct CallsInLine
{
    std::shared_ptr<Turn::Line> line = std::make_shared<Turn::Line>();
};

/// Below "/auth", queries and answers hold sign-in ids, tokens and transfer codes, which stay out of the log.
void LogExchange(const Request& request, const HttpResponse& response)
{
    const bool secret = request.uri.starts_with("/auth");
    const std::string uri = secret ? request.uri.substr(0, request.uri.find('?')) : request.uri;
    if (response.isNetworkError() || response.isHttpError())
    {
        Log::Warning("[Error] {}", response.error);
        if (request.verb == "Get")
            Log::Warning("error from {}", uri);
    }
    Log::Info("response from [{}] {}{}: {}", request.verb, EndPoint(), uri, secret ? "(withheld)" : response.text);
}

} // namespace

void SetEndPoint(std::string host, bool ssl)
{
    Session::Get().host = std::move(host);
    Session::Get().secure = ssl;
    // What was learnt of one server says nothing of the next, so keys count as not kept until a
    // deal is answered there.
    Process::Get<DealKeys>().kept = false;
}

std::string NewDealKey()
{
    return Crypto::ToHex(Random::CryptoBytes(DealKeyBytes));
}

bool ServerKeepsDealKeys()
{
    return Process::Get<DealKeys>().kept;
}

bool IsServersOwn(const HttpResponse& response)
{
    const bool gateway = response.status == 502 || response.status == 503 || response.status == 504;
    const std::optional<Json> json = Json::TryParse(response.text);
    const Json* code = json && json->isObject() ? json->Find("code") : nullptr;
    if (!code || !code->IsSameKindAs(Json(std::int64_t{0})))
        return !gateway && !json;
    // Of the gateway statuses only maintenance passes, and only when the status and the code in
    // the body both say so. A 502 with a well-formed code still counts as the gateway's.
    return !gateway || (response.status == ResponseCode::Maintenance && code->AsDouble() == ResponseCode::Maintenance);
}

// The code alone proves nothing, so SettleDeal also asks whether an earlier sending may have gone
// through. It also passes a made-up answer with this code, to test the request alone.
bool IsDeletionDone(const Request& request, const ResponseModel& answer)
{
    return request.verb == "Delete" && request.uri == "/player" && answer.code == ResponseCode::UnknownToken;
}

void NoteDealKeys(const Request& request, const HttpResponse& response)
{
    // A network error, an answer cut short or a gateway's tells nothing of the server.
    if (request.dealKey.empty() || response.isNetworkError() || !FromJson<ResponseModel>(response.text) ||
        !IsServersOwn(response))
        return;
    // Set both ways: a later deal answered without its key turns resending off again.
    Process::Get<DealKeys>().kept = response.Header(DealKeyHeader) == request.dealKey;
}

bool MayHaveGoneThrough(const ResponseModel& answer)
{
    // An answer without an exchange attached counts as possibly carried out; only an explicit
    // notSent rules that out.
    return IsLost(answer) && !(answer.www && answer.www->notSent);
}

Deadline SettleDeadlineFromNow()
{
    const Json& setting = BuildSettings::Get("dealSettleSeconds");
    return Time::realTime() + (setting.isNull() ? DefaultSettleSeconds : setting.AsFloat());
}

float ResendPauseSeconds(int tries)
{
    // Doubles from 0.25 s: 0.25, 0.5, 1, 2, then 4 for the fifth try and all later ones. The inner
    // limit of 8 keeps the shift in range however many tries there are. `tries` starts at 1, as a
    // negative shift is undefined.
    return std::min(FirstResendPauseSeconds * static_cast<float>(1 << std::min(tries - 1, 8)),
                    LongestResendPauseSeconds);
}

std::string AccountOnDevice()
{
    return ZorvPrefs::keyPrefix();
}

void NoteDoneAfterLeaving(const std::string& account)
{
    // The prefix is put on by hand, because by now another account may be the one on the device.
    const std::string key = account + DoneAfterLeavingKey;
    ZorvPrefs::SetInt(key, ZorvPrefs::GetInt(key, 0, false) + 1, false);
}

int TakeDealsDoneAfterLeaving()
{
    const int count = ZorvPrefs::GetInt(DoneAfterLeavingKey, 0);
    if (count != 0)
        ZorvPrefs::DeleteKey(DoneAfterLeavingKey);
    return count;
}

// The counts are taken before the call gets a number of its own. They are read through _line,
// which therefore has to stay declared ahead of them.
Turn::Turn(const Request& request)
    : _line(Process::Get<CallsInLine>().line), _leftBefore(_line->left), _madeBefore(_line->lastNumber),
      _tellsOfPlayer(!request.uri.starts_with("/auth"))
{
    if (!request.changesState())
        return;
    _number = ++_line->lastNumber;
    _line->numbers.push_back(_number);
}

Turn::~Turn()
{
    if (_number == 0)
        return;
    // Erased by value, not popped from the front: a call dropped while still waiting may stand in
    // the middle, and its number left behind would block those after it for good.
    std::erase(_line->numbers, _number);
    ++_line->left;
}

Wait Turn::Come() const
{
    // Captures the line and number, not the Turn. The number stays in the line as long as the Turn
    // lives, so front() has an element to give.
    return Wait::Until([line = _line, number = _number] { return number == 0 || line->numbers.front() == number; });
}

bool Turn::IsOvertaken() const
{
    return _number == 0 && _tellsOfPlayer && _line->left != _leftBefore;
}

void Turn::Restart()
{
    // To be called before the read goes out again; taken later, the counts would hide a call
    // answered in between.
    _leftBefore = _line->left;
    _madeBefore = _line->lastNumber;
}

Wait Turn::DealsBeforeLeft() const
{
    // Numbers ascend, so the front tells enough. With madeBefore 7 and 6 and 8 in line, it waits
    // for 6 to leave and ends at 8; calls made later do not hold the read up.
    return Wait::Until([line = _line, madeBefore = _madeBefore] {
        return line->numbers.empty() || line->numbers.front() > madeBefore;
    });
}

Deadline DeadlineFromNow()
{
    const Json& setting = BuildSettings::Get("callDeadlineSeconds");
    return Time::realTime() + (setting.isNull() ? DefaultDeadlineSeconds : setting.AsFloat());
}

Task<HttpResponse> Exchange(Owner owner, Request request, Deadline deadline)
{
    // Starts as the refusal, marked notSent, and is replaced only when the request really goes
    // out. Otherwise the call still waits a frame, so that it never ends in the frame it was made
    // in.
    HttpResponse response{.error = "plain HTTP is only for a server on this machine", .notSent = true};
    const auto secondsLeft = static_cast<float>(deadline - Time::realTime());
    if (secondsLeft <= 0)
        response.error = Http::TookTooLong;
    if (secondsLeft > 0 && MaySendTo(Session::Get()))
    {
        HttpRequest http = ToHttp(request);
        // Only what is left of the deadline, so that a renewal and the sending after it share one
        // limit.
        http.deadlineSeconds = secondsLeft;
        response = co_await Http::Send(owner, std::move(http));
    }
    else
        co_await Wait::NextFrame();

    if (const int delay = BuildSettings::GetInt("answerDelayMilliseconds"); delay > 0)
        co_await Wait::Seconds(static_cast<float>(delay) / 1000);
    LogExchange(request, response);
    co_return response;
}

Task<AuthResponseModel> Authenticate(Owner owner, std::string id, bool mayRenew, std::optional<Deadline> deadline)
{
    const std::string uri = "/auth?id=" + PercentEncode(id) + "&version=" + PercentEncode(Application::version());
    AuthResponseModel answer =
        co_await Send<AuthResponseModel>(owner, {.verb = "Get", .uri = uri, .mayRenew = mayRenew}, deadline);
    // Lets callers take success to mean that there is a token.
    if (answer.isSuccess() && answer.accessToken.empty())
        answer.code = ResponseCode::None;
    co_return answer;
}

Task<Token> RenewToken(Owner owner, Owner signIn, Deadline deadline)
{
    // Without mayRenew false, an expired-token answer to the sign-in would start another renewal
    // inside this one. Being a "Get", it also skips the line, where it would otherwise wait for
    // the very call that needs the token.
    const AuthResponseModel answer =
        co_await Authenticate(owner, ZorvPrefs::GetString(PrefKey::LastLoginId, "", false), false, deadline);
    // The player may have logged out during the wait, and the owner may be the process, which a
    // logout does not end. Storing the token then would sign them in again.
    if (!answer.isSuccess() || !signIn.IsAlive())
        co_return std::nullopt;
    RestAPI::SetAccessToken(answer.accessToken);
    co_return answer.accessToken;
}

} // namespace ox::Web
