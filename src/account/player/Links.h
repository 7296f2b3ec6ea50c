#pragma once

#include <string_view>

/// The web pages that the settings of the build name under "links". An empty address opens nothing.
namespace ox::Links
{

/// By its name there: "terms".
void Open(std::string_view page);
/// The game's page in the store of the running platform.
void OpenStorePage();

} // namespace ox::Links
