/*
 * Answers the building calls, which buy points with gold and spend them on building levels. The
 * calls that change levels build a complete list and hand it to SetLevels, the one place that
 * checks and stores it. GetBuildingInfo then makes the answer, so it shows the account after the
 * change.
 */
#include "server/calls/Calls.h"

#include "foundations/common/Constants.h"
#include "foundations/data/ResourceBuilding.h"

#include <numeric>

namespace ox::server
{
namespace
{

int PointsSpent(const std::vector<int>& levels)
{
    return std::reduce(levels.begin(), levels.end());
}

BuildingResponseModel SetLevels(Call& call, Account& account, const std::vector<int>& levels)
{
    Require(std::ssize(levels) == BuildingCount, Refusal::BadRequest);
    // The range check comes before the sum, because a negative level would otherwise pay for a
    // high one: 5 and -3 would cost just 2 points.
    for (const int level : levels)
        Require(level >= 0 && level <= ResourceBuilding::MaxLevel, Refusal::BadRequest);
    Require(PointsSpent(levels) <= account.buildingPoint, Refusal::NotEnoughPoints);

    account.buildingLevels = levels;
    return GetBuildingInfo(call, account);
}

} // namespace

BuildingResponseModel GetBuildingInfo(Call&, Account& account)
{
    BuildingResponseModel answer;
    answer.buildingLevels = account.buildingLevels;
    answer.buildingPoint = account.buildingPoint;
    answer.remainPoint = account.buildingPoint - PointsSpent(account.buildingLevels);
    answer.playerGold = account.gold;
    return answer;
}

BuildingResponseModel UpgradeBuilding(Call& call, Account& account)
{
    const auto request = call.Body<BuildingRequestModel>();
    Require(request.idx >= 0 && request.idx < BuildingCount, Refusal::BadRequest);
    std::vector<int> levels = account.buildingLevels;
    // The level sent replaces the old one and is not added to it, so a lower level gives points
    // back.
    levels.at(request.idx) = request.level;
    return SetLevels(call, account, levels);
}

BuildingResponseModel BuyBuildingPoint(Call& call, Account& account)
{
    Require(account.buildingPoint < account.level, Refusal::PlayerLevelTooLow);
    // The price depends on the points held before this one, so it is paid before the count goes
    // up.
    account.PayGold(Constants::GetBuildingPointCost(account.buildingPoint));
    ++account.buildingPoint;
    return GetBuildingInfo(call, account);
}

BuildingResponseModel ResetBuildingPoint(Call& call, Account& account)
{
    return SetLevels(call, account, std::vector<int>(BuildingCount));
}

BuildingResponseModel SaveBuilding(Call& call, Account& account)
{
    return SetLevels(call, account, call.Body<BuildingRequestModel>().levels);
}

} // namespace ox::server
