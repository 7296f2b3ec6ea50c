#pragma once

#include "engine/graphics/window/Presenter.h"

#include <memory>
#include <optional>

union SDL_Event;

namespace ox
{

/// The desktop's window: it shows the scene, and hands what the player does to `Input`.
class GameWindow
{
public:
    /// Throws std::runtime_error when there is no display.
    GameWindow();

    void PollEvents();
    /// Returns early when there is one to poll.
    void WaitForEvent(int milliseconds) const;
    /// Shows the scene, unless it looks as it did the last time.
    void Draw();
    /// For some frames now, the player has done nothing and the picture has not changed.
    bool IsIdle() const;
    bool IsMinimized() const;

private:
    /// SDL's video system, for as long as it lives.
    struct Video
    {
        Video();
        ~Video();
    };

    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int kind);
    /// From the coordinates of SDL's events, which on a dense display are not pixels, to screen points.
    Affine WindowToScreen() const;
    void FollowTextArea();

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<Presenter> _presenter;
    /// Of no size when the window must be drawn whole.
    Frame _shown;
    std::optional<Rect> _textArea;
    int _quietFrames = 0;
};

} // namespace ox
