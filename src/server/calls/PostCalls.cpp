/*
 * Lists the posts held by an account and hands over their rewards, one post at a time or all
 * together. Exp needs a hero to go to, so ReceiveAll leaves such posts in place and ReceiveOne
 * takes the hero from the request. A received post is erased, which is what stops it from paying
 * twice.
 */
#include "server/calls/Calls.h"

#include <algorithm>

namespace ox::server
{
namespace
{

bool NeedsHero(const Post& post)
{
    return post.rewardType == "UnitExp";
}

void GiveGoods(const Post& post, Account& account)
{
    // For a key, rewardId picks the box and rewardAmount is the number of keys.
    if (post.rewardType == "Key")
        AddTo(account.GetBox(post.rewardId).keys, post.rewardAmount);
    else
        account.Give(post.rewardType, post.rewardAmount);
}

void ReceiveAll(Account& account)
{
    for (const Post& post : account.posts)
        if (!NeedsHero(post))
            GiveGoods(post, account);
    // Erasing uses the same test as giving, so exactly the posts that were paid out go. It is a
    // separate pass because erasing inside the loop would invalidate its iterators.
    std::erase_if(account.posts, [](const Post& post) { return !NeedsHero(post); });
}

void ReceiveOne(const PostReceiveRequestModel& request, Account& account, PostReceiveResponseModel& answer)
{
    const auto post = std::ranges::find_if(account.posts, [&](const Post& held) { return held.id == request.postId; });
    Require(post != account.posts.end(), Refusal::Expired);
    if (NeedsHero(*post))
    {
        Card& card = account.GetGrowingCard(request.targetUnit);
        AddTo(card.exp, post->rewardAmount);
        answer.targetUnit = card.unitId;
        answer.unitExp = card.exp;
    }
    else
        GiveGoods(*post, account);
    // The erase comes last, since the reward is read through this iterator.
    account.posts.erase(post);
}

} // namespace

PostResponseModel GetAllPosts(Call&, Account& account)
{
    PostResponseModel answer;
    for (const Post& post : account.posts)
        answer.posts.push_back({post.id, post.type, post.title, post.text, post.rewardType, post.rewardId,
                                post.rewardAmount, post.untilAt.ToIso()});
    return answer;
}

PostReceiveResponseModel ReceivePost(Call& call, Account& account)
{
    const auto request = call.Body<PostReceiveRequestModel>();
    PostReceiveResponseModel answer;
    if (request.receiveAll)
        ReceiveAll(account);
    else
        ReceiveOne(request, account, answer);
    TellPurse(account, answer);
    return answer;
}

} // namespace ox::server
