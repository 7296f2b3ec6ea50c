#pragma once

#include "engine/core/Task.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Button.h"
#include "foundations/ui/displays/Conditional.h"
#include "foundations/ui/scrolling/UITableView.h"
#include "foundations/ui/windows/PopupManager.h"
#include "lobby/bars/GetMoneyEffect.h"

namespace ox
{

class ResourceMission;

/// The window of the missions that expire: the daily ones and those of new heroes. Claiming a daily mission adds keys
/// to a stack, and a full stack earns the goal's reward.
class MissionPanel : public Component, public IClosable
{
public:
    Ref<UITableView> tableView;

    Ref<Text> rewardNameText;
    Ref<Text> rewardStackText;
    /// Its width shows the stack.
    Ref<Image> rewardGauge;
    Ref<Image> rewardIcon;
    /// The `ConditionalRoot` of each is 1 while the stack is full.
    Ref<Button> rewardButton;
    Ref<ConditionalRoot> gaugeBox;
    Ref<GetMoneyEffect> getKeyEffect;

    static bool CheckShowCondition(const ResourceMission& mission);
    /// How many missions the window would list now.
    int GetMissionCount() const;

    void Show();
    void Reload(bool showGuageTween);
    void Hide();
    void Close() override { Hide(); }

    /// Claims the goal's reward, if the stack is full.
    Task<> OnClickGetReward();

    void Bind(Binder& bind) override;

private:
    void ReloadList();
    void ReloadGoal(bool showGuageTween);
};

} // namespace ox
