/*
 * Checks that a deal sent twice under one key takes effect once, with buying a building point as
 * the usual deal because the point count shows how often it was carried out. The key travels in
 * the fixture's dealKey, which stays set for the calls that follow until it is changed. A record
 * belongs to one player, one call and one body, and lasts for dealKeyLife.
 */
#include "server/ServerFixture.h"

namespace ox::server
{
namespace
{

// Starts each test with level and gold for several points, so that a purchase is not refused for
// lack of either unless a test arranges it.
class DealKey : public ServerFixture
{
protected:
    DealKey()
    {
        Edit([](Account& account) {
            account.level = 6;
            account.gold = 5000;
        });
    }

    std::string BuyPoint() { return Answer("POST /player/building/point"); }
};

TEST_F(DealKey, ADealSentAgainUnderItsKeyIsAnsweredFromItsRecordAndCarriedOutOnce)
{
    dealKey = "first";
    const std::string answer = BuyPoint();
    ASSERT_EQ(Json::Parse(answer)["code"].AsInt(), ResponseCode::Success) << answer;
    const Account once = account();
    EXPECT_EQ(once.buildingPoint, 1);
    EXPECT_EQ(BuyPoint(), answer);
    // Compares the whole account, so a second charge of gold would show as well as a second point.
    EXPECT_EQ(ToJson(account()), ToJson(once));

    // Another key is another deal, and so is one of another player.
    dealKey = "second";
    BuyPoint();
    EXPECT_EQ(account().buildingPoint, 2);
    // An empty key means no key: both purchases are carried out, taking the count from 2 to 4.
    dealKey = "";
    BuyPoint();
    BuyPoint();
    EXPECT_EQ(account().buildingPoint, 4);

    server->CreateAccount("sign-in-of-bea", "Bea");
    SignIn("sign-in-of-bea");
    Edit([](Account& account) {
        account.level = 6;
        account.gold = 5000;
    });
    dealKey = "first";
    BuyPoint();
    EXPECT_EQ(account().buildingPoint, 1);
}

TEST_F(DealKey, AKeyIsHeldToItsCallAndOnlyASuccessIsKept)
{
    dealKey = "point";
    BuyPoint();
    EXPECT_TRUE(Refused(Refusal::KeyReused, "DELETE /player/building/point"));
    // A key of 101 characters is too long and is refused before anything is bought.
    dealKey = std::string(101, 'k');
    EXPECT_TRUE(Refused(Refusal::BadRequest, "POST /player/building/point"));

    // A refusal changed nothing, and is weighed again when the same deal comes back.
    dealKey = "poor";
    // The first point is free, so having no gold stops this purchase only because the one under
    // "point" came before.
    Edit([](Account& account) { account.gold = 0; });
    const std::string refused = BuyPoint();
    EXPECT_NE(Json::Parse(refused)["code"].AsInt(), ResponseCode::Success);
    Edit([](Account& account) { account.gold = 5000; });
    EXPECT_EQ(Json::Parse(BuyPoint())["code"].AsInt(), ResponseCode::Success);
    EXPECT_EQ(account().buildingPoint, 2);

    // Reads and sign-ins are not kept: a read answers what is held now.
    dealKey = "read";
    const int goldBefore = Ask<PlayerDataResponseModel>("GET /player").gold;
    Edit([](Account& account) { account.gold += 1; });
    EXPECT_EQ(Ask<PlayerDataResponseModel>("GET /player").gold, goldBefore + 1);
}

TEST_F(DealKey, AKeyGivenAgainWithAnotherBodyIsRefusedAndChangesNothing)
{
    dealKey = "rename";
    Ask("POST /player/rename", ChangeNicknameRequestModel{"Alpha", "Keep", 1, 1});
    const Account renamed = account();
    ASSERT_EQ(renamed.name, "Alpha");

    // Only the name in the body differs, which is enough to make it another request.
    const std::string refused = Answer("POST /player/rename", ToJson(ChangeNicknameRequestModel{"Beta", "Keep", 1, 1}));
    EXPECT_EQ(Json::Parse(refused)["code"].AsInt(), ResponseCode::KeyReused) << refused;
    EXPECT_EQ(Json::Parse(refused)["msg"].AsString(), "Refusal_KeyReused");
    EXPECT_EQ(ToJson(account()), ToJson(renamed));

    // The very same request is still answered from its record.
    EXPECT_EQ(Ask<ChangeNicknameResponseModel>("POST /player/rename", ChangeNicknameRequestModel{"Alpha", "Keep", 1, 1})
                  .playerCash,
              renamed.cash);
    EXPECT_EQ(ToJson(account()), ToJson(renamed));
}

TEST_F(DealKey, AKeyIsForgottenOnceItsLifeIsOverAndAnAccountTakesItsKeysAlong)
{
    dealKey = "old";
    BuyPoint();
    Wait(tuning().dealKeyLife + TimeSpan::FromHours(1));
    // Keys past their life go as new deals come.
    dealKey = "new";
    // Three purchases count in all: "old", "new", and "old" again, whose record is gone by then.
    BuyPoint();
    dealKey = "old";
    BuyPoint();
    EXPECT_EQ(account().buildingPoint, 3);

    dealKey = "leaving";
    EXPECT_EQ(Json::Parse(Answer("DELETE /player"))["code"].AsInt(), ResponseCode::Success);
    // The deletion is not answered from its record, since that went with the account; the token is
    // simply unknown.
    EXPECT_EQ(Json::Parse(Answer("DELETE /player"))["code"].AsInt(), ResponseCode::UnknownToken);
}

} // namespace
} // namespace ox::server
