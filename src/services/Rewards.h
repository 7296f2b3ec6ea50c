#pragma once

#include "engine/core/Math.h"
#include "engine/graphics/Picture.h"

#include <string_view>

/// How the gains of missions and posts are shown.
namespace ox::Rewards
{

/// The picture of a kind of reward, such as "Gold"; empty for an unknown one. A "Key" is that of the box `boxId`.
Picture SpriteOf(std::string_view kind, int boxId);

/// Has gold, cash, hearts and box keys fly to the bars from this screen point.
void SetSpawnPos(Vec3 position);

} // namespace ox::Rewards
