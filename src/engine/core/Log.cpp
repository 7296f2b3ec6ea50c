/*
 * Writes each line to standard error as two atomic switches allow, then passes it to the
 * registered handlers in the order they were added. One recursive mutex covers the printing, the
 * handler calls and changes to the list, so lines from different threads do not mix.
 */
#include "engine/core/Log.h"

#include "engine/core/ContentError.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

namespace ox::Log
{
namespace
{
std::atomic<bool> isEnabled = true;
std::atomic<bool> isSilent = false;

/// Recursive, since a listener may log.
std::recursive_mutex mutex;
// Constant initialisation makes the list ready before any static Listener in another source file
// registers itself.
constinit std::vector<const Listener::Handler*> handlers;

const char* PrefixOf(Level level)
{
    return level == Level::Info ? "" : level == Level::Warning ? "warning: " : "error: ";
}
} // namespace

void Write(Level level, std::string_view text)
{
    const std::scoped_lock lock(mutex);
    // Silence holds back even Fatal, while the other switch lets Error and Fatal through.
    if (!isSilent && (isEnabled || level >= Level::Error))
        std::fputs(fmt::format("{}{}\n", PrefixOf(level), text).c_str(), stderr);

    // Goes by index because a handler may add a listener, which would invalidate iterators; the
    // newcomer hears this line too.
    for (std::size_t i = 0; i < handlers.size(); ++i)
        (*handlers[i])(level, text);
}

void Exception(std::exception_ptr exception)
{
    try
    {
        std::rethrow_exception(exception);
    }
    catch (const ContentError& error)
    {
        Write(Level::Fatal, error.what());
    }
    catch (const std::exception& error)
    {
        Write(Level::Error, error.what());
    }
    catch (...)
    {
        Write(Level::Error, "Unknown exception");
    }
}

void SetEnabled(bool enabled)
{
    isEnabled = enabled;
}

bool enabled()
{
    return isEnabled;
}

void SetSilent(bool silent)
{
    isSilent = silent;
}

Listener::Listener(Handler handler) : _handler(std::move(handler))
{
    const std::scoped_lock lock(mutex);
    handlers.push_back(&_handler);
}

Listener::~Listener()
{
    const std::scoped_lock lock(mutex);
    std::erase(handlers, &_handler);
}
} // namespace ox::Log
