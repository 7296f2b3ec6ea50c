#pragma once

#include "lobby/Scene_Lobby.h"
#include "lobby/home/WorldPanel.h"
#include "support/game/GameFixture.h"
#include "support/game/ScriptedPeer.h"

namespace ox
{

/// A player in the lobby.
class LobbyFixture : public GameFixture
{
public:
    using Edit = std::function<void(server::Account&)>;

    static Scene_Lobby& lobby() { return *Scene_Lobby::Instance; }
    static WorldPanel& home() { return *WorldPanel::Instance; }

    /// Logs in and waits until the home screen has faded in.
    void EnterLobby(Edit edit = {})
    {
        LogIn({.edit = std::move(edit)});
        ShowLobby();
    }
    void ShowLobby()
    {
        LoadScene(SceneName::Lobby);
        RunFor(1);
    }
    /// Starts the program again, and goes through the login to the lobby.
    void RestartIntoLobby()
    {
        Restart();
        Launch();
        WaitForScene(SceneName::Lobby, 30);
        RunFor(1);
    }

    /// Empty while the message box is closed.
    static std::string Message() { return lobby().popup->IsActive() ? lobby().popup->contentText->text : ""; }
    static std::string Toast() { return lobby().centerText->IsActive() ? lobby().centerText->content->text : ""; }

    /// Gold, cash, hearts and cards are the same on the device as on the server.
    void ExpectInStepWithServer()
    {
        const server::Account account = ServerAccount();
        const PlayerData& data = manager().data;
        EXPECT_EQ(data.gold, account.gold);
        EXPECT_EQ(data.cash, account.cash);
        EXPECT_EQ(data.heart, account.heart);
        EXPECT_EQ(data.cards.size(), account.cards.size());
        for (const server::Card& card : account.cards)
        {
            const auto own = manager().GetCard(card.unitId);
            EXPECT_TRUE(own && own->level == card.level && own->exp == card.exp) << "card " << card.unitId;
        }
    }
};

} // namespace ox
