/*
 * Fills the daily offers and opens boxes, with all chance taken from `call.random`. `HeroDealer`
 * shuffles a list of heroes once and hands them out in turn, so neither the offers of a day nor
 * the experience draws of a box name a hero twice. `OpenBox` settles the box's stack, has `Draw`
 * decide the whole content while the cards are still unchanged, and only then lets `Give` change
 * the account.
 */
#include "server/rules/Shop.h"

#include "foundations/common/Collections.h"
#include "foundations/common/Constants.h"
#include "foundations/data/ResourceUnit.h"

namespace ox::server::Shop
{
namespace
{

/// Deals a list of heroes in random order, each once.
class HeroDealer
{
public:
    HeroDealer(std::vector<int> unitIds, RandomStream& random) : _unitIds(std::move(unitIds))
    {
        Utility::Shuffle(_unitIds, random);
    }

    /// 0 when none is left.
    int Next() { return Utility::At(_unitIds, _dealt++); }

private:
    std::vector<int> _unitIds;
    int _dealt = 0;
};

/// Those who can still use experience.
std::vector<int> GrowingHeroes(const Account& account)
{
    std::vector<int> unitIds;
    for (const Card& card : account.cards)
        if (card.level < Constants::UnitMaxLv)
            unitIds.push_back(card.unitId);
    return unitIds;
}

// A unit without a `Gacha` value counts as one that can be drawn.
std::vector<int> MissingHeroes(const Account& account)
{
    return ResourceUnit::GetAllID([&](const ResourceUnit& unit) {
        return unit.type == ResourceUnit::Type::Player && unit.visible && unit.GetValueBool("Gacha", true) &&
               !account.Owns(unit.id);
    });
}

/// The game tells offers apart by item and hero, so no two may name the same pair.
Offer MakeOffer(const Tuning::DailyOffer& plan, HeroDealer& growing, HeroDealer& missing)
{
    // The cases fall back in this order: with no missing hero left, a new-hero slot becomes
    // experience for a growing hero, and with none of those either the offer stays empty.
    if (plan.itemId == ChosenExpItemId)
        return {ChosenExpItemId, 0, plan.exp, plan.free};
    if (const int newHero = plan.itemId == NewHeroItemId ? missing.Next() : 0)
        return {NewHeroItemId, newHero, 1, plan.free};
    if (const int hero = growing.Next())
        return {HeroExpItemId, hero, plan.exp, plan.free};
    return {};
}

void RenewFreeOpening(Account& account, int boxIndex)
{
    // The free openings follow the daily offers in the same list, so the box with index 1 has the
    // slot `DailyOfferCount + 1`.
    account.offers.at(DailyOfferCount + boxIndex) = {.itemId = FirstBoxId + boxIndex, .count = 1, .free = true};
}

std::vector<GachaResult> Draw(Call& call, const Account& account, const ResourceShopItem& item, int factor)
{
    // The item must be a box: `at` throws for an id outside the list of odds.
    const Tuning::BoxOdds& odds = call.tuning.boxes.at(item.id - FirstBoxId);
    const auto chance = [&](int percent) { return call.random.Range(0, 100) < percent; };
    const int exp = factor * item.GetValueInt("GachaExp", 0);
    // The factor multiplies the rolled amount, not the bounds. A roll of 150 with a factor of 2
    // gives 300.
    int gold = factor * call.random.Range(item.GetValueInt("GachaGoldMin", 0), item.GetValueInt("GachaGoldMax", 0) + 1);

    std::vector<GachaResult> draws;
    HeroDealer growing(GrowingHeroes(account), call.random);
    for (int i = 0; i < odds.expDraws; ++i)
    {
        // Experience that no hero can use comes as the gold that it would cost.
        if (const int hero = growing.Next())
            draws.push_back({"UnitExp", hero, exp});
        else
            gold += exp * ResourceShopItem::Get(HeroExpItemId)->price;
    }
    // Has to follow the experience draws, which may still add gold. Two draws of 20 without a
    // hero, at a price of 3, add 120.
    if (gold > 0)
        draws.push_back({"Gold", 0, gold});
    if (chance(odds.cashPercent))
        draws.push_back({"Cash", 0, odds.cash});
    // When the player has every hero the pick gives 0, and nothing is added even though the chance
    // came up.
    if (const int hero = chance(odds.newHeroPercent) ? Utility::Pick(MissingHeroes(account), call.random) : 0)
        draws.push_back({"Unit", hero, 1});
    return draws;
}

void Give(const GachaResult& draw, Account& account)
{
    if (draw.type == "UnitExp")
        AddTo(account.GetCard(draw.unitId).exp, draw.count);
    else if (draw.type == "Unit")
        account.cards.push_back({draw.unitId});
    else
        account.Give(draw.type, draw.count);
}

} // namespace

void Restock(Call& call, Account& account)
{
    // Both dealers serve all slots of the day; a new one per slot could offer the same hero twice.
    HeroDealer growing(GrowingHeroes(account), call.random);
    HeroDealer missing(MissingHeroes(account), call.random);
    for (int slot = 0; slot < DailyOfferCount; ++slot)
        account.offers.at(slot) = MakeOffer(call.tuning.dailyOffers[slot], growing, missing);

    RenewFreeOpening(account, 0);
    const DateTime nextFree = call.today() + TimeSpan::FromDays(call.tuning.secondBoxFreeEveryDays);
    // The second test catches a stored time further ahead than a full interval, as after the
    // interval was cut from 7 days to 3. If neither test holds, the slot is left alone, so an
    // opening that is still unused remains.
    if (account.nextBox2FreeTime <= call.now || account.nextBox2FreeTime > nextFree)
    {
        RenewFreeOpening(account, 1);
        account.nextBox2FreeTime = nextFree;
    }
    account.remainAdHeart = call.tuning.adHeartRefillsPerDay;
}

GachaResultCollection OpenBox(Call& call, Account& account, const ResourceShopItem& item)
{
    Box& box = account.GetBox(item.id);
    // Tested before the stack is raised: with a full stack of 10, ten openings fill it, and the
    // eleventh is upgraded and sets it back to 0.
    const bool upgraded = box.stack >= FullBoxStack;
    box.stack = upgraded ? 0 : box.stack + 1;

    const std::vector<GachaResult> draws = Draw(call, account, item, upgraded ? BoxUpgradeFactor : 1);
    for (const GachaResult& draw : draws)
        Give(draw, account);
    return {draws, upgraded};
}

} // namespace ox::server::Shop
