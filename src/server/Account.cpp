/*
 * Keeps the rules for changing a player's account in memory: lookups, payments, rewards, heart
 * recovery and post. A payment checks the balance before it takes anything, and additions to gold,
 * cash, hearts and experience go through `AddTo`. Nothing is stored here; the caller saves the
 * account.
 */
#include "server/Account.h"

#include "engine/core/Numbers.h"
#include "foundations/common/Collections.h"
#include "foundations/common/Constants.h"
#include "server/Refusal.h"

#include <stdexcept>

namespace ox::server
{

void AddTo(int& total, int amount)
{
    // A double holds the sum of two ints exactly, so 2147483000 + 1000 does not wrap and ends at
    // 2147483647.
    total = ToInt(static_cast<double>(total) + amount);
}

bool Account::Owns(int unitId) const
{
    return std::ranges::any_of(cards, [&](const Card& card) { return card.unitId == unitId; });
}

Card& Account::GetCard(int unitId)
{
    // The reference returned points into `cards`, so it must not be used after a card is added or
    // removed.
    const auto card = std::ranges::find_if(cards, [&](const Card& owned) { return owned.unitId == unitId; });
    Require(card != cards.end(), Refusal::HeroNotOwned);
    return *card;
}

Card& Account::GetGrowingCard(int unitId)
{
    Card& card = GetCard(unitId);
    Require(card.level < Constants::UnitMaxLv, Refusal::MaxLevel);
    return card;
}

std::vector<int>& Account::SelectDeck(int preset)
{
    Require(preset >= 0 && preset < DeckPresetCount, Refusal::BadRequest);
    currentDeckPreset = preset;
    return decks.at(preset);
}

Box& Account::GetBox(int itemId)
{
    return boxes.at(itemId - FirstBoxId);
}

int Account::BestElite(int theme) const
{
    // `eliteRecord` starts out as zeros, so the cleared theme is what tells a win with total 0
    // from no win.
    return theme <= bestClearedTheme ? Utility::At(eliteRecord, theme - 1) : -1;
}

void Account::PayGold(int amount)
{
    Require(gold >= amount, Refusal::NotEnoughGold);
    gold -= amount;
}

void Account::PayCash(int amount)
{
    Require(cash >= amount, Refusal::NotEnoughCash);
    cash -= amount;
}

void Account::PayHearts(int amount, DateTime now)
{
    Require(heart >= amount, Refusal::NotEnoughHearts);
    // Recovery is timed from the moment the hearts leave the full mark. Below it a period is
    // already running, and paying again must not restart it.
    if (heart >= MaxHeart)
        lastHeartTime = now;
    heart -= amount;
}

void Account::Give(std::string_view currency, int amount)
{
    // Both kinds of cash go into one balance. "UnitExp" and "Key" rewards throw here, so callers
    // must deal with them first.
    if (currency == "Gold")
        AddTo(gold, amount);
    else if (currency == "Cash" || currency == "PaidCash")
        AddTo(cash, amount);
    else if (currency == "Heart")
        AddTo(heart, amount);
    else
        throw std::invalid_argument("unknown reward type \"" + std::string(currency) + "\"");
}

void Account::Receive(RunReward reward)
{
    AddTo(gold, reward.gold);
    AddTo(exp, reward.exp);
    // Each step charges the cost of the level being left. If two levels cost 100 and 150, 260
    // experience raises both and leaves 10. At the cap it just gathers.
    while (level < Constants::PlayerMaxLv && exp >= Constants::GetNextPlayerExp(level))
        exp -= Constants::GetNextPlayerExp(level++);
}

void Account::RecoverHearts(DateTime now)
{
    if (heart >= MaxHeart)
        return;
    // A clock that was set back must not hold recovery up until it has caught up again.
    if (now < lastHeartTime)
        lastHeartTime = now;

    // Only whole periods are credited and the time moves on by just those, so after 2.5 periods
    // two hearts come and the half still counts.
    const std::int64_t periods = (now - lastHeartTime).milliseconds / HeartPeriod.milliseconds;
    heart = static_cast<int>(std::min<std::int64_t>(heart + periods, MaxHeart));
    lastHeartTime = lastHeartTime + HeartPeriod * periods;
}

void Account::SendPost(Post post)
{
    post.id = ++lastPostId;
    posts.push_back(std::move(post));
}

} // namespace ox::server
