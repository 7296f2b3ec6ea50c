/*
 * Opens the game's window, passes SDL's events on to Input, Screen and Application, and shows
 * composed frames through a presenter. PollEvents and Draw share _quietFrames: an event, a changed
 * picture or a partial frame sets it to zero, other calls of Draw raise it, and IsIdle tells when
 * it is full. _shown holds the last composed frame, which the next is compared with, and is
 * emptied when the window's picture may be lost.
 */
#include "engine/graphics/window/GameWindow.h"

#include "engine/core/Numbers.h"
#include "engine/graphics/Foresight.h"
#include "engine/graphics/Screen.h"
#include "engine/platform/Application.h"
#include "engine/ui/Input.h"

#include <SDL.h>

#include <stdexcept>
#include <utility>

namespace ox
{
namespace
{

constexpr const char* Title = "Oxbrell";
/// Of the desktop's usable height; the rest is for the title bar and some air.
constexpr float HeightShare = 0.92f;
constexpr Vec2Int MinSize{270, 480};
constexpr int FramesUntilIdle = 5;

/// The largest 9:16 size, in whole numbers, that suits the display.
Vec2Int StartingSize()
{
    // Stays zero if the query fails, which makes the unit 0 and gives MinSize. A desktop 1920 wide
    // and 1000 high gives the smaller of 920 / 16 and 1920 / 9, which is 57, so 513 by 912.
    SDL_Rect desktop{};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const int unit = std::min(ToInt(desktop.h * HeightShare) / 16, desktop.w / 9);
    return unit * 9 < MinSize.x ? MinSize : Vec2Int(9, 16) * unit;
}

SDL_Window* OpenHiddenWindow()
{
    const Vec2Int size = StartingSize();
    SDL_Window* window = SDL_CreateWindow(Title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window)
        throw std::runtime_error(std::string("The window cannot be opened: ") + SDL_GetError());
    return window;
}

Key KeyOf(SDL_Keycode code)
{
    switch (code)
    {
    case SDLK_ESCAPE:
        return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Enter;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_DELETE:
        return Key::Delete;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_HOME:
        return Key::Home;
    case SDLK_END:
        return Key::End;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
        return Key::Control;
    case SDLK_BACKQUOTE:
        return Key::Console;
    case SDLK_SPACE:
        return Key::Space;
    case SDLK_EQUALS:
        return Key::Equals;
    case SDLK_BACKSLASH:
        return Key::Backslash;
    case SDLK_r:
        return Key::R;
    case SDLK_0:
        return Key::Digit0;
    case SDLK_1:
        return Key::Digit1;
    case SDLK_2:
        return Key::Digit2;
    case SDLK_9:
        return Key::Digit9;
    default:
        // Needs Key to list F1 to F7 in a row, as SDL does: F3 is two past F1 in both.
        if (code >= SDLK_F1 && code <= SDLK_F7)
            return static_cast<Key>(static_cast<int>(Key::F1) + code - SDLK_F1);
        return Key::Other;
    }
}

void PostKeyEvent(const SDL_KeyboardEvent& event)
{
    const bool down = event.state == SDL_PRESSED;
    const SDL_Keysym& pressed = event.keysym;
    // The chord becomes a whole press and release of Paste at once. When V or Insert goes up
    // later, that arrives as Key::Other.
    if (down && ((pressed.sym == SDLK_v && pressed.mod & KMOD_CTRL) ||
                 (pressed.sym == SDLK_INSERT && pressed.mod & KMOD_SHIFT)))
    {
        Input::PostKey(Key::Paste, true);
        Input::PostKey(Key::Paste, false);
    }
    // Holding Escape must not close one window after another.
    else if (const Key key = KeyOf(pressed.sym); !(event.repeat && key == Key::Back))
        Input::PostKey(key, down);
}

void PostButtonEvent(const SDL_MouseButtonEvent& event)
{
    const bool down = event.state == SDL_PRESSED;
    if (event.button == SDL_BUTTON_LEFT)
        Input::PostPointerButton(PointerButton::Primary, down);
    else if (event.button == SDL_BUTTON_RIGHT)
        Input::PostPointerButton(PointerButton::Secondary, down);
    else if (event.button == SDL_BUTTON_MIDDLE)
        Input::PostPointerButton(PointerButton::Middle, down);
}

} // namespace

GameWindow::Video::Video()
{
    // The driver hint is read while SDL starts video, so it must be set before SDL_InitSubSystem.
    // At default priority it yields to SDL_VIDEODRIVER in the environment.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Naming the drivers keeps SDL from falling back on one that draws where nobody can see it.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland", SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("There is no display to open the game's window on (") + SDL_GetError() +
                                 "). Start it from a desktop session, or set DISPLAY.");
}

GameWindow::Video::~Video()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The presenter is built on the window, so _window must be declared, and thus constructed, before
// _presenter. The window stays hidden until there is a presenter, on the card or else in software.
GameWindow::GameWindow() : _window(OpenHiddenWindow(), SDL_DestroyWindow), _presenter(Presenter::OnGpu(_window.get()))
{
    if (!_presenter)
        _presenter = Presenter::InSoftware(_window.get());
    SDL_SetWindowMinimumSize(_window.get(), MinSize.x, MinSize.y);
    SDL_StopTextInput();
    SDL_ShowWindow(_window.get());
    Screen::SetPixelSize(_presenter->pixelSize());
}

void GameWindow::PollEvents()
{
    FollowTextArea();
    // The loop's last clause runs after each event, so even one that Handle ignores restarts the
    // count of quiet frames.
    for (SDL_Event event; SDL_PollEvent(&event); _quietFrames = 0)
        Handle(event);
}

void GameWindow::WaitForEvent(int milliseconds) const
{
    // Given nowhere to store it, SDL leaves the event in the queue for PollEvents.
    SDL_WaitEventTimeout(nullptr, milliseconds);
}

void GameWindow::Draw()
{
    // Counted before the check for a minimized window, so that one out of sight becomes idle as
    // well. The cap lets IsIdle test for equality.
    _quietFrames = std::min(_quietFrames + 1, FramesUntilIdle);
    if (IsMinimized())
        return;
    const auto start = std::chrono::steady_clock::now();
    if (std::optional<Frame> frame = Frame::ComposeChanged(_shown, Frame::Purpose::Motion))
    {
        if (const std::vector<Rect> changed = frame->ChangedSince(_shown); !changed.empty())
        {
            _presenter->Present(*frame, changed);
            _quietFrames = 0;
        }
        // What was left out is drawn as soon as it is ready.
        if (frame->isPartial)
            _quietFrames = 0;
        _shown = std::move(*frame);
    }
    Foresight::Step(std::chrono::steady_clock::now() - start);
}

bool GameWindow::IsIdle() const
{
    return _quietFrames == FramesUntilIdle;
}

bool GameWindow::IsMinimized() const
{
    return SDL_GetWindowFlags(_window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

void GameWindow::Handle(const SDL_Event& event)
{
    switch (event.type)
    {
    case SDL_QUIT:
        return Application::Quit();
    case SDL_WINDOWEVENT:
        return HandleWindowEvent(event.window.event);
    case SDL_RENDER_DEVICE_RESET:
        _shown = {};
        return _presenter->ForgetTextures();
    case SDL_MOUSEMOTION:
        return Input::PostPointerMove(WindowToScreen().Point({event.motion.x, event.motion.y}));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Moves the pointer first, so that the button acts where it was pressed even if no motion
        // event came before.
        Input::PostPointerMove(WindowToScreen().Point({event.button.x, event.button.y}));
        return PostButtonEvent(event.button);
    case SDL_MOUSEWHEEL:
        return Input::PostWheel(event.wheel.preciseY);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return PostKeyEvent(event.key);
    case SDL_TEXTINPUT:
        return Input::PostText(event.text.text);
    case SDL_TEXTEDITING:
        return Input::PostComposition(event.edit.text);
    }
}

void GameWindow::HandleWindowEvent(int kind)
{
    switch (kind)
    {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        return Input::PostFocus(kind == SDL_WINDOWEVENT_FOCUS_GAINED);
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESTORED:
        // The content may be stale or its pixel count changed, so the old frame is dropped and the
        // size read again.
        _shown = {};
        return Screen::SetPixelSize(_presenter->pixelSize());
    }
}

Affine GameWindow::WindowToScreen() const
{
    Vec2Int size(1);
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    // Pixels per window unit. With 1080 pixels across 540 units, x = 10 becomes 10 * 2 + 1 = 21,
    // the middle of the two pixels it covers, before the inverse turns it into screen units.
    const Vec2 density = Vec2(Screen::pixelSize()) / Vec2(size);
    // An event names a whole cell of the window; its middle is meant.
    return Screen::toPixels().Inverse() * Affine{{density.x, 0}, {0, density.y}, density / 2.0f};
}

void GameWindow::FollowTextArea()
{
    const std::optional<Rect> area = Input::textArea();
    // Stores the new area and compares it with the old in one step, so that SDL hears only of
    // changes.
    if (area == std::exchange(_textArea, area))
        return;
    if (!area)
        return SDL_StopTextInput();

    // SDL takes the box in window units, so the mapping for pointer events is used backwards. An
    // input method places its candidates by it.
    const Rect box = BoundsOf(CornersOf(*area, WindowToScreen().Inverse()));
    const SDL_Rect place{ToInt(box.min.x), ToInt(box.min.y), ToInt(box.width()), ToInt(box.height())};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&place);
}

} // namespace ox
