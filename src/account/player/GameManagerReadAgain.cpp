// What the game reads again after a deal whose answer was lost.

#include "account/net/RestAPI.h"
#include "account/net/Session.h"
#include "account/player/GameManager.h"

namespace ox
{
namespace
{

/// Takes the answer as soon as it comes, so that no newer figure that arrives meanwhile is overwritten by it.
template <class T, class Take>
Task<> TakeWhenRead(Owner, Task<T> read, Take take)
{
    const T answer = co_await read;
    if (answer.isSuccess())
        take(answer);
}

} // namespace

Task<> GameManager::ReadStateAgain()
{
    // Several deals that end together are read after once, and only once they have left the line, which would
    // otherwise have every read asked a second time.
    if (std::exchange(_readAgainDue, true))
        co_return;
    const Owner signIn = Session::Get().signIn;
    co_await Wait::NextFrame();
    _readAgainDue = false;
    if (!signIn.IsAlive())
        co_return;

    TakeWhenRead(Owner::Process(), RestAPI::GetPlayerInfo(),
                 [](const PlayerDataResponseModel& answer) { Get().TakeTotalsReadAgain(answer); });
    TakeWhenRead(Owner::Process(), RestAPI::GetAllCards(),
                 [](const CardListResponseModel& answer) { Get().TakeCardsReadAgain(answer); });
    TakeWhenRead(Owner::Process(), RestAPI::GetShop(), [](const ShopResponseModel& answer) {
        Get().HandleShopResponse(answer);
        Get().ShootCallback(CallbackType::Gacha);
    });
    TakeWhenRead(Owner::Process(), RestAPI::GetBuildingInfo(),
                 [](const BuildingResponseModel& answer) { Get().TakeBuildingsReadAgain(answer); });
}

void GameManager::TakeTotalsReadAgain(const PlayerDataResponseModel& model)
{
    const CallbackHold once;
    // The server hears of a switch of preset only when a run starts.
    const int preset = data.currentDeckPreset;
    const int level = data.level;
    HandlePlayerDataResponse(model);
    data.currentDeckPreset = preset;
    for (const CallbackType change : {CallbackType::Gold, CallbackType::Cash, CallbackType::Heart, CallbackType::Exp})
        ShootCallback(change);
    if (data.level != level)
        ShootCallback(CallbackType::LevelUp);
}

void GameManager::TakeCardsReadAgain(const CardListResponseModel& model)
{
    const CallbackHold once;
    const std::size_t owned = data.cards.size();
    HandleCardListResponse(model);
    // Not the level-up, which would play the show of an upgrade on an open card window.
    ShootCallback(CallbackType::CardExp);
    if (data.cards.size() != owned)
        ShootCallback(CallbackType::AddCard);
}

void GameManager::TakeBuildingsReadAgain(const BuildingResponseModel& model)
{
    if (!currentScene || !currentScene->HasUnsavedBuildingLevels())
        return HandleBuildingResponse(model);

    // The levels on the building screen go to the server with its next save; only the bought points are the server's.
    data.remainBuildingPoint += model.buildingPoint - data.buildingPoint;
    data.buildingPoint = model.buildingPoint;
    ShootCallback(CallbackType::BuildingLevelUp);
}

} // namespace ox
