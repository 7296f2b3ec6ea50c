#pragma once

#include "server/Account.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ox::playtest
{

/// Books what the server has done for the player, to hold the game's figures against.
class Ledger
{
public:
    /// `account` is as the exchange has left it.
    void Book(const HttpExchange& exchange, const std::optional<server::Account>& account);
    void NotePlayerActed() { _dealsSinceInput.clear(); }

    /// How often the server has paid for that run.
    int PaymentsFor(const std::string& gameId) const;
    /// Whether the server has started that run. A tutorial replayed from the settings has no id of the server's.
    bool HasStarted(const std::string& gameId) const { return _startedRuns.contains(gameId); }
    /// How many calls such as "POST /shop" the server has carried out.
    int SuccessesOf(const std::string& call) const;
    const std::map<std::string, int>& successes() const { return _successes; }

    /// No run was paid twice, and no deal was made twice on one word of the player's.
    void CheckNothingWasDoneTwice() const;
    /// The game shows no more of anything than the server has ever held, whichever answers it has missed.
    void CheckNothingWasGrantedTwice() const;
    /// Gold, cash, cards, deck and buildings are the same in the game as on the server.
    static void CheckInStep(const server::Account& account);

private:
    /// Amounts by their names, such as "gold".
    using Holdings = std::map<std::string, int>;

    static Holdings HoldingsOf(const server::Account& account);
    static Holdings HoldingsInGame();

    std::map<std::string, int> _successes;
    std::map<std::string, int> _payments;
    std::set<std::string> _startedRuns;
    std::set<std::string> _dealsSinceInput;
    std::vector<std::string> _repeats;
    Holdings _peaks;
};

} // namespace ox::playtest
