#pragma once

#include "engine/platform/Preferences.h"

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ox
{
/// Holds the preferences' writing thread before each write until someone waits for it, as a disk would that is busy
/// with other work. It keeps the texts written, and tells whether one was written on the test's own thread.
class HeldWriter
{
public:
    HeldWriter()
    {
        Preferences::SetWatch(
            {.beforeWrite = [this](std::string_view text) { Arrive(text); }, .beforeWait = [this] { Release(); }});
    }

    HeldWriter(const HeldWriter&) = delete;
    HeldWriter& operator=(const HeldWriter&) = delete;

    ~HeldWriter()
    {
        Release();
        Preferences::Flush();
        Preferences::SetWatch({});
    }

    /// Holds the next write, after a wait has let one go.
    void Hold()
    {
        const std::scoped_lock lock(_mutex);
        _held = true;
    }

    /// Returns once so many writes in all have reached the disk's door.
    void AwaitWrites(std::size_t count)
    {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [&] { return _texts.size() >= count; });
    }

    std::vector<std::string> texts()
    {
        const std::scoped_lock lock(_mutex);
        return _texts;
    }

    int waits()
    {
        const std::scoped_lock lock(_mutex);
        return _waits;
    }

    bool wroteOnTheTestsThread()
    {
        const std::scoped_lock lock(_mutex);
        return _wroteHere;
    }

private:
    void Arrive(std::string_view text)
    {
        std::unique_lock lock(_mutex);
        _texts.emplace_back(text);
        _changed.notify_all();
        // A write on the test's own thread would never be let go.
        if (std::this_thread::get_id() == _testsThread)
            _wroteHere = true;
        else
            _changed.wait(lock, [this] { return !_held; });
    }

    void Release()
    {
        const std::scoped_lock lock(_mutex);
        ++_waits;
        _held = false;
        _changed.notify_all();
    }

    const std::thread::id _testsThread = std::this_thread::get_id();
    std::mutex _mutex;
    std::condition_variable _changed;
    std::vector<std::string> _texts;
    bool _held = true;
    int _waits = 0;
    bool _wroteHere = false;
};
} // namespace ox
