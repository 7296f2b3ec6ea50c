#include "battle/board/Board.h"
#include "battle/board/DragUnit.h"
#include "battle/board/grid/UnitGrid.h"
#include "battle/board/items/ItemUnit.h"
#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "foundations/common/Collections.h"
#include "foundations/common/DevLog.h"
#include "foundations/common/text/Localizer.h"
#include "foundations/data/ResourceItem.h"

namespace ox
{
namespace
{

/// From the star over a hero to its new level.
constexpr float LevelUpDelaySeconds = 0.5f;

} // namespace

ItemUnit* Board::GetItem(int id)
{
    return GetItem(id, waitingGrid->GetEmptyPos());
}

ItemUnit* Board::GetItem(int id, Vec2Int pos)
{
    const ResourceItem* resItem = ResourceItem::Get(id);
    if (!resItem || HandleInstantItem(*resItem))
        return nullptr;
    return PlaceOrQueue(std::make_shared<Item>(id), pos);
}

ItemUnit* Board::GetEquip(int id, Vec2Int pos)
{
    return PlaceItem(std::make_shared<Item>(id), itemPrefab, pos);
}

ItemUnit* Board::GetTileBuff(int id, Vec2Int pos)
{
    return PlaceItem(std::make_shared<Item>(id), tileBuffPrefab, pos);
}

ItemUnit* Board::AddItem(ItemPtr item, bool handleInstant, bool save)
{
    if (!item || !item->resItem || (handleInstant && HandleInstantItem(*item->resItem)))
        return nullptr;

    item->SetMAtkSwap(false);
    item->ratio = 1;
    ItemUnit* piece = PlaceOrQueue(std::move(item), waitingGrid->GetEmptyPos());
    if (piece && save)
        SaveGame(false);
    return piece;
}

bool Board::HandleInstantItem(const ResourceItem& item)
{
    if (item.type != ResourceItem::Type::Instant)
        return false;

    if (item.HasValue("Heal"))
    {
        GainLives(item.GetValueInt("Heal"));
        SaveGame(false);
    }
    else if (item.HasValue("Food"))
    {
        _slot += item.GetValueInt("Food");
        hud().ReloadUnitCount();
        hud().ReloadButtons(true);
    }
    else if (item.HasValue("Gold"))
    {
        AddGold(item.GetValueInt("Gold"));
    }
    else if (item.HasValue("RandomLevelUp"))
    {
        return LevelUpRandomHero(item.GetValueInt("RandomLevelUp"));
    }
    else if (item.HasValue("SpawnLevelUpCount"))
    {
        _spawnLevelUpCount += item.GetValueInt("SpawnLevelUpCount");
        hud().SetSummonChance(_spawnLevelUpCount);
    }
    else
    {
        return item.HasValue("RandomCopy") && CopyRandomHero(item.GetValueInt("RandomCopy"));
    }
    return true;
}

void Board::AddToItemQueue(ItemPtr item)
{
    Utility::Log(Format("AddItemQueue: {0}", item->resItem->id));
    _itemQueue.push_back(std::move(item));
}

void Board::CheckPopItemQueue()
{
    if (_itemQueue.empty() || waitingGrid->GetEmptyPos() == NoCell)
        return;

    // It leaves the queue first, or the save would hold it twice.
    ItemPtr oldest = std::move(_itemQueue.front());
    _itemQueue.erase(_itemQueue.begin());
    AddItem(std::move(oldest), true, true);
}

int Board::GetSellPrice(int level)
{
    return IBattleHud::sellCost << std::max(level - 1, 0);
}

bool Board::SellUnit(DragUnit& target)
{
    const bool isLastResort = GetAllPlayerUnits().size() == 1 && _gold == 0;
    if (_isRankingStage || isLastResort)
    {
        hud().ShowToast(L("CanNotSellUnitNow"));
        return false;
    }

    GameUnit& unit = *target.me;
    hud().ShowToast(L("UnitSold"));
    AddGold(GetSellPrice(unit.level()));
    for (const ItemPtr& item : unit.items)
        AddItem(item, true, false);

    RemovePiece(unit);
    hud().ReloadUnitCount();
    RefreshCanMerge(true);
    SaveGame(false);
    return true;
}

ItemUnit* Board::PlaceOrQueue(ItemPtr item, Vec2Int pos)
{
    if (pos.x < 0)
    {
        AddToItemQueue(std::move(item));
        return nullptr;
    }
    const bool isTileBuff = item->resItem->type == ResourceItem::Type::TileBuff;
    return PlaceItem(std::move(item), isTileBuff ? tileBuffPrefab : itemPrefab, pos);
}

ItemUnit* Board::PlaceItem(ItemPtr item, const Prefab& prefab, Vec2Int pos)
{
    if (!item->resItem || !waitingGrid->IsValid(pos))
        return nullptr;

    const Ref<ItemUnit> piece = items.emplace_back(prefab.InstantiateActive(&node()).Get<ItemUnit>());
    piece->Init(std::move(item));
    MoveToGrid(*piece, *waitingGrid, pos);
    RefreshCanMerge(false);
    return piece.Get();
}

/// Summons are left out: they leave with the battle, and would take a level-up with them or be copied into a hero.
Board::UnitList Board::GetFieldHeroes() const
{
    return GetAllFieldUnits(
        [](const GameUnit& unit) { return unit.team() == Constants::Team::Player && !unit.isSummoned; });
}

/// It is used up even when every hero is at the highest level.
bool Board::LevelUpRandomHero(int levels)
{
    UnitList heroes = GetFieldHeroes();
    if (heroes.empty())
        return false;

    std::erase_if(heroes, [](const Ref<GameUnit>& hero) { return hero->level() >= GameUnit::MAX_LEVEL; });
    if (const Ref<GameUnit> hero = Utility::Pick(heroes))
    {
        hero->ShowEffect("Item_009", {0, hero->height(), 0});
        Tween::Delay(hero, LevelUpDelaySeconds, [this, hero, levels] {
            // Mends a false report: a hero sold or merged away meanwhile waits in the pool, and raising it there would
            // count a level that no hero of the run has.
            if (!Utility::Contains(GetAllPlayerUnits(), hero))
                return;
            hero->LevelUp(levels);
            // Mends stale merge marks: at its new level the hero may have a twin, or have lost the one it had.
            RefreshCanMerge(false);
            SaveGame(false);
        });
    }
    return true;
}

/// False when there is nobody to copy, or no room on the bench.
bool Board::CopyRandomHero(int levelBonus)
{
    const Ref<GameUnit> model = Utility::Pick(GetFieldHeroes());
    if (!model)
        return false;
    // Mends a battle form copied into a lasting hero: the copy is of the hero's own record, whatever form it wears.
    GameUnit* copy = AddUnitToWaitings(model->ownRecordId(), 1);
    if (!copy)
        return false;
    // The copy arrives as a new hero and then rises to its level.
    copy->SetLevel(std::max(1, model->level() + levelBonus));
    // Mends stale merge marks, which the bench drew while the copy was still at the first level.
    RefreshCanMerge(false);
    return true;
}

} // namespace ox
