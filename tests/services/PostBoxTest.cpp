/*
 * Receives posts of each kind through the post box and checks what reaches the lobby and the
 * server's account. Open replaces the account's posts and shows the box; rows are then found by
 * their place in the table, and WaitForPosts waits until the lobby's own list has shrunk or grown.
 * Experience needs a hero and packages need consent, so those posts take an extra step before a
 * request is sent. Scripted delays and refusals test what happens to that step when answers are
 * late or fail.
 */
#include "RewardFixture.h"

#include "services/post/PostBoxPanel.h"
#include "services/post/PostListItem.h"
#include "services/post/Posts.h"

#include <gmock/gmock.h>

namespace ox
{
namespace
{

using server::Post;

constexpr int SecondHero = 10010;

const Post Gold{.rewardType = "Gold", .rewardAmount = 300};
const Post Keys{.rewardType = "Key", .rewardId = 301, .rewardAmount = 2};
const Post Experience{.rewardType = "UnitExp", .rewardAmount = 5};
const Post Package{.type = "Package_Starter", .rewardType = "Cash", .rewardAmount = 40};

class PostBox : public RewardFixture
{
protected:
    void Open(const std::vector<Post>& posts, std::vector<TimeSpan> lives = {})
    {
        // Posts without a life of their own get a week.
        lives.resize(posts.size(), TimeSpan::FromDays(7));
        EnterLobby([&](server::Account& account) {
            // Drops whatever the account already holds, so that row numbers match the order of the
            // list passed in.
            account.posts.clear();
            for (std::size_t i = 0; i < posts.size(); ++i)
            {
                account.SendPost(posts[i]);
                // Set once the post has been added at the end, replacing the time it was sent
                // with.
                account.posts.back().untilAt = DateTime::Now() + lives[i];
            }
        });
        player.Tap("PostButton");
    }

    // Finds a row by height, as rows lie downwards from zero: index 2 is at minus two row heights.
    // The row has to be in view, since the result is used without a check.
    static PostListItem& Row(int index)
    {
        UITableView& table = *home().postBoxPanel->tableView;
        const auto y = static_cast<float>(-index * table.rowHeight);
        return *table.FindItem([y](Node& row) { return row.anchoredPosition.y == y; })->Get<PostListItem>();
    }

    void TapReceive(int index) { player.Tap(Row(index).node().Find("Receive")); }

    void ChooseSecondHero()
    {
        player.Tap("ExpWindow/Hero[1]");
        player.Tap("ExpWindow/Confirm");
    }

    // Counts the posts that the lobby knows of, so it returns only after an answer has been taken
    // in.
    void WaitForPosts(std::size_t count)
    {
        player.WaitUntil([count] { return Posts::All().size() == count; });
    }

    // Adds up the experience of all heroes on the server, so a gift to the wrong hero or a second
    // one shows as well.
    int TotalExp()
    {
        int total = 0;
        for (const server::Card& card : ServerAccount().cards)
            total += card.exp;
        return total;
    }
};

TEST_F(PostBox, OnePostIsReceivedAndThenAllTheRestButExperience)
{
    Open({Keys, Gold, Experience, Gold});

    TapReceive(0);
    WaitForPosts(3);
    EXPECT_EQ(manager().currentShop.box2Key, 2);
    EXPECT_EQ(manager().data.gold, 200);

    player.Tap("ReceiveAll");
    WaitForPosts(1);
    // Two posts of 300 on top of the 200 from the start. The experience stays behind, because it
    // needs a hero to be chosen.
    EXPECT_EQ(manager().data.gold, 800);
    EXPECT_EQ(Row(0).amountText->text, "5");
    EXPECT_EQ(home().postButton->value(), 1);
    ExpectInStepWithServer();

    player.Tap("PostBoxWindow/Close");
    // Box 1 on the server is the one behind box2Key.
    OpenBoxWithKey(1);
}

TEST_F(PostBox, AnEmptyBoxSaysSoAndClosingItFetchesWhatHasComeSince)
{
    Open({});
    EXPECT_TRUE(player.IsVisible("NoPost"));
    EXPECT_FALSE(player.IsVisible("ReceiveAll"));
    RunFor(0.5f);
    CheckScreen("post-empty");

    // Changes the server's account only. The lobby learns of the post when closing the box makes
    // it ask again.
    EditAccount([](server::Account& account) { account.SendPost({.rewardType = "Heart", .rewardAmount = 1}); });
    player.Back();
    WaitForPosts(1);
}

TEST_F(PostBox, TheTimeLeftIsInItsLargestUnitsAndHiddenForAYearOrMore)
{
    // The spare half minute keeps the first row at 30m while the test runs, and 3.5 days are cut
    // to whole days.
    Open({Gold, Gold, Gold, Gold},
         {TimeSpan::FromMinutes(150.5), TimeSpan::FromSeconds(50), TimeSpan::FromDays(3.5), TimeSpan::FromDays(400)});
    EXPECT_THAT(Row(0).untilAtText->text, testing::EndsWith("\n2h 30m"));
    EXPECT_THAT(Row(2).untilAtText->text, testing::EndsWith("\n3d"));
    EXPECT_FALSE(Row(3).untilAtText->IsActive());

    AdvanceClock(TimeSpan::FromMinutes(2));
    home().postBoxPanel->Reload();
    // After two minutes the 50 seconds are long over, and the time stops at zero instead of going
    // negative.
    EXPECT_THAT(Row(1).untilAtText->text, testing::EndsWith("\n0m 0s"));
}

TEST_F(PostBox, EachKindOfPackageIsAskedAboutOnce)
{
    Post other = Package;
    other.type = "Package_Royal";
    Open({Package, Package, other});
    ScriptedPeer peer;

    player.Tap("ReceiveAll");
    EXPECT_EQ(Message(), L("PackageAccept"));
    // A refusal is not remembered: the next press asks again and sends nothing until the answer is
    // yes.
    player.Tap("Popup/No");
    TapReceive(0);
    EXPECT_TRUE(peer.RequestsFor("/post/receive").empty());
    player.Tap("Popup/Yes");
    WaitForPosts(2);
    // The second starter package goes through without a question, as its kind has been accepted.
    // The royal one is asked about below.
    TapReceive(0);
    WaitForPosts(1);

    player.Tap("ReceiveAll");
    player.Tap("Popup/Yes");
    WaitForPosts(0);
    // Three packages of 40 on top of 50.
    EXPECT_EQ(manager().data.cash, 170);
}

TEST_F(PostBox, ExperienceGoesToTheChosenHeroWhoIsKeptOnlyForARetry)
{
    Open({Experience, Experience});
    ScriptedPeer peer;
    // Only the first request is refused, so the second press can succeed.
    peer.Refuse("/post/receive", ResponseCode::Refused, "Refusal_Expired");

    TapReceive(0);
    ChooseSecondHero();
    player.WaitUntilVisible("Popup/Ok");
    EXPECT_EQ(Message(), L("Refusal_Expired"));
    player.Tap("Popup/Ok");

    TapReceive(0);
    WaitForPosts(1);
    // No hero is chosen the second time, so equal bodies mean that the retry names the same post
    // and hero.
    EXPECT_EQ(peer.RequestsFor("/post/receive")[1].body, peer.RequestsFor("/post/receive")[0].body);
    EXPECT_EQ(TotalExp(), 5);
    ExpectInStepWithServer();
    CloseExperienceResult(SecondHero, "post-experience");

    TapReceive(0);
    // The choice ended with the first post, so the next one asks for a hero again.
    player.WaitUntilVisible("ExpWindow/Confirm");
    EXPECT_EQ(TotalExp(), 5);
}

TEST_F(PostBox, AChoiceStaysWithItsPostWhenTheRowsAreRefilledMeanwhile)
{
    Post larger = Experience;
    larger.rewardAmount = 9;
    Open({Gold, Experience, larger});
    ScriptedPeer peer;
    peer.Delay("/post/receive", 1);

    TapReceive(0);
    // Opens the choice of a hero while the gold is still on its way. Once the gold has gone, row 1
    // shows the larger post, but the choice must still go to the one worth 5.
    TapReceive(1);
    WaitForPosts(2);
    ChooseSecondHero();
    WaitForPosts(1);

    EXPECT_EQ(TotalExp(), 5);
    EXPECT_EQ(Row(0).amountText->text, "9");
}

TEST_F(PostBox, ASecondTapOnReceiveAllWhileTheFirstIsOnItsWaySendsNothing)
{
    Open({Gold, Keys});
    ScriptedPeer peer;
    peer.Delay("/post/receive", 1);
    player.Tap("ReceiveAll");
    player.Tap("ReceiveAll");
    // Longer than the delay, so a second request would have been seen by now.
    RunFor(2);
    EXPECT_EQ(peer.RequestsFor("/post/receive").size(), 1u);
    EXPECT_TRUE(ServerAccount().posts.empty());
    ExpectInStepWithServer();
}

TEST_F(PostBox, TwoReceiptsAtOnceEndAsTheServerHasThem)
{
    Open({Gold, {.rewardType = "Cash", .rewardAmount = 40}});
    ScriptedPeer peer;
    AnswerInReverse(peer, "/post/receive", "/post/receive");
    // No answer has come between the two presses, so the rows still stand where they were.
    TapReceive(0);
    TapReceive(1);

    ExpectTopBarInStepWithServer();
    EXPECT_TRUE(ServerAccount().posts.empty());
}

} // namespace
} // namespace ox
