#pragma once

#include "engine/core/Math.h"

#include <string>

namespace ox
{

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
};

enum class PointerButton
{
    Primary,
    Secondary,
    Middle,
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

// The side of the window and of the test driver. Events queue up; a press and its release never share a frame.
void PostPointerMove(Vec2 screenPoint);
void PostPointerButton(PointerButton button, bool down);
void PostWheel(float notches);
void PostKey(Key key, bool down);
void PostText(std::string text);
/// The text that an input method is still composing.
void PostComposition(std::string text);
void PostFocus(bool focused);

/// The frame's input step: takes queued events and delivers them to the scene.
void Process();

} // namespace Input
} // namespace ox
