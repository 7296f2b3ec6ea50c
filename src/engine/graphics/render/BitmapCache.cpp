#include "engine/graphics/render/BitmapCache.h"

#include "engine/graphics/Screen.h"
#include "engine/graphics/render/Frame.h"
#include "engine/graphics/render/PixelMemory.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <thread>

namespace ox
{
namespace
{

/// Bitmaps are made at output size, so the budget counts in screens: 32 MiB at 720 x 1280.
constexpr float BudgetScreens = 9;
/// Trimming goes this far below the budget, so that it is seldom needed.
constexpr float TrimmedShare = 0.8f;
/// Room for a larger one is made at once, not in the next frame.
constexpr std::size_t LargeBitmapBytes = 1 << 20;
/// In motion, a frame waits this long at most for its new bitmaps up to that size, such as the rows of a window
/// that has just opened; what is not ready by then shows a frame or two later. Larger ones, the backdrops and maps that
/// fill a screen, are waited for.
constexpr std::chrono::microseconds SmallBitmapWait(4000);
/// A sleep, not a yield, which on a busy machine may give the core away for longer than the whole wait.
constexpr std::chrono::microseconds PollPeriod(100);

float BudgetBytes()
{
    const Vec2 pixels = Screen::size() * Screen::toPixels().xAxis.x;
    return BudgetScreens * pixels.x * pixels.y * sizeof(Pixel);
}

} // namespace

float BitmapCache::budgetBytes()
{
    return BudgetBytes();
}

std::uint64_t BitmapCache::NewSource()
{
    static std::uint64_t last = 0;
    return ++last;
}

bool BitmapCache::IsComplete(const Bitmap& bitmap) const
{
    const auto job = _jobs.find(bitmap.id());
    return job == _jobs.end() || job->second.IsDone();
}

const Bitmap* BitmapCache::FindStandIn(const Key& key)
{
    const Key* best = nullptr;
    for (const auto& [other, entry] : _entries)
        if (other == Key{key.source, other.scale, key.tile, key.variant} && IsComplete(entry.bitmap) &&
            (!best || other.scale.x > best->scale.x))
            best = &other;
    return best ? Use(*best) : nullptr;
}

void BitmapCache::BeginFrame()
{
    ++_frame;
    _largestNewBytes = 0;
    Trim();
}

void BitmapCache::Trim()
{
    if (const float budget = BudgetBytes(); static_cast<float>(_bytes) > budget)
        TrimTo(budget * TrimmedShare, _frame - 1);
}

void BitmapCache::ForgetUnused()
{
    TrimTo(0, _frame);
    PixelMemory::GiveBackFreePages();
}

void BitmapCache::TrimTo(float bytes, std::int64_t since)
{
    if (static_cast<float>(_bytes) <= bytes)
        return;

    std::vector<decltype(_entries)::iterator> unused;
    for (auto entry = _entries.begin(); entry != _entries.end(); ++entry)
        if (entry->second.lastFrame < since && !IsBeingFilled(entry->second.bitmap))
            unused.push_back(entry);
    std::sort(unused.begin(), unused.end(), [](auto a, auto b) { return a->second.lastFrame < b->second.lastFrame; });
    for (const auto entry : unused)
    {
        if (static_cast<float>(_bytes) <= bytes)
            break;
        _jobs.erase(entry->second.bitmap.id());
        _late.erase(entry->second.bitmap.id());
        _bytes -= entry->second.bitmap.bytes();
        _entries.erase(entry);
    }
}

bool BitmapCache::EndFrame(std::vector<Patch>& shown, bool inMotion)
{
    if (_jobs.empty())
        return false;
    std::vector<Job*> needed;
    std::vector<Job*> small;
    for (const Patch& patch : shown)
        if (const auto job = _jobs.find(patch.bitmapId); job != _jobs.end())
        {
            if (!inMotion || patch.bitmap->bytes() > LargeBitmapBytes)
                needed.push_back(&job->second);
            else if (!_late.contains(patch.bitmapId))
                small.push_back(&job->second);
        }

    // The workers begin at the back of the scene, where the large pictures are, and this thread at the front. It
    // leaves the small ones to the workers, so that it never begins one that keeps it past its wait, and waits for
    // each of those in one frame only.
    std::for_each(needed.rbegin(), needed.rend(), std::mem_fn(&Job::RunHere));
    std::ranges::for_each(needed, &Job::Wait);
    const auto until = std::chrono::steady_clock::now() + SmallBitmapWait;
    while (!std::ranges::all_of(small, &Job::IsDone) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(PollPeriod);

    bool isPartial = false;
    std::erase_if(shown, [&](const Patch& patch) {
        const auto job = _jobs.find(patch.bitmapId);
        if (job == _jobs.end() || job->second.IsDone())
            return false;
        _late.insert(patch.bitmapId);
        return isPartial = true;
    });
    OfferWaiting();
    return isPartial;
}

void BitmapCache::OfferWaiting()
{
    std::erase_if(_jobs, [](const auto& job) { return job.second.IsDone(); });
    std::erase_if(_late, [this](std::uint64_t id) { return !_jobs.contains(id); });
    for (auto& [id, job] : _jobs)
        job.Queue();
}

void BitmapCache::HoldNewFor(int frames)
{
    _heldFrames = frames;
    _heldUntil = std::max(_heldUntil, _frame + frames);
}

void BitmapCache::LetGoOfHeld()
{
    for (auto& [key, entry] : _entries)
        entry.lastFrame = std::min(entry.lastFrame, _frame);
    _heldUntil = _frame;
}

const Bitmap* BitmapCache::Use(const Key& key)
{
    const auto entry = _entries.find(key);
    if (entry == _entries.end())
        return nullptr;
    entry->second.lastFrame = std::max(entry->second.lastFrame, _frame + _heldFrames);
    return &entry->second.bitmap;
}

const Bitmap& BitmapCache::Add(const Key& key, Vec2Int size, Fill fill, Need need)
{
    Bitmap& bitmap = _entries.emplace(key, Entry{Bitmap(size), _frame + _heldFrames}).first->second.bitmap;
    _bytes += bitmap.bytes();
    _largestNewBytes = std::max(_largestNewBytes, bitmap.bytes());
    if (bitmap.bytes() > LargeBitmapBytes)
        Trim();
    Job& job = _jobs.try_emplace(bitmap.id(), [&bitmap, fill = std::move(fill)] { fill(bitmap); }).first->second;
    if (need != Need::Later)
        job.Queue(need == Need::Now);
    return bitmap;
}

bool BitmapCache::IsBeingFilled(const Bitmap& bitmap) const
{
    const auto job = _jobs.find(bitmap.id());
    return job != _jobs.end() && job->second.IsRunning();
}

std::size_t BitmapCache::Hash::operator()(const Key& key) const
{
    constexpr std::size_t Prime = 1'000'003;
    std::size_t hash = key.source;
    for (const int part : {std::bit_cast<int>(key.scale.x), key.tile.x, key.tile.y, key.variant})
        hash = hash * Prime + static_cast<std::size_t>(part);
    return hash;
}

} // namespace ox
