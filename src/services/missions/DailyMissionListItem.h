#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Task.h"
#include "engine/ui/Button.h"
#include "foundations/ui/displays/Conditional.h"
#include "foundations/ui/displays/ImageTextPair.h"

namespace ox
{

class ResourceMission;

/// A row of the mission window: a mission or, last in the list, the time until the next ones are handed out.
class DailyMissionListItem : public Component
{
public:
    Ref<Text> content;
    Ref<Text> progressText;
    Ref<Text> timeText;
    Ref<Text> nextText;
    Ref<Image> progressGauge;
    /// 1 once the mission is reached.
    Ref<ConditionalImage> gaugeCond;
    /// A daily mission's rewards.
    Ref<ImageTextPair> keyPair;
    Ref<ImageTextPair> rewardPair;
    /// A hero mission's reward, with the hero as its first other image, and the mark on such a row.
    Ref<ImageTextPair> unitPair;
    Ref<Image> newImage;
    Ref<Button> rewardButton;
    /// The two halves of a mission, and what the last row shows in their place.
    Ref<Node> leftBox;
    Ref<Node> rightBox;
    Ref<Node> nextObj;

    const ResourceMission* resMission = nullptr;

    void Set(const ResourceMission& mission);
    void SetNextObj(bool v);
    void ReloadTime();
    /// Claims the mission that the row shows at this moment.
    Task<> OnClick();

    void Bind(Binder& bind) override;

protected:
    void Update() override { ReloadTime(); }

private:
    void ShowRewards();

    DateTime _untilAt;
    bool _isNextObj = false;
};

} // namespace ox
