/*
 * Takes the server's answers into the player's state and brings them within the bounds that the
 * game relies on: levels and presets are clamped, decks and shop lists get fixed lengths, and
 * units missing from the tables are left out. The handlers for buildings and received posts shoot
 * callbacks, while the others write silently. The two mission tasks fetch their own answers, and a
 * failed one leaves the state as it was.
 */
#include "account/net/RestAPI.h"
#include "account/player/GameManager.h"
#include "engine/core/Numbers.h"
#include "foundations/common/Constants.h"
#include "foundations/data/ResourceUnit.h"

#include <algorithm>

namespace ox
{
namespace
{

/// Six slots, with those emptied that name no unit of this build. It mends a crash, where a shorter deck was indexed
/// past its end, and a swapped deck, where a unit that the tables lack made the battle play a default one instead.
DeckInfo Checked(DeckInfo info)
{
    info.deck.resize(DeckSize, PlayerData::EmptySlot);
    std::ranges::replace_if(
        info.deck, [](int id) { return !ResourceUnit::Get(id); }, PlayerData::EmptySlot);
    return info;
}

void Merge(std::vector<MissionData>& missions, const MissionData& checked)
{
    const auto known = std::ranges::find(missions, checked.missionId, &MissionData::missionId);
    if (known == missions.end())
    {
        missions.push_back(checked);
        return;
    }
    // Only the progress is copied; the rest of the known entry stays as it was first stored.
    known->value = checked.value;
    known->clear = checked.clear;
}

} // namespace

void GameManager::HandlePlayerDataResponse(const PlayerDataResponseModel& model)
{
    data.uid = model.uid;
    data.exp = model.exp;
    data.level = Clamp(model.level, 1, Constants::PlayerMaxLv);
    data.gold = model.gold;
    data.cash = model.cash;
    data.heart = model.heart;
    data.bestClearedStage = model.bestClearedStage;
    data.bestClearedTheme = model.bestClearedTheme;
    // Held between 0 and the last preset, so an answer of -1 becomes 0.
    data.currentDeckPreset = Clamp(model.currentDeckPreset, 0, DeckPresetCount - 1);
    data.playedCount = model.playedCount;
    data.model = model;
    lastHeartTime = model.lastHeartTime_();
}

void GameManager::HandleCardListResponse(const std::optional<std::vector<CardResponseModel>>& cards)
{
    if (!cards)
        return;
    // A list that is present but empty therefore drops every card.
    std::erase_if(data.cards, [&](const auto& card) {
        return std::ranges::find(*cards, card->unitId, &CardResponseModel::unitId) == cards->end();
    });
    for (const CardResponseModel& entry : *cards)
    {
        // An owned card is overwritten in place, so whoever shares the pointer sees the new
        // figures.
        if (const auto card = GetCard(entry.unitId))
            *card = entry.ToCardData();
        // A hero that this build's tables lack could be neither drawn nor played, so its card stays out.
        else if (ResourceUnit::Get(entry.unitId))
            data.cards.push_back(std::make_shared<CardData>(entry.ToCardData()));
    }
}

void GameManager::HandleDeckResponse(const DeckResponseModel& model)
{
    // Presets that the answer lacks are reset rather than left with their old decks.
    for (std::size_t i = 0; i < data.deckInfos.size(); ++i)
        data.deckInfos[i] = Checked(i < model.deckInfos.size() ? model.deckInfos[i] : DeckInfo());
}

void GameManager::HandleBuildingResponse(const BuildingResponseModel& model)
{
    // Compared before the two fields are overwritten, or the difference would be lost.
    const bool pointsChanged =
        data.remainBuildingPoint != model.remainPoint || data.buildingPoint != model.buildingPoint;
    data.remainBuildingPoint = model.remainPoint;
    data.buildingPoint = model.buildingPoint;
    // SetBuildingLevels stands first because it also stores the levels; behind a true
    // pointsChanged, the || would skip it.
    if (SetBuildingLevels(model.buildingLevels) || pointsChanged)
        ShootCallback(CallbackType::BuildingLevelUp);
}

void GameManager::HandleShopResponse(const ShopResponseModel& model)
{
    currentShop = model;
    // Short lists are padded with default entries and long ones are cut.
    currentShop.dailyItems.resize(DailyItemCount);
    currentShop.gachaItems.resize(BoxCount);
    currentShop.goldItems.resize(GoldOfferCount);
}

void GameManager::HandlePostReceiveResponse(const PostReceiveResponseModel& model)
{
    // Each setter shoots at once unless a CallbackHold is alive, so a Gold listener would still
    // read the old cash.
    SetGold(model.playerGold);
    SetCash(model.playerCash);
    SetHeart(model.playerHeart);
    SetGachaKey(model.box1Key, model.box2Key, model.box3Key);
    SetCardExp(model.targetUnit, model.unitExp);
    if (currentScene)
        currentScene->ReloadPostBadge();
}

std::span<MissionData> GameManager::missions()
{
    // The span views the model's own vector, so adding a mission or replacing the model can leave
    // it dangling.
    return missionModel ? std::span(missionModel->missions) : std::span<MissionData>();
}

// The conditions are taken by value, so the coroutine owns them while it waits for the answer.
Task<> GameManager::CheckMission(std::vector<std::string> condTypes, Callback<> callback)
{
    const MissionResponseModel answer = co_await RestAPI::CheckMission(condTypes);
    if (!answer.isSuccess())
        co_return;
    // With nothing fetched yet, the checked missions stand as the whole list until LoadMissions
    // replaces it.
    if (!missionModel)
        missionModel = answer;
    for (const MissionData& checked : answer.missions)
        Merge(missionModel->missions, checked);
    callback();
}

Task<> GameManager::LoadMissions(Callback<> callback)
{
    const MissionResponseModel answer = co_await RestAPI::GetAllMissions();
    if (!answer.isSuccess())
        co_return;
    HandleMissionsResponse(answer);
    callback();
}

} // namespace ox
