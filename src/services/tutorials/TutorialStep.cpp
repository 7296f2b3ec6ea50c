#include "services/tutorials/TutorialStep.h"

#include "battle/board/Board.h"
#include "battle/board/view/TouchCamera2.h"
#include "engine/audio/Audio.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "foundations/common/Nodes.h"
#include "foundations/common/WorkTimer.h"
#include "foundations/ui/windows/Fading.h"
#include "services/tutorials/TutorialPanel.h"

#include <glm/common.hpp>

#include <algorithm>
#include <optional>
#include <utility>

namespace ox
{

namespace
{

/// A picture no larger than this across is a thing of its own, an icon, a pill, a bar or a row, which a frame must
/// pass by; a larger one is a surface that frames may lie across. In canvas units.
constexpr float LargestThing = 100;

/// How opaque the node is drawn, after the canvas groups above it.
float GroupAlpha(const Node& node)
{
    float alpha = 1;
    for (const Node* above = &node; above; above = above->parent())
        if (const auto* group = above->Get<CanvasGroup>(); group && group->enabled())
            alpha *= group->alpha;
    return alpha;
}

/// The boxes on the screen that the lines of the view's texts fill, and those of its icons, pills, bars and rows,
/// leaving out what lies within `apart`. `unitsPerPoint` measures them in canvas units.
std::vector<Rect> ThingsOf(const Node& view, const Node& apart, float unitsPerPoint)
{
    std::vector<Rect> boxes;
    const auto isDrawn = [&](const Graphic& graphic) {
        return graphic.enabled() && graphic.color.a > 0 && !graphic.node().IsWithin(apart) &&
               GroupAlpha(graphic.node()) > 0;
    };
    for (const Text* label : view.GetAllInChildren<Text>())
        if (isDrawn(*label) && !label->text.empty())
            boxes.push_back(Pointer::ScreenRectOf(label->node(), label->LinesBox()));
    for (const Image* picture : view.GetAllInChildren<Image>())
    {
        const Rect box = Pointer::ScreenRectOf(picture->node());
        if (isDrawn(*picture) && std::min(box.width(), box.height()) * unitsPerPoint <= LargestThing)
            boxes.push_back(box);
    }
    return boxes;
}

bool Overlaps(const Rect& a, const Rect& b)
{
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

Rect Union(const Rect& a, const Rect& b)
{
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

/// How far beyond `box` the hole may reach on each side, up to `margin`, without a thing of `beyond` coming under its
/// edge: the low sides first, then the high ones.
std::pair<Vec2, Vec2> ClearMargins(const Rect& box, Vec2 margin, const std::vector<Rect>& beyond)
{
    Vec2 low = margin;
    Vec2 high = margin;
    const Rect reach{box.min - margin, box.max + margin};
    for (const Rect& thing : beyond)
    {
        if (!Overlaps(reach, thing))
            continue;
        for (int axis = 0; axis < 2; ++axis)
        {
            const int other = 1 - axis;
            // Only a thing beside the box on this axis stands in the way of that side.
            if (thing.max[other] <= box.min[other] || box.max[other] <= thing.min[other])
                continue;
            if (thing.max[axis] <= box.min[axis])
                low[axis] = std::min(low[axis], box.min[axis] - thing.max[axis]);
            if (box.max[axis] <= thing.min[axis])
                high[axis] = std::min(high[axis], thing.min[axis] - box.max[axis]);
        }
    }
    return {low, high};
}

} // namespace

Gesture TutorialStep::gesture() const
{
    if (AwaitsTap() && target)
        return {&focus->node(), nullptr};
    return _triggerType == TriggerType::Condition && hint && !_check() ? hint() : Gesture();
}

void TutorialStep::SetClick(Callback<> callback, int count)
{
    _triggerType = TriggerType::Click;
    _count = count;
    _callback = std::move(callback);
}

void TutorialStep::SetDelay(float time, Callback<> callback)
{
    _triggerType = TriggerType::Delay;
    _time = time;
    _callback = std::move(callback);
    if (nextButton)
        nextButton->SetActive(false);
}

void TutorialStep::SetCameraMove(Callback<> callback)
{
    _triggerType = TriggerType::CameraMove;
    _callback = std::move(callback);
    Board::Instance->touchCamera->RemoveListener(this);
    Board::Instance->touchCamera->AddListener(this);
}

void TutorialStep::SetCondition(std::function<bool()> check, Callback<> callback)
{
    _triggerType = TriggerType::Condition;
    _check = std::move(check);
    _callback = std::move(callback);
}

void TutorialStep::OnEnable()
{
    if (tapArea)
        tapArea->SetActive(_triggerType == TriggerType::Click && !target);
    // The player meets a condition by working on what lies in the hole. On any other page that is only on show.
    if (focus)
        focus->node().Get<Image>()->raycastTarget = _triggerType != TriggerType::Condition;
    if (_triggerType == TriggerType::Delay)
        WorkTimer::Do(_showing, _time, [this] { EndDelay(); });
}

void TutorialStep::OnDisable()
{
    _showing.Renew();
    _isListening = false;
    _awaitsNext = false;
    if (nextButton)
        nextButton->SetActive(false);
    if (focus)
        Tween::KillAll(focus->targetGraphic);
}

void TutorialStep::Update()
{
    if (_triggerType == TriggerType::Condition && _check())
        _callback();
    else if (AwaitsTap() && target)
        ForwardPointer();
}

/// Lets the real button look pressed under the page's own.
void TutorialStep::ForwardPointer()
{
    if (!Utility::IsPointerOver(focus->node()))
        return;
    Pointer::SendEnter(target->node());
    if (Input::PointerWentDown())
        Pointer::SendDown(target->node());
}

void TutorialStep::EndDelay()
{
    if (!nextButton)
    {
        _callback();
        return;
    }
    _awaitsNext = true;
    Fading::In(nextButton->node().GetOrAdd<CanvasGroup>());
}

void TutorialStep::OnClick()
{
    if (!AwaitsTap())
        return;

    Audio::Play("se_click");
    if (target)
    {
        Pointer::SendUp(target->node());
        target->onClick.Emit();
    }
    if (--_count == 0)
        _callback();
}

void TutorialStep::OnClickNext()
{
    if (_isListening && std::exchange(_awaitsNext, false))
        _callback();
}

void TutorialStep::OnTouch(TouchPhase phase, Vec2, int)
{
    if (phase != TouchPhase::Ended || _triggerType != TriggerType::CameraMove)
        return;
    Board::Instance->touchCamera->RemoveListener(this);
    _callback();
}

void TutorialStep::FollowSpots()
{
    std::optional<Rect> box;
    for (const Ref<Node>& spot : spots)
    {
        if (!spot || (box && !spot->IsActiveInHierarchy()))
            continue;
        const Rect area = Pointer::ScreenRectOf(*spot);
        box = box ? Rect{glm::min(box->min, area.min), glm::max(box->max, area.max)} : area;
    }
    if (box)
        Cover(*box);
}

void TutorialStep::PlaceFocus(Rect screenBox)
{
    spots.clear();
    Cover(screenBox);
}

void TutorialStep::PlaceFocusAround(Rect screenBox, const Node& view)
{
    spots.clear();
    _focused = screenBox;
    const Node& space = *focus->node().parent();
    const Vec2 unitsPerPoint = glm::abs(Pointer::ToLocal(space, Vec2(1)) - Pointer::ToLocal(space, Vec2(0)));
    // The tutorial's own speech and hand lie over all.
    const TutorialPanel* tutorial = node().GetInParent<TutorialPanel>();
    const std::vector<Rect> things =
        ThingsOf(view, tutorial ? tutorial->node() : node(), std::max(unitsPerPoint.x, unitsPerPoint.y));

    // What pokes out of the box is taken in, and what pokes out of that, but not what only lies near: the hole does
    // not creep along a row of neighbours.
    Rect box = screenBox;
    std::vector<Rect> beyond = things;
    for (std::size_t taken = 1; taken > 0;)
        taken = std::erase_if(beyond, [&](const Rect& thing) {
            if (!Overlaps(box, thing))
                return false;
            box = Union(box, thing);
            return true;
        });
    const auto [low, high] = ClearMargins(box, spotMargin / unitsPerPoint, beyond);
    LayFocus({Pointer::ToLocal(space, box.min - low), Pointer::ToLocal(space, box.max + high)});
}

void TutorialStep::Cover(Rect screenBox)
{
    _focused = screenBox;
    const Node& space = *focus->node().parent();
    LayFocus(
        {Pointer::ToLocal(space, screenBox.min) - spotMargin, Pointer::ToLocal(space, screenBox.max) + spotMargin});
}

void TutorialStep::LayFocus(Rect box)
{
    Node& hole = focus->node();
    const Node& space = *hole.parent();

    // The hole reaches the screen's edge at most, so a spot at the edge stays wholly lit and can be tapped there.
    const Rect screen{Pointer::ToLocal(space, Vec2(0)), Pointer::ToLocal(space, Screen::size())};
    const Vec2 min = glm::clamp(box.min, screen.min, screen.max);
    const Rect laid{min, glm::clamp(box.max, min, screen.max)};
    hole.SetLocalPosition(laid.center());
    hole.SetSize(laid.size());
    KeepFrameOnScreen();
}

void TutorialStep::KeepFrameOnScreen()
{
    Node& hole = focus->node();
    if (_frameOffsets.empty())
        for (const Node* part : hole.children())
            _frameOffsets.emplace_back(part->offsetMin(), part->offsetMax());

    // Where the frame around the hole would run past the screen, it is drawn just inside the hole instead.
    const Rect screen{Pointer::ToLocal(hole, Vec2(0)), Pointer::ToLocal(hole, Screen::size())};
    for (std::size_t i = 0; i < hole.children().size() && i < _frameOffsets.size(); ++i)
    {
        Node& part = *hole.children()[i];
        const auto& [offsetMin, offsetMax] = _frameOffsets[i];
        part.SetOffsets(offsetMin, offsetMax);
        const Rect area = Pointer::ScreenRectOf(part);
        const Vec2 low = glm::max(screen.min - Pointer::ToLocal(hole, area.min), Vec2(0));
        const Vec2 high = glm::max(Pointer::ToLocal(hole, area.max) - screen.max, Vec2(0));
        part.SetOffsets(offsetMin + low, offsetMax - high);
    }
}

void TutorialStep::Bind(Binder& bind)
{
    bind.Optional("focus", focus);
    bind.Field("spots", spots);
    bind.Field("spotMargin", spotMargin);
    if (bind.Optional("target", target) && !focus)
        bind.Fail("needs a focus to take the taps");
    bind.Optional("tapArea", tapArea);
    bind.Optional("nextButton", nextButton);
    bind.Handler("OnClick", &TutorialStep::OnClick);
    bind.Handler("OnClickNext", &TutorialStep::OnClickNext);
}

} // namespace ox
