/*
 * Plays the battle tutorial, as a newcomer's first launch or as a replay from the settings, and
 * checks what its pages point at, what they allow and what the account keeps. The pupil does what
 * the pages ask, and PlayUntil halts at a named page, so checkpoints within a test follow the
 * tutorial's own order. The bot makes moves that a page has not asked for, to lead the lesson off
 * its usual path. Layout is compared in screen space, where the hole, its frame and the panels can
 * be measured against one another.
 */
#include "TutorialFixture.h"

#include "battle/board/DragUnit.h"
#include "battle/board/grid/UnitGrid.h"
#include "battle/board/items/ItemUnit.h"
#include "battle/board/view/TouchCamera2.h"
#include "battle/flow/Scene_Game.h"
#include "battle/flow/hud/MainUI.h"
#include "battle/flow/hud/tooltips/ItemInfoOptionBox.h"
#include "battle/flow/hud/tooltips/ItemInfoPanel.h"
#include "battle/flow/hud/tooltips/UnitInfoPanel.h"
#include "battle/units/GameUnit.h"
#include "engine/core/Time.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/DisplayList.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Pointer.h"
#include "foundations/data/ResourceItem.h"
#include "foundations/ui/displays/Gauge.h"
#include "services/tutorials/IngameTutorialPanel.h"
#include "support/game/Bot.h"

#include <glm/common.hpp>
#include <gmock/gmock.h>

#include <algorithm>
#include <tuple>

namespace ox
{
namespace
{

using testing::ElementsAre;

constexpr int Knight = 10000;
constexpr int Duelist = 10010;
constexpr int Pyromancer = 10030;
constexpr int Archer = 10040;

class BattleTutorialTest : public TutorialFixture
{
public:
    // These accessors dereference the battle's instances without a check, so call them only while
    // the battle scene is up.
    static Scene_Game& game() { return *Scene_Game::Instance; }
    static MainUI& hud() { return *MainUI::Instance; }
    static IngameTutorialPanel& tutorial() { return *hud().tutorialPanel.As<IngameTutorialPanel>(); }

    // The account is made with its tutorials still ahead, then the client is restarted and
    // launched as from cold. No tap is made: the launch must lead into the battle by itself.
    void BeginFirstRun(Localizer::Locale locale = Localizer::Locale::EN_US)
    {
        LogIn({.locale = locale, .pastTutorials = false});
        Restart();
        Launch();
        WaitForScene(SceneName::Game);
    }

    /// The one on the field, if there are several.
    static GameUnit& Hero(int id)
    {
        // The first match wins, so preferring the field rests on GetAllPlayerUnits listing the
        // units there before the waiting ones.
        for (const Ref<GameUnit>& hero : game().GetAllPlayerUnits())
            if (hero->resUnit->id == id)
                return *hero;
        // Throws instead of returning null, so a missing hero stops the test with its id.
        throw DriverError("The player has no hero " + std::to_string(id));
    }

    static std::vector<int> ItemTiers(const GameUnit& hero)
    {
        std::vector<int> tiers;
        for (const ItemPtr& item : hero.items)
            tiers.push_back(item->resItem->tier);
        return tiers;
    }

    /// From the settings window.
    void Replay(Edit edit)
    {
        EnterLobby(std::move(edit));
        // Set on the client's manager once the lobby is entered, not through the edit. They must
        // be in place before ReplayBattle is tapped, for the battle to have something to leave
        // aside.
        manager().eliteLevels = {1, 0, 2, 0};
        player.Tap("SettingsButton");
        player.Tap("ReplayBattle");
        WaitForScene(SceneName::Game);
    }

    // Reads the names off the tutorial's own nodes, so a new page joins the skipping test by
    // itself; only the expected count has to be raised. It needs the battle scene loaded.
    static std::vector<std::string> PageNames()
    {
        std::vector<std::string> names;
        for (const TutorialStep* page : tutorial().node().GetAllInChildren<TutorialStep>(true))
            names.push_back(page->node().name);
        return names;
    }

    // Plays on from whatever page the tutorial has reached. The count of 1 holds only for an
    // account that had finished no battle before.
    void ExpectWon()
    {
        pupil.PlayBattleTutorial();
        WaitForScene(SceneName::Lobby);
        EXPECT_EQ(pagesSeen.back(), "Farewell");
        EXPECT_EQ(ServerAccount().playedCount, 1);
    }

    /// Whether the box on the screen runs across an edge of the other.
    static bool RunsAcross(const Rect& thing, const Rect& box)
    {
        // Both comparisons are strict, so touching is not crossing. With a box from 100 to 200, a
        // thing from 190 to 210 has the edge at 200 inside it and is cut; one from 200 to 210, or
        // one from 120 to 180, is not. The two must also overlap along the other axis, or the edge
        // merely passes by at a distance.
        const auto across = [](float low, float high, float edge) { return low < edge && edge < high; };
        const bool alongX = thing.min.x < box.max.x && box.min.x < thing.max.x;
        const bool alongY = thing.min.y < box.max.y && box.min.y < thing.max.y;
        return (alongX &&
                (across(thing.min.y, thing.max.y, box.min.y) || across(thing.min.y, thing.max.y, box.max.y))) ||
               (alongY && (across(thing.min.x, thing.max.x, box.min.x) || across(thing.min.x, thing.max.x, box.max.x)));
    }

    /// The lines of the panel's texts, and its icons, pills and rows: its pictures no larger than a row across.
    static std::vector<std::pair<Rect, std::string>> ThingsOf(const Node& panel)
    {
        // The shorter side decides: a row of 600 by 80 counts as a thing, while a background of
        // 600 by 400 is left out, as a hole may well cut through that. For texts the box of the
        // lines is taken and not the node's, which may hold empty space around them.
        constexpr float LargestThing = 100;
        std::vector<std::pair<Rect, std::string>> things;
        for (const Text* label : panel.GetAllInChildren<Text>())
            things.emplace_back(Pointer::ScreenRectOf(label->node(), label->LinesBox()), label->text);
        for (const Image* picture : panel.GetAllInChildren<Image>())
            if (&picture->node() != &panel && picture->color.a > 0 &&
                std::min(picture->node().size().x, picture->node().size().y) <= LargestThing)
                things.emplace_back(Pointer::ScreenRectOf(picture->node()), picture->node().path());
        return things;
    }

    /// The lines of the texts and the icons, pills and rows that the screen draws now, outside the tutorial's own and
    /// the world's.
    static std::vector<std::tuple<Rect, std::string, const Node*>> ThingsDrawn()
    {
        // The same limit as in ThingsOf, applied here to what the display list draws on the whole
        // screen instead of one panel's children.
        constexpr float LargestThing = 100;
        std::vector<std::tuple<Rect, std::string, const Node*>> things;
        for (const DisplayItem& item : BuildDisplayList())
        {
            const Node& node = item.visual->node();
            // The item's alpha and the visual's own are multiplied, so 0.5 and 0.08 give 0.04,
            // which is too faint to count as drawn.
            if (!Canvas::IsOnScreen(node) || node.IsWithin(tutorial().node()) ||
                item.alpha * item.visual->color.a < 0.05f)
                continue;
            const auto* label = dynamic_cast<const Text*>(item.visual);
            if (!label && (!dynamic_cast<const Image*>(item.visual) ||
                           std::min(item.rect.width(), item.rect.height()) > LargestThing))
                continue;
            if (label && label->text.empty())
                continue;
            // Taken to the screen first and clipped afterwards, so a row that is half scrolled out
            // counts with its visible part only. Where nothing is visible, min passes max and the
            // size test below drops it.
            const Rect area = item.toScreen.Bounds(label ? label->LinesBox() : item.rect);
            const Rect shown{glm::max(area.min, item.clip.min), glm::min(area.max, item.clip.max)};
            if (shown.width() > 0 && shown.height() > 0)
                things.emplace_back(shown, label ? node.path() + " \"" + label->text + "\"" : node.path(), &node);
        }
        return things;
    }

    /// The page's hole is centred on `centre` and holds `target`; no edge of the hole runs across a line of the panel's
    /// texts or one of its icons, pills and rows, nor does the frame drawn around it across one of the screen's; and it
    /// stays there when the panel moves. The frame may lie on what lies `within` the `besideFrame` node alone.
    void ExpectPlacedOnce(const std::string& page, Vec2 centre, const Rect& target, Node& panel,
                          const Node* besideFrame = nullptr)
    {
        const Rect hole = Pointer::ScreenRectOf(player.Find(page + "/Focus"));
        const Rect frame = Pointer::ScreenRectOf(player.Find(page + "/Focus/Outline"));
        // Overlap on an axis is the smaller max less the larger min: a frame ending at 100 and a
        // thing starting at 99.7 share 0.3, which is within the tolerance of 0.5. Both axes must
        // exceed it. Things held wholly by the hole are excepted, because the frame's rectangle
        // encloses the hole and would overlap them too.
        const auto under = [&](const Rect& thing) {
            return std::min(thing.max.x, frame.max.x) - std::max(thing.min.x, frame.min.x) > 0.5f &&
                   std::min(thing.max.y, frame.max.y) - std::max(thing.min.y, frame.min.y) > 0.5f &&
                   !(hole.min.x - 0.5f <= thing.min.x && hole.min.y - 0.5f <= thing.min.y &&
                     thing.max.x <= hole.max.x + 0.5f && thing.max.y <= hole.max.y + 0.5f);
        };
        // The frame lies all round outside the hole, even by the screen's edge, so it runs across nothing that the
        // hole holds.
        constexpr float FrameWidth = 12;
        // For a hole from 100 to 400 the frame must span at least 88 to 412, on both axes.
        EXPECT_TRUE(frame.min.x <= hole.min.x - FrameWidth && frame.min.y <= hole.min.y - FrameWidth &&
                    hole.max.x + FrameWidth <= frame.max.x && hole.max.y + FrameWidth <= frame.max.y)
            << page << ": the frame is drawn inside the hole";
        for (const auto& [thing, name, node] : ThingsDrawn())
            EXPECT_TRUE(!under(thing) || (besideFrame && node->IsWithin(*besideFrame)))
                << page << ": the frame lies across " << name << " from (" << thing.min.x << ", " << thing.min.y
                << ") to (" << thing.max.x << ", " << thing.max.y << ")";
        EXPECT_NEAR(hole.center().x, centre.x, 0.5f) << page;
        EXPECT_NEAR(hole.center().y, centre.y, 0.5f) << page;
        EXPECT_TRUE(hole.Contains(target.min) && hole.Contains(target.max)) << page << " holds what it shows";
        for (const auto& [thing, name] : ThingsOf(panel))
            EXPECT_FALSE(RunsAcross(thing, hole)) << page << ": the hole cuts " << name;

        // The hole must keep the place it had when the page opened, hence the exact comparison
        // after a few frames. The panel is then put back, so that the checks and pages that follow
        // find it where it was.
        panel.anchoredPosition.y -= 40;
        RunFor(0.1f);
        EXPECT_EQ(Pointer::ScreenRectOf(player.Find(page + "/Focus")), hole) << page << " follows its panel";
        panel.anchoredPosition.y += 40;
    }

    // Shares the fixture's player with the pupil, so both act on the same running game.
    Bot bot{player};
};

// The fixture is already a test class, so the parameter is added through WithParamInterface;
// TestWithParam would bring in a second test base.
class BattleTutorialInEveryLanguage : public BattleTutorialTest, public testing::WithParamInterface<Localizer::Locale>
{
};

TEST_P(BattleTutorialInEveryLanguage, ANewcomerWinsByDoingWhatThePagesShow)
{
    // Set before the run, so that the screenshots of one language don't take the names of
    // another's.
    shotPrefix = "battle-" + std::string(Utility::EnumName(GetParam())) + "-";
    BeginFirstRun(GetParam());
    ExpectWon();
    // As many as PageNames finds in the skipping test, so no page was passed over on the way to
    // the win.
    EXPECT_EQ(pagesSeen.size(), 34u);
    // The battle is over by now; playing on to this page shows that the lobby's tour takes over
    // after the win.
    pupil.PlayUntil("Castle");
}

INSTANTIATE_TEST_SUITE_P(Locales, BattleTutorialInEveryLanguage, testing::ValuesIn(Localizer::LOCALES));

TEST_F(BattleTutorialTest, EveryPageFindsTheBoardThatItSpeaksOf)
{
    BeginFirstRun();
    pupil.PlayUntil("ManaFull");
    RunFor(5);
    EXPECT_EQ(Hero(Duelist).mana, Hero(Duelist).maxMana) << "the duel stands still while the page is read";
    // The foe beside the hero lies wholly in the hole, with its level and its health.
    const Rect duel = Pointer::ScreenRectOf(player.Find("ManaFull/Focus"));
    const GameUnit& foe = *game().enemies.front();
    for (const Node* part : {&foe.node(), &foe.hpGauge->node(), &foe.levelIcon->node(), &foe.levelIconBattle->node()})
        if (part->IsActiveInHierarchy())
        {
            const Rect box = Pointer::ScreenRectOf(*part);
            EXPECT_TRUE(duel.Contains(box.min) && duel.Contains(box.max)) << part->path();
        }
    // No skill has struck yet, so the damage awaited after Next can only come from the cast that
    // the page announces.
    EXPECT_EQ(Hero(Duelist).skillDamageSum, 0);
    player.Tap("Next");
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.7f);
    player.WaitUntil([] { return Hero(Duelist).skillDamageSum > 0; }, 2);

    pupil.PlayUntil("Bench");
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(game().waitingUnits.size(), 3u);
    EXPECT_EQ(game().gold(), 0);

    pupil.PlayUntil("Merge");
    // Only a waiting Pyromancer can be picked up, which leaves the merge as the one move to make
    // with the heroes.
    for (const Ref<GameUnit>& hero : game().GetAllPlayerUnits())
        EXPECT_EQ(hero->dragUnit->draggable, hero->resUnit->id == Pyromancer && !hero->isField);

    pupil.PlayUntil("Weakened");
    EXPECT_EQ(game().life(), 2);
    // The weakening is in maxHp itself, half of the listed hp, and not just in health already
    // lost.
    EXPECT_EQ(game().enemies.front()->maxHp, game().enemies.front()->resUnit->hp / 2);

    pupil.PlayUntil("HeroInfo");
    EXPECT_EQ(Hero(Pyromancer).level(), 3);
    EXPECT_EQ(hud().unitInfoPanel->node().anchoredPosition.y, 1150);

    pupil.PlayUntil("SkillRange");
    // About the middle of the upper half of the skill area, holding the skill's icon, name and tier.
    const UnitInfoPanel& info = *hud().unitInfoPanel;
    // Height grows upwards: for an area from 0 to 400 the centre is at 200, and a quarter of the
    // height more gives 300, the middle of the upper half. The target is the smallest box around
    // icon, name and tier.
    const Rect area = Pointer::ScreenRectOf(*info.skillArea);
    const Rect icon = Pointer::ScreenRectOf(info.skillIconImage->node());
    const Rect name = Pointer::ScreenRectOf(info.skillNameText->node(), info.skillNameText->LinesBox());
    const Rect tier = Pointer::ScreenRectOf(info.skillTierText->node(), info.skillTierText->LinesBox());
    // The skill's rows end closer to the speed chip below them than the frame is wide, so no hole about this point
    // keeps its frame off the chip.
    ExpectPlacedOnce(
        "SkillRange", area.center() + Vec2(0, area.height() / 4),
        {glm::min(icon.min, glm::min(name.min, tier.min)), glm::max(icon.max, glm::max(name.max, tier.max))},
        hud().unitInfoPanel->node(), &player.Find("UnitInfo/Speed"));

    pupil.PlayUntil("Prepare");
    // The page has a later state, in which Later shows and the opening words are gone; that is the
    // one checked and captured here.
    player.WaitUntilVisible("Later");
    RunFor(1);
    EXPECT_FALSE(player.IsVisible("Prepare/Text"));
    CheckScreen("battle-gift");

    pupil.PlayUntil("Fused");
    EXPECT_THAT(ItemTiers(Hero(Duelist)), ElementsAre(3));
    const ItemInfoPanel& itemInfo = *hud().itemInfoPanel;
    const Rect item = Pointer::ScreenRectOf(itemInfo.node());
    const Rect chip = Pointer::ScreenRectOf(*itemInfo.tierBox);
    // With a panel of 585 by 400 this point lies (585 + 15) / 4 = 150 right of its left edge and
    // 100 below its top. The next check makes sure that the chip goes beyond 300, so a hole that
    // ended with that quarter would cut it.
    const Vec2 centre(item.min.x + (item.width() + 15) / 4, item.max.y - item.height() / 4);
    EXPECT_GT(chip.max.x - centre.x, (item.width() + 15) / 4) << "the tier's chip reaches past the upper left quarter";
    // The tier, and the options that the item kept from both, which the words speak of.
    Rect kept = chip;
    // The box grows around the lines of the options in use. Inactive ones are passed over, as they
    // show nothing that the hole would have to hold.
    for (const Ref<ItemInfoOptionBox>& option : itemInfo.options)
        if (option->node().IsActiveInHierarchy())
        {
            const Rect lines = Pointer::ScreenRectOf(option->optionText->node(), option->optionText->LinesBox());
            kept = {glm::min(kept.min, lines.min), glm::max(kept.max, lines.max)};
        }
    EXPECT_LT(kept.min.y, item.center().y) << "the options reach into the lower half of the panel";
    ExpectPlacedOnce("Fused", centre, kept, itemInfo.node());
    EXPECT_GE(Pointer::ScreenRectOf(player.Find("Fused/Focus")).max.x, item.max.x)
        << "the frame passes outside the panel's border by the screen's edge";
    EXPECT_TRUE(player.IsVisible("ItemTooltip"));
    EXPECT_EQ(game().life(), 2);
}

TEST_F(BattleTutorialTest, SkippingOnAnyPageLeadsToTheLobbyAndItsTour)
{
    BeginFirstRun();
    const std::vector<std::string> pages = PageNames();
    ASSERT_EQ(pages.size(), 34u);

    // Each page gets an account of its own, Pupil1 and onwards, because a skipped tutorial counts
    // as played and would not open again for the same newcomer.
    int newcomers = 0;
    for (const std::string& page : pages)
    {
        SCOPED_TRACE(page);
        const std::string name = Format("Pupil{0}", ++newcomers);
        Restart();
        LogIn({.pastTutorials = false, .id = name, .name = name});
        LoadScene(SceneName::Login);
        WaitForScene(SceneName::Game);

        pupil.PlayUntil(page);
        pupil.Skip();
        WaitForScene(SceneName::Lobby);
        EXPECT_EQ(Toast(), L("YouSkippedTutorial"));
        pupil.PlayUntil("Deck");
        // No popup may lie over the lobby's tour once it has begun.
        EXPECT_EQ(Message(), "");
        EXPECT_EQ(ServerAccount().playedCount, 1);
    }
}

TEST_F(BattleTutorialTest, AVeteransReplayGivesEveryLessonAndLeavesTheAccountAsItWas)
{
    Replay([](server::Account& account) {
        account.level = account.buildingPoint = 30;
        account.buildingLevels = {5, 5, 5, 5, 5, 5};
        for (server::Card& card : account.cards)
            card.level = 10;
    });
    // Taken when the battle has already begun, so what is compared later is the effect of playing
    // the lessons through.
    const server::Account before = ServerAccount();
    // Replay set 1, 0, 2, 0, a sum of 3. Zero here means that the veteran's levels don't reach the
    // tutorial's battle.
    EXPECT_EQ(manager().GetEliteLevelSum(), 0);

    pupil.PlayBattleTutorial();
    WaitForScene(SceneName::Lobby);
    RunFor(2);

    EXPECT_EQ(pagesSeen.size(), 34u) << testing::PrintToString(pagesSeen);
    // After two seconds nothing covers the start button, so the replay has not set off the lobby's
    // tour as a first run does.
    EXPECT_TRUE(player.CanTap("StartButton"));
    const server::Account after = ServerAccount();
    // Compares these five fields only; playedCount is not among them.
    EXPECT_EQ(std::tie(after.gold, after.heart, after.exp, after.winCount, after.decks),
              std::tie(before.gold, before.heart, before.exp, before.winCount, before.decks));
    ExpectInStepWithServer();
}

TEST_F(BattleTutorialTest, TheLastLessonBeginsWithItsFirstWordsWhenItIsGivenAgain)
{
    BeginFirstRun();
    pupil.PlayUntil("Farewell");
    // The first pass left Prepare in its later state. Starting over must bring back the opening
    // words and hide Later.
    tutorial().StartTutorial();
    pupil.PlayUntil("Prepare");

    EXPECT_TRUE(player.FindText(L("Lesson_Prepare")));
    EXPECT_FALSE(player.IsVisible("Later"));
}

TEST_F(BattleTutorialTest, TheSkipQuestionCanBeDeclinedOnEveryPage)
{
    // Installed before the run so that the first page is covered too. The handler adds the page to
    // pagesSeen itself, since ExpectWon and the count read that list.
    pupil.onPage = [this](const std::string& page) {
        player.Tap("TutorialPauseButton");
        player.WaitUntilVisible("SkipTutorial/GiveUp");
        EXPECT_TRUE(player.CanTap("SkipTutorial/GiveUp")) << page;
        player.Tap("SkipTutorial/Continue");
        pagesSeen.push_back(page);
    };
    BeginFirstRun();
    ExpectWon();
    EXPECT_EQ(pagesSeen.size(), 34u);
}

TEST_F(BattleTutorialTest, SkippingInSlowMotionLeadsToALobbyAtFullSpeed)
{
    BeginFirstRun();
    pupil.PlayUntil("ManaFull");
    player.WaitUntilVisible("Next");
    // Next starts the stretch at 0.7 speed, and the skip falls into it; a scale left behind would
    // slow the lobby.
    player.Tap("Next");
    pupil.Skip();
    WaitForScene(SceneName::Lobby);
    RunFor(1);

    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(ServerAccount().playedCount, 1);
}

TEST_F(BattleTutorialTest, ATutorialThatIsOverCanNoLongerBeSkipped)
{
    BeginFirstRun();
    pupil.PlayUntil("Farewell");
    player.WaitUntilVisible("Next");
    player.Tap("Next");
    player.Tap("StageBar/Start");
    // Tapped while the last battle is running. If this still paused the game, the result would not
    // appear and the wait below would run out.
    player.Tap("TutorialPauseButton");
    player.WaitUntilVisible("GameOver", 60);
    RunFor(4);

    CheckScreen("battle-result");
    EXPECT_FALSE(player.IsVisible("SkipTutorial"));
    EXPECT_FALSE(player.CanTap("TutorialPauseButton"));
}

TEST_F(BattleTutorialTest, SellingTheMergedHeroWithTheOnlyItemIsNoDeadEnd)
{
    BeginFirstRun();
    pupil.PlayUntil("Place");
    // The pieces go where the bot chooses and the item to the Pyromancer, so that the sale further
    // down parts with the very hero that carries it.
    bot.Make({.piece = &Hero(Knight), .cell = {5, 3}});
    bot.Make({.piece = &Hero(Archer), .cell = {0, 0}});
    pupil.PlayUntil("Equip");
    bot.Make({.piece = game().items.front().Get(), .onto = &Hero(Pyromancer)});
    pupil.PlayUntil("Sell");
    // An assertion that ends the test, because selling an unmerged hero would not be the case
    // under test.
    ASSERT_EQ(Hero(Pyromancer).level(), 2);
    bot.Sell(Hero(Pyromancer));

    pupil.PlayUntil("Fused");
    EXPECT_TRUE(game().items.empty());
    ExpectWon();
}

TEST_F(BattleTutorialTest, AnItemThatIsEquippedBeforeItsPageShowsSkipsThatPage)
{
    BeginFirstRun();
    pupil.PlayUntil("FightFromHere");
    player.Tap("FightFromHere/Focus");
    player.WaitUntil([] { return game().stage() == 4 && tutorial().isTeaching(); }, 60);
    // The stage is being taught, but the page for the item is not up yet. Waiting much longer
    // would let Equip appear and count as seen.
    RunFor(2.6f);
    bot.Make({.piece = game().items.front().Get(), .onto = &Hero(Archer)});

    pupil.PlayUntil("Merge");
    EXPECT_THAT(pagesSeen, testing::Not(testing::Contains("Equip")));
    EXPECT_FALSE(player.IsVisible("ItemTooltip"));
}

TEST_F(BattleTutorialTest, TheLastStageWithOneLifeHasNoLessonAndStaysLocked)
{
    BeginFirstRun();
    pupil.PlayUntil("SkillRange");
    // With the usual course the last lesson is reached with two lives; this takes the other branch
    // before the last stage begins.
    game().ForceSetLife(1, false);
    player.WaitUntilVisible("Next");
    player.Tap("Next");
    player.WaitUntil([] { return game().stage() == 5; }, 60);
    // Gives a lesson ample time to appear, so the empty page below means that none is coming. The
    // start button and the camera stay locked meanwhile, and the skip must still lead out.
    RunFor(8);

    EXPECT_EQ(Pupil::page(), "");
    EXPECT_FALSE(hud().startButton->interactable);
    EXPECT_FALSE(game().touchCamera->enabled());
    pupil.Skip();
    WaitForScene(SceneName::Lobby);
}

TEST_F(BattleTutorialTest, TheLastHeroOfTheQueueRepeats)
{
    BeginFirstRun();
    tutorial().heroQueue = {Archer, Knight};
    // The elements of a braced list are evaluated from left to right, so the three calls come in a
    // fixed order: Archer is taken off, and Knight, the last one left, is given twice.
    EXPECT_THAT((std::vector{tutorial().GetHero(), tutorial().GetHero(), tutorial().GetHero()}),
                ElementsAre(Archer, Knight, Knight));
}

TEST_F(BattleTutorialTest, ACameraPageFiresOnceWhenTheGroundIsLetGo)
{
    BeginFirstRun();
    pupil.PlayUntil("Swipe");
    int fired = 0;
    // Puts a counter in the place of the page's own reaction. The press alone must leave it at 0,
    // the release brings it to 1, and the further tap must not raise it to 2.
    tutorial().curStep()->SetCameraMove({Owner::Process(), [&] { ++fired; }});

    player.Press(Vec2(600, 1100));
    EXPECT_EQ(fired, 0);
    player.Release();
    player.Tap(Vec2(600, 1100));
    EXPECT_EQ(fired, 1);
}

} // namespace
} // namespace ox
