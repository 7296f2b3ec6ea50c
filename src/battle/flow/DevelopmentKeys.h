#pragma once

namespace ox
{
class GameUnit;
class Scene_Game;
} // namespace ox

/// Shortcuts for developers, in any battle. The first five act on what lies under the pointer.
///
///     F1  sell the hero          F4  next kind of boss         F6  one of every hero
///     F2  a level less           F5  remove the tile buff      F7  one of every item
///     F3  a level more
namespace ox::DevelopmentKeys
{

void Update(Scene_Game& game);
/// On the field, enemies included, or on the bench. Null when there is none.
GameUnit* PieceUnderPointer(const Scene_Game& game);

} // namespace ox::DevelopmentKeys
