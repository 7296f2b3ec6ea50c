/*
 * Shows a long list with no more row nodes than the view needs. Scrolling, reloading and resizing
 * lead to `OnScrollUpdated`, which turns the content's offset into a range of indices. `Refresh`
 * then retires the live rows outside that range and shows the missing ones, taking nodes from the
 * recycle list before it copies the prefab. The content and scroll view are built once, by
 * whichever call first needs them.
 */
#include "foundations/ui/scrolling/UITableView.h"

#include "engine/core/Numbers.h"
#include "engine/graphics/Canvas.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "foundations/ui/scrolling/ScrollRectEx.h"

#include <algorithm>

namespace ox
{

// The delegates and the size must be in place before `Reload`, because it fills the rows in view
// at once.
void UITableView::Initialize(int count, ItemDelegate delegate, OnClickDelegate onClick)
{
    _delegate = std::move(delegate);
    _onClick = std::move(onClick);
    _size = node().size();
    Reload(count);
}

void UITableView::Reload(int count)
{
    _count = std::max(count, 0);
    ReloadData();
}

void UITableView::ReloadData()
{
    // An empty range puts every row outside it. Without this, `ShowRow` would find the rows still
    // live and leave their old contents.
    RecycleOutside(0, 0);
    OnScrollUpdated();
}

void UITableView::UpdateSize()
{
    _size = node().size();
    OnScrollUpdated();
}

void UITableView::OnScrollUpdated()
{
    SetUp();
    // A height of zero would divide by zero below.
    if (rowHeight <= 0)
        return;

    // Scrolling on raises y in a vertical list but lowers x in a horizontal one, so the sign is
    // turned to make both offsets positive.
    const float offset = vertical ? _contentView->anchoredPosition.y : -_contentView->anchoredPosition.x;
    // The end is exclusive, hence the 1. With rows of 50, an offset of 100 and a view of 220, the
    // range is 2 to 7: row 6, from 300 to 350, is partly in view.
    Refresh(ToInt(offset / rowHeight), ToInt(offset + viewLength()) / rowHeight + 1);
}

void UITableView::Refresh(int newStart, int newEnd)
{
    SetUp();
    // Retiring comes first, so that the nodes it frees can serve the new rows below.
    RecycleOutside(newStart, newEnd);
    // Pulling the list beyond either end gives indices that have no row, so the range is clamped.
    for (int index = std::max(newStart, 0); index < std::min(newEnd, _count); ++index)
        ShowRow(index);

    const float length = static_cast<float>(_count) * rowHeight;
    _contentView->sizeDelta = vertical ? Vec2(0, length) : Vec2(length, 0);
}

Node* UITableView::FindItem(const std::function<bool(Node&)>& condition) const
{
    for (const Cell& cell : _cells)
        if (condition(*cell.row))
            return cell.row.Get();
    return nullptr;
}

void UITableView::ScrollsToTop()
{
    ScrollTo(0);
}

void UITableView::ScrollsToBottom()
{
    // Ten rows of 50 in a view of 200 give 300. A list shorter than its view stays at 0.
    ScrollTo(std::max(static_cast<float>(_count) * rowHeight - viewLength(), 0.0f));
}

void UITableView::ScrollTo(float offset)
{
    SetUp();
    _scrollRect->StopMovement();
    // The content moves against the direction in which rows are laid out: 300 becomes y = 300 or x
    // = -300, which `OnScrollUpdated` reads back as 300.
    _contentView->anchoredPosition = Along(-offset);
    OnScrollUpdated();
}

void UITableView::SetUp()
{
    if (_contentView)
        return;

    prefab.HideOriginal();
    // The content goes first, since the scroll view takes a reference to it.
    MakeContent();
    MakeScrollView();
    // Drags between the rows need something to land on.
    if (!node().Get<Image>())
        node().Add<Image>().color = Color::Clear();
    if (masking)
        node().GetOrAdd<Mask>().showMaskGraphic = showMaskGraphic;
}

void UITableView::MakeContent()
{
    Node& content = Node::Create("Content", &node());
    content.SetSiblingIndex(0);
    content.anchorMin = vertical ? Vec2(0, 1) : Vec2(0, 0);
    content.anchorMax = vertical ? Vec2(1, 1) : Vec2(0, 1);
    content.pivot = {0, 1};
    _contentView = &content;
}

void UITableView::MakeScrollView()
{
    ScrollRect& view = usingScrollRectEx ? node().Add<ScrollRectEx>() : node().Add<ScrollRect>();
    view.content = _contentView;
    view.horizontal = scrollable && !vertical;
    view.vertical = scrollable && vertical;
    if (scrollable)
        (vertical ? view.verticalScrollbar : view.horizontalScrollbar) = scrollBar;
    view.onValueChanged.Add(this, [this] { OnScrollUpdated(); });
    _scrollRect = &view;
}

void UITableView::RecycleOutside(int start, int end)
{
    const auto isOutside = [=](const Cell& cell) { return cell.index < start || cell.index >= end; };
    for (const Cell& cell : _cells)
    {
        if (!isOutside(cell))
            continue;
        cell.row->SetActive(false);
        _recycleCells.push_back(cell.row);
    }
    std::erase_if(_cells, isOutside);
}

Node& UITableView::TakeRow()
{
    if (_recycleCells.empty())
        return prefab.InstantiateActive(_contentView.Get());

    // The row retired longest ago is used first. It was made inactive when it was retired.
    Node& row = *_recycleCells.front();
    _recycleCells.erase(_recycleCells.begin());
    row.SetActive(true);
    return row;
}

void UITableView::ShowRow(int index)
{
    // Finds the row itself or the place that keeps the order: with 2, 3 and 5 live, 4 goes before
    // 5. A live row is left alone, so scrolling does not fill it again.
    const auto place = std::ranges::lower_bound(_cells, index, {}, &Cell::index);
    if (place != _cells.end() && place->index == index)
        return;

    Node& row = TakeRow();
    _cells.insert(place, {index, &row});
    row.anchoredPosition = Along(static_cast<float>(index) * rowHeight);
    if (auto* button = row.Get<Button>(); button && _onClick)
    {
        // A recycled row still has the handler of its former index, and would report both.
        button->onClick.Clear();
        button->onClick.Add(this, [this, index] { _onClick(index); });
    }
    _delegate(index, row);
}

void UITableView::Bind(Binder& bind)
{
    bind.Field("prefab", prefab);
    bind.Field("rowHeight", rowHeight);
    bind.Field("vertical", vertical);
    bind.Optional("scrollBar", scrollBar);
    bind.Field("masking", masking);
    bind.Field("showMaskGraphic", showMaskGraphic);
    bind.Field("scrollable", scrollable);
    bind.Field("usingScrollRectEx", usingScrollRectEx);
}

} // namespace ox
