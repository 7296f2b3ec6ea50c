#include "server/Routes.h"

#include "server/calls/Calls.h"
#include "server/rules/CatchUp.h"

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

template <auto Serve>
std::string SignedIn(Call& call)
{
    Account account = call.store.LoadAccount(CheckToken(call).uid);
    CatchUp(call, account);
    std::string answer = Succeed(Serve(call, account));
    call.store.SaveAccount(account);
    return answer;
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
