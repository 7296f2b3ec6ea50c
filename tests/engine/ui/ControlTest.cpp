/*
 * Drives buttons, toggles, sliders, dropdowns and input fields the way a user would, through a
 * simulated player, and checks both what they show and what they report. Show puts the markup on a
 * canvas and hands back the control to test. Record collects the values a signal sends, so a test
 * can tell a silent change from a reported one. Input that is posted directly takes effect at the
 * next Step.
 */
#include "engine/audio/Audio.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

namespace ox
{
namespace
{

using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

class ControlTest : public EngineFixture
{
protected:
    /// Puts the nodes on a canvas and returns the control named "It".
    template <class T>
    T& Show(const std::string& nodes)
    {
        // The CanvasGroup sits on the canvas itself, so a test can switch off all controls below
        // it at once.
        Build(R"(<Canvas name="Ui" sortingOrder="100"><CanvasGroup/>)" + nodes + "</Canvas>");
        return *player.Find("It").Get<T>();
    }

    // The subscription shares ownership of the list, so values can still arrive safely whichever
    // of the two ends first. The process owns the subscription, so it is not tied to any node of
    // the scene.
    template <class T>
    static std::shared_ptr<std::vector<T>> Record(Signal<T>& signal)
    {
        auto values = std::make_shared<std::vector<T>>();
        signal.Add(Owner::Process(), [values](T value) { values->push_back(value); });
        return values;
    }
};

TEST_F(ControlTest, AButtonLooksPressedOnlyWhileThePointerHoldsIt)
{
    const Button& button = Show<Button>(R"(<Use template="TextButton" name="It" text="Buy"/>)");
    const Node& label = player.Find("Label");
    const float restY = label.anchoredPosition.y;
    // Besides answering, this checks that sprite and label agree: the label sits lower by sink
    // exactly while the pressed sprite shows.
    const auto looksPressed = [&] {
        const bool pressed = button.targetGraphic->overrideSprite == button.pressedSprite;
        EXPECT_EQ(label.anchoredPosition.y, pressed ? restY - button.sink : restY);
        return pressed;
    };

    player.Press("It");
    EXPECT_TRUE(looksPressed());
    // The pointer is still held down. Leaving the button lifts its look, and coming back presses
    // it again.
    player.MoveTo(Vec2(10, 10));
    EXPECT_FALSE(looksPressed());
    player.MoveTo("It");
    EXPECT_TRUE(looksPressed());
    // Hidden in mid-press, the button has to drop its pressed look without waiting for a release.
    button.node().SetActive(false);
    EXPECT_FALSE(looksPressed());
}

TEST_F(ControlTest, AButtonClicksAndSoundsOnlyWhileInteractable)
{
    Button& button = Show<Button>(R"(<Use template="TextButton" name="It" text="Buy"/>)");
    int clicks = 0;
    button.onClick.Add(button, [&] { ++clicks; });
    player.Tap("It");
    EXPECT_EQ(clicks, 1);

    button.interactable = false;
    player.Tap("It");
    EXPECT_EQ(button.targetGraphic->overrideSprite, button.disabledSprite);
    // Switched back on, so that the canvas group alone blocks the third tap.
    button.interactable = true;
    player.Find("Ui").Get<CanvasGroup>()->interactable = false;
    player.Tap("It");
    EXPECT_EQ(clicks, 1);
    // One entry for three taps: a blocked tap makes no sound either.
    EXPECT_THAT(Audio::history(), ElementsAre("se_click"));
}

TEST_F(ControlTest, AForwardedPressEndsWithThePointerEvenWithoutItsRelease)
{
    // Hole comes later and fills the canvas, so it takes the real press, and with it the release.
    const Button& button = Show<Button>(R"(<Use template="TextButton" name="It"/><Button name="Hole" anchor="fill"/>)");
    player.Press("Hole");
    // The button hears of the press through this call alone. It has to notice by itself that the
    // pointer has gone up.
    Pointer::SendDown(button.node());
    Step();
    EXPECT_EQ(button.targetGraphic->overrideSprite, button.pressedSprite);
    player.Release();
    EXPECT_FALSE(button.targetGraphic->overrideSprite);
}

TEST_F(ControlTest, AToggleFlipsAndShowsItsCheck)
{
    const auto values = Record(Show<Toggle>(R"(<Use template="CheckBox" name="It"/>)").onValueChanged);
    EXPECT_FALSE(player.IsVisible("Check"));
    player.Tap("It");
    EXPECT_TRUE(player.IsVisible("Check"));
    player.Tap("It");
    EXPECT_THAT(*values, ElementsAre(true, false));
}

TEST_F(ControlTest, ExactlyOneToggleOfAGroupStaysOn)
{
    Toggle& first = Show<Toggle>(R"(<Use template="Tab" name="It" group="#Ui" isOn="true" at="-200 0"/>
                                    <Use template="Tab" name="Other" group="#Ui"/>
                                    <Use template="Tab" name="Alone" isOn="true" at="200 0"/>)");
    const auto values = Record(first.onValueChanged);
    // Tapping the toggle that is already on must not switch it off, since the group would then
    // have none. It sends no value either.
    player.Tap("It");
    player.Tap("Other");
    EXPECT_FALSE(player.IsVisible("It/Selected"));
    EXPECT_TRUE(player.IsVisible("Other/Selected"));

    // Set silently, the group still switches Other off. Alone belongs to no group and stays as it
    // is.
    first.SetOnWithoutNotify(true);
    EXPECT_FALSE(player.IsVisible("Other/Selected"));
    EXPECT_TRUE(player.IsVisible("Alone/Selected"));
    // The one value is from the tap on Other, which switched this toggle off.
    EXPECT_THAT(*values, ElementsAre(false));
}

TEST_F(ControlTest, ASliderFollowsThePointerAndStopsAtItsEnds)
{
    Slider& slider = Show<Slider>(R"(<Use template="SliderBar" name="It" size="256 72" scale="2" value="1"/>)");
    const auto values = Record(slider.onValueChanged);
    // The bar is 512 wide on screen (256 at scale 2), yet 100 left of the centre at 360 gives
    // 0.25. The handle therefore travels 400 and not the full width, and its centre lands under
    // the pointer.
    player.Tap(Vec2(260, 640));
    EXPECT_FLOAT_EQ(slider.handleRect->position().x, 260);
    EXPECT_FLOAT_EQ(slider.fillRect->anchorMax.x, 0.25f);

    // The pointer ends beyond the right end, so the value stops at 1.
    player.Drag("Handle", Vec2(700, 100), 1);
    // Limited to 0 and not reported. The tap below would move the value to the middle if the
    // slider still reacted.
    slider.SetValueWithoutNotify(-3);
    slider.interactable = false;
    player.Tap("It");
    EXPECT_EQ(slider.value(), 0);
    EXPECT_THAT(*values, ElementsAre(0.25f, 1));
}

TEST_F(ControlTest, ADropdownOpensAtItsChoiceAndTakesAnother)
{
    Dropdown& dropdown = Show<Dropdown>(R"(<Use template="Select" name="It" anchor="bottom"/>)");
    dropdown.SetOptions({"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"});
    // There are twelve options, so 99 is limited to index 11, the "l".
    dropdown.SetValueWithoutNotify(99);
    const auto values = Record(dropdown.onValueChanged);
    EXPECT_EQ(player.TextOf("It"), "l");

    player.Tap("It");
    // The list opens scrolled to the current choice, which leaves the second option out of view
    // until the player scrolls.
    EXPECT_TRUE(player.CanTap("Option[11]"));
    EXPECT_FALSE(player.IsVisible("Option[1]"));
    player.ScrollTo("Option[1]");
    player.Tap("Option[1]");
    EXPECT_EQ(player.TextOf("It"), "b");
    EXPECT_THAT(*values, ElementsAre(1));
    EXPECT_FALSE(player.IsVisible("DropdownList"));
}

TEST_F(ControlTest, ADropdownClosesUnchangedOnATapOutsideOnBackAndWithItsWindow)
{
    const Dropdown& dropdown = Show<Dropdown>(R"(<Use template="Select" name="It" options="King, Queen"/>)");
    // The last way destroys the canvas together with the dropdown, so it has to stay last.
    const std::function<void()> ways[] = {
        [&] { player.Tap(Vec2(10, 10)); },
        [&] {
            Input::PostKey(Key::Back, true);
            Step();
            EXPECT_FALSE(Input::KeyWentDown(Key::Back)) << "the window behind would close too";
        },
        [&] { player.Find("Ui").Destroy(); },
    };
    for (const auto& close : ways)
    {
        player.Tap("It");
        ASSERT_TRUE(player.IsVisible("DropdownList"));
        // Checked on opening, which covers the way that closed the list the round before. After
        // the last way there is no dropdown left to ask.
        EXPECT_EQ(dropdown.value(), 0);
        close();
        Step(2);
        EXPECT_FALSE(player.IsVisible("DropdownList"));
    }
}

TEST_F(ControlTest, AnInputFieldEditsWholeCharactersAtItsCaret)
{
    InputField& field = Show<InputField>(R"(<Use template="TextField" name="It"/>)");
    const auto ends = Record(field.onEndEdit);
    player.Type("It", "a왕😀z");
    EXPECT_FALSE(player.IsVisible("Placeholder"));
    // Left and Backspace remove the emoji whole. Backspace at the start does nothing. Right and
    // Delete then remove 왕, which leaves "az" with the caret after the a.
    for (const Key key : {Key::Left, Key::Backspace, Key::Home, Key::Backspace, Key::Right, Key::Delete})
        player.PressKey(key);
    player.Type("<b>");
    // Typed tags are shown as plain characters and not read as markup.
    EXPECT_EQ(player.TextOf("It/Text"), "a<b>z");

    // A tap at the left edge of the text puts the caret before the first character.
    player.Tap(Pointer::ScreenRectOf(field.textComponent->node()).min + Vec2(1, 20));
    player.Type("!");
    player.PressKey(Key::Enter);
    EXPECT_THAT(*ends, ElementsAre("!a<b>z"));
    EXPECT_FALSE(Input::textArea());
}

TEST_F(ControlTest, APasteIsCutToOneLineAndToTheLimit)
{
    const InputField& field = Show<InputField>(R"(<Use template="TextField" name="It" characterLimit="6"/>)");
    player.Type("It", "ab");
    player.PressKey(Key::Left);
    Clipboard::SetText("1\r\n2\t3😀");
    player.PressKey(Key::Paste);
    // The paste goes in between a and b, without its line break and tab. The emoji would be the
    // sixth character but is left out, so the limit counts it as more than one and does not split
    // it.
    EXPECT_EQ(field.text(), "a123b");
}

TEST_F(ControlTest, ACompositionShowsAtOnceAndCountsWhenCommittedOrLeft)
{
    InputField& field = Show<InputField>(R"(<Use template="TextField" name="It"/>
                                            <Use template="TextField" name="Next" at="0 -100"/>)");
    const auto values = Record(field.onValueChanged);
    player.Tap("It");
    Input::PostComposition("하");
    Step();
    EXPECT_EQ(player.TextOf("It/Text"), "하");
    // Text still being composed is displayed but is not part of the value yet.
    EXPECT_EQ(field.text(), "");

    Input::PostText("한");
    Input::PostComposition("글");
    // While 글 is being composed, Backspace must not remove the committed 한.
    player.PressKey(Key::Backspace);
    // Typing into the other field takes the focus away, which commits the open composition: 한
    // becomes 한글.
    player.Type("Next", "x");
    EXPECT_THAT(*values, ElementsAre("한", "한글"));
    EXPECT_FALSE(field.isFocused());
}

TEST_F(ControlTest, ALongTextScrollsWithTheCaretAndNeverOverflows)
{
    const InputField& field = Show<InputField>(R"(<Use template="TextField" name="It" size="200 72"/>)");
    player.Type("It", "start of a very long line with an end");
    // The text component holds just the stretch that fits around the caret, so its text is the
    // tail now and the beginning after Home.
    EXPECT_THAT(player.TextOf("It/Text"), EndsWith("an end"));
    EXPECT_FALSE(field.textComponent->Overflows());
    player.PressKey(Key::Home);
    EXPECT_THAT(player.TextOf("It/Text"), StartsWith("start"));
    EXPECT_FALSE(field.textComponent->Overflows());
}

} // namespace
} // namespace ox
