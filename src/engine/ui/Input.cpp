/*
 * Gathers input events in a queue and plays them back once a frame. The Post functions only
 * append; Process delivers the events in order to the held and changed states, the pointer
 * dispatcher and the component that holds the keyboard. What the queries report stays the same
 * from one Process to the next, apart from what handlers see while events are being delivered.
 * Process may stop early and leave events for the next frame, so that quick changes are not lost.
 */
#include "engine/ui/Input.h"

#include "engine/core/Process.h"
#include "engine/scene/Scene.h"
#include "engine/ui/PointerDispatcher.h"

#include <deque>
#include <utility>
#include <variant>

namespace ox::Input
{
namespace
{

/// The keys or the pointer's buttons.
template <class Id>
class Switches
{
public:
    bool IsHeld(Id id) const { return _held & Bit(id); }
    bool Changed(Id id) const { return _changed & Bit(id); }
    bool WentDown(Id id) const { return Changed(id) && IsHeld(id); }
    bool AnyWentDown() const { return _changed & _held; }
    bool WentUp(Id id) const { return Changed(id) && !IsHeld(id); }

    void BeginFrame() { _changed = 0; }
    void Set(Id id, bool down)
    {
        // A repeated report of a key that is already down is no new press.
        if (down == IsHeld(id))
            return;
        _held ^= Bit(id);
        _changed |= Bit(id);
    }
    /// Holds it down without anybody seeing it go down.
    void HoldUnseen(Id id) { _held |= Bit(id); }
    // What was held counts as going up in this frame.
    void ReleaseAll() { _changed |= std::exchange(_held, 0); }

private:
    // The value of an Id must be less than the number of bits in an unsigned, as a longer shift is
    // undefined.
    static unsigned Bit(Id id) { return 1u << static_cast<unsigned>(id); }

    unsigned _held = 0;
    unsigned _changed = 0;
};

struct Moved
{
    Vec2 position;
};

struct ButtonChanged
{
    PointerButton button;
    bool down;
};

struct WheelTurned
{
    float notches;
};

struct KeyChanged
{
    Key key;
    bool down;
};

struct Typed
{
    std::string text;
    bool isFinal;
};

struct FocusChanged
{
    bool focused;
};

using Event = std::variant<Moved, ButtonChanged, WheelTurned, KeyChanged, Typed, FocusChanged>;

struct State
{
    std::deque<Event> queue;
    Vec2 position{0};
    float wheel = 0;
    Switches<PointerButton> buttons;
    Switches<Key> keys;
    PointerDispatcher dispatcher;
    // Becomes null when the component is destroyed, and the keyboard is then free.
    Ref<Component> keyboardHolder;
};

State& state()
{
    return ox::Process::Get<State>();
}

IKeyboardHandler* keyboard()
{
    return dynamic_cast<IKeyboardHandler*>(state().keyboardHolder.Get());
}

void HandKeyboardTo(Component* holder)
{
    // Read before the exchange, after which keyboard() would give the new holder. Taking the
    // keyboard again while holding it tells nobody of a loss.
    IKeyboardHandler* former = keyboard();
    if (std::exchange(state().keyboardHolder, holder) != holder && former)
        former->OnKeyboardLost();
}

void Deliver(const Moved& event)
{
    state().position = event.position;
    state().dispatcher.Move(event.position);
}

void Deliver(const ButtonChanged& event)
{
    State& input = state();
    input.buttons.Set(event.button, event.down);
    // A button change ends the frame, so a change of the primary button seen here comes from this
    // very event. A repeated report changes nothing and reaches neither branch.
    if (input.buttons.WentDown(PointerButton::Primary))
        input.dispatcher.Press();
    else if (input.buttons.WentUp(PointerButton::Primary))
        input.dispatcher.Release();
}

void Deliver(const WheelTurned& event)
{
    state().wheel += event.notches;
    state().dispatcher.Scroll(event.notches);
}

void Deliver(const KeyChanged& event)
{
    // A key that the holder claims is still marked as held. If Back closes a list and the key then
    // repeats, the repeat finds it down already and the game sees no press. Releases are not
    // offered to the holder.
    if (event.down && keyboard() && keyboard()->OnKey(event.key))
        state().keys.HoldUnseen(event.key);
    else
        state().keys.Set(event.key, event.down);
}

void Deliver(const Typed& event)
{
    // Text that nobody is waiting for is dropped.
    if (!keyboard())
        return;
    if (event.isFinal)
        keyboard()->OnText(event.text);
    else
        keyboard()->OnComposition(event.text);
}

void Deliver(const FocusChanged& event)
{
    // Components hear of it before the keys and buttons are let go.
    Scene::NotifyFocus(event.focused);
    if (event.focused)
        return;

    // The releases will go to another window.
    state().keys.ReleaseAll();
    state().buttons.ReleaseAll();
    state().dispatcher.Cancel();
}

/// Whether the event would undo a change of this frame before the game has seen it.
bool MustWait(const Event& event)
{
    const auto* change = std::get_if<KeyChanged>(&event);
    // If a key goes down and up between two frames, applying both would leave only the release to
    // be seen. The release waits instead: WentDown is true in this frame and WentUp in the next.
    return change && state().keys.Changed(change->key);
}

/// Nothing follows these within a frame, so the game finds the pointer where its button changed.
bool EndsFrame(const Event& event)
{
    return std::holds_alternative<ButtonChanged>(event) || std::holds_alternative<FocusChanged>(event);
}

} // namespace

Vec2 pointerPosition()
{
    return state().position;
}

bool PointerWentDown(PointerButton button)
{
    return state().buttons.WentDown(button);
}

bool IsPointerHeld(PointerButton button)
{
    return state().buttons.IsHeld(button);
}

bool PointerWentUp(PointerButton button)
{
    return state().buttons.WentUp(button);
}

float wheel()
{
    return state().wheel;
}

bool KeyWentDown(Key key)
{
    return state().keys.WentDown(key);
}

bool IsKeyHeld(Key key)
{
    return state().keys.IsHeld(key);
}

bool AnyKeyWentDown()
{
    return state().keys.AnyWentDown();
}

void TakeKeyboard(Component& handler)
{
    HandKeyboardTo(&handler);
}

void ReleaseKeyboard(const Component& handler)
{
    if (state().keyboardHolder == &handler)
        HandKeyboardTo(nullptr);
}

std::optional<Rect> textArea()
{
    return keyboard() ? keyboard()->textArea() : std::nullopt;
}

void PostPointerMove(Vec2 screenPoint)
{
    // A mouse reports many times a frame; only where it got to matters.
    auto& queue = state().queue;
    // Only a move at the very end of the queue is replaced. From moves to A and B, a press and a
    // move to C, what remains is B, the press and C, so the press still happens at B.
    if (!queue.empty() && std::holds_alternative<Moved>(queue.back()))
        queue.pop_back();
    queue.push_back(Moved{screenPoint});
}

void PostPointerButton(PointerButton button, bool down)
{
    state().queue.push_back(ButtonChanged{button, down});
}

void PostWheel(float notches)
{
    state().queue.push_back(WheelTurned{notches});
}

void PostKey(Key key, bool down)
{
    state().queue.push_back(KeyChanged{key, down});
}

void PostText(std::string text)
{
    state().queue.push_back(Typed{std::move(text), true});
}

void PostComposition(std::string text)
{
    state().queue.push_back(Typed{std::move(text), false});
}

void PostFocus(bool focused)
{
    state().queue.push_back(FocusChanged{focused});
}

void Process()
{
    State& input = state();
    // Cleared here and not at the end, so that the game can read this frame's changes after
    // Process returns.
    input.wheel = 0;
    input.buttons.BeginFrame();
    input.keys.BeginFrame();

    // An event that must wait holds up all those behind it, which keeps their order.
    while (!input.queue.empty() && !MustWait(input.queue.front()))
    {
        // Taken off the queue before delivery, so that a handler that fails does not meet the same
        // event again.
        const Event event = std::move(input.queue.front());
        input.queue.pop_front();
        Log::Guard([&] { std::visit([](const auto& kind) { Deliver(kind); }, event); });
        if (EndsFrame(event))
            break;
    }
}

} // namespace ox::Input
