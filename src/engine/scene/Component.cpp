/*
 * Moves a component through creation, enabling and disabling, calling its hooks through Log::Guard
 * and only when its state really changes.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <utility>

namespace ox
{

void Component::SetEnabled(bool enabled)
{
    _enabled = enabled;
    RefreshRunning();
}

bool Component::IsActive() const
{
    return _node->IsActive();
}

void Component::SetActive(bool active)
{
    _node->SetActive(active);
}

void Component::Create()
{
    // The flag is set before Awake, so a nested call cannot run it twice.
    if (!std::exchange(_created, true))
        Log::Guard([this] { Awake(); });
}

void Component::RefreshRunning()
{
    const bool shouldRun = _created && _enabled && _node->IsActiveInHierarchy();
    if (shouldRun == IsRunning())
        return;
    if (shouldRun)
    {
        // Added first, so IsRunning is already true inside OnEnable.
        _runningIndex = Scene::AddRunning(*this);
        Log::Guard([this] { OnEnable(); });
        return;
    }
    StopRunning();
    Log::Guard([this] { OnDisable(); });
}

void Component::StopRunning()
{
    if (IsRunning())
        Scene::RemoveRunning(std::exchange(_runningIndex, NotRunning));
}

} // namespace ox
