// The lessons of the battle tutorial. Their pages are in Library/Tutorials/Battle.xml, in the same order.
// A bare number beside a page is seconds of game time, or a count of taps.

#include "services/tutorials/IngameTutorialPanel.h"

#include "battle/board/DragUnit.h"
#include "battle/board/grid/GridObject.h"
#include "battle/board/grid/GridTile.h"
#include "battle/board/grid/UnitGrid.h"
#include "battle/board/items/ItemUnit.h"
#include "battle/board/view/UnitController.h"
#include "battle/flow/Scene_Game.h"
#include "battle/flow/hud/DealMeterPanel.h"
#include "battle/flow/hud/MainUI.h"
#include "battle/flow/hud/tooltips/ItemInfoOptionBox.h"
#include "battle/flow/hud/tooltips/ItemInfoPanel.h"
#include "battle/flow/hud/tooltips/UnitInfoPanel.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Time.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pointer.h"
#include "foundations/common/WorkTimer.h"
#include "foundations/data/ResourceItem.h"
#include "foundations/ui/displays/Gauge.h"
#include "foundations/ui/windows/CenterText.h"
#include "services/tutorials/BoardHints.h"

#include <glm/common.hpp>

#include <algorithm>

namespace ox
{

namespace
{

/// A lesson waits this long for the camera to come back from the last battle, or for it to change its view.
constexpr float AfterBattleSeconds = 2.5f;
constexpr float CameraMoveSeconds = 1;

constexpr Vec2Int FirstHeroCell{3, 2};
/// The first skill is cast in slow motion.
constexpr float SlowMotionScale = 0.7f;
constexpr float SlowMotionSeconds = 2;

constexpr int HeroesToPlace = 3;

constexpr Vec2Int FirstItemCell{3, 1};
constexpr float FirstItemSeconds = 3.5f;
constexpr int MergedHeroId = 10030;
constexpr float PraiseSeconds = 1.5f;

/// What is left of the enemies that won the first try.
constexpr float WeakenedHpShare = 0.5f;
constexpr int WeakenedAtk = 10;
constexpr int SkillLessonLevel = 3;
constexpr float UnitInfoY = 1150;

constexpr int GiftItemId = 100;
constexpr int FusedTier = 3;
constexpr float TextSwapSeconds = 0.5f;
constexpr float GiftSeconds = 2;

Scene_Game& Game()
{
    return *Scene_Game::Instance;
}

MainUI& Hud()
{
    return *MainUI::Instance;
}

GameUnit* FirstOf(const UnitList& units)
{
    return units.empty() ? nullptr : units.front().Get();
}

// False when the player has no heroes, so a page that waits for a hero with some quality needs a
// second way out.
bool AnyHero(const std::function<bool(const GameUnit&)>& test)
{
    return std::ranges::any_of(Game().GetAllPlayerUnits(), [&](const Ref<GameUnit>& hero) { return test(*hero); });
}

bool CarriesItem(const GameUnit& hero)
{
    return !hero.items.empty();
}

bool CarriesFusedItem(const GameUnit& hero)
{
    return std::ranges::any_of(hero.items, [](const ItemPtr& item) { return item->resItem->tier == FusedTier; });
}

// The level has to match exactly. Merge() looks only at heroes that may be dragged, so once no
// such hero has a partner this turns true and the waiting page goes on, even though the level was
// not reached.
bool HasMergedUpTo(int level)
{
    return AnyHero([level](const GameUnit& hero) { return hero.level() == level; }) || !BoardHints::Merge().from;
}

/// Null when the player has no hero at all.
GameUnit* StrongestHero()
{
    const UnitList heroes = Game().GetAllPlayerUnits();
    const auto best = std::ranges::max_element(heroes, {}, [](const Ref<GameUnit>& hero) { return hero->level(); });
    return best == heroes.end() ? nullptr : best->Get();
}

void MoveFirstHeroForward()
{
    GameUnit* hero = FirstOf(Game().fieldUnits);
    if (!hero)
        return;
    // The tile is asked for twice on purpose. Before the move it is the one that the hero leaves,
    // whose animation has to stop; after the move it is the one at (3, 2), which is to light up.
    hero->gridObj->GetGridTile()->StopAnim();
    hero->SetTilePosition(FirstHeroCell);
    hero->gridObj->GetGridTile()->ShowActive();
}

/// 0 holds the first hero and the first enemy in mid-blow.
void SetDuelSpeed(float speed)
{
    // Either side may be empty, and FirstOf then gives null, so the fighter that is left is still
    // set.
    for (GameUnit* fighter : {FirstOf(Game().fieldUnits), FirstOf(Game().enemies)})
        if (fighter)
            fighter->controller->SetAttackSpeed(speed);
}

/// The first hero with its mana, and the enemy that it fights with its gauges and level, which stand beside the hero
/// and would otherwise lie half in the hole.
std::vector<Ref<Node>> DuelSpots()
{
    std::vector<Ref<Node>> spots;
    for (GameUnit* fighter : {FirstOf(Game().fieldUnits), FirstOf(Game().enemies)})
    {
        if (!fighter)
            continue;
        spots.emplace_back(&fighter->node());
        // A fighter may lack a gauge or a level icon, and those that are missing add no spot.
        for (const Ref<Gauge>& gauge : {fighter->hpGauge, fighter->manaGauge})
            if (gauge)
                spots.emplace_back(&gauge->node());
        for (const Ref<Image>& level : {fighter->levelIcon, fighter->levelIconBattle})
            if (level)
                spots.emplace_back(&level->node());
    }
    return spots;
}

void SetShopButtons(bool interactable)
{
    Hud().randomHeroButton->interactable = interactable;
    Hud().upgradeSlotButton->interactable = interactable;
}

// Puts the first item where the lesson wants it, and opens its description a little later as if
// the player had tapped it. A hero who already stands on the cell keeps it, and the item then
// stays where it lies.
void PresentFirstItem(Owner script)
{
    if (Game().items.empty())
        return;

    const Ref<ItemUnit> item = Game().items.front();
    if (!Game().GetUnitFromTilePos(*Game().waitingGrid, FirstItemCell))
        item->SetTilePosition(FirstItemCell);
    // Both tests run when the timer fires, not when it is set: in those 3.5 seconds the item may
    // have gone, or the player may have picked up a piece, which the description should not
    // interrupt.
    WorkTimer::Do(script, FirstItemSeconds, [item] {
        if (item && !Hud().dragUnit())
            item->OnClick();
    });
}

void WeakenEnemies()
{
    for (const Ref<GameUnit>& enemy : Game().enemies)
    {
        // The product is cut to a whole number, so a maximum of 301 becomes 150. Attack is not
        // scaled but set to the same 10 for every enemy.
        enemy->SetMaxHp(static_cast<int>(static_cast<float>(enemy->maxHp) * WeakenedHpShare), false);
        enemy->atk = WeakenedAtk;
    }
}

/// So that the items to come meet on one hero. With no such hero, all stay open.
void ReserveItemsForTheirHolder()
{
    if (!AnyHero(CarriesItem))
        return;
    // Heroes who carry something are left as they are, so if two of them hold items, both stay
    // open.
    for (const Ref<GameUnit>& hero : Game().GetAllPlayerUnits())
        if (!CarriesItem(*hero))
            hero->equipable = false;
}

/// A page that changes its words has the first ones in "Text", and those that follow in "Later".
Text& FirstWords(const TutorialStep& page)
{
    return *page.node().Find("Text")->Get<Text>();
}

CanvasGroup& LaterWords(const TutorialStep& page)
{
    return *page.node().Find("Later")->Get<CanvasGroup>();
}

/// Where the node's pivot lies on the screen.
Vec2 PivotOf(const Node& node)
{
    const Rect box = Pointer::ScreenRectOf(node);
    // The pivot is a fraction of the box. In a box from (100, 200) to (300, 400), a pivot of (0.5,
    // 1) lies at (200, 400).
    return box.min + box.size() * node.pivot;
}

// The smallest box around both, with the gap between them: (0, 0)-(2, 2) and (5, 1)-(6, 4) give
// (0, 0)-(6, 4). The Point methods grow their frame with it, one part at a time.
Rect Union(const Rect& a, const Rect& b)
{
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

// Measures the lines of text rather than the label's whole node, so that the blank space around
// short words does not widen the frame.
Rect LinesOf(const Text& label)
{
    return Pointer::ScreenRectOf(label.node(), label.LinesBox());
}

/// The skill that the words speak of, its icon, name and tier with the mark of its range, held about the middle of the
/// upper half of the skill area.
void PointAtSkill(TutorialStep& page)
{
    const UnitInfoPanel& panel = *Hud().unitInfoPanel;
    // The area's pivot is its top, so its middle stands for the position that the hole is raised from.
    const Rect area = Pointer::ScreenRectOf(*panel.skillArea);
    Rect skill = Union(LinesOf(*panel.skillNameText), LinesOf(*panel.skillTierText));
    // The area may have a picture of its own. It is passed over, because it would stretch the
    // frame to the entire area.
    for (const Image* picture : panel.skillArea->GetAllInChildren<Image>())
        if (&picture->node() != panel.skillArea.Get())
            skill = Union(skill, Pointer::ScreenRectOf(picture->node()));
    // A quarter of the height above the centre is the middle of the upper half. For an area from y
    // 100 to y 300 the centre is 200, and the focus lies about 250.
    page.PlaceFocusAbout(area.center() + Vec2(0, area.height() / 4), skill, Hud().node());
}

/// The fused item's picture and tier, and the options that it kept from both items, held about ((w + 15) / 4, -h / 4)
/// from the panel's pivot.
void PointAtTier(TutorialStep& page)
{
    const ItemInfoPanel& panel = *Hud().itemInfoPanel;
    const Vec2 size = Pointer::ScreenRectOf(panel.node()).size();
    // For a panel of 585 by 400 this is 150 to the right of the pivot and 100 below it.
    const Vec2 centre = PivotOf(panel.node()) + Vec2((size.x + 15) / 4, -size.y / 4);
    // Out to the panel's right border, which lies near the screen's edge, so that the frame passes beside it.
    const Rect whole = Pointer::ScreenRectOf(panel.node());
    Rect fused = Union(Pointer::ScreenRectOf(panel.iconImage->node()), Pointer::ScreenRectOf(*panel.tierBox));
    // Only the right edge is taken from the whole panel. The other three sides still follow the
    // picture, the tier and the options.
    fused.max.x = std::max(fused.max.x, whole.max.x);
    for (const Ref<ItemInfoOptionBox>& option : panel.options)
        if (option->node().IsActiveInHierarchy())
            fused = Union(fused, LinesOf(*option->optionText));
    page.PlaceFocusAbout(centre, fused, Hud().node());
}

// Puts the page at the start of either half of its change of words. The later words are left at
// alpha 0 in both cases, since HandOverItem fades them in after the switch, and the first ones get
// back the alpha that an earlier run may have faded away.
void ShowWords(const TutorialStep& page, bool later)
{
    FirstWords(page).SetActive(!later);
    FirstWords(page).color.a = 1;
    LaterWords(page).SetActive(later);
    LaterWords(page).alpha = 0;
}

} // namespace

std::vector<Ref<Node>> IngameTutorialPanel::BoardPieces()
{
    std::vector<Ref<Node>> pieces;
    const DragUnit* dragged = Hud().dragUnit();
    // Without a piece in the player's hand, dragged is null and all the units are kept.
    for (const Board::UnitList* units : {&Game().fieldUnits, &Game().waitingUnits, &Game().enemies})
        for (const Ref<GameUnit>& unit : *units)
            if (!dragged || dragged->me != unit)
                pieces.emplace_back(&unit->node());
    for (const Ref<ItemUnit>& item : Game().items)
        pieces.emplace_back(&item->node());
    return pieces;
}

void IngameTutorialPanel::TeachFirstBattle()
{
    // The hero is looked up anew at each check, so an empty field simply reads as not ready.
    const auto isManaFull = [] {
        const GameUnit* hero = FirstOf(Game().fieldUnits);
        return hero && hero->mana >= hero->maxMana;
    };
    const auto readyHero = [this] {
        MoveFirstHeroForward();
        Show(2);
        SetStartButton(true);
    };
    const auto holdDuel = [this] {
        // The duel is frozen before its spots are collected, and they are collected here rather
        // than when the script is set up, because the fighters have moved by then. The page needs
        // them before it is shown.
        SetDuelSpeed(0);
        Page(5).spots = DuelSpots();
        Show(5);
    };
    const auto releaseSkill = [this] {
        SetDuelSpeed(1);
        Time::SetTimeScale(SlowMotionScale);
        // The timer belongs to the panel and not to the script, which Hide ends on the next line.
        // The return to normal speed has to outlive the lesson, or the battle would stay slow.
        WorkTimer::Do(this, SlowMotionSeconds, [] { Time::SetTimeScale(1); });
        Hide();
    };

    BeginScript(steps1);
    Page(0).SetDelay(2, GoTo(1));
    Page(1).SetClick(Do(readyHero));
    Page(2).SetClick(GoTo(3));
    Page(3).SetDelay(3, GoTo(4));
    Page(4).SetCondition(isManaFull, Do(holdDuel));
    Page(5).SetDelay(1, Do(releaseSkill));
    Show(0, 1);
}

void IngameTutorialPanel::TeachPlacing()
{
    // The board stays blocked through the explanations, and opens with the page that asks for the
    // heroes.
    const auto freeHeroes = [this] {
        Show(4);
        BlockLaycast(false);
    };
    const auto fight = [this] {
        // The script is closed before the battle begins. The start button was locked for the whole
        // lesson, so the third hero on the field starts the stage in the player's place.
        Hide();
        Game().StartStage();
    };

    BeginScript(steps2);
    Page(0).SetDelay(3, GoTo(1));
    Page(1).SetDelay(1, GoTo(2));
    Page(2).SetClick(GoTo(3), 3);
    Page(3).SetDelay(1, Do(freeHeroes));
    Page(4).SetCondition([] { return Game().GetPlayerFieldUnitCount(false) == HeroesToPlace; }, Do(fight));
    Page(4).hint = BoardHints::Place;
    Show(0, AfterBattleSeconds);
}

void IngameTutorialPanel::TeachScouting()
{
    // Camera and pieces take turns. While the camera is free the field ignores touches, so that a
    // swipe over it moves the view and does not pick up a hero; when the camera is locked again,
    // input is blocked as well.
    const auto freeCamera = [this](bool isFree) {
        BlockLaycast(!isFree);
        SetTouchCamera(isFree);
        SetFieldTouch(!isFree);
    };
    // The copy of freeCamera matters: this step runs long after the method has returned, when a
    // reference to the local would dangle.
    const auto askToLook = [=, this] {
        Hud().centerText->Hide();
        freeCamera(true);
        Show(1);
    };
    const auto showEnemies = [=, this] {
        Show(2);
        freeCamera(false);
    };
    const auto askToFight = [this] {
        SetStartButton(true);
        Show(3);
    };

    BeginScript(steps3);
    Page(0).SetClick(Do(askToLook));
    // Waits for the player's own swipe to bring the camera to the battle view, and then takes the
    // camera away again so that the enemies stay in sight.
    Page(1).SetCondition([] { return Hud().camPosition() == MainUI::BattleView; }, Do(showEnemies));
    Page(1).hint = BoardHints::LookAhead;
    Page(2).SetDelay(1.5f, Do(askToFight));
    Page(3).SetClick(Do([this] { Hide(); }));
    Show(0, AfterBattleSeconds);
}

void IngameTutorialPanel::TeachItemsAndMerging()
{
    const auto askToMerge = [this] {
        Show(2);
        // Leaves only the bench's heroes of the one kind free to move. Merge() skips heroes who
        // cannot be dragged, so this also steers the hint and decides when HasMergedUpTo finds no
        // move left.
        for (const Ref<GameUnit>& hero : Game().GetAllPlayerUnits())
            hero->SetDraggable(hero->resUnit->id == MergedHeroId && !hero->isField);
    };
    const auto praise = [this] {
        // Lifts the lock that askToMerge put on the heroes. Without this they would stay fixed
        // after the lesson.
        for (const Ref<GameUnit>& hero : Game().GetAllPlayerUnits())
            hero->SetDraggable(true);
        BlockLaycast(true);
        Show(3);
    };

    BeginScript(steps4_1);
    // Has to follow BeginScript, since the timer inside is tied to the script that has just begun.
    PresentFirstItem(script());
    // An empty item bench also ends the wait, for then there is nothing left to hand to a hero.
    Page(0).SetCondition([] { return AnyHero(CarriesItem) || Game().items.empty(); }, GoTo(1));
    Page(0).hint = BoardHints::Equip;
    Page(1).SetClick(Do(askToMerge), 2);
    Page(2).SetCondition([] { return HasMergedUpTo(2); }, Do(praise));
    Page(2).hint = BoardHints::Merge;
    // Fills pages 3 to 5 of the same script, so it has to run before the first page is shown.
    TeachSelling();
    // The same delay as the item's timer, so the page comes up together with the item's
    // description.
    Show(0, FirstItemSeconds);
}

/// The second half of the script above.
void IngameTutorialPanel::TeachSelling()
{
    // The sell bar and the field are opposites here: while one takes pieces the other does not.
    // When the restriction ends, input is blocked again until the lesson is closed.
    const auto allowOnlySelling = [this](bool only) {
        SetUnitSell(only);
        Game().fieldGrid->SetEnabled(!only);
        BlockLaycast(!only);
    };
    const auto askToSell = [=, this] {
        // Taken before the bar opens, so that a sale shows as a gain: from 12 gold, 13 is enough
        // to go on.
        _goldBeforeSale = Game().gold();
        Show(4);
        allowOnlySelling(true);
        SetShopButtons(false);
    };
    const auto askToFight = [=, this] {
        Hud().dealMeterPanel->SetActive(true);
        Show(5);
        allowOnlySelling(false);
        SetStartButton(true);
    };

    // The pause lies in the page's action, which leaves the praise on the screen for another 1.5
    // seconds before the sale is asked for.
    Page(3).SetDelay(0, Do([=, this] { WorkTimer::Do(script(), PraiseSeconds, askToSell); }));
    // An empty bench ends the wait too, because the hint offers only heroes of the bench.
    Page(4).SetCondition([this] { return Game().gold() > _goldBeforeSale || Game().waitingUnits.empty(); },
                         Do(askToFight));
    Page(4).hint = BoardHints::Sell;
    Page(5).SetClick(Do([this] { Hide(); }));
}

void IngameTutorialPanel::TeachSkills()
{
    const auto showEnemies = [this] {
        // Done while the camera still looks at the bench, so the enemies are already weaker when
        // they come into view.
        WeakenEnemies();
        Hud().SetCamPosition(MainUI::BattleView, false);
        Show(1, CameraMoveSeconds);
    };
    const auto returnToBench = [this] {
        Hud().SetCamPosition(MainUI::PreparationView, false);
        Show(2, CameraMoveSeconds);
        SetTouchCamera(false);
        BlockLaycast(false);
        SetFieldTouch(true);
    };
    const auto showHero = [this] {
        // With no hero left, the description is not opened, but the pages still go on, so the
        // lesson cannot stall here.
        if (GameUnit* hero = StrongestHero())
        {
            // The order counts: PointAtSkill measures the description on the screen, so it has to
            // be open and filled with this hero first. The focus is prepared for page 5 while page
            // 4 is still to come.
            ShowSkillOf(*hero);
            PointAtSkill(Page(5));
        }
        BlockLaycast(true);
        SetFieldTouch(false);
        Show(4);
    };
    const auto showRange = [this] {
        Hud().unitInfoPanel->OnClickSkillArea();
        Show(5);
    };
    const auto fight = [this] {
        Hide();
        Game().StartStage();
        Game().skipCamChange = true;
    };

    BeginScript(steps4_2);
    Page(0).SetDelay(3.5f, Do(showEnemies));
    Page(1).SetDelay(2, Do(returnToBench));
    Page(2).SetClick(GoTo(3), 2);
    Page(3).SetCondition([] { return HasMergedUpTo(SkillLessonLevel); }, Do(showHero));
    Page(3).hint = BoardHints::Merge;
    Page(4).SetDelay(2, Do(showRange));
    Page(5).SetDelay(2, Do(fight));
    Show(0, AfterBattleSeconds);
}

void IngameTutorialPanel::ShowSkillOf(GameUnit& hero)
{
    hero.OnClick();
    // Set after the click that opens the description, so that this height is the one that stays.
    // The horizontal position is not touched.
    Hud().unitInfoPanel->rectTransform().anchoredPosition.y = UnitInfoY;
}

void IngameTutorialPanel::TeachItemFusion()
{
    const auto returnToBench = [this] {
        Hud().SetCamPosition(MainUI::PreparationView, false);
        Show(1, CameraMoveSeconds);
    };
    const auto showItem = [this] {
        PointAtTier(Page(3));
        BlockLaycast(true);
        Show(3);
    };

    BeginScript(steps5);
    // Done before the gift arrives, so that a hero without an item cannot take it and keep the two
    // items apart.
    ReserveItemsForTheirHolder();
    // The page remembers the words of an earlier run, so it is put back to the first ones.
    ShowWords(Page(1), false);
    Page(0).SetDelay(2, Do(returnToBench));
    Page(1).SetDelay(2.5f, Do([this] { HandOverItem(); }));
    // Goes on without a fused item once the item bench is empty, since no item is left that could
    // complete one.
    Page(2).SetCondition([] { return AnyHero(CarriesFusedItem) || Game().items.empty(); }, Do(showItem));
    Page(2).hint = BoardHints::Equip;
    TeachDamageMeter();
    Show(0, 1.5f);
}

/// The page changes its words, and then the gift appears.
void IngameTutorialPanel::HandOverItem()
{
    const auto give = [this] {
        // The item has to be there before page 2 is shown. That page also ends on an empty item
        // bench, and would otherwise be over at once.
        Game().GetItem(GiftItemId);
        Show(2, 1);
        BlockLaycast(false);
        SetFieldTouch(true);
        SetTouchCamera(false);
    };

    // From the page's action to the gift takes 3 seconds: half a second to fade out, half a second
    // to fade in, and 2 to read. The words are exchanged between the fades, while neither can be
    // seen.
    Sequence(script())
        .Append(Tweens::Fade(FirstWords(Page(1)), 0, TextSwapSeconds))
        .AppendCallback([this] { ShowWords(Page(1), true); })
        .Append(Tweens::Fade(LaterWords(Page(1)), 1, TextSwapSeconds))
        .AppendInterval(GiftSeconds)
        .AppendCallback(give);
}

/// The second half of the script above.
void IngameTutorialPanel::TeachDamageMeter()
{
    const auto offerMeter = [this] {
        Hud().itemInfoPanel->Hide();
        Hud().dealMeterPanel->SetActive(true);
        // Brings the meter up to date once it is visible, so that the page does not explain old
        // figures.
        Hud().dealMeterPanel->Refresh();
        SetShopButtons(true);
        Show(4);
    };
    const auto closeMeter = [this] {
        Hud().dealMeterPanel->Hide();
        Show(6);
    };

    Page(3).SetDelay(1, Do(offerMeter));
    Page(4).SetClick(GoTo(5));
    Page(5).SetDelay(2, Do(closeMeter));
    Page(6).SetDelay(3, Do([this] { Hide(); }));
}

} // namespace ox
