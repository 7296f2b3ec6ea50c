/*
 * Plays single stages from the opening to the next preparation and checks what each outcome does
 * to gold, lives, enemies and the saved record. BeginAtStage brings the game to a stage from an
 * edited record, Win and Lose settle the battle, and the bot waits for the following turn. Offers
 * and overtime are reached by choosing a streak, a running deal or a battle that cannot end. Later
 * checks often read the saved record instead of the live game, so they also prove that the save
 * took place.
 */
#include "RunFixture.h"

#include "battle/flow/hud/BasePanel.h"
#include "battle/flow/hud/tooltips/UnitInfoPanel.h"
#include "battle/units/buffs/BuffManager.h"
#include "engine/core/Time.h"
#include "engine/graphics/Canvas.h"
#include "engine/scene/Scene.h"
#include "foundations/data/ResourceItem.h"

#include <set>

namespace ox
{
namespace
{

class StageTest : public RunFixture
{
public:
    // Describes each enemy by id, level and cell. A multiset ignores the order of the enemies but
    // still counts equal entries.
    static std::multiset<std::array<int, 4>> EnemyLineUp()
    {
        std::multiset<std::array<int, 4>> lineUp;
        for (const auto& enemy : game().enemies)
            lineUp.insert({enemy->resUnit->id, enemy->level(), enemy->tilePos.x, enemy->tilePos.y});
        return lineUp;
    }

    /// A battle that nobody can win.
    void BeginStalemate()
    {
        BeginAtStage(3);
        // The sole enemy is an obstacle. It has to be put in through the record, since the enemies
        // are built when the run is resumed.
        Runs::Resume(*this, [](SaveGameData& run) { run.enemies = {UnitAt({3, 8}, Board::OBSTACLE_ID)}; });
        bot.StartBattle();
    }
};

TEST_F(StageTest, TheOpeningLeadsToASavedFirstStageWithTheBuildingsGifts)
{
    LogIn({.edit = [](server::Account& account) { account.buildingLevels = {5, 0, 10, 0, 0, 0}; }});
    Runs::Start(*this, {.eliteLevels = {0, 0, 0, 2}});
    // Right after the start there is no record yet; a later wait finds one.
    EXPECT_FALSE(SavedRun::Read());

    ASSERT_EQ(bot.WaitForTurn(), Turn::Smith);
    EXPECT_EQ(game().gold(), 9);
    EXPECT_EQ(game().life(), 1);
    // The fourth elite level of 2 takes two of the three lives, with one sound for each.
    EXPECT_EQ(TimesHeard("se_battle_lose_flag"), 2);
    ASSERT_TRUE(bot.WaitForPreparation());
    // The wait for preparation gets past the smith's offer, and his result must be in the record
    // by then.
    EXPECT_EQ(Saved().gameCompleteRequestModel.craftResults.size(), 1u);
}

TEST_F(StageTest, ATapSkipsTheOpeningAndLaterTapsReachTheBoard)
{
    LogIn();
    Runs::Start(*this);
    player.Tap(Vec2(360, 640));
    RunFor(1.6f);
    ASSERT_EQ(Bot::turn(), Turn::Preparation);

    player.Tap(hud().randomHeroButton);
    player.Tap(game().fieldUnits.at(0));
    EXPECT_TRUE(hud().unitInfoPanel->IsActive());
    // A tap on the panel itself must not count as a tap beside it, which is what closes it two
    // lines on.
    player.Tap(hud().unitInfoPanel);
    EXPECT_TRUE(hud().unitInfoPanel->IsActive());
    player.Tap(Vec2(10, 1100));
    EXPECT_FALSE(hud().unitInfoPanel->IsActive());

    // With raycasts off, the canvas group must also shield the units from taps, not just its own
    // controls.
    game().gameCanvasGroup->blocksRaycasts = false;
    EXPECT_FALSE(player.CanTap(game().fieldUnits.at(0)));
}

TEST_F(StageTest, TheFirstHeroHasAGoodCardAndTheSecondIsAnother)
{
    LogIn({.edit = [](server::Account& account) {
        // Raising three cards above the rest makes them the good ones that the first draw has to
        // choose from.
        for (const int id : {10030, 10040, 10050})
            account.GetCard(id).level = 2;
    }});
    BeginRun();
    // The draw is random, so one lucky round would prove little.
    for (int attempt = 0; attempt < 20; ++attempt)
    {
        // Clearing the field makes the next hero a first hero again; without it the rule would be
        // tested once.
        game().ClearFieldUnits();
        game().GenRandomHero();
        game().GenRandomHero();
        EXPECT_THAT(game().fieldUnits[0]->resUnit->id, testing::AnyOf(10030, 10040, 10050));
        EXPECT_NE(game().fieldUnits[0]->resUnit, game().fieldUnits[1]->resUnit);
    }
}

TEST_F(StageTest, NoBattleStartsWithoutAHero)
{
    BeginRun();
    player.Tap(hud().startButton);
    RunFor(0.5f);
    EXPECT_FALSE(game().isStageStarted());
    EXPECT_TRUE(player.FindText(L("AtLeastOneUnit")));
}

TEST_F(StageTest, TheBotComesBackFromTheEnemiesForHeroesWhenItHasNone)
{
    BeginRun();
    // The swipe moves the view to the enemies, where the bot sees no preparation turn until it
    // goes back.
    player.Swipe(Vec2(690, 1000), {0, -200});
    RunFor(1.1f);
    ASSERT_EQ(Bot::turn(), Turn::None);

    bot.ReturnToPreparation();
    RunFor(1.1f);
    ASSERT_EQ(Bot::turn(), Turn::Preparation);
    bot.Prepare();
    bot.StartBattle();
    EXPECT_TRUE(game().isStageStarted());
}

TEST_F(StageTest, TheEliteSettingArmsAndStrengthensFixedEnemiesOnly)
{
    BeginAtStage(10, {}, {.eliteLevels = {0, 1, 1, 0}});
    // The front enemy is the stage's fixed boss and gets items, levels and the buff; the last one
    // is not fixed and must stay without the buff.
    const GameUnit& boss = *game().enemies.front();
    EXPECT_EQ(boss.level(), 3);
    ASSERT_EQ(boss.items.size(), 2u);
    EXPECT_NE(boss.items[0]->resItem, boss.items[1]->resItem);
    EXPECT_EQ(boss.buffManager->Get(BuffType::AllStat)->value, 10);
    EXPECT_FALSE(game().enemies.back()->buffManager->Has(BuffType::AllStat));
}

TEST_F(StageTest, AWinPaysInterestAndDropsWhatTheEnemiesCarried)
{
    BeginAtStage(4, [](SaveGameData& run) {
        run.gold = 45;
        run.buildingLevels[0] = 15;
    });
    Win();
    ASSERT_TRUE(bot.WaitForPreparation());

    EXPECT_EQ(game().stage(), 5);
    // 45 held before the battle, plus 9, plus 3 * 2, makes 60.
    EXPECT_EQ(game().gold(), 45 + 9 + 3 * 2);
    EXPECT_EQ(Saved().items.size(), 1u);
    EXPECT_EQ(Saved().winningStreak, 1);
    RunFor(1);
    EXPECT_NEAR(hud().basePanel->playerPawn->anchoredPosition.y, -22, 0.01f);
}

TEST_F(StageTest, ALossCostsALifePaysSupportAndBringsTheSameEnemies)
{
    // Starts with a streak of 4, so that the zero at the end shows a reset.
    BeginAtStage(10, [](SaveGameData& run) { run.winningStreak = 4; });
    // Taken before the battle, because losing puts the enemies up anew.
    const auto lineUp = EnemyLineUp();
    const int gold = game().gold();
    Lose();
    ASSERT_TRUE(bot.WaitForPreparation());

    EXPECT_EQ(EnemyLineUp(), lineUp);
    EXPECT_EQ(game().gold(), gold + 10);
    EXPECT_TRUE(game().fieldUnits.at(0)->live);
    EXPECT_EQ(Saved().life, 2);
    EXPECT_EQ(Saved().winningStreak, 0);
}

TEST_F(StageTest, ABlockEndsWithTheDevilAndThenTheMerchant)
{
    BeginAtStage(5, [](SaveGameData& run) { run.winningStreak = 14; });
    Win();
    ASSERT_EQ(bot.WaitForTurn(), Turn::Devil);
    const DevilCondition cond = game().currentDevilPopup->cond;
    // The win makes the streak 15, where the third tier alone has weight. These are its two
    // conditions.
    EXPECT_THAT(cond, testing::AnyOf(DevilCondition::EnemyLevelUp_2, DevilCondition::EnemySpawnRate_3));

    bot.Answer();
    EXPECT_EQ(bot.WaitForTurn(), Turn::Merchant);
    ASSERT_TRUE(bot.WaitForPreparation());
    EXPECT_EQ(Saved().devilCond, cond);
    // A lower bound, because which of the two conditions was drawn is left to chance.
    EXPECT_GE(Saved().devilEffectCount, 2);
    EXPECT_TRUE(Saved().gameCompleteRequestModel.devilResults.at(0).accepted);
}

TEST_F(StageTest, ADealTakesALifeOrRaisesTheEnemies)
{
    BeginAtStage(6);
    const int level = game().enemies.front()->level();

    game().HandleDevilPopupResult(DevilCondition::Damage, std::make_shared<Item>(100), true);
    // The accepted deal costs one of three lives at once.
    EXPECT_EQ(game().life(), 2);
    game().HandleDevilPopupResult(DevilCondition::EnemyLevelUp_1, std::make_shared<Item>(110), true);
    // Enemies already on the board gain the level too, not just those of the next stage.
    EXPECT_EQ(game().enemies.front()->level(), level + 1);
    game().HandleDevilPopupResult(DevilCondition::Damage, std::make_shared<Item>(120), false);
    // A declined deal changes nothing: life stays at 2, and the third item is not handed over.
    EXPECT_EQ(Saved().life, 2);
    EXPECT_EQ(Saved().items.size(), 2u);
}

TEST_F(StageTest, NoOfferComesWhileADealIsBeingPaidFor)
{
    BeginAtStage(5, [](SaveGameData& run) {
        // At this streak the devil would be certain to come, so his absence is due to the running
        // deal.
        run.winningStreak = 5;
        run.devilCond = DevilCondition::EnemySpawnRate_1;
        run.devilEffectCount = 1;
    });
    Win();
    EXPECT_EQ(bot.WaitForTurn(), Turn::Preparation);
    // The win uses up the last stage of the deal, yet its end does not let an offer in on the same
    // turn.
    EXPECT_EQ(Saved().devilEffectCount, 0);
}

TEST_F(StageTest, TheStageBarComesBackWhenThereIsNoMerchant)
{
    BeginAtStage(3);
    // Hides the bar as an offer would. With no merchant due at this stage, the check itself has to
    // bring it back.
    hud().SetBasePanelEnabled(false);
    game().CheckShowMerchant();
    EXPECT_EQ(Bot::turn(), Turn::Preparation);
}

TEST_F(StageTest, OvertimeSpeedsUpTwiceAndEndsWithTheBattle)
{
    BeginStalemate();
    RunFor(15.5f);
    // The speed is still normal at 15.5 seconds, double a second later and triple after four more,
    // while healing falls to 0.7 and then 0.3.
    EXPECT_EQ(Time::timeScale(), 1);
    RunFor(1);
    EXPECT_EQ(Time::timeScale(), 2);
    EXPECT_FLOAT_EQ(game().stageHealRatio(), 0.7f);
    CheckScreen("Overtime");
    RunFor(4);
    EXPECT_EQ(Time::timeScale(), 3);
    EXPECT_FLOAT_EQ(game().stageHealRatio(), 0.3f);
    EXPECT_EQ(TimesHeard("se_game_faster"), 1);

    // Killing the sole enemy ends the battle, which must put both the speed and the healing back.
    game().enemies.front()->Die();
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(game().stageHealRatio(), 1);
}

TEST_F(StageTest, GivingUpInOvertimeLeavesNeitherSpeedNorSave)
{
    BeginStalemate();
    RunFor(17);
    player.Tap(hud().pauseButton);
    player.Tap("Pause/GiveUp");
    WaitForScene(SceneName::Lobby);

    // The time scale is shared by all scenes, so a value left over from overtime would speed up
    // the lobby as well.
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(SavedRun::Read());
    EXPECT_EQ(ServerAccount().playedCount, 1);
}

} // namespace
} // namespace ox
