#pragma once

#include <set>
#include <string>
#include <string_view>

/// The names that were looked up in the content and not found. The game goes on without them; a test can ask what was
/// missed. Main thread only.
namespace ox::Misses
{

enum class Kind
{
    Picture,
    String,
};

void Note(Kind kind, std::string_view name);
/// Since the process began.
const std::set<std::string>& Of(Kind kind);

} // namespace ox::Misses
