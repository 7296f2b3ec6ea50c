/*
 * Takes a run through saving, process restarts and resuming, and compares the record kept in
 * ZorvPrefs. Furnish fills a record by hand; tests either resume from it and save again, or spoil
 * one part and expect the read to fail. The others stop the run at delicate moments: during a
 * battle, before an offer opens, in mid drag and in mid merge. Turns reported by the bot tell
 * which window, if any, the game is waiting in.
 */
#include "RunFixture.h"

#include "account/player/ZorvPrefs.h"
#include "battle/board/grid/UnitGrid.h"
#include "battle/flow/hud/BasePanel.h"
#include "engine/core/JsonRecord.h"

namespace ox
{
namespace
{

class SavedRunTest : public RunFixture
{
public:
    // Raw text is compared instead of a parsed record, so a change in any stored field or in their
    // order shows up.
    static std::string StoredText() { return ZorvPrefs::GetString(PrefKey::SavedGameData); }
    static Vec2 OnBench(int x, int y) { return game().waitingGrid->GetPosFromTile({x, y}); }
    // Goes through a real Item, so the record holds what SaveItemData::From writes; the position
    // is then set by hand.
    static SaveItemData Rolled(int id, Vec2 pos = {})
    {
        SaveItemData item = SaveItemData::From(Item(id, true));
        item.pos = pos;
        return item;
    }

    /// A run that uses every part of the record but the offers.
    static void Furnish(SaveGameData& run)
    {
        run.fieldUnits = {UnitAt({1, 2}, Knight, 7), UnitAt({5, 0}, Archer, 2)};
        run.fieldUnits[0].items = {Rolled(103), Rolled(121), Rolled(160)};
        run.waitingUnits = {{Archer, 3, 0, OnBench(6, 1), {Rolled(140)}}};
        run.enemies = {UnitAt({3, 10}, 20100, 2)};
        run.enemies[0].boss = GameUnit::EliteBoss;
        run.enemies[0].items = {Rolled(111)};
        run.obstacles = {UnitAt({0, 6}, -1, 0)};
        run.items = {Rolled(20000, OnBench(0, 0)), Rolled(170, OnBench(3, 0))};
        run.itemQueue = {Rolled(150)};
        run.gold = run.gameCompleteRequestModel.maxGold = 33;
        run.slot = run.life = run.theme = run.devilEffectCount = run.spawnLevelUpCount = 2;
        run.stage = run.winningStreak = 12;
        run.eliteLevels = {1, 0, 2, 0};
        // Six different levels, so that two buildings swapped on loading would change the saved
        // text.
        run.buildingLevels = {1, 2, 3, 4, 5, 6};
        run.devilCond = DevilCondition::EnemyLevelUp_2;
        run.currentDeck = {10070, 10080, 10090, 10100, 10110, 10000};
    }
};

TEST_F(SavedRunTest, EverythingThatIsLoadedIsSavedAgainAlike)
{
    BeginRun();
    Runs::Resume(*this, Furnish);
    // Taken before the restart, as the reference for the text that is saved after it.
    const std::string stored = StoredText();
    Runs::RestartAndResume(*this);
    EXPECT_EQ(Bot::turn(), Turn::Preparation);
    // Follows from the elite levels in Furnish, which are not all zero.
    EXPECT_TRUE(player.IsVisible(hud().basePanel->eliteObject));

    // Without deleting the old record first, a save that did nothing would still pass the
    // comparison below.
    SavedRun::Delete();
    game().SaveGame(false);
    EXPECT_EQ(StoredText(), stored);
    RunFor(2);
    CheckScreen("Resumed");
}

TEST_F(SavedRunTest, ADamagedRecordIsRefusedAndTheRunBeginsAfresh)
{
    BeginRun();
    SaveGameData sound = Saved();
    Furnish(sound);

    using Run = SaveGameData;
    // Each entry spoils a copy of the furnished record. The test above resumes from the same
    // furnishing, so a refusal here points to the damage itself.
    const std::vector<std::function<void(Run&)>> damages{
        [](Run& run) { run.version = "0.0.1"; },
        [](Run& run) { run.theme = 77; },
        [](Run& run) { run.stage = 21; },
        [](Run& run) { run.life = -1; },
        [](Run& run) { run.gold = -5; },
        [](Run& run) { run.eliteLevels.pop_back(); },
        [](Run& run) { run.buildingLevels[2] = 99; },
        [](Run& run) { run.currentDeck[5] = -1; },
        [](Run& run) { run.devilCond = static_cast<DevilCondition>(7); },
        [](Run& run) { run.gameCompleteRequestModel.startTime = "soon"; },
        [](Run& run) { run.fieldUnits[0].id = 12345; },
        [](Run& run) { run.fieldUnits[0].pos.y = 1e9f; },
        [](Run& run) { run.waitingUnits[0].level = 8; },
        [](Run& run) { run.enemies[0].items[0].id = 5; },
        [](Run& run) { run.enemies.clear(); },
        [](Run& run) { run.itemQueue[0].id = 5; },
        [](Run& run) {
            run.craftPopupData = {true, {Rolled(100)}, 0, 0, 1};
        },
        [](Run& run) { run.craftPopupData = {.saved = true, .tier = 3}; },
        [](Run& run) {
            // Zero lives alone can stand in a valid record, as when a revival is still open; what
            // must be refused is an open craft offer together with zero lives.
            run.craftPopupData = {.saved = true, .tier = 2};
            run.life = 0;
        },
        [](Run& run) { run.devilPopupData.saved = true; },
        [](Run& run) {
            run.merchantPopupData = {true, {100, 5, 110}};
        },
    };
    for (std::size_t i = 0; i < damages.size(); ++i)
    {
        // A fresh copy for each round keeps the damages from piling up, so one refusal cannot hide
        // behind another.
        SaveGameData damaged = sound;
        damages[i](damaged);
        SavedRun::Write(damaged);
        // The index counts from zero: damage 3 is the negative life.
        EXPECT_FALSE(SavedRun::Read()) << "damage " << i;
    }

    // JSON that breaks off after its first key. The resume must survive the failed parse and start
    // a new run, hence stage 1 below.
    ZorvPrefs::SetString(PrefKey::SavedGameData, R"({"version":)");
    Runs::Resume(*this);
    ASSERT_TRUE(bot.WaitForPreparation());
    EXPECT_EQ(Saved().stage, 1);
}

TEST_F(SavedRunTest, NothingIsSavedFromTheStartOfABattleUntilTheNextEnemiesStand)
{
    BeginAtStage(3);
    const std::string before = StoredText();
    Win();
    player.Wait(1);
    // Asks for a save outright after the win. The record must still be the one from before the
    // battle, so a restart here would replay the stage.
    game().SaveGame(false);
    EXPECT_EQ(StoredText(), before);

    bot.WaitForPreparation();
    EXPECT_EQ(Saved().stage, 4);
}

TEST_F(SavedRunTest, AnOfferThatIsDueButNotYetOpenComesAfterARestart)
{
    // Waits until the record says that the offer is due, restarts before its window opens, and
    // expects the offer to come up in the new process. An ASSERT inside the lambda leaves the
    // lambda but not the test.
    const auto stopBefore = [this](Turn offer, const std::function<bool()>& isSaved) {
        player.WaitUntil(isSaved);
        // Turn::None shows that the window is still closed; otherwise the restart would test an
        // open offer instead.
        ASSERT_EQ(Bot::turn(), Turn::None);
        Runs::RestartAndResume(*this);
        ASSERT_EQ(bot.WaitForTurn(), offer);
        bot.Answer();
    };

    LogIn({.edit = [](server::Account& account) { account.buildingLevels = {5, 0, 10, 0, 0, 0}; }});
    Runs::Start(*this);
    stopBefore(Turn::Smith, [] { return SavedRun::Read().has_value(); });

    BeginAtStage(2);
    Win();
    stopBefore(Turn::Smith, [] { return Saved().stage == 3; });

    // The win lifts the streak to 15. DevilChance is already at least 1 at a streak of five, so
    // the devil is sure to come.
    BeginAtStage(5, [](SaveGameData& run) { run.winningStreak = 14; });
    Win();
    stopBefore(Turn::Devil, [] { return Saved().stage == 6; });
    // Once the devil's answer is stored, his part of the record is cleared and the merchant is
    // next.
    stopBefore(Turn::Merchant, [] { return !Saved().devilPopupData.saved; });
    EXPECT_EQ(bot.WaitForTurn(), Turn::Preparation);

    game().SetLife(1, false);
    Lose();
    ASSERT_EQ(bot.WaitForTurn(), Turn::Revive);
    player.Tap("Revive/Pay");
    // Paying brings the lives back before the offer opens, so a positive life in the record marks
    // the moment to stop.
    stopBefore(Turn::Smith, [] { return Saved().life > 0; });
}

TEST_F(SavedRunTest, AHeroInMidDragIsSavedAtItsCell)
{
    BeginAtStage(3);
    // The pointer is pressed and moved but not released, so the hero is off its cell while the
    // save runs.
    player.Press(game().fieldUnits.at(0));
    player.MoveTo(Vec2(100, 900));
    game().SaveGame(false);
    EXPECT_EQ(Saved().fieldUnits.at(0).pos, GridMap::GetPosition({3, 3}));
}

TEST_F(SavedRunTest, AMergeIsNotSavedUntilItsItemsAreChosen)
{
    BeginAtStage(3, [](SaveGameData& run) {
        run.fieldUnits = {UnitAt({3, 3}, Knight), UnitAt({4, 3}, Knight)};
        run.fieldUnits[0].items = {Rolled(100), Rolled(110)};
        run.fieldUnits[1].items = {Rolled(120), Rolled(130)};
    });
    bot.Make(BotTactics::FindMerge(game()).value());
    ASSERT_EQ(Bot::turn(), Turn::ItemChoice);
    game().SaveGame(false);
    // The board has already merged, but the record still holds both knights; a restart now would
    // undo the merge and lose no item.
    EXPECT_EQ(Saved().fieldUnits.size(), 2u);

    bot.Answer();
    // Two knights with two items each bring four: three stay on the merged hero and the fourth
    // goes to the loose items.
    EXPECT_EQ(Saved().fieldUnits.at(0).items.size(), 3u);
    EXPECT_EQ(Saved().items.size(), 1u);
}

TEST_F(SavedRunTest, TheTutorialAndAnEndedRunAreNeverSaved)
{
    BeginAtStage(3);
    game().DeleteSavedGame();
    game().SaveGame(false);
    EXPECT_EQ(StoredText(), "");

    manager().currentTheme = GameManager::TutorialTheme;
    // In StageTest a fourth elite level of 2 leaves one life. Three lives below show that the
    // tutorial pays no heed to these settings.
    manager().eliteLevels = {2, 2, 2, 2};
    LoadScene(SceneName::Game);
    RunFor(4);
    EXPECT_EQ(game().life(), 3);
    EXPECT_FALSE(game().enemies.empty());
    EXPECT_EQ(StoredText(), "");
}

} // namespace
} // namespace ox
