// The battle scene and its windows. Boards are set up as saved runs, so the pictures do not depend on luck.

#include "battle/board/items/ItemUnit.h"
#include "battle/flow/Scene_Game.h"
#include "battle/units/GameUnit.h"
#include "engine/core/Format.h"
#include "engine/graphics/Camera.h"
#include "playtest/tour/Tourist.h"
#include "support/game/Bot.h"
#include "support/game/Runs.h"
#include "support/game/ScriptedPeer.h"

namespace ox::playtest
{
namespace
{

using Edit = std::function<void(SaveGameData&)>;

constexpr int Themes = 3;
constexpr int FinalStage = 20;

// There must be a run. The instance is looked up at every call because the tour moves between
// scenes; do not keep the reference across a resume or a scene change.
Scene_Game& Run()
{
    return *Scene_Game::Instance;
}

// Makes any piece for a saved board, not only heroes: TourDefeat puts an obstacle among the
// enemies with it.
SaveUnitData HeroAt(Vec2Int cell, int id, int level, const std::vector<int>& items = {})
{
    SaveUnitData hero{id, level, 0, GridMap::GetPosition(cell)};
    for (const int item : items)
        hero.items.push_back(SaveItemData::From(Item(item)));
    return hero;
}

/// On its body, a little above its feet.
Vec2 PointOn(const GameUnit& piece)
{
    // Goes through the camera as it stands now, so a point has to be worked out after a swipe and
    // not before it.
    return Run().mainCam->WorldToScreen(piece.pos() + Vec2(0, 10));
}

// Gives the leg an account that has come far, with every card at the given level. Each leg in this
// file calls it before it starts a run.
void Arrive(Tourist& tourist, int cardLevel)
{
    tourist.Arrive({.edit = [=](server::Account& account) {
        WinTheme(account, Themes, 10);
        // Keeps the number of entries and sets each to 10.
        account.eliteRecord.assign(account.eliteRecord.size(), 10);
        // Enough for all the runs that a leg starts; TourRun alone starts five.
        account.heart = 99;
        for (server::Card& card : account.cards)
            card.level = cardLevel;
    }});
}

/// A run with six heroes on the field, changed by `edit`, in front of that stage's own enemies.
void BeginAt(Tourist& tourist, int stage, const Runs::SetUp& setUp = {}, const Edit& edit = {})
{
    // The run has to exist and reach its first preparation before there is a save to change.
    // `setUp` shapes that start, while `edit` works on the save.
    Runs::Start(tourist, setUp);
    Bot(tourist.player).WaitForPreparation();
    Runs::Resume(tourist, [&](SaveGameData& run) {
        run.stage = stage;
        run.gold = 14;
        run.slot = 3;
        run.fieldUnits = {HeroAt({2, 3}, 10000, 4, {131}), HeroAt({4, 3}, 10010, 4, {102, 112, 121}),
                          HeroAt({3, 2}, 10020, 3),        HeroAt({1, 1}, 10040, 4, {111}),
                          HeroAt({5, 1}, 10050, 3, {121}), HeroAt({3, 0}, 10060, 3)};
        // Comes after the defaults and so has the last word, for instance on a single hero or on
        // the lives left.
        if (edit)
            edit(run);
    });
    // The save was made at the start of the run, so its enemies are replaced by those of the new
    // stage. Enemies set in `edit` would be lost here too.
    Run().ClearEnemies();
    Run().InitStage();
    tourist.player.Wait(2);
}

void FillBench(Tourist& tourist)
{
    // The first pair names the type for the rest of the list.
    for (const auto& [hero, level] : {std::pair{10030, 2},
                                      {10000, 1},
                                      {10040, 2},
                                      {10050, 1},
                                      {10010, 2},
                                      {10060, 1},
                                      {10020, 1},
                                      {10030, 1},
                                      {10000, 1}})
        Run().AddUnitToWaitings(hero, level);
    for (const int item : {20000, 101, 142, 160, 21010})
        Run().GetItem(item);
    tourist.player.Wait(3);
}

// Counts on BeginAt and FillBench having run: it needs a second hero on the field, a first on the
// bench, a third item and an enemy.
void TourPanels(Tourist& tourist)
{
    Driver& player = tourist.player;
    tourist.Open(PointOn(*Run().fieldUnits.at(1)), "hero-info");
    tourist.Open("SkillArea", "skill-info");
    tourist.Open("EliteBadge", "elite-badge");
    // Held until the picture is taken, since the selling area is shown for a hero that is being
    // dragged.
    player.Press(PointOn(*Run().waitingUnits.at(0)));
    player.MoveTo("StageBar/BG");
    player.WaitUntilVisible("SellArea");
    tourist.Look("selling");
    player.Release();
    // Otherwise the message could still be in the next picture.
    player.WaitUntilGone("CenterText");
    tourist.Open(PointOn(*Run().items.at(2)), "item-info");
    // Brings the enemies into view, so the pictures that need the hero's own side of the field
    // come before it.
    player.Swipe(Vec2(690, 1000), {0, -200});
    tourist.Look("scouting", 1.5f);
    tourist.Open(PointOn(*Run().enemies.at(0)), "enemy-info");
    tourist.Open("PauseButton", "pause");
}

/// Starts the battle and takes one side off the field.
void Decide(Tourist& tourist, const UnitList& losers)
{
    Bot(tourist.player).StartBattle();
    // Goes through a copy, because a death may change the very list that the caller passed, such
    // as the run's own enemies.
    for (const Ref<GameUnit>& unit : UnitList(losers))
        unit->Die(false, false);
}

// Fails if the turn does not come within the 60 seconds. The result also has to show its button,
// since its turn begins before the window can be used.
void LookAtTurn(Tourist& tourist, Bot::Turn turn, std::string_view name)
{
    constexpr float EntranceSeconds = 4;
    tourist.player.WaitUntil([=] { return Bot::turn() == turn; }, 60, name);
    if (turn == Bot::Turn::Result)
        tourist.player.WaitUntilVisible("GameOver/Confirm", 30);
    tourist.Look(name, turn == Bot::Turn::Revive ? 1.5f : EntranceSeconds);
}

} // namespace

void TourRun(Tourist& tourist)
{
    Arrive(tourist, 3);
    Runs::Start(tourist);
    tourist.Look("run-opening", 1.5f);
    LookAtTurn(tourist, Bot::Turn::Preparation, "first-preparation");
    // Has to be taken before any hero is placed, while the field is still empty.
    tourist.Open("StageBar/Start", "nobody-on-the-field");

    BeginAt(tourist, 12, {.eliteLevels = {1, 0, 2, 0}});
    FillBench(tourist);
    tourist.Look("preparation");
    TourPanels(tourist);

    // Two pictures for each theme, such as battle-start-2 and battle-2. Each round begins a new
    // run and drops the battle before it.
    for (int theme = 1; theme <= Themes; ++theme)
    {
        BeginAt(tourist, 14, {.theme = theme});
        tourist.player.Tap("StageBar/Start");
        tourist.Look(Format("battle-start-{0}", theme));
        tourist.Look(Format("battle-{0}", theme), 4);
    }
    // Belongs to the battle of the last theme, which is still going on.
    tourist.Open("MeterToggle", "meter");

    // Leaves that battle unfinished, so the lobby has a run to ask about.
    tourist.LoadScene(SceneName::Lobby);
    tourist.Look("resume-question", 2);
}

void TourOffers(Tourist& tourist)
{
    Driver& player = tourist.player;
    Bot bot(player);
    Arrive(tourist, 3);
    BeginAt(tourist, 5, {}, [](SaveGameData& run) {
        // Matches the second hero of the default field: both are 10010 at level 4 with three
        // items. Dragging one onto the other leaves more items than one hero keeps, hence the
        // choice.
        run.fieldUnits.at(0) = HeroAt({2, 3}, 10010, 4, {131, 140, 161});
    });
    player.Drag(PointOn(*Run().fieldUnits.at(0)), PointOn(*Run().fieldUnits.at(1)));
    tourist.Look("item-choice");
    bot.WaitForPreparation();

    Runs::Resume(tourist, [](SaveGameData& run) {
        // The offer is written into the save as already drawn, so the resumed run opens the smith
        // with these three items.
        run.craftPopupData = {.saved = true, .maxRerollCount = 2, .remainRerollCount = 2, .tier = 2};
        for (const int item : {111, 151, 171})
            run.craftPopupData.items.push_back(SaveItemData::From(Item(item)));
    });
    LookAtTurn(tourist, Bot::Turn::Smith, "smith");
    tourist.Open("Smith/Reel0", "smith-chosen");
    bot.WaitForPreparation();

    Decide(tourist, Run().enemies);
    tourist.Look("stage-won", 1.6f);
    // Answers whatever else comes after the stage. Reaching the preparation ends the loop too, so
    // a missing merchant shows up as a failed wait below and not as an endless loop.
    while (bot.WaitForTurn() != Bot::Turn::Merchant && Bot::turn() != Bot::Turn::Preparation)
        bot.Answer();
    LookAtTurn(tourist, Bot::Turn::Merchant, "merchant");
    bot.WaitForPreparation();

    Runs::Resume(tourist, [](SaveGameData& run) {
        run.devilPopupData = {true, DevilCondition::EnemySpawnRate_2, SaveItemData::From(Item(132))};
    });
    LookAtTurn(tourist, Bot::Turn::Devil, "devil");
    bot.WaitForPreparation();
    tourist.Open("DevilBadge", "devil-badge");
}

void TourDefeat(Tourist& tourist)
{
    Arrive(tourist, 3);
    // With one life left, the defeat below leads to the question about a revive.
    BeginAt(tourist, 9, {}, [](SaveGameData& run) { run.life = 1; });
    // A second resume is needed because BeginAt fills in the stage's own enemies after its edit.
    // An obstacle as the only enemy lets the battle last into overtime.
    Runs::Resume(tourist, [](SaveGameData& run) { run.enemies = {HeroAt({3, 8}, Board::OBSTACLE_ID, 1)}; });
    Bot(tourist.player).StartBattle();
    tourist.player.WaitUntilVisible("Overtime", 60);
    tourist.Look("overtime");
    for (const Ref<GameUnit>& hero : UnitList(Run().fieldUnits))
        hero->Die(false, false);
    tourist.Look("stage-lost");
    LookAtTurn(tourist, Bot::Turn::Revive, "revive");

    ScriptedPeer peer;
    // Must be in place before the revive is turned down, as the run is reported after that.
    peer.Disconnect("/game/complete");
    tourist.player.Tap("Revive/Close");
    tourist.player.WaitUntilVisible("RestRetry");
    tourist.Look("report-failed");
    // Sends the report again, and the result opens once it has gone through.
    tourist.player.Tap("RestRetry/Retry");
    LookAtTurn(tourist, Bot::Turn::Result, "defeat");
}

void TourVictory(Tourist& tourist)
{
    Arrive(tourist, 10);
    for (int theme = 1; theme <= Themes; ++theme)
    {
        // Only the run of the last theme is played on after this loop; the first two serve for
        // their pictures.
        BeginAt(tourist, FinalStage, {.theme = theme, .eliteLevels = {2, 2, 2, 2}});
        tourist.player.Tap("StageBar/Start");
        tourist.Look(Format("final-boss-{0}", theme), 4);
    }
    // Decide would not do here, since the battle has already been started.
    for (const Ref<GameUnit>& enemy : UnitList(Run().enemies))
        enemy->Die(false, false);

    // The run goes on after the final stage with a battle for the ranking, which is left to end by
    // itself.
    LookAtTurn(tourist, Bot::Turn::Preparation, "ranking-preparation");
    tourist.player.Tap("StageBar/Start");
    tourist.Look("ranking-battle", 8);
    LookAtTurn(tourist, Bot::Turn::Result, "victory");
    Bot(tourist.player).LeaveResult();
    tourist.WaitForScene(SceneName::Lobby);
    tourist.Look("back-from-run", 1.5f);
    // The ranking can show an entry only after the result has been left and the lobby is back.
    tourist.player.Tap("ArchiveTab");
    tourist.Open("PrevRanking", "ranking-entered");
}

} // namespace ox::playtest
