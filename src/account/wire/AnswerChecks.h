#pragma once

#include "account/wire/Responses.h"

// Whether a successful answer holds only what the game can hold: no negative money, hearts, keys, experience or
// counts, and boxes of a size that a box can have. An answer that fails is refused whole, so that none of it is used.
namespace ox
{

/// A box holds experience for up to three heroes, its gold, gems and a new hero. One with more than twice as many
/// draws is no box of this game.
inline constexpr int MaxBoxDraws = 12;
/// A purchase opens one box; an answer that opens more than this many is no answer of this game.
inline constexpr int MaxBoxesOpened = 10;

/// The message of an answer that was refused so.
inline constexpr const char* UnusableAnswerKey = "UnusableAnswer";

/// For the answers that carry nothing that could be out of bounds.
template <class T>
bool IsUsable(const T&)
{
    return true;
}

bool IsUsable(const PlayerDataResponseModel& answer);
bool IsUsable(const CardResponseModel& answer);
bool IsUsable(const CardListResponseModel& answer);
bool IsUsable(const BuildingResponseModel& answer);
bool IsUsable(const ShopResponseModel& answer);
bool IsUsable(const BuyResponseModel& answer);
bool IsUsable(const GameResponseModel& answer);
bool IsUsable(const GameStartResponseModel& answer);
bool IsUsable(const MissionResponseModel& answer);
bool IsUsable(const MissionRewardResponseModel& answer);
bool IsUsable(const PostReceiveResponseModel& answer);
bool IsUsable(const ChangeNicknameResponseModel& answer);

/// Makes the answer a failure that says it could not be used.
void RefuseAsUnusable(ResponseModel& answer);

} // namespace ox
