#pragma once

#include <string_view>

/// The words that a name may not hold, from Datas/BannedKeywords.txt.
namespace ox::BadwordFilter
{

/// Reads the list, once.
void Init();
/// The list is in lower case; the text is taken as it is.
bool Contains(std::string_view text);

} // namespace ox::BadwordFilter
