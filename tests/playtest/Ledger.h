#pragma once

#include "server/Account.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ox::playtest
{

/// What the in-step check compares besides money and cards.
struct Compared
{
    /// The server hears of a switch of preset only when a run starts.
    bool deck = true;
    /// Levels spent a moment ago are saved a moment later.
    bool buildings = true;
};

/// Books what the server has done for the player, to hold the game's figures against.
class Ledger
{
public:
    /// `account` is as the exchange has left it. A deal whose key was booked before is the server's record of it.
    void Book(const HttpExchange& exchange, const std::optional<server::Account>& account);
    void NotePlayerActed() { _dealsSinceInput.clear(); }

    /// How often the server has paid for that run.
    int PaymentsFor(const std::string& gameId) const;
    /// Whether the server has started that run. A tutorial replayed from the settings has no id of the server's.
    bool HasStarted(const std::string& gameId) const { return _startedRuns.contains(gameId); }
    /// The server's answer to the deal of that key, if it carried it out.
    std::optional<std::string> AnswerOf(const std::string& key) const;
    /// How many calls such as "POST /shop" the server has carried out.
    int SuccessesOf(const std::string& call) const;
    const std::map<std::string, int>& successes() const { return _successes; }

    /// No run was paid twice, and no deal was made twice on one word of the player's.
    void CheckNothingWasDoneTwice() const;
    /// The game shows no more of anything than the server has ever held, whichever answers it has missed.
    void CheckNothingWasGrantedTwice() const;
    /// Gold, cash, cards, deck and buildings are the same in the game as on the server.
    static void CheckInStep(const server::Account& account, Compared compared = {});

    /// A call such as "POST /shop" that takes or gives something each time that it succeeds.
    static bool IsDeal(std::string_view call);
    /// The request's deal key, or else what it asks for; a deal sent again has the same.
    static std::string DealOf(const HttpRequest& request);

private:
    /// Amounts by their names, such as "gold".
    using Holdings = std::map<std::string, int>;

    static Holdings HoldingsOf(const server::Account& account);
    static Holdings HoldingsInGame();

    std::map<std::string, int> _successes;
    std::map<std::string, int> _payments;
    std::set<std::string> _startedRuns;
    std::set<std::string> _dealsSinceInput;
    /// The server's answer by deal key: a repeat is answered from its record, word for word.
    std::map<std::string, std::string> _keysDone;
    std::vector<std::string> _repeats;
    Holdings _peaks;
};

} // namespace ox::playtest
