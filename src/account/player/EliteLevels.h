#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>

/// The four settings by which a player makes a run harder.
namespace ox::Elite
{

/// Describes a setting at a level, in the present language.
using DescFormat = std::function<std::string(int level)>;

/// The levels, each times its weight.
int GetTotalLevel(std::span<const int, 4> eliteLevels);
const std::array<DescFormat, 4>& GetDescFormats();

} // namespace ox::Elite
