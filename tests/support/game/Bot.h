#pragma once

#include "support/Driver.h"
#include "support/game/BotTactics.h"

#include <functional>

namespace ox
{

/// A sensible player of the battle scene. It reads the run as one reads the screen, and acts through the driver alone,
/// so whatever a player could not do throws a DriverError.
class Bot
{
public:
    /// What the run is asking of the player.
    enum class Turn
    {
        None,
        Preparation,
        Smith,
        ItemChoice,
        Devil,
        Merchant,
        Revive,
        Result,
    };
    enum class Revival
    {
        Decline,
        /// By advert where there is one, else for cash.
        Accept,
        /// For cash where it is offered, else by advert.
        Pay,
    };

    explicit Bot(Driver& player) : _player(player) {}

    bool acceptsDeals = true;
    Revival revival = Revival::Decline;
    /// Told of every turn before the bot acts on it.
    std::function<void(Turn)> onTurn;

    static Turn turn();
    /// Lets time pass until the run asks for something, and leaves that unanswered.
    Turn WaitForTurn();
    /// Answers every window until the board is the player's. False when the run's result shows instead.
    bool WaitForPreparation();
    /// Answers the window that is open.
    void Answer();
    /// Gets back to a preparation that was left for the enemies' side: by the start button there while there are
    /// heroes to fight, else down to the board to get some. Does nothing in a battle.
    void ReturnToPreparation();

    /// Spends the gold, merges, places and equips.
    void Prepare();
    void StartBattle();
    /// Prepares and fights one battle, and goes on to the next preparation. False when the run has ended.
    bool PlayStage();
    /// Plays until the result shows. True for a win.
    bool PlayRun();
    /// Confirms the result, which leads to the lobby.
    void LeaveResult();

    // Single moves of a preparation.

    void Make(const BotTactics::Move& move);
    void Sell(GameUnit& hero);

private:
    bool Arrange();
    bool Shop();
    void PickUp(GameUnit& piece);
    void Buy(const Driver::Target& button);
    void CloseInfoPanels();

    void AnswerSmith();
    void AnswerItemChoice();
    void AnswerDevil();
    void AnswerMerchant();
    void AnswerRevive();
    void TapWhenReady(const Driver::Target& button);
    void WatchAdvert();

    Driver& _player;
    bool _hasBoughtItem = false;
};

} // namespace ox
