/*
 * Covers the shop: daily offers by slot, permanent rows, boxes, and what a purchase does to the
 * account. Tests set the purse to exact amounts, so a price that is wrong by one shows up as a
 * refusal or as money left over. Where an offer must be known, it is written into account.offers;
 * otherwise the server draws it from its seed. Prices and gains are read from ResourceShopItem, so
 * the tests follow changes to that table.
 */
#include "server/ServerFixture.h"

#include <set>

namespace ox::server
{
namespace
{

using namespace testing;

class Shopping : public ServerFixture
{
public:
    ShopResponseModel shop() { return Ask<ShopResponseModel>("GET /shop"); }
    BuyResponseModel Buy(BuyRequestModel request) { return Ask<BuyResponseModel>("POST /shop", request); }
    AssertionResult Refuses(Refusal reason, BuyRequestModel request) { return Refused(reason, "POST /shop", request); }

    void SetPurse(int gold, int cash)
    {
        Edit([&](Account& account) { account.gold = gold, account.cash = cash; });
    }

    // The id must exist in the table, since the result is dereferenced unchecked.
    static const ResourceShopItem& Item(int id) { return *ResourceShopItem::Get(id); }
};

TEST_F(Shopping, OffersLastADayAndTheSecondFreeBoxLonger)
{
    const ShopResponseModel first = shop();
    ASSERT_THAT(first.dailyItems, SizeIs(8));
    EXPECT_THAT(first.goldItems, SizeIs(3));
    EXPECT_EQ(first.nextRefreshTime, Ask<PlayerDataResponseModel>("GET /player").tomorrow);
    // An item may be offered for several heroes, so only the pair of item and hero has to be
    // unique.
    std::set<std::pair<int, int>> distinct;
    for (const ShopItemModel& offer : first.dailyItems)
        distinct.emplace(offer.itemId, offer.unitId);
    EXPECT_THAT(distinct, SizeIs(8));

    // With an empty purse, the boxes in slots 6 and 7 can only be had for free.
    SetPurse(0, 0);
    EXPECT_TRUE(Buy({300, true, 6}).soldOut);
    EXPECT_TRUE(Buy({301, true, 7}).soldOut);
    const std::string used = ToJson(shop());
    Restart();
    // Stops one unit before the refresh. The offers and their sold-out marks must be unchanged,
    // even though the server was reopened.
    Wait(first.nextRefreshTime_() - DateTime::Now() - TimeSpan{1});
    EXPECT_EQ(ToJson(shop()), used);
    EXPECT_TRUE(Refuses(Refusal::SoldOut, {300, true, 6}));

    // The first wait lands exactly on the refresh and each later one on the next. Box 300 is free
    // again every day, while 301 stays sold out until the time that the first answer gave.
    for (Wait(TimeSpan{1}); DateTime::Now() < first.nextBox2FreeTime_(); Wait(TimeSpan::FromDays(1)))
    {
        EXPECT_EQ(shop().nextRefreshTime_(), DateTime::Now() + TimeSpan::FromDays(1));
        Buy({300, true, 6});
        EXPECT_TRUE(Refuses(Refusal::SoldOut, {301, true, 7}));
    }
    EXPECT_GT(shop().nextBox2FreeTime_(), DateTime::Now());
    Buy({301, true, 7});
}

TEST_F(Shopping, ExperienceIsPricedByThePointAndAnsweredAsTheNewTotal)
{
    // Offer 0 is bound to hero 10000; offer 1 has hero 0, so the buyer names one. The purse covers
    // exactly 5 points of one and 3 of the other, and experience goes from 2 to 7 to 10.
    Edit([](Account& account) {
        account.GetCard(10000).exp = 2;
        account.GetCard(10010).level = 10;
        account.offers[0] = {100, 10000, 5};
        account.offers[1] = {110, 0, 3};
    });
    SetPurse(5 * Item(100).price + 3 * Item(110).price, 0);
    EXPECT_TRUE(Refuses(Refusal::NotOnSale, {100, true, 0, 10020}));
    EXPECT_TRUE(Refuses(Refusal::HeroNotOwned, {110, true, 1, 10070}));
    EXPECT_TRUE(Refuses(Refusal::MaxLevel, {110, true, 1, 10010}));

    const BuyResponseModel given = Buy({100, true, 0, 10000});
    EXPECT_THAT(std::tuple(given.unitId, given.unitExp, given.soldOut), FieldsAre(10000, 7, true));
    const BuyResponseModel chosen = Buy({110, true, 1, 10000});
    EXPECT_THAT(std::tuple(chosen.unitId, chosen.unitExp, chosen.playerGold), FieldsAre(10000, 10, 0));
}

TEST_F(Shopping, AHeroIsSoldOnlyToWhoLacksIt)
{
    // Both slots offer the same hero, and the second purse would pay for both. The last refusal is
    // therefore about owning the hero and not about cash.
    Edit([](Account& account) { account.offers[0] = account.offers[1] = {200, 10070, 1}; });
    SetPurse(0, Item(200).cashPrice - 1);
    EXPECT_TRUE(Refuses(Refusal::NotEnoughCash, {200, true, 0}));
    SetPurse(0, 2 * Item(200).cashPrice);
    EXPECT_EQ(Buy({200, true, 0}).unitId, 10070);
    EXPECT_TRUE(Refuses(Refusal::HeroOwned, {200, true, 1}));
}

TEST_F(Shopping, RowsThatAreNotOnOfferCannotBeBought)
{
    // Plenty of gold and cash rules out a refusal over the price. The requests include daily items
    // without a slot, an item that does not match its slot, and slots on either side of 0 to 7.
    SetPurse(100'000, 100'000);
    const BuyRequestModel requests[] = {{502}, {700},          {100},           {200},
                                        {9},   {302, true, 6}, {300, true, -1}, {300, true, 8}};
    for (const BuyRequestModel& request : requests)
        EXPECT_TRUE(Refuses(Refusal::NotOnSale, request));
}

TEST_F(Shopping, GoldAndHeartsCostCashAndAdvertRefillsRunOut)
{
    SetPurse(0, Item(400).cashPrice + Item(601).cashPrice);
    EXPECT_EQ(Buy({400}).playerGold, Item(400).gold);
    const BuyResponseModel refill = Buy({601});
    EXPECT_THAT(std::tuple(refill.playerHeart, refill.playerCash), FieldsAre(20 + Item(601).heart, 0));

    // Each refill lowers the answer by one, from refills - 1 to 0, and the next attempt is refused
    // until the day changes.
    const int refills = tuning().adHeartRefillsPerDay;
    for (int left = refills - 1; left >= 0; --left)
        EXPECT_EQ(Buy({602}).playerRemainAdHeart, left);
    EXPECT_EQ(account().heart, refill.playerHeart + refills * Item(602).heart);
    EXPECT_TRUE(Refuses(Refusal::SoldOut, {602}));
    Wait(TimeSpan::FromDays(1));
    EXPECT_EQ(shop().remainAdHeart, refills);
}

TEST_F(Shopping, ABoxIsFreeOrElseTakesAKeyOrElseItsPrice)
{
    // The purse holds one price and the account one key, so four purchases show the order: the
    // free offer leaves the key, the second takes the key and no gold, the third takes the gold,
    // and the fourth is refused.
    SetPurse(Item(300).price, 0);
    Edit([](Account& account) { account.boxes[0].keys = 1; });
    EXPECT_EQ(Buy({300, true, 6}).box1Key, 1);
    const BuyResponseModel byKey = Buy({300});
    EXPECT_THAT(std::tuple(byKey.box1Key, byKey.playerGold, byKey.soldOut), FieldsAre(0, Item(300).price, false));
    EXPECT_EQ(Buy({300}).playerGold, 0);
    EXPECT_TRUE(Refuses(Refusal::NotEnoughGold, {300}));
}

TEST_F(Shopping, TheDrawsOfABoxAreExactlyWhatTheAccountGains)
{
    const ResourceShopItem& box = Item(302);
    // Enough keys for all 40 boxes, so no gold is spent and any change in gold comes from the
    // draws.
    Edit([](Account& account) { account.boxes[2].keys = 100; });
    for (int opened = 1; opened <= 40; ++opened)
    {
        // A copy from before the purchase, to which the draws are applied by hand and which must
        // then match the real account.
        Account expected = account();
        const BuyResponseModel answer = Buy({302});
        const auto& [draws, upgraded] = answer.gachas.at(0);
        // The stack runs 1, 2, 3, 0, and the box that brings it back to 0 is upgraded, which
        // doubles experience and the range of gold.
        EXPECT_EQ(answer.box3Stack, opened % 4);
        EXPECT_EQ(upgraded, opened % 4 == 0);
        EXPECT_THAT(draws, SizeIs(AllOf(Ge(1u), Le(6u))));

        const int factor = upgraded ? 2 : 1;
        const int goldBefore = expected.gold;
        for (const GachaResult& draw : draws)
        {
            // Ownership is judged draw by draw: a hero won earlier in the same box already counts
            // as owned for the next draw. Counts of other kinds include the doubling, so no factor
            // is applied to them.
            EXPECT_EQ(expected.Owns(draw.unitId), draw.type == "UnitExp");
            if (draw.type == "UnitExp")
                expected.GetCard(draw.unitId).exp += factor * box.GetValueInt("GachaExp");
            else if (draw.type == "Unit")
                expected.cards.push_back({draw.unitId});
            else
                expected.Give(draw.type, draw.count);
        }
        EXPECT_THAT(answer.playerGold - goldBefore,
                    AllOf(Ge(factor * box.GetValueInt("GachaGoldMin")), Le(factor * box.GetValueInt("GachaGoldMax"))));
        EXPECT_THAT(std::tuple(answer.playerGold, answer.playerCash), FieldsAre(expected.gold, expected.cash));
        EXPECT_EQ(ToJson(account().cards), ToJson(expected.cards));
    }
    EXPECT_THAT(account().cards, SizeIs(12)) << "every hero, and no summon";
}

TEST_F(Shopping, APlayerWhoseHeroesAreAllGrownGetsGoldInstead)
{
    Edit([](Account& account) {
        account.gold = 0;
        for (Card& card : account.cards)
            card.level = 10;
    });
    // The present offers were drawn before the heroes were grown, so a new day is needed to draw
    // others.
    Wait(TimeSpan::FromDays(1));
    EXPECT_THAT(shop().dailyItems, Each(Field(&ShopItemModel::itemId, Ne(100))));
    EXPECT_GT(Buy({300, true, 6}).playerGold, 0);
    EXPECT_THAT(account().cards, Each(Field(&Card::exp, 0)));
}

TEST_F(Shopping, ASeedDecidesTheOffers)
{
    // Each call has its own folder and server, and the clock stands still, so the seed is the only
    // difference. The folder is declared first and so outlives the server that uses it.
    const auto offersWith = [](std::uint64_t seed) {
        const TempDir elsewhere;
        GameServer other({.dataDir = elsewhere.path(), .seed = seed});
        other.CreateAccount("id");
        return ToJson(other.ReadAccount("id").offers);
    };
    EXPECT_EQ(offersWith(7), offersWith(7));
    EXPECT_NE(offersWith(7), offersWith(8));
}

} // namespace
} // namespace ox::server
