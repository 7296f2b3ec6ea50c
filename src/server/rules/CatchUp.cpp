#include "server/rules/CatchUp.h"

#include "server/rules/Missions.h"
#include "server/rules/Shop.h"

namespace ox::server
{

void CatchUp(Call& call, Account& account)
{
    account.RecoverHearts(call.now);
    std::erase_if(account.posts, [&](const Post& post) { return post.untilAt <= call.now; });
    Missions::Review(account, call.now);

    // Any other date is past, or was set by a clock that ran ahead.
    const DateTime tomorrow = call.today() + TimeSpan::FromDays(1);
    if (account.tomorrow != tomorrow)
    {
        account.tomorrow = tomorrow;
        Shop::Restock(call, account);
        Missions::HandOutDailies(call, account);
    }
}

} // namespace ox::server
