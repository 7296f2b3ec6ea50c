/*
 * Walks the shop through its offers, windows and a box opening, and hands each state to
 * CheckScreen, once for each Look. The Look's locale and pixel height go into the picture's name,
 * so the runs do not share names. CheckOffers runs before CheckOpening on the same account, so
 * what it spends is already gone when the box is bought.
 */
#include "engine/core/Format.h"
#include "engine/graphics/Screen.h"
#include "support/game/ShopFixture.h"

namespace ox
{
namespace
{

struct Look
{
    Localizer::Locale locale;
    // Comes after the locale so that a Look can name its locale alone and keep this size.
    Vec2Int pixels{720, 1280};
};

class ShopLooks : public ShopFixture, public testing::WithParamInterface<Look>
{
protected:
    void Check(const std::string& name)
    {
        // Adds 0.7 seconds to whatever wait the caller made, so the timing of the opening pictures
        // is the sum of both.
        RunFor(0.7f);
        CheckScreen(Format("shop-{0}-{1}-{2}", Localizer::NameOf(GetParam().locale), GetParam().pixels.y, name));
    }

    void CheckOffers()
    {
        Check("offers");
        Buy("Daily0");
        Check("gained-exp");
        player.Tap("CloseArea");
        TapOffer("Daily4");
        player.Tap("ExpWindow/Hero[1]");
        Check("choice");
        player.Back();
        Buy("Daily5");
        Check("gained-hero");
        player.Tap("CloseArea");
        player.Tap("Popup/No");
        player.Tap("BoxInfoButton");
        Check("info");
        player.Tap("HeartCounter");
        Check("hearts");
        player.Back();
        player.Tap("GoldCounter");
        Check("gold");
        player.ScrollTo("BoxInfoButton");
        Check("boxes");
    }

    void CheckOpening()
    {
        ScriptedPeer peer;
        const std::vector<GachaResult> draws{
            {"Gold", 0, 1450}, {"UnitExp", Knight, 70}, {"Cash", 0, 25}, {"Unit", 10080, 1}};
        // The totals have to agree with the scripted draws: 1450 gold comes in, and of the 120
        // gems paid 25 come back.
        peer.Answer("/shop", BoxAnswer({{draws, true}}, manager().data.gold + 1450, manager().data.cash - 120 + 25));
        TapOffer("Box2");
        Check("question");
        player.Tap("BuyWindow/Buy");
        RunFor(0.5f);
        Check("open0");
        player.Tap("BoxWindow");
        RunFor(0.4f);
        Check("open1");
        RunFor(1);
        for (const char* card : {"open2", "open3", "open4", "open5"})
        {
            // The picture is taken before the tap that moves the opening on, so each name belongs
            // to the state ahead of its tap.
            RunFor(0.5f);
            Check(card);
            player.Tap("BoxWindow");
        }
        RunFor(1);
        Check("open6");
        TapToResult();
        Check("result");
    }
};

TEST_P(ShopLooks, EveryTextFits)
{
    Screen::SetPixelSize(GetParam().pixels);
    LogIn({.locale = GetParam().locale, .edit = [](server::Account& account) {
               // Enough for the chosen experience, and not for the largest offer.
               account.gold = 240;
               account.offers[4].count = 10;
               account.cash = 900;
               account.boxes = {{0, 1}, {2, 2}, {0, 3}};
               account.offers[7].soldOut = true;
           }});
    ShowLobby();
    OpenShop();
    CheckOffers();
    CheckOpening();
}

using enum Localizer::Locale;
INSTANTIATE_TEST_SUITE_P(Lobby, ShopLooks,
                         testing::Values(Look{EN_US}, Look{KR}, Look{JA, {1080, 2400}}, Look{ZH_CH}, Look{ZH_TW}));

} // namespace
} // namespace ox
