/*
 * Decides whom a unit can reach, aim at and splash. CheckRange is the geometry on single cells,
 * and CheckRangeTo widens it to units that cover several. For a skill, GetSearchTargets gathers
 * the units of the right sides, FindSkillTargets narrows them to those in range and puts them in
 * order, and FindSkillSplashTargets adds those around the aims. The lists hold handles from
 * ThisLife, which tie an entry to the unit's present life. `_atkRange` is the range with buffs and
 * stands in for skills that have none.
 */
#include "battle/units/GameUnit.h"

#include "battle/board/Board.h"
#include "battle/units/buffs/BuffManager.h"
#include "foundations/common/Collections.h"
#include "foundations/common/Geometry.h"

#include <algorithm>

namespace ox
{

namespace
{

using Shape = RangeInfo::RangeType;

/// How many cells an offset lies ahead. No facing counts as facing down or left.
int Ahead(int offset, int facing)
{
    return facing > 0 ? offset : -offset;
}

/// A band that runs `sum` cells ahead from the base's own row.
bool IsInLine(Vec2Int offset, const RangeInfo& range, Vec2Int facing)
{
    const auto isAlong = [&](int ahead) { return ahead >= 0 && ahead <= range.sum; };
    // The half-width is `x` when facing up or down and `y` when facing sideways, so 1 makes a band
    // of three cells. A diagonal facing has no zero axis and matches neither branch.
    if (facing.x == 0 && std::abs(offset.x) <= range.x)
        return isAlong(Ahead(offset.y, facing.y));
    return facing.y == 0 && std::abs(offset.y) <= range.y && isAlong(Ahead(offset.x, facing.x));
}

/// A right-angled wedge of `sum` rows, with its tip on the base.
bool IsInWedge(Vec2Int offset, const RangeInfo& range, Vec2Int facing)
{
    // The tip is row 0 and the end is exclusive, unlike in a line. A sum of 3 facing up covers
    // rows of 1, 3 and 5 cells.
    const auto isAlong = [&](int ahead) { return ahead >= 0 && ahead < range.sum; };
    if (facing.x == 0 && std::abs(offset.y) >= std::abs(offset.x))
        return isAlong(Ahead(offset.y, facing.y));
    return facing.y == 0 && std::abs(offset.x) >= std::abs(offset.y) && isAlong(Ahead(offset.x, facing.x));
}

// Empty entries are dropped here, so those who walk the result of GetSearchTargets can use the
// units without a test.
void AppendLives(UnitList& list, const UnitList& units)
{
    for (const Ref<GameUnit>& unit : units)
        if (unit)
            list.push_back(unit->ThisLife());
}

} // namespace

bool GameUnit::CheckRange(Vec2Int basePos, Vec2Int targetPos, const RangeInfo& range, Vec2Int facing)
{
    const Vec2Int offset = targetPos - basePos;
    switch (range.type)
    {
    case Shape::None:
        break;
    case Shape::Self:
        return targetPos == basePos;
    case Shape::Sum:
        // Counts steps along the axes: a sum of 2 reaches (1, 1) but not (2, 1).
        return std::abs(offset.x) + std::abs(offset.y) <= range.sum;
    case Shape::Rect:
        return std::abs(offset.x) <= range.x && std::abs(offset.y) <= range.y;
    case Shape::Line:
        return IsInLine(offset, range, facing);
    case Shape::Triangle:
        return IsInWedge(offset, range, facing);
    }
    return false;
}

bool GameUnit::CheckRangeTo(Ref<GameUnit> other, const RangeInfo& range, Vec2Int facing) const
{
    // One tile of this unit that reaches one tile of the other is enough.
    const auto reaches = [&](Vec2Int offset) { return CheckRangeTo(tilePos + offset, other, range, facing); };
    return std::ranges::any_of(GetTileSize(), reaches);
}

bool GameUnit::CheckRangeTo(Vec2Int basePos, Ref<GameUnit> other, const RangeInfo& range, Vec2Int facing)
{
    const auto isReached = [&](Vec2Int offset) {
        const Vec2Int cell = other->tilePos + offset;
        // A zero facing means that none was given. The range is then turned towards the cell being
        // tested, so a line can reach out to any side.
        return CheckRange(basePos, cell, range, facing != Vec2Int(0) ? facing : Utility::NormalizeDir(cell - basePos));
    };
    // The handle is tested before the lambda, which uses it unchecked.
    return other && std::ranges::any_of(other->GetTileSize(), isReached);
}

const RangeInfo& GameUnit::skillRange() const
{
    return resSkill ? RangeOf(*resSkill) : _atkRange;
}

const RangeInfo& GameUnit::RangeOf(const ResourceSkill& skill) const
{
    return skill.range.type == Shape::None ? _atkRange : skill.range;
}

RangeInfo GameUnit::SplashShape(const ResourceSkill& skill, Vec2Int facing)
{
    // A copy, so that turning it leaves the skill's record untouched. The shape as written is
    // meant for facing up or down, and a diagonal facing counts as sideways.
    RangeInfo shape = skill.splashRange;
    return facing.x != 0 ? shape.Rotate() : shape;
}

void GameUnit::UpdateRange()
{
    // Starts from the record again, or repeated calls would add the buff's range more than once.
    _atkRange = resUnit->range;
    if (_atkRange.type == Shape::Rect)
    {
        _atkRange.x += buffManager->range;
        _atkRange.y += buffManager->range;
    }
    else if (_atkRange.type != Shape::None && _atkRange.type != Shape::Self)
    {
        // These shapes grow in reach alone; a line gets longer but not wider.
        _atkRange.sum += buffManager->range;
    }
}

UnitList GameUnit::GetSearchTargets(const ResourceSkill& skill)
{
    using Side = ResourceSkill::TargetType;
    if (skill.targetType == Side::Self)
        return {ThisLife()};

    // The two comparisons must agree. For a player's unit whose skill is not for its own team, the
    // enemy side gives false == false and is included, and the player side gives true == false and
    // is not. A unit of no team finds somebody only with a skill for all.
    const auto includes = [&](Team side) {
        return skill.targetType == Side::All ||
               (_team != Team::None && (side == _team) == (skill.targetType == Side::Team));
    };
    UnitList candidates;
    if (includes(Team::Player))
        AppendLives(candidates, Board::Instance->fieldUnits);
    if (includes(Team::Enemy))
        AppendLives(candidates, Board::Instance->enemies);
    return candidates;
}

UnitList GameUnit::FindSkillTargets(const ResourceSkill& skill)
{
    const RangeInfo& range = RangeOf(skill);
    UnitList targets;
    // The caster leads the list whatever side the skill is for. The Contains test below keeps it
    // from being added again.
    if (range.type == Shape::Self)
        targets.push_back(ThisLife());
    for (const Ref<GameUnit>& candidate : GetSearchTargets(skill))
        if (candidate->live && CheckRangeTo(candidate, range) && !Utility::Contains(targets, candidate))
            targets.push_back(candidate);

    // The unit that it is fighting counts as the nearest of all.
    const auto rank = [this](const Ref<GameUnit>& unit) { return unit == fixedTarget ? -1 : TileDistance(*unit); };
    // Being stable, the sort leaves units at equal distance in the order in which the search
    // listed them.
    std::ranges::stable_sort(targets, {}, rank);
    // Reversing puts the unit being fought last: distances -1, 1, 2 become 2, 1, -1, and a limit
    // of one target then drops it. The strategy comes from the skill's own range even when the
    // attack range stood in.
    if (skill.range.strategy == RangeInfo::Strategy::Far)
        std::ranges::reverse(targets);
    // Cut after sorting, so the preferred ones remain. A limit of 0 means none.
    if (skill.maxTargetCount > 0 && std::ssize(targets) > skill.maxTargetCount)
        targets.resize(skill.maxTargetCount);
    return targets;
}

UnitList GameUnit::FindSkillSplashTargets(const ResourceSkill& skill, const UnitList& searchTargets,
                                          const UnitList& targets) const
{
    const bool sparesSelf = skill.GetValueBool("ExcludeSelf");
    UnitList splashed;
    for (const Ref<GameUnit>& aim : targets)
    {
        if (!aim)
            continue;
        const Vec2Int facing = Utility::NormalizeDir(aim->tilePos - tilePos);
        // A splash from the caster starts at the cell in front of it, by the way it faces now. The
        // shape still turns towards the aim of this pass.
        const Vec2Int base = skill.splashRange.fromSelf ? tilePos + dir : aim->tilePos;
        const RangeInfo shape = SplashShape(skill, facing);
        for (const Ref<GameUnit>& unit : searchTargets)
        {
            // Splashes of several aims may overlap. Leaving out the aims and those already found
            // keeps a unit from being struck twice.
            const bool isCounted = Utility::Contains(targets, unit) || Utility::Contains(splashed, unit);
            if (!isCounted && !(sparesSelf && unit == this) && CheckRangeTo(base, unit, shape, facing))
                splashed.push_back(unit);
        }
    }
    return splashed;
}

/// Each once: the board lists a summon twice, and it would be burned or struck twice.
UnitList GameUnit::GetLivingOpponents() const
{
    const auto isOpponent = [this](const GameUnit& unit) { return unit.live && unit._team != _team; };
    UnitList opponents;
    for (const Ref<GameUnit>& unit : Board::Instance->GetAllFieldUnits(isOpponent))
        if (!Utility::Contains(opponents, unit))
            opponents.push_back(unit->ThisLife());
    return opponents;
}

UnitList GameUnit::GetNearestTargets(int count, const UnitList& except, int maxDist) const
{
    const auto distance = [this](const Ref<GameUnit>& unit) { return TileDistance(*unit); };
    UnitList nearest = GetLivingOpponents();
    std::erase_if(nearest, [&](const Ref<GameUnit>& unit) {
        // A `maxDist` of 0 or less sets no limit.
        return Utility::Contains(except, unit) || (maxDist > 0 && distance(unit) > maxDist);
    });
    std::ranges::stable_sort(nearest, {}, distance);
    // The clamp keeps resize from filling up with empty handles when too few are found, and from
    // getting a negative count.
    nearest.resize(Clamp<std::ptrdiff_t>(count, 0, std::ssize(nearest)));
    return nearest;
}

} // namespace ox
