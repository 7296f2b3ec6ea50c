#pragma once

#include "account/wire/Responses.h"
#include "account/wire/Rules.h"
#include "foundations/data/BuildingData.h"
#include "foundations/data/CardData.h"

#include <array>
#include <memory>

namespace ox
{

/// The string keys of the titles that a name can bear, by their number.
inline constexpr std::string_view KingTitleKey = "King_{0}";
inline constexpr std::string_view FortrelTitleKey = "Fortrel_{0}";

/// In Korean, the name followed by that title; in any other language, the name alone.
std::string TitledName(const std::string& name, std::string_view titleKey, int title);

/// The player's record. What `GameManager` takes from the server is checked first: levels and the preset are in range,
/// every deck has six slots, and every card and deck slot names a unit of the tables.
struct PlayerData
{
    /// Hearts recover up to this many. Gifts may exceed it.
    static constexpr int MaxHeart = Rules::MaxHeart;
    static constexpr int EmptySlot = Rules::EmptySlot;

    /// The record to play with until the server's arrives: every hero at level 1, the first six of them in each deck.
    static PlayerData Starting();

    std::string uid;
    int level = 1;
    /// Collected towards the next level.
    int exp = 0;
    int heart = MaxHeart;
    int gold = 0;
    int cash = 0;
    int currentDeckPreset = 0;
    std::array<DeckInfo, DeckPresetCount> deckInfos;
    std::vector<std::shared_ptr<CardData>> cards;
    /// In the order of their table.
    std::vector<BuildingData> buildings;
    int remainBuildingPoint = 0;
    int buildingPoint = 0;
    /// A stage record's id, and its theme.
    int bestClearedStage = 0;
    int bestClearedTheme = 0;
    int lastPlayedTheme = 0;
    int playedCount = 0;
    /// The last answer about the player, whole; an empty one before the first.
    PlayerDataResponseModel model;

    /// The six unit ids of the preset in use.
    std::vector<int>& currentDeck() { return deckInfos.at(currentDeckPreset).deck; }
    const std::vector<int>& currentDeck() const { return deckInfos.at(currentDeckPreset).deck; }
    /// With their titles.
    std::string name() const;
    std::string fortrelName() const;
};

} // namespace ox
