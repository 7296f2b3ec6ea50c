/*
 * Holds the steps that receiving one post and receiving all of them share. AskToAccept comes
 * before a request and ApplyReceive after a granted one; they work on the acceptance marks in
 * ZorvPrefs and the post list in GameManager.
 */
#include "services/post/Posts.h"

#include "account/player/GameManager.h"
#include "account/player/ZorvPrefs.h"
#include "foundations/common/text/Localizer.h"
#include "lobby/Scene_Lobby.h"

namespace ox::Posts
{

std::vector<PostData> All()
{
    const auto& model = GameManager::Get().postModel;
    return model ? model->posts : std::vector<PostData>();
}

bool NeedsHero(const PostData& post)
{
    return post.rewardType == "UnitExp";
}

bool AskToAccept(const PostData& post, Callback<> onAccepted)
{
    // The whole type is part of the key, so each package type has its own mark.
    const std::string acceptedKey = "Package_Accept_" + post.type;
    if (!post.type.starts_with("Package") || ZorvPrefs::GetInt(acceptedKey, 0) != 0)
        return false;

    const auto accept = [=] {
        // Stored before the callback runs, since that leads back here and would otherwise ask
        // again.
        ZorvPrefs::SetInt(acceptedKey, 1);
        onAccepted();
    };
    Scene_Lobby::Instance->popup->Ask(L("PackageAccept"), {onAccepted.owner(), accept});
    return true;
}

void ApplyReceive(const PostReceiveResponseModel& answer, const std::function<bool(const PostData&)>& wasReceived)
{
    GameManager& game = GameManager::Get();
    std::erase_if(game.postModel.value().posts, wasReceived);
    game.HandlePostReceiveResponse(answer);
}

} // namespace ox::Posts
