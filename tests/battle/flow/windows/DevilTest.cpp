/*
 * Checks which terms the devil may offer, how they are worded, when he accepts an answer and
 * whether an open deal outlives a restart. Conditions and wording depend on the lives left, so
 * these tests set the lives before asking the panel. The other two show the panel with a reward
 * and press its buttons as a player would.
 */
#include "battle/flow/windows/DevilPanel.h"
#include "battle/flow/windows/WindowFixture.h"

namespace ox
{
namespace
{

using Devil = WindowFixture;
using enum DevilCondition;

TEST_F(Devil, AsksForALifeOnlyAtTheTierThatMatchesTheLivesLeft)
{
    struct Case
    {
        int life, tier;
        std::vector<DevilCondition> offered;
    };
    // A life is asked for where lives and tier add up to four: 3 with tier 1, 2 with tier 2. One
    // life with tier 3 is left out, so the last life is not up for sale. A tier beyond the table
    // offers nothing.
    const Case cases[] = {
        {3, 1, {EnemySpawnRate_1, Damage}},         {2, 1, {EnemySpawnRate_1}},
        {3, 2, {EnemyLevelUp_1, EnemySpawnRate_2}}, {2, 2, {EnemyLevelUp_1, EnemySpawnRate_2, Damage}},
        {1, 3, {EnemyLevelUp_2, EnemySpawnRate_3}}, {3, 4, {}},
    };
    for (const auto& [life, tier, offered] : cases)
    {
        game().ForceSetLife(life, false);
        EXPECT_EQ(DevilPanel::GetConditions(tier), offered) << life << " lives, tier " << tier;
    }
}

TEST_F(Devil, SpellsOutDurationAndDifficulty)
{
    EXPECT_EQ(DevilPanel::GetDesc(Damage, true), "You lose one life.");
    // With two lives the same condition belongs to the second tier, so the text now adds a
    // difficulty; with three lives it had none.
    game().ForceSetLife(2, false);
    EXPECT_EQ(DevilPanel::GetDesc(Damage, true), "You lose one life.\n\n<size=30><Color=#FF1111>Hard</Color></size>");
    EXPECT_EQ(DevilPanel::GetDesc(EnemySpawnRate_3, true), "20% more monsters appear.\n<size=30>(3-stage curse)</size>"
                                                           "\n\n<size=30><Color=#FF0056>Very hard</Color></size>");
    EXPECT_EQ(DevilPanel::GetDesc(EnemyLevelUp_2, false), "Monsters gain a level.");
    // A value outside the enumeration must give an empty text.
    EXPECT_EQ(DevilPanel::GetDesc(DevilCondition{7}, true), "");
}

TEST_F(Devil, TakesNoAnswerUntilTheTermsHaveBeenShown)
{
    std::vector<bool> answers;
    for (const char* button : {"Devil/Decline", "Devil/Accept"})
    {
        hud().devilPanel->Show(EnemyLevelUp_1, MakeItems({101})[0],
                               {game(), [&](bool yes) { answers.push_back(yes); }});
        // The button becomes usable about 2.6 seconds after Show, in both rounds alike.
        EXPECT_NEAR(SecondsUntil([&] { return player.CanTap(button); }), 2.6, 0.05);
        player.Tap(button);
        // The flag must be down again before the loop shows the panel a second time.
        EXPECT_FALSE(game().popupDisplayed);
    }
    EXPECT_EQ(answers, (std::vector{false, true}));
}

TEST_F(Devil, AnOpenDealIsStillOnAfterARestart)
{
    const ItemPtr reward = MakeItems({102})[0];
    // No callback is given. After the restart the game itself has to carry out the deal, as the
    // checks on life and items show.
    hud().devilPanel->Show(Damage, reward, {});

    Runs::RestartAndResume(*this);
    player.WaitUntil([&] { return player.CanTap("Devil/Accept"); });
    player.Tap("Devil/Accept");

    const SaveGameData saved = Saved();
    EXPECT_FALSE(saved.devilPopupData.saved);
    EXPECT_EQ(saved.life, 2);
    ASSERT_EQ(saved.items.size(), 1u);
    // The options are compared as JSON, so the very same reward must come back and not a new one
    // with the same id.
    EXPECT_EQ(ToJson(saved.items[0].options), ToJson(reward->options));
}

} // namespace
} // namespace ox
