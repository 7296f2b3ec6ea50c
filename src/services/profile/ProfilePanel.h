#pragma once

#include "engine/graphics/Canvas.h"
#include "engine/graphics/Text.h"
#include "foundations/ui/scrolling/UITableView.h"
#include "foundations/ui/windows/PopupManager.h"

namespace ox
{

class ResourceMission;

/// The window of the player's names and records, and of the chapter missions, which unlock one after another.
class ProfilePanel : public Component, public IClosable
{
public:
    Ref<CanvasGroup> canvasGroup;
    /// Outside that group: the names are there at once, while the rest fades in.
    Ref<CanvasGroup> nameBox;
    Ref<Text> fortrelNameText;
    Ref<Text> kingNameText;
    Ref<Text> winRecordText;
    Ref<Text> heroCountText;
    /// Names the hero of the highest level.
    Ref<Text> maxLevelText;
    /// A line for each theme, with the best elite total won there.
    std::vector<Ref<Text>> challengeLevels;
    Ref<Text> missionDescText;
    Ref<UITableView> tableView;

    /// Of a chain, only the next mission is listed; once all are claimed, the last.
    static bool CheckShowCondition(const ResourceMission& mission);

    void Show();
    void Reload();
    void ReloadMission();
    void Close() override;

    void Bind(Binder& bind) override;

private:
    void ReloadChallengeLevels();
};

} // namespace ox
