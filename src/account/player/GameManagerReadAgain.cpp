// What the game reads again after a deal whose answer was lost.

#include "account/net/RestAPI.h"
#include "account/net/Session.h"
#include "account/player/GameManager.h"
#include "engine/core/Log.h"

#include <array>

namespace ox
{
namespace
{

/// A read that is lost too is asked again, so many times at most, with a longer pause each time, until the game
/// holds what the server holds.
constexpr int ReadTries = 4;
constexpr float FirstPauseSeconds = 0.5f;

/// Takes the answer as soon as it comes, so that no newer figure that arrives meanwhile is overwritten by it.
template <class T, class Take>
Task<> TakeWhenRead(Owner, std::function<Task<T>()> read, Take take)
{
    const Owner signIn = Session::Get().signIn;
    float pause = FirstPauseSeconds;
    for (int tries = 1;; ++tries)
    {
        const T answer = co_await read();
        if (!signIn.IsAlive())
            co_return;
        if (answer.isSuccess())
            co_return take(answer);
        if (answer.code != ResponseCode::None)
            co_return;
        if (tries == ReadTries)
            co_return Log::Warning("The game could not read again what a lost answer may have changed");
        co_await Wait::RealSeconds(pause);
        pause *= 2;
    }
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

    TakeWhenRead<PlayerDataResponseModel>(Owner::Process(), RestAPI::GetPlayerInfo,
                                          [](const PlayerDataResponseModel& answer) { Get().TakeTotals(answer); });
    TakeWhenRead<CardListResponseModel>(Owner::Process(), RestAPI::GetAllCards,
                                        [](const CardListResponseModel& answer) { Get().TakeCardsReadAgain(answer); });
    TakeWhenRead<ShopResponseModel>(Owner::Process(), RestAPI::GetShop, [](const ShopResponseModel& answer) {
        Get().HandleShopResponse(answer);
        Get().ShootCallback(CallbackType::Gacha);
    });
    TakeWhenRead<BuildingResponseModel>(
        Owner::Process(), RestAPI::GetBuildingInfo,
        [](const BuildingResponseModel& answer) { Get().TakeBuildingsReadAgain(answer); });
}

void GameManager::TakeTotals(const PlayerDataResponseModel& model)
{
    const CallbackHold once;
    // The server hears of a switch of preset only when a run starts.
    const int preset = data.currentDeckPreset;
    const std::array before{data.gold, data.cash, data.heart, data.exp, data.level};
    HandlePlayerDataResponse(model);
    data.currentDeckPreset = preset;
    // Only what changed is told, so that no screen plays the show of a change that did not happen.
    const std::array after{data.gold, data.cash, data.heart, data.exp, data.level};
    constexpr std::array changes{CallbackType::Gold, CallbackType::Cash, CallbackType::Heart, CallbackType::Exp,
                                 CallbackType::LevelUp};
    for (std::size_t i = 0; i < changes.size(); ++i)
        if (after[i] != before[i])
            ShootCallback(changes[i]);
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
