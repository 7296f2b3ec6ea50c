#include "account/wire/GameCompleteRequestModel.h"
#include "battle/board/Board.h"
#include "battle/board/items/ItemGetEffect.h"
#include "battle/units/GameUnit.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Node.h"
#include "foundations/common/Rects.h"
#include "foundations/common/WorkTimer.h"
#include "foundations/data/ResourceItem.h"

#include <algorithm>
#include <utility>

namespace ox
{
namespace
{

using Constants::Team;

constexpr int HighestItemTier = 4;
constexpr float TestEndSeconds = 1;
/// The information panel's size, and how far it hangs below its unit, in canvas units.
constexpr Vec2 UnitInfoSize{350, 580};
constexpr Vec2 UnitInfoOffset{0, -30};

/// Spreads the icons of up to three dropped items from -1, the left, to 1.
int DropSlot(int index, int count)
{
    return count > 1 ? 2 * index / (count - 1) - 1 : 0;
}

void ForgetEquip(Board::StageEntry& entry, int itemId)
{
    if (const auto found = std::find(entry.equips.begin(), entry.equips.end(), itemId); found != entry.equips.end())
        entry.equips.erase(found);
}

} // namespace

void Board::HandleUnitLevelChanged(GameUnit& unit, int level)
{
    // Only heroes count, once: enemies' or summons' levels would fill missions, and a loaded run was counted already.
    if (unit.team() != Team::Player || unit.isSummoned || _isSummoning || _isLoading)
        return;

    GameCompleteRequestModel& report = runReport();
    report.maxUnitLevel = std::max(report.maxUnitLevel, level);
    if (level == GameUnit::MAX_LEVEL)
        ++report.maxLevelUnitCount;

    const int id = unit.resUnit->id;
    auto& infos = report.unitInfos;
    const auto found = std::find_if(infos.begin(), infos.end(), [id](const auto& info) { return info.unitId == id; });
    auto& info = found == infos.end() ? infos.emplace_back() : *found;
    info.unitId = id;
    info.maxLevel = std::max(info.maxLevel, level);
}

/// A loaded run's fusions were counted before it was saved.
void Board::HandleItemMerged(const Item& item)
{
    if (_isLoading)
        return;
    if (item.resItem->tier == HighestItemTier)
        ++runReport().maxLevelItemCount;
    SaveGame(false);
}

void Board::HandleUnitDead(GameUnit& unit, bool reward)
{
    if (unit.parentUnit)
        unit.parentUnit->HandleSummonedUnitDead(unit);
    std::erase(summonedUnits, &unit);

    if (unit.team() == Team::Player)
    {
        const auto fightsOn = [](const Ref<GameUnit>& hero) { return hero->live || hero->hasSummonedUnit(); };
        if (std::ranges::none_of(fieldUnits, fightsOn))
            DecideStage(false);
    }
    else if (unit.team() == Team::Enemy)
    {
        std::erase(enemies, &unit);
        if (reward)
            AddGold(unit.resUnit->reward);
        DropItems(unit);
        if (enemies.empty())
            DecideStage(true);
    }
}

void Board::OnClickUnit(GameUnit& unit)
{
    const Vec2 point = Utility::ScaleResolution(mainCam->WorldToScreen(unit.node().position()));
    hud().ShowUnitInfo(unit, Utility::ClampResolution(point, UnitInfoSize) + UnitInfoOffset);
}

void Board::DecideStage(bool won)
{
    if (std::exchange(_isStageDecided, true))
        return;

    if (isTestMode())
        WorkTimer::Do(StopTestTimer, Owner(this), TestEndSeconds, [this] { TestRun(); });
    else if (won)
        HandleStageClear();
    else
        HandleStageLose();
}

void Board::DropItems(GameUnit& enemy)
{
    const int count = static_cast<int>(enemy.items.size());
    for (int i = 0; i < count; ++i)
    {
        const int itemId = enemy.items[i]->resItem->id;
        _itemRewards.push_back(enemy.items[i]);
        if (Node* effect = enemy.ShowEffect("ItemGetEffect", Vec3(0), Vec2(0), 0, true))
            effect->Get<ItemGetEffect>()->Init(itemId, DropSlot(i, count));

        // A stage that is fought again does not give the item again.
        for (StageEntry& entry : _lastStage)
            if (entry.id == enemy.resUnit->id && !isTestMode())
                ForgetEquip(entry, itemId);
    }
}

} // namespace ox
