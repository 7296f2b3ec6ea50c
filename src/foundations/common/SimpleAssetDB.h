#pragma once

#include "engine/graphics/Picture.h"
#include "engine/scene/Prefab.h"

#include <string>
#include <string_view>

/// Finds the assets that tables and code know by a bare name. Each kind has a folder of its own, so no scene lists
/// them. Names are case-sensitive, and the result is empty when nothing matches.
namespace ox::SimpleAssetDB
{

/// The picture "Sprites/<name>".
Picture GetSprite(std::string_view name);
/// The picture "MapObjects/<name>".
Picture GetMapObjectSprite(std::string_view name);
/// The template "Characters/<name>".
Prefab GetCharacter(std::string_view name);
/// The template "Prefabs/<name>".
Prefab GetPrefab(std::string_view name);
/// The id under which `Audio` plays "Audio/Sounds/<name>.ogg".
std::string GetAudioClip(std::string_view name);

} // namespace ox::SimpleAssetDB
