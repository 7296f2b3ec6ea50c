/*
 * Plays a machine of states, each a clip whose tracks write to nodes and whose events call
 * handlers. Every `Animate` takes triggers, then conditions, then advances the time, and finally
 * poses the nodes. Handlers and node switches can change or end the state in the middle of this,
 * so `_entries` counts each entry and each disabling, and loops compare it to notice. Channels
 * remember the values from before the clip and restore them when the state is left.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Library.h"

#include <algorithm>

namespace ox
{
namespace
{

/// Ends a frame's work on a machine whose states, having no length, lead round in a circle.
constexpr int MostClipsPerFrame = 256;

} // namespace

void Animator::Bind(Binder& bind)
{
    std::string name;
    if (bind.Optional("machine", name))
    {
        _machine = Library::Get().FindMachine(name);
        if (!_machine)
            bind.Fail("names no machine");
        // `_values` runs parallel to the machine's parameters, so an index from `FindParameter`
        // fits both.
        for (const Machine::Parameter& parameter : _machine->parameters)
            _values.push_back(parameter.initial);
    }
    bind.Field("speed", speed);
    bind.Handler("SetTrigger", &Animator::HandleSetTrigger);
}

bool Animator::HasParameter(std::string_view name) const
{
    return _machine && (_machine->FindParameter(name) || FindTriggered(name));
}

const Machine::State* Animator::FindTriggered(std::string_view trigger) const
{
    const auto found = std::ranges::find(_machine->states, trigger, &Machine::State::trigger);
    // States without a trigger hold an empty name, which an empty request would otherwise match.
    return !trigger.empty() && found != _machine->states.end() ? &*found : nullptr;
}

void Animator::SetTrigger(std::string_view name)
{
    // A trigger set twice is queued once, at the newest place.
    ResetTrigger(name);
    if (const Machine::State* state = _machine ? FindTriggered(name) : nullptr)
        _triggers.push_back(state->trigger);
}

void Animator::ResetTrigger(std::string_view name)
{
    std::erase(_triggers, name);
}

void Animator::SetFloat(std::string_view name, float value)
{
    if (const auto index = _machine ? _machine->FindParameter(name) : std::nullopt)
        _values[*index] = value;
}

float Animator::GetFloat(std::string_view name) const
{
    const auto index = _machine ? _machine->FindParameter(name) : std::nullopt;
    return index ? _values[*index] : 0;
}

void Animator::Play(std::string_view state)
{
    // Goes straight to the state without asking `CanFollow`; playing the current state restarts
    // it.
    if (const Machine::State* found = _machine ? _machine->FindState(state) : nullptr)
        Enter(*found);
}

const std::string& Animator::stateName() const
{
    static const std::string none;
    return _state ? _state->name : none;
}

void Animator::OnDisable()
{
    _triggers.clear();
    _state = nullptr;
    // Tells an event loop still running further up the call that its state is gone.
    ++_entries;
    ReleaseChannels();
}

void Animator::Animate()
{
    if (!_machine)
        return;
    if (!_state)
        Enter(_machine->states.front());
    // At speed 0 triggers stay queued and time stands still, but the pose is still written.
    if (speed > 0)
    {
        TakeTriggers();
        TakeConditions();
        Advance(Time::deltaTime() * speed);
    }
    // An event handler may have disabled the animator during `Advance`.
    if (_state)
        Pose();
}

void Animator::TakeTriggers()
{
    for (auto trigger = _triggers.begin(); trigger != _triggers.end();)
    {
        // A loop that is already playing uses up its own trigger instead of restarting.
        if (_state->loop && _state->trigger == *trigger)
        {
            trigger = _triggers.erase(trigger);
            continue;
        }
        const auto next = std::ranges::find_if(_machine->states, [&](const Machine::State& state) {
            return state.trigger == *trigger && state.CanFollow(*_state);
        });
        // A trigger that no state can take yet stays queued for a later frame.
        ++trigger;
        if (next == _machine->states.end())
            continue;
        // Whatever was asked for before this is stale now.
        _triggers.erase(_triggers.begin(), trigger);
        // With A, B and C queued, if A finds no state and B does, A and B are dropped and C is
        // tried from the new state.
        Enter(*next);
        trigger = _triggers.begin();
    }
}

void Animator::TakeConditions()
{
    for (const Machine::State& state : _machine->states)
    {
        // Any value but 0 counts as true. The first fitting state in the machine's order wins, and
        // at most one is entered per frame.
        if (&state != _state && !state.when.empty() && (GetFloat(state.when) != 0) == state.whenValue &&
            state.CanFollow(*_state))
            return Enter(state);
    }
}

void Animator::Enter(const Machine::State& state)
{
    // The nodes return to rest first, so that the next clip does not take this clip's pose for
    // their rest values.
    ReleaseChannels();
    _state = &state;
    _time = 0;
    _nextEvent = 0;
    ++_entries;
}

void Animator::Advance(float seconds)
{
    for (int clips = 0; clips < MostClipsPerFrame; ++clips)
    {
        const Machine::State& state = *_state;
        const float rate = state.speedParameter.empty() ? 1 : GetFloat(state.speedParameter);
        // A rate of 0 holds the clip where it is.
        if (rate <= 0)
            return;

        const float reached = _time + seconds * rate;
        _time = std::min(reached, state.length);
        // If an event changed the state, the rest of this frame's time is dropped.
        if (!FireEventsUpTo(_time) || reached < state.length)
            return;

        // Turned back into seconds, because the next clip may have another rate. At 0.8 of a clip
        // of length 1 and rate 2, 0.3 seconds reach 1.4, and the extra 0.4 leaves 0.2 seconds.
        seconds = (reached - state.length) / rate;
        if (state.loop && state.length > 0)
        {
            _time = 0;
            _nextEvent = 0;
        }
        else if (!state.next.empty())
            Enter(*_machine->FindState(state.next));
        else
            return;
    }
}

bool Animator::FireEventsUpTo(float time)
{
    const unsigned entries = _entries;
    // The entry count is compared first, since `_state` may be null after a handler. The index
    // moves on before the call, so a handler that enters a state keeps its reset to 0.
    while (entries == _entries && _nextEvent < _state->events.size() && _state->events[_nextEvent].time <= time)
        Fire(_state->events[_nextEvent++]);
    return entries == _entries;
}

void Animator::Fire(const Machine::Event& event)
{
    // Searches from this node up through its parents; the first component with the handler gets
    // the event alone.
    for (const Node* around = &node(); around; around = around->parent())
    {
        for (const auto& component : around->components())
        {
            if (const HandlerFunction handler = FindHandler(*component, event.handler))
            {
                Log::Guard([&] { handler(event.argument); });
                return;
            }
        }
    }
    Log::Error("[Animator] Nothing on {} handles the event {}", node().path(), event.handler);
}

void Animator::BindChannels()
{
    // A flag of its own, since a state may have no channels to show that binding was done.
    _channelsBound = true;
    for (const Machine::Track& track : _state->tracks)
        if (Node* target = track.target.empty() ? &node() : node().Find(track.target))
            _channels.push_back({&track, target, track.Read(*target)});
}

void Animator::ReleaseChannels()
{
    _channelsBound = false;
    // The list is emptied before anything is written, because a write can disable this node and
    // lead back here.
    for (const Channel& channel : std::exchange(_channels, {}))
    {
        // A clip that switched its own node off has had the last word.
        const bool isOwnSwitch = channel.track->property == Machine::Property::Active && channel.target == &node();
        if (channel.target && !isOwnSwitch)
            channel.track->Write(*channel.target, channel.rest);
    }
}

void Animator::Pose()
{
    if (!_channelsBound)
        BindChannels();
    const int variant = _state->blendParameter.empty() ? 0 : static_cast<int>(GetFloat(_state->blendParameter));
    const auto plays = [variant](const Channel& channel) {
        // A track without a variant plays under every one.
        return channel.track->variant.value_or(variant) == variant;
    };

    // Switching a node may end this very state, and the channels with it.
    for (const bool playing : {false, true})
    {
        for (std::size_t i = 0; i < _channels.size(); ++i)
        {
            const Channel& channel = _channels[i];
            const Machine::Track& track = *channel.track;
            // Idle tracks write their rest values in the first pass, so a playing track on the
            // same property has the last word.
            if (channel.target && plays(channel) == playing)
                track.Write(*channel.target, playing ? track.OnTopOf(channel.rest, track.Sample(_time)) : channel.rest);
        }
    }
}

} // namespace ox
