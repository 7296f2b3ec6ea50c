/*
 * Converts items to and from their saved form and keeps one run as JSON text in the preferences.
 * Reading parses the text, compares the version and then tests the record, so a caller gets either
 * a run that passes these checks or nothing. The checks build on one another, from ranges and
 * known ids up to units, boards and the whole record. Writing makes no such test, so an unsound
 * record is only noticed when it is read back.
 */
#include "battle/flow/SaveGameData.h"

#include "account/player/ZorvPrefs.h"
#include "account/wire/Rules.h"
#include "battle/board/grid/GridMap.h"
#include "battle/flow/RunRules.h"
#include "battle/flow/Scene_Game.h"
#include "battle/units/GameUnit.h"
#include "engine/core/JsonRecord.h"
#include "engine/platform/Application.h"
#include "foundations/common/Collections.h"
#include "foundations/common/DevLog.h"
#include "foundations/data/ResourceBuilding.h"
#include "foundations/data/ResourceItem.h"
#include "foundations/data/ResourceStage.h"
#include "foundations/data/ResourceTheme.h"

#include <algorithm>

namespace ox
{

// An item without a record is stored with id -1. `pos` keeps its default of zero, so a place on
// the bench has to be filled in separately.
SaveItemData SaveItemData::From(const Item& item)
{
    return {.id = item.resItem ? item.resItem->id : -1, .options = item.GetSavedOptions()};
}

// Each call makes a new item, and the saved `pos` is not carried over to it.
ItemPtr SaveItemData::ToItem() const
{
    auto item = std::make_shared<Item>();
    item->resItem = ResourceItem::Get(id);
    item->options = options;
    return item;
}

namespace SavedRun
{
namespace
{

/// No run counts anything this high, and sums of such numbers cannot overflow.
constexpr int MaxCount = 1'000'000;

// Both ends belong to the range: 1 and 5 pass for 1 to 5, while 0 and 6 fail.
bool IsWithin(int value, int low, int high)
{
    return low <= value && value <= high;
}

// The length must match exactly, so a list that is too long fails just like one that is too short.
bool AllWithin(const std::vector<int>& values, int count, int low, int high)
{
    return std::ssize(values) == count && std::ranges::all_of(values, [&](int v) { return IsWithin(v, low, high); });
}

// Relies on these two being the first and the last of the enumeration. A condition added outside
// that span would make its saves unreadable until this test is widened.
bool IsKnown(DevilCondition condition)
{
    return DevilCondition::Damage <= condition && condition <= DevilCondition::EnemyLevelUp_3;
}

// An empty list passes.
bool AreKnown(const std::vector<SaveItemData>& items)
{
    return std::ranges::all_of(items, [](const SaveItemData& item) { return ResourceItem::Get(item.id); });
}

// A piece with id -1 has no record and would fail here, which is why obstacles are not put through
// this test.
bool AreSound(const std::vector<SaveUnitData>& units)
{
    return std::ranges::all_of(units, [](const SaveUnitData& unit) {
        return ResourceUnit::Get(unit.id) && IsWithin(unit.level, 1, GameUnit::HighestLevel()) &&
               IsWithin(unit.boss, GameUnit::NoBoss, GameUnit::FinalBoss) &&
               unit.items.size() <= GameUnit::MaxItemCount && AreKnown(unit.items);
    });
}

bool StandOnTheBoard(const std::vector<SaveUnitData>& pieces)
{
    // The saved point is turned back into a cell first, so the test is made on the grid and not on
    // world coordinates.
    return std::ranges::all_of(
        pieces, [](const SaveUnitData& piece) { return GridMap::IsInMap(GridMap::GetTilePosition(piece.pos)); });
}

bool HasSoundPieces(const SaveGameData& data)
{
    // Only the enemies must not be empty. Waiting units are not tested for a cell, and obstacles
    // are tested for nothing else.
    return !data.enemies.empty() && AreSound(data.enemies) && AreSound(data.fieldUnits) &&
           AreSound(data.waitingUnits) && AreKnown(data.items) && AreKnown(data.itemQueue) &&
           StandOnTheBoard(data.fieldUnits) && StandOnTheBoard(data.enemies) && StandOnTheBoard(data.obstacles);
}

bool HasSoundStage(const SaveGameData& data)
{
    // Stages are numbered from 1 within their theme, so their count is also the highest valid
    // number: with 20 stages, 1 to 20 pass.
    const auto stages = ResourceStage::GetAll([&](const ResourceStage& stage) { return stage.theme == data.theme; });
    return data.theme > 0 && ResourceTheme::Get(data.theme) && IsWithin(data.stage, 1, static_cast<int>(stages.size()));
}

bool HasSoundCounters(const SaveGameData& data)
{
    // The revive count alone may be negative, because it is lowered at each loss of the last life
    // even when no revive is left.
    const auto isCount = [](int value) { return IsWithin(value, 0, MaxCount); };
    return std::ranges::all_of(std::array{data.gold, data.slot, data.slotBonus, data.devilEffectCount,
                                          data.spawnLevelUpCount, data.winningStreak},
                               isCount) &&
           IsWithin(data.life, 0, Scene_Game::MaxLife) && IsWithin(data.remainReviveCount, -MaxCount, 1) &&
           IsKnown(data.devilCond);
}

bool HasSoundSetUp(const SaveGameData& data)
{
    return AllWithin(data.eliteLevels, Rules::EliteSettingCount, 0, Rules::MaxEliteSetting) &&
           AllWithin(data.buildingLevels, BuildingCount, 0, ResourceBuilding::MaxLevel) &&
           std::ssize(data.currentDeck) == DeckSize && std::ranges::all_of(data.currentDeck, ResourceUnit::Get) &&
           DateTime::Parse(data.gameCompleteRequestModel.startTime);
}

bool IsSound(const SaveMerchantPopup& offer)
{
    // Id 0 marks an empty place in the offer.
    const auto isKnownOrEmpty = [](int id) { return id == 0 || ResourceItem::Get(id); };
    return !offer.saved ||
           std::ranges::all_of(std::array{offer.data.item1, offer.data.item2, offer.data.item3}, isKnownOrEmpty);
}

bool IsSound(const SaveDevilPopup& offer)
{
    return !offer.saved || (IsKnown(offer.cond) && ResourceItem::Get(offer.reward.id));
}

bool IsSound(const SaveCraftPopup& offer, int life)
{
    // One owed without its items is only ever a revive's gift, to a run that has its life back.
    if (offer.saved && offer.items.empty())
        return offer.tier == RunRules::ReviveGiftTier && life > 0;
    // With a negative maximum no reroll count fits the range, so such an offer is refused too.
    return !offer.saved || (std::ssize(offer.items) == RunRules::OfferSize && AreKnown(offer.items) &&
                            IsWithin(offer.tier, 1, RunRules::TopOfferTier) &&
                            IsWithin(offer.remainRerollCount, 0, offer.maxRerollCount));
}

} // namespace

bool IsSound(const SaveGameData& data)
{
    return HasSoundStage(data) && HasSoundSetUp(data) && HasSoundCounters(data) && HasSoundPieces(data) &&
           IsSound(data.merchantPopupData) && IsSound(data.devilPopupData) && IsSound(data.craftPopupData, data.life);
}

std::optional<SaveGameData> Read()
{
    // The version must be equal, not merely older or newer, so a run does not outlive an update of
    // the application.
    auto data = FromJson<SaveGameData>(ZorvPrefs::GetString(PrefKey::SavedGameData));
    if (!data || data->version != Application::version() || !IsSound(*data))
        return std::nullopt;
    return data;
}

void Write(const SaveGameData& data)
{
    std::string text = ToJson(data);
    // Logged before the text is moved into the preferences, after which its content can no longer
    // be relied on.
    Utility::Log("Game Saved: " + text);
    ZorvPrefs::SetString(PrefKey::SavedGameData, std::move(text));
}

void Delete()
{
    ZorvPrefs::SetString(PrefKey::SavedGameData, "");
}

} // namespace SavedRun
} // namespace ox
