#pragma once

#include <string>

namespace ox::server
{

/// Why a call fails. A rule throws it, which undoes all that the call has done.
enum class Refusal
{
    BadRequest,
    ServerFault,
    UnknownAccount,
    UnknownToken,
    ExpiredToken,
    AccountExists,
    BadName,
    NameTaken,
    BadTransferCode,
    NotEnoughGold,
    NotEnoughCash,
    NotEnoughHearts,
    NotEnoughExp,
    NotEnoughPoints,
    HeroNotOwned,
    HeroOwned,
    MaxLevel,
    PlayerLevelTooLow,
    DeckNotFull,
    ThemeLocked,
    UnknownRun,
    RepeatedReport,
    ImpossibleReport,
    NotOnSale,
    SoldOut,
    NotReached,
    AlreadyClaimed,
    Expired,
    /// A deal's key given again with another request than the one it was first given with.
    KeyReused,
};

inline void Require(bool condition, Refusal otherwise)
{
    if (!condition)
        throw otherwise;
}

/// The key of the string that tells the player.
std::string MessageKey(Refusal refusal);
/// The whole answer, as JSON.
std::string FailureAnswer(Refusal refusal);

} // namespace ox::server
