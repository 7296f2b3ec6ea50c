#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>

namespace ox
{

class Component;

enum class Key
{
    /// Escape.
    Back,
    Enter,
    Backspace,
    Delete,
    Left,
    Right,
    Home,
    End,
    Control,
    Paste,
    /// Opens the development console.
    Console,
    // For development tools.
    Space,
    Equals,
    Backslash,
    R,
    Digit0,
    Digit1,
    Digit2,
    Digit9,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    /// Every key without a name here.
    Other,
};

enum class PointerButton
{
    Primary,
    Secondary,
    Middle,
};

/// For a component that can hold the keyboard.
class IKeyboardHandler
{
public:
    /// Repeats while the key is held. True takes the key away from the rest of the game.
    virtual bool OnKey(Key key) = 0;
    virtual void OnText(const std::string&) {}
    virtual void OnComposition(const std::string&) {}
    virtual void OnKeyboardLost() {}
    /// Where on the screen its text appears; none when it takes no text.
    virtual std::optional<Rect> textArea() const { return std::nullopt; }

protected:
    ~IKeyboardHandler() = default;
};

/// What the player does in this frame. There is one pointer: the mouse or the first finger.
namespace Input
{

/// A screen point.
Vec2 pointerPosition();
bool PointerWentDown(PointerButton button = PointerButton::Primary);
bool IsPointerHeld(PointerButton button = PointerButton::Primary);
bool PointerWentUp(PointerButton button = PointerButton::Primary);
/// Notches; positive is away from the player.
float wheel();
bool KeyWentDown(Key key);
bool IsKeyHeld(Key key);
bool AnyKeyWentDown();

/// Sends keys and text to this `IKeyboardHandler` first, until it lets go or another takes over.
void TakeKeyboard(Component& handler);
void ReleaseKeyboard(const Component& handler);
/// While there is one, the window takes text and lets the input method show its candidates beside it.
std::optional<Rect> textArea();

// The side of the window and of the test driver. Events queue up; a press and its release never share a frame.
void PostPointerMove(Vec2 screenPoint);
void PostPointerButton(PointerButton button, bool down);
void PostWheel(float notches);
/// A key that repeats is posted down again.
void PostKey(Key key, bool down);
void PostText(std::string text);
/// The text that an input method is still composing.
void PostComposition(std::string text);
void PostFocus(bool focused);

/// The frame's input step: takes queued events and delivers them to the scene.
void Process();

} // namespace Input
} // namespace ox
