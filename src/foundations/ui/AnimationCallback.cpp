/*
 * Registers the handler through which a clip's event runs the stored callback.
 */
#include "foundations/ui/AnimationCallback.h"

#include "engine/scene/Binder.h"

namespace ox
{

void AnimationCallback::Bind(Binder& bind)
{
    bind.Handler("InvokeCallback", &AnimationCallback::InvokeCallback);
}

} // namespace ox
