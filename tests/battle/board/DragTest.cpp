/*
 * Moves pieces as a player does, by dragging them between bench, field and sell point, and checks
 * where they end up. A drag is a press, a move and a release; tests split it up when the state in
 * between matters. A drop can place, swap, merge, equip, sell or lay a tile buff, and a refused
 * one leaves the piece where it was. Results are read from the grids, the board's lists, the tile
 * marks and the saved items.
 */
#include "battle/BoardFixture.h"
#include "battle/board/DragUnit.h"
#include "battle/board/grid/GridObject.h"
#include "battle/board/grid/GridTile.h"
#include "battle/board/grid/UnitGrid.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/SpriteRenderer.h"
#include "foundations/common/text/Localizer.h"
#include "foundations/data/ResourceItem.h"

#include <gmock/gmock.h>

namespace ox
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int RuneOfMight = 20000;

class DragTest : public BoardFixture
{
public:
    /// By its grid, its list and its picture alike.
    testing::AssertionResult StandsAt(GameUnit& piece, const Ref<UnitGrid>& grid, Vec2Int tile) const
    {
        // Tests the piece's own grid and the lookup by tile, then the picture, so a move that
        // reached only one of them fails. The picture must also hang under the board, not under
        // another parent.
        if (piece.gridObj->parentGrid != grid || board.GetUnitFromTilePos(*grid, tile) != &piece)
            return testing::AssertionFailure() << "it is listed at " << testing::PrintToString(piece.gridObj->tilePos);
        if (Length(piece.pos() - grid->GetPosFromTile(tile)) > 0.01f || piece.node().parent() != &board.node())
            return testing::AssertionFailure() << "its picture is elsewhere";
        return testing::AssertionSuccess();
    }

    // The part is a pointer to a member, so one loop serves the marks, the icons and the effects.
    // Tiles come in the grid's order, which the ElementsAre lists rely on.
    std::vector<Vec2Int> TilesShowing(const Ref<UnitGrid>& grid, Ref<SpriteRenderer> GridTile::*part) const
    {
        std::vector<Vec2Int> tiles;
        for (const Ref<GridTile>& tile : grid->tiles())
            if ((*tile.*part)->IsActive())
                tiles.push_back(tile->tilePos());
        return tiles;
    }

    // Taken from the board while the fixture is constructed, so the board's grids must exist by
    // the end of the base constructor.
    const Ref<UnitGrid> field = board.fieldGrid;
    const Ref<UnitGrid> bench = board.waitingGrid;
};

TEST_F(DragTest, HeroesArePlacedMovedSwappedAndBenched)
{
    GameUnit& knight = BenchHero(Knight, {3, 0});
    GameUnit& archer = BenchHero(Archer, {4, 0});

    player.Drag(OnBench({3, 0}), OnField({2, 3}));
    EXPECT_TRUE(StandsAt(knight, field, {2, 3}));
    EXPECT_TRUE(knight.ai);

    player.Drag(OnField({2, 3}), OnField({6, 0}));
    // The knight already holds {6, 0}, so the archer takes it and he goes to the bench tile the
    // archer left, {4, 0}. Leaving the field also takes his ai away.
    player.Drag(OnBench({4, 0}), OnField({6, 0}));
    EXPECT_TRUE(StandsAt(archer, field, {6, 0}));
    EXPECT_TRUE(StandsAt(knight, bench, {4, 0}));
    EXPECT_FALSE(knight.ai);

    player.Drag(OnField({6, 0}), OnField({6, 4}));
    EXPECT_TRUE(StandsAt(archer, field, {6, 0})) << "the fifth row is not the player's";
    player.Drag(OnField({6, 0}), OnBench({0, 1}));
    EXPECT_TRUE(StandsAt(archer, bench, {0, 1}));
    EXPECT_THAT(board.fieldUnits, IsEmpty());
    EXPECT_EQ(board.hud().camPosition(), IBattleHud::PreparationView);
}

TEST_F(DragTest, AFullFieldRefusesAnotherHeroButAllowsASwap)
{
    for (int x = 0; x < 3; ++x)
        Hero(Knight, {x, 0}, x + 1);
    GameUnit& archer = BenchHero(Archer, {3, 0});

    // For a moment after a stage its summons still stand there. They make no room.
    board.SummonUnit({6, 6}, Clockwork, 1, Constants::Team::Player, *board.fieldUnits[0]);
    player.Drag(OnBench({3, 0}), OnField({5, 1}));
    board.ClearSummonedUnits();
    EXPECT_TRUE(StandsAt(archer, bench, {3, 0}));
    EXPECT_EQ(board.notes.slotFlashes, 1);

    // A swap leaves the count at three, so the full field does not stand in its way.
    player.Drag(OnBench({3, 0}), OnField({1, 0}));
    EXPECT_TRUE(StandsAt(archer, field, {1, 0}));
    EXPECT_THAT(board.fieldUnits, SizeIs(3));
}

TEST_F(DragTest, EqualHeroesAreMarkedAndMerge)
{
    GameUnit& kept = Hero(Knight, {3, 1});
    BenchHero(Knight, {2, 0});
    BenchHero(Archer, {3, 0});
    EXPECT_THAT(TilesShowing(field, &GridTile::mergiableSprite), ElementsAre(Vec2Int(3, 1)));
    EXPECT_THAT(TilesShowing(bench, &GridTile::mergiableSprite), ElementsAre(Vec2Int(2, 0)));

    // The drag is split so the effect on the target tile can be seen before the drop.
    player.Press(OnBench({2, 0}));
    player.MoveTo(OnField({3, 1}));
    EXPECT_TRUE(field->GetTile({3, 1})->effectAnimator->IsRunning());
    player.Release();

    EXPECT_EQ(kept.level(), 2);
    EXPECT_THAT(board.waitingUnits, SizeIs(1));
    EXPECT_THAT(TilesShowing(field, &GridTile::mergiableSprite), IsEmpty());
    EXPECT_EQ(board.report.maxUnitLevel, 2);

    // The archer has {3, 0}, so the knight lands on {4, 0}. Dragging it afterwards shows that a
    // reused piece still answers the finger.
    EXPECT_TRUE(StandsAt(*board.AddUnitToWaitings(Knight, 1), bench, {4, 0})) << "the absorbed one, from the pool";
    player.Drag(OnBench({4, 0}), OnField({0, 0}));
    EXPECT_THAT(board.fieldUnits, SizeIs(2));
}

TEST_F(DragTest, ItemsMergeSwapAndGoOnHeroesButNeverStandOnTheField)
{
    GameUnit& knight = Hero(Knight, {3, 1});
    GameUnit& archer = BenchHero(Archer, {0, 0});
    ItemUnit& sword = *board.GetItem(Sword, {1, 0});
    ItemUnit& axe = *board.GetItem(Axe, {2, 0});
    board.GetItem(Sword, {3, 0});
    EXPECT_THAT(TilesShowing(bench, &GridTile::mergiableSprite), ElementsAre(Vec2Int(1, 0), Vec2Int(3, 0)));

    // The piece lying on the target is kept and raised by one id; the dragged one is absorbed.
    player.Drag(OnBench({3, 0}), OnBench({1, 0}));
    EXPECT_EQ(sword.item->resItem->id, Sword + 1);
    EXPECT_THAT(board.savedItems.back(), ElementsAre(Sword + 1, Axe));

    player.Drag(OnBench({1, 0}), OnBench({2, 0}));
    EXPECT_TRUE(StandsAt(axe, bench, {1, 0}));
    // Neither drop is allowed: an item cannot lie on an empty field tile, and a hero does not
    // trade places with an item. Both pieces return without a slot flash, which belongs to a full
    // field.
    player.Drag(OnBench({2, 0}), OnField({0, 0}));
    player.Drag(OnBench({0, 0}), OnBench({2, 0}));
    EXPECT_TRUE(StandsAt(sword, bench, {2, 0}));
    EXPECT_TRUE(StandsAt(archer, bench, {0, 0})) << "a hero does not swap with an item";
    EXPECT_EQ(board.notes.slotFlashes, 0);

    const int bareHanded = knight.GetAtk();
    player.Drag(OnBench({2, 0}), OnField({3, 1}));
    EXPECT_GT(knight.GetAtk(), bareHanded);
    EXPECT_THAT(board.savedItems.back(), ElementsAre(Axe));
}

TEST_F(DragTest, DuringAStageOnlyTheBenchCanBeRearranged)
{
    GameUnit& fighter = Hero(Knight, {3, 1});
    GameUnit& reserve = BenchHero(Knight, {0, 0});
    Enemy(Dummy, {3, 2});
    board.GetItem(Sword, {1, 0});
    board.StartStage();
    EXPECT_THAT(TilesShowing(field, &GridTile::mergiableSprite), IsEmpty());

    // In preparation these drops would place the reserve, merge it with its equal and equip the
    // fighter. During the stage all three bounce.
    player.Drag(OnBench({0, 0}), OnField({0, 0}));
    player.Drag(OnBench({0, 0}), OnField({3, 1}));
    player.Drag(OnBench({1, 0}), OnField({3, 1}));
    EXPECT_THAT(board.fieldUnits, ElementsAre(&fighter));
    EXPECT_EQ(fighter.level(), 1);
    EXPECT_THAT(fighter.items, IsEmpty());

    player.Drag(OnBench({0, 0}), OnBench({6, 1}));
    player.Drag(OnBench({1, 0}), OnBench({6, 1}));
    EXPECT_THAT(reserve.items, SizeIs(1));
}

TEST_F(DragTest, ASoldHeroPaysByLevelAndLeavesItsItemsUnlessItCannotBeSpared)
{
    GameUnit& veteran = Hero(Knight, {3, 1}, 3);
    veteran.Equip(std::make_shared<Item>(Sword));
    veteran.Equip(std::make_shared<Item>(Axe));
    player.Drag(OnField({3, 1}), "SellPoint");
    EXPECT_TRUE(StandsAt(veteran, field, {3, 1})) << "the last hero, and no gold for another";

    BenchHero(Archer, {0, 0});
    // With the Archer in reserve the veteran could be spared, so this refusal comes from the
    // ranking stage alone.
    board._isRankingStage = true;
    player.Drag(OnField({3, 1}), "SellPoint");
    board._isRankingStage = false;
    player.Drag(OnField({3, 1}), "SellPoint");

    EXPECT_THAT(board.notes.toasts, ElementsAre(L("CanNotSellUnitNow"), L("CanNotSellUnitNow"), L("UnitSold")));
    EXPECT_EQ(board.gold(), 8);
    EXPECT_THAT(board.fieldUnits, IsEmpty());
    EXPECT_THAT(board.savedItems, ElementsAre(ElementsAre(Sword, Axe)));
}

TEST_F(DragTest, AQueuedItemComesOutOnTheTileThatAHeroLeaves)
{
    BenchHero(Knight, {0, 0});
    while (bench->GetEmptyPos() != NoCell)
        board.GetItem(Axe);
    // Null here means queued: the knight and the axes fill the bench. The rune queues behind the
    // sword.
    EXPECT_EQ(board.GetItem(Sword), nullptr);
    board.GetItem(RuneOfMight);

    player.Drag(OnBench({0, 0}), OnField({0, 0}));
    EXPECT_TRUE(StandsAt(*board.items.back(), bench, {0, 0}));
    EXPECT_THAT(board.savedItems.back(), testing::Contains(Sword).Times(1));

    // The first drop equips the knight with the sword, which frees the bench tile for the rune;
    // the second lays that rune.
    player.Drag(OnBench({0, 0}), OnField({0, 0}));
    player.Drag(OnBench({0, 0}), OnField({5, 2}));
    EXPECT_THAT(board.tileBuffs(), SizeIs(1)) << "it is still a tile buff after its time in the queue";
}

TEST_F(DragTest, ATileBuffIsLaidOnTheFieldAndSnapsBackFromABenchHero)
{
    GameUnit& knight = BenchHero(Knight, {0, 0});
    ItemUnit& rune = *board.GetItem(RuneOfMight, {1, 0});
    player.Drag(OnBench({1, 0}), OnBench({0, 0}));
    ASSERT_THAT(board.items, SizeIs(1));
    EXPECT_TRUE(StandsAt(rune, bench, {1, 0}));
    EXPECT_THAT(knight.items, IsEmpty());

    player.Drag(OnBench({1, 0}), OnField({3, 2}));
    using C = Vec2Int;
    // The rune covers its own tile and the four beside it, listed row by row.
    EXPECT_THAT(TilesShowing(field, &GridTile::icon), ElementsAre(C(3, 1), C(2, 2), C(3, 2), C(4, 2), C(3, 3)));
    EXPECT_THAT(board.items, IsEmpty());
}

TEST_F(DragTest, ARestingDragShowsAttackAndSkillRangeInTurn)
{
    Hero(Knight, {1, 2}, 2).Equip(std::make_shared<Item>(Sword));
    BenchHero(Duelist, {3, 0});
    BenchHero(Duelist, {4, 0});
    board.GetItem(Axe);
    board.GetItem(RuneOfMight);
    board.AddTileBuff({5, 0}, *ResourceItem::Get(RuneOfMight));
    RunFor(2);

    player.Press(OnBench({3, 0}));
    player.MoveTo(OnField({3, 3}));
    // The reference stays on one tile, so its colour can be read twice: red outweighs blue for the
    // attack range, and blue outweighs red once the toggle time has passed.
    const SpriteRenderer& ahead = *field->GetTile({3, 4})->effectSprite;
    EXPECT_TRUE(ahead.IsActive());
    EXPECT_GT(ahead.color.r, ahead.color.b);
    player.Screenshot("drag-attack");

    RunFor(DragUnit::FOCUS_TOGGLE_TIME);
    EXPECT_GT(ahead.color.b, ahead.color.r);
    player.Screenshot("drag-skill");

    player.Release();
    EXPECT_THAT(TilesShowing(field, &GridTile::effectSprite), IsEmpty());
}

TEST_F(DragTest, ACancelledDragDoesNotDropWhenTheFingerLifts)
{
    GameUnit& knight = BenchHero(Knight, {3, 0});
    player.Press(OnBench({3, 0}));
    player.MoveTo(OnField({2, 2}));
    // Cancelling comes in mid-drag. The later move and release over {4, 2}, a free tile, must find
    // no drag to finish.
    board.hud().dragUnit()->Cancel();
    player.MoveTo(OnField({4, 2}));
    player.Release();

    EXPECT_TRUE(StandsAt(knight, bench, {3, 0}));
    EXPECT_EQ(board.hud().dragUnit(), nullptr);
}

} // namespace
} // namespace ox
