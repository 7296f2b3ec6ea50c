#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ox
{

class Object;

/// A span of time that other things can be tied to. It ends when it is destroyed or renewed.
/// Main thread only.
class Lifetime
{
public:
    Lifetime();
    ~Lifetime();
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    /// Ends everything tied to this lifetime so far and starts afresh.
    void Renew() { ++_generations[_slot]; }

private:
    friend class Owner;

    /// Slot 0 belongs to nobody, and its generation is one that no handle holds.
    static inline std::vector<std::uint32_t> _generations{1};
    std::uint32_t _slot;
};

/// Whom a timer, tween, task or callback belongs to. Nothing runs once its owner is gone.
/// Made from `this`, a `Ref` or a `Lifetime`.
class Owner
{
public:
    Owner(const Lifetime& lifetime) : _slot(lifetime._slot), _generation(Lifetime::_generations[_slot]) {}
    Owner(const Object& object);
    Owner(const Object* object);
    Owner(std::nullptr_t) = delete;

    /// For work that must outlive a scene. It ends with the engine.
    static Owner Process();
    static Owner Nobody() { return {}; }

    bool IsAlive() const { return Lifetime::_generations[_slot] == _generation; }
    /// Differs between any two lives.
    std::uint64_t id() const { return std::uint64_t{_slot} << 32 | _generation; }
    bool operator==(const Owner&) const = default;

private:
    Owner() = default;

    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

/// Anything that a `Ref` can point at and that can own later work.
class Object
{
public:
    virtual ~Object() = default;

    /// For pooled objects: drops the work this object owns and every `Ref::ToThisLife`. Plain `Ref`s stay valid.
    void BeginNewLife() { _life.Renew(); }

private:
    friend class Owner;
    template <class T>
    friend class Ref;

    Lifetime _identity;
    Lifetime _life;
};

inline Owner::Owner(const Object& object) : Owner(object._life) {}

inline Owner::Owner(const Object* object) : Owner(object ? Owner(*object) : Nobody()) {}

[[noreturn]] void ThrowNullRef();

/// A pointer that reads as null once its object is destroyed. `->` on a null one throws, which the frame logs.
template <class T>
class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _object(object)
    {
        if (object)
            _watch = static_cast<const Object*>(object)->_identity;
    }
    template <class U>
        requires(!std::same_as<T, U> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : _object(other.Get()), _watch(other._watch)
    {
    }

    /// Points at an interface that is not an `Object` itself, for as long as the object behind it lives.
    template <std::derived_from<Object> U>
        requires(!std::derived_from<T, Object> && std::derived_from<U, T>)
    Ref(U* object) : Ref(Ref<U>(object))
    {
    }

    /// Also reads as null once a pooled object has begun a new life.
    static Ref ToThisLife(T* object)
    {
        Ref ref;
        ref._object = object;
        ref._watch = object;
        return ref;
    }

    /// The same object as a U; null when it is not one.
    template <class U>
    Ref<U> As() const
    {
        Ref<U> other;
        other._object = dynamic_cast<U*>(Get());
        if (other._object)
            other._watch = _watch;
        return other;
    }

    T* Get() const { return _watch.IsAlive() ? _object : nullptr; }
    T* operator->() const
    {
        if (!_watch.IsAlive())
            ThrowNullRef();
        return _object;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return _watch.IsAlive(); }
    operator Owner() const { return Owner(static_cast<const Object*>(Get())); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }

private:
    template <class U>
    friend class Ref;

    T* _object = nullptr;
    Owner _watch = Owner::Nobody();
};

} // namespace ox
