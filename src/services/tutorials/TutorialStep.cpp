#include "services/tutorials/TutorialStep.h"

#include "battle/board/Board.h"
#include "battle/board/view/TouchCamera2.h"
#include "engine/audio/Audio.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/DisplayList.h"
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
#include <span>
#include <utility>

namespace ox
{

namespace
{

/// A picture no larger than this across is a thing of its own, an icon, a pill, a bar or a row, which a frame must
/// pass by; a larger one is a surface that frames may lie across. In canvas units.
constexpr float LargestThing = 100;

/// Fainter pictures count as not drawn.
constexpr float FaintestAlpha = 0.05f;
/// A surface at least this opaque hides what lies beneath it.
constexpr float OpaqueAlpha = 0.9f;
/// Canvas units.
constexpr float ThinnestShown = 8;
/// How many times a hole may grow past what its edges would cut before it stays as it is.
constexpr int MostGrowths = 32;

/// Its box on the screen, as far as the screen and its masks show it.
Rect Shown(const DisplayItem& item, const Rect& box)
{
    const Rect area = item.toScreen.Bounds(box);
    return {glm::max(area.min, item.clip.min), glm::min(area.max, item.clip.max)};
}

bool IsEmpty(const Rect& box)
{
    return box.width() <= 0 || box.height() <= 0;
}

/// What of the box shows beside the opaque surfaces that lie over it; none when they hide it all.
std::optional<Rect> Uncovered(Rect box, std::span<const Rect> surfaces)
{
    for (const Rect& surface : surfaces)
        for (int axis = 0; axis < 2; ++axis)
        {
            const int other = 1 - axis;
            // Only a surface that lies across the whole of the box one way hides a part of it the other way.
            if (surface.min[other] > box.min[other] || box.max[other] > surface.max[other])
                continue;
            if (surface.min[axis] <= box.min[axis] && box.max[axis] <= surface.max[axis])
                return std::nullopt;
            if (surface.min[axis] <= box.min[axis] && box.min[axis] < surface.max[axis])
                box.min[axis] = surface.max[axis];
            else if (surface.min[axis] < box.max[axis] && box.max[axis] <= surface.max[axis])
                box.max[axis] = surface.min[axis];
        }
    return box;
}

/// What shows on the screen, in screen points, of the lines of the view's texts, of its icons, pills, bars and rows,
/// and of the `pieces` of the world, each as far as no opaque surface of the screen that is drawn later hides it.
/// What lies within `apart` is left out. `unitsPerPoint` measures them in canvas units.
std::vector<Rect> ThingsOf(const Node* view, const Node& apart, float unitsPerPoint,
                           const std::vector<Ref<Node>>& pieces)
{
    const std::vector<DisplayItem> drawn = BuildDisplayList();
    // Each box with the number of the surfaces drawn before it.
    std::vector<std::pair<Rect, std::size_t>> found;
    std::vector<Rect> surfaces;
    std::vector<std::optional<std::pair<Rect, std::size_t>>> pieceBoxes(pieces.size());
    for (const DisplayItem& item : drawn)
    {
        const Node& node = item.visual->node();
        const float alpha = item.alpha * item.visual->color.a;
        if (alpha < FaintestAlpha || node.IsWithin(apart))
            continue;
        if (!Canvas::IsOnScreen(node))
        {
            for (std::size_t i = 0; i < pieces.size(); ++i)
            {
                const std::optional<Rect> extent = item.visual->Extent(item.rect);
                if (!pieces[i] || !extent || !node.IsWithin(*pieces[i]))
                    continue;
                const Rect box = Shown(item, *extent);
                if (IsEmpty(box))
                    continue;
                auto& piece = pieceBoxes[i];
                piece = {piece ? Rect{glm::min(piece->first.min, box.min), glm::max(piece->first.max, box.max)} : box,
                         surfaces.size()};
            }
            continue;
        }
        if (const auto* label = dynamic_cast<const Text*>(item.visual))
        {
            if (view && node.IsWithin(*view) && !label->text.empty())
                found.emplace_back(Shown(item, label->LinesBox()), surfaces.size());
            continue;
        }
        const Rect box = Shown(item, item.rect);
        if (!dynamic_cast<const Image*>(item.visual) || IsEmpty(box))
            continue;
        if (std::min(box.width(), box.height()) * unitsPerPoint <= LargestThing)
        {
            if (view && node.IsWithin(*view))
                found.emplace_back(box, surfaces.size());
        }
        else if (alpha >= OpaqueAlpha)
            surfaces.push_back(box);
    }
    for (const auto& piece : pieceBoxes)
        if (piece)
            found.push_back(*piece);

    // A strip narrower than a frame's line that shows beside a surface is no thing to hold.
    const float thinnest = ThinnestShown / unitsPerPoint;
    std::vector<Rect> shown;
    for (const auto& [box, before] : found)
        if (const std::optional<Rect> uncovered = Uncovered(box, std::span(surfaces).subspan(before));
            uncovered && std::min(uncovered->width(), uncovered->height()) >= thinnest)
            shown.push_back(*uncovered);
    return shown;
}

/// The reach from `centre` along the axis at which the thing lies wholly beyond the hole; negative when it lies across
/// the centre.
float ReachShortOf(const Rect& thing, Vec2 centre, int axis)
{
    if (thing.min[axis] >= centre[axis])
        return thing.min[axis] - centre[axis];
    if (thing.max[axis] <= centre[axis])
        return centre[axis] - thing.max[axis];
    return -1;
}

/// Whether the hole, `reach` from `centre` each way, or its frame, `frame` further out, runs across the thing along the
/// axis. A thing that the hole holds is not crossed, nor one beside the frame, nor one that reaches past both edges of
/// the hole along the axis: the hole shows a band of it.
bool IsCrossed(const Rect& thing, Vec2 centre, Vec2 reach, Vec2 frame, int axis)
{
    const int other = 1 - axis;
    const Vec2 outer = reach + frame;
    if (thing.max[other] <= centre[other] - outer[other] || centre[other] + outer[other] <= thing.min[other])
        return false;
    const float low = centre[axis] - reach[axis];
    const float high = centre[axis] + reach[axis];
    if (thing.min[axis] <= low && high <= thing.max[axis])
        return false;
    const auto overlaps = [&](float from, float to) { return thing.min[axis] < to && from < thing.max[axis]; };
    return overlaps(low - frame[axis], low) || overlaps(high, high + frame[axis]);
}

/// Whether an edge of the hole, `reach` from `centre` each way, runs through the thing along the axis: a frame of no
/// width.
bool IsCut(const Rect& thing, Vec2 centre, Vec2 reach, int axis)
{
    return IsCrossed(thing, centre, reach, Vec2(0), axis);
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

std::vector<Ref<Node>> TutorialStep::Pieces() const
{
    return pieces ? pieces() : std::vector<Ref<Node>>();
}

void TutorialStep::PlaceFocus(Rect screenBox)
{
    spots.clear();
    Cover(screenBox);
}

void TutorialStep::PlaceFocusAbout(Vec2 centre, Rect shows, const Node& view)
{
    spots.clear();
    _focused = shows;
    const Node& space = *focus->node().parent();
    const Vec2 unitsPerPoint = glm::abs(Pointer::ToLocal(space, Vec2(1)) - Pointer::ToLocal(space, Vec2(0)));
    // The tutorial's own speech and hand lie over all.
    const TutorialPanel* tutorial = node().GetInParent<TutorialPanel>();
    const std::vector<Rect> things =
        ThingsOf(&view, tutorial ? tutorial->node() : node(), std::max(unitsPerPoint.x, unitsPerPoint.y), Pieces());

    // Where the hole or its frame runs across a thing, the hole stops short of it, leaving room for the frame, if it
    // still holds what it shows, and takes it in otherwise. Either can bring the frame across another thing, so this
    // goes on until nothing is crossed, or until the hole would run past the screen and so leave its centre.
    const Vec2 margin = spotMargin / unitsPerPoint;
    const Vec2 frame = FrameReach() / unitsPerPoint;
    const Vec2 room = glm::min(centre, Screen::size() - centre);
    // The least reach, which grows with each thing that the hole takes in. Past what it must hold, the hole leaves its
    // frame room on the screen, so the frame stays outside it.
    Vec2 least = glm::min(glm::max(glm::abs(shows.min - centre), glm::abs(shows.max - centre)), room);
    const auto most = [&] { return glm::max(room - frame, least); };
    Vec2 reach = glm::min(least + margin, most());
    for (int growth = 0; growth < MostGrowths; ++growth)
    {
        const Vec2 before = reach;
        for (const Rect& thing : things)
            for (int axis = 0; axis < 2; ++axis)
            {
                const bool cut = IsCut(thing, centre, reach, axis);
                if (!cut && !IsCrossed(thing, centre, reach, frame, axis))
                    continue;
                const int other = 1 - axis;
                const float here = ReachShortOf(thing, centre, axis);
                const float there = ReachShortOf(thing, centre, other);
                if (here - frame[axis] >= least[axis])
                    reach[axis] = here - frame[axis];
                else if (there - frame[other] >= least[other])
                    reach[other] = there - frame[other];
                else if (cut && here >= least[axis])
                    reach[axis] = here;
                else if (cut && there >= least[other])
                    reach[other] = there;
                else
                {
                    const float past = std::max(centre[axis] - thing.min[axis], thing.max[axis] - centre[axis]);
                    Vec2 taken = reach;
                    taken[axis] = std::min(std::max(reach[axis], past + margin[axis]), most()[axis]);
                    // A thing that the frame alone lies on is taken in only where the hole that holds it, and its
                    // frame, cross nothing else; otherwise it stays beside the frame.
                    const auto crosses = [&](const Rect& other) {
                        return &other != &thing &&
                               (IsCrossed(other, centre, taken, frame, 0) || IsCrossed(other, centre, taken, frame, 1));
                    };
                    if (!cut && std::ranges::any_of(things, crosses))
                        continue;
                    least[axis] = std::min(std::max(least[axis], past), room[axis]);
                    reach[axis] = taken[axis];
                }
            }
        if (reach == before)
            break;
    }
    LayFocus({Pointer::ToLocal(space, centre - reach), Pointer::ToLocal(space, centre + reach)});
    _fixedCentre = centre;
}

void TutorialStep::Cover(Rect screenBox)
{
    _focused = screenBox;
    _fixedCentre.reset();
    const Node& space = *focus->node().parent();
    const Vec2 unitsPerPoint = glm::abs(Pointer::ToLocal(space, Vec2(1)) - Pointer::ToLocal(space, Vec2(0)));
    const Vec2 margin = spotMargin / unitsPerPoint;
    // Taking in a piece that an edge cuts can bring the edge across another.
    const std::vector<Ref<Node>> shown = Pieces();
    const TutorialPanel* tutorial = node().GetInParent<TutorialPanel>();
    const std::vector<Rect> boxes = shown.empty() ? std::vector<Rect>()
                                                  : ThingsOf(nullptr, tutorial ? tutorial->node() : node(),
                                                             std::max(unitsPerPoint.x, unitsPerPoint.y), shown);
    Rect box = screenBox;
    for (int growth = 0; growth < MostGrowths; ++growth)
    {
        const Rect before = box;
        const Vec2 centre = box.center();
        for (const Rect& piece : boxes)
            for (int axis = 0; axis < 2; ++axis)
                if (IsCut(piece, centre, box.size() / 2.0f + margin, axis))
                {
                    box.min[axis] = std::min(box.min[axis], piece.min[axis]);
                    box.max[axis] = std::max(box.max[axis], piece.max[axis]);
                }
        if (box.min == before.min && box.max == before.max)
            break;
    }
    LayFocus({Pointer::ToLocal(space, box.min - margin), Pointer::ToLocal(space, box.max + margin)});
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

Vec2 TutorialStep::FrameReach()
{
    if (_frameOffsets.empty())
        for (const Node* part : focus->node().children())
            _frameOffsets.emplace_back(part->offsetMin(), part->offsetMax());
    Vec2 reach(0);
    for (const auto& [offsetMin, offsetMax] : _frameOffsets)
        reach = glm::max(reach, glm::max(-offsetMin, offsetMax));
    return reach;
}

void TutorialStep::KeepFrameOnScreen()
{
    Node& hole = focus->node();
    FrameReach();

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
