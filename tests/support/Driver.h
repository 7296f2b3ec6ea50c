#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Node.h"
#include "engine/ui/Input.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ox
{

class Text;

/// A player could not have done what the driver was told to. The message says why.
class DriverError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// Plays the game as a player does: through pointer and key events, on what can be seen.
///
/// A path is a node's name, after the names of any of its ancestors: "Buy", "Shop/Buy". "Row[2]/Buy" looks in the
/// third active "Row". Where several nodes match, the one that the player can reach is meant; a tie is an error.
/// Whatever cannot be done throws a DriverError.
class Driver
{
public:
    /// What the player aims at: a path, a node, a component's node or a screen point.
    struct Target
    {
        Target(const char* path) : path(path) {}
        Target(std::string path) : path(std::move(path)) {}
        Target(Node* node) : node(node) {}
        Target(Node& node) : node(&node) {}
        Target(const Component* component) : node(component ? &component->node() : nullptr) {}
        Target(const Component& component) : Target(&component) {}
        template <class T>
        Target(const Ref<T>& object) : Target(object.Get())
        {
        }
        Target(Vec2 screenPoint) : point(screenPoint) {}

        std::string path;
        Ref<Node> node;
        std::optional<Vec2> point;
    };

    /// `stepFrame` runs one frame of the game.
    explicit Driver(std::function<void()> stepFrame) : _stepFrame(std::move(stepFrame)) {}

    /// How long an action waits for its target to appear, be uncovered and stand still, in seconds.
    float patience = 2;

    void Tap(const Target& target);
    /// Puts the pointer down and keeps it there until `Release`.
    void Press(const Target& target);
    /// Moves the pointer in a straight line, held or not. The destination may be covered.
    void MoveTo(const Target& target, int frames = 8);
    void Release();
    /// Rests before it lets go, so a list does not coast.
    void Drag(const Target& from, const Target& to, int frames = 8);
    /// Lets go in full motion, `offset` away from where it pressed.
    void Swipe(const Target& from, Vec2 offset, int frames = 6);
    /// Turns the wheel over the target; positive is away from the player, towards a list's top.
    void Scroll(const Target& target, float notches);
    /// Scrolls the view around the target until it shows: by the wheel, or sideways by drags.
    void ScrollTo(const Target& target);

    /// Taps an input field and replaces its text.
    void Type(const Target& field, std::string_view text);
    /// Types into the field that has the keyboard.
    void Type(std::string_view text);
    void PressKey(Key key);
    void Back() { PressKey(Key::Back); }

    /// Lets real time pass.
    void Wait(float seconds);
    /// `what` names the condition in the message when the time runs out.
    void WaitUntil(const std::function<bool()>& condition, float seconds = 10, std::string_view what = "the condition");
    void WaitUntilVisible(const Target& target, float seconds = 10);
    void WaitUntilGone(const Target& target, float seconds = 10);

    /// Active, not faded out, and neither off the screen nor clipped away. It may be covered.
    bool IsVisible(const Target& target) const;
    /// Visible, and a tap would reach it.
    bool CanTap(const Target& target) const;
    /// The node meant, even a hidden one when it is the only match.
    Node& Find(const Target& target) const;
    /// The topmost visible label that reads exactly so; null when there is none.
    Node* FindText(std::string_view text) const;
    /// What the first active label on or below a visible target reads, markup included.
    std::string TextOf(const Target& target) const;
    /// Every label that can be seen, in tree order.
    std::vector<Text*> Labels() const;
    /// What each of them reads, markup included.
    std::vector<std::string> VisibleTexts() const;
    /// One line for each visible label that overflows its box, or shows a raw string key or an unfilled "{0}".
    std::vector<std::string> ScreenFaults() const;

    /// Saves <name>.png in the folder that the environment variable OXBRELL_SHOTS names; without it, nothing.
    void Screenshot(std::string_view name) const;

private:
    /// Brings the pointer to rest over the target.
    void Approach(const Target& target);
    void GlideTo(Vec2 point, int frames);
    bool StepUntil(const std::function<bool()>& condition, float seconds);

    std::function<void()> _stepFrame;
};

} // namespace ox
