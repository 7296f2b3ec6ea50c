/*
 * Builds a battle world without the rest of a run and gives tests short ways to fill it.
 * BoardFixture loads the data, builds the canvas parts and the board, and places units through the
 * board's own methods. BareBoard starts and ends stages and records outcomes and saves, while
 * RecordingHud answers the board's requests and keeps what it was told.
 */
#include "battle/BoardFixture.h"

#include "account/player/GameManager.h"
#include "app/GameComponents.h"
#include "battle/board/DragUnit.h"
#include "battle/board/ai/MoveAttackAI.h"
#include "battle/board/grid/GridTile.h"
#include "battle/board/grid/UnitGrid.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Components.h"
#include "foundations/common/Geometry.h"
#include "foundations/common/text/Localizer.h"
#include "foundations/data/ResourceItem.h"
#include "foundations/data/ResourceTheme.h"
#include "foundations/ui/displays/Gauge.h"

namespace ox
{

void RecordingHud::ShowItemChoice(std::vector<ItemPtr> pool, Callback<std::vector<ItemPtr>> onChosen)
{
    // Nothing is chosen here: the test reads the pool and calls onItemsChosen itself.
    itemChoice = std::move(pool);
    onItemsChosen = std::move(onChosen);
}

Gauge& RecordingHud::GetBossHpBar()
{
    return EngineFixture::Find<Gauge>("BossHp");
}

Gauge& RecordingHud::GetBossManaBar()
{
    return EngineFixture::Find<Gauge>("BossMana");
}

CanvasGroup& RecordingHud::GetStageBarGroup()
{
    // The sell point's node doubles as the stage bar, since it carries the one CanvasGroup built
    // for the HUD.
    return EngineFixture::Find<CanvasGroup>("SellPoint");
}

DragUnit* RecordingHud::dragUnit() const
{
    return _dragUnit.Get();
}

void RecordingHud::SetCurrentDragUnit(DragUnit* dragUnit)
{
    // Stored before anything else, so that the item queue checked below already finds the drag
    // over. A new drag stops at the return.
    _dragUnit = dragUnit;
    if (dragUnit)
        return;
    Board::Instance->fieldGrid->ClearFocus();
    Board::Instance->waitingGrid->ClearFocus();
    Board::Instance->CheckPopItemQueue();
}

Node* RecordingHud::GetShownSellPoint()
{
    // A dragged item gets no sell point; other units do.
    return _dragUnit && !_dragUnit->me.As<ItemUnit>() ? &EngineFixture::Find("SellPoint") : nullptr;
}

void RecordingHud::SetCamPosition(int camPos, bool)
{
    _camPosition = camPos;
    Board::Instance->mainCam->node().SetLocalPosition(Vec2(0, camPositions[camPos]));
}

void BareBoard::SetTheme(int theme)
{
    GameManager::Get().currentTheme = _theme = theme;
    _resTheme = ResourceTheme::Get(theme);
    InitMap();
}

void BareBoard::StartStage()
{
    // All units are on the map before the first one starts its battle.
    RegisterAllUnitsToMap();
    for (const Ref<GameUnit>& unit : GetAllFieldUnits())
        unit->StartBattle();
    _isStageStarted = true;
    RefreshCanMerge(false);
    StartTileBuff();
    for (const Ref<GridTile>& tile : fieldGrid->tiles())
        tile->SetWaiting(false);
}

void BareBoard::TidyUp()
{
    // Ending a running stage here adds a win to outcomes, so a test that counts them has to read
    // them before tidying up.
    if (_isStageStarted)
        EndStage(true);
    ClearSummonedUnits();
    ClearEnemies();
    gridMap.Clear();
    for (const Ref<GridTile>& tile : fieldGrid->tiles())
        tile->SetWaiting(true);
    for (const Ref<GameUnit>& hero : fieldUnits)
    {
        hero->Restore();
        hero->SetDraggable(true);
    }
}

void BareBoard::SaveGame(bool)
{
    // The reference stays valid because savedItems does not grow again in here. With a sword on
    // the bench and an axe in the queue, the entry is {100, 110}.
    std::vector<int>& ids = savedItems.emplace_back();
    for (const Ref<ItemUnit>& piece : items)
        ids.push_back(piece->item->resItem->id);
    for (const ItemPtr& item : _itemQueue)
        ids.push_back(item->resItem->id);
}

GameUnit* BareBoard::BatchEnemyUnit(int id, Vec2Int pos, int level, int boss, const std::vector<int>& equips,
                                    bool reBatch)
{
    // The position comes in as seen from the enemy's side and is turned for the map. The stage
    // record below keeps it unturned, so that it can be passed in again; reBatch then avoids
    // recording it twice.
    const Vec2Int cell = Utility::ToReversePos(pos);
    GameUnit* enemy = SpawnUnit(GridMap::GetPosition(cell), id, Constants::Team::Enemy, level);
    enemy->tilePos = cell;
    enemy->SetAI(std::make_unique<MoveAttackAI>(*enemy));
    enemy->SetBoss(boss);
    for (const int itemId : equips)
        enemy->Equip(std::make_shared<Item>(itemId));
    enemies.emplace_back(enemy);
    if (!reBatch)
        _lastStage.push_back({id, pos, level, boss, equips});
    return enemy;
}

void BareBoard::EndStage(bool won)
{
    outcomes.push_back(won);
    _isStageStarted = false;
    CheckTileBuffsEnd();
}

// BuildWorld runs while board is still being bound, so it must not use that member. The tables are
// declared earlier and are ready by then.
BoardFixture::BoardFixture() : board(BuildWorld())
{
    board._stage = 2;
    board.SetTheme(1);
}

GameUnit& BoardFixture::Hero(int id, Vec2Int cell, int level)
{
    return *board.AddUnitTo(true, id, GridMap::GetPosition(cell), level);
}

GameUnit& BoardFixture::BenchHero(int id, Vec2Int tile, int level)
{
    return *board.AddUnitTo(false, id, board.waitingGrid->GetPosFromTile(tile), level);
}

GameUnit& BoardFixture::Enemy(int id, Vec2Int cell, int level, const std::vector<int>& equips)
{
    // BatchEnemyUnit turns the cell once more, so the two turns cancel out.
    return *board.BatchEnemyUnit(id, Utility::ToReversePos(cell), level, GameUnit::NoBoss, equips, false);
}

Vec2 BoardFixture::OnField(Vec2Int cell) const
{
    return board.mainCam->WorldToScreen(GridMap::GetPosition(cell));
}

Vec2 BoardFixture::OnBench(Vec2Int tile) const
{
    return board.mainCam->WorldToScreen(board.waitingGrid->GetPosFromTile(tile));
}

BareBoard& BoardFixture::BuildWorld()
{
    RegisterGameComponents();
    // Registered before the world is built, as its markup names this component.
    Components::Register<BareBoard>("BareBoard");
    ResourceManager::Load();
    Localizer::Instance().Initialize(Localizer::Locale::EN_US);

    // RecordingHud looks these three nodes up by name, so the names must match there.
    BuildOnCanvas(R"(
        <Image name="SellPoint" anchor="fill-bottom" size="0 200" color="#0008"><CanvasGroup/></Image>
        <Node name="BossHp"><Gauge/></Node>
        <Node name="BossMana"><Gauge/></Node>)");
    Build(R"(<Use template="Battle/World"><Set node="Board"><BareBoard style="BoardParts"/></Set></Use>)");
    return Find<BareBoard>("Board");
}

} // namespace ox
