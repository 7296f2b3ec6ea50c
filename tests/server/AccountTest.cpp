/*
 * Drives one signed-in account through the server's calls and checks the answers, the refusals and
 * what is left in the stored account. Each test gets its server from ServerFixture: Edit puts the
 * account into a chosen state, Wait moves the clock, and Ask and Refused send calls and judge what
 * comes back. The steps within a test build on one another, so gold, points, posts or times left
 * by one step decide the next expectation. Limits are mostly probed from both sides, one unit
 * short of enough and then with enough.
 */
#include "engine/core/Format.h"
#include "engine/platform/Content.h"
#include "engine/platform/Files.h"
#include "foundations/common/Enums.h"
#include "server/ServerFixture.h"

#include <filesystem>

namespace ox::server
{
namespace
{

using namespace testing;
using Accounts = ServerFixture;

// Gives kingPostfix and fortrelPostfix different values, so an answer that mixed them up would
// show in the check of kingPostfix.
RegisterRequestModel Registration(std::string id, std::string name)
{
    return {.id = id, .userName = name, .fortrelName = "Keep", .kingPostfix = 2, .fortrelPostfix = 1};
}

TEST_F(Accounts, ANewPlayerHasWhatTheTutorialsNeed)
{
    // The sign-in id is unknown until the registration below, hence 404 first; SignIn then points
    // the later calls at the new account.
    EXPECT_EQ(Json::Parse(Answer("GET /auth?id=new"))["code"].AsInt(), 404);
    Ask("POST /auth/register", Registration("new", "소여왕"));
    SignIn("new");

    const auto player = Ask<PlayerDataResponseModel>("GET /player");
    EXPECT_THAT(std::tuple(player.level, player.exp, player.playedCount, player.heart), FieldsAre(1, 0, 0, 20));
    EXPECT_THAT(std::tuple(player.name, player.kingPostfix, player.hasFreeRename), FieldsAre("소여왕", 2, true));
    // The uid is an identity apart from the sign-in id, which lets a transfer change the id and
    // keep the uid.
    EXPECT_THAT(player.uid, Not(AnyOf("", "new")));
    EXPECT_TRUE(account().Owns(10030) && account().Owns(10040));
    EXPECT_THAT(Ask<PostResponseModel>("GET /post").posts, SizeIs(1));
}

TEST_F(Accounts, NamesAreCheckedWhenRegisteringAndRenaming)
{
    // The banned word is taken from the shipped list, its first entry, so the case follows the
    // data when the list changes.
    const std::string banned(Trim(Split(Content::Read("Datas/BannedKeywords.txt"), ',').front()));
    server->CreateAccount("other", "Bob");
    // Names run to ten characters: "ElevenChars" has eleven and is refused, while "TenLetters" at
    // the end has exactly ten and passes. "Bob" is well formed and fails only because the account
    // above holds it.
    const std::pair<std::string, Refusal> cases[] = {{"", Refusal::BadName},     {"ElevenChars", Refusal::BadName},
                                                     {"A B", Refusal::BadName},  {"x';--", Refusal::BadName},
                                                     {banned, Refusal::BadName}, {"Bob", Refusal::NameTaken}};
    for (const auto& [name, reason] : cases)
    {
        // Refused registrations must leave the id "new" free, as the last call of the test
        // registers it.
        EXPECT_TRUE(Refused(reason, "POST /auth/register", Registration("new", name)));
        EXPECT_TRUE(Refused(reason, "POST /player/rename", ChangeNicknameRequestModel{name, "Keep", 1, 1}));
    }
    // The second name is held to the rules too: "Eve" is fine here, and the empty one beside it
    // causes the refusal.
    EXPECT_TRUE(Refused(Refusal::BadName, "POST /player/rename", ChangeNicknameRequestModel{"Eve", "", 1, 1}));
    EXPECT_TRUE(Refused(Refusal::BadRequest, "POST /auth/register", Registration("", "Eve")));
    EXPECT_TRUE(Refused(Refusal::AccountExists, "POST /auth/register", Registration(SignInId, "Eve")));
    Ask("POST /auth/register", Registration("new", "TenLetters"));
}

TEST_F(Accounts, RenamingCostsCashUnlessItIsTheFirstOrForced)
{
    const ChangeNicknameRequestModel names{"Eve", "Keep", 1, 1};
    // With 199 cash the first renaming is free, the second takes 100 and leaves 99, and the third
    // is refused for want of one coin.
    Edit([](Account& account) { account.cash = 199; });
    EXPECT_EQ(Ask<ChangeNicknameResponseModel>("POST /player/rename", names).playerCash, 199);
    EXPECT_EQ(Ask<ChangeNicknameResponseModel>("POST /player/rename", names).playerCash, 99);
    EXPECT_TRUE(Refused(Refusal::NotEnoughCash, "POST /player/rename", names));

    // A stored name with a space breaks the naming rules, so replacing it is free even though 99
    // cash would not pay for a renaming.
    Edit([](Account& account) { account.fortrelName = "Old Keep"; });
    EXPECT_EQ(Ask<ChangeNicknameResponseModel>("POST /player/rename", names).playerCash, 99);
    // The account is now called Eve, so the name Ada must be open to others.
    server->CreateAccount("other", "Ada");
}

TEST_F(Accounts, TokensHoldSideBySideUntilTheyExpire)
{
    const std::string first = token;
    // One second before the end of its life the first token still works. Wait has to leave a newer
    // token in `token`, which the exchange keeps as `second` while the first is put back in use.
    Wait(tuning().tokenLife - TimeSpan::FromSeconds(1));
    const std::string second = std::exchange(token, first);
    EXPECT_EQ(Ask<AuthResponseModel>("POST /auth/login").serverTime_(), DateTime::Now());

    // The clock is advanced directly so that `token` stays the first one, now exactly tokenLife
    // old: a token is already expired at that age, not only after it.
    WallClock::Advance(TimeSpan::FromSeconds(1));
    EXPECT_TRUE(Refused(Refusal::ExpiredToken, "POST /game/revive"));
    EXPECT_EQ(Json::Parse(Answer("GET /player"))["code"].AsInt(), 402);
    // Signing in once more issues another token but must not revoke `second`, which is used right
    // after.
    Ask("GET /auth?id=" + signedIn);
    token = second;
    Ask("GET /player");

    // A token that was never issued answers 401, unlike an expired one, which answers 402.
    for (const char* unknown : {"", "guess"})
    {
        token = unknown;
        EXPECT_EQ(Json::Parse(Answer("GET /player"))["code"].AsInt(), 401);
    }
}

TEST_F(Accounts, ATransferCodeMovesTheAccountOnce)
{
    const auto newCode = [&] { return Ask<TransferCodeResponseModel>("POST /auth/transfer/code").secretCode; };
    const auto to = [](std::string id, std::string code) { return TransferRequestModel{.id = id, .secretCode = code}; };
    const std::string uid = account().uid;
    server->CreateAccount("other", "Bob");

    const std::string expired = newCode();
    // A code is dead once exactly transferCodeLife has passed.
    Wait(tuning().transferCodeLife);
    EXPECT_TRUE(Refused(Refusal::BadTransferCode, "POST /auth/transfer", to("phone", expired)));
    // Asking for a new code voids the one before it, so only the latest can be used.
    const std::string replaced = newCode();
    const std::string code = newCode();
    EXPECT_TRUE(Refused(Refusal::BadTransferCode, "POST /auth/transfer", to("phone", replaced)));
    // A target id that already has an account is refused without using up the code, which still
    // works in the next call.
    EXPECT_TRUE(Refused(Refusal::AccountExists, "POST /auth/transfer", to("other", code)));

    // Codes are accepted with a space around them and in lower case, as a player may type them.
    Ask("POST /auth/transfer", to("phone", " " + ToLower(code)));
    // The move cuts off the old device completely: its token and its sign-in id are both unknown
    // afterwards, and the same uid answers under "phone".
    EXPECT_EQ(Answer("GET /player"), FailureAnswer(Refusal::UnknownToken));
    EXPECT_EQ(Answer("GET /auth?id=" + signedIn), FailureAnswer(Refusal::UnknownAccount));
    SignIn("phone");
    EXPECT_EQ(account().uid, uid);
    EXPECT_TRUE(Refused(Refusal::BadTransferCode, "POST /auth/transfer", to("tablet", code)));
}

TEST_F(Accounts, DeletionFreesTheIdAndTheName)
{
    Ask("DELETE /player");
    EXPECT_EQ(Answer("GET /player"), FailureAnswer(Refusal::UnknownToken));
    EXPECT_EQ(Answer("GET /auth?id=" + signedIn), FailureAnswer(Refusal::UnknownAccount));
    // Registering the same id and name again succeeds only if the deletion released both.
    Ask("POST /auth/register", Registration(SignInId, "Ada"));
}

TEST_F(Accounts, NoSecretIsStoredInTheClear)
{
    const std::string code = Ask<TransferCodeResponseModel>("POST /auth/transfer/code").secretCode;
    std::string stored;
    // Reads every file directly in the data folder, so anything the database keeps beside its main
    // file is searched as well.
    for (const auto& file : std::filesystem::directory_iterator(folder.path()))
        stored += Files::Read(file.path()).value();

    // Finding the uid proves that the account's data was really read; without this, the searches
    // below would pass on an empty string.
    ASSERT_NE(stored.find(account().uid), stored.npos);
    // The lower-case code is searched for too, since codes are accepted in that form.
    for (const std::string& secret : {signedIn, token, code, ToLower(code)})
        EXPECT_EQ(stored.find(secret), stored.npos) << secret;
}

TEST_F(Accounts, HeartsComeBackByWholePeriodsUpToTheCap)
{
    const auto recover = [&] { return Ask<PlayerDataResponseModel>("POST /player/heart/recover"); };
    // 22 hearts lie above the cap of 20: three hours add none, but the surplus is not taken away
    // either.
    Edit([](Account& account) { account.heart = 22; });
    Wait(TimeSpan::FromHours(3));
    EXPECT_EQ(recover().heart, 22);

    // The first game takes 5 hearts, 22 to 17, and so drops below the cap; the periods of 600
    // seconds count from this moment.
    const DateTime dropped = DateTime::Now();
    Ask("POST /game/start", GameStartRequestModel{.theme = 1});
    Wait(TimeSpan::FromSeconds(599));
    EXPECT_EQ(recover().heart, 17);
    Ask("POST /game/start", GameStartRequestModel{.theme = 1});
    // The second game, at 599 seconds, leaves 12 hearts. At 1299 seconds two whole periods have
    // passed, which gives 14, and the remaining 99 seconds count towards the next heart. Hence
    // lastHeartTime is 1200 seconds after the drop and not the time of the call.
    Wait(TimeSpan::FromSeconds(700));
    EXPECT_EQ(recover().heart, 14);
    EXPECT_EQ(recover().heart, 14);
    EXPECT_EQ(recover().lastHeartTime_(), dropped + TimeSpan::FromSeconds(1200));

    // When the clock jumps back 30 days, counting must start afresh from the earlier time;
    // otherwise the next heart would be a month away instead of 600 seconds.
    Wait(-TimeSpan::FromDays(30));
    EXPECT_EQ(recover().heart, 14);
    EXPECT_LE(recover().tomorrow_() - DateTime::Now(), TimeSpan::FromDays(1));
    Wait(TimeSpan::FromSeconds(600));
    EXPECT_EQ(recover().heart, 15);
    Wait(TimeSpan::FromDays(2));
    EXPECT_EQ(recover().heart, 20);
}

TEST_F(Accounts, ACardLevelUpTakesExperienceAndGold)
{
    const DeckRequestModel card{.unitId = 10070};
    EXPECT_TRUE(Refused(Refusal::HeroNotOwned, "PUT /card", card));
    // Level 2 with 17 experience becomes level 3 with 9, so this step costs 8 experience and 100
    // gold; 99 gold is one short.
    Edit([](Account& account) { account.cards.push_back({10070, 2, 17}), account.gold = 99; });
    EXPECT_TRUE(Refused(Refusal::NotEnoughGold, "PUT /card", card));

    Edit([](Account& account) { account.gold = 1000; });
    const auto raised = Ask<CardResponseModel>("PUT /card", card);
    EXPECT_THAT(std::tuple(raised.unitId, raised.level, raised.exp, raised.playerGold), FieldsAre(10070, 3, 9, 900));
    EXPECT_TRUE(Refused(Refusal::NotEnoughExp, "PUT /card", card));

    // At level 10 neither the experience nor the gold is lacking, so the refusal can only come
    // from the level.
    Edit([](Account& account) { account.cards.back() = {10070, 10, 5000}, account.gold = 50'000; });
    EXPECT_TRUE(Refused(Refusal::MaxLevel, "PUT /card", card));
}

TEST_F(Accounts, ADeckHoldsOwnedHeroesOnceEach)
{
    const auto change = [&](const char* call, const DeckRequestModel& request) {
        return Ask<DeckResponseModel>(call, request).deckInfos.at(1).deck;
    };
    const std::vector<int> untouched = account().decks[0];
    // An empty slot is held as -1, and a 0 sent by the client is stored as -1 too.
    EXPECT_THAT(change("POST /deck/set", {.presetIdx = 1, .deck = {10030, 10040, -1, -1, 0, -1}}),
                ElementsAre(10030, 10040, -1, -1, -1, -1));
    // Putting a hero into slot 5 takes it out of slot 0, so that it never stands in the deck
    // twice.
    EXPECT_THAT(change("POST /deck", {1, 5, 10030}), ElementsAre(-1, 10040, -1, -1, -1, 10030));
    EXPECT_THAT(change("DELETE /deck", {1, 1}), ElementsAre(-1, -1, -1, -1, -1, 10030));
    EXPECT_EQ(account().currentDeckPreset, 1);
    EXPECT_EQ(account().decks[0], untouched);

    EXPECT_TRUE(Refused(Refusal::HeroNotOwned, "POST /deck", DeckRequestModel{0, 0, 10070}));
    // Presets run from 0 to 2 and slots from 0 to 5; each request steps just outside one of these
    // ranges.
    for (const DeckRequestModel& wrong : {DeckRequestModel{3, 0}, {-1, 0}, {0, 6}, {0, -1}})
        EXPECT_TRUE(Refused(Refusal::BadRequest, "DELETE /deck", wrong));
    // A whole deck must have six entries, and only -1 may occur more than once.
    for (const std::vector<int>& deck : {std::vector{10030}, {10030, 10030, -1, -1, -1, -1}})
        EXPECT_TRUE(Refused(Refusal::BadRequest, "POST /deck/set", DeckRequestModel{.deck = deck}));
}

TEST_F(Accounts, BuildingPointsAreBoughtPerLevelAndSpentFreely)
{
    const auto levels = [](std::vector<int> list) { return BuildingRequestModel{.levels = list}; };
    Ask("DELETE /player/building/point");
    // The first point is free, the second costs 20 and leaves 39, and the third costs more than
    // that.
    Edit([](Account& account) { account.level = 3, account.gold = 59; });
    EXPECT_EQ(Ask<BuildingResponseModel>("POST /player/building/point").playerGold, 59);
    EXPECT_EQ(Ask<BuildingResponseModel>("POST /player/building/point").playerGold, 39);
    EXPECT_TRUE(Refused(Refusal::NotEnoughGold, "POST /player/building/point"));
    // Two points are already bought, which is all that level 2 allows, so gold no longer matters.
    Edit([](Account& account) { account.level = 2, account.gold = 1000; });
    EXPECT_TRUE(Refused(Refusal::PlayerLevelTooLow, "POST /player/building/point"));

    // Saving spends one of the two points; raising by 2 then asks for more than the one left.
    EXPECT_EQ(Ask<BuildingResponseModel>("PUT /player/building/save", levels({0, 1, 0, 0, 0, 0})).remainPoint, 1);
    EXPECT_TRUE(Refused(Refusal::NotEnoughPoints, "PUT /player/building", BuildingRequestModel{0, 2}));
    EXPECT_TRUE(Refused(Refusal::BadRequest, "PUT /player/building", BuildingRequestModel{6, 1}));
    // The list needs six levels. The second case adds up to 2, the number of points owned, and is
    // refused for its negative level; 16 is refused as malformed rather than as too dear.
    for (const std::vector<int>& wrong : {std::vector{1}, {5, -3, 0, 0, 0, 0}, {16, 0, 0, 0, 0, 0}})
        EXPECT_TRUE(Refused(Refusal::BadRequest, "PUT /player/building/save", levels(wrong)));

    // A reset returns both points to spend but gives back no gold.
    const auto reset = Ask<BuildingResponseModel>("DELETE /player/building/point");
    EXPECT_THAT(std::tuple(reset.buildingLevels, reset.remainPoint, reset.playerGold), FieldsAre(Each(0), 2, 1000));
}

TEST_F(Accounts, PostsAreReceivedOnceAndExperienceNeedsAHero)
{
    Edit([](Account& account) {
        account.posts.clear();
        // Resetting lastPostId makes the posts below number from 1 to 6 in the order in which they
        // are sent.
        account.lastPostId = account.gold = account.cash = 0;
        account.cards[0] = {10000, 10};
        account.cards[1] = {10010, 1, 3};
        account.SendPost({.rewardType = "UnitExp", .rewardAmount = 7});
        account.SendPost({.rewardType = "Gold", .rewardAmount = 30});
        account.SendPost({.rewardType = "Gold", .rewardAmount = 900, .untilAt = DateTime::Now()});
        account.SendPost({.rewardType = "PaidCash", .rewardAmount = 4});
        account.SendPost({.rewardType = "Heart", .rewardAmount = 5});
        account.SendPost({.rewardType = "Key", .rewardId = 301, .rewardAmount = 2});
    });
    const auto receive = [&](PostReceiveRequestModel request) {
        return Ask<PostReceiveResponseModel>("POST /post/receive", request);
    };
    EXPECT_EQ(receive({2}).playerGold, 30);
    // Post 2 has been received and post 3 ran out at the moment it was sent; both answer Expired.
    for (const int gone : {2, 3})
        EXPECT_TRUE(Refused(Refusal::Expired, "POST /post/receive", PostReceiveRequestModel{gone}));

    // Receiving all leaves out the lapsed 900 gold, may lift hearts past the cap (20 + 5 = 25),
    // and leaves post 1 because experience needs a chosen hero.
    const auto all = receive({.receiveAll = true});
    EXPECT_THAT(std::tuple(all.playerGold, all.playerCash, all.playerHeart, all.box2Key), FieldsAre(30, 4, 25, 2));
    EXPECT_THAT(Ask<PostResponseModel>("GET /post").posts, ElementsAre(Field(&PostData::rewardType, "UnitExp")));

    // Both refusals leave the post in place, so the third try can still give its 7 experience to
    // the hero with 3, making 10.
    EXPECT_TRUE(Refused(Refusal::HeroNotOwned, "POST /post/receive", PostReceiveRequestModel{1, false, -1}));
    EXPECT_TRUE(Refused(Refusal::MaxLevel, "POST /post/receive", PostReceiveRequestModel{1, false, 10000}));
    const auto exp = receive({1, false, 10010});
    EXPECT_THAT(std::tuple(exp.targetUnit, exp.unitExp), FieldsAre(10010, 10));
}

TEST_F(Accounts, NonsenseIsRefusedAndAFaultUndoesItsCall)
{
    // Covers broken JSON, JSON that is no object, a theme of the wrong type, a number too large
    // for an int, and bytes that are not UTF-8.
    for (const char* body : {"", "null", "[]", "{", R"({"theme": "1"})", R"({"theme": 1e30})", "\xff"})
        EXPECT_TRUE(RefusedText(Refusal::BadRequest, "POST /game/start", body));
    for (const char* call : {"GET /nowhere", "PUT /shop", "GET /game/ranking?theme=x"})
        EXPECT_TRUE(Refused(Refusal::BadRequest, call));

    // An unknown reward type lies in the stored data and not in the request, so it counts as
    // ServerFault and not as BadRequest.
    Edit([](Account& account) { account.SendPost({.rewardType = "Cheese"}); });
    ExpectError("Cheese");
    EXPECT_TRUE(Refused(Refusal::ServerFault, "POST /post/receive", PostReceiveRequestModel{.receiveAll = true}));
}

TEST_F(Accounts, EveryTextOfTheServerHasItsString)
{
    std::vector<std::string> keys{account().posts.at(0).title, account().posts.at(0).text};
    // Walks the reasons from 0 until a value has no name, so Refusal must be numbered without
    // gaps; reasons after a gap would go unchecked.
    for (int reason = 0; !Utility::EnumName(Refusal(reason)).empty(); ++reason)
        keys.push_back(MessageKey(Refusal(reason)));

    const std::string strings = Content::Read("Datas/Strings.xml");
    // The closing quote is part of the search, so a longer key that merely starts the same does
    // not count.
    for (const std::string& key : keys)
        EXPECT_NE(strings.find("Key=\"" + key + "\""), strings.npos) << key;
}

} // namespace
} // namespace ox::server
