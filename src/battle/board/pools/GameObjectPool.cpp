/*
 * Lends out copies of one prefab and takes them back through a queue. Awake fills the queue by
 * returning fresh copies, Rent takes from the front, and Return appends at the back. When the
 * queue runs out, Rent makes another copy.
 */
#include "battle/board/pools/GameObjectPool.h"

#include "engine/core/Format.h"
#include "engine/scene/Binder.h"

#include <stdexcept>

namespace ox
{

Node& GameObjectPool::Rent()
{
    RequirePrefab();
    while (!_queue.empty())
    {
        // A copy may have been destroyed while it waited. Its reference then tests false, and the
        // next one is tried.
        const Ref<Node> copy = _queue.front();
        _queue.pop_front();
        if (copy)
            return *copy;
    }
    return MakeCopy();
}

void GameObjectPool::Return(Node& copy)
{
    RequirePrefab();
    copy.SetActive(false);
    copy.SetParent(&node(), false);
    _queue.emplace_back(&copy);
}

void GameObjectPool::RefreshName(int count)
{
    node().name = Format("{0} ({1})", _originName, count);
}

void GameObjectPool::Bind(Binder& bind)
{
    bind.Optional("prefab", _prefab);
    bind.Field("initSize", _initSize);
}

void GameObjectPool::Awake()
{
    _originName = node().name;
    if (!_prefab)
        return;
    // With initSize 0 the queue starts empty, and the first Rent makes the first copy.
    _prefab.HideOriginal();
    for (int i = 0; i < _initSize; ++i)
        Return(MakeCopy());
}

void GameObjectPool::RequirePrefab() const
{
    if (!_prefab)
        throw std::logic_error("GameObjectPool is not initialized!");
}

Node& GameObjectPool::MakeCopy() const
{
    Node& copy = _prefab.Instantiate();
    copy.SetActive(false);
    return copy;
}

} // namespace ox
