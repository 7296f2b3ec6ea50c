/*
 * Puts a pool of items into rows, lets the player switch them on and off, and hands the picked
 * ones to a callback once exactly `PickCount` are on. The rows themselves hold the selection: the
 * counter, the limit and the result are worked out from their `selected` flags each time, so no
 * second list has to be kept in step. `Show` therefore fills the rows before it counts them, and
 * each toggle is followed by a recount.
 */
#include "battle/flow/windows/SelectItemPanel.h"

#include "battle/flow/hud/MainUI.h"
#include "battle/flow/hud/tooltips/ItemInfoPanel.h"
#include "engine/core/Format.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Binder.h"
#include "foundations/common/Collections.h"
#include "foundations/common/text/Localizer.h"
#include "foundations/data/ResourceItem.h"
#include "foundations/ui/displays/Conditional.h"

namespace ox
{

void SelectItem::Set(ItemPtr shown)
{
    item = std::move(shown);
    SetActive(item != nullptr);
    // Cleared before the null check, so a row left without an item cannot keep an old pick and be
    // counted.
    SetToggle(false);
    if (!item)
        return;

    ItemInfoPanel::ShowIcon(*itemImage, *item->resItem);
    frameImage->SetValue(ItemInfoPanel::GetFrame(*item->resItem));
    nameText->text = item->resItem->name();
}

void SelectItem::SetToggle(bool on)
{
    selected = on;
    condGroup->SetValue(on);
}

void SelectItem::Bind(Binder& bind)
{
    bind.Field("itemImage", itemImage);
    bind.Field("nameText", nameText);
    bind.Field("condGroup", condGroup);
    bind.Field("frameImage", frameImage);
}

void SelectItemPanel::Show(const std::vector<ItemPtr>& itemPool, Callback<std::vector<ItemPtr>> callback)
{
    _callback = std::move(callback);
    for (int i = 0; i < std::ssize(items); ++i)
        items[i]->Set(Utility::At(itemPool, i));
    ReloadCount();
    Open();
}

int SelectItemPanel::GetSelectedCount() const
{
    return static_cast<int>(GetSelectedItems().size());
}

std::vector<ItemPtr> SelectItemPanel::GetSelectedItems() const
{
    std::vector<ItemPtr> picked;
    for (const Ref<SelectItem>& row : items)
        if (row->selected)
            picked.push_back(row->item);
    return picked;
}

void SelectItemPanel::ReloadCount()
{
    const int count = GetSelectedCount();
    countText->text = Format("{0}/{1}", count, PickCount);
    countTextCond->SetValue(count);
}

void SelectItemPanel::OnClickItem(int idx)
{
    SelectItem& row = *items.at(idx);
    // Only switching on is limited. With three rows picked, a click on a fourth is refused, but a
    // click on one of the three still frees a place.
    if (!row.selected && GetSelectedCount() >= PickCount)
    {
        hud().ShowToast(L("OnlyPick3Item"));
        return;
    }
    row.SetToggle(!row.selected);
    ReloadCount();
}

void SelectItemPanel::OnClickConfirm()
{
    if (GetSelectedCount() != PickCount)
    {
        hud().ShowToast(L("Pick3Item"));
        return;
    }
    Dismiss();
    // The member is emptied before the callback runs, so a callback that calls `Show` again does
    // not have its new one wiped.
    std::exchange(_callback, {})(GetSelectedItems());
}

void SelectItemPanel::Bind(Binder& bind)
{
    bind.Field("items", items);
    bind.Field("countText", countText);
    bind.Field("countTextCond", countTextCond);
    bind.Handler("OnClickItem", &SelectItemPanel::OnClickItem);
    bind.Handler("OnClickConfirm", &SelectItemPanel::OnClickConfirm);
}

} // namespace ox
