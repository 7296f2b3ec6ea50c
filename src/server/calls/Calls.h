#pragma once

#include "server/Call.h"

// The calls, named as the game's client names them. One that takes an account needs a token, and what it does to the
// account is stored when it returns.
namespace ox::server
{

// AuthCalls.cpp
AuthResponseModel Auth(Call& call);
AuthResponseModel Login(Call& call, Account& account);
ResponseModel Register(Call& call);
TransferCodeResponseModel GetAccountTransferCode(Call& call, Account& account);
TransferCodeResponseModel AccountTransfer(Call& call);
/// Refuses the call unless its token is valid.
Store::Pass CheckToken(Call& call);
/// Stores a new account.
void OpenAccount(Call& call, const RegisterRequestModel& request);

// PlayerCalls.cpp
PlayerDataResponseModel GetPlayerInfo(Call& call, Account& account);
ChangeNicknameResponseModel ChangeNickname(Call& call, Account& account);
ResponseModel AdLog(Call& call, Account& account);
ResponseModel LeftAccount(Call& call, Account& account);
/// Refuses the call unless the names are allowed and free.
void SetNames(Call& call, Account& account, const ChangeNicknameRequestModel& names);

// BuildingCalls.cpp
BuildingResponseModel GetBuildingInfo(Call& call, Account& account);
BuildingResponseModel UpgradeBuilding(Call& call, Account& account);
BuildingResponseModel BuyBuildingPoint(Call& call, Account& account);
BuildingResponseModel ResetBuildingPoint(Call& call, Account& account);
BuildingResponseModel SaveBuilding(Call& call, Account& account);

// CardCalls.cpp
CardListResponseModel GetAllCards(Call& call, Account& account);
CardResponseModel UpgradeCard(Call& call, Account& account);
DeckResponseModel GetDeck(Call& call, Account& account);
DeckResponseModel AddToDeck(Call& call, Account& account);
DeckResponseModel RemoveFromDeck(Call& call, Account& account);
DeckResponseModel SetDeck(Call& call, Account& account);

// RunCalls.cpp
GameStartResponseModel GameStart(Call& call, Account& account);
GameResponseModel GameComplete(Call& call, Account& account);
GameResponseModel GameRevive(Call& call, Account& account);
RankingResponseModel GetRanking(Call& call, Account& account);

// ShopCalls.cpp
ShopResponseModel GetShop(Call& call, Account& account);
BuyResponseModel BuyShopItem(Call& call, Account& account);

// MissionCalls.cpp
MissionResponseModel GetAllMissions(Call& call, Account& account);
MissionResponseModel CheckMission(Call& call, Account& account);
MissionRewardResponseModel GetMissionReward(Call& call, Account& account);
MissionRewardResponseModel GetMissionGoalReward(Call& call, Account& account);

// PostCalls.cpp
PostResponseModel GetAllPosts(Call& call, Account& account);
PostReceiveResponseModel ReceivePost(Call& call, Account& account);

/// Fills the fields that all answers with box keys have.
void TellKeys(const Account& account, auto& answer)
{
    answer.box1Key = account.boxes.at(0).keys;
    answer.box2Key = account.boxes.at(1).keys;
    answer.box3Key = account.boxes.at(2).keys;
}

/// Fills the totals that follow a purchase or a reward.
void TellPurse(const Account& account, auto& answer)
{
    answer.playerGold = account.gold;
    answer.playerCash = account.cash;
    answer.playerHeart = account.heart;
    TellKeys(account, answer);
}

} // namespace ox::server
