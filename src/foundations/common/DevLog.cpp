/*
 * Passes messages to the engine's log if the development flag is set. The public functions differ
 * only in the level they hand to `Write`, which holds the single test of the flag. That test ties
 * them to the main thread.
 */
#include "foundations/common/DevLog.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "foundations/common/Constants.h"

namespace ox::Utility
{
namespace
{

using Level = ox::Log::Level;

void Write(Level level, std::string_view message, const Node* context)
{
    // The flag is read on each call, and the text with the node's path is put together only when
    // it is set.
    if (Constants::DEVELOPMENT_MODE())
        ox::Log::Write(level, std::string(message) + (context ? " (" + context->path() + ")" : ""));
}

} // namespace

void Log(std::string_view message, const Node* context)
{
    Write(Level::Info, message, context);
}

void LogWarning(std::string_view message, const Node* context)
{
    Write(Level::Warning, message, context);
}

void LogError(std::string_view message, const Node* context)
{
    Write(Level::Error, message, context);
}

void LogException(const std::exception& error, const Node* context)
{
    LogError(error.what(), context);
}

} // namespace ox::Utility
