/*
 * Carries a purchase from the tap to the delivery. A tap opens a question, its answer leads to
 * BuyProcess, and Buy sends the request and waits. A successful answer is first shown and granted,
 * then marked in the shop record, and its totals then replace the player's amounts. That order
 * matters, because the grants add to amounts that the totals must overwrite.
 */
#include "account/net/RestAPI.h"
#include "foundations/common/text/Localizer.h"
#include "foundations/data/ResourceUnit.h"
#include "lobby/Scene_Lobby.h"
#include "lobby/bars/TopPanel.h"
#include "lobby/home/WorldPanel.h"
#include "lobby/shop/BuyConfirmPanel.h"
#include "lobby/shop/GachaPanel.h"
#include "lobby/shop/SeenOffers.h"
#include "lobby/shop/ShopItem.h"
#include "lobby/shop/ShopPanel.h"
#include "services/experience/SelectExpPanel.h"

namespace ox
{
namespace
{

using Type = ResourceShopItem::Type;

void SetWindowsLoading(bool loading)
{
    ShopPanel::Instance->buyConfirmPanel->SetLoading(loading);
    ShopPanel::Instance->selectExpPanel->SetLoading(loading);
}

/// Grants and shows one box after the other. The answer's totals are taken while the first is on screen, so the money
/// of the later ones is in the purse already.
void OpenBoxes(const ResourceShopItem& item, std::vector<GachaResultCollection> boxes, std::size_t index = 0)
{
    // Closing the last box ends the chain here.
    if (index >= boxes.size())
        return;

    {
        // The inner block ends this hold before the window is shown.
        const GameManager::CallbackHold once;
        // Say the purse holds 1000, two boxes hold 100 and 200 gold, and the answer's total is
        // 1300. The first box makes it 1100, the total then sets 1300, and adding the 200 later
        // would count them twice.
        for (const GachaResult& draw : boxes[index].gacha)
            if (index == 0 || (draw.type_() != Type::Gold && draw.type_() != Type::Cash))
                ShopItem::GiveItem(ShopItem::DataOf(draw));
    }

    GachaPanel& window = *ShopPanel::Instance->gachaPanel;
    // The callback runs long after this call, so it carries its own copy of the boxes. The item is
    // held by reference and must outlive the whole row.
    window.Show(item, boxes[index], {window, [&item, boxes, index] { OpenBoxes(item, boxes, index + 1); }});
}

void Deliver(const ResourceShopItem& item, int exp, const BuyResponseModel& answer)
{
    BuyConfirmPanel& window = *ShopPanel::Instance->buyConfirmPanel;
    switch (item.type)
    {
    case Type::UnitExp:
    case Type::SelectUnitExp:
        window.ShowUnitExp(answer.unitId, exp);
        // The answer holds the new total for the hero, so it is set and not added; exp is just the
        // amount to display.
        GameManager::Get().SetCardExp(answer.unitId, answer.unitExp);
        break;
    case Type::Unit:
        window.ShowUnit(answer.unitId);
        ShopItem::GiveItem({Type::Unit, ResourceUnit::Get(answer.unitId)});
        break;
    case Type::Gacha:
        window.Hide();
        // Flying coins would give the box's secrets away.
        TopPanel::Instance->goldGetEffect->SetSkip();
        TopPanel::Instance->cashGetEffect->SetSkip();
        OpenBoxes(item, answer.gachas);
        break;
    // Gold needs no grant here, since TakeTotals brings the new amount.
    default:
        window.Hide();
    }
}

/// The daily slot that a request asks for; null when it asks for none.
ShopItemModel* SlotOf(const BuyRequestModel& request)
{
    std::vector<ShopItemModel>& slots = GameManager::Get().currentShop.dailyItems;
    // With six slots, index 6 gives null. The pointer leads into the live record, so it must not
    // be kept across a wait.
    return request.daily && request.idx < std::ssize(slots) ? &slots[request.idx] : nullptr;
}

void TakeTotals(const BuyResponseModel& answer)
{
    GameManager& game = GameManager::Get();
    game.SetGold(answer.playerGold);
    game.SetCash(answer.playerCash);
    game.SetHeart(answer.playerHeart);
    game.SetGachaKey(answer.box1Key, answer.box2Key, answer.box3Key);
    game.SetGachaStack(answer.box1Stack, answer.box2Stack, answer.box3Stack);
}

} // namespace

ShopItemData ShopItem::DataOf(const GachaResult& draw)
{
    // The hero is null when the tables do not know the id, and users of the result have to check
    // for that.
    return {draw.type_(), ResourceUnit::Get(draw.unitId), draw.count};
}

void ShopItem::GiveItem(const ShopItemData& data)
{
    GameManager& game = GameManager::Get();
    if (data.type == Type::Gold)
        game.AddGold(data.value);
    else if (data.type == Type::Cash)
        game.AddCash(data.value);
    else if (data.type == Type::UnitExp && data.resUnit)
        game.AddCardExp(data.resUnit->id, data.value);
    else if (data.type == Type::Unit && data.resUnit && !game.HasCard(data.resUnit->id))
        game.AddCard({data.resUnit->id, 1, 0});
}

void ShopItem::OnClick()
{
    if (_isSoldOut)
        return;

    // The choice of a hero has its own window; the kinds named below share the confirming one. A
    // tap on any other kind does nothing.
    if (Sells(Type::SelectUnitExp))
        ChooseHero();
    else if (Sells(Type::UnitExp) || Sells(Type::Unit) || Sells(Type::Gacha) || Sells(Type::Gold))
        ShopPanel::Instance->buyConfirmPanel->Show(*this, {this, [this] { BuyProcess(); }});
}

void ShopItem::ChooseHero()
{
    // Checked before the window opens, so that the player does not pick a hero for something out
    // of reach.
    if (!GameManager::Get().HasGold(_goldPrice))
    {
        Scene_Lobby::Instance->ShowToast("NotEnoughMoney");
        return;
    }

    const auto buyFor = [this](int unitId) {
        // MakeRequest reads the chosen hero from here, so it is set before the purchase starts.
        _unitId = unitId;
        BuyProcess();
    };
    ShopPanel::Instance->selectExpPanel->ShowBuy(_exp, _goldPrice, {this, buyFor});
}

void ShopItem::WithdrawQuestion()
{
    ShopPanel::Instance->buyConfirmPanel->Withdraw(*this);
    ShopPanel::Instance->selectExpPanel->Withdraw(this);
}

void ShopItem::BuyProcess()
{
    if (resShopItem)
        _purchase.Run([this] { return Buy(); });
}

BuyRequestModel ShopItem::MakeRequest() const
{
    // The target is 0 unless the offer names a hero for its experience or the player has chosen
    // one.
    return {.itemId = id, .daily = _isDailyItem, .idx = _dailyIndex, .targetUnit = _unitId};
}

Task<> ShopItem::Buy()
{
    // A new day may put another offer into this entry before the answer comes.
    const ResourceShopItem& item = *resShopItem;
    const int exp = _exp;
    const BuyRequestModel request = MakeRequest();
    // A copy of the slot, to be compared with whatever stands there after the wait. A request
    // without a slot gets a blank one.
    const ShopItemModel offer = SlotOf(request) ? *SlotOf(request) : ShopItemModel();

    TopPanel::Instance->SetSpawnPos(node().position());
    SetWindowsLoading(true);
    const BuyResponseModel answer = co_await Scene_Lobby::Instance->WaitFor(RestAPI::BuyShopItem(request));
    // Ends before the answer is judged, so that the windows are usable again after a failure too.
    SetWindowsLoading(false);
    // A failure leaves the totals, the slot and the seen offers untouched.
    if (!answer.isSuccess())
    {
        Scene_Lobby::Instance->popup->Show(answer.failureText(L("BuyFailed")));
        co_return;
    }

    Deliver(item, exp, answer);
    // The slot is looked up again, as the record may have changed during the wait. Only if it
    // still holds the same offer is it marked, so that a new day's offer is not sold out by an old
    // purchase.
    if (ShopItemModel* slot = SlotOf(request); answer.soldOut && slot && slot->CheckEqual(offer))
        slot->soldOut = true;
    // This also has the shop screen draw its entries afresh.
    TakeTotals(answer);
    if (item.type == Type::Unit || item.type == Type::Gacha)
        GameManager::Get().CheckMission({"GetCard"}, {this, [] { WorldPanel::Instance->ReloadMissionBadge(); }});
    // Comes last, so that the kept record includes the sold-out mark.
    SeenOffers::Remember();
}

} // namespace ox
