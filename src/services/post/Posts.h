#pragma once

#include "account/wire/Responses.h"
#include "engine/core/Callback.h"

#include <functional>
#include <vector>

/// What receiving one post and receiving them all have in common.
namespace ox::Posts
{

/// A copy of the list; empty before it is fetched.
std::vector<PostData> All();

/// It brings experience, for a hero whom the player chooses.
bool NeedsHero(const PostData& post);

/// Each kind of package must be accepted once. True when this post needs that: the question is then shown, and a yes
/// is remembered and calls `onAccepted`.
bool AskToAccept(const PostData& post, Callback<> onAccepted);

/// Takes a granted receive into the player's state, and the posts that it covered off the list.
void ApplyReceive(const PostReceiveResponseModel& answer, const std::function<bool(const PostData&)>& wasReceived);

} // namespace ox::Posts
