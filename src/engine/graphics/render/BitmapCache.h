#pragma once

#include "engine/graphics/render/Bitmap.h"
#include "engine/graphics/render/Job.h"

#include <cstdint>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace ox
{

struct Patch;

/// Keeps rasterised pictures and texts. Beyond its budget it forgets those that have gone unused the longest.
/// Bitmaps are handed out blank and filled on worker threads; those that a frame shows are complete after `EndFrame`.
class BitmapCache
{
public:
    struct Key
    {
        /// The picture or text, by a number from `NewSource`.
        std::uint64_t source = 0;
        /// What tells one bitmap of that source from another; the source gives these their meaning.
        Vec2 scale{0};
        Vec2Int tile{0};
        int variant = 0;

        bool operator==(const Key&) const = default;
    };

    enum class Need
    {
        /// For the frame being composed: the workers take it before all else.
        Now,
        /// It is begun only once the frame has all its own bitmaps.
        Later,
        /// For a frame to come: the workers take it when nothing more pressing waits.
        Ahead,
    };

    /// Draws on a blank bitmap, on any thread.
    using Fill = std::function<void(Bitmap&)>;

    static std::uint64_t NewSource();

    /// When there is no such bitmap yet, `prepare` is called for its `Fill`. It is valid until the next frame begins.
    template <class Prepare>
    const Bitmap& Get(const Key& key, Vec2Int size, Prepare prepare, Need need = Need::Now)
    {
        const Bitmap* known = Use(key);
        return known ? *known : Add(key, size, prepare(), need);
    }

    bool IsComplete(const Bitmap& bitmap) const;
    bool Contains(const Key& key) const { return _entries.contains(key); }
    /// The largest complete bitmap that differs from the key in scale alone; null when there is none.
    const Bitmap* FindStandIn(const Key& key);

    void BeginFrame();
    /// Completes the bitmaps that are shown. In motion, a small one that the workers have not filled within a moment
    /// is left out of the frame, to show in a later one; true when any was.
    bool EndFrame(std::vector<Patch>& shown, bool inMotion);
    /// Offers the workers what waits for the end of a frame, when no frame is composed.
    void OfferWaiting();
    std::size_t bytes() const { return _bytes; }
    /// The largest bitmap that was added since the frame began.
    std::size_t largestNewBytes() const { return _largestNewBytes; }
    /// False until a frame has been composed: then nothing is drawn, and nothing need be made ahead.
    bool HasDrawn() const { return _frame > 0; }
    /// What is asked for from now on counts as used by the frame that many frames ahead, and is not forgotten before
    /// then; 0 for the frame at hand.
    void HoldNewFor(int frames);
    /// Whether anything is held so for a frame ahead.
    bool IsHolding() const { return _heldUntil > _frame; }
    /// What is held for frames ahead counts from now on as used last by the frame at hand, and is forgotten like any
    /// other bitmap: for when the scene that it was made for has come, or another instead.
    void LetGoOfHeld();
    /// Forgets every bitmap that the frame at hand did not use and none holds, whatever the budget, and gives the
    /// system back the heap's pages that are left free: for a scene that has begun, where what the scene before it
    /// showed would only take the room of what this one makes ready ahead, and the memory of the objects it had.
    void ForgetUnused();
    /// Beyond it, what has gone unused the longest is forgotten.
    static float budgetBytes();

private:
    struct Entry
    {
        Bitmap bitmap;
        /// Ahead of the frame at hand for what is held for a scene to come.
        std::int64_t lastFrame = 0;
    };

    struct Hash
    {
        std::size_t operator()(const Key& key) const;
    };

    const Bitmap* Use(const Key& key);
    const Bitmap& Add(const Key& key, Vec2Int size, Fill fill, Need need);
    /// Beyond the budget, forgets the unused down to the trimmed share. What this frame or the last has used stays,
    /// whatever the budget.
    void Trim();
    /// Forgets what was last used before the frame `since`, the longest unused first, until no more than `bytes` are
    /// left.
    void TrimTo(float bytes, std::int64_t since);
    bool IsBeingFilled(const Bitmap& bitmap) const;

    std::unordered_map<Key, Entry, Hash> _entries;
    /// By the id of the bitmap that each fills. After the entries, so that they are waited for before those go.
    std::unordered_map<std::uint64_t, Job> _jobs;
    /// Small ones that a frame in motion has waited for already, and left out.
    std::unordered_set<std::uint64_t> _late;
    std::size_t _bytes = 0;
    std::size_t _largestNewBytes = 0;
    std::int64_t _frame = 0;
    int _heldFrames = 0;
    std::int64_t _heldUntil = 0;
};

} // namespace ox
