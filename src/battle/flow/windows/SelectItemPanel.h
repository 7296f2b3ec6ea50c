#pragma once

#include "battle/board/items/Item.h"
#include "battle/flow/windows/BattleWindow.h"
#include "battle/units/GameUnit.h"
#include "engine/core/Callback.h"

#include <vector>

namespace ox
{

class ConditionalBase;
class ConditionalRootGroup;
class Image;
class Text;

/// One item of the choice after a merge.
class SelectItem : public Component
{
public:
    Ref<Image> itemImage;
    Ref<Text> nameText;
    /// 1 while it is picked.
    Ref<ConditionalRootGroup> condGroup;
    Ref<ConditionalBase> frameImage;

    ItemPtr item;
    bool selected = false;

    void Set(ItemPtr shown);
    void SetToggle(bool on);

    void Bind(Binder& bind) override;
};

/// Two heroes that merge may carry more items than one can hold: the player picks those that stay.
class SelectItemPanel : public BattleWindow
{
public:
    static constexpr int PickCount = GameUnit::MaxItemCount;

    std::vector<Ref<SelectItem>> items;
    Ref<Text> countText;
    /// Switched by the number picked.
    Ref<ConditionalBase> countTextCond;

    /// The callback gets the picked items in the order of the pool.
    void Show(const std::vector<ItemPtr>& itemPool, Callback<std::vector<ItemPtr>> callback);
    int GetSelectedCount() const;

    void OnClickItem(int idx);
    void OnClickConfirm();

    void Bind(Binder& bind) override;

private:
    std::vector<ItemPtr> GetSelectedItems() const;
    void ReloadCount();

    Callback<std::vector<ItemPtr>> _callback;
};

} // namespace ox
