#include "account/net/Web.h"
#include "account/player/GameManager.h"
#include "battle/flow/windows/RevivePanel.h"
#include "battle/flow/windows/WindowFixture.h"
#include "engine/scene/Scene.h"
#include "foundations/ui/windows/Popup.h"
#include "support/game/ScriptedPeer.h"

namespace ox
{
namespace
{

class Revive : public WindowFixture
{
protected:
    static constexpr const char* Path = "/game/revive";

    void SetUp() override
    {
        WindowFixture::SetUp();
        EditAccount([](server::Account& account) { account.cash = 12; });
        game().ForceSetLife(0, false);
        hud().revivePanel->Show({game(), [this] { ++declined; }}, true, true);
    }

    void ExpectRevived()
    {
        player.WaitUntilVisible("Smith");
        EXPECT_FALSE(player.IsVisible("Revive"));
        EXPECT_EQ(declined, 0);
        EXPECT_EQ(Saved().life, 1);
        EXPECT_TRUE(Saved().gameCompleteRequestModel.revived);
        EXPECT_EQ(Saved().craftPopupData.tier, 2);
    }

    void ExpectDeclined()
    {
        player.WaitUntilGone("Revive");
        RunFor(2);
        EXPECT_EQ(declined, 1);
        EXPECT_EQ(Saved().gameCompleteRequestModel.revived, false);
        EXPECT_EQ(game().life(), 0);
        EXPECT_EQ(manager().data.cash, 12);
        EXPECT_FALSE(game().popupDisplayed);
    }

    ScriptedPeer peer;
    int declined = 0;
};

TEST_F(Revive, CountsDownAndDeclinesByItself)
{
    RunFor(0.5f);
    for (const char* seconds : {"5", "4", "3", "2", "1"})
    {
        EXPECT_EQ(player.TextOf("Revive/Seconds"), seconds);
        RunFor(1);
    }
    ExpectDeclined();
}

TEST_F(Revive, AWatchedAdvertRevives)
{
    player.Tap("Revive/Watch");
    EXPECT_EQ(Saved().life, 1) << "quitting during the advert keeps the run";
    WatchAdvert();
    ExpectRevived();
}

TEST_F(Revive, ASkippedAdvertIsTakenBack)
{
    player.Tap("Revive/Watch");
    SkipAdvert();
    EXPECT_EQ(Saved().life, 0);
    ExpectDeclined();
}

TEST_F(Revive, ASlowPaymentIsMadeOnceWhateverIsTappedMeanwhile)
{
    peer.Delay(Path, 3);
    for (const char* button : {"Revive/Pay", "Revive/Pay", "Revive/Watch", "Revive/Close"})
        player.Tap(button);
    EXPECT_FALSE(player.IsVisible(hud().loadingPopup));
    player.WaitUntilVisible(hud().loadingPopup, 2);

    ExpectRevived();
    EXPECT_FALSE(player.IsVisible(hud().loadingPopup));
    EXPECT_EQ(manager().data.cash, 7);
    EXPECT_EQ(ServerAccount().cash, 7);
}

// The window stops waiting after a while, but the server takes the cash however late its answer comes.
TEST_F(Revive, APaymentAnsweredAfterTheWaitWasGivenUpStillRevives)
{
    peer.Delay(Path, 7);
    player.Tap("Revive/Pay");
    EXPECT_NEAR(SecondsUntil([&] { return !player.IsVisible("Revive/Pay"); }), 5, 0.1);
    player.WaitUntilGone(hud().loadingPopup, 1);

    player.WaitUntil([&] { return player.FindText(L("RevivePaidLate")); }, 3, "the late payment's toast");
    ExpectRevived();
    EXPECT_EQ(manager().data.cash, 7);
    EXPECT_EQ(ServerAccount().cash, 7);
}

TEST_F(Revive, APaymentAnsweredAfterTheRunEndedIsShownAndTold)
{
    peer.Delay(Path, 12);
    player.Tap("Revive/Pay");
    player.WaitUntilGone("Revive", 11);
    EXPECT_EQ(declined, 1);

    player.WaitUntilVisible(hud().popup->okButton, 3);
    EXPECT_EQ(hud().popup->contentText->text, Format(L("RevivePaidTooLate"), 5));
    CheckScreen("revive-paid-too-late");
    EXPECT_EQ(game().life(), 0);
    EXPECT_EQ(manager().data.cash, 7);
    EXPECT_EQ(ServerAccount().cash, 7);
}

TEST_F(Revive, APaymentAnsweredDuringTheAdvertRevivesEvenIfItIsSkipped)
{
    peer.Delay(Path, 6);
    player.Tap("Revive/Pay");
    player.WaitUntilGone("Revive/Pay", 6);
    player.Tap("Revive/Watch");
    RunFor(2);
    SkipAdvert();
    ExpectRevived();
    EXPECT_EQ(manager().data.cash, 7);
}

// The server takes the cash and the answer is lost on its way back: the payment goes again under its key, and the
// server's record of it revives the run.
TEST_F(Revive, APaymentWhoseAnswerIsLostRevivesOnce)
{
    peer.LoseAnswer(Path);
    player.Tap("Revive/Pay");
    ExpectRevived();
    EXPECT_FALSE(player.FindText(L("NotEnoughCash")));
    EXPECT_EQ(manager().data.cash, 7);
    EXPECT_EQ(ServerAccount().cash, 7);
    EXPECT_EQ(peer.RequestsFor(Path).size(), 2u);
}

// A server that ignores keys cannot be asked again: the player is never told that they lack gems they may have paid.
TEST_F(Revive, APaymentWhoseOutcomeCannotBeLearntIsNotCalledTooPoor)
{
    peer.HideDealKeys();
    Web::SetEndPoint(Session::Get().host, false);
    peer.LoseAnswer(Path);
    player.Tap("Revive/Pay");
    ExpectToast("DealMayHaveGoneThrough");
    EXPECT_FALSE(player.FindText(L("NotEnoughCash")));
    RunFor(1);
    EXPECT_EQ(manager().data.cash, ServerAccount().cash);
    EXPECT_EQ(peer.RequestsFor(Path).size(), 1u);
}

// The game is killed while the payment's answer is slow. At the next launch the payment goes again under its key, is
// answered from the server's record, and the run resumes revived, with the smith's gift; the gems go once.
TEST_F(Revive, APaymentCutShortByAKillRevivesTheRunAtTheNextLaunch)
{
    game().SaveGame(true);
    peer.Delay(Path, 3);
    player.Tap("Revive/Pay");
    RunFor(0.5f);
    ASSERT_EQ(ServerAccount().cash, 7);
    ASSERT_EQ(Saved().life, 0);

    Restart();
    Launch();
    WaitForScene(SceneName::Lobby, 30);
    const auto message = [] { return GameManager::Get().GetPopup()->contentText->text; };
    player.WaitUntil([&] { return message() == L("OpenReviveDone"); }, 10, "the revive's outcome");
    RunFor(0.5f);
    CheckScreen("revive-settled");
    player.Tap("Popup/Ok");
    player.WaitUntil([&] { return message() == L("RestartOldGame"); }, 10, "the offer to resume");
    player.Tap("Popup/Yes");
    WaitForScene(SceneName::Game);
    player.WaitUntilVisible("Smith");
    EXPECT_EQ(Saved().craftPopupData.tier, 2);
    EXPECT_EQ(Saved().craftPopupData.items.size(), 3u);
    EXPECT_EQ(game().life(), 1);
    EXPECT_TRUE(game().gameCompleteRequestModel.revived);
    EXPECT_EQ(ServerAccount().cash, 7);
    EXPECT_EQ(manager().data.cash, 7);
}

// Killed during the payment, and its sending again at the next launch is lost too: the game cannot tell, and the
// resumed run offers the revive again. Paying then goes under the first payment's key, and the gems go once.
TEST_F(Revive, APaymentStillUnknownAtTheNextLaunchIsPaidOnceWhenRepeated)
{
    // Enough left after one payment for the resumed run to offer it again.
    EditAccount([](server::Account& account) { account.cash = 30; });
    game().SaveGame(true);
    peer.Delay(Path, 3);
    player.Tap("Revive/Pay");
    RunFor(0.5f);
    ASSERT_EQ(ServerAccount().cash, 25);

    Restart();
    ScriptedPeer relaunched;
    relaunched.Disconnect(Path);
    Launch();
    WaitForScene(SceneName::Lobby, 30);
    const auto message = [] { return GameManager::Get().GetPopup()->contentText->text; };
    player.WaitUntil([&] { return message() == L("DealMayHaveGoneThrough"); }, 10, "the revive's outcome");
    player.Tap("Popup/Ok");
    player.WaitUntil([&] { return message() == L("RestartOldGame"); }, 10, "the offer to resume");
    player.Tap("Popup/Yes");
    WaitForScene(SceneName::Game);
    player.WaitUntilVisible("Revive");
    player.Tap("Revive/Pay");
    player.WaitUntilGone("Revive");
    RunFor(1);
    EXPECT_EQ(game().life(), 1);
    EXPECT_EQ(ServerAccount().cash, 25);
    EXPECT_EQ(manager().data.cash, 25);
    const std::vector<HttpRequest> sent = relaunched.RequestsFor(Path);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(DealKey(sent[0]), DealKey(sent[1]));
}

// Killed while a payment that the server refuses is on its way: the run resumes at its loss, no gems taken.
TEST_F(Revive, ARefusedPaymentCutShortByAKillIsToldAtTheNextLaunch)
{
    game().SaveGame(true);
    // The server holds fewer gems than the game shows.
    EditAccount([](server::Account& account) { account.cash = 3; });
    manager().data.cash = 12;
    peer.Delay(Path, 3);
    player.Tap("Revive/Pay");
    RunFor(0.5f);

    Restart();
    Launch();
    WaitForScene(SceneName::Lobby, 30);
    const auto message = [] { return GameManager::Get().GetPopup()->contentText->text; };
    player.WaitUntil([&] { return message() == L("OpenReviveNotDone"); }, 10, "the revive's outcome");
    EXPECT_EQ(Saved().life, 0);
    EXPECT_EQ(ServerAccount().cash, 3);
}

TEST_F(Revive, ARefusedPaymentLeavesTheOtherChoices)
{
    peer.Refuse(Path, ResponseCode::Refused);
    player.Tap("Revive/Pay");
    ExpectToast("NotEnoughCash");
    EXPECT_FALSE(player.IsVisible("Revive/Pay"));
    player.Tap("Revive/Close");
    EXPECT_EQ(declined, 1);
    ExpectDeclined();
}

} // namespace
} // namespace ox
