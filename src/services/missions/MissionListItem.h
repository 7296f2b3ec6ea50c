#pragma once

#include "engine/core/Task.h"
#include "engine/ui/Button.h"
#include "foundations/ui/displays/Conditional.h"
#include "foundations/ui/displays/ImageTextPair.h"

namespace ox
{

class ResourceMission;

/// A chapter mission in the profile's list.
class MissionListItem : public Component
{
public:
    Ref<Text> content;
    Ref<Text> progressText;
    Ref<Image> progressGauge;
    /// 1 once the mission is reached.
    Ref<ConditionalRoot> conditionalRoot;
    /// There until the mission is claimed.
    Ref<Button> rewardButton;
    /// Rewards beyond their number are not shown.
    std::vector<Ref<ImageTextPair>> rewardPair;
    /// Takes the button's place.
    Ref<Node> rightBox;
    Ref<Text> rightBoxText;
    Ref<Node> clearedObject;

    const ResourceMission* resMission = nullptr;

    void Set(const ResourceMission& mission);
    /// Claims the mission that the row shows at this moment.
    Task<> OnClick();

    void Bind(Binder& bind) override;

private:
    void ShowRewards();
};

} // namespace ox
