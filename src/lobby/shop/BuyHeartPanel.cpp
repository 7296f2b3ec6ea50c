/*
 * Refills hearts for a price or for a watched advert. Both ways meet in `BuyProcess`, which lets
 * one purchase run at a time, and `Buy` then waits for the server. Gold, cash, hearts and the
 * remaining advert refills are taken from the answer and not reckoned here. The refill count lives
 * in the `GameManager`'s current shop, so this window keeps no copy of it.
 */
#include "lobby/shop/BuyHeartPanel.h"

#include "account/adverts/AdManager.h"
#include "account/net/RestAPI.h"
#include "engine/core/Format.h"
#include "engine/scene/Binder.h"
#include "foundations/common/text/Localizer.h"
#include "lobby/Scene_Lobby.h"
#include "lobby/bars/TopPanel.h"
#include "lobby/shop/ShopItem.h"

namespace ox
{
namespace
{

// An item with 5 hearts reads "+5". An id without an item gives an empty text.
std::string AmountText(int itemId)
{
    const ResourceShopItem* item = ResourceShopItem::Get(itemId);
    return item ? Format("+{0}", item->heart) : "";
}

// Returns a reference, so that `Buy` can write the server's count through it.
int& RefillsLeft()
{
    return GameManager::Get().currentShop.remainAdHeart;
}

} // namespace

void BuyHeartPanel::Show()
{
    Scene_Lobby::Instance->OpenWindow(*this);
    buyAmountText->text = AmountText(Rules::PaidHeartItemId);
    adAmountText->text = AmountText(Rules::AdHeartItemId);
    if (const ResourceShopItem* item = ResourceShopItem::Get(Rules::PaidHeartItemId))
        buyPrice->SetPrice(item->price, item->cashPrice, false);
    // Each opening reads the refills and the advert's readiness anew.
    ReloadAdvert();
}

void BuyHeartPanel::ReloadAdvert()
{
    todayRemain->text = Format("{0}: {1}", L("TodayRemain"), RefillsLeft());
    // Settled when the window opens and after a purchase. It does not follow changes in between,
    // which is why `OnClickAdBuy` checks the refills again.
    adButton->interactable = RefillsLeft() > 0 && AdManager::Instance().IsReady();
}

void BuyHeartPanel::Hide()
{
    Scene_Lobby::Instance->CloseWindow(*this);
}

void BuyHeartPanel::OnClickBuy()
{
    const ResourceShopItem* item = ResourceShopItem::Get(Rules::PaidHeartItemId);
    // A missing item or one that the player cannot pay for ends here, without a request.
    if (item && ShopItem::CanBuy(item->price, item->cashPrice, false))
        BuyProcess(item->id);
}

void BuyHeartPanel::OnClickAdBuy()
{
    // The busy check comes before the advert, because a reward that arrived during another
    // purchase would be turned away by `BuyProcess` and the player would have watched for nothing.
    if (RefillsLeft() <= 0 || _purchase.isBusy())
        return;

    // An advert that was not watched buys nothing and costs no refill.
    const auto reward = [this](bool watched) {
        if (watched)
            BuyProcess(Rules::AdHeartItemId);
    };
    AdManager::Instance().ShowAd({this, reward}, "BuyHeart");
}

void BuyHeartPanel::BuyProcess(int id)
{
    if (const ResourceShopItem* item = ResourceShopItem::Get(id))
        _purchase.Run([&] { return Buy(id, item->heart); });
}

// Takes both numbers by value, so they outlast the call in `BuyProcess` while the request is under
// way. `hearts` serves only the message; the new total comes from the answer.
Task<> BuyHeartPanel::Buy(int id, int hearts)
{
    // Set before the request, so that the position is in place by the time `SetHeart` changes the
    // total.
    TopPanel::Instance->heartGetEffect->SetSpawnPos(node().position());
    const BuyResponseModel answer = co_await Scene_Lobby::Instance->WaitFor(RestAPI::BuyShopItem({.itemId = id}));
    // On failure the window stays open with all amounts untouched, and the player can try again.
    if (!answer.isSuccess())
        co_return;

    GameManager& game = GameManager::Get();
    game.SetGold(answer.playerGold);
    game.SetCash(answer.playerCash);
    game.SetHeart(answer.playerHeart);
    RefillsLeft() = answer.playerRemainAdHeart;
    // Has to follow the new refill count, which it shows and which decides whether the advert
    // button can be used.
    ReloadAdvert();
    Scene_Lobby::Instance->centerText->Show(Format(L("HeartChargedFormat"), hearts), 0, Scene_Lobby::ToastSeconds);
    Hide();
}

void BuyHeartPanel::Bind(Binder& bind)
{
    bind.Field("buyPrice", buyPrice);
    bind.Field("todayRemain", todayRemain);
    bind.Field("adButton", adButton);
    bind.Field("buyAmountText", buyAmountText);
    bind.Field("adAmountText", adAmountText);
    bind.Handler("Hide", &BuyHeartPanel::Hide);
    bind.Handler("OnClickBuy", &BuyHeartPanel::OnClickBuy);
    bind.Handler("OnClickAdBuy", &BuyHeartPanel::OnClickAdBuy);
}

} // namespace ox
