#pragma once

#include "engine/core/JsonRecord.h"
#include "lobby/shop/GachaPanel.h"
#include "lobby/shop/ShopPanel.h"
#include "support/game/LobbyFixture.h"

namespace ox
{

/// A player on the shop screen.
class ShopFixture : public LobbyFixture
{
protected:
    static constexpr int Knight = 10000;
    static constexpr int UnownedHero = 10070;

    static ShopPanel& shop() { return *ShopPanel::Instance; }

    /// With money enough for anything, unless the edit takes it away.
    void EnterShop(const Edit& edit = {})
    {
        EnterLobby([&](server::Account& account) {
            account.gold = 5000;
            account.cash = 1000;
            if (edit)
                edit(account);
        });
        OpenShop();
    }

    void OpenShop()
    {
        player.Tap("ShopTab");
        RunFor(1);
    }

    void TapOffer(const std::string& name)
    {
        player.ScrollTo("ShopList/" + name);
        player.Tap("ShopList/" + name);
    }

    void Buy(const std::string& name)
    {
        TapOffer(name);
        player.Tap("BuyWindow/Buy");
        RunFor(0.3f);
    }

    /// Taps through the box window as far as its grid.
    void TapToResult()
    {
        for (int taps = 0; taps < 40 && !player.IsVisible("BoxWindow/Done"); ++taps)
        {
            player.Tap("BoxWindow");
            RunFor(0.3f);
        }
        RunFor(1);
    }

    /// The server's answer to the purchase of these boxes.
    static std::string BoxAnswer(std::vector<GachaResultCollection> boxes, int gold = 5000, int cash = 1000)
    {
        BuyResponseModel answer;
        answer.code = 200;
        answer.gachas = std::move(boxes);
        answer.playerGold = gold;
        answer.playerCash = cash;
        return ToJson(answer);
    }
};

} // namespace ox
