/*
 * Turns the game's calls into web requests and sends again the deals an earlier session left open.
 * A typical call writes its request model as JSON, adds the session's access token and leaves the
 * rest to Web, so the token has to be set before a call that needs it is made. Calls that must
 * control their key, their context or when their deal is closed use Web::Send and name those
 * settings. Open deals are sent again one after another, and the caller closes them once their
 * outcome has been applied.
 */
#include "account/net/RestAPI.h"

#include "account/net/Web.h"
#include "account/player/ZorvPrefs.h"
#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/platform/Application.h"
#include "foundations/common/text/Localizer.h"

namespace ox::RestAPI
{
namespace
{

// Completes with no value, which a caller can tell from a response that reports a failure.
Task<std::optional<ResponseModel>> NoAnswer(Owner)
{
    co_return std::nullopt;
}

} // namespace

// Refers to the session's own value, so a reference that is kept sees later changes, including the
// token being cleared.
const std::optional<std::string>& accessToken()
{
    return Session::Get().accessToken;
}

void SetAccessToken(std::string token)
{
    // Copied here and moved on the next line; the other way round the session could be left with
    // an emptied string. The session's copy serves the calls of this run, the stored one the
    // automatic login of the next start. It is stored outside the account's keys because that
    // login reads it before the account's prefix is set.
    Session::Get().accessToken = token;
    ZorvPrefs::SetString(PrefKey::AccessToken, std::move(token), false);
}

void ClearAccessToken()
{
    Session::Get().accessToken.reset();
    // The Web::Send calls below are made under signIn, so it is renewed together with the token
    // they carried.
    Session::Get().signIn.Renew();
    ZorvPrefs::DeleteKey(PrefKey::AccessToken, false);
}

Task<AuthResponseModel> Auth(const std::string& id)
{
    // Runs under the process and not under signIn, since this is the step a sign-in begins with.
    return Web::Authenticate(Owner::Process(), id, true);
}

Task<AuthResponseModel> Login(const std::string& token)
{
    // Describes the device as it is at this moment. The token is a parameter, though the login
    // scene has already put the same one in the session.
    const LoginRequestModel request{.locale = Localizer::NameOf(Localizer::Instance().currentLocale()),
                                    .platform = Application::platform(),
                                    .deviceInfo = Application::deviceModel(),
                                    .version = Application::version()};
    return Web::Post<AuthResponseModel>("/auth/login", ToJson(request), token);
}

Task<ResponseModel> Register(const RegisterRequestModel& request)
{
    // Goes without a token, because the account does not exist yet: the type and id in the request
    // say whose it will be.
    return Web::Post<ResponseModel>("/auth/register", ToJson(request), std::nullopt);
}

Task<PlayerDataResponseModel> GetPlayerInfo()
{
    return Web::Get<PlayerDataResponseModel>("/player", accessToken());
}

/// Polled by the lobby, and the same whenever it comes: it goes without a key and is never sent again by itself, so
/// that no deal of the player's waits behind its sendings for more than one call's deadline.
Task<PlayerDataResponseModel> RecoverHeart()
{
    return Web::Post<PlayerDataResponseModel>("/player/heart/recover", "", accessToken(), "");
}

Task<ChangeNicknameResponseModel> ChangeNickname(const ChangeNicknameRequestModel& request)
{
    return Web::Post<ChangeNicknameResponseModel>("/player/rename", ToJson(request), accessToken());
}

Task<ResponseModel> AdLog(const AdRequestModel& request)
{
    return Web::Post<ResponseModel>("/player/ad", ToJson(request), accessToken());
}

Task<ResponseModel> LeftAccount()
{
    return Web::Delete<ResponseModel>("/player", "", accessToken());
}

Task<BuildingResponseModel> GetBuildingInfo()
{
    return Web::Get<BuildingResponseModel>("/player/building", accessToken());
}

Task<BuildingResponseModel> UpgradeBuilding(const BuildingRequestModel& request)
{
    return Web::Put<BuildingResponseModel>("/player/building", ToJson(request), accessToken());
}

Task<BuildingResponseModel> BuyBuildingPoint()
{
    return Web::Post<BuildingResponseModel>("/player/building/point", "", accessToken());
}

Task<BuildingResponseModel> ResetBuildingPoint()
{
    // Shares its path with BuyBuildingPoint, and only the verb tells them apart: Post buys a
    // point, Delete resets them.
    return Web::Delete<BuildingResponseModel>("/player/building/point", "", accessToken());
}

Task<BuildingResponseModel> SaveBuilding(const BuildingRequestModel& request)
{
    return Web::Put<BuildingResponseModel>("/player/building/save", ToJson(request), accessToken());
}

Task<CardListResponseModel> GetAllCards()
{
    return Web::Get<CardListResponseModel>("/card/all", accessToken());
}

Task<CardResponseModel> UpgradeCard(const DeckRequestModel& request)
{
    return Web::Put<CardResponseModel>("/card", ToJson(request), accessToken());
}

Task<DeckResponseModel> GetDeck()
{
    return Web::Get<DeckResponseModel>("/deck", accessToken());
}

Task<DeckResponseModel> AddToDeck(const DeckRequestModel& request)
{
    // Adding and removing a card use the same path with Post and Delete, while SetDeck has a path
    // of its own.
    return Web::Post<DeckResponseModel>("/deck", ToJson(request), accessToken());
}

Task<DeckResponseModel> RemoveFromDeck(const DeckRequestModel& request)
{
    return Web::Delete<DeckResponseModel>("/deck", ToJson(request), accessToken());
}

Task<DeckResponseModel> SetDeck(const DeckRequestModel& request)
{
    return Web::Post<DeckResponseModel>("/deck/set", ToJson(request), accessToken());
}

Task<ShopResponseModel> GetShop()
{
    return Web::Get<ShopResponseModel>("/shop", accessToken());
}

Task<BuyResponseModel> BuyShopItem(const BuyRequestModel& request)
{
    return Web::Post<BuyResponseModel>("/shop", ToJson(request), accessToken());
}

Task<PostResponseModel> GetAllPosts()
{
    return Web::Get<PostResponseModel>("/post", accessToken());
}

Task<PostReceiveResponseModel> ReceivePost(const PostReceiveRequestModel& request)
{
    return Web::Post<PostReceiveResponseModel>("/post/receive", ToJson(request), accessToken());
}

Task<GameStartResponseModel> GameStart(const GameStartRequestModel& request, std::string context)
{
    // With closesOnSuccess off, a successful start stays in the journal after its answer, until
    // CloseRunStart is called with its key. The context is kept beside it, so that the outcome can
    // still be applied after a restart.
    return Web::Send<GameStartResponseModel>(Session::Get().signIn, {.verb = "Post",
                                                                     .uri = "/game/start",
                                                                     .json = ToJson(request),
                                                                     .accessToken = accessToken(),
                                                                     .dealKey = Web::NewDealKey(),
                                                                     .context = std::move(context),
                                                                     .closesOnSuccess = false,
                                                                     .appliesRecord = true});
}

Task<GameResponseModel> GameComplete(const GameCompleteRequestModel& request)
{
    return Web::Post<GameResponseModel>("/game/complete", ToJson(request), accessToken());
}

int TakeDealsDoneAfterLeaving()
{
    return Web::TakeDealsDoneAfterLeaving();
}

std::string NewDealKey()
{
    return Web::NewDealKey();
}

namespace
{

/// A deal older than the server's keys might be carried out a second time, and is not sent again.
bool MaySendAgain(const DealJournal::OpenDeal& deal)
{
    // With a key life of 24 hours, which is 86,400,000 milliseconds, a deal made 23 hours ago is
    // sent again, and one made exactly 24 hours ago is not. If the server keeps no keys, none is
    // sent again, whatever its age.
    return Web::ServerKeepsDealKeys() &&
           DateTime::Now().milliseconds - deal.madeAt < DealJournal::KeyLifeMilliseconds();
}

Task<SettledDeal> SendAgain(Owner, DealJournal::OpenDeal deal)
{
    // A copy, since the deal's fields are still needed for the request below. The caller gets it
    // back even when nothing is sent.
    SettledDeal settled{.deal = deal};
    if (!MaySendAgain(deal))
    {
        // Struck off here, or it would be read and passed over again at each later attempt.
        DealJournal::Close(Web::AccountOnDevice(), deal.key);
        co_return settled;
    }
    // Sent under its first key, by which the server can recognise a deal it has already carried
    // out; a new key would make it a second deal. The token is the current one, as the journal
    // keeps none. It is tried once, and a success leaves it in the journal until the caller has
    // applied it.
    settled.answer = co_await Web::Send<ResponseModel>(Session::Get().signIn, {.verb = deal.verb,
                                                                               .uri = deal.uri,
                                                                               .json = deal.json,
                                                                               .accessToken = accessToken(),
                                                                               .dealKey = deal.key,
                                                                               .context = deal.context,
                                                                               .resends = false,
                                                                               .closesOnSuccess = false,
                                                                               .appliesRecord = true});
    // A failure that may still have reached the server matches neither case, so the outcome keeps
    // its initial value and the deal is not taken for undone.
    if (settled.answer.isSuccess())
        settled.outcome = SettledDeal::Outcome::Done;
    else if (!settled.answer.mayHaveGoneThrough)
        settled.outcome = SettledDeal::Outcome::NotDone;
    co_return settled;
}

Task<std::vector<SettledDeal>> SendAllAgain(Owner)
{
    std::vector<SettledDeal> settled;
    // Read returns a copy, so striking a deal off during the loop does not disturb it. Each answer
    // is awaited before the next sending, which keeps the deals in the order they were made, and a
    // failure does not stop those that follow.
    for (DealJournal::OpenDeal& deal : DealJournal::Read(Web::AccountOnDevice()))
        settled.push_back(co_await SendAgain(Owner::Process(), std::move(deal)));
    co_return settled;
}

} // namespace

Task<std::vector<SettledDeal>> SendOpenDealsAgain()
{
    return SendAllAgain(Owner::Process());
}

void CloseSettledDeal(const SettledDeal& settled)
{
    // To be called after the outcome has been applied: a game killed in between then finds the
    // deal still open and sends it again under the same key. A key that is no longer in the
    // journal changes nothing.
    DealJournal::Close(Web::AccountOnDevice(), settled.deal.key);
}

void CloseRunStart(const std::string& dealKey)
{
    // Completes what GameStart leaves open. A run with an empty key has no start to strike off.
    if (!dealKey.empty())
        DealJournal::Close(Web::AccountOnDevice(), dealKey);
}

Task<GameResponseModel> GameComplete(const GameCompleteRequestModel& request, std::string dealKey)
{
    // The key comes from the caller, who can keep it with the report and later hand both to
    // SendStoredReport, so that the two sendings count as one deal.
    return Web::Post<GameResponseModel>("/game/complete", ToJson(request), accessToken(), std::move(dealKey));
}

Task<GameResponseModel> SendStoredReport(std::string json, std::string dealKey)
{
    // The stored text is sent as it is and not rebuilt from a model, so the request stays the same
    // as when it was written. It is tried once per call.
    return Web::Send<GameResponseModel>(Session::Get().signIn, {.verb = "Post",
                                                                .uri = "/game/complete",
                                                                .json = std::move(json),
                                                                .accessToken = accessToken(),
                                                                .dealKey = std::move(dealKey),
                                                                .resends = false});
}

Task<GameResponseModel> GameRevive(std::string context)
{
    // The request has no body, so nothing in it says which run is revived. The context does: the
    // journal compares it too, and so keeps the revives of two runs apart.
    return Web::Send<GameResponseModel>(Session::Get().signIn, {.verb = "Post",
                                                                .uri = "/game/revive",
                                                                .accessToken = accessToken(),
                                                                .dealKey = Web::NewDealKey(),
                                                                .context = std::move(context),
                                                                .appliesRecord = true});
}

Task<RankingResponseModel> GetRanking(int theme, bool useCache)
{
    return Web::Get<RankingResponseModel>(Format("/game/ranking?theme={0}&useCache={1}", theme, useCache),
                                          accessToken());
}

Task<MissionResponseModel> GetAllMissions()
{
    return Web::Get<MissionResponseModel>("/mission", accessToken());
}

Task<MissionResponseModel> CheckMission(const std::vector<std::string>& condTypes)
{
    // The types "A" and "B" give "/mission/check?condTypes=A&condTypes=B", and an empty list
    // leaves nothing after the question mark. They are inserted as they stand, so they must be fit
    // for a query.
    std::vector<std::string> query;
    for (const std::string& type : condTypes)
        query.push_back("condTypes=" + type);
    return Web::Get<MissionResponseModel>("/mission/check?" + Join(query, "&"), accessToken());
}

Task<MissionRewardResponseModel> GetMissionReward(const MissionRewardRequestModel& request)
{
    return Web::Post<MissionRewardResponseModel>("/mission/reward", ToJson(request), accessToken());
}

Task<MissionRewardResponseModel> GetMissionGoalReward()
{
    return Web::Post<MissionRewardResponseModel>("/mission/reward/goal", "", accessToken());
}

Task<TransferCodeResponseModel> GetAccountTransferCode()
{
    return Web::Post<TransferCodeResponseModel>("/auth/transfer/code", "", accessToken());
}

Task<TransferCodeResponseModel> AccountTransfer(const TransferRequestModel& request)
{
    // The session may hold no token here, as a transfer can be asked for before any login. The
    // account is named by the type, id and secret code in the request.
    return Web::Post<TransferCodeResponseModel>("/auth/transfer", ToJson(request), accessToken());
}

Task<std::optional<ResponseModel>> AddExp(const TestRequestModel&)
{
    // Nothing is sent and the request is ignored, here and in the Add calls below. Their callers
    // have to check for a value before reading the response.
    return NoAnswer(Owner::Process());
}

Task<std::optional<ResponseModel>> AddGold(const TestRequestModel&)
{
    return NoAnswer(Owner::Process());
}

Task<std::optional<ResponseModel>> AddCash(const TestRequestModel&)
{
    return NoAnswer(Owner::Process());
}

Task<std::optional<ResponseModel>> AddHeart(const TestRequestModel&)
{
    return NoAnswer(Owner::Process());
}

Task<std::optional<ResponseModel>> AddCard(const TestRequestModel&)
{
    return NoAnswer(Owner::Process());
}

Task<std::optional<ResponseModel>> AddRanking(const TestRequestModel&)
{
    return NoAnswer(Owner::Process());
}

Task<std::optional<ResponseModel>> AddCardExp(const DeckRequestModel&)
{
    return NoAnswer(Owner::Process());
}

} // namespace ox::RestAPI
