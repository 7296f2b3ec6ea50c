/*
 * Covers message boxes, windows that close on an outside press, fades, and the overlay for slow
 * requests. Popups queue their messages and register with the shared PopupManager, whose Close
 * stands for the back key here. Results arrive through callbacks, which the tests record in
 * vectors or counters and compare in order. Several tests interrupt something halfway, such as a
 * fade or a pending request, to check that nothing is reported twice or left behind.
 */
#include "foundations/ui/windows/Popup.h"
#include "foundations/ui/WidgetFixture.h"
#include "foundations/ui/windows/ClickOutsideClose.h"
#include "foundations/ui/windows/Fading.h"
#include "foundations/ui/windows/Waiting.h"

namespace ox
{

namespace
{

class PopupTest : public WidgetFixture
{
protected:
    static PopupManager& stack() { return PopupManager::Instance(); }

    // Members initialise in declaration order, so the canvas has to come before the popup that is
    // looked up in it.
    Node& canvas = BuildOnCanvas(R"(<Use template="MessageBox" name="Popup"/>)");
    Popup& popup = Find<Popup>("Popup");
    std::vector<bool> answers;
};

TEST_F(PopupTest, MessagesWaitTheirTurnAndOneFromACallbackGoesLast)
{
    popup.Show("Give up this run? Your heroes will return to the castle.", Popup::Type::YesNo,
               {popup, [&](bool yes) {
                    answers.push_back(yes);
                    // Called while the first answer is being delivered. "Second" is already
                    // queued, so this message has to go behind it.
                    popup.Show("Third", Popup::Type::YesNo, RecordInto(answers));
                }});
    popup.Show("Second", Popup::Type::Ok, RecordInto(answers));
    player.Wait(0.3f);
    player.Screenshot("question");
    EXPECT_FALSE(player.IsVisible("Ok"));

    player.Tap("No");
    EXPECT_EQ(player.TextOf("Message"), "Second");
    EXPECT_FALSE(player.IsVisible("Yes"));
    player.Tap("Ok");
    EXPECT_EQ(player.TextOf("Message"), "Third");
    player.Tap("Yes");

    EXPECT_THAT(answers, ElementsAre(false, true, true));
    EXPECT_FALSE(popup.IsActive());
}

TEST_F(PopupTest, TheBoxGrowsWithItsTextButStaysOnScreen)
{
    // The short text comes last, so the box must also shrink again after the forty sentences.
    for (const int sentences : {8, 40, 1})
    {
        std::string text;
        for (int i = 0; i < sentences; ++i)
            text += "The castle gates are shut for repairs. ";
        popup.Show(text);
        player.Wait(0.3f);
        player.Screenshot("notice-" + std::to_string(sentences));

        EXPECT_THAT(player.ScreenFaults(), IsEmpty());
        // Y grows upwards here: the lower edge of the message lies above the upper edge of the
        // button.
        EXPECT_GT(Find("Message").worldRect().min.y, Find("Ok").worldRect().max.y);
        player.Tap("Ok");
    }
}

TEST_F(PopupTest, BackSaysNoToAQuestionAndOkToANotice)
{
    popup.Show("Sure?", Popup::Type::YesNo, RecordInto(answers));
    popup.Show("Done", Popup::Type::Ok, RecordInto(answers));
    // One Close answers one message. The box stays on the stack for the queued notice, which the
    // second Close then answers with true.
    stack().Close();
    stack().Close();

    EXPECT_THAT(answers, ElementsAre(false, true));
    EXPECT_FALSE(stack().CanClose());
}

TEST_F(PopupTest, BackDoesNotAnswerAgainAfterATap)
{
    popup.Show("Resume?", Popup::Type::YesNo, RecordInto(answers));
    player.Tap("Yes");
    // The answered box can still be closed at this point, so Close really reaches it and must not
    // add a second answer.
    ASSERT_TRUE(stack().CanClose());
    stack().Close();

    EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(PopupTest, AWindowOpenedByClosingStaysOnTheStackAndADestroyedOneCostsNoKeyPress)
{
    BuildOnCanvas(R"(<Use template="MessageBox" name="Other"/> <Use template="MessageBox" name="Doomed"/>)");
    Popup& other = Find<Popup>("Other");
    // Opens another window from within Close. The stack must not drop that new entry when it
    // finishes removing this one.
    popup.Show("First", Popup::Type::Ok, {popup, [&](bool) { other.Show("Opened meanwhile"); }});
    Find<Popup>("Doomed").Show("Gone");
    Find("Doomed").Destroy();
    Step();

    // "Doomed" was shown last and is destroyed, yet this single Close has to get past it to
    // "First".
    stack().Close();
    EXPECT_TRUE(other.IsActive());
    stack().Close();
    EXPECT_FALSE(other.IsActive());

    other.Show("Gone too");
    other.node().Destroy();
    Step();
    EXPECT_FALSE(stack().CanClose());
}

using WindowTest = WidgetFixture;

TEST_F(WindowTest, OnlyAPressOutsideClosesIt)
{
    BuildOnCanvas(R"(<Image name="Hint" size="200 200"><ClickOutsideClose/></Image>)");
    player.Tap("Hint");
    player.Wait(0.5f);
    EXPECT_TRUE(player.IsVisible("Hint"));

    // The hint is 200 by 200 around the centre, so this corner lies outside. It stays active at
    // first because closing takes a moment.
    player.Tap(Vec2(20, 20));
    EXPECT_TRUE(Find("Hint").IsActive());
    player.Wait(0.35f);
    EXPECT_FALSE(Find("Hint").IsActive());
}

TEST_F(WindowTest, OneOpenedAgainWhileItFadesOutStaysOpen)
{
    BuildOnCanvas(R"(<Use template="LoadingScreen" name="Window"/>)");
    auto& window = Find<CanvasGroup>("Window");
    int closed = 0;
    Fading::In(window);
    Fading::Out(window, 0.3f, CountInto(closed));
    RunFor(0.2f);
    // Interrupts the fade-out after 0.2 of its 0.3 s. The old fade must be dropped along with its
    // callback, or the window would still close during the next second.
    Fading::In(window);
    RunFor(1);
    player.Screenshot("loading-screen");
    EXPECT_TRUE(window.IsActive());
    EXPECT_EQ(window.alpha, 1);
    EXPECT_EQ(closed, 0);

    Fading::Out(window, 0.3f, CountInto(closed));
    RunFor(0.35f);
    EXPECT_FALSE(window.IsActive());
    EXPECT_EQ(closed, 1);
}

class WaitingTest : public WidgetFixture
{
protected:
    static Task<int> Request(Owner, float seconds)
    {
        co_await Wait::Seconds(seconds);
        co_return 7;
    }

    static Task<> Ask(Owner, WaitingTest* test, float seconds)
    {
        // The request belongs to the process and not to the asker, so it runs on when the window's
        // lifetime ends.
        const Task<int> request = Request(Owner::Process(), seconds);
        test->answers.push_back(co_await WithOverlayWhenLate(request, RecordInto(test->overlay)));
    }

    std::vector<int> answers;
    std::vector<bool> overlay;
    // Renewing it ends the tasks started with it. Declared last, it is destroyed before the
    // vectors those tasks write to.
    Lifetime window;
};

TEST_F(WaitingTest, TheOverlayShowsOnlyForALateAnswerAndGoesEvenWithoutTheAsker)
{
    Ask(window, this, 0.9f);
    // An answer after 0.9 s brings no overlay, while a wait of 1.1 s does, so the threshold lies
    // between the two.
    RunFor(2);
    EXPECT_THAT(answers, ElementsAre(7));
    EXPECT_THAT(overlay, IsEmpty());

    Ask(window, this, 2);
    RunFor(1.1f);
    EXPECT_THAT(overlay, ElementsAre(true));
    // The asker goes away while the overlay is up; it must still be taken down.
    window.Renew();
    RunFor(1);
    EXPECT_THAT(overlay, ElementsAre(true, false));
}

TEST_F(WaitingTest, ASecondTapIsIgnoredUntilTheAnswerHasCome)
{
    OneAtATime purchase;
    // Run gets a function and not a started task, so an ignored tap sends no request. Three taps
    // give two answers because the second falls within the first one's 0.5 s.
    const auto tap = [&] { purchase.Run([this] { return Ask(window, this, 0.5f); }); };
    tap();
    tap();
    RunFor(0.6f);
    tap();
    RunFor(0.6f);
    EXPECT_EQ(answers.size(), 2u);
}

} // namespace

} // namespace ox
