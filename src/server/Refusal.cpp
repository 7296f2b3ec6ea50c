/*
 * Turns a refusal into the JSON answer of a failed call, made of a numeric code and the key of a
 * message.
 */
#include "server/Refusal.h"

#include "account/wire/ResponseModel.h"
#include "engine/core/JsonRecord.h"
#include "foundations/common/Enums.h"

namespace ox::server
{
namespace
{

int CodeOf(Refusal refusal)
{
    switch (refusal)
    {
    case Refusal::UnknownAccount:
        return ResponseCode::UnknownAccount;
    case Refusal::UnknownToken:
        return ResponseCode::UnknownToken;
    case Refusal::ExpiredToken:
        return ResponseCode::ExpiredToken;
    case Refusal::UnknownRun:
        return ResponseCode::UnknownRun;
    case Refusal::RepeatedReport:
        return ResponseCode::RepeatedReport;
    case Refusal::ImpossibleReport:
        return ResponseCode::ImpossibleReport;
    case Refusal::KeyReused:
        return ResponseCode::KeyReused;
    // The other refusals share one code, and the message key tells them apart: SoldOut gives
    // ResponseCode::Refused with "Refusal_SoldOut".
    default:
        return ResponseCode::Refused;
    }
}

} // namespace

std::string MessageKey(Refusal refusal)
{
    // The key holds the enumerator's own name, so renaming a Refusal changes it.
    return "Refusal_" + std::string(Utility::EnumName(refusal));
}

std::string FailureAnswer(Refusal refusal)
{
    return ToJson(ResponseModel{.code = CodeOf(refusal), .msg = MessageKey(refusal)});
}

} // namespace ox::server
