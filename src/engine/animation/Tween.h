#pragma once

#include "engine/animation/Ease.h"
#include "engine/core/Callback.h"

#include <functional>
#include <memory>

namespace ox
{

class TweenTrack;

/// A handle on a change of some value over game time. A tween starts in the next tween step, reads its start value
/// then (after its delay), eases out-quad unless told otherwise, and ends without a word when its owner is gone.
/// Every operation is harmless on an empty or finished handle. The common ones are in Tweens.h.
class Tween
{
public:
    enum class Loop
    {
        Restart,
        Yoyo,
    };
    static constexpr int Forever = -1;

    Tween() = default;

    /// Tweens what `get` reads and `set` writes to `goal`: a float, vector or colour.
    template <class Get, class Set>
    static Tween To(Owner owner, Get get, Set set, std::type_identity_t<std::invoke_result_t<Get>> goal, float seconds)
    {
        return Run(owner, seconds, [=]() -> Step {
            return [=, start = get()](float share) { set(share == 1 ? goal : start + (goal - start) * share); };
        });
    }
    /// Tweens a field of the owner.
    template <class T>
    static Tween To(Owner owner, T& field, std::type_identity_t<T> goal, float seconds)
    {
        return To(
            owner, [&field] { return field; }, [&field](T value) { field = value; }, goal, seconds);
    }
    /// Runs `action` after a while.
    static Tween Delay(Owner owner, float seconds, std::function<void()> action);
    /// Kills every tween and sequence of this owner.
    static void KillAll(Owner owner);

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, Loop loop = Loop::Restart) const;
    /// Replaces an earlier completion.
    Tween OnComplete(Owner owner, std::function<void()> action) const { return OnComplete({owner, std::move(action)}); }
    Tween OnComplete(Callback<> action) const;

    bool IsActive() const;
    /// Stops where it stands and skips the completion.
    void Kill() const;
    /// Jumps to the end and fires every remaining callback in order.
    void Complete() const;

    /// The frame loop's tween step.
    static void AdvanceAll(float seconds);

protected:
    explicit Tween(const std::shared_ptr<TweenTrack>& track) : _track(track) {}

    std::weak_ptr<TweenTrack> _track;

private:
    friend class Sequence;
    friend class ValueTrack;
    /// Writes the value for an eased share of the way.
    using Step = std::function<void(float share)>;

    static Tween Run(Owner owner, float seconds, std::function<Step()> begin);
};

/// Tweens, pauses and callbacks on one time line. A tween put into it no longer runs by itself.
class Sequence : public Tween
{
public:
    explicit Sequence(Owner owner);

    /// After everything so far.
    Sequence Append(const Tween& tween) const;
    /// Together with what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float atSeconds, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    /// The action belongs to the sequence's owner.
    Sequence AppendCallback(std::function<void()> action) const;
    Sequence InsertCallback(float atSeconds, std::function<void()> action) const;
};

} // namespace ox
