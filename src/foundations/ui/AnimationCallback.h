#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

namespace ox
{

/// Passes the event "InvokeCallback" of an animation clip on to code.
class AnimationCallback : public Component
{
public:
    void SetCallback(Callback<> callback) { _callback = std::move(callback); }
    void InvokeCallback() { _callback(); }

    void Bind(Binder& bind) override;

private:
    Callback<> _callback;
};

} // namespace ox
