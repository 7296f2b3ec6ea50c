#pragma once

#include "engine/core/DateTime.h"

#include <array>

/// What the screens promise and the server enforces, although it never travels between them.
namespace ox::Rules
{

/// Hearts recover up to this many, one in each period. Gifts may exceed it.
inline constexpr int MaxHeart = 20;
inline constexpr TimeSpan HeartPeriod = TimeSpan::FromMinutes(10);

// Prices.
inline constexpr int RunHearts = 5;
inline constexpr int ReviveCash = 5;
inline constexpr int RenameCash = 100;

/// In a deck.
inline constexpr int EmptySlot = -1;
inline constexpr int TutorialTheme = -1;

/// The weight of each elite setting in their total.
inline constexpr std::array EliteWeights{1, 2, 1, 1};
inline constexpr int EliteSettingCount = EliteWeights.size();
inline constexpr int MaxEliteSetting = 2;
/// Every setting at its highest. A run won so ends with the ranking stage.
inline constexpr int HighestEliteTotal = 10;
inline constexpr int RewardPercentPerElitePoint = 10;

inline constexpr TimeSpan DailyMissionLife = TimeSpan::FromHours(48);
inline constexpr TimeSpan UnitMissionLife = TimeSpan::FromHours(72);
/// What a daily mission adds to the stack of mission keys, for each step of its difficulty.
inline constexpr int KeysPerDifficulty = 2;
inline constexpr int UnitMissionExp = 10;

inline constexpr int DailyOfferCount = 6;
/// The box after so many plain ones is upgraded.
inline constexpr int FullBoxStack = 3;
/// An upgraded box holds this many times the gold and experience.
inline constexpr int BoxUpgradeFactor = 2;

// Shop items. The other boxes follow the first.
inline constexpr int HeroExpItemId = 100;
inline constexpr int ChosenExpItemId = 110;
inline constexpr int NewHeroItemId = 200;
inline constexpr int FirstBoxId = 300;
inline constexpr int PaidHeartItemId = 601;
inline constexpr int AdHeartItemId = 602;

} // namespace ox::Rules
