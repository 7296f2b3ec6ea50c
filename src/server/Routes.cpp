#include "server/Routes.h"

#include "server/calls/Calls.h"
#include "server/rules/CatchUp.h"

#include "engine/core/Crypto.h"

namespace ox::server
{
namespace
{

std::string Succeed(auto answer)
{
    answer.code = ResponseCode::Success;
    return ToJson(answer);
}

template <auto Serve>
std::string Open(Call& call)
{
    return Succeed(Serve(call));
}

/// So many deals past their key's life are forgotten with each new one, which keeps up with any pace of play.
constexpr int DealsForgottenPerDeal = 4;
/// A key is the game's to choose, within reason.
constexpr std::size_t LongestDealKey = 100;

/// A deal whose answer the game may have lost, and so may send again under the same key. The sign-in's answers hold
/// tokens, which are kept nowhere in the clear, and a sign-in may be repeated anyway.
bool IsKeptDeal(const Call& call)
{
    return !call.request.dealKey.empty() && call.request.method != "GET" && !call.request.path.starts_with("/auth");
}

/// What a deal's key is bound to: the method, the path and a digest of the body.
std::string RequestOf(const Call& call)
{
    return call.request.method + " " + call.request.path + " " + Crypto::Sha256(call.request.body);
}

/// Records kept before keys were bound to their bodies hold the method and the path only.
bool IsSameRequest(const std::string& kept, const Call& call)
{
    const std::string request = RequestOf(call);
    return kept == request || kept == request.substr(0, request.rfind(' '));
}

std::string Carry(Call& call, const std::string& uid, std::string (*carryOut)(Call&, const std::string&))
{
    if (!IsKeptDeal(call))
        return carryOut(call, uid);

    const std::string& key = call.request.dealKey;
    Require(key.size() <= LongestDealKey, Refusal::BadRequest);
    // Calls go one at a time, so a repeat that came while the first was carried out finds its answer here.
    if (std::optional<Store::Deal> done = call.store.FindDeal(uid, key))
    {
        Require(IsSameRequest(done->request, call), Refusal::KeyReused);
        call.replayed = true;
        return done->answer;
    }
    std::string answer = carryOut(call, uid);
    call.store.DeleteDealsMadeBefore(call.now - call.tuning.dealKeyLife, DealsForgottenPerDeal);
    // A deleted account takes its deals with it; a repeat of the deletion finds no account.
    if (call.store.HasAccount(uid))
        call.store.SaveDeal(uid, key, {RequestOf(call), answer}, call.now);
    return answer;
}

template <auto Serve>
std::string SignedIn(Call& call)
{
    return Carry(call, CheckToken(call).uid, [](Call& call, const std::string& uid) {
        Account account = call.store.LoadAccount(uid);
        CatchUp(call, account);
        std::string answer = Succeed(Serve(call, account));
        call.store.SaveAccount(account);
        return answer;
    });
}

struct Entry
{
    std::string_view method;
    std::string_view path;
    std::string (*serve)(Call&);
};

constexpr Entry Entries[] = {
    {"GET", "/auth", Open<Auth>},
    {"POST", "/auth/login", SignedIn<Login>},
    {"POST", "/auth/register", Open<Register>},
    {"POST", "/auth/transfer/code", SignedIn<GetAccountTransferCode>},
    {"POST", "/auth/transfer", Open<AccountTransfer>},

    {"GET", "/player", SignedIn<GetPlayerInfo>},
    // Catching up has recovered the hearts already.
    {"POST", "/player/heart/recover", SignedIn<GetPlayerInfo>},
    {"POST", "/player/rename", SignedIn<ChangeNickname>},
    {"POST", "/player/ad", SignedIn<AdLog>},
    {"DELETE", "/player", SignedIn<LeftAccount>},

    {"GET", "/player/building", SignedIn<GetBuildingInfo>},
    {"PUT", "/player/building", SignedIn<UpgradeBuilding>},
    {"POST", "/player/building/point", SignedIn<BuyBuildingPoint>},
    {"DELETE", "/player/building/point", SignedIn<ResetBuildingPoint>},
    {"PUT", "/player/building/save", SignedIn<SaveBuilding>},

    {"GET", "/card/all", SignedIn<GetAllCards>},
    {"PUT", "/card", SignedIn<UpgradeCard>},
    {"GET", "/deck", SignedIn<GetDeck>},
    {"POST", "/deck", SignedIn<AddToDeck>},
    {"DELETE", "/deck", SignedIn<RemoveFromDeck>},
    {"POST", "/deck/set", SignedIn<SetDeck>},

    {"POST", "/game/start", SignedIn<GameStart>},
    {"POST", "/game/complete", SignedIn<GameComplete>},
    {"POST", "/game/revive", SignedIn<GameRevive>},
    {"GET", "/game/ranking", SignedIn<GetRanking>},

    {"GET", "/shop", SignedIn<GetShop>},
    {"POST", "/shop", SignedIn<BuyShopItem>},

    {"GET", "/mission", SignedIn<GetAllMissions>},
    {"GET", "/mission/check", SignedIn<CheckMission>},
    {"POST", "/mission/reward", SignedIn<GetMissionReward>},
    {"POST", "/mission/reward/goal", SignedIn<GetMissionGoalReward>},

    {"GET", "/post", SignedIn<GetAllPosts>},
    {"POST", "/post/receive", SignedIn<ReceivePost>},
};

} // namespace

std::string Route(Call& call)
{
    for (const Entry& entry : Entries)
        if (entry.method == call.request.method && entry.path == call.request.path)
            return entry.serve(call);
    throw Refusal::BadRequest;
}

} // namespace ox::server
