/*
 * Turns raw fields of the server's answers into values the game can use: date texts into DateTime,
 * a card entry into CardData, the type name of a draw into its enum. A text that can't be read
 * gives a substitute instead of an error, so callers get a value either way and can't tell the two
 * apart.
 */
#include "account/wire/Responses.h"

#include "engine/core/Numbers.h"
#include "foundations/common/Constants.h"
#include "foundations/common/Enums.h"
#include "foundations/common/text/TextFormats.h"

namespace ox
{
namespace
{

DateTime DateOrDaysFromNow(const std::string& text, int days)
{
    // The substitute is counted from the moment of the call. For an unreadable text, tomorrow_()
    // therefore moves ahead with the clock and is never reached; keep the result if one fixed
    // moment is needed.
    return Utility::ParseDate(text, DateTime::Now() + TimeSpan::FromDays(days));
}

} // namespace

DateTime AuthResponseModel::expiredAt_() const
{
    // An unreadable expiry compares as long past, not as still valid.
    return Utility::ParseDate(expiredAt, DateTime::Min());
}

DateTime AuthResponseModel::serverTime_() const
{
    return Utility::ParseDate(serverTime, DateTime::Min());
}

DateTime AuthResponseModel::blockedUntilAt_() const
{
    return Utility::ParseDate(blockedUntilAt, DateTime::Min());
}

DateTime PlayerDataResponseModel::lastHeartTime_() const
{
    return DateOrDaysFromNow(lastHeartTime, 0);
}

DateTime PlayerDataResponseModel::tomorrow_() const
{
    return DateOrDaysFromNow(tomorrow, 1);
}

DateTime ShopResponseModel::nextRefreshTime_() const
{
    return DateOrDaysFromNow(nextRefreshTime, 1);
}

DateTime ShopResponseModel::nextBox2FreeTime_() const
{
    return DateOrDaysFromNow(nextBox2FreeTime, 7);
}

DateTime GameStartResponseModel::lastHeartTime_() const
{
    return DateOrDaysFromNow(lastHeartTime, 0);
}

DateTime MissionData::createdAt_() const
{
    return DateOrDaysFromNow(createdAt, 0);
}

DateTime PostData::untilAt_() const
{
    return DateOrDaysFromNow(untilAt, 1);
}

CardData CardResponseModel::ToCardData() const
{
    // A level of 0 becomes 1, and one above UnitMaxLv becomes UnitMaxLv; the id and the experience
    // pass unchanged.
    return {unitId, Clamp(level, 1, Constants::UnitMaxLv), exp};
}

bool ShopItemModel::CheckEqual(const ShopItemModel& other) const
{
    return itemId == other.itemId && unitId == other.unitId && count == other.count && free == other.free &&
           discount == other.discount && soldOut == other.soldOut;
}

ResourceShopItem::Type GachaResult::type_() const
{
    const auto named = Utility::ToEnum(type, ResourceShopItem::Type::UnitExp);
    // Also replaces a value that has no enumerator name, so callers meet named types only.
    return Utility::EnumName(named).empty() ? ResourceShopItem::Type::UnitExp : named;
}

} // namespace ox
