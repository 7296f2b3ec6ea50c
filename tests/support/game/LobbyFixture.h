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

    /// The server's answer to the first of the next two calls is held back longer than that to the second, as a
    /// network may do, so that the older answer would come last.
    static void AnswerInReverse(ScriptedPeer& peer, const std::string& first, const std::string& second)
    {
        peer.Delay(first, 2);
        peer.Delay(second, 0.5f);
    }

    /// Once both answers are in and the top bar has counted: what it shows, and what the device holds, is the
    /// server's.
    void ExpectTopBarInStepWithServer()
    {
        RunFor(6);
        const server::Account account = ServerAccount();
        EXPECT_EQ(player.TextOf("GoldText"), std::to_string(account.gold));
        EXPECT_EQ(player.TextOf("CashText"), std::to_string(account.cash));
        EXPECT_EQ(player.TextOf("HeartText"), std::to_string(account.heart) + "/20");
        ExpectInStepWithServer();
    }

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
