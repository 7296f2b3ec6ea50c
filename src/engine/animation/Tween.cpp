/*
 * Plays tweens and sequences as tracks that the process's list owns, while handles only point to
 * them weakly. AdvanceAll adds the frame's time to each track that is not in a sequence and calls
 * PlayTo, which works out the cycle and shows it: a value track writes its eased value, and a
 * sequence plays the tracks it holds. Callbacks can kill a track at any step of this, so the code
 * asks IsActive again after showing something.
 */
#include "engine/animation/Tween.h"

#include "engine/core/Log.h"
#include "engine/core/Process.h"

#include <algorithm>
#include <vector>

namespace ox
{

/// The timing that tweens and sequences share: delay, loops and completion.
class TweenTrack
{
public:
    explicit TweenTrack(Owner owner) : owner(owner) {}
    virtual ~TweenTrack() = default;

    bool IsActive() const { return !_killed && !_finished && owner.IsAlive(); }
    // Only sets a flag. The track leaves the list at the end of an AdvanceAll, so a callback can
    // kill tracks while the list is being walked.
    void Kill() { _killed = true; }
    /// An endless one counts as a single cycle.
    float duration() const { return delay + length * static_cast<float>(std::max(loops, 1)); }

    /// Moves on to `time` seconds after its start.
    void PlayTo(float time)
    {
        // Nothing is shown during the delay, so the start value is not read before it is over.
        if (!IsActive() || time < delay)
            return;
        // A track without length finishes at once even when endless, which also keeps the division
        // below from dividing by zero.
        if (length <= 0 || (loops != Tween::Forever && time >= duration()))
            return Finish();
        // With a delay of 1, a length of 2 and 3 loops, time 6.5 falls in cycle 2 at 6.5 - 1 - 4 =
        // 1.5 seconds.
        const int cycle = static_cast<int>((time - delay) / length);
        ShowCycle(cycle, time - delay - length * static_cast<float>(cycle));
    }

    void Finish()
    {
        if (!IsActive())
            return;
        // Plays through all remaining cycles. For an endless track `loops - 1` is negative, so the
        // maximum picks the current cycle and only that one is completed.
        ShowCycle(std::max(loops - 1, _cycle), length);
        if (!IsActive())
            return;
        // Set before the callback, so that a completion which calls Complete on its own tween does
        // not fire again.
        _finished = true;
        onComplete();
    }

    /// Makes it ready to be played again by a looping sequence. It keeps the start value it read.
    void Rewind()
    {
        // A kill is not undone, so a killed track stays silent in later cycles of its sequence.
        _finished = false;
        _cycle = 0;
        BeginCycle();
    }

    /// Shows a moment of a cycle without firing callbacks, for playing backwards.
    virtual void Scrub(float time) = 0;

    Owner owner;
    Ease ease = Ease::OutQuad;
    float length = 0;
    float delay = 0;
    int loops = 1;
    Tween::Loop loop = Tween::Loop::Restart;
    Callback<> onComplete;
    // Counts from the start with the delay included. Tracks in a sequence don't use it, as the
    // sequence hands them their time.
    float elapsed = 0;
    bool isInSequence = false;

protected:
    // Unlike IsActive it lets a finished track through, because a sequence playing backwards has
    // to show items that finished on the way forward.
    bool CanShow() const { return !_killed && owner.IsAlive(); }
    virtual void Show(float time) = 0;
    virtual void BeginCycle() {}

private:
    void ShowCycle(int cycle, float time)
    {
        // Each cycle that a long frame skips is shown to its end first, so a sequence fires the
        // callbacks of every one.
        for (; _cycle < cycle && IsActive(); ++_cycle, BeginCycle())
            ShowInCycle(length);
        if (IsActive())
            ShowInCycle(time);
    }

    void ShowInCycle(float time)
    {
        // Cycles count from 0, so the odd ones run back: with a length of 2, time 0.5 shows the
        // moment 1.5.
        if (loop == Tween::Loop::Yoyo && _cycle % 2 == 1)
            Scrub(length - time);
        else
            Show(time);
    }

    int _cycle = 0;
    bool _killed = false;
    bool _finished = false;
};

// Calls `begin` at the first moment shown and keeps the step it returns, so the start value is
// read once, after the delay. A null `begin` makes a mere pause.
class ValueTrack final : public TweenTrack
{
public:
    ValueTrack(Owner owner, std::function<Tween::Step()> begin) : TweenTrack(owner), _begin(std::move(begin)) {}

    void Scrub(float time) override { Show(time); }

private:
    void Show(float time) override
    {
        if (!_begin || !CanShow())
            return;
        if (!_step)
            _step = _begin();
        _step(Eased(ease, length > 0 ? time / length : 1));
    }

    std::function<Tween::Step()> _begin;
    Tween::Step _step;
};

namespace
{

// Keeps its items sorted by start and, separately, the times at which they end. Items with the
// same start play in the order they were put in.
class SequenceTrack final : public TweenTrack
{
public:
    using TweenTrack::TweenTrack;

    void Insert(float start, const std::shared_ptr<TweenTrack>& track)
    {
        // Null when the tween's handle is empty or its track is gone.
        if (!track)
            return;
        track->isInSequence = true;
        // The duration is read here once. Delay and loops must be set before the tween is put into
        // the sequence.
        const float end = start + track->duration();
        _items.insert(std::ranges::upper_bound(_items, start, {}, &Item::start), {start, end, track});
        _ends.insert(std::ranges::upper_bound(_ends, end), end);
        length = std::max(length, end);
    }

    // Goes from the last item to the first, so that of two on one target the earlier has the final
    // word. Items that start after `time` get a negative time, which a value track of some length
    // shows as its start value. Items that ended before `time` keep their end value.
    void Scrub(float time) override
    {
        for (auto item = _items.rbegin(); item != _items.rend(); ++item)
            if (item->end >= time)
                item->track->Scrub(time - item->start - item->track->delay);
    }

    float lastAppendedAt = 0;

private:
    struct Item
    {
        float start;
        float end;
        std::shared_ptr<TweenTrack> track;
    };

    // With ends at 1 and 2, a frame that reaches 2.5 shows 1, then 2, then 2.5.
    void Show(float time) override
    {
        // Stopping at every end on the way keeps callbacks in order on a long frame.
        while (_endsPassed < _ends.size() && _ends[_endsPassed] < time)
            ShowMoment(_ends[_endsPassed++]);
        ShowMoment(time);
    }

    void ShowMoment(float time)
    {
        for (std::size_t i = 0; i < _items.size() && _items[i].start <= time && IsActive(); ++i)
        {
            // A copy, because a callback may insert into this sequence and move the items in
            // memory. It also keeps the track alive during the call.
            const Item item = _items[i];
            if (time >= item.end)
                item.track->Finish();
            else
                item.track->PlayTo(time - item.start);
        }
    }

    void BeginCycle() override
    {
        _endsPassed = 0;
        for (const Item& item : _items)
            item.track->Rewind();
    }

    std::vector<Item> _items;
    std::vector<float> _ends;
    std::size_t _endsPassed = 0;
};

/// In the order they were made, so that the later of two on one target wins the frame.
struct RunningTracks : std::vector<std::shared_ptr<TweenTrack>>
{
};

std::shared_ptr<TweenTrack> Started(std::shared_ptr<TweenTrack> track)
{
    return Process::Get<RunningTracks>().emplace_back(std::move(track));
}

// The cast relies on being used only for handles of Sequence, whose constructor makes a
// SequenceTrack.
std::shared_ptr<SequenceTrack> LockSequence(const std::weak_ptr<TweenTrack>& track)
{
    return std::static_pointer_cast<SequenceTrack>(track.lock());
}

} // namespace

Tween Tween::Run(Owner owner, float seconds, std::function<Step()> begin)
{
    const auto track = Started(std::make_shared<ValueTrack>(owner, std::move(begin)));
    track->length = std::max(seconds, 0.0f);
    return Tween(track);
}

Tween Tween::Delay(Owner owner, float seconds, std::function<void()> action)
{
    // With no `begin` the track writes nothing and only fires its completion.
    return Run(owner, seconds, nullptr).OnComplete(owner, std::move(action));
}

void Tween::KillAll(Owner owner)
{
    for (const auto& track : Process::Get<RunningTracks>())
        if (track->owner == owner)
            track->Kill();
}

Tween Tween::SetEase(Ease ease) const
{
    if (const auto track = _track.lock())
        track->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const
{
    if (const auto track = _track.lock())
        track->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween Tween::SetLoops(int count, Loop loop) const
{
    if (const auto track = _track.lock())
    {
        // Any negative count means endless, and 0 counts as 1.
        track->loops = count < 0 ? Forever : std::max(count, 1);
        track->loop = loop;
    }
    return *this;
}

Tween Tween::OnComplete(Callback<> action) const
{
    if (const auto track = _track.lock())
        track->onComplete = std::move(action);
    return *this;
}

bool Tween::IsActive() const
{
    const auto track = _track.lock();
    return track && track->IsActive();
}

void Tween::Kill() const
{
    if (const auto track = _track.lock())
        track->Kill();
}

void Tween::Complete() const
{
    if (const auto track = _track.lock())
        track->Finish();
}

void Tween::AdvanceAll(float seconds)
{
    RunningTracks& tracks = Process::Get<RunningTracks>();
    // The count is taken beforehand, so tweens started by a callback wait for the next step.
    // Indexing is needed because such a start can move the list's storage; the track itself stays
    // where it is.
    for (std::size_t i = 0, count = tracks.size(); i < count; ++i)
    {
        TweenTrack& track = *tracks[i];
        if (!track.isInSequence && !Log::Guard([&] { track.PlayTo(track.elapsed += seconds); }))
            track.Kill();
    }
    // One in a sequence stays for as long as the sequence holds it, so that `KillAll` finds it.
    std::erase_if(tracks,
                  [](const auto& track) { return track->isInSequence ? track.use_count() == 1 : !track->IsActive(); });
}

Sequence::Sequence(Owner owner) : Tween(Started(std::make_shared<SequenceTrack>(owner))) {}

// Moves the mark to the present end, and Join inserts there. After appending 1 s and then 2 s the
// mark is at 1, so a further Join starts together with the second.
Sequence Sequence::Append(const Tween& tween) const
{
    if (const auto sequence = LockSequence(_track))
        sequence->lastAppendedAt = sequence->length;
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const
{
    const auto sequence = LockSequence(_track);
    return sequence ? Insert(sequence->lastAppendedAt, tween) : *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const
{
    if (const auto sequence = LockSequence(_track))
        sequence->Insert(atSeconds, tween._track.lock());
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const
{
    const auto sequence = _track.lock();
    return sequence ? Append(Delay(sequence->owner, seconds, nullptr)) : *this;
}

// A pause of no length, which fires as soon as the sequence reaches its place.
Sequence Sequence::AppendCallback(std::function<void()> action) const
{
    const auto sequence = _track.lock();
    return sequence ? Append(Delay(sequence->owner, 0, std::move(action))) : *this;
}

Sequence Sequence::InsertCallback(float atSeconds, std::function<void()> action) const
{
    const auto sequence = _track.lock();
    return sequence ? Insert(atSeconds, Delay(sequence->owner, 0, std::move(action))) : *this;
}

} // namespace ox
