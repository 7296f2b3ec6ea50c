#pragma once

#include "engine/core/Math.h"

#include <array>
#include <limits>

/// The game's fixed numbers. The server shares them.
namespace ox::Constants
{

/// Turns on debug logging, development servers, test themes and cheat buttons. It is a setting of the build, and so
/// for the main thread only.
bool DEVELOPMENT_MODE();

inline constexpr int PlayerMaxLv = 25;
inline constexpr int UnitMaxLv = 10;
/// How far the weighted sum of a theme's elite settings may exceed the best sum cleared there.
inline constexpr int EliteLevelSetGap = 3;
/// The experience asked for at a level cap.
inline constexpr int UnreachableExp = std::numeric_limits<int>::max();

/// The experience to leave player level L, at index L - 1.
inline constexpr std::array<int, PlayerMaxLv> PlayerNeedExp{
    50,   100,  200,  300,  400,  500,  600,  700,  800,  900,  1000, 1200,          1400,
    1600, 1800, 2000, 2400, 2800, 3200, 3600, 4000, 4500, 5000, 6000, UnreachableExp};
/// The gold price of the next building point, by the number of points owned.
inline constexpr std::array<int, PlayerMaxLv> BuildingPointCost{0,    20,   40,   80,   100,  200,  300,  400,  500,
                                                                600,  700,  800,  900,  1000, 1200, 1400, 1600, 1800,
                                                                2000, 2500, 3000, 3500, 4000, 4500, 5000};
/// The experience and the gold to leave card level L, at index L - 1. Displays also read the entry at the cap.
inline constexpr std::array UnitNeedExp{5, 8, 10, 20, 50, 100, 200, 500, 1000, 1000, 1000};
inline constexpr std::array UnitLvUpCost{40, 100, 200, 400, 1000, 2000, 4000, 10000, 20000, 20000, 20000};

/// The experience to leave a level; `UnreachableExp` from the cap on.
int GetNextPlayerExp(int level);
int GetNextUnitExp(int level);
/// The entries of `UnitNeedExp` and `UnitLvUpCost` for a level, at the cap too. Any level is safe.
int GetUnitNeedExp(int level);
int GetUnitLvUpCost(int level);
/// The gold price of the next point for a player who owns `curPoint`; 0 when there is none left to buy.
int GetBuildingPointCost(int curPoint);

namespace Sound
{
inline constexpr const char* Click = "se_click";
inline constexpr const char* PositiveFeedback = "se_feedback_positive";
inline constexpr const char* NegativeFeedback = "se_feedback_negative";
} // namespace Sound

/// How the player signed in. The numbers travel to the server.
enum class AccountType
{
    Test,
    Google,
    GameCenter,
    AppleID,
};

enum class Team
{
    None,
    Player,
    Enemy,
};

enum class Mode
{
    Chapter = 1,
    Pvp,
    Event,
};

/// Steps on the board, y up. Searches try them in the order of these arrays, so the order decides paths.
namespace Direction
{
inline constexpr Vec2Int LeftTop{-1, 1};
inline constexpr Vec2Int RightTop{1, 1};
inline constexpr Vec2Int LeftBottom{-1, -1};
inline constexpr Vec2Int RightBottom{1, -1};
inline constexpr Vec2Int Top{0, 1};
inline constexpr Vec2Int Left{-1, 0};
inline constexpr Vec2Int Right{1, 0};
inline constexpr Vec2Int Bottom{0, -1};

inline constexpr std::array All{LeftTop, RightTop, LeftBottom, RightBottom, Top, Left, Right, Bottom};
inline constexpr std::array Way4{Top, Bottom, Left, Right};
inline constexpr std::array Way4a = Way4;
inline constexpr std::array Way4b{Top, Bottom, Right, Left};
inline constexpr std::array All48{Top, Left, Right, Bottom, LeftTop, RightTop, LeftBottom, RightBottom};
} // namespace Direction

/// The board's size in cells.
inline constexpr int BoardWidth = 7;
inline constexpr int BoardHeight = 12;

} // namespace ox::Constants
