/*
 * Keeps the running colliders in one list per process, scans it for point and box queries, and
 * reports contacts to a handler on the same node. OnEnable and OnDisable maintain the list;
 * LateUpdate compares what touches now with the contacts kept from its last run.
 */
#include "engine/scene/Collider.h"

#include "engine/core/Process.h"
#include "engine/scene/Binder.h"

#include <algorithm>

namespace ox
{
namespace
{

struct RunningColliders : std::vector<Collider*>
{
};

template <class Test>
std::vector<Collider*> Query(Test touches)
{
    std::vector<Collider*> found;
    for (Collider* collider : Process::Get<RunningColliders>())
        if (touches(collider->bounds()))
            found.push_back(collider);
    // Smallest z first; equal z keeps the order of enabling.
    std::ranges::stable_sort(found, {}, [](const Collider* collider) { return collider->node().position().z; });
    return found;
}

bool Holds(const std::vector<Ref<Collider>>& list, const Ref<Collider>& collider)
{
    return std::ranges::find(list, collider) != list.end();
}

} // namespace

Rect Collider::bounds() const
{
    return node().localToWorld().Bounds({offset - size * 0.5f, offset + size * 0.5f});
}

std::vector<Collider*> Collider::At(Vec2 worldPoint)
{
    return Query([=](const Rect& box) { return box.Contains(worldPoint); });
}

std::vector<Collider*> Collider::Overlapping(const Rect& worldBox)
{
    return Query([&](const Rect& box) { return box.Overlaps(worldBox); });
}

void Collider::Bind(Binder& bind)
{
    bind.Field("size", size);
    bind.Field("offset", offset);
    bind.Field("tag", tag);
}

void Collider::OnEnable()
{
    Process::Get<RunningColliders>().push_back(this);
    // Looked up at each enabling; without a handler LateUpdate does no work.
    _handler = node().Get<IContactHandler>();
}

void Collider::OnDisable()
{
    std::erase(Process::Get<RunningColliders>(), this);
    // No exit is reported, so whatever still touches after re-enabling enters anew.
    _contacts.clear();
}

void Collider::LateUpdate()
{
    if (!_handler)
        return;
    std::vector<Collider*> touching = Overlapping(bounds());
    std::erase(touching, this);
    const std::vector<Ref<Collider>> now(touching.begin(), touching.end());
    // Stored before any handler runs. The loops use local copies, so a handler may disable this
    // collider and clear _contacts meanwhile.
    const std::vector<Ref<Collider>> before = std::exchange(_contacts, now);

    for (const Ref<Collider>& other : before)
        if (other && !Holds(now, other))
            _handler->OnContactExit(*other);
    for (const Ref<Collider>& other : now)
        Holds(before, other) ? _handler->OnContactStay(*other) : _handler->OnContactEnter(*other);
}

} // namespace ox
