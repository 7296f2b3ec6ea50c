#include "battle/units/GameUnit.h"

#include "account/player/GameManager.h"
#include "battle/board/Board.h"
#include "battle/units/Percent.h"
#include "battle/units/buffs/BuffManager.h"
#include "engine/audio/Audio.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "foundations/common/Collections.h"
#include "foundations/common/DevLog.h"
#include "foundations/common/text/Localizer.h"
#include "foundations/data/ResourceItem.h"

#include <algorithm>

namespace ox
{

namespace
{

/// The share of an item's values that an enemy gets, unless it is a boss.
constexpr float MonsterItemRatio = 0.5f;

// Options that show on their holder, and the looping effect of each.
constexpr const char* BurnOption = "NearAttackByMaxHpPer";
constexpr const char* BurnEffect = "Item_007a";
constexpr const char* ShadowOption = "ShadowAttackPer";
constexpr const char* ShadowEffect = "Item_006a";

bool IsOnField(const GameUnit& unit)
{
    return Utility::Contains(Board::Instance->fieldUnits, &unit);
}

} // namespace

bool GameUnit::Equip(std::shared_ptr<Item> item)
{
    if (!item->resItem)
        return false;
    switch (item->resItem->type)
    {
    case ResourceItem::Type::Instant:
        return UseLevelItem(*item);
    case ResourceItem::Type::Equip:
        return Wear(item);
    case ResourceItem::Type::TileBuff:
        // A rune is laid on a cell, not worn: refused, it goes back to the bench instead of vanishing for nothing.
        break;
    }
    return false;
}

bool GameUnit::UseLevelItem(const Item& item)
{
    const bool fits = item.HasValue("MergeLevelFrom") && _level >= item.GetValueInt("MergeLevelFrom") &&
                      _level <= item.GetValueInt("MergeLevelTo");
    if (fits)
        LevelUp(1);
    return fits;
}

bool GameUnit::Wear(const std::shared_ptr<Item>& item)
{
    // A fusion always frees a place.
    if (!equipable || (items.size() >= MaxItemCount && FindFusionPartner(*item) == items.end()))
        return false;

    item->SetMAtkSwap(false);
    Fuse(item);
    item->SetMAtkSwap(resSkill == nullptr);

    items.push_back(item);
    SetItemCount(std::ssize(items));
    item->ratio = isPlayerUnit() || _boss != NoBoss ? 1 : MonsterItemRatio;
    buffManager->Add(Buff(*this, item, item->ratio, BuffType::Item));
    HandleEquipItem(*item);
    if (item->HasValue("SkillTierUp"))
        ReloadSkill();
    Utility::Log(Format("equip <{0}> to {1}", item->resItem->name(), node().name));
    return true;
}

/// The next tier of an item has the next id; the highest has none, and does not fuse.
ItemList::const_iterator GameUnit::FindFusionPartner(const Item& item) const
{
    if (!ResourceItem::Get(item.resItem->id + 1))
        return items.end();
    return std::ranges::find(items, item.resItem, &Item::resItem);
}

/// The new item absorbs an equal one that the unit holds, and the result may do so again.
void GameUnit::Fuse(const std::shared_ptr<Item>& item)
{
    int absorbedTier = 0;
    for (auto held = FindFusionPartner(*item); held != items.end(); held = FindFusionPartner(*item))
    {
        const std::shared_ptr<Item> partner = *held;
        TakeOff(held);
        absorbedTier = partner->resItem->tier;
        item->MergeWith(*partner, _team);
        Board::Instance->hud().ShowItemInfo(item, pos());
    }
    if (absorbedTier > 1)
        Audio::Play(Format("se_unit_level_up_{0}", absorbedTier));
}

void GameUnit::UnEquip(int itemId)
{
    const auto held = std::ranges::find(items, itemId, [](const auto& item) { return item->resItem->id; });
    if (held != items.end())
        TakeOff(held);
}

void GameUnit::TakeOff(ItemList::const_iterator held)
{
    const std::shared_ptr<Item> item = *held;
    items.erase(held);
    SetItemCount(std::ssize(items));
    buffManager->RemoveItem(item->resItem->id, true);
    item->SetMAtkSwap(false);
    // What the item gave goes with it, or the unit would keep its skill tier and its aura without it.
    ReloadSkill();
    if (!HasItemEffect(BurnOption))
        RemoveEffect(BurnEffect);
    if (!HasItemEffect(ShadowOption))
        RemoveEffect(ShadowEffect);
}

void GameUnit::HandleEquipItem(const Item& item, bool effectOnly)
{
    if (item.HasValue(BurnOption))
        ShowLoopEffect(BurnEffect, {0, -10 - heightOffset(), 2});
    if (item.HasValue(ShadowOption))
        ShowLoopEffect(ShadowEffect, {ShadowSideOffset, height(), 0});
    if (!effectOnly)
        ResetStat();
}

void GameUnit::ResetItemEffect()
{
    for (const auto& item : items)
        HandleEquipItem(*item, true);
}

bool GameUnit::CanMerge(const GameUnit& other) const
{
    if (_level >= MAX_LEVEL || &other == this)
        return false;
    if (Board::Instance->isStageStarted() && (IsOnField(*this) || IsOnField(other)))
        return false;
    return resUnit && resUnit == other.resUnit && _level == other._level;
}

bool GameUnit::CanMergeWithSomeone() const
{
    const auto isPartner = [this](const Ref<GameUnit>& unit) { return unit && CanMerge(*unit); };
    return std::ranges::any_of(Board::Instance->GetAllPlayerUnits(), isPartner);
}

void GameUnit::MergeWith(GameUnit& other)
{
    Board& board = *Board::Instance;
    const ItemList offered = other.items;
    // It goes first, or a save on the way would keep it beside what it has become.
    board.RemovePiece(other);

    GainMergeLevel();
    const bool allFit = items.size() + offered.size() <= MaxItemCount;
    allFit ? EquipOrBench(offered) : OfferItemChoice(offered);

    board.hud().ReloadUnitCount();
    board.RefreshCanMerge(true);
    if (allFit)
        board.SaveGame(false);
}

void GameUnit::GainMergeLevel()
{
    const bool isDouble = Random::Value() < Percent(GameManager::Get().GetBuildingEffect("MergeLevelUpPer", 0));
    LevelUp(isDouble ? 2 : 1);
    if (isDouble)
        Board::Instance->hud().ShowToast(L("MergeDoubleLvUp"));
}

void GameUnit::EquipOrBench(const ItemList& offered)
{
    for (const auto& item : offered)
        if (!Equip(item))
            Board::Instance->AddItem(item, true, true);
}

/// It holds no items until the player has chosen.
void GameUnit::OfferItemChoice(const ItemList& offered)
{
    ItemList pool = items;
    pool.insert(pool.end(), offered.begin(), offered.end());
    while (!items.empty())
        TakeOff(items.begin());
    Board::Instance->hud().ShowItemChoice(pool, {this, [this, pool](ItemList chosen) { ChooseItems(pool, chosen); }});
}

void GameUnit::ChooseItems(const ItemList& pool, const ItemList& chosen)
{
    EquipOrBench(chosen);
    for (const auto& item : pool)
        if (!Utility::Contains(chosen, item))
            Board::Instance->AddItem(item, true, true);
    Board::Instance->SaveGame(false);
}

} // namespace ox
