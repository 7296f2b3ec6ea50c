#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>

/// The engine's log. Lines go to standard error and to every listener. Safe to use from any thread.
namespace ox::Log
{
enum class Level
{
    Info,
    Warning,
    Error,
    /// A content file is broken or missing: the program cannot go on.
    Fatal
};

void Write(Level level, std::string_view text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// For faults of the program itself; one fails a test. Trouble from outside, such as a lost connection, is a warning.
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Logs an exception as an error, or as fatal when it is a ContentError.
void Exception(std::exception_ptr exception);

/// Runs `action` and logs an exception instead of letting it escape. True when it ran to its end.
template <class Action>
bool Guard(Action&& action)
{
    try
    {
        action();
        return true;
    }
    catch (...)
    {
        Exception(std::current_exception());
        return false;
    }
}

/// The game's switch: while it is off, only errors are printed. Listeners hear every line regardless.
void SetEnabled(bool enabled);
bool enabled();

/// Stops all printing, for programs that report through a listener of their own.
void SetSilent(bool silent);

/// Hears every line for as long as it lives, on the thread that logged it, one line at a time.
class Listener
{
public:
    using Handler = std::function<void(Level, std::string_view)>;

    explicit Listener(Handler handler);
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener();

private:
    Handler _handler;
};
} // namespace ox::Log
