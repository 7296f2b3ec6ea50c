#pragma once

#include "engine/core/Json.h"

/// The settings of the build: addresses, keys and the development flag. They come from the packaged settings.json.
/// A path names nested members with dots, as in "links.terms".
namespace ox::BuildSettings
{
/// A null value when there is no such setting.
const Json& Get(std::string_view path);
/// Empty, false or 0 when there is no such setting.
std::string GetString(std::string_view path);
bool GetBool(std::string_view path);
int GetInt(std::string_view path);

/// Changes one setting until the engine ends.
void Set(std::string_view path, Json value);
/// Lays a JSON file over the packaged settings, member by member. Throws ContentError when it cannot be read, names
/// an unknown setting or gives one a value of the wrong kind.
void OverrideFromFile(const std::string& file);
} // namespace ox::BuildSettings
