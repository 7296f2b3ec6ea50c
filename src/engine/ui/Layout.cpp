/*
 * Sizes and places interface nodes through controllers that enter a registry when enabled and
 * leave it when disabled. `RebuildAll` runs the registered ones, deepest first, while `Rebuild`
 * walks one subtree, children before their parent. A group measures its members as one block, fits
 * its node around that block if asked, and then places them inside the padding. Each `Arrange`
 * reports whether it resized a node, and that decides whether a second pass runs.
 */
#include "engine/ui/Layout.h"

#include "engine/core/Numbers.h"
#include "engine/core/Process.h"
#include "engine/graphics/Alignment.h"
#include "engine/graphics/Graphic.h"
#include "engine/scene/Binder.h"

#include <algorithm>

namespace ox
{
namespace
{

/// Sizes closer than this count as equal, in canvas units.
constexpr float SizeTolerance = 0.01f;

// The depth is stale between frames; `RebuildAll` computes it anew before it sorts.
struct Entry
{
    Ref<LayoutController> controller;
    int depth = 0;
};

/// The running controllers, so that a frame never has to search the tree for them.
struct Registry
{
    std::vector<Entry> entries;
};

int DepthOf(const Node& node)
{
    return node.parent() ? DepthOf(*node.parent()) + 1 : 0;
}

bool IsStretched(const Node& node, int axis)
{
    // With separate anchors, `sizeDelta` is what the node adds to its share of the parent; with
    // equal ones it is the size itself.
    return node.anchorMin[axis] != node.anchorMax[axis];
}

bool Resize(Node& node, int axis, float size)
{
    const float change = size - node.size()[axis];
    // Ignores rounding noise, which would otherwise report a change and cause a needless second
    // pass.
    if (std::abs(change) < SizeTolerance)
        return false;
    // A stretched node 180 wide with a delta of -20 gets a delta of -50 to become 150 wide.
    node.sizeDelta[axis] = IsStretched(node, axis) ? node.sizeDelta[axis] + change : size;
    return true;
}

/// Puts the child's left or lower edge at `edge` of its parent's rectangle, whatever its anchors and pivot.
void Place(Node& child, const Rect& parent, int axis, float edge)
{
    const float anchor = parent.min[axis] + parent.size()[axis] * child.anchorMin[axis];
    // With a parent from 0 to 200, an anchor of 0.5, a delta of 40 and a pivot of 0.5, an edge at
    // 30 gives 30 - 100 + 20 = -50. The delta stands here, not the size, so that it holds for
    // stretched children too.
    child.anchoredPosition[axis] = edge - anchor + child.sizeDelta[axis] * child.pivot[axis];
}

/// Widens the margins of a child that is stretched on that axis to the padding. True when that changed it.
bool KeepWithin(Node& child, int axis, const Insets& padding)
{
    const Vec2 low(padding.left, padding.bottom);
    // Offsets from the upper anchor point inwards when negative, hence the signs.
    const Vec2 high(-padding.right, -padding.top);
    Vec2 min = child.offsetMin();
    Vec2 max = child.offsetMax();
    if (min[axis] > low[axis] - SizeTolerance && max[axis] < high[axis] + SizeTolerance)
        return false;
    // With a padding of 10, a margin of 0 becomes 10 and one of 25 stays.
    min[axis] = std::max(min[axis], low[axis]);
    max[axis] = std::min(max[axis], high[axis]);
    child.SetOffsets(min, max);
    return true;
}

bool ArrangeTree(Node& node)
{
    bool resized = false;
    // Children go before the node's own controllers, which measure them. `|=` calls `Arrange` even
    // when something was already resized.
    for (Node* child : node.children())
        if (child->IsActive())
            resized |= ArrangeTree(*child);
    for (const auto& component : node.components())
        if (auto* controller = dynamic_cast<LayoutController*>(component.get()); controller && controller->enabled())
            resized |= controller->Arrange();
    return resized;
}

bool ArrangeEach(const std::vector<Entry>& entries)
{
    bool resized = false;
    // An `Arrange` must not enable or disable a controller, since that would alter the list being
    // walked.
    for (const Entry& entry : entries)
        resized |= entry.controller->Arrange();
    return resized;
}

} // namespace

void LayoutController::OnEnable()
{
    Process::Get<Registry>().entries.push_back({this});
}

void LayoutController::OnDisable()
{
    // Keeps stopped controllers out of the layout step and leaves the order of the others as it
    // was.
    std::erase_if(Process::Get<Registry>().entries, [this](const Entry& entry) { return entry.controller == this; });
}

void LayoutGroup::Bind(Binder& bind)
{
    bind.Field("padding", padding);
    BindAlignment(bind, alignment);
    bind.Field("fitWidth", fitWidth);
    bind.Field("fitHeight", fitHeight);
}

std::vector<Node*> LayoutGroup::Members() const
{
    // Filters a copy, so the tree keeps its children. Their order decides their places.
    std::vector<Node*> members = node().children();
    std::erase_if(members, [](const Node* child) { return !child->IsActive() || child->Get<IgnoreLayout>(); });
    return members;
}

bool LayoutGroup::FitAround(Vec2 block)
{
    // Two statements, because joining the calls with `||` would skip the height whenever the width
    // changed.
    const bool widened = fitWidth && Resize(node(), 0, block.x + padding.left + padding.right);
    const bool heightened = fitHeight && Resize(node(), 1, block.y + padding.top + padding.bottom);
    return widened || heightened;
}

Rect LayoutGroup::Align(Vec2 block, const Rect& rect) const
{
    const Rect inner{rect.min + Vec2(padding.left, padding.bottom), rect.max - Vec2(padding.right, padding.top)};
    // In an inner width of 100, a centred block of 40 starts at 30. One of 140 starts at -20 and
    // sticks out equally on both sides.
    const Vec2 corner = inner.min + (inner.size() - block) * alignment;
    return {corner, corner + block};
}

void LinearLayoutGroup::Bind(Binder& bind)
{
    LayoutGroup::Bind(bind);
    bind.Field("spacing", spacing);
}

bool LinearLayoutGroup::ArrangeAlong(int axis)
{
    const int across = 1 - axis;
    std::vector<Node*> members = Members();
    // y is up, so the lowest place of a column is its last child's.
    if (axis == 1)
        std::reverse(members.begin(), members.end());

    Rect rect = node().rect();
    Vec2 block(0);
    for (const Node* child : members)
    {
        const Vec2 size = child->RectIn(rect).size();
        // Spacing goes between children only: three of 50 with a spacing of 10 need 170.
        block[axis] += size[axis] + (child == members.front() ? 0 : spacing);
        // A child stretched across takes its size from the node, so it must not help to decide
        // that size.
        if (!IsStretched(*child, across))
            block[across] = std::max(block[across], size[across]);
    }
    bool resized = FitAround(block);
    // Stretched children and the alignment depend on the new size.
    if (resized)
        rect = node().rect();

    float edge = Align(block, rect).min[axis];
    for (Node* child : members)
    {
        // Measured again, since fitting the node may have changed a stretched child.
        const Vec2 size = child->RectIn(rect).size();
        Place(*child, rect, axis, edge);
        if (IsStretched(*child, across))
            resized |= KeepWithin(*child, across, padding);
        else
            Place(*child, rect, across, Align(size, rect).min[across]);
        edge += size[axis] + spacing;
    }
    return resized;
}

bool GridLayoutGroup::Arrange()
{
    const std::vector<Node*> members = Members();
    const int count = static_cast<int>(members.size());
    const int perRow = ColumnCount();
    // Rounds up: 7 children at 3 per row need (7 + 2) / 3 = 3 rows.
    const int rows = (count + perRow - 1) / perRow;
    const Vec2 cell = CellSize(rows);
    const Vec2 pitch = cell + spacing;
    const Vec2 cells(std::min(count, perRow), rows);
    // The last cell has no spacing after it: three of 100 with a spacing of 10 take 330 - 10 =
    // 320. Without children this would come out negative, hence the zero.
    const Vec2 block = count > 0 ? cells * pitch - spacing : Vec2(0);
    bool resized = FitAround(block);

    const Rect rect = node().rect();
    const Rect area = Align(block, rect);
    for (int index = 0; index < count; ++index)
    {
        Node& child = *members[index];
        // Counts rows down from the top and takes the cell's lower corner. At 3 per row, index 4
        // is column 1 of row 1.
        const Vec2 corner(area.min.x + index % perRow * pitch.x, area.max.y - index / perRow * pitch.y - cell.y);
        for (const int axis : {0, 1})
        {
            // The size must be set first, because `Place` reads the child's `sizeDelta`.
            resized |= Resize(child, axis, cell[axis]);
            Place(child, rect, axis, corner[axis]);
        }
    }
    return resized;
}

void GridLayoutGroup::Bind(Binder& bind)
{
    LayoutGroup::Bind(bind);
    bind.Field("cellSize", cellSize);
    bind.Field("spacing", spacing);
    bind.Field("columns", columns);
    bind.Field("fillHeight", fillHeight);
}

Vec2 GridLayoutGroup::CellSize(int rows) const
{
    // Without rows there is nothing to share the height, and the division below would be by zero.
    if (!fillHeight || rows == 0)
        return cellSize;
    const float room = node().size().y - padding.top - padding.bottom - spacing.y * static_cast<float>(rows - 1);
    // A height of 600 without padding, with 3 rows and a spacing of 10, leaves 580, about 193 a
    // row. Rows do not shrink below `cellSize`.
    return {cellSize.x, std::max(cellSize.y, room / static_cast<float>(rows))};
}

int GridLayoutGroup::ColumnCount() const
{
    if (columns > 0)
        return columns;
    // The tolerance keeps a column that fits exactly from being lost to rounding.
    const float room = node().size().x - padding.left - padding.right + SizeTolerance;
    // One extra spacing makes up for the last column, which has none: (320 + 10) / 110 = 3. The
    // result is at least 1, as `Arrange` divides by it.
    return std::max(1, FloorToInt((room + spacing.x) / std::max(cellSize.x + spacing.x, 1.0f)));
}

bool ContentSizeFitter::Arrange()
{
    const Graphic* graphic = node().Get<Graphic>();
    if (!graphic)
        return false;
    // The width comes first: a text's height depends on it.
    const bool widened = fitWidth && Resize(node(), 0, graphic->preferredSize().x);
    const bool heightened = fitHeight && Resize(node(), 1, graphic->preferredSize().y);
    return widened || heightened;
}

void ContentSizeFitter::Bind(Binder& bind)
{
    bind.Field("fitWidth", fitWidth);
    bind.Field("fitHeight", fitHeight);
}

// Sizes travel upwards, so the deepest go first. A second pass serves what is stretched over a node that the first
// one resized.

void Layout::Rebuild(Node& node)
{
    if (ArrangeTree(node))
        ArrangeTree(node);
}

void Layout::RebuildAll()
{
    std::vector<Entry>& entries = Process::Get<Registry>().entries;
    // Nodes may have moved in the tree since the last frame.
    for (Entry& entry : entries)
        entry.depth = DepthOf(entry.controller->node());

    const auto deeper = [](const Entry& a, const Entry& b) { return a.depth > b.depth; };
    // The order rarely needs changing, so it is checked first. Controllers at equal depth keep
    // their order.
    if (!std::is_sorted(entries.begin(), entries.end(), deeper))
        std::stable_sort(entries.begin(), entries.end(), deeper);
    // At most two passes run in a call; what is still unsettled waits for the next one.
    if (ArrangeEach(entries))
        ArrangeEach(entries);
}

} // namespace ox
