#pragma once

#include "account/net/DealJournal.h"
#include "account/wire/GameCompleteRequestModel.h"
#include "account/wire/Responses.h"
#include "engine/core/Task.h"

/// The calls of the game server. Each ends with an answer in a later frame, whatever goes wrong, and changes no state.
/// A call goes on when whoever awaits it is gone.
///
///     const ShopResponseModel shop = co_await RestAPI::GetShop();
///     if (!shop.isSuccess())
///         popup->Show(shop.failureText());
namespace ox::RestAPI
{

/// What the calls are sent with; absent before a login and after a logout.
const std::optional<std::string>& accessToken();
/// Sends the token from now on, and keeps it on the device for the next start.
void SetAccessToken(std::string token);
/// Logs out: drops the token, here and on the device. A renewal that is under way will not bring it back.
void ClearAccessToken();

/// Trades a sign-in id for a token. It is the caller's to keep.
Task<AuthResponseModel> Auth(const std::string& id);
Task<AuthResponseModel> Login(const std::string& token);
Task<ResponseModel> Register(const RegisterRequestModel& request);

Task<PlayerDataResponseModel> GetPlayerInfo();
Task<PlayerDataResponseModel> RecoverHeart();
Task<ChangeNicknameResponseModel> ChangeNickname(const ChangeNicknameRequestModel& request);
Task<ResponseModel> AdLog(const AdRequestModel& request);
Task<ResponseModel> LeftAccount();

Task<BuildingResponseModel> GetBuildingInfo();
Task<BuildingResponseModel> UpgradeBuilding(const BuildingRequestModel& request);
Task<BuildingResponseModel> BuyBuildingPoint();
Task<BuildingResponseModel> ResetBuildingPoint();
Task<BuildingResponseModel> SaveBuilding(const BuildingRequestModel& request);

Task<CardListResponseModel> GetAllCards();
Task<CardResponseModel> UpgradeCard(const DeckRequestModel& request);
Task<DeckResponseModel> GetDeck();
Task<DeckResponseModel> AddToDeck(const DeckRequestModel& request);
Task<DeckResponseModel> RemoveFromDeck(const DeckRequestModel& request);
Task<DeckResponseModel> SetDeck(const DeckRequestModel& request);

Task<ShopResponseModel> GetShop();
Task<BuyResponseModel> BuyShopItem(const BuyRequestModel& request);
Task<PostResponseModel> GetAllPosts();
Task<PostReceiveResponseModel> ReceivePost(const PostReceiveRequestModel& request);

/// The context is kept with the deal, for the lobby to begin the run with should its answer come only at a later
/// sign-in.
Task<GameStartResponseModel> GameStart(const GameStartRequestModel& request, std::string context = "");
Task<GameResponseModel> GameComplete(const GameCompleteRequestModel& request);
/// How many deals of the account that logged in were carried out after its player had signed out, since they were
/// last told. Forgets them.
int TakeDealsDoneAfterLeaving();
/// A key of its own for a deal, to send it again under.
std::string NewDealKey();

/// A deal written down on the device whose outcome the game had not learnt, sent again at its account's sign-in.
struct SettledDeal
{
    enum class Outcome
    {
        Done,
        NotDone,
        /// Still unknown: no answer came, or the deal is older than the server's keys and cannot be sent again.
        Unknown,
    };
    DealJournal::OpenDeal deal;
    Outcome outcome = Outcome::Unknown;
    /// Its answer, when one came.
    ResponseModel answer;
};
/// Sends each open deal of the account that signed in again under its key, one after another, and tells what became
/// of them; the totals are read again afterwards. Those of other accounts stay as they are.
/// A deal found done stays written down until its caller has applied it, so that a kill in between loses nothing.
Task<std::vector<SettledDeal>> SendOpenDealsAgain();
void CloseSettledDeal(const SettledDeal& settled);
/// A run has begun and is saved: the start that paid for it has been applied. Other starts that may have gone through
/// stay written down for the next sign-in.
void CloseRunStart(const std::string& dealKey);
/// The same report sent again, under the key it went out with first, so that it is paid once.
Task<GameResponseModel> GameComplete(const GameCompleteRequestModel& request, std::string dealKey);
/// A stored report, sent as it was stored, so that a key given again comes with the same request. The player did not
/// ask for it just now: a lost answer leaves it stored for the next launch.
Task<GameResponseModel> SendStoredReport(std::string json, std::string dealKey);
/// The context is kept with the deal, for the lobby to revive the stored run with should its answer come only at a
/// later sign-in.
Task<GameResponseModel> GameRevive(std::string context = "");
Task<RankingResponseModel> GetRanking(int theme, bool useCache);

Task<MissionResponseModel> GetAllMissions();
Task<MissionResponseModel> CheckMission(const std::vector<std::string>& condTypes);
Task<MissionRewardResponseModel> GetMissionReward(const MissionRewardRequestModel& request);
Task<MissionRewardResponseModel> GetMissionGoalReward();

Task<TransferCodeResponseModel> GetAccountTransferCode();
Task<TransferCodeResponseModel> AccountTransfer(const TransferRequestModel& request);

// For the development buttons. They send nothing, and end at once without an answer.
Task<std::optional<ResponseModel>> AddExp(const TestRequestModel&);
Task<std::optional<ResponseModel>> AddGold(const TestRequestModel&);
Task<std::optional<ResponseModel>> AddCash(const TestRequestModel&);
Task<std::optional<ResponseModel>> AddHeart(const TestRequestModel&);
Task<std::optional<ResponseModel>> AddCard(const TestRequestModel&);
Task<std::optional<ResponseModel>> AddRanking(const TestRequestModel&);
Task<std::optional<ResponseModel>> AddCardExp(const DeckRequestModel&);

} // namespace ox::RestAPI
