/*
 * Keeps a hit box active for a set time and hands its contacts to one target. `Init` sets the
 * target and the default time, `Show` restarts the countdown, and `Update` runs it down and
 * switches the box off.
 */
#include "battle/board/isometric/ColliderCallback.h"

#include "engine/core/Time.h"
#include "engine/scene/Binder.h"
#include "foundations/common/Collections.h"

namespace ox
{

void ColliderCallback::Init(Ref<ICollider2D> target, float time)
{
    _target = target;
    _time = _remainTime = time;
    SetActive(time < 0);
}

void ColliderCallback::Show(float time)
{
    _remainTime = time < 0 ? _time : time;
    SetActive(true);
}

void ColliderCallback::OnContactEnter(Collider& other)
{
    // Hits are remembered by node, so two colliders on one node count once. `Show` does not clear
    // the list, and stay and exit contacts pass regardless.
    if (_onlyOneHit)
    {
        if (Utility::Contains(_callbacked, &other.node()))
            return;
        _callbacked.emplace_back(&other.node());
    }
    if (_target)
        _target->OnTriggerEnter(*this, other);
}

void ColliderCallback::OnContactStay(Collider& other)
{
    if (_target)
        _target->OnTriggerStay(*this, other);
}

void ColliderCallback::OnContactExit(Collider& other)
{
    if (_target)
        _target->OnTriggerExit(*this, other);
}

void ColliderCallback::Bind(Binder& bind)
{
    bind.Field("onlyOneHit", _onlyOneHit);
}

void ColliderCallback::Update()
{
    if (_remainTime < 0)
        return;
    _remainTime -= Time::deltaTime();
    if (_remainTime <= 0)
        End();
}

} // namespace ox
