/*
 * Walks through the deck and buildings screens with one prepared account and checks at each stop
 * that the texts fit. SetUp logs in before each test, and Tour then taps its way from the lobby
 * through a card, the deck, a synergy and the buildings. The suffix marks the pass, a language or
 * the tall screen, in the names of the checks. Tour begins by showing the lobby afresh, so several
 * passes can follow one another in one login.
 */
#include "engine/core/Format.h"
#include "engine/graphics/Screen.h"
#include "foundations/data/ResourceUnit.h"
#include "lobby/cards/CardInfoPanel.h"
#include "lobby/deck/DeckPanel.h"
#include "support/game/LobbyFixture.h"

namespace ox
{
namespace
{

/// Every text of the deck and buildings screens and of their windows fits, in every language.
class DeckLooksTest : public LobbyFixture
{
protected:
    void SetUp() override
    {
        LogIn({.edit = [](server::Account& account) {
            account.level = 25;
            account.gold = 3000;
            account.buildingPoint = 24;
            account.buildingLevels = {10, 0, 5, 1, 0, 0};
            account.GetCard(10000) = {10000, 3, 14};
            account.GetCard(10010).level = 10;
            account.GetCard(10020) = {10020, 9, 640};
        }});
    }

    void Tour(const std::string& suffix)
    {
        ShowLobby();
        CheckScreen("presets-" + suffix);
        player.Tap("DeckTab");
        player.Tap("Slot0");
        CheckScreen("card-" + suffix);
        player.Back();
        CheckScreen("deck-" + suffix);
        player.Tap("Synergy[0]");
        CheckScreen("synergy-" + suffix);

        for (const ResourceUnit* unit :
             ResourceUnit::GetAll([](const auto& u) { return u.type == ResourceUnit::Type::Player && u.visible; }))
        {
            // The panel is opened directly with a made-up card, so this look at the heroes does
            // not depend on which of them the account holds or has in its deck.
            DeckPanel::Instance->cardInfoPanel->Show(std::make_shared<CardData>(unit->id, 9, 1000), true);
            Step();
            EXPECT_EQ(player.ScreenFaults(), std::vector<std::string>()) << unit->name() << " " << suffix;
            player.Back();
        }

        player.Tap("BuildingsTab");
        RunFor(1);
        CheckScreen("buildings-" + suffix);
        for (int id = 0; id < BuildingCount; ++id)
        {
            player.Tap(Format("Building{0}", id));
            CheckScreen("building-" + suffix);
            player.Back();
        }
    }
};

TEST_F(DeckLooksTest, InEveryLanguage)
{
    for (const auto locale : Localizer::LOCALES)
    {
        SetLocale(locale);
        Tour(Localizer::NameOf(locale));
    }
}

TEST_F(DeckLooksTest, OnATallScreen)
{
    Screen::SetPixelSize({1080, 2400});
    Tour("tall");
}

} // namespace
} // namespace ox
