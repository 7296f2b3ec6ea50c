/*
 * Tests the figures in the server's answers, with one overload of `IsUsable` for each type that
 * has something to test. Plain numbers go to `NoneNegative`, while lists of cards, offers and
 * boxes go to the helpers for their elements. A type without an overload falls to the template in
 * the header, which returns true, so a new answer with figures needs its own overload. The tests
 * only read; `RefuseAsUnusable` is what marks an answer as failed.
 */
#include "account/wire/AnswerChecks.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>

namespace ox
{
namespace
{

using Type = ResourceShopItem::Type;

bool NoneNegative(std::initializer_list<int> values)
{
    // Zero passes, and so does an empty list.
    return std::ranges::none_of(values, [](int value) { return value < 0; });
}

bool NoneNegative(const std::vector<int>& values)
{
    return std::ranges::none_of(values, [](int value) { return value < 0; });
}

bool IsUsable(const std::optional<std::vector<CardResponseModel>>& cards)
{
    // The list may be absent, which passes; one negative experience fails the whole list.
    return !cards || std::ranges::all_of(*cards, [](const CardResponseModel& card) { return card.exp >= 0; });
}

bool IsUsable(const ShopItemModel& offer)
{
    return NoneNegative({offer.count, offer.price});
}

/// The totals after a purchase hold the gold and gems of all its boxes.
bool FitsInPurse(const BuyResponseModel& answer)
{
    // Summed in 64 bits, since two draws of 2,000,000,000 would already exceed an int.
    std::int64_t gold = 0;
    std::int64_t cash = 0;
    for (const GachaResultCollection& box : answer.gachas)
        for (const GachaResult& draw : box.gacha)
        {
            gold += draw.type_() == Type::Gold ? draw.count : 0;
            cash += draw.type_() == Type::Cash ? draw.count : 0;
        }
    // More may be in the purse than was won, but not less: boxes with 300 and 200 gold do not fit
    // a total of 450.
    return gold <= answer.playerGold && cash <= answer.playerCash;
}

bool IsUsable(const GachaResultCollection& box)
{
    // Twelve draws still pass, thirteen do not.
    return std::ssize(box.gacha) <= MaxBoxDraws &&
           std::ranges::all_of(box.gacha, [](const GachaResult& draw) { return draw.count >= 0; });
}

} // namespace

bool IsUsable(const PlayerDataResponseModel& answer)
{
    return NoneNegative({answer.gold, answer.cash, answer.heart, answer.exp, answer.playedCount});
}

bool IsUsable(const CardResponseModel& answer)
{
    return NoneNegative({answer.exp, answer.playerGold});
}

bool IsUsable(const CardListResponseModel& answer)
{
    return IsUsable(answer.cards);
}

bool IsUsable(const BuildingResponseModel& answer)
{
    return answer.playerGold >= 0;
}

bool IsUsable(const ShopResponseModel& answer)
{
    const auto offersUsable = [](const std::vector<ShopItemModel>& offers) {
        // The lambda picks the overload for an offer; the bare name of an overloaded function
        // could not be passed.
        return std::ranges::all_of(offers, [](const ShopItemModel& offer) { return IsUsable(offer); });
    };
    return NoneNegative({answer.box1Stack, answer.box2Stack, answer.box3Stack, answer.box1Key, answer.box2Key,
                         answer.box3Key, answer.remainAdHeart}) &&
           offersUsable(answer.dailyItems) && offersUsable(answer.gachaItems) && offersUsable(answer.goldItems);
}

bool IsUsable(const BuyResponseModel& answer)
{
    // The purse is compared last, once no count is known to be negative. A negative draw would
    // lower the sum and could hide a gain that the totals do not hold.
    return NoneNegative({answer.unitExp, answer.playerGold, answer.playerCash, answer.playerHeart,
                         answer.playerRemainAdHeart, answer.box1Stack, answer.box2Stack, answer.box3Stack,
                         answer.box1Key, answer.box2Key, answer.box3Key}) &&
           std::ssize(answer.gachas) <= MaxBoxesOpened &&
           std::ranges::all_of(answer.gachas, [](const GachaResultCollection& box) { return IsUsable(box); }) &&
           FitsInPurse(answer);
}

bool IsUsable(const GameResponseModel& answer)
{
    // An answer that leaves out the gems counts as 0 here and passes.
    return NoneNegative(
        {answer.addGold, answer.addExp, answer.playerGold, answer.playerExp, answer.playerCash.value_or(0)});
}

bool IsUsable(const GameStartResponseModel& answer)
{
    return answer.heart >= 0 && NoneNegative(answer.buildingLevels) && IsUsable(answer.cards);
}

bool IsUsable(const MissionResponseModel& answer)
{
    return answer.missionKeyStack >= 0;
}

bool IsUsable(const MissionRewardResponseModel& answer)
{
    return NoneNegative({answer.playerGold, answer.playerCash, answer.playerHeart, answer.keyStack, answer.box1Key,
                         answer.box2Key, answer.box3Key, answer.unitExpCount});
}

bool IsUsable(const PostReceiveResponseModel& answer)
{
    return NoneNegative({answer.playerGold, answer.playerCash, answer.playerHeart, answer.box1Key, answer.box2Key,
                         answer.box3Key, answer.unitExp});
}

bool IsUsable(const ChangeNicknameResponseModel& answer)
{
    return answer.playerCash >= 0;
}

void RefuseAsUnusable(ResponseModel& answer)
{
    Log::Warning("An answer of the server holds what the game cannot hold, and is refused");
    // Only the code and the message change. The refused figures stay in the answer, so callers
    // must look at the code before they use any. `TakeWhenRead` asks again for an answer with this
    // code.
    answer.code = ResponseCode::None;
    answer.msg = UnusableAnswerKey;
}

} // namespace ox
