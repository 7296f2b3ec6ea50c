#pragma once

#include "account/net/DealJournal.h"
#include "account/net/Session.h"
#include "account/wire/AnswerChecks.h"
#include "account/wire/Responses.h"
#include "engine/core/JsonRecord.h"
#include "engine/core/Time.h"

#include <cstdint>
#include <memory>

/// The transport to the game server. Every request ends with a record, whose code is 0 when no answer came or it could
/// not be read. An expired token is renewed once, and the failures that concern the whole game are shown here.
namespace ox::Web
{

/// The entry of the setting "servers" that players are on.
inline constexpr int ProductionServerIndex = 2;

using Token = std::optional<std::string>;

struct Request
{
    /// "Get", "Post", "Put" or "Delete".
    std::string verb;
    /// The path with its query.
    std::string uri;
    std::string json;
    Token accessToken;
    bool mayRenew = true;
    /// Names a deal, the same each time it goes out, so that a server that keeps keys carries it out once. Empty for
    /// a read.
    std::string dealKey;
    /// What the caller needs to apply the deal's outcome at a later sign-in, should it not be known before.
    std::string context;
    /// Whether a lost answer makes it go again at once. A deal that the player did not ask for just now goes once, so
    /// that those he asks for wait no longer than one call's deadline behind it.
    bool resends = true;
    /// Whether a success strikes the deal off. One sent again at a sign-in, and a start, whose run is yet to be saved,
    /// stay written down until their outcome has been applied.
    bool closesOnSuccess = true;
    /// A deal written down before, whose earlier sending may have reached the server: a sending now that finds no
    /// server tells nothing of it.
    bool sentBefore = false;
    /// Whether an answer from the server's record is applied as it comes: for a start or a revive the record is the
    /// run itself, and a deal sent again at a sign-in is told as settled.
    bool appliesRecord = false;

    /// Only a read leaves the player as they were.
    bool changesState() const { return verb != "Get"; }
    /// A deal that goes again under its key while its outcome is unknown. Not a sign-in: a second registration would
    /// be refused as the first one's double.
    bool settles() const { return !dealKey.empty() && changesState() && !uri.starts_with("/auth"); }
    /// A deal that is written down on the device until its outcome is known. Not a run report, which is kept beside
    /// the stored report, nor a save of building levels, which are kept with the account as they change, nor the
    /// account's deletion: once it is done the sign-in id finds no account, and the next one registered under it would
    /// be deleted in its place.
    bool isKept() const
    {
        return settles() && uri != "/game/complete" && uri != "/player/building/save" &&
               !(verb == "Delete" && uri == "/player");
    }
};

/// The header that carries a deal's key. A server that keeps keys gives it back on its answer.
inline constexpr const char* DealKeyHeader = "Idempotency-Key";
/// Beside the key in an answer: "true" when it comes from the record of the deal's first sending.
inline constexpr const char* ReplayedHeader = "Deal-Replayed";
/// A key of its own for a deal that the player has just made.
std::string NewDealKey();

/// A call's place in the line of calls that change the player's state.
///
/// Each of their answers carries totals as the server holds them after the call: gold, cash, hearts, keys, experience,
/// stacks. Two such calls may be on their way at once, from different windows, and a network may hand their answers
/// over in another order than the server gave them; the older totals would then overwrite the newer ones, and the
/// player would see money that the server does not hold. So these calls go to the server one at a time, in the order in
/// which they were made: each is sent once the one before it has its answer, and so every answer arrives after those of
/// all the calls made before it. This holds for every such call from every window, and asks nothing of the windows,
/// which go on showing a call as waiting until its answer comes. A read changes nothing and goes at once, beside them.
/// A call waits no longer than the calls before it take, and each of those ends, answered or not, by its deadline.
///
/// A read's answer carries totals too, as the server held them when it read them. The server may read them before it
/// carries out a call that was on its way beside the read, and so a read whose answer comes after that call's is asked
/// again: its first answer would undo the call in the game. Two answers that land in one frame go on in the order in
/// which their callers began to wait, which need not be the order of sending, so a read looks again at the end of
/// the frame in which its answer came, once the calls answered in that frame have been taken in. A sign-in's token
/// tells nothing of the player's state and is asked once.
class Turn
{
public:
    explicit Turn(const Request& request);
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;
    /// Leaves the line, whether the call has its answer or was dropped.
    ~Turn();

    /// Ends once every call ahead has its answer; at once for a read.
    Wait Come() const;
    /// Whether this is a read whose answer holds the player's state.
    bool TellsOfPlayer() const { return _number == 0 && _tellsOfPlayer; }
    /// For a read of the player's state: a call that changes it has had its answer since the read was last sent.
    bool IsOvertaken() const;
    /// For a read: ends once the calls that were made before it was last sent have left the line. Until then its
    /// answer may or may not hold what they did, and an answer that holds a deal would have the deal's own answer,
    /// which may add what it gave, counted twice.
    Wait DealsBeforeLeft() const;
    /// For a read that is sent again.
    void Restart();

    /// Kept by every call of one "process", so that one left from an earlier "process" leaves its own line.
    struct Line;

private:
    std::shared_ptr<Line> _line;
    /// 0 for a read.
    std::uint64_t _number = 0;
    /// How many calls that change the player's state had left the line when this read was sent.
    std::uint64_t _leftBefore = 0;
    /// The number of the last call that was made when this read was sent.
    std::uint64_t _madeBefore = 0;
    bool _tellsOfPlayer = false;
};

/// The host may carry a port. Plain HTTP goes only to this machine, unless in development mode.
void SetEndPoint(std::string host, bool ssl);
/// Reacts to an answer that says update, blocked, maintenance, busy or signed out. Returns at once.
void HandleErrorCode(std::string_view uri, const ResponseModel& response);
/// A call that changes the player's state and ends with no answer that could be read may have been carried out by
/// the server, or not: the game reads again what it could have changed, so that the screens show what the server
/// holds. By then the call has been sent again as often as it safely could. Returns at once.
void HandleLostAnswer(const Request& request, const ResponseModel& response);
/// A repeat of a deal written down before, answered from the server's record, holds the totals of when the first was
/// done: nothing of it is applied. It ends as `DoneBefore`, and the totals are read again.
void HandleDoneBefore(const Request& request, ResponseModel& response);
/// The server's last maintenance notice, or else that it cannot be reached, as markup.
std::string OutageNotice();

/// The moment, on the frame clock's real time, by which a call ends whatever the server does. It is counted from
/// when the call goes out, after its wait in line, and covers a renewal and every time it is sent again.
using Deadline = double;
Deadline DeadlineFromNow();

/// Sends the request once. It ends as a network error at the deadline, and is not sent once that has passed.
Task<HttpResponse> Exchange(Owner owner, Request request, Deadline deadline);

/// Whether the server is known to carry out a deal once however often it is sent: it gave a deal's key back.
bool ServerKeepsDealKeys();
/// Learns from an answer that came whole whether the server keeps keys.
void NoteDealKeys(const Request& request, const HttpResponse& response);
/// An answer that tells nothing of what became of the call: none came, or it could not be read.
inline bool IsLost(const ResponseModel& answer)
{
    return answer.code == ResponseCode::None;
}
/// A call that ended without an answer, but not for want of a connection, may have been carried out.
bool MayHaveGoneThrough(const ResponseModel& answer);
/// Until when a deal whose answer is lost is sent again, counted from its first sending: longer than one call's
/// deadline, so that a server that was out of reach for a while can still be heard from.
Deadline SettleDeadlineFromNow();
/// The pause before a deal whose answer was lost is sent again, the first time and then the `tries`-th.
float ResendPauseSeconds(int tries);
/// A deal of a player who has left was carried out: they are told so at their next sign-in. `account` is the prefix
/// of their keys on this device.
void NoteDoneAfterLeaving(const std::string& account);
/// The prefix of the keys of the account that logged in last.
std::string AccountOnDevice();
/// How many deals of this account were carried out after the player had left, since they were last told. Forgets them.
int TakeDealsDoneAfterLeaving();
/// Of the frame clock's real time.
inline double SecondsLeft(Deadline deadline)
{
    return deadline - Time::realTime();
}
/// Trades a sign-in id for a token. A success without one counts as unreadable.
Task<AuthResponseModel> Authenticate(Owner owner, std::string id, bool mayRenew,
                                     std::optional<Deadline> deadline = std::nullopt);
/// Gets and keeps a new token for the last sign-in id; none when that fails or the player has logged out.
Task<Token> RenewToken(Owner owner, Owner signIn, Deadline deadline);

/// Whether the answer comes from the game server itself, in its shape: a JSON object with a code. A gateway that gives
/// up on the server (502, 503, 504) answers for it, whatever it writes, and then nothing tells what the server did;
/// but a maintenance notice that comes with a 503 is the server's own.
bool IsServersOwn(const HttpResponse& response);

/// An answer whose totals or counts the game cannot hold is refused, as if it could not be read. One that is not the
/// server's own tells nothing, as if none had come.
template <class T>
T ReadAnswer(HttpResponse response)
{
    T answer = IsServersOwn(response) ? FromJson<T>(response.text).value_or(T()) : T();
    answer.www = std::move(response);
    if (answer.isSuccess() && !IsUsable(answer))
        RefuseAsUnusable(answer);
    return answer;
}

/// Sends once, and once more with a new token when the server says that the one sent has expired.
template <class T>
Task<T> SendAndRenew(Owner owner, Owner signIn, Request request, Deadline deadline)
{
    const HttpResponse first = co_await Exchange(owner, request, deadline);
    NoteDealKeys(request, first);
    T answer = ReadAnswer<T>(first);
    if (answer.code == ResponseCode::ExpiredToken && request.mayRenew)
    {
        request.accessToken = co_await RenewToken(owner, signIn, deadline);
        if (!request.accessToken)
            co_return answer;
        const HttpResponse second = co_await Exchange(owner, request, deadline);
        NoteDealKeys(request, second);
        answer = ReadAnswer<T>(second);
    }
    co_return answer;
}

/// A deletion of the account that may have reached the server, sent again and told that the account is unknown: the
/// first sending deleted it.
bool IsDeletionDone(const Request& request, const ResponseModel& answer);

/// A deal whose answer is lost goes out again under its key, as long as the server is known to keep keys, until an
/// answer comes or the deal's longer limit has passed. It is the process's, so that an answer that comes after its
/// player has left is still heard, and told to them when they come back.
template <class T>
Task<T> SettleDeal(Owner, Owner signIn, Request request, Deadline deadline)
{
    const std::string account = AccountOnDevice();
    const Deadline settleBy = std::max(deadline, SettleDeadlineFromNow());
    if (request.isKept())
        DealJournal::Open(account, {.key = request.dealKey,
                                    .verb = request.verb,
                                    .uri = request.uri,
                                    .json = request.json,
                                    .context = request.context});
    T answer = co_await SendAndRenew<T>(Owner::Process(), signIn, request, deadline);
    // Once one sending may have reached the server, a later one that found no server tells nothing of the first, and
    // the deal is sent again until one is answered. Only to a server that keeps keys, and not for an answer that came
    // whole but holds what the game cannot hold, which would come the same again.
    bool mayHaveGoneThrough = request.sentBefore || MayHaveGoneThrough(answer);
    const auto sendsAgain = [&] {
        return request.resends && mayHaveGoneThrough && IsLost(answer) && answer.msg != UnusableAnswerKey &&
               ServerKeepsDealKeys() && signIn.IsAlive();
    };
    for (int tries = 1; sendsAgain(); ++tries)
    {
        co_await Wait::RealSeconds(ResendPauseSeconds(tries));
        if (SecondsLeft(settleBy) <= 0 || !signIn.IsAlive())
            break;
        answer = co_await SendAndRenew<T>(Owner::Process(), signIn, request, std::min(settleBy, DeadlineFromNow()));
        mayHaveGoneThrough = mayHaveGoneThrough || MayHaveGoneThrough(answer);
    }
    // A server that keeps no keys is not sent a deletion again: a read of the player tells whether the account is gone.
    if (mayHaveGoneThrough && IsLost(answer) && IsDeletionDone(request, {.code = ResponseCode::UnknownToken}) &&
        !ServerKeepsDealKeys() && signIn.IsAlive())
    {
        const T read = ReadAnswer<T>(
            co_await Exchange(Owner::Process(), {.verb = "Get", .uri = "/player", .accessToken = request.accessToken},
                              DeadlineFromNow()));
        if (IsDeletionDone(request, read))
            answer = read;
    }
    if (mayHaveGoneThrough && IsDeletionDone(request, answer))
        answer.code = ResponseCode::Success;
    if (!signIn.IsAlive() && answer.isSuccess())
        NoteDoneAfterLeaving(account);
    answer.mayHaveGoneThrough = mayHaveGoneThrough && IsLost(answer);
    // One whose outcome is still unknown stays written down, to go again at the account's next sign-in.
    if (!answer.mayHaveGoneThrough && request.isKept() && (request.closesOnSuccess || !answer.isSuccess()))
        DealJournal::Close(account, request.dealKey);
    co_return answer;
}

/// The call belongs to its owner, which for every call of the server is the player's sign-in: a logout drops it at
/// its next wait, whatever it waits for, and so nothing of the player who left is applied, asked again or renewed.
template <class T>
Task<T> Send(Owner owner, Request request, std::optional<Deadline> within = std::nullopt)
{
    const Owner signIn = Session::Get().signIn;
    // The same request made again while the first one's outcome is unknown is the same deal.
    if (request.isKept())
        if (std::optional<std::string> key =
                DealJournal::KeyOf(AccountOnDevice(), request.verb, request.uri, request.json, request.context))
        {
            request.dealKey = std::move(*key);
            request.sentBefore = true;
        }
    Turn turn(request);
    co_await turn.Come();
    const Deadline deadline = within.value_or(DeadlineFromNow());

    T answer = request.settles() ? co_await SettleDeal<T>(Owner::Process(), signIn, request, deadline)
                                 : co_await SendAndRenew<T>(owner, signIn, request, deadline);
    Deadline readBy = deadline;
    bool mayExtend = true;
    while (answer.isSuccess() && turn.TellsOfPlayer())
    {
        co_await turn.DealsBeforeLeft();
        co_await Wait::EndOfFrame();
        if (!turn.IsOvertaken())
            break;
        turn.Restart();
        // A read that waited for deals that were sent again for longer than a call takes gets one deadline more.
        if (SecondsLeft(readBy) <= 0 && std::exchange(mayExtend, false))
            readBy = DeadlineFromNow();
        answer = ReadAnswer<T>(co_await Exchange(owner, request, readBy));
    }
    HandleErrorCode(request.uri, answer);
    HandleLostAnswer(request, answer);
    HandleDoneBefore(request, answer);
    answer.dealKey = request.dealKey;
    co_return answer;
}

template <class T>
Task<T> Get(std::string uri, Token accessToken)
{
    return Send<T>(Session::Get().signIn, {"Get", std::move(uri), "", std::move(accessToken)});
}

/// A call that changes what the server holds goes under a key of its own, made when the player acts, unless it is one
/// sent again that keeps the key it first went with.
template <class T>
Task<T> SendDeal(std::string verb, std::string uri, std::string json, Token accessToken, std::string dealKey)
{
    return Send<T>(Session::Get().signIn, {.verb = std::move(verb),
                                           .uri = std::move(uri),
                                           .json = std::move(json),
                                           .accessToken = std::move(accessToken),
                                           .dealKey = std::move(dealKey)});
}

template <class T>
Task<T> Post(std::string uri, std::string json, Token accessToken, std::string dealKey = NewDealKey())
{
    return SendDeal<T>("Post", std::move(uri), std::move(json), std::move(accessToken), std::move(dealKey));
}

template <class T>
Task<T> Put(std::string uri, std::string json, Token accessToken, std::string dealKey = NewDealKey())
{
    return SendDeal<T>("Put", std::move(uri), std::move(json), std::move(accessToken), std::move(dealKey));
}

template <class T>
Task<T> Delete(std::string uri, std::string json, Token accessToken, std::string dealKey = NewDealKey())
{
    return SendDeal<T>("Delete", std::move(uri), std::move(json), std::move(accessToken), std::move(dealKey));
}

} // namespace ox::Web
