#pragma once

#include "engine/core/JsonFields.h"
#include "engine/platform/Http.h"

#include <optional>
#include <string>

namespace ox
{

/// What the `code` of an answer says. The HTTP status plays no part.
namespace ResponseCode
{
/// No answer came, or it could not be read.
inline constexpr int None = 0;
inline constexpr int Success = 200;
/// The server asks the client to hold still for a moment.
inline constexpr int Busy = 333;
/// An ordinary refusal, with its reason in `msg`.
inline constexpr int Refused = 400;
inline constexpr int UnknownToken = 401;
inline constexpr int ExpiredToken = 402;
inline constexpr int UpdateRequired = 403;
inline constexpr int UnknownAccount = 404;
inline constexpr int Blocked = 409;
inline constexpr int UnknownRun = 420;
inline constexpr int RepeatedReport = 421;
inline constexpr int ImpossibleReport = 422;
/// A deal's key came again with another request; nothing was done. Payment services answer it so too.
inline constexpr int KeyReused = 422;
/// The game's own, never sent: a repeat of a deal that the server answered from its record of the first sending, whose
/// outcome the player has been told already might have gone through.
inline constexpr int DoneBefore = -1;
inline constexpr int Maintenance = 503;

/// Whether sending the same run report again would be pointless.
constexpr bool RefusesReportForGood(int code)
{
    return code >= UnknownRun && code <= ImpossibleReport;
}
} // namespace ResponseCode

/// The envelope of every answer.
struct ResponseModel
{
    int code = ResponseCode::None;
    /// A string key; during maintenance, the notice itself.
    std::string msg;
    /// How the exchange ended. The transport sets it; it never travels.
    std::optional<HttpResponse> www;
    /// For a deal that the server may have carried out, though no answer told so. The transport sets it; it never
    /// travels.
    bool mayHaveGoneThrough = false;
    /// The key the deal went under, if it went under one. The transport sets it; it never travels.
    std::string dealKey;
    OX_JSON_FIELDS(code, msg)

    bool isSuccess() const { return code == ResponseCode::Success; }
    bool isNetworkError() const { return www && www->isNetworkError(); }
    /// `msg` in the player's language.
    std::string msg_() const;
    /// What a message box says about a failure, as markup: `msg_`, or that the server cannot be reached when there is
    /// no message or it is a key that this build does not know. For a deal that may have gone through, only that.
    std::string failureText() const;
    /// The same in small type, below a line that says what failed.
    std::string failureText(const std::string& heading) const;
};

} // namespace ox
