/*
 * Picks the next single action for a player on a battle board, working on copies of its piece
 * lists. Each search returns one Move or nothing, so a caller carries the move out and asks again
 * on the changed board. One strength score ranks heroes for the field, for items and for being
 * spared, and one mapping from reach to row decides both where a hero stands and which equipment
 * suits it.
 */
#include "support/game/BotTactics.h"

#include "battle/board/Board.h"
#include "battle/board/grid/GridObject.h"
#include "battle/board/items/ItemUnit.h"
#include "foundations/common/Collections.h"
#include "foundations/data/ResourceItem.h"

#include <algorithm>
#include <array>

namespace ox::BotTactics
{
namespace
{

// Rows count from 0 at the back to 3 at the front, so FrontRow + 1 is the number of rows.
constexpr int FrontRow = 3;
/// Rows fill from the middle outwards.
constexpr std::array Columns{3, 2, 4, 1, 5, 0, 6};
/// Runes go where they reach most of the formation, and portals where they reach nobody.
constexpr Vec2Int RuneCell{3, FrontRow};
constexpr Vec2Int PortalCell{0, 0};

// One level counts as much as five item tiers: a level 3 hero on the field with two tier 1 items
// scores 30 + 4 + 1 = 35. The other terms are even, so the field point can only break a tie.
int Strength(const Ref<GameUnit>& hero)
{
    int strength = hero->level() * 10;
    for (const ItemPtr& item : hero->items)
        strength += item->resItem->tier * 2;
    // Of two equals, the one on the field stays there.
    return strength + (hero->isField ? 1 : 0);
}

UnitList StrongestFirst(UnitList heroes)
{
    std::ranges::stable_sort(heroes, std::greater(), Strength);
    return heroes;
}

// A reach of 1 or less gives row 3, a reach of 2 gives row 2, and 3 or more gives row 1. Row 0 is
// nobody's own row and only takes the overflow.
int RowOf(const GameUnit& hero)
{
    const RangeInfo& range = hero.resUnit->range;
    const int reach = range.type == RangeInfo::RangeType::Sum ? range.sum : range.y;
    return FrontRow + 1 - std::clamp(reach, 1, FrontRow);
}

/// The first cell of the hero's row that is not taken, or else of a row behind it.
Vec2Int PostFor(const GameUnit& hero, const std::vector<Vec2Int>& taken)
{
    // Adding 3 modulo 4 steps one row back and wraps from row 0 to the front, so a hero of row 1
    // tries rows 1, 0, 3, 2. Only a free cell ends the loop, so `taken` must leave one of the 28
    // open.
    for (int row = RowOf(hero);; row = (row + FrontRow) % (FrontRow + 1))
        for (const int column : Columns)
            if (!Utility::Contains(taken, Vec2Int(column, row)))
                return {column, row};
}

bool CanFuse(const GameUnit& hero, const Item& item)
{
    return std::ranges::any_of(hero.items, [&](const ItemPtr& held) { return held->CanMergeWith(item); });
}

/// 0 for a hero who cannot take the item.
int Need(const Ref<GameUnit>& hero, const Item& item)
{
    const ResourceItem& record = *item.resItem;
    if (!hero->equipable)
        return 0;
    // This comes before the type check, which would turn away a record that is not Equip. Both
    // level bounds are inclusive.
    if (record.HasValue("MergeLevelFrom"))
        return record.GetValueInt("MergeLevelFrom") <= hero->level() &&
                       hero->level() <= record.GetValueInt("MergeLevelTo")
                   ? Strength(hero)
                   : 0;
    if (record.type != ResourceItem::Type::Equip)
        return 0;
    // Tested before the field and slot limits, so a hero on the bench or with no free slot can
    // still be chosen for a fusion. The 1000 lifts it above heroes who would merely carry the
    // item.
    if (CanFuse(*hero, item))
        return 1000 + Strength(hero);
    if (!hero->isField || hero->items.size() >= GameUnit::MaxItemCount)
        return 0;

    // Weapons suit the rows behind, other equipment the front. The 12 outweighs one level: for a
    // non-weapon, a level 2 front hero on the field scores 21 + 12 = 33 and beats a level 3 hero
    // from behind with 31.
    const bool suitsRole = record.isWeapon() != (RowOf(*hero) == FrontRow);
    return Strength(hero) + (suitsRole ? 12 : 0);
}

} // namespace

std::optional<Move> FindMerge(const Board& board)
{
    // Heroes and bench items share one list; comparing whether each has a resUnit keeps a hero
    // from being paired with an item.
    UnitList pieces = board.GetAllPlayerUnits();
    pieces.insert(pieces.end(), board.items.begin(), board.items.end());

    // The earlier one absorbs the later, so a hero on the field keeps its place.
    for (auto keeper = pieces.begin(); keeper != pieces.end(); ++keeper)
        for (auto other = keeper + 1; other != pieces.end(); ++other)
            if (!(*keeper)->resUnit == !(*other)->resUnit && (*keeper)->CanMerge(**other))
                return Move{other->Get(), keeper->Get()};
    return std::nullopt;
}

std::optional<Move> FindPlacement(const Board& board)
{
    UnitList team = StrongestFirst(board.GetAllPlayerUnits());
    // The cut only ever shrinks the list, to the unit limit or the cells of the four rows,
    // whichever is less.
    team.resize(std::min<std::size_t>(team.size(), std::min(board.maxUnitCount(), GridMap::Width * (FrontRow + 1))));

    // Membership is settled before positions: a bench hero of the team is dropped onto a field
    // hero outside it. With no such pair, the posts below also bring in heroes for whom there is
    // still room.
    const auto isLeftOut = [&](const Ref<GameUnit>& hero) { return !Utility::Contains(team, hero); };
    const Ref<GameUnit> leaver = Utility::Find(board.fieldUnits, isLeftOut);
    const Ref<GameUnit> joiner = Utility::Find(team, [](const Ref<GameUnit>& hero) { return !hero->isField; });
    if (leaver && joiner)
        return Move{joiner.Get(), leaver.Get()};

    // An order that moving heroes about does not change.
    std::ranges::sort(team, {}, [](const Ref<GameUnit>& hero) { return std::pair(-hero->maxHp, hero->id()); });
    std::vector<Vec2Int> taken;
    for (const Ref<GameUnit>& hero : team)
    {
        // The post is worked out before it is added to `taken`. Heroes with more health choose
        // first, so of two with reach 1 the tougher gets column 3 of the front row and the other
        // column 2.
        const Vec2Int post = taken.emplace_back(PostFor(*hero, taken));
        if (!hero->isField || hero->gridObj->tilePos != post)
            return Move{.piece = hero.Get(), .cell = post};
    }
    return std::nullopt;
}

std::optional<Move> FindItemUse(const Board& board)
{
    const UnitList heroes = board.GetAllPlayerUnits();
    for (const Ref<ItemUnit>& piece : board.items)
    {
        const Item& item = *piece->item;
        if (item.resItem->type == ResourceItem::Type::TileBuff)
            return Move{.piece = piece.Get(), .cell = item.HasValue("TelePort") ? PortalCell : RuneCell};

        const auto need = [&](const Ref<GameUnit>& hero) { return Need(hero, item); };
        // The check for a need above 0 matters because max_element still names a hero when nobody
        // can take the item.
        if (const auto best = std::ranges::max_element(heroes, {}, need); best != heroes.end() && need(*best) > 0)
            return Move{piece.Get(), best->Get()};
    }
    return std::nullopt;
}

GameUnit* FindSpareHero(const Board& board)
{
    return Utility::Last(StrongestFirst(board.waitingUnits)).Get();
}

int WantedSlots(int stage)
{
    // Integer division adds a slot at every third stage: none at stages 0 and 1, one from stage 2,
    // two from stage 5.
    return Board::DEFAULT_SLOT + (stage + 1) / 3;
}

int Worth(const Item& item, const Board& board)
{
    const ResourceItem& record = *item.resItem;
    // A tier is worth 10 and the kind of item shifts that: at tier 2, healing gives 28, a fusion
    // 26, other equipment 22, and a tile buff without TelePort 15.
    const int tierWorth = record.tier * 10;
    if (record.HasValue("Heal") || record.HasValue("Food") || record.HasValue("RandomLevelUp"))
        return tierWorth + 8;
    if (record.type == ResourceItem::Type::TileBuff)
        return record.HasValue("TelePort") ? 0 : tierWorth - 5;
    if (record.type == ResourceItem::Type::Instant)
        return tierWorth;

    const bool fuses = std::ranges::any_of(board.fieldUnits, [&](const auto& hero) { return CanFuse(*hero, item); });
    return tierWorth + (fuses ? 6 : 2);
}

} // namespace ox::BotTactics
