/*
 * Tells the player's profile, changes names, pays the advert bonus and deletes accounts. A rename
 * settles its price from the old state of the account before SetNames checks and writes the new
 * names. The bonus that AdLog pays is read from the account's adBonus and emptied in the same
 * step.
 */
#include "server/calls/Calls.h"

#include "engine/core/Format.h"
#include "foundations/common/text/BadwordFilter.h"
#include "foundations/common/text/Names.h"

#include <utility>

namespace ox::server
{
namespace
{

constexpr int HighestTitle = 9;

bool IsAllowed(const std::string& name, int title)
{
    return !name.empty() && Utf16Length(name) <= MAX_NAME_LENGTH && Utility::CheckName(name) &&
           !BadwordFilter::Contains(name) && title >= 1 && title <= HighestTitle;
}

/// The game makes a player whose names hold a blank change them, at no cost.
bool MustRename(const Account& account)
{
    // Joining the names adds no blank of its own, so one search covers both.
    return (account.name + account.fortrelName).find(' ') != std::string::npos;
}

} // namespace

void SetNames(Call& call, Account& account, const ChangeNicknameRequestModel& names)
{
    // Both names and both postfixes pass the same test, and a postfix must lie from 1 to
    // HighestTitle. Nothing is written until all checks have passed.
    Require(IsAllowed(names.userName, names.kingPostfix) && IsAllowed(names.fortrelName, names.fortrelPostfix),
            Refusal::BadName);
    // A name that nobody holds falls back to the caller's own uid and passes, as does the name
    // that the caller already has. Only userName must be unique; fortrelName is not looked up.
    Require(call.store.FindUidByName(names.userName).value_or(account.uid) == account.uid, Refusal::NameTaken);

    account.name = names.userName;
    account.fortrelName = names.fortrelName;
    account.kingPostfix = names.kingPostfix;
    account.fortrelPostfix = names.fortrelPostfix;
}

PlayerDataResponseModel GetPlayerInfo(Call&, Account& account)
{
    PlayerDataResponseModel answer;
    answer.name = account.name;
    answer.fortrelName = account.fortrelName;
    answer.kingPostfix = account.kingPostfix;
    answer.fortrelPostfix = account.fortrelPostfix;
    answer.uid = account.uid;
    answer.cash = account.cash;
    answer.gold = account.gold;
    answer.level = account.level;
    answer.exp = account.exp;
    answer.heart = account.heart;
    answer.lastHeartTime = account.lastHeartTime.ToIso();
    answer.bestClearedStage = account.bestClearedStage;
    answer.bestClearedTheme = account.bestClearedTheme;
    answer.currentDeckPreset = account.currentDeckPreset;
    answer.playedCount = account.playedCount;
    answer.winCount = account.winCount;
    answer.eliteRecord = account.eliteRecord;
    answer.tomorrow = account.tomorrow.ToIso();
    answer.hasFreeRename = account.hasFreeRename;
    return answer;
}

ChangeNicknameResponseModel ChangeNickname(Call& call, Account& account)
{
    // This must run before SetNames, since MustRename looks at the names still in use. A forced
    // rename also uses up the free one if it is there.
    if (!account.hasFreeRename && !MustRename(account))
        account.PayCash(RenameCash);
    account.hasFreeRename = false;
    SetNames(call, account, call.Body<ChangeNicknameRequestModel>());

    ChangeNicknameResponseModel answer;
    answer.playerCash = account.cash;
    return answer;
}

ResponseModel AdLog(Call& call, Account& account)
{
    // What the other adverts earn is given by the game itself, or bought in the shop.
    if (call.Body<AdRequestModel>().type == "GameOverAdBonus")
        account.Receive(std::exchange(account.adBonus, {}));
    return {};
}

ResponseModel LeftAccount(Call& call, Account& account)
{
    call.store.DeleteAccount(account.uid);
    return {};
}

} // namespace ox::server
