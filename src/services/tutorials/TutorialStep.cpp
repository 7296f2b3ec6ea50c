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

/// A stretch of one screen axis, in points.
struct Span
{
    float low = 0;
    float high = 0;

    bool Overlaps(Span other) const { return low < other.high && other.low < high; }
};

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

/// The least reach from `centre` along the axis, at or beyond `reach`, at which neither edge's band crosses a box that
/// shares the hole's stretch `across` of the other axis. An edge's band runs from `band.first` to `band.second` beyond
/// the reach: from the hole's edge to the frame's outer edge.
float ReachBetween(const std::vector<Rect>& boxes, int axis, float centre, float reach, Span across,
                   std::pair<float, float> band)
{
    const auto& [hole, frame] = band;
    // Each box rules out the reaches at which the band beyond either edge would lie over it.
    const int other = 1 - axis;
    std::vector<Span> ruledOut;
    for (const Rect& box : boxes)
    {
        if (!Span{box.min[other], box.max[other]}.Overlaps(across))
            continue;
        ruledOut.push_back({box.min[axis] - centre - frame, box.max[axis] - centre - hole});
        ruledOut.push_back({centre - box.max[axis] - frame, centre - box.min[axis] - hole});
    }
    // Getting past one box can land the band on another, so go on until none holds it.
    for (bool moved = true; moved;)
    {
        moved = false;
        for (const Span& span : ruledOut)
        {
            if (span.low < reach && reach < span.high)
            {
                reach = span.high;
                moved = true;
            }
        }
    }
    return reach;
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

void TutorialStep::PlaceFocusBetweenLines(Vec2 centre, Vec2 least, const Node& view)
{
    const auto [hole, frame] = FrameBand();
    const Node& space = *focus->node().parent();
    const float unitsPerPoint = std::abs(Pointer::ToLocal(space, Vec2(1)).x - Pointer::ToLocal(space, Vec2(0)).x);
    // The tutorial's own speech and hand lie over all.
    const TutorialPanel* tutorial = node().GetInParent<TutorialPanel>();
    const std::vector<Rect> things = ThingsOf(view, tutorial ? tutorial->node() : node(), unitsPerPoint);
    // Widening the hole brings more rows under its upper and lower edges, and heightening it more columns under its
    // sides, so each is grown in turn until neither needs to.
    Vec2 reach = least;
    for (Vec2 before{-1}; reach != before;)
    {
        before = reach;
        const Span columns{centre.x - reach.x - frame.x, centre.x + reach.x + frame.x};
        reach.y = ReachBetween(things, 1, centre.y, reach.y, columns, {hole.y, frame.y});
        const Span rows{centre.y - reach.y - frame.y, centre.y + reach.y + frame.y};
        reach.x = ReachBetween(things, 0, centre.x, reach.x, rows, {hole.x, frame.x});
    }
    PlaceFocus({centre - reach, centre + reach});
}

std::pair<Vec2, Vec2> TutorialStep::FrameBand() const
{
    const Node& hole = focus->node();
    Vec2 outline{0};
    for (const Node* part : hole.children())
        outline = glm::max(outline, glm::max(-part->offsetMin(), part->offsetMax()));
    for (const auto& [offsetMin, offsetMax] : _frameOffsets)
        outline = glm::max(outline, glm::max(-offsetMin, offsetMax));
    const Node& space = *hole.parent();
    const Vec2 unitsPerPoint = glm::abs(Pointer::ToLocal(space, Vec2(1)) - Pointer::ToLocal(space, Vec2(0)));
    return {spotMargin / unitsPerPoint, (spotMargin + outline) / unitsPerPoint};
}

void TutorialStep::Cover(Rect screenBox)
{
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
