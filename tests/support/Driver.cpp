/*
 * Turns a player's actions into pointer, wheel and key events and runs the game frame by frame so
 * that it can react to them. A target is resolved to candidate nodes, `Find` narrows them to one,
 * and `Approach` waits until it can be tapped before the button goes down. Waits are measured by
 * `Time::realTime`, so the stepped frames must move that clock on. What a player could not do goes
 * through `Refuse`, which throws.
 */
#include "support/Driver.h"

#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "engine/graphics/Screenshot.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Scene.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "support/Reach.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace ox
{
namespace
{

/// A target that moves less in a frame stands still enough to be tapped, in canvas units.
constexpr float StillDistance = 3;
/// Long enough for a scroll view to forget the pointer's speed.
constexpr int RestFrames = 18;
// Keeps `ScrollTo` from going on forever when a view cannot bring its target any nearer.
constexpr int MostScrollSteps = 100;
/// The longest and shortest steps of `ScrollTo`, as a share of the view and in canvas units.
constexpr float LongestScrollShare = 0.45f;
constexpr float ShortestScroll = 20;

// A path may give many nodes, a point gives the one that the pointer would hit, and a node gives
// itself. With no node the list is empty, which `Find` refuses and `IsVisible` answers with false.
std::vector<Node*> Candidates(const Driver::Target& target)
{
    if (!target.path.empty())
        return Reach::Matches(target.path);
    Node* node = target.point ? Pointer::Hit(*target.point) : target.node.Get();
    return node ? std::vector{node} : std::vector<Node*>{};
}

/// Keeps those that pass the test, unless none does.
void Prefer(std::vector<Node*>& nodes, bool (*test)(Node*))
{
    // The list never becomes empty: of three nodes with one that passes, one is left; if none
    // passes, all three stay.
    if (nodes.size() > 1 && std::any_of(nodes.begin(), nodes.end(), test))
        std::erase_if(nodes, std::not_fn(test));
}

bool Shows(Node* node)
{
    return Reach::WhyHidden(*node).empty();
}

bool IsReachable(Node* node)
{
    return Reach::WhyUnreachable(*node).empty();
}

std::string NameOf(const Driver::Target& target)
{
    return !target.path.empty() ? '"' + target.path + '"' : target.node ? target.node->path() : "the target";
}

// Does nothing when the obstacle is empty, so an answer from `Reach` can be passed on unchecked.
// With a text it never returns, and callers rely on that when they use a pointer right after it.
void Refuse(std::string_view action, const Driver::Target& target, const std::string& obstacle)
{
    if (!obstacle.empty())
        throw DriverError(Format("Cannot {0} {1}: {2}", action, NameOf(target), obstacle));
}

std::vector<Text*> VisibleLabels()
{
    std::vector<Text*> labels = Scene::root().GetAllInChildren<Text>();
    std::erase_if(labels, [](Text* label) {
        return !label->enabled() || label->text.empty() || label->color.a == 0 || !Shows(&label->node());
    });
    return labels;
}

/// One word with an underscore or a capital after a small letter: "King_1", "NotHave".
bool LooksLikeKey(std::string_view text)
{
    // Takes unsigned characters because the `std::isalnum` family is undefined for negative
    // values, which bytes of UTF-8 text can have.
    const auto isKeyCharacter = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '?' || c == '!'; };
    const auto isSeam = [](unsigned char a, unsigned char b) {
        return b == '_' || (std::islower(a) && std::isupper(b));
    };
    // "NotHave" has its seam between t and H. "Hello" has none, and "Not Have" already fails on
    // the space.
    return std::all_of(text.begin(), text.end(), isKeyCharacter) &&
           std::adjacent_find(text.begin(), text.end(), isSeam) != text.end();
}

// Names one fault at most, and an overflow hides the others.
std::string_view FaultOf(const Text& label)
{
    if (label.Overflows())
        return "overflows its box";
    // Without markup it is a player's or the server's text, which may read like anything.
    if (label.richText && LooksLikeKey(label.text))
        return "looks like a string key";
    // Looks for the opening only, so "{0:00}" is found as well as "{0}".
    if (label.richText && (label.text.find("{0") != std::string::npos || label.text.find("{1") != std::string::npos))
        return "has an unfilled placeholder";
    return {};
}

/// The drag that brings `area` towards the middle of a scroll view, on the axes along which it sticks out.
Vec2 DragTowards(const Rect& area, const Rect& window, const ScrollRect& view)
{
    Vec2 way(0);
    for (const int axis : {0, 1})
    {
        // One unit of tolerance, so that rounding does not count as sticking out.
        const bool sticksOut = area.min[axis] < window.min[axis] - 1 || area.max[axis] > window.max[axis] + 1;
        const float distance = window.center()[axis] - area.center()[axis];
        // In a view 400 high a step is at most 180. Staying under half the view also keeps a drag
        // that starts in its middle from ending outside it.
        const float longest = window.size()[axis] * LongestScrollShare;
        // An area larger than the window always sticks out, so the least distance is what ends the
        // scrolling: it stops once the middles are less than 20 apart.
        if ((axis == 0 ? view.horizontal : view.vertical) && sticksOut && std::abs(distance) >= ShortestScroll)
            way[axis] = Clamp(distance, -longest, longest);
    }
    return way;
}

} // namespace

// Press and release each run a frame, so the game sees the button down before it comes up.
void Driver::Tap(const Target& target)
{
    Press(target);
    Release();
}

void Driver::Press(const Target& target)
{
    Approach(target);
    Input::PostPointerButton(PointerButton::Primary, true);
    _stepFrame();
}

void Driver::MoveTo(const Target& target, int frames)
{
    if (target.point)
        return GlideTo(*target.point, frames);
    const Node& node = Find(target);
    Refuse("move to", target, Reach::WhyHidden(node));
    // Aims at the middle of the part that shows, as the node's own middle may be clipped away.
    GlideTo(Reach::ShownArea(node)->center(), frames);
}

void Driver::Release()
{
    Input::PostPointerButton(PointerButton::Primary, false);
    _stepFrame();
}

void Driver::Drag(const Target& from, const Target& to, int frames)
{
    Press(from);
    MoveTo(to, frames);
    // Glides to where the pointer already is, which holds it still for the rest frames.
    GlideTo(Input::pointerPosition(), RestFrames);
    Release();
}

void Driver::Swipe(const Target& from, Vec2 offset, int frames)
{
    Press(from);
    // The offset counts from where the press landed, which is known only after `Approach`.
    GlideTo(Input::pointerPosition() + offset, frames);
    Release();
}

void Driver::Scroll(const Target& target, float notches)
{
    Approach(target);
    Input::PostWheel(notches);
    _stepFrame();
}

void Driver::ScrollTo(const Target& target)
{
    const Ref<Node> node = &Find(target);
    const Ref<ScrollRect> view = node->GetInParent<ScrollRect>();
    if (!view)
        Refuse("scroll to", target, "it is in no scroll view");

    for (int step = 0; step < MostScrollSteps; ++step)
    {
        Node& viewport = view->viewport ? *view->viewport : view->node();
        Refuse("scroll to", target, Reach::WhyHidden(viewport));
        // Measured anew at each step, because the step before may have moved things.
        const Rect window = *Reach::ShownArea(viewport);
        const Vec2 way = DragTowards(Reach::Area(*node), window, *view);
        if (way == Vec2(0))
            break;
        // The wheel serves views that need only go up or down. Its sign is turned round because a
        // positive turn goes towards the top: a way of three wheel steps upwards becomes -3
        // notches.
        if (view->vertical && way.x == 0)
            Scroll(viewport, -way.y / ScrollRect::WheelStep);
        else
            Drag(window.center(), window.center() + way);
    }
    // The loop also ends when the steps run out or the way left is too short, so whether the
    // target shows is still to be checked.
    Refuse("scroll to", target, Reach::WhyHidden(*node));
}

void Driver::Type(const Target& field, std::string_view text)
{
    Tap(field);
    // The field may lie below the tapped node. It must have the focus, or the keys that follow
    // would go elsewhere.
    const InputField* input = Find(field).GetInChildren<InputField>();
    if (!input || !input->isFocused())
        Refuse("type into", field, "it is no input field, or takes no input");

    // Backspace deletes to the left, so the caret has to be at the end first.
    PressKey(Key::End);
    // Counts characters and not bytes: "é" takes two bytes in UTF-8 but one Backspace.
    for (std::size_t left = DecodeUtf8(input->text()).size(); left > 0; --left)
        PressKey(Key::Backspace);
    Type(text);
}

void Driver::Type(std::string_view text)
{
    if (!Input::textArea())
        throw DriverError("Cannot type: no input field has the keyboard");
    // Posts one event for each character, all within the same frame.
    for (std::string& character : SplitCharacters(text))
        Input::PostText(std::move(character));
    _stepFrame();
}

void Driver::PressKey(Key key)
{
    // Down and up fall in separate frames, as with the pointer.
    for (const bool down : {true, false})
    {
        Input::PostKey(key, down);
        _stepFrame();
    }
}

void Driver::Wait(float seconds)
{
    // The condition never holds, so this runs until the time is up; the result has no meaning
    // here.
    StepUntil([] { return false; }, seconds);
}

void Driver::WaitUntil(const std::function<bool()>& condition, float seconds, std::string_view what)
{
    if (!StepUntil(condition, seconds))
        throw DriverError(
            Format("Waited {0} s in vain for {1}. On the screen: {2}", seconds, what, Join(VisibleTexts(), " | ")));
}

void Driver::WaitUntilVisible(const Target& target, float seconds)
{
    WaitUntil([&] { return IsVisible(target); }, seconds, NameOf(target) + " to show");
}

void Driver::WaitUntilGone(const Target& target, float seconds)
{
    WaitUntil([&] { return !IsVisible(target); }, seconds, NameOf(target) + " to go");
}

bool Driver::IsVisible(const Target& target) const
{
    // One match that shows is enough, so several matches are no error here, unlike in `Find`.
    return std::ranges::any_of(Candidates(target), Shows);
}

bool Driver::CanTap(const Target& target) const
{
    return std::ranges::any_of(Candidates(target), IsReachable);
}

Node& Driver::Find(const Target& target) const
{
    std::vector<Node*> nodes = Candidates(target);
    if (nodes.empty())
        Refuse("find", target, "there is no such node");

    // Goes from the weakest demand to the strongest. A hidden node is therefore still found when
    // nothing better matches, and one that can be reached wins over one that is merely visible.
    Prefer(nodes, [](Node* node) { return node->IsActiveInHierarchy(); });
    Prefer(nodes, Shows);
    Prefer(nodes, IsReachable);
    if (nodes.size() > 1)
    {
        // Had any node been in reach, the last filter would have removed those that are not. If
        // the first is out of reach, all of them are.
        const std::string first = Reach::WhyUnreachable(*nodes[0]);
        Refuse("find", target,
               Format("{0} nodes match, among them {1} and {2}{3}", nodes.size(), nodes[0]->path(), nodes[1]->path(),
                      first.empty() ? "" : ", and none is in reach: " + first));
    }
    return *nodes.front();
}

Node* Driver::FindText(std::string_view text) const
{
    std::vector<Node*> nodes;
    for (const Text* label : VisibleLabels())
        if (label->text == text)
            nodes.push_back(&label->node());
    Prefer(nodes, IsReachable);
    // The labels come in tree order, and of several the last one is taken as the topmost.
    return nodes.empty() ? nullptr : nodes.back();
}

std::string Driver::TextOf(const Target& target) const
{
    const Node& node = Find(target);
    Refuse("read", target, Reach::WhyHidden(node));
    const Text* label = node.GetInChildren<Text>();
    if (!label)
        Refuse("read", target, "it has no label");
    return label->text;
}

std::vector<Text*> Driver::Labels() const
{
    return VisibleLabels();
}

std::vector<std::string> Driver::VisibleTexts() const
{
    std::vector<std::string> texts;
    for (const Text* label : VisibleLabels())
        texts.push_back(label->text);
    return texts;
}

std::vector<std::string> Driver::ScreenFaults() const
{
    std::vector<std::string> faults;
    for (const Text* label : VisibleLabels())
        if (const std::string_view fault = FaultOf(*label); !fault.empty())
            faults.push_back(Format("{0} {1}: \"{2}\"", label->node().path(), fault, label->text));
    return faults;
}

void Driver::Screenshot(std::string_view name) const
{
    const char* folder = std::getenv("OXBRELL_SHOTS");
    if (!folder || !*folder)
        return;
    // The namespace is needed, as the bare name means this method here.
    ox::Screenshot::Save(Format("{0}/{1}.png", folder, name));
}

void Driver::Approach(const Target& target)
{
    // A bare point is not checked for what lies there, so a test can tap anywhere.
    if (target.point)
        return GlideTo(*target.point, 1);

    std::optional<Vec2> aim;
    const auto isUnderPointer = [&] {
        // Clears the aim before looking again, so a frame in which the target is out of reach
        // breaks the sequence. Two checks in a row must agree: with x at 100, 140 and 141, the
        // third one accepts.
        const std::optional<Vec2> lastAim = std::exchange(aim, std::nullopt);
        if (!CanTap(target))
            return false;
        aim = Reach::TapPoint(Find(target));
        Input::PostPointerMove(*aim);
        return lastAim && Length(*aim - *lastAim) < StillDistance;
    };
    // One that never stands still is tapped as it moves.
    if (!StepUntil(isUnderPointer, patience) && !aim)
        Refuse("reach", target, Reach::WhyUnreachable(Find(target)));
}

void Driver::GlideTo(Vec2 point, int frames)
{
    const Vec2 start = Input::pointerPosition();
    for (int frame = 1; frame <= frames; ++frame)
    {
        // The last frame takes the point itself, so that no rounding is left. On the way, 80 units
        // in 8 frames make 10 a frame.
        Input::PostPointerMove(frame == frames ? point : start + (point - start) * (1.0f * frame / frames));
        _stepFrame();
    }
}

bool Driver::StepUntil(const std::function<bool()>& condition, float seconds)
{
    const double end = Time::realTime() + seconds;
    // Looks before it steps: a condition that already holds costs no frame, and the last frame is
    // still looked at before time is called.
    while (!condition())
    {
        if (Time::realTime() >= end)
            return false;
        _stepFrame();
    }
    return true;
}

} // namespace ox
