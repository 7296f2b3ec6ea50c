/*
 * Keeps books on what the server has done, and holds the game's figures against them. Each
 * exchange passes through one method, which records the highest holdings, successes, deal keys,
 * started runs and payments. That method only notes a repeat; it comes to light when the check for
 * things done twice is called. Holdings are compared by name, so both sides must build their names
 * alike.
 */
#include "playtest/Ledger.h"

#include "account/player/GameManager.h"
#include "account/wire/GameCompleteRequestModel.h"
#include "engine/core/Format.h"
#include "engine/core/JsonRecord.h"
#include "foundations/common/Collections.h"
#include "playtest/Trials.h"
#include "support/game/ScriptedPeer.h"

#include <algorithm>
#include <cctype>

namespace ox::playtest
{
namespace
{

/// The calls that take or give something each time that they succeed.
constexpr std::array<std::string_view, 9> Deals{
    "POST /shop",         "POST /game/start",     "POST /game/revive",         "PUT /card",
    "POST /post/receive", "POST /mission/reward", "POST /mission/reward/goal", "POST /player/building/point",
    "POST /player/rename"};

// A missing key reads as zero and is not inserted, so asking never changes the books.
int CountOf(const std::map<std::string, int>& counts, const std::string& key)
{
    const auto found = counts.find(key);
    return found == counts.end() ? 0 : found->second;
}

template <class Card>
void AddCard(std::map<std::string, int>& holdings, const Card& card)
{
    // Amounts are added up, so two cards of one hero at levels 3 and 2 give 5.
    holdings[Format("levels of hero {0}", card.unitId)] += card.level;
    holdings[Format("experience of hero {0}", card.unitId)] += card.exp;
}

// Header names are matched in any case. Only the request's side is lowered, so the literal must
// stay in lower case. The result is empty when there is no such header.
std::string KeyOf(const HttpRequest& request)
{
    for (const auto& [name, value] : request.headers)
        if (std::ranges::equal(name, std::string_view("idempotency-key"),
                               [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; }))
            return value;
    return "";
}

} // namespace

void Ledger::Book(const HttpExchange& exchange, const std::optional<server::Account>& account)
{
    // Peaks are taken before the answer is judged, so an exchange that failed still counts for
    // what the account held.
    if (account)
        for (const auto& [name, amount] : HoldingsOf(*account))
            _peaks[name] = std::max(_peaks[name], amount);
    if (!FromJson<ResponseModel>(exchange.response->text).value_or(ResponseModel()).isSuccess())
        return;

    const HttpRequest& request = exchange.request;
    const std::string call = Format("{0} {1}", request.method, PathOf(request));
    // Emplacing leaves an earlier answer in place. The same key with the same text is the server's
    // record, and returns before anything is counted: a purchase sent twice under one key is one
    // success. A different text means that the deal was carried out again.
    if (const std::string key = KeyOf(request); !key.empty())
        if (const auto [done, first] = _keysDone.emplace(key, exchange.response->text); !first)
        {
            if (done->second != exchange.response->text)
                _repeats.push_back(call + " under one key");
            return;
        }
    ++_successes[call];
    // Getting here takes a new key or none, so the same call and body a second time, with no input
    // from the player in between, is a repeat.
    if (IsDeal(call) && !_dealsSinceInput.insert(call + request.body).second)
        _repeats.push_back(call);

    if (call == "POST /game/start")
        _startedRuns.insert(FromJson<GameStartResponseModel>(exchange.response->text).value().gameId);
    if (call != "POST /game/complete")
        return;
    const auto report = FromJson<GameCompleteRequestModel>(request.body).value();
    // The tutorial is ruled out before the count goes up, so its runs never have payments booked.
    if (report.theme != GameManager::TutorialTheme && ++_payments[report.gameId] > 1)
        _repeats.push_back(call);
}

std::optional<std::string> Ledger::AnswerOf(const std::string& key) const
{
    const auto found = _keysDone.find(key);
    return found == _keysDone.end() ? std::nullopt : std::optional(found->second);
}

int Ledger::PaymentsFor(const std::string& gameId) const
{
    return CountOf(_payments, gameId);
}

int Ledger::SuccessesOf(const std::string& call) const
{
    return CountOf(_successes, call);
}

void Ledger::CheckNothingWasDoneTwice() const
{
    Require(_repeats.empty(), "The server has carried out twice: " + Join(_repeats, ", "));
}

// Compared with the peak and not with the present, as the game may have missed an answer. If the
// server went from 100 gold to 60, a game that still shows 100 passes, and one that shows 101
// fails.
void Ledger::CheckNothingWasGrantedTwice() const
{
    for (const auto& [name, amount] : HoldingsInGame())
        Require(amount <= CountOf(_peaks, name),
                Format("The game has {0} {1}; the server never had over {2}", amount, name, CountOf(_peaks, name)));
}

bool Ledger::IsDeal(std::string_view call)
{
    return Utility::Contains(Deals, call);
}

std::string Ledger::DealOf(const HttpRequest& request)
{
    const std::string key = KeyOf(request);
    return key.empty() ? Format("{0} {1} {2}", request.method, PathOf(request), request.body) : key;
}

void Ledger::CheckInStep(const server::Account& account, Compared compared)
{
    const Holdings inGame = HoldingsInGame();
    const Holdings onServer = HoldingsOf(account);
    for (const auto& [name, amount] : onServer)
        Require(CountOf(inGame, name) == amount,
                Format("The game has {0} {1}, and the server {2}", CountOf(inGame, name), name, amount));
    // The loop goes by the server's names only, so a hero that the game alone has shows up in the
    // sizes.
    Require(inGame.size() == onServer.size(), "The game has a hero that the server has not");

    const PlayerData& data = GameManager::Get().data;
    Require(!compared.deck || data.currentDeck() == account.decks.at(data.currentDeckPreset),
            "Game and server have different decks");
    // Levels are compared in order, and a different number of buildings fails too.
    Require(!compared.buildings || std::ranges::equal(data.buildings, account.buildingLevels, {}, &BuildingData::level),
            "Game and server have different buildings");
}

Ledger::Holdings Ledger::HoldingsOf(const server::Account& account)
{
    Holdings holdings{{"gold", account.gold}, {"cash", account.cash}, {"building points", account.buildingPoint}};
    for (const server::Card& card : account.cards)
        AddCard(holdings, card);
    return holdings;
}

Ledger::Holdings Ledger::HoldingsInGame()
{
    const PlayerData& data = GameManager::Get().data;
    Holdings holdings{{"gold", data.gold}, {"cash", data.cash}, {"building points", data.buildingPoint}};
    for (const auto& card : data.cards)
        AddCard(holdings, *card);
    return holdings;
}

} // namespace ox::playtest
