// The tours' pages are in Library/Tutorials/Lobby.xml, in the same order.

#include "services/tutorials/OutgameTutorialPanel.h"

#include "account/player/GameManager.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/ScrollRect.h"
#include "foundations/common/WorkTimer.h"
#include "lobby/Scene_Lobby.h"
#include "lobby/buildings/BuildingInfoPanel.h"
#include "lobby/buildings/BuildingItem.h"
#include "lobby/buildings/BuildingPanel.h"
#include "lobby/deck/DeckPanel.h"
#include "lobby/deck/DraggableUnitCard.h"
#include "lobby/home/ChapterGaugePanel.h"
#include "lobby/home/WorldPanel.h"
#include "services/elite/ElitePanel.h"

#include <algorithm>
#include <array>

namespace ox
{

namespace
{

constexpr int Empty = PlayerData::EmptySlot;
// Two heroes and four free slots, so that the page which waits for a full deck leaves the player
// something to do.
constexpr std::array StarterDeck{10030, 10040, Empty, Empty, Empty, Empty};

constexpr float LobbyFadeSeconds = 1;
/// Before a page offers its button.
constexpr float ReadSeconds = 1;
/// For which a raised building can be admired.
constexpr float RaiseSeconds = 0.5f;

void SelectTab(int screen)
{
    Scene_Lobby::Instance->tabManager->OnClick(screen);
}

void SetSwipe(bool enabled)
{
    Scene_Lobby::Instance->screenScroller->scrollRect->SetEnabled(enabled);
}

void GiveStarterDeck()
{
    // Replaces the whole deck, so whatever was chosen before is lost, and then saves it through
    // the deck screen.
    GameManager::Get().data.currentDeck().assign(StarterDeck.begin(), StarterDeck.end());
    DeckPanel::Instance->SaveDeck();
}

/// The first card of the collection that is in view and not in the deck, to the first empty slot.
Gesture FillSlot()
{
    const DeckPanel& editor = *DeckPanel::Instance;
    const std::vector<int>& deck = GameManager::Get().data.currentDeck();
    const Rect view = editor.scrollView->viewport->worldRect();
    // A card counts as in view when its centre lies inside the scrolled window. One that is cut
    // off by more than half is passed over, so the hand does not point outside the list.
    const auto isSpare = [&](const auto& card) {
        const int hero = card->cardData->unitId;
        return GameManager::Get().HasCard(hero) && std::ranges::count(deck, hero) == 0 &&
               view.Contains(card->node().worldRect().center());
    };
    const auto card = std::ranges::find_if(editor.unitCards, isSpare);
    const auto slot = std::ranges::find_if(editor.currentDeck, [](const auto& view) { return !view->cardData; });
    // No hint without a card or a free slot, nor while a popup is open.
    if (card == editor.unitCards.end() || slot == editor.currentDeck.end() || Scene_Lobby::Instance->popupDisplayed)
        return {};
    return {&(*card)->node(), &(*slot)->node()};
}

Gesture RaiseBuilding()
{
    const BuildingPanel& screen = *BuildingPanel::Instance;
    // While a building's description is open there is no hint.
    if (screen.buildingInfoPanel->IsActive())
        return {};
    // The purchase of the page before may have failed.
    if (GameManager::Get().data.remainBuildingPoint == 0)
        return {&screen.buyPointButton->node(), nullptr};
    // Raising a building is a tap, so there is no second node to drag to.
    return {&screen.buildingItems.front()->upgradeButtons.front()->node(), nullptr};
}

bool HasBuilding()
{
    return std::ranges::any_of(BuildingPanel::Instance->buildingItems,
                               [](const auto& row) { return row->level() > 0; });
}

} // namespace

// The number selects the tour, and one other than 1 or 2 only closes the skip panel. A castle tour
// started by hand does not wait for the lobby to fade in.
void OutgameTutorialPanel::StartTutorial(int steps, bool manual)
{
    HideSkipPanel();
    if (steps == 1)
    {
        TourCastle();
        Show(0, manual ? 0 : LobbyFadeSeconds);
    }
    else if (steps == 2)
    {
        TourElitePlay();
        Show(0, 0);
    }
}

void OutgameTutorialPanel::TourCastle()
{
    const auto openDeck = [this] {
        Show(1);
        // The deck is filled before its tab is chosen, so the screen opens with the starter heroes
        // already in place.
        GiveStarterDeck();
        SelectTab(LobbyScreen::Deck);
    };
    const auto openBuildings = [this] {
        // HasBuilding ends page 6 as soon as one building is above level 0. The reset comes before
        // that page so that the player has a building to raise.
        BuildingPanel::Instance->OnClickReset();
        SelectTab(LobbyScreen::Buildings);
        Show(4);
    };
    const auto admireBuilding = [this] {
        // The description is closed first, since it would cover the building. The pause is tied to
        // the script, like the pages themselves.
        BuildingPanel::Instance->buildingInfoPanel->Hide();
        WorkTimer::Do(script(), RaiseSeconds, [this] { Show(7); });
    };
    const auto returnHome = [this] {
        Show(8);
        SelectTab(LobbyScreen::Home);
    };

    BeginScript(steps1);
    // The script changes the tabs itself, and a swipe would take the player away from the screen
    // that a page talks about. Hide allows it again.
    SetSwipe(false);
    Page(0).SetDelay(ReadSeconds, Do(openDeck));
    Page(1).SetDelay(ReadSeconds, GoTo(2));
    // Pages 2 and 6 wait for a result on the screen and not for time, and they are the two of this
    // tour that come with a hint.
    Page(2).SetCondition([] { return DeckPanel::Instance->IsDeckFull(); }, GoTo(3));
    Page(2).hint = FillSlot;
    Page(3).SetDelay(ReadSeconds, Do(openBuildings));
    Page(4).SetDelay(ReadSeconds, GoTo(5));
    Page(5).SetClick(GoTo(6));
    Page(6).SetCondition(HasBuilding, Do(admireBuilding));
    Page(6).hint = RaiseBuilding;
    Page(7).SetDelay(ReadSeconds, Do(returnHome));
    Page(8).SetDelay(ReadSeconds, GoTo(9));
    Page(9).SetDelay(ReadSeconds, GoTo(10));
    Page(10).SetDelay(ReadSeconds, Do([this] { Hide(); }));
}

void OutgameTutorialPanel::TourElitePlay()
{
    const auto pointAtReward = [this] {
        const WorldPanel& home = *WorldPanel::Instance;
        // The home screen is adjusted before anything is measured, so that the focus matches what
        // the player will see.
        home.elitePanel->OnClickAdjust(false);
        const Ref<Button> reward = home.chapterGaugePanel->currentRewardButton;
        // The target is null when there is no reward to claim. Target and focus are both set
        // before page 3 is shown.
        Page(3).target = reward;
        // Without a reward to claim the page shows the gauge.
        const Rect shown = Pointer::ScreenRectOf(reward ? reward->node() : home.chapterGaugePanel->node());
        Page(3).PlaceFocusAbout(shown.center(), shown, home.node());
        Show(3);
    };

    BeginScript(steps2);
    Page(0).SetDelay(ReadSeconds, GoTo(1));
    Page(1).SetClick(GoTo(2));
    Page(2).SetDelay(ReadSeconds, Do(pointAtReward));
    Page(3).SetClick(GoTo(4));
    Page(4).SetClick(GoTo(5));
    Page(5).SetDelay(ReadSeconds, Do([this] { Hide(); }));
}

void OutgameTutorialPanel::Hide()
{
    // The callback sets the panel's alpha back to 1, so that the next tour does not begin
    // transparent.
    EndScript({this, [this] { canvasGroup->alpha = 1; }});
    HideSkipPanel();
    SetSwipe(true);
}

void OutgameTutorialPanel::ShowSkipPanel()
{
    PopupManager::Instance().Add(this);
    skipPanel->SetActive(true);
}

void OutgameTutorialPanel::Bind(Binder& bind)
{
    TutorialPanel::Bind(bind);
    bind.Field("skipPanel", skipPanel);
    // The counts follow the scripts: the castle tour ends with Page(10) and the elite tour with
    // Page(5).
    BindPages(bind, "steps1", steps1, 11);
    BindPages(bind, "steps2", steps2, 6);
    bind.Handler("OnClickSkip", &OutgameTutorialPanel::OnClickSkip);
    bind.Handler("ShowSkipPanel", &OutgameTutorialPanel::ShowSkipPanel);
    bind.Handler("HideSkipPanel", &OutgameTutorialPanel::HideSkipPanel);
}

} // namespace ox
