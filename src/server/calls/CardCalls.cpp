/*
 * Answers the calls that list and upgrade hero cards and edit the deck presets. Changes to a deck
 * go through Place, which checks the slot and the owner and keeps a hero from standing in two
 * slots. The deck calls then answer with all presets through GetDeck, while an upgrade answers
 * with the one card and the gold left.
 */
#include "server/calls/Calls.h"

#include "foundations/common/Collections.h"
#include "foundations/common/Constants.h"

namespace ox::server
{
namespace
{

CardResponseModel Describe(const Card& card, const Account& owner)
{
    CardResponseModel model;
    model.unitId = card.unitId;
    model.level = card.level;
    model.exp = card.exp;
    model.playerGold = owner.gold;
    return model;
}

/// A hero stands in a deck once, so it leaves the slot that it had.
void Place(int unitId, std::vector<int>& deck, int slot, const Account& owner)
{
    Require(slot >= 0 && slot < DeckSize, Refusal::BadRequest);
    Require(unitId == EmptySlot || owner.Owns(unitId), Refusal::HeroNotOwned);
    // Clearing comes before writing, or the hero would be wiped from its new slot too. With heroes
    // 3 and 5 in slots 0 and 1, placing 5 in slot 0 leaves slot 1 empty and drops 3.
    std::replace(deck.begin(), deck.end(), unitId, EmptySlot);
    deck.at(slot) = unitId;
}

} // namespace

CardListResponseModel GetAllCards(Call&, Account& account)
{
    CardListResponseModel answer;
    // An account with no cards thus answers with an empty list and not with an absent one.
    answer.cards.emplace();
    for (const Card& card : account.cards)
        answer.cards->push_back(Describe(card, account));
    return answer;
}

CardResponseModel UpgradeCard(Call& call, Account& account)
{
    Card& card = account.GetGrowingCard(call.Body<DeckRequestModel>().unitId);
    const int neededExp = Constants::GetUnitNeedExp(card.level);
    Require(card.exp >= neededExp, Refusal::NotEnoughExp);
    account.PayGold(Constants::GetUnitLvUpCost(card.level));

    // Both costs were read at the old level, so the level rises last. Exp beyond the need is kept:
    // 130 with a need of 100 leaves 30.
    card.exp -= neededExp;
    ++card.level;
    return Describe(card, account);
}

DeckResponseModel GetDeck(Call&, Account& account)
{
    DeckResponseModel answer;
    for (int preset = 0; preset < DeckPresetCount; ++preset)
        answer.deckInfos[preset].deck = account.decks.at(preset);
    return answer;
}

DeckResponseModel AddToDeck(Call& call, Account& account)
{
    const auto request = call.Body<DeckRequestModel>();
    Place(request.unitId, account.SelectDeck(request.presetIdx), request.idx, account);
    return GetDeck(call, account);
}

DeckResponseModel RemoveFromDeck(Call& call, Account& account)
{
    const auto request = call.Body<DeckRequestModel>();
    Place(EmptySlot, account.SelectDeck(request.presetIdx), request.idx, account);
    return GetDeck(call, account);
}

DeckResponseModel SetDeck(Call& call, Account& account)
{
    const auto request = call.Body<DeckRequestModel>();
    Require(std::ssize(request.deck) == DeckSize, Refusal::BadRequest);
    std::vector<int>& deck = account.SelectDeck(request.presetIdx);
    for (int slot = 0; slot < DeckSize; ++slot)
    {
        const int unitId = request.deck[slot] > 0 ? request.deck[slot] : EmptySlot;
        // Without this check Place would quietly empty the earlier slot of a hero sent twice. Zero
        // and negative entries count as empty and may repeat.
        Require(unitId == EmptySlot || Utility::GetCount(request.deck, unitId) == 1, Refusal::BadRequest);
        Place(unitId, deck, slot, account);
    }
    return GetDeck(call, account);
}

} // namespace ox::server
