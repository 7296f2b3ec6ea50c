#include "services/tutorials/TutorialHand.h"

#include "engine/core/Time.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Input.h"
#include "engine/ui/Pointer.h"

#include <glm/common.hpp>

namespace ox
{

namespace
{

/// A drag rests at its start, travels, and rests at its goal.
constexpr float RestSeconds = 0.45f;
constexpr float TravelSeconds = 0.9f;

/// Where the fingertip lies from a button's middle, as shares of its size: clear of most of its label.
constexpr Vec2 TipShare{0.3f, -0.2f};
/// What the hand needs to the right of and below a button's middle. It is mirrored where the screen leaves less.
constexpr Vec2 HandRoom{110, 150};

} // namespace

void TutorialHand::Act(const Gesture& gesture)
{
    const bool isShown = gesture.from && !(gesture.to && Input::IsPointerHeld());
    SetActive(isShown);
    goalMark->SetActive(gesture.from && gesture.to);
    if (gesture.to)
        goalMark->SetPosition(Pointer::ScreenRectOf(*gesture.to).center());

    if (!isShown)
        _seconds = 0;
    else if (gesture.to)
        Glide(Pointer::ScreenRectOf(*gesture.from).center(), goalMark->position());
    else
        PointAt(Pointer::ScreenRectOf(*gesture.from));
}

void TutorialHand::PointAt(const Rect& button)
{
    const Vec2 room(Screen::size().x - button.center().x, button.center().y);
    node().localScale = {room.x < HandRoom.x ? -1 : 1, room.y < HandRoom.y ? -1 : 1};
    node().SetPosition(button.center() + button.size() * TipShare * node().localScale);
}

void TutorialHand::Glide(Vec2 from, Vec2 to)
{
    _seconds = std::fmod(_seconds + Time::deltaTime(), TravelSeconds + 2 * RestSeconds);
    node().localScale = Vec2(1);
    node().SetPosition(glm::mix(from, to, glm::smoothstep(RestSeconds, RestSeconds + TravelSeconds, _seconds)));
}

void TutorialHand::Bind(Binder& bind)
{
    bind.Field("goalMark", goalMark);
}

} // namespace ox
