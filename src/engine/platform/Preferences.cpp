#include "engine/platform/Preferences.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Process.h"
#include "engine/platform/Files.h"

#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

namespace ox::Preferences
{
namespace
{
using Values = std::map<std::string, std::string, std::less<>>;

/// The whole store as text, and the file it goes to.
struct Snapshot
{
    std::string file;
    std::string text;
};

/// Puts the snapshots that it is handed on disk, on a thread of its own that starts with the first. It writes one at a
/// time, so a snapshot never lands after a newer one.
class Writer
{
public:
    Writer() = default;
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;
    ~Writer() { Stop(); }

    /// Takes the place of a snapshot that still waits for its turn.
    void Hand(Snapshot snapshot)
    {
        {
            const std::scoped_lock lock(_mutex);
            _waiting = std::move(snapshot);
        }
        if (!_thread.joinable())
            _thread = std::thread([this] { Run(); });
        _handed.notify_one();
    }

    /// Returns once every snapshot handed over has been written, or has failed to be.
    void WaitUntilIdle()
    {
        std::unique_lock lock(_mutex);
        if (IsIdle())
            return;
        const std::function<void()> beforeWait = _watch.beforeWait;
        lock.unlock();
        if (beforeWait)
            beforeWait();
        lock.lock();
        _wrote.wait(lock, [this] { return IsIdle(); });
    }

    bool lastWriteFailed()
    {
        const std::scoped_lock lock(_mutex);
        return _lastWriteFailed;
    }

    void SetWatch(Watch watch)
    {
        const std::scoped_lock lock(_mutex);
        _watch = std::move(watch);
    }

    /// Writes what still waits, then ends the thread.
    void Stop()
    {
        if (!_thread.joinable())
            return;
        {
            const std::scoped_lock lock(_mutex);
            _stopping = true;
        }
        _handed.notify_one();
        _thread.join();
    }

private:
    bool IsIdle() const { return !_waiting && !_writing; }

    void Run()
    {
        std::unique_lock lock(_mutex);
        while (true)
        {
            _handed.wait(lock, [this] { return _waiting || _stopping; });
            if (!_waiting)
                return;
            const Snapshot snapshot = *std::exchange(_waiting, std::nullopt);
            const std::function<void(std::string_view)> beforeWrite = _watch.beforeWrite;
            _writing = true;
            lock.unlock();
            if (beforeWrite)
                beforeWrite(snapshot.text);
            const bool written = Log::Guard([&] { Files::WriteSafely(snapshot.file, snapshot.text); });
            lock.lock();
            _writing = false;
            _lastWriteFailed = !written;
            _wrote.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable _handed;
    std::condition_variable _wrote;
    std::optional<Snapshot> _waiting;
    bool _writing = false;
    bool _lastWriteFailed = false;
    bool _stopping = false;
    Watch _watch;
    std::thread _thread;
};

struct Store
{
    ~Store()
    {
        writer.WaitUntilIdle();
        if (changed || writer.lastWriteFailed())
            HandOver();
        writer.Stop();
    }

    /// After a failure, the next change or the end of the program tries again.
    void HandOver()
    {
        changed = false;
        if (file.empty())
            return;
        const Json json = Json::Object(values.begin(), values.end());
        writer.Hand({file, json.Dump()});
    }

    std::string file;
    Values values;
    bool changed = false;
    /// Last, so that it has written all before the values go.
    Writer writer;
};

Store& store()
{
    return Process::Get<Store>();
}

/// None when the file is damaged.
std::optional<Values> ReadValues(const std::string& file)
{
    try
    {
        const Json json = Json::Parse(Files::Read(file).value_or(""));
        Values values;
        for (const auto& [key, value] : json.AsObject())
            values[key] = value.AsString();
        return values;
    }
    catch (const JsonError&)
    {
        return std::nullopt;
    }
}
} // namespace

void Open(const std::string& folder)
{
    if (folder.empty())
        return;

    store().writer.WaitUntilIdle();
    const std::string file = folder + "/preferences.json";
    const std::optional<Values> stored = ReadValues(file);
    if (!stored && std::filesystem::exists(file))
        Log::Warning("The preferences were damaged; they are kept as {}", Files::SetAside(file));

    store().file = file;
    store().values = stored.value_or(Values());
    store().changed = false;
}

std::optional<std::string> Get(std::string_view key)
{
    const auto found = store().values.find(key);
    return found == store().values.end() ? std::nullopt : std::optional(found->second);
}

bool Has(std::string_view key)
{
    return store().values.contains(key);
}

void Set(std::string_view key, std::string value)
{
    store().changed |= Get(key) != value;
    store().values.insert_or_assign(std::string(key), std::move(value));
}

void Delete(std::string_view key)
{
    store().changed |= store().values.erase(std::string(key)) > 0;
}

void DeleteAll()
{
    store().values.clear();
    store().changed = true;
}

void WriteBehind()
{
    if (store().changed)
        store().HandOver();
}

void Flush()
{
    WriteBehind();
    store().writer.WaitUntilIdle();
}

void SetWatch(Watch watch)
{
    store().writer.SetWatch(std::move(watch));
}
} // namespace ox::Preferences
