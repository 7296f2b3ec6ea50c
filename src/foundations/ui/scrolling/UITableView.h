#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/ScrollRect.h"

#include <functional>
#include <vector>

namespace ox
{

/// A long list of equal rows of which only those in view exist. It makes its own scroll view, content and mask.
/// Rows hang from the top edge, or the left in a horizontal list: anchor the row template there.
class UITableView : public Component
{
public:
    /// Fills a row for an index. The row may have shown another index before.
    using ItemDelegate = Callback<int, Node&>;
    using OnClickDelegate = Callback<int>;

    Prefab prefab;
    /// Along the scroll axis, in canvas units.
    int rowHeight = 0;
    bool vertical = true;
    Ref<Scrollbar> scrollBar;
    bool masking = true;
    /// Whether the list's own image is drawn under the rows.
    bool showMaskGraphic = true;
    bool scrollable = true;
    /// Hands drags across the axis on, for a list within a pager.
    bool usingScrollRectEx = false;

    /// Keeps the scroll offset. `onClick` needs a button on the row's root.
    void Initialize(int count, ItemDelegate delegate, OnClickDelegate onClick = {});
    /// Fills the rows in view afresh.
    void ReloadData();
    void Reload(int count);
    /// For a list whose rectangle has changed.
    void UpdateSize();
    void OnScrollUpdated();
    /// Makes the rows from `newStart` up to, but not including, `newEnd` the live ones.
    void Refresh(int newStart, int newEnd);
    /// The first live row, in index order, that meets the condition; null when none does.
    Node* FindItem(const std::function<bool(Node&)>& condition) const;
    void ScrollsToTop();
    void ScrollsToBottom();

    void Bind(Binder& bind) override;

protected:
    void Awake() override { SetUp(); }

private:
    struct Cell
    {
        int index;
        Ref<Node> row;
    };

    void SetUp();
    void MakeContent();
    void MakeScrollView();
    void RecycleOutside(int start, int end);
    Node& TakeRow();
    void ShowRow(int index);
    void ScrollTo(float offset);
    /// The vector that reaches so far along the list.
    Vec2 Along(float distance) const { return vertical ? Vec2(0, -distance) : Vec2(distance, 0); }
    float viewLength() const { return vertical ? _size.y : _size.x; }

    Ref<Node> _contentView;
    Ref<ScrollRect> _scrollRect;
    /// The live rows, in index order.
    std::vector<Cell> _cells;
    std::vector<Ref<Node>> _recycleCells;
    int _count = 0;
    ItemDelegate _delegate;
    OnClickDelegate _onClick;
    Vec2 _size{0};
};

} // namespace ox
