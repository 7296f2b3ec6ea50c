#pragma once

#include "account/wire/GameCompleteRequestModel.h"
#include "battle/board/items/Item.h"
#include "battle/flow/DevilCondition.h"
#include "engine/core/JsonFields.h"
#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ox
{

struct SaveItemData
{
    int id = 0;
    /// Where it lies on the bench, in the world; zero for any other item.
    Vec2 pos{0};
    std::vector<Item::Option> options;
    OX_JSON_FIELDS(id, pos, options)

    static SaveItemData From(const Item& item);
    ItemPtr ToItem() const;
};

struct SaveUnitData
{
    /// -1 for a piece without a record.
    int id = 0;
    int level = 0;
    int boss = 0;
    /// Its cell, as a point of the world.
    Vec2 pos{0};
    std::vector<SaveItemData> items;
    OX_JSON_FIELDS(id, level, boss, pos, items)
};

// An offer that is open has `saved` set.

struct SaveMerchantPopup
{
    bool saved = false;
    GameCompleteRequestModel::MerchantResult data;
    OX_JSON_FIELDS(saved, data)
};

struct SaveDevilPopup
{
    bool saved = false;
    DevilCondition cond = DevilCondition::Damage;
    SaveItemData reward;
    OX_JSON_FIELDS(saved, cond, reward)
};

/// An offer owed without its items, such as a revive's gift settled away from the run, is drawn when the run resumes.
struct SaveCraftPopup
{
    bool saved = false;
    std::vector<SaveItemData> items;
    int maxRerollCount = 0;
    int remainRerollCount = 0;
    int tier = 0;
    OX_JSON_FIELDS(saved, items, maxRerollCount, remainRerollCount, tier)
};

/// A run between two battles, as it is kept to be resumed.
struct SaveGameData
{
    /// Of the application that wrote it.
    std::string version;
    GameCompleteRequestModel gameCompleteRequestModel;
    std::vector<SaveUnitData> fieldUnits;
    std::vector<SaveUnitData> waitingUnits;
    std::vector<SaveUnitData> enemies;
    std::vector<SaveUnitData> obstacles;
    std::vector<SaveItemData> items;
    std::vector<SaveItemData> itemQueue;
    int gold = 0;
    int slot = 0;
    int slotBonus = 0;
    int life = 0;
    int theme = 0;
    int stage = 0;
    std::vector<int> eliteLevels;
    int devilEffectCount = 0;
    DevilCondition devilCond = DevilCondition::Damage;
    std::vector<int> currentDeck;
    int remainReviveCount = 0;
    int spawnLevelUpCount = 0;
    int winningStreak = 0;
    std::vector<int> buildingLevels;
    SaveMerchantPopup merchantPopupData;
    SaveDevilPopup devilPopupData;
    SaveCraftPopup craftPopupData;
    bool lastReviveAdEnabled = false;
    OX_JSON_FIELDS(version, gameCompleteRequestModel, fieldUnits, waitingUnits, enemies, obstacles, items, itemQueue,
                   gold, slot, slotBonus, life, theme, stage, eliteLevels, devilEffectCount, devilCond, currentDeck,
                   remainReviveCount, spawnLevelUpCount, winningStreak, buildingLevels, merchantPopupData,
                   devilPopupData, craftPopupData, lastReviveAdEnabled)
};

/// The account's one run in progress, in the preferences.
namespace SavedRun
{

/// None when nothing is stored, or when it is unreadable, unsound or of another version. It needs the tables.
std::optional<SaveGameData> Read();
void Write(const SaveGameData& data);
void Delete();

/// Whether a board can be built from it: every id is known, every value in range and every list long enough.
bool IsSound(const SaveGameData& data);

} // namespace SavedRun
} // namespace ox
