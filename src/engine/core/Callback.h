#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <utility>
#include <vector>

namespace ox
{

/// A function that is kept to be run later, with its owner: `{this, [this](bool yes) { ... }}`.
/// Calling one that is empty, or whose owner is gone, does nothing.
template <class... Args>
class Callback
{
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    Callback(Owner owner, std::function<void(Args...)> function) : _owner(owner), _function(std::move(function)) {}

    explicit operator bool() const { return _function && _owner.IsAlive(); }
    Owner owner() const { return _owner; }

    void operator()(Args... args) const
    {
        if (!*this)
            return;
        // The function may replace this very callback while it runs.
        const auto function = _function;
        function(args...);
    }

private:
    Owner _owner = Owner::Nobody();
    std::function<void(Args...)> _function;
};

/// A list of callbacks, run in the order they were added. They may change the list while it is running.
template <class... Args>
class Signal
{
public:
    void Add(Owner owner, std::function<void(Args...)> function) { Add({owner, std::move(function)}); }
    void Add(Callback<Args...> callback)
    {
        std::erase_if(_callbacks, [](const auto& other) { return !other; });
        _callbacks.push_back(std::move(callback));
    }
    void Remove(Owner owner)
    {
        std::erase_if(_callbacks, [owner](const auto& callback) { return callback.owner() == owner; });
    }
    void Clear() { _callbacks.clear(); }

    void Emit(Args... args) const
    {
        for (const auto& callback : std::vector(_callbacks))
            callback(args...);
    }

private:
    std::vector<Callback<Args...>> _callbacks;
};

} // namespace ox
