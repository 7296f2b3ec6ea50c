#pragma once

#include "battle/board/items/Item.h"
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
    /// The price of a deal. A saved run keeps its number, a report its name.
    enum class Condition
    {
        Damage,
        EnemySpawnRate_1,
        EnemySpawnRate_2,
        EnemySpawnRate_3,
        EnemyLevelUp_1,
        EnemyLevelUp_2,
        EnemyLevelUp_3,
    };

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
    /// By how many percent it raises the number of enemies; 0 for the other kinds.
    static int GetSpawnRate(Condition cond);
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
    void ShakeIcon();
    void RevealTerms();
    void Answer(bool accept);

    Callback<bool> _callback;
};

} // namespace ox
