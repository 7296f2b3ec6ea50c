/*
 * Sets up the battle board, swaps its map and fog to suit the theme, and clears pieces from it.
 * The clearing methods pass a list to RemovePieces, which removes them one by one; those for field
 * units, waiting units and items then refresh which pieces can merge.
 */
#include "battle/board/Board.h"

#include "battle/board/grid/UnitGrid.h"
#include "battle/board/items/ItemUnit.h"
#include "battle/board/pools/UnitPool.h"
#include "battle/board/view/FogManager.h"
#include "battle/board/view/TouchCamera2.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Canvas.h"
#include "engine/scene/Binder.h"
#include "foundations/common/SimpleAssetDB.h"
#include "foundations/data/ResourceTheme.h"

namespace ox
{
namespace
{

constexpr Vec3 MapPosition{0, 20, 100};

} // namespace

void Board::InitMap()
{
    if (fieldObject)
        fieldObject->Destroy();
    // Fog is hidden first and shown again only if the theme names one, so the last theme's fog
    // can't linger. Without a theme the board is left with neither map nor fog.
    fogManager->SetActive(false);
    if (!_resTheme)
        return;

    // A prefab that isn't found leaves the board without a map, but the fog below is still shown.
    if (const Prefab map = SimpleAssetDB::GetPrefab(_resTheme->mapPrefab))
    {
        fieldObject = &map.InstantiateActive(&node());
        fieldObject->SetLocalPosition(MapPosition);
    }
    if (!_resTheme->fogPrefab.empty())
        fogManager->Show(_resTheme->fogPrefab);
}

void Board::Clear()
{
    ClearEnemies();
    ClearFieldUnits();
    ClearWaitingUnits();
    ClearItems();
    ClearObstacles(0);
    ClearTileBuffs();
}

void Board::ClearEnemies()
{
    RemovePieces(enemies);
}

void Board::ClearFieldUnits()
{
    RemovePieces(fieldUnits);
    RefreshCanMerge(true);
}

void Board::ClearWaitingUnits()
{
    RemovePieces(waitingUnits);
    RefreshCanMerge(true);
}

void Board::ClearItems()
{
    // items is not a UnitList itself, so a list is built from its range.
    RemovePieces({items.begin(), items.end()});
    RefreshCanMerge(true);
}

void Board::ClearSummonedUnits()
{
    // The matches are gathered into a list before the first is removed, so removal can't disturb
    // the search.
    RemovePieces(GetAllFieldUnits([](const GameUnit& unit) { return unit.isSummoned; }));
}

void Board::Bind(Binder& bind)
{
    // The grids, at least, must be bound before Awake, which uses them without a null check.
    bind.Field("mainCam", mainCam);
    bind.Field("touchCamera", touchCamera);
    bind.Field("fieldGrid", fieldGrid);
    bind.Field("waitingGrid", waitingGrid);
    bind.Field("unitPool", unitPool);
    bind.Field("fogManager", fogManager);
    bind.Field("gameCanvas", gameCanvas);
    bind.Field("gameCanvasGroup", gameCanvasGroup);
    bind.Field("frontWorldCanvas", frontWorldCanvas);
    bind.Field("unitPrefab", unitPrefab);
    bind.Field("itemPrefab", itemPrefab);
    bind.Field("obstaclePrefab", obstaclePrefab);
    bind.Field("tileBuffPrefab", tileBuffPrefab);
}

void Board::Awake()
{
    // Set before the grids initialise, so Instance already points here while they do.
    Instance = this;
    fieldGrid->Init();
    waitingGrid->Init();
    ResetMergibleAlpha();
}

// Takes the list by value because callers pass the board's own lists. The loop runs over the copy
// and stays valid even if removing a piece changes the original.
void Board::RemovePieces(UnitList pieces)
{
    for (const Ref<GameUnit>& piece : pieces)
        RemovePiece(*piece);
}

} // namespace ox
