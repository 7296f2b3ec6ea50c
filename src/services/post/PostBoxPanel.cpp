/*
 * Lists the posts and receives them together. Reload draws a copy of the list from Posts, with a
 * single row for the note when it is empty. A press on the button runs ReceiveAll, which first
 * settles any open question of acceptance, then sends one request, updates the list and redraws.
 */
#include "services/post/PostBoxPanel.h"

#include "account/net/RestAPI.h"
#include "engine/scene/Binder.h"
#include "lobby/Scene_Lobby.h"
#include "services/Rewards.h"
#include "services/post/PostListItem.h"
#include "services/post/Posts.h"

#include <algorithm>

namespace ox
{

void PostBoxPanel::Show()
{
    Scene_Lobby::Instance->OpenWindow(*this);
    Reload();
    tableView->ScrollsToTop();
}

void PostBoxPanel::Hide()
{
    Scene_Lobby::Instance->FetchPost();
    Scene_Lobby::Instance->CloseWindow(*this);
}

void PostBoxPanel::Reload()
{
    const std::vector<PostData> posts = Posts::All();
    receiveAllButton->SetActive(!posts.empty());

    const auto fillRow = [posts](int index, Node& row) {
        PostListItem& item = *row.Get<PostListItem>();
        if (posts.empty())
            item.SetEmpty(true);
        else
            item.Set(posts[index]);
    };
    // At least one row, since the note needs a row to stand in.
    tableView->Initialize(std::max(static_cast<int>(posts.size()), 1), {this, fillRow});
}

bool PostBoxPanel::CheckAcceptable()
{
    // Asks one question at a time. A yes starts over and finds the next kind not yet accepted, so
    // two new kinds mean two questions before anything is sent.
    for (const PostData& post : Posts::All())
        if (Posts::AskToAccept(post, {this, [this] { OnClickReceiveAll(); }}))
            return true;
    return false;
}

void PostBoxPanel::OnClickReceiveAll()
{
    _receipt.Run([this] { return ReceiveAll(); });
}

Task<> PostBoxPanel::ReceiveAll()
{
    if (Posts::All().empty() || CheckAcceptable())
        co_return;

    Rewards::SetSpawnPos(node().position());
    const PostReceiveResponseModel answer = co_await RestAPI::ReceivePost({.receiveAll = true});
    if (!answer.isSuccess())
    {
        Scene_Lobby::Instance->popup->Show(answer.failureText());
        co_return;
    }

    // Takes off the list what receiving everything covers; posts that need a hero stay for their
    // own rows.
    Posts::ApplyReceive(answer, std::not_fn(Posts::NeedsHero));
    Reload();
}

void PostBoxPanel::Bind(Binder& bind)
{
    bind.Field("tableView", tableView);
    bind.Field("receiveAllButton", receiveAllButton);
    bind.Handler("Hide", &PostBoxPanel::Hide);
    bind.Handler("OnClickReceiveAll", &PostBoxPanel::OnClickReceiveAll);
}

} // namespace ox
