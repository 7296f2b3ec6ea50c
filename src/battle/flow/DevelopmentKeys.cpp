/*
 * Maps seven function keys to direct changes of the running battle. Update asks for each key
 * separately, so several pressed in one frame all act, in key order. The pointer shortcuts look up
 * their piece or cell at the moment of the press and leave the pieces alone when nothing is there.
 */
#include "battle/flow/DevelopmentKeys.h"

#include "battle/board/DragUnit.h"
#include "battle/board/grid/GridObject.h"
#include "battle/board/grid/UnitGrid.h"
#include "battle/flow/Scene_Game.h"
#include "battle/units/GameUnit.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Input.h"
#include "foundations/common/Collections.h"
#include "foundations/data/ResourceItem.h"

namespace ox::DevelopmentKeys
{
namespace
{

/// Bench items have no record, and do not count.
GameUnit* UnitUnderPointer(const Scene_Game& game)
{
    GameUnit* piece = PieceUnderPointer(game);
    return piece && piece->resUnit ? piece : nullptr;
}

void SellHero(Scene_Game& game)
{
    // Works only on the player's own heroes, and only before the stage starts.
    if (GameUnit* hero = UnitUnderPointer(game); hero && hero->team() == Team::Player && !game.isStageStarted())
        game.SellUnit(*hero->dragUnit);
}

void ChangeLevel(Scene_Game& game, int by)
{
    if (GameUnit* unit = UnitUnderPointer(game))
        unit->SetLevel(unit->level() + by);
    // A changed level can make or break a pair to merge, so the marks are refreshed after it.
    game.RefreshCanMerge(false);
}

void CycleBossKind(Scene_Game& game)
{
    // Counts up through the kinds and wraps: a unit at FinalBoss goes back to 0.
    if (GameUnit* unit = UnitUnderPointer(game))
        unit->SetBoss((unit->boss() + 1) % (GameUnit::FinalBoss + 1));
}

void RemoveTileBuff(Scene_Game& game)
{
    const auto coversCell = [&](const TileBuffInfo& buff) {
        return Utility::Contains(buff.positions, game.MouseToTilePos());
    };
    // Takes the first buff that covers the cell. Where several overlap, each press removes one.
    if (const auto buff = std::ranges::find_if(game.tileBuffs(), coversCell); buff != game.tileBuffs().end())
        game.RemoveTileBuff(*buff);
}

void GiveEveryHero(Scene_Game& game)
{
    // Room on the bench is checked anew for every hero, because each one added may take the last
    // cell. Once it is full, the remaining heroes are skipped.
    for (const ResourceUnit* unit : ResourceUnit::GetAll())
        if (unit->type == ResourceUnit::Type::Player && game.waitingGrid->GetEmptyPos() != NoCell)
            game.AddUnitToWaitings(unit->id, 1);
}

void GiveEveryItem(Scene_Game& game)
{
    // Instant items are left out.
    for (const ResourceItem* item : ResourceItem::GetAll())
        if (item->type != ResourceItem::Type::Instant)
            game.GetItem(item->id);
}

} // namespace

void Update(Scene_Game& game)
{
    if (Input::KeyWentDown(Key::F1))
        SellHero(game);
    if (Input::KeyWentDown(Key::F2))
        ChangeLevel(game, -1);
    if (Input::KeyWentDown(Key::F3))
        ChangeLevel(game, 1);
    if (Input::KeyWentDown(Key::F4))
        CycleBossKind(game);
    if (Input::KeyWentDown(Key::F5))
        RemoveTileBuff(game);
    if (Input::KeyWentDown(Key::F6))
        GiveEveryHero(game);
    if (Input::KeyWentDown(Key::F7))
        GiveEveryItem(game);
}

GameUnit* PieceUnderPointer(const Scene_Game& game)
{
    // A cell on the map is looked up among the field units only; any other point is tried on the
    // bench.
    const Vec2Int cell = game.MouseToTilePos();
    if (GridMap::IsInMap(cell))
    {
        // Goes by the cell recorded for the unit, not by where its picture is drawn.
        const auto standsThere = [cell](const GameUnit& unit) { return unit.gridObj->tilePos == cell; };
        return Utility::First(game.GetAllFieldUnits(standsThere)).Get();
    }
    const Vec2 point = game.mainCam->ScreenToWorld(Input::pointerPosition());
    return game.GetUnitFromTilePos(*game.waitingGrid, game.waitingGrid->GetTilePos(point));
}

} // namespace ox::DevelopmentKeys
