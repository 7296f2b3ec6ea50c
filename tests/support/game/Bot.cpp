/*
 * Plays battles through the driver's taps and drags. It reads the game's state to work out what is
 * being asked, lets BotTactics choose moves, and carries them out as a player would. A run
 * alternates between waiting for a preparation, answering the windows that open on the way, and
 * preparing and starting the next battle. The preparation is a loop of single moves, each chosen
 * from the state that the last one left. Nearly everything here reaches through the battle scene's
 * instance, so turn() tests for it first.
 */
#include "support/game/Bot.h"

#include "battle/board/grid/GridObject.h"
#include "battle/board/grid/UnitGrid.h"
#include "battle/board/view/TouchCamera2.h"
#include "battle/flow/Scene_Game.h"
#include "battle/flow/hud/BasePanel.h"
#include "battle/flow/hud/MainUI.h"
#include "battle/flow/hud/tooltips/ItemInfoPanel.h"
#include "battle/flow/hud/tooltips/UnitInfoPanel.h"
#include "battle/flow/windows/DevilPanel.h"
#include "battle/flow/windows/GameOverPanel.h"
#include "battle/flow/windows/MerchantItem.h"
#include "battle/flow/windows/MerchantPanel.h"
#include "battle/flow/windows/RandomItemPanel.h"
#include "battle/flow/windows/RevivePanel.h"
#include "battle/flow/windows/SelectItemPanel.h"
#include "battle/units/GameUnit.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Image.h"
#include "engine/ui/Button.h"
#include "foundations/data/ResourceItem.h"

#include <algorithm>
#include <numeric>

namespace ox
{
namespace
{

using BotTactics::Move;

/// The longest that a battle, or a window's entrance, may keep the bot waiting, in seconds.
constexpr float BattlePatience = 300;
constexpr float WindowPatience = 20;
constexpr int DragFrames = 3;
/// A screen point off every control in either view, and how far to drag the ground from there to change the view.
const Vec2 BareGround{690, 1000};
constexpr float ViewSwipe = 200;
/// More moves than this in one preparation mean that the game is refusing one of them.
constexpr int MostMoves = 500;

/// One random item is bought in each preparation that begins with this much gold to spare.
constexpr int GoldForAnItem = 20;
/// The merchant's goods are bought from this worth up.
constexpr int WorthBuying = 12;

// Needs a living battle scene, and so does hud(). Callers outside a battle have to go through
// turn(), which checks the instance.
Scene_Game& game()
{
    return *Scene_Game::Instance;
}

MainUI& hud()
{
    return *game().mainUI;
}

Vec2 ScreenPointOf(const UnitGrid& grid, Vec2Int tile)
{
    return game().mainCam->WorldToScreen(grid.GetPosFromTile(tile));
}

bool IsPreparing()
{
    const auto takesInput = [](const CanvasGroup& group) { return group.blocksRaycasts && group.interactable; };
    // ScreenPointOf goes through this camera, so tiles have a steady place on the screen only once
    // it has arrived at the preparation view, to within one unit.
    const float cameraGap = game().mainCam->node().localPosition().y - MainUI::camPositions[MainUI::PreparationView];
    return !game().isStageStarted() && !game().popupDisplayed && hud().startButton->interactable &&
           game().touchCamera->enabled() && takesInput(*hud().canvasGroup) && takesInput(hud().GetStageBarGroup()) &&
           std::abs(cameraGap) < 1;
}

/// The places of the items, the most useful first.
std::vector<int> ByWorth(const std::vector<ItemPtr>& items)
{
    std::vector<int> places(items.size());
    std::iota(places.begin(), places.end(), 0);
    // Sorts the indices, not the items, so that a result can be used on the matching row or
    // button. An empty place ranks as -1: worths of 5, none and 9 give the order 2, 0, 1. Equal
    // worths keep their order.
    std::ranges::stable_sort(places, std::greater(),
                             [&](int i) { return items[i] ? BotTactics::Worth(*items[i], game()) : -1; });
    return places;
}

} // namespace

Bot::Turn Bot::turn()
{
    if (!Scene_Game::Instance)
        return Turn::None;

    // The first active window in this order wins, so a result is reported even if another window
    // is still open beneath it.
    const std::pair<const Component&, Turn> windows[] = {
        {*hud().gameOverPanel, Turn::Result},       {*hud().revivePanel, Turn::Revive},
        {*hud().selectItemPanel, Turn::ItemChoice}, {*hud().randomItemPanel, Turn::Smith},
        {*hud().devilPanel, Turn::Devil},           {*hud().merchantPanel, Turn::Merchant},
    };
    for (const auto& [window, asked] : windows)
        if (window.IsActive())
            return asked;
    return IsPreparing() ? Turn::Preparation : Turn::None;
}

Bot::Turn Bot::WaitForTurn()
{
    _player.WaitUntil([] { return turn() != Turn::None; }, BattlePatience, "the player's turn");
    return turn();
}

bool Bot::WaitForPreparation()
{
    // The result ends the loop because Answer has no reply to it and would wait in vain for the
    // turn to change.
    while (WaitForTurn() != Turn::Preparation && turn() != Turn::Result)
        Answer();
    // Answer has told the listener about the windows; this tells it about the preparation or the
    // result that ended the wait.
    if (onTurn)
        onTurn(turn());
    return turn() == Turn::Preparation;
}

bool Bot::PlayStage()
{
    // The previous PlayStage normally ends in a preparation. Going straight on then avoids
    // announcing the same turn to the listener twice.
    if (turn() != Turn::Preparation && !WaitForPreparation())
        return false;
    Prepare();
    StartBattle();
    return WaitForPreparation();
}

bool Bot::PlayRun()
{
    while (PlayStage())
    {
    }
    return game().life() > 0;
}

void Bot::LeaveResult()
{
    TapWhenReady(hud().gameOverPanel->confirmButton);
    _player.WaitUntil([] { return !Scene_Game::Instance; }, WindowPatience, "the end of the battle scene");
}

void Bot::StartBattle()
{
    CloseInfoPanels();
    _player.Tap(hud().startButton);
    // A tap alone proves nothing, so the stage is checked here, where the error can name the
    // cause, and not later as a long wait.
    if (!game().isStageStarted())
        throw DriverError("The start button did not start the battle");
}

void Bot::Prepare()
{
    // The limit of one item counts anew for each preparation.
    _hasBoughtItem = false;
    for (int moves = 0; moves < MostMoves; ++moves)
    {
        // Each pass makes one move and then looks again, in a fixed order: an open item choice, a
        // merge, a purchase, and last a placement or item use. The loop ends when none is left.
        if (turn() == Turn::ItemChoice)
            Answer();
        else if (const auto merge = BotTactics::FindMerge(game()))
            Make(*merge);
        else if (!Shop() && !Arrange())
            return;
    }
    throw DriverError("The preparation does not come to an end");
}

/// Makes one move that improves the field. False when there is none.
bool Bot::Arrange()
{
    // Placing heroes goes before using items; an item is looked for only when no placement is
    // found.
    auto move = BotTactics::FindPlacement(game());
    if (!move)
        move = BotTactics::FindItemUse(game());
    if (move)
        Make(*move);
    return move.has_value();
}

/// Makes one purchase, or room for one. False when it is done.
bool Bot::Shop()
{
    // A slot is worth buying only while heroes outnumber the slots. With 3 slots and 5 wanted, 4
    // heroes justify one and 3 do not.
    const bool wantsSlot = hud().upgradeSlotButton->interactable &&
                           game().maxUnitCount() < BotTactics::WantedSlots(game().stage()) &&
                           std::ssize(game().GetAllPlayerUnits()) > game().maxUnitCount();
    // If a slot is wanted but too dear, the checks below still run, so the gold may go to an item
    // or a hero instead.
    if (wantsSlot && game().HasGold(hud().getUpgradeSlotCost()))
        Buy(hud().upgradeSlotButton);
    else if (!_hasBoughtItem && hud().randomItemButton->interactable && game().HasGold(GoldForAnItem))
    {
        _hasBoughtItem = true;
        Buy(hud().randomItemButton);
    }
    else if (!game().HasGold(hud().getRandomHeroCost()))
        return false;
    else if (game().waitingGrid->GetEmptyPos() != NoCell)
        Buy(hud().randomHeroButton);
    else if (!Arrange())
    {
        // There is gold for a hero but no free waiting place, and no rearrangement is left to make
        // one. A spare hero is sold for the room, but not above level 1 and not in a ranking
        // stage.
        GameUnit* spare = BotTactics::FindSpareHero(game());
        if (!spare || spare->level() > 1 || game().isRankingStage())
            return false;
        Sell(*spare);
    }
    return true;
}

void Bot::Buy(const Driver::Target& button)
{
    CloseInfoPanels();
    _player.Tap(button);
}

void Bot::Make(const Move& move)
{
    // A move onto another piece takes its target from that piece's own grid, which may be the
    // waiting grid. Otherwise `move.cell` is a cell of the field.
    const GridObject* onto = move.onto ? move.onto->gridObj.Get() : nullptr;
    PickUp(*move.piece);
    _player.MoveTo(onto ? ScreenPointOf(*onto->parentGrid, onto->tilePos) : ScreenPointOf(*game().fieldGrid, move.cell),
                   DragFrames);
    _player.Release();
}

void Bot::Sell(GameUnit& hero)
{
    PickUp(hero);
    _player.MoveTo(hud().basePanelBG, DragFrames);
    // The hero is still held here. The drag pauses over the base panel until the sell point shows,
    // and only then goes on to it.
    _player.WaitUntilVisible(hud().sellPoint);
    _player.MoveTo(hud().sellPoint, DragFrames);
    _player.Release();
}

void Bot::PickUp(GameUnit& piece)
{
    // An open info panel could lie over the piece and take the press.
    CloseInfoPanels();
    _player.Press(piece);
}

/// Taps the bare ground, if a panel is in the way.
void Bot::CloseInfoPanels()
{
    if (!hud().itemInfoPanel->IsActive() && !hud().unitInfoPanel->IsActive())
        return;
    // Looks for the first field cell whose screen point hits nothing, so that the tap presses no
    // control. If each cell is covered, it taps nothing and the panel stays.
    for (const Vec2Int cell : GridMap::Cells)
        if (const Vec2 point = ScreenPointOf(*game().fieldGrid, cell); !Pointer::Hit(point))
            return _player.Tap(point);
}

void Bot::Answer()
{
    // Kept from before the reply, since the wait at the end compares against it.
    const Turn asked = turn();
    if (onTurn)
        onTurn(asked);

    if (asked == Turn::Smith)
        AnswerSmith();
    else if (asked == Turn::ItemChoice)
        AnswerItemChoice();
    else if (asked == Turn::Devil)
        AnswerDevil();
    else if (asked == Turn::Merchant)
        AnswerMerchant();
    else if (asked == Turn::Revive)
        AnswerRevive();
    // A window takes time to close. Returning earlier would let the caller see the same turn again
    // and answer it twice.
    _player.WaitUntil([asked] { return turn() != asked; }, WindowPatience, "the window to close");
}

void Bot::ReturnToPreparation()
{
    if (game().isStageStarted())
        return;
    if (!game().fieldUnits.empty() || !game().waitingUnits.empty())
    {
        // There is no wait here: if the button cannot take a tap at this moment, the call changes
        // nothing.
        if (_player.CanTap(hud().basePanel->subStartButton))
            _player.Tap(hud().basePanel->subStartButton);
    }
    else if (hud().camPosition() != MainUI::PreparationView)
        _player.Swipe(BareGround, {0, ViewSwipe});
}

void Bot::AnswerSmith()
{
    RandomItemPanel& smith = *hud().randomItemPanel;
    std::vector<ItemPtr> offer;
    // The offer is read in the order of the popup's items, and the place of the best one then
    // picks the button. The offer must not be empty.
    for (const SaveItemData& item : game().currentCraftPopup.value().items)
        offer.push_back(item.ToItem());

    TapWhenReady(smith.buttons.at(ByWorth(offer).front()));
    TapWhenReady(smith.okButton);
}

void Bot::AnswerItemChoice()
{
    SelectItemPanel& choice = *hud().selectItemPanel;
    std::vector<ItemPtr> pool;
    // Inactive rows stay in the pool as empty places. Leaving them out would shift the indices,
    // and `best` would point at the wrong rows.
    for (const auto& row : choice.items)
        pool.push_back(row->IsActive() ? row->item : nullptr);

    const std::vector<int> best = ByWorth(pool);
    for (int i = 0; i < SelectItemPanel::PickCount; ++i)
        TapWhenReady(choice.items.at(best.at(i)));
    TapWhenReady(choice.node().Find("Confirm"));
}

/// It never pays with a life.
void Bot::AnswerDevil()
{
    // Taking the popup's value throws if the window is open without a deal behind it.
    const bool accepts = acceptsDeals && game().currentDevilPopup.value().cond != DevilCondition::Damage;
    TapWhenReady(hud().devilPanel->node().Find(accepts ? "Accept" : "Decline"));
}

void Bot::AnswerMerchant()
{
    MerchantPanel& merchant = *hud().merchantPanel;
    for (const auto& row : merchant.items)
    {
        // Gold is checked again at each row, because purchases from earlier rows have used some
        // up.
        if (!row->isOnSale() || !game().HasGold(row->price))
            continue;
        // An advert's item is taken whatever its worth; the threshold applies to goods bought with
        // the other button.
        if (row->isAd())
        {
            TapWhenReady(row->adButton);
            WatchAdvert();
            // The item is handed over some time after the advert is dismissed. Moving on at once
            // could confirm the window before that.
            _player.WaitUntil([&] { return row->isSoldOut(); }, WindowPatience, "the advert's item");
        }
        else if (BotTactics::Worth(*row->item, game()) >= WorthBuying)
            TapWhenReady(row->buyButton);
    }
    TapWhenReady(merchant.confirmButton);
}

void Bot::AnswerRevive()
{
    RevivePanel& offer = *hud().revivePanel;
    // Accept passes over the cash branch and reaches cash only when there is no advert button; Pay
    // turns to the advert when cash is not offered.
    if (revival == Revival::Decline)
        TapWhenReady(offer.node().Find("Close"));
    else if (revival == Revival::Pay && offer.cashButton->IsActive())
        TapWhenReady(offer.cashButton);
    else if (offer.adButton->IsActive())
    {
        TapWhenReady(offer.adButton);
        WatchAdvert();
    }
    else
        TapWhenReady(offer.cashButton);
}

/// Windows take their time to open, and to let their buttons be pressed.
void Bot::TapWhenReady(const Driver::Target& button)
{
    const auto isReady = [&] {
        // A target without a Button has no interactable state, so being tappable is enough for it.
        // The target is looked up afresh on each check.
        const Button* control = _player.Find(button).Get<Button>();
        return (!control || control->IsInteractable()) && _player.CanTap(button);
    };
    _player.WaitUntil(isReady, WindowPatience, _player.Find(button).path() + " to take a tap");
    _player.Tap(button);
}

void Bot::WatchAdvert()
{
    _player.WaitUntilVisible("AdvertDone", WindowPatience);
    _player.Tap("AdvertDone");
}

} // namespace ox
