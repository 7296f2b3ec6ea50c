/*
 * Plays whole battles with the units and items of the resource tables and checks how they end.
 * Deploy fills an emptied board, and Fight then runs the stage to its end, tidies up and compares
 * the heroes with the state noted before the start. Call Deploy before each Fight, since it also
 * seeds the random numbers that make a battle repeatable.
 */
#include "battle/units/UnitFixture.h"

#include "engine/core/Random.h"
#include "engine/graphics/Screenshot.h"
#include "foundations/common/Collections.h"

namespace ox
{
namespace
{

/// Real fights between the heroes, monsters and items of the tables.
class ShippedUnits : public BoardFixture
{
public:
    // That is 7200 frames. A battle still undecided by then leaves the loop in Fight and fails the
    // expectation after it, so a stalemate cannot hang the test.
    static constexpr int LongestFightFrames = 120 * 60;

    /// Every hero against a theme's monsters, with equipment drawn by the seed.
    void Deploy(int theme, std::uint64_t seed)
    {
        Random::Seed(seed);
        board.Clear();
        board.SetTheme(theme);
        board.notes.UpperView();
        const auto gear =
            ResourceItem::GetAllID([](const auto& item) { return item.type == ResourceItem::Type::Equip; });
        int index = 0;
        for (const int id : ResourceUnit::GetAllID([](const auto& unit) { return unit.id < Clockwork; }))
        {
            // Seven heroes fill a row, row 3 first and then row 1. The hero at index 8 stands at
            // {1, 1} with level 1 + 8 % 3 = 3 and gets 8 % 4 = 0 items.
            GameUnit& hero = Hero(id, {index % 7, 3 - index / 7 * 2}, 1 + index % 3);
            for (int count = index++ % 4; count > 0; --count)
                hero.Equip(std::make_shared<Item>(Utility::Pick(gear)));
        }
        index = 0;
        for (const int id : ResourceUnit::GetAllID([=](const auto& unit) { return unit.id / 1000 == 19 + theme; }))
        {
            const bool isGiant = ResourceUnit::Get(id)->tileWidth > 1;
            const Vec2Int cell = isGiant ? Vec2Int(2, 10) : Vec2Int(index % 7, 6 + index / 7 * 2);
            ++index;
            GameUnit& monster = Enemy(id, cell, 3, {Utility::Pick(gear)});
            // A giant is the final boss whatever its id. Otherwise the hundreds digit decides:
            // 20105 % 1000 / 100 is 1, an elite boss.
            monster.SetBoss(isGiant                ? GameUnit::FinalBoss
                            : id % 1000 / 100 == 1 ? GameUnit::EliteBoss
                                                   : GameUnit::NoBoss);
            monster.controller->SetColor(Color::White());
        }
    }

    /// The damage that each hero dealt and took, and the length of the fight.
    std::vector<int> Fight(const std::function<void(int frame)>& watch = [](int) {})
    {
        const UnitList heroes = board.fieldUnits;
        std::vector<BuffTotals> before;
        for (const Ref<GameUnit>& hero : heroes)
            before.push_back(*hero->buffManager);

        board.StartStage();
        int frame = 0;
        for (; board.isStageStarted() && frame < LongestFightFrames; Step())
            watch(frame++);
        EXPECT_FALSE(board.isStageStarted());

        std::vector<int> record{frame};
        RunFor(2);
        board.TidyUp();
        for (std::size_t index = 0; index < heroes.size(); ++index)
        {
            const GameUnit& hero = *heroes[index];
            EXPECT_EQ(*hero.buffManager, before[index]) << hero.resUnit->prefab;
            EXPECT_TRUE(hero.live && hero.hp == hero.maxHp && !hero.isTransformed()) << hero.resUnit->prefab;
            record.insert(record.end(), {hero.allDamageSum(), hero.damagedSum});
        }
        return record;
    }
};

TEST_F(ShippedUnits, FightToTheEndAndComeBackAsTheyWere)
{
    for (int theme = 1; theme <= 3; ++theme)
    {
        Deploy(theme, theme);
        RunFor(2);
        player.Screenshot(Format("units_theme{0}_ready", theme));
        Fight([&](int frame) {
            if (frame % 150 == 0 && frame > 0 && frame <= 600)
                player.Screenshot(Format("units_theme{0}_{1}", theme, frame));
        });
    }
}

TEST_F(ShippedUnits, FightTheSameBattleForASeedWhetherPooledOrDrawn)
{
    Deploy(1, 7);
    const std::vector<int> unseen = Fight();
    Deploy(1, 7);
    // The second run also draws from the visual generator in each frame and takes a screenshot at
    // frames 0, 400 and so on. An equal record means that neither disturbs the battle.
    EXPECT_EQ(unseen, Fight([](int frame) {
                  Random::Visual().Next();
                  if (frame % 400 == 0)
                      Screenshot::Take();
              }));
}

} // namespace
} // namespace ox
