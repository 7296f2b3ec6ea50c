#pragma once

#include "engine/animation/Machine.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace ox
{

/// Plays a state machine of the library on its node and those below it. Unknown parameters are ignored.
/// Activation restarts the machine; deactivation forgets the triggers that were set.
class Animator : public Component
{
public:
    /// 0 freezes clip and events.
    float speed = 1;

    bool HasParameter(std::string_view name) const;
    /// Stays set until a state consumes it, or a trigger set later is consumed.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    /// Starts a state from its beginning.
    void Play(std::string_view state);
    const std::string& stateName() const;

    void Bind(Binder& bind) override;

protected:
    void OnDisable() override;
    void Animate() override;

private:
    /// A track of the running state with its node and the pose in which the state found that node.
    struct Channel
    {
        const Machine::Track* track;
        Ref<Node> target;
        Machine::Value rest;
    };

    void HandleSetTrigger(const std::string& name) { SetTrigger(name); }
    const Machine::State* FindTriggered(std::string_view trigger) const;
    void TakeTriggers();
    void TakeConditions();
    void Enter(const Machine::State& state);
    void Advance(float seconds);
    /// False when a handler has left the state.
    bool FireEventsUpTo(float time);
    void Fire(const Machine::Event& event);
    void BindChannels();
    void ReleaseChannels();
    void Pose();

    const Machine* _machine = nullptr;
    const Machine::State* _state = nullptr;
    std::vector<float> _values;
    /// The triggers that are set, oldest first.
    std::vector<std::string_view> _triggers;
    std::vector<Channel> _channels;
    bool _channelsBound = false;
    float _time = 0;
    std::size_t _nextEvent = 0;
    /// Counts the states entered, to notice a handler that changes the state under us.
    unsigned _entries = 0;
};

} // namespace ox
