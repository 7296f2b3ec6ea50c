/*
 * Opens the battle's windows one after another in each language and checks the screen at chosen
 * moments, so that texts too long for their place are found. SetUp logs in with the locale under
 * test before the run begins. Each window is closed before the next opens, except where the result
 * window is shown again with other figures.
 */
#include "battle/flow/hud/tooltips/ItemInfoPanel.h"
#include "battle/flow/windows/DevilPanel.h"
#include "battle/flow/windows/GameOverPanel.h"
#include "battle/flow/windows/MerchantPanel.h"
#include "battle/flow/windows/PausePanel.h"
#include "battle/flow/windows/RandomItemPanel.h"
#include "battle/flow/windows/RevivePanel.h"
#include "battle/flow/windows/WindowFixture.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Text.h"
#include "support/game/ScriptedPeer.h"

namespace ox
{
namespace
{

class WindowLooks : public WindowFixture, public testing::WithParamInterface<Localizer::Locale>
{
protected:
    void SetUp() override
    {
        // Japanese also gets a tall, narrow screen, set before the run so that the windows are
        // laid out for it from the start.
        if (GetParam() == Localizer::Locale::JA)
            Screen::SetPixelSize({1080, 2400});
        LogIn({.locale = GetParam()});
        BeginRun();
    }

    // Lets the window settle or reach a wanted moment, then checks the screen under a name that
    // carries the locale, so the languages do not share a picture.
    void Check(const std::string& name, float afterSeconds = 0.5f)
    {
        RunFor(afterSeconds);
        CheckScreen(name + "_" + Localizer::NameOf(GetParam()));
    }
};

TEST_P(WindowLooks, EveryTextFits)
{
    hud().randomItemPanel->ShowImpl(3, 2, -1, true);
    // At 2.5 seconds the first reel has stopped and can be tapped while the others still turn. Two
    // seconds later all three stand still.
    Check("smith_rolling", 2.5f);
    player.Tap("Smith/Reel0");
    Check("smith", 2);
    hud().randomItemPanel->OnClickInfo(2);
    Check("smith_tooltip");
    // Closed directly, so no item is taken into the run that the later windows open over.
    hud().randomItemPanel->SetActive(false);

    hud().ShowItemChoice(MakeItems({100, 111, 122, 133, 161, 173}), {});
    // Exactly three cards, as Confirm refuses any other number and the window would stay over the
    // next one.
    for (const char* card : {"Choice0", "Choice2", "Choice4"})
        player.Tap(card);
    Check("item_choice");
    player.Tap("ItemChoice/Confirm");

    hud().devilPanel->Show(DevilCondition::EnemySpawnRate_3, MakeItems({132})[0], {});
    Check("devil", 3);
    player.Tap("Devil/Decline");

    game().SetGold(14);
    hud().merchantPanel->Show({.item1 = 172, .item2 = 101, .item3 = 21010, .buy2 = true, .hasAd = true});
    Check("merchant", 3);
    player.Tap("Merchant/Leave");

    hud().revivePanel->Show({}, true, true);
    // Must fall within the countdown, which declines by itself after about five seconds.
    Check("revive", 1.5f);
    player.Tap("Revive/Close");

    player.Tap(hud().pauseButton);
    Check("pause");
    player.Back();
    hud().skipTutorialPanel->Show(false);
    Check("skip_tutorial");
    player.Back();

    hud().gameOverPanel->Show(false, false, false, 3, 20, 0, 0, 0);
    Check("defeat", 3);
    hud().gameOverPanel->Show(true, true, false, 9, 700, 1250, 180, 10);
    // Switched on by hand, so that its text is checked along with the rest.
    hud().gameOverPanel->rankingScoreBox->SetActive(true);
    // The first moment catches the figures while they count, the second when they have come to
    // rest.
    Check("victory_counting", 1.3f);
    Check("victory", 3);

    ScriptedPeer peer;
    // Set before the tap, so that the report is lost and the window has to tell that the bonus was
    // not received.
    peer.Disconnect("/player/ad");
    player.Tap("GameOver/Double");
    WatchAdvert();
    Check("victory_bonus_not_received", 1);
}

TEST_P(WindowLooks, EveryItemOnOfferFitsItsCard)
{
    hud().devilPanel->Show(DevilCondition::Damage, MakeItems({100})[0], {});
    RunFor(3);
    const Node& card = hud().devilPanel->itemInfoPanel->node();
    // Goes through the real table in one open panel, which is quicker than opening it for each
    // item. Higher tiers are left out.
    for (const ResourceItem* record : ResourceItem::GetAll([](const ResourceItem& item) { return item.tier <= 3; }))
    {
        hud().devilPanel->itemInfoPanel->Show(MakeItems({record->id})[0]);
        Step();
        EXPECT_EQ(player.ScreenFaults(), std::vector<std::string>()) << "item " << record->id;
        // A label can fit the screen and still hang out of its card, so each one's lower edge is
        // compared with the card's own.
        for (const Text* label : card.GetAllInChildren<Text>())
            EXPECT_GE(label->node().worldRect().min.y, card.worldRect().min.y) << label->text;
    }
}

// Names each case after its locale, so a failure tells the language.
INSTANTIATE_TEST_SUITE_P(Locales, WindowLooks, testing::ValuesIn(Localizer::LOCALES),
                         [](const auto& info) { return Localizer::NameOf(info.param); });

} // namespace
} // namespace ox
