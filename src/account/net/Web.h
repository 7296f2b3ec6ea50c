#pragma once

#include "account/net/Session.h"
#include "account/wire/Responses.h"
#include "engine/core/JsonRecord.h"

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
};

/// The host may carry a port. Plain HTTP goes only to this machine, unless in development mode.
void SetEndPoint(std::string host, bool ssl);
/// Reacts to an answer that says update, blocked, maintenance, busy or signed out. Returns at once.
void HandleErrorCode(std::string_view uri, const ResponseModel& response);
/// The server's last maintenance notice, or else that it cannot be reached, as markup.
std::string OutageNotice();

/// Sends the request once.
Task<HttpResponse> Exchange(Owner owner, Request request);
/// Trades a sign-in id for a token. A success without one counts as unreadable.
Task<AuthResponseModel> Authenticate(Owner owner, std::string id, bool mayRenew);
/// Gets and keeps a new token for the last sign-in id; none when that fails or the player has logged out.
Task<Token> RenewToken(Owner owner, Owner signIn);

template <class T>
T ReadAnswer(HttpResponse response)
{
    T answer = FromJson<T>(response.text).value_or(T());
    answer.www = std::move(response);
    return answer;
}

template <class T>
Task<T> Send(Owner owner, Request request)
{
    const Owner signIn = Session::Get().signIn;
    T answer = ReadAnswer<T>(co_await Exchange(owner, request));
    if (answer.code == ResponseCode::ExpiredToken && request.mayRenew)
    {
        request.accessToken = co_await RenewToken(owner, signIn);
        if (request.accessToken)
            answer = ReadAnswer<T>(co_await Exchange(owner, request));
    }
    HandleErrorCode(request.uri, answer);
    co_return answer;
}

template <class T>
Task<T> Get(std::string uri, Token accessToken)
{
    return Send<T>(Owner::Process(), {"Get", std::move(uri), "", std::move(accessToken)});
}

template <class T>
Task<T> Post(std::string uri, std::string json, Token accessToken)
{
    return Send<T>(Owner::Process(), {"Post", std::move(uri), std::move(json), std::move(accessToken)});
}

template <class T>
Task<T> Put(std::string uri, std::string json, Token accessToken)
{
    return Send<T>(Owner::Process(), {"Put", std::move(uri), std::move(json), std::move(accessToken)});
}

template <class T>
Task<T> Delete(std::string uri, std::string json, Token accessToken)
{
    return Send<T>(Owner::Process(), {"Delete", std::move(uri), std::move(json), std::move(accessToken)});
}

} // namespace ox::Web
