#pragma once

#include "battle/board/items/Item.h"
#include "engine/core/Callback.h"
#include "engine/core/Math.h"

#include <array>
#include <string>
#include <vector>

namespace ox
{

class CanvasGroup;
class DragUnit;
class GameUnit;
class Gauge;
class Node;

/// What the board and its units need of the battle's head-up display.
class IBattleHud
{
public:
    /// The camera's presets, and its height at each.
    static constexpr int BattleView = 0;
    static constexpr int PreparationView = 1;
    static constexpr std::array<float, 3> camPositions{910, 500, 0};

    /// The gold that a hero of level 1 sells for.
    static constexpr int sellCost = 2;

    /// In the middle of the screen, at once and for a second.
    virtual void ShowToast(const std::string& text) = 0;
    virtual void ReloadUnitCount() = 0;
    /// Flashes the unit count: the field is full.
    virtual void HighlightSlot() = 0;
    virtual void ReloadButtons(bool enableButtons) = 0;
    /// How many of the next random heroes come a level higher.
    virtual void SetSummonChance(int count) = 0;

    /// `corner` is the panel's top-left corner, in canvas units.
    virtual void ShowUnitInfo(GameUnit& unit, Vec2 corner) = 0;
    virtual void ShowItemInfo(const ItemPtr& item, Vec2 worldPoint) = 0;
    /// Lets the player keep three of these items.
    virtual void ShowItemChoice(std::vector<ItemPtr> pool, Callback<std::vector<ItemPtr>> onChosen) = 0;

    virtual Gauge& GetBossHpBar() = 0;
    virtual Gauge& GetBossManaBar() = 0;
    virtual CanvasGroup& GetStageBarGroup() = 0;

    /// The drag in progress, or null.
    virtual DragUnit* dragUnit() const = 0;
    /// Null also clears the focus of both grids, hides the sell area and lets a queued item out.
    virtual void SetCurrentDragUnit(DragUnit* dragUnit) = 0;
    /// Where a hero is dropped to sell it; null while the sell area is hidden.
    virtual Node* GetShownSellPoint() = 0;

    virtual int camPosition() const = 0;
    virtual void SetCamPosition(int camPos, bool force) = 0;
    virtual void UpperView() = 0;
    virtual void LowerView() = 0;

protected:
    ~IBattleHud() = default;
};

} // namespace ox
