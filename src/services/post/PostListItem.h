#pragma once

#include "account/wire/Responses.h"
#include "engine/core/Task.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"

namespace ox
{

/// A row of the post box: a post, or the note that there is none.
class PostListItem : public Component
{
public:
    Ref<Text> titleText;
    Ref<Text> descText;
    Ref<Text> amountText;
    Ref<Text> untilAtText;
    Ref<Image> rewardIcon;
    /// The two faces.
    Ref<Node> content;
    Ref<Node> emptyContent;

    void Set(const PostData& data);
    void SetEmpty(bool empty);
    /// Receives the post that the row shows at this moment.
    void OnClickReceive() { Receive(_data, _targetUnit); }

    void Bind(Binder& bind) override;

private:
    static constexpr int NoHero = -1;

    // They carry the post and its hero along, since the row may be filled anew while they wait.
    void Receive(const PostData& post, int hero);
    void ChooseHero(const PostData& post);
    Task<> Request(PostData post, int hero);

    PostData _data;
    /// The hero chosen for this post's experience. After a failure the next press sends the same choice.
    int _targetUnit = NoHero;
};

} // namespace ox
