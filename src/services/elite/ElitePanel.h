#pragma once

#include "engine/graphics/Text.h"
#include "foundations/ui/displays/Conditional.h"
#include "foundations/ui/windows/PopupManager.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace ox
{

class EliteItem;

/// The window in which the player makes a cleared theme harder, for a greater reward. The levels themselves are the
/// home screen's.
class ElitePanel : public Component, public IClosable
{
public:
    /// A row for each elite type.
    std::vector<Ref<EliteItem>> eliteItems;
    /// 1 while the player has the hearts for a run. The home screen sets it.
    Ref<ConditionalRoot> startButton;
    Ref<Text> remainCountText;
    Ref<Text> totalLevelText;
    Ref<Text> rewardText;

    /// The sum of the levels, each by its weight.
    static int GetTotalLevel(const std::array<int, 4>& eliteLevels);
    /// The highest total that the player may choose for a theme.
    static int GetCap(int theme);
    /// The bonus on a run's reward, in percent.
    static int GetRewardPerSum(const std::array<int, 4>& eliteLevels);
    /// For each type, what it does at a level.
    static std::array<std::function<std::string(int)>, 4> GetDescFormats();

    /// The points that are left to spend.
    int remainPoint() const { return _remainPoint; }

    void Show();
    void Reload();
    /// Stores the levels and closes the window; with `start` the run follows.
    void OnClickAdjust(bool start);
    void Close() override { OnClickAdjust(false); }

    void Bind(Binder& bind) override;

private:
    int _remainPoint = 0;
};

} // namespace ox
