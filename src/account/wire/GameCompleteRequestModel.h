#pragma once

#include "account/wire/Requests.h"

namespace ox
{

/// The report of a run. It grows while the run is played, is saved with it, and stays on the device until the server
/// has taken it.
struct GameCompleteRequestModel
{
    /// An offer of the devil and its answer.
    struct DevelResult
    {
        int stage = 0;
        std::string condition;
        /// An item id.
        int reward = 0;
        bool accepted = false;
        OX_JSON_FIELDS(stage, condition, reward, accepted)
    };

    struct MerchantResult
    {
        int item1 = 0, item2 = 0, item3 = 0;
        bool buy1 = false, buy2 = false, buy3 = false;
        /// The third offer was paid for by an advert.
        bool hasAd = false;
        OX_JSON_FIELDS(item1, item2, item3, buy1, buy2, buy3, hasAd)
    };

    struct CraftResult
    {
        int item1 = 0, item2 = 0, item3 = 0;
        int selectedItem = 0;
        int reRollCount = 0;
        OX_JSON_FIELDS(item1, item2, item3, selectedItem, reRollCount)
    };

    /// A hero on the field when the run ended.
    struct EndFieldUnit
    {
        int unitId = 0;
        int level = 0;
        /// Whoever fills the record writes -1 for an empty place.
        int item1 = 0, item2 = 0, item3 = 0;
        OX_JSON_FIELDS(unitId, level, item1, item2, item3)
    };

    struct UnitInfo
    {
        int unitId = 0;
        int maxLevel = 0;
        OX_JSON_FIELDS(unitId, maxLevel)
    };

    std::string gameId;
    /// In a form that `DateTime::Parse` reads.
    std::string startTime;
    std::string endTime;
    /// Whole seconds.
    int playTime = 0;
    /// -1 is the battle tutorial.
    int theme = 0;
    /// The number of stages cleared.
    int stage = 0;
    /// The run's lives that were left.
    int remainHeart = 0;
    bool win = false;
    bool adBonus = false;
    bool revived = false;
    /// The four elite settings, in their order.
    int eliteValueSum = 0, eliteLevel = 0, eliteBossItem = 0, eliteKillHeart = 0;
    std::vector<int> deck = std::vector<int>(DeckSize);
    int unitSlotCount = 0;
    int maxUnitLevel = 0;
    int maxGold = 0;
    int loseCount = 0;
    /// The obstacle layouts placed at these stages.
    int barricade5 = 0, barricade10 = 0, barricade15 = 0;
    std::vector<DevelResult> devilResults;
    std::vector<MerchantResult> merchantResults;
    std::vector<CraftResult> craftResults;
    std::vector<EndFieldUnit> endFieldUnits;
    std::vector<UnitInfo> unitInfos;
    /// Only for a run that ended in the ranking stage.
    int eliteRankingScore = 0;
    /// How often a hero reached the top level, and an item the top tier.
    int maxLevelUnitCount = 0;
    int maxLevelItemCount = 0;
    /// The most damage that one hero dealt in a stage.
    int maxUnitDamageSum = 0;
    OX_JSON_FIELDS(gameId, startTime, endTime, playTime, theme, stage, remainHeart, win, adBonus, revived,
                   eliteValueSum, eliteLevel, eliteBossItem, eliteKillHeart, deck, unitSlotCount, maxUnitLevel, maxGold,
                   loseCount, barricade5, barricade10, barricade15, devilResults, merchantResults, craftResults,
                   endFieldUnits, unitInfos, eliteRankingScore, maxLevelUnitCount, maxLevelItemCount, maxUnitDamageSum)
};

} // namespace ox
