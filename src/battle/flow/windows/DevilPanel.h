#pragma once

#include "battle/board/items/Item.h"
#include "battle/flow/DevilCondition.h"
#include "battle/flow/windows/BattleWindow.h"
#include "engine/core/Callback.h"

#include <string>
#include <vector>

namespace ox
{

class CanvasGroup;
class Image;
class ItemInfoPanel;
class Text;

/// The devil's deal: an item for a life, or for harder stages. It stays open until it is answered.
class DevilPanel : public BattleWindow
{
public:
    using Condition = DevilCondition;

    Ref<Text> condText;
    Ref<Image> icon;
    Ref<CanvasGroup> condBox;
    Ref<CanvasGroup> rewardBox;
    Ref<CanvasGroup> buttons;
    Ref<ItemInfoPanel> itemInfoPanel;

    /// The detail is how long it lasts and how hard it is. Empty for a value that is no condition.
    static std::string GetDesc(Condition cond, bool withDetail);
    /// -1 for a price that is paid at once.
    static int GetEffectStageCount(Condition cond);
    /// How hard it is, from 1 to 3. A life weighs more the fewer the run has.
    static int GetTier(Condition cond);
    /// What a deal of that tier may ask of the run. It never asks for the last life.
    static std::vector<Condition> GetConditions(int tier);

    /// The callback learns whether the player accepted.
    void Show(Condition cond, ItemPtr reward, Callback<bool> callback);
    void OnClickAccept();
    void OnClickDecline();
    void Close() { Dismiss(); }

    void Bind(Binder& bind) override;

private:
    void Answer(bool accept);

    Callback<bool> _callback;
};

} // namespace ox
