#pragma once

#include "engine/graphics/render/Bitmap.h"

#include <cstdint>
#include <future>
#include <unordered_map>

namespace ox
{

/// Keeps rasterised pictures and texts. Beyond its budget it forgets those that have gone unused the longest.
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

    static std::uint64_t NewSource();

    /// Calls `make` when there is no such bitmap yet. The result is valid until the next frame begins.
    template <class Make>
    const Bitmap& Get(const Key& key, Make make)
    {
        auto entry = _entries.find(key);
        if (entry == _entries.end())
        {
            entry = _entries.emplace(key, Entry{make()}).first;
            _bytes += entry->second.bitmap.bytes();
        }
        entry->second.lastFrame = _frame;
        return entry->second.bitmap;
    }

    /// The same for a bitmap that is slow to make: `fill` draws it on another thread. `Await` it before reading it.
    template <class Fill>
    const Bitmap& GetInBackground(const Key& key, Vec2Int size, Fill fill)
    {
        const bool isNew = !_entries.contains(key);
        const Bitmap& bitmap = Get(key, [size] { return Bitmap(size); });
        if (isNew)
            _unfinished.emplace(bitmap.id(), std::async(std::launch::async, fill, std::ref(_entries.at(key).bitmap)));
        return bitmap;
    }
    /// Returns once that bitmap is complete, which the end of its future sees to.
    void Await(std::uint64_t bitmapId) { _unfinished.erase(bitmapId); }

    /// Trims the cache. What the last frame used stays, whatever the budget.
    void BeginFrame();
    std::size_t bytes() const { return _bytes; }

private:
    struct Entry
    {
        Bitmap bitmap;
        std::int64_t lastFrame = 0;
    };

    struct Hash
    {
        std::size_t operator()(const Key& key) const;
    };

    std::unordered_map<Key, Entry, Hash> _entries;
    /// After the entries, so that it is waited for before they go.
    std::unordered_map<std::uint64_t, std::future<void>> _unfinished;
    std::size_t _bytes = 0;
    std::int64_t _frame = 0;
};

} // namespace ox
