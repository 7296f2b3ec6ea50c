/*
 * Keeps the player's cards and the deck in use, both held in the shared record `data`, and tells
 * listeners of changes through `ShootCallback`. Lookups go through `GetCard`, whose result points
 * at the stored card, so a write through it changes the record. An upgrade is checked here, asked
 * of the server by `CardLevelUp` and written by `ApplyCardLevelUp` only after a success. Synergies
 * are worked out from the deck at every call, and `GetGachaData` only draws prizes: it adds
 * nothing to the record.
 */
#include "account/net/RestAPI.h"
#include "account/player/GameManager.h"
#include "engine/core/Numbers.h"
#include "foundations/common/Collections.h"
#include "foundations/common/Constants.h"
#include "foundations/common/text/Localizer.h"
#include "foundations/data/ResourceSynergy.h"
#include "foundations/data/ResourceUnit.h"
#include "foundations/ui/windows/Popup.h"
#include "foundations/ui/windows/Waiting.h"

namespace ox
{
namespace
{

struct BoxOdds
{
    /// The experience of one draw: from the first up to but not including the second.
    int minExp, maxExp;
    int newHeroPercent;
};

// Level 1 is at index 0. Its draws give 5 to 20 experience, and a new hero comes in 3 of 100
// boxes.
constexpr std::array<BoxOdds, BoxCount> OddsByLevel{{{5, 21, 3}, {7, 51, 5}, {20, 101, 100}}};

} // namespace

std::shared_ptr<CardData> GameManager::GetCard(int id) const
{
    return Utility::Find(data.cards, [id](const auto& card) { return card->unitId == id; });
}

void GameManager::AddCard(const CardData& card)
{
    data.cards.push_back(std::make_shared<CardData>(card));
    ShootCallback(CallbackType::AddCard);
}

// The sum is held at the limit of int before it is stored, so a card near the top stays there. An
// unknown id changes nothing.
void GameManager::AddCardExp(int id, int exp)
{
    // Mends a card's experience that wrapped round to the other end of the range of int when a sum went past it.
    if (const auto card = GetCard(id))
        SetCardExp(id, SaturatingAdd(card->exp, exp));
}

void GameManager::SetCardExp(int id, int exp)
{
    const auto card = GetCard(id);
    if (!card)
        return;
    card->exp = exp;
    ShootCallback(CallbackType::CardExp);
}

bool GameManager::CanCardLevelUp(int id) const
{
    const auto card = GetCard(id);
    // The order matters: the card must exist before its level is read, and the cost and the needed
    // experience are looked up only for a level below the top.
    return card && card->level < Constants::UnitMaxLv && HasGold(Constants::GetUnitLvUpCost(card->level)) &&
           card->exp >= Constants::GetUnitNeedExp(card->level);
}

Task<> GameManager::CardLevelUp(int id)
{
    if (!CanCardLevelUp(id))
        co_return;

    // The scene can change while the answer is awaited, so `lobby` is tested again before each
    // use. A success is applied even if that scene is gone.
    const Ref<ISceneController> lobby = currentScene;
    const Callback<bool> showOverlay{this, [lobby](bool shown) {
                                         if (lobby)
                                             lobby->ShowLoading(shown);
                                     }};
    const CardResponseModel answer = co_await WithOverlayWhenLate(RestAPI::UpgradeCard({.unitId = id}), showOverlay);

    if (answer.isSuccess())
        ApplyCardLevelUp(answer);
    else if (lobby)
    {
        lobby->GetPopup()->Show(answer.failureText(L("UnitUpgradeFailed")));
        lobby->ReloadCardInfo();
    }
}

void GameManager::ApplyCardLevelUp(const CardResponseModel& answer)
{
    // Overwrites the card in place, so whoever shares the pointer sees the new level too.
    if (const auto card = GetCard(answer.unitId))
        *card = answer.ToCardData();
    ShootCallback(CallbackType::CardExp);
    ShootCallback(CallbackType::CardLevelUp);
    SetGold(answer.playerGold);

    CheckMission({"CardMaxLevel"}, {this, [this] {
                                        if (currentScene)
                                            currentScene->ReloadMissionBadge();
                                    }});
}

void GameManager::CardLevelDevSet(int id, int level)
{
    const auto card = GetCard(id);
    if (!Constants::DEVELOPMENT_MODE() || !card || level < 1 || level > Constants::UnitMaxLv)
        return;
    card->level = level;
    ShootCallback(CallbackType::CardLevelUp);
}

bool GameManager::EquipCard(int idx, int id)
{
    // A reference into the preset in use; `at` throws for an index outside the deck. A taken slot
    // is refused, so it must be emptied with `UnequipCard` first.
    int& slot = data.currentDeck().at(idx);
    if (slot > 0)
        return false;
    slot = id;
    ShootCallback(CallbackType::DeckChange);
    return true;
}

bool GameManager::UnequipCard(int id)
{
    const int idx = Utility::GetIndex(data.currentDeck(), id);
    if (idx < 0)
        return false;
    // The slot is marked empty, not erased, so the other heroes keep their places.
    data.currentDeck()[idx] = PlayerData::EmptySlot;
    ShootCallback(CallbackType::DeckChange);
    return true;
}

std::vector<const ResourceSynergy*> GameManager::GetSynergies() const
{
    const auto isInDeck = [this](int id) { return Utility::Contains(data.currentDeck(), id); };
    return ResourceSynergy::GetAll(
        [&](const ResourceSynergy& synergy) { return std::ranges::all_of(synergy.units, isInDeck); });
}

int GameManager::GetSynergyEffect(std::string_view key, int base) const
{
    // A synergy without a value for the key adds 0. With a base of 10 and active synergies worth 5
    // and 3, the result is 18.
    for (const ResourceSynergy* synergy : GetSynergies())
        base += synergy->GetValueInt(key, 0);
    return base;
}

std::vector<ShopItemData> GameManager::GetGachaData(int gachaLevel) const
{
    if (gachaLevel < 1 || gachaLevel > BoxCount)
        return {};
    const BoxOdds& odds = OddsByLevel[gachaLevel - 1];

    // A copy of the list, so that shuffling leaves the order of the player's own cards alone.
    auto drawn = data.cards;
    Utility::Shuffle(drawn);
    // Level 3 draws one to three cards. The smaller figure wins, since growing the list would add
    // null pointers that the loop below reads.
    drawn.resize(std::min<std::size_t>(drawn.size(), Random::Range(1, gachaLevel + 1)));

    std::vector<ShopItemData> prizes;
    for (const auto& card : drawn)
        prizes.push_back({ResourceShopItem::Type::UnitExp, ResourceUnit::Get(card->unitId),
                          Random::Range(odds.minExp, odds.maxExp)});

    const auto newHeroes = ResourceUnit::GetAll([this](const ResourceUnit& unit) {
        return unit.type == ResourceUnit::Type::Player && !HasCard(unit.id) && unit.GetValueBool("Gacha", true);
    });
    // The roll runs from 0 to 99, so 3 percent means 0, 1 or 2, and 100 percent succeeds whenever
    // a hero is left to win.
    if (Random::Range(0, 100) < odds.newHeroPercent && !newHeroes.empty())
        prizes.push_back({ResourceShopItem::Type::Unit, Utility::Pick(newHeroes), 1});
    return prizes;
}

} // namespace ox
