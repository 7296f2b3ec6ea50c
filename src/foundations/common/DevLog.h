#pragma once

#include <exception>
#include <string_view>

namespace ox
{
class Node;
}

// The development log: these reach the engine's log only while the development flag is set. A line with a context
// ends with that node's path.
namespace ox::Utility
{

void Log(std::string_view message, const Node* context = nullptr);
void LogWarning(std::string_view message, const Node* context = nullptr);
void LogError(std::string_view message, const Node* context = nullptr);
void LogException(const std::exception& error, const Node* context = nullptr);

} // namespace ox::Utility
