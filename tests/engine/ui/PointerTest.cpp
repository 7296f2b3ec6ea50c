/*
 * Tests how pointer, key and focus input reaches the handlers on nodes. List, Card and Icon lie
 * inside one another at the centre of the screen, and Icon has no handler, so its events pass to
 * the nodes above. Watch attaches a witness, which writes what it hears into one list shared by
 * the fixture, and Heard hands that list over and empties it between gestures. The order of events
 * across nodes is thereby checked along with the events themselves.
 */
#include "engine/ui/Pointer.h"
#include "engine/ui/Input.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

#include <utility>

namespace ox
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

/// Writes what it hears into a shared list, as "Node.event", a run of the same event once.
struct Witness : Component
{
    // Set by Watch right after the component is added. Hear uses it unchecked, so a witness must
    // not be added in any other way.
    std::vector<std::string>* heard = nullptr;
    // Optional. It runs after the event has been recorded, so an event still shows in the list
    // when its reaction throws or destroys the node.
    std::function<void(std::string_view event)> react;

    void Hear(const std::string& event)
    {
        const std::string line = node().name + "." + event;
        // A drag sends one event for each frame of movement. Joining repeats keeps the expected
        // lists independent of how many frames a gesture takes.
        if (heard->empty() || heard->back() != line)
            heard->push_back(line);
        if (react)
            react(event);
    }
    void OnApplicationFocus(bool focused) override { Hear(focused ? "focus" : "blur"); }
};

struct PressWitness : Witness, IPressHandler
{
    void OnPointerDown(const PointerEvent&) override { Hear("down"); }
    void OnPointerUp(const PointerEvent&) override { Hear("up"); }
    void OnPointerClick(const PointerEvent&) override { Hear("click"); }
};

struct DragWitness : Witness, IDragHandler
{
    // The sum of the deltas, which shows whether any part of the movement was lost.
    Vec2 travelled{0};

    void OnBeginDrag(const PointerEvent&) override { Hear("begin"); }
    void OnDrag(const PointerEvent& event) override
    {
        travelled += event.delta;
        Hear("drag");
    }
    void OnEndDrag(const PointerEvent&) override { Hear("end"); }
};

struct HoverWitness : Witness, IHoverHandler
{
    void OnPointerEnter(const PointerEvent&) override { Hear("enter"); }
    void OnPointerExit(const PointerEvent&) override { Hear("exit"); }
};

class PointerTest : public EngineFixture
{
protected:
    PointerTest()
    {
        Build(R"(<Canvas name="Ui" sortingOrder="100">
                   <Image name="List" size="600 600">
                     <Image name="Card" size="200 200"><Image name="Icon" size="50 50"/></Image>
                   </Image>
                 </Canvas>)");
    }

    template <class T>
    T& Watch(const char* path)
    {
        T& witness = player.Find(path).Add<T>();
        witness.heard = &_heard;
        return witness;
    }

    std::vector<std::string> Heard() { return std::exchange(_heard, {}); }

    const Vec2 middle{360, 640};

private:
    std::vector<std::string> _heard;
};

TEST_F(PointerTest, AClickNeedsPressAndReleaseOnTheSameHandler)
{
    Watch<PressWitness>("Card");
    player.Tap("Icon");
    EXPECT_THAT(Heard(), ElementsAre("Card.down", "Card.up", "Card.click"));

    // 80 to the side is outside Icon, which reaches 25, but still on Card, which reaches 100.
    // Press and release share a handler, so it is a click.
    player.Drag("Icon", middle + Vec2(80, 0));
    EXPECT_THAT(Heard(), ElementsAre("Card.down", "Card.up", "Card.click"));

    // At 200 the release falls on List. Card still hears the end of its press, but no click.
    player.Drag("Icon", middle + Vec2(200, 0));
    EXPECT_THAT(Heard(), ElementsAre("Card.down", "Card.up"));

    player.Drag(middle + Vec2(200, 0), "Icon");
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(PointerTest, ADragGoesToTheNearestEnabledHandlerAndCancelsTheClick)
{
    Watch<PressWitness>("Card");
    Watch<DragWitness>("List");
    DragWitness& card = Watch<DragWitness>("Card");

    // Too short a movement to count as a drag, so it remains a click.
    player.Swipe("Icon", {5, 5});
    EXPECT_THAT(Heard(), ElementsAre("Card.down", "Card.up", "Card.click"));

    player.Swipe("Icon", {48, 0});
    EXPECT_THAT(Heard(), ElementsAre("Card.down", "Card.begin", "Card.drag", "Card.up", "Card.end"));
    // The full 48 arrive, including the part travelled before the drag was recognised.
    EXPECT_EQ(card.travelled, Vec2(48, 0));

    card.SetEnabled(false);
    player.Swipe("Icon", {48, 0});
    // The drag now belongs to another node than the press, so Card hears its release before the
    // drag begins. When Card held both, the release came at the end.
    EXPECT_THAT(Heard(), ElementsAre("Card.down", "Card.up", "List.begin", "List.drag", "List.end"));
}

TEST_F(PointerTest, APressCanLockTheDragAndHearsItsReleaseEvenWhenHidden)
{
    DragWitness& list = Watch<DragWitness>("List");
    PressWitness& card = Watch<PressWitness>("Card");
    card.react = [&](std::string_view event) {
        // The press switches the list off and the release switches it on again, so a release that
        // went missing would leave it disabled.
        list.SetEnabled(event != "down");
        card.SetActive(false);
    };
    player.Swipe("Icon", {48, 0});
    EXPECT_THAT(Heard(), ElementsAre("Card.down", "Card.up"));
    EXPECT_TRUE(list.enabled());
}

TEST_F(PointerTest, AHandlerDestroyedInMidDragHearsNoMore)
{
    Watch<PressWitness>("Card");
    DragWitness& card = Watch<DragWitness>("Card");
    card.react = [&](std::string_view) { card.node().Destroy(); };
    player.Swipe("Icon", {120, 0});
    // Destroy is called at the beginning of the drag. The first movement still arrives, but
    // neither the release nor the end of the drag does.
    EXPECT_THAT(Heard(), ElementsAre("Card.down", "Card.begin", "Card.drag"));
}

TEST_F(PointerTest, AnExceptionInOneHandlerDoesNotStopTheOthers)
{
    Watch<PressWitness>("Card").react = [](std::string_view event) {
        if (event == "up")
            throw std::runtime_error("broken handler");
    };
    // Announced beforehand, because the exception is caught and reported as an error instead of
    // reaching the test.
    ExpectError("broken handler");
    player.Tap("Card");
    EXPECT_THAT(Heard(), ElementsAre("Card.down", "Card.up", "Card.click"));
}

TEST_F(PointerTest, HoveringReachesEveryHandlerAbove)
{
    Watch<HoverWitness>("List");
    Watch<HoverWitness>("Card");
    player.MoveTo("Icon", 1);
    // The handlers are told from the inside out, starting with the one nearest to Icon.
    EXPECT_THAT(Heard(), ElementsAre("Card.enter", "List.enter"));
    player.MoveTo(middle + Vec2(200, 0));
    // The pointer is still on List, which therefore hears neither an exit nor a second enter.
    EXPECT_THAT(Heard(), ElementsAre("Card.exit"));
}

TEST_F(PointerTest, LosingFocusEndsTheGestureWithoutAClick)
{
    Watch<PressWitness>("Card");
    player.Press("Card");
    Input::PostFocus(false);
    Step();
    EXPECT_FALSE(Input::IsPointerHeld());
    // The press has already ended, so the real release adds nothing to the list.
    player.Release();
    EXPECT_THAT(Heard(), ElementsAre("Card.down", "Card.blur", "Card.up"));
}

TEST_F(PointerTest, EventsOfOneSlowFrameAreSeenOneAfterAnother)
{
    Input::PostKey(Key::Back, true);
    Input::PostKey(Key::Back, false);
    Input::PostPointerMove({10, 20});
    Input::PostPointerButton(PointerButton::Primary, true);
    Input::PostPointerMove({30, 40});
    Input::PostPointerButton(PointerButton::Primary, false);

    // A step stops before an event that would hide an earlier one. Here it takes the key going
    // down and leaves its release for the next step, so a short press is not missed.
    Step();
    EXPECT_TRUE(Input::KeyWentDown(Key::Back));
    Step();
    EXPECT_FALSE(Input::IsKeyHeld(Key::Back));
    EXPECT_TRUE(Input::PointerWentDown());
    // The move to 30, 40 came after the press and is held back, so the press is seen at the place
    // where it happened.
    EXPECT_EQ(Input::pointerPosition(), Vec2(10, 20));
    Step();
    EXPECT_TRUE(Input::PointerWentUp());
    EXPECT_EQ(Input::pointerPosition(), Vec2(30, 40));
    Step();
    EXPECT_FALSE(Input::PointerWentUp());
}

TEST_F(PointerTest, AColliderInTheWorldCanBeDraggedWhereNoInterfaceCoversIt)
{
    Build(R"(<Node name="World">
               <Camera orthographicSize="320" at="100 100"/>
               <Node name="Unit" at="100 -130"><Collider size="40 40"/></Node>
             </Node>)");
    DragWitness& unit = Watch<DragWitness>("Unit");
    // The camera shows 320 units for half the height of 1280, or 2 pixels to a unit. The unit lies
    // 230 below its centre, at a screen height of 640 - 460 = 180, clear of List, which starts at
    // 340. Once begun, the drag continues across the interface.
    player.Drag("Unit", middle);
    EXPECT_THAT(Heard(), ElementsAre("Unit.begin", "Unit.drag", "Unit.end"));

    // This is the camera's centre and so the middle of the screen, where Icon lies on top.
    unit.node().SetPosition(Vec2(100, 100));
    EXPECT_THAT([&] { player.Tap("Unit"); }, ThrowsMessage<DriverError>(HasSubstr("covered by Ui/List/Card/Icon")));
}

} // namespace
} // namespace ox
