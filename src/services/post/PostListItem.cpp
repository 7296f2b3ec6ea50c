/*
 * Draws one post and receives it. A press enters Receive, which may first turn aside to the
 * acceptance question and then to the choice of a hero. Both lead back into Receive with the same
 * post, and once nothing is open Request sends it. A granted answer updates the list through Posts
 * and redraws the whole box.
 */
#include "services/post/PostListItem.h"

#include "account/net/RestAPI.h"
#include "engine/core/Format.h"
#include "engine/scene/Binder.h"
#include "foundations/common/text/Localizer.h"
#include "lobby/Scene_Lobby.h"
#include "lobby/home/WorldPanel.h"
#include "lobby/shop/BuyConfirmPanel.h"
#include "lobby/shop/Countdown.h"
#include "lobby/shop/ShopPanel.h"
#include "services/Rewards.h"
#include "services/experience/SelectExpPanel.h"
#include "services/post/PostBoxPanel.h"
#include "services/post/Posts.h"

namespace ox
{
namespace
{

/// A post that lasts this long shows no time.
constexpr int EndlessDays = 365;

std::string TimeLeftText(TimeSpan left)
{
    // From one full day on, the days alone are shown.
    return Format("<size=18>{0}</size>\n{1}", L("TimeLeft"),
                  left.days() > 0 ? ToString(left.days()) + L("Day") : DurationText(left));
}

/// The pictures differ in size.
float IconScale(std::string_view rewardType)
{
    if (rewardType == "Key" || rewardType == "UnitExp")
        return 0.8f;
    return rewardType == "Heart" ? 1.5f : 2;
}

} // namespace

void PostListItem::Set(const PostData& data)
{
    // Must run before _data is replaced. Redrawing the same post keeps the chosen hero, while
    // another post starts without one.
    if (data.id != _data.id)
        _targetUnit = NoHero;
    _data = data;

    titleText->text = L(data.title);
    descText->text = L(data.text);
    amountText->text = ToString(data.rewardAmount);

    const TimeSpan left = data.untilAt_() - DateTime::Now();
    untilAtText->text = TimeLeftText(left);
    // 364 days and some hours still show; from 365 full days the text is hidden.
    untilAtText->SetActive(left.days() < EndlessDays);

    Utility::SetSprite(*rewardIcon, Rewards::SpriteOf(data.rewardType, data.rewardId), true);
    Utility::MakeOriginSize(*rewardIcon);
    rewardIcon->node().localScale = Vec2(IconScale(data.rewardType));
    SetEmpty(false);
}

void PostListItem::SetEmpty(bool empty)
{
    content->SetActive(!empty);
    emptyContent->SetActive(empty);
}

void PostListItem::Receive(const PostData& post, int hero)
{
    // The callback holds copies of post and hero. When it calls Receive again the acceptance is
    // already stored, so the question does not return.
    if (Posts::AskToAccept(post, {this, [=, this] { Receive(post, hero); }}))
        return;

    if (Posts::NeedsHero(post) && hero <= 0)
        ChooseHero(post);
    else
        Request(post, hero);
}

void PostListItem::ChooseHero(const PostData& post)
{
    const auto chosen = [this, post](int hero) {
        // The choice is remembered if the row still shows this post. The receive goes on with the
        // chosen hero either way.
        if (_data.id == post.id)
            _targetUnit = hero;
        Receive(post, hero);
    };
    ShopPanel::Instance->selectExpPanel->ShowFree(post.rewardAmount, {this, chosen});
}

// Takes the post by value, because the coroutine goes on after the await, when a caller's
// reference may no longer be valid.
Task<> PostListItem::Request(PostData post, int hero)
{
    const Ref<ShopPanel> shop = ShopPanel::Instance;
    const bool isExperience = Posts::NeedsHero(post);
    Rewards::SetSpawnPos(rewardIcon->node().position());

    if (isExperience)
        shop->selectExpPanel->SetLoading(true);
    const PostReceiveResponseModel answer = co_await RestAPI::ReceivePost({.postId = post.id, .targetUnit = hero});
    // Ends the loading state before the answer is judged, so a failure releases the panel too.
    if (isExperience)
        shop->selectExpPanel->SetLoading(false);

    if (!answer.isSuccess())
    {
        Scene_Lobby::Instance->popup->Show(answer.failureText());
        co_return;
    }

    if (isExperience)
        shop->buyConfirmPanel->ShowUnitExp(hero, post.rewardAmount);
    // Compares with the coroutine's own copy of the post, so erasing the listed one does not
    // disturb the test.
    Posts::ApplyReceive(answer, [&post](const PostData& other) { return other.id == post.id; });
    WorldPanel::Instance->postBoxPanel->Reload();
}

void PostListItem::Bind(Binder& bind)
{
    bind.Field("titleText", titleText);
    bind.Field("descText", descText);
    bind.Field("amountText", amountText);
    bind.Field("untilAtText", untilAtText);
    bind.Field("rewardIcon", rewardIcon);
    bind.Field("content", content);
    bind.Field("emptyContent", emptyContent);
    bind.Handler("OnClickReceive", &PostListItem::OnClickReceive);
}

} // namespace ox
