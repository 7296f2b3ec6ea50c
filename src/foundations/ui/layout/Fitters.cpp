/*
 * Sizes nodes from their contents: from a text's preferred size, from the summed lengths of a row
 * or column, or from the rectangle around all children. Each Fit measures first and then writes
 * only the chosen axes of its own node's size.
 */
#include "foundations/ui/layout/Fitters.h"

#include "engine/graphics/Text.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Layout.h"

#include <algorithm>

namespace ox
{

namespace
{

// The smallest rectangle that holds both.
Rect Union(const Rect& a, const Rect& b)
{
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

} // namespace

void TextFitter::Fit()
{
    const Text* text = node().Get<Text>();
    if (!text)
        return;
    if (fitX)
        node().sizeDelta.x = text->preferredWidth();
    if (fitY)
        node().sizeDelta.y = text->preferredHeight();
}

void TextFitter::Bind(Binder& bind)
{
    bind.Field("fitX", fitX);
    bind.Field("fitY", fitY);
}

void LayoutFitter::Fit()
{
    const auto* layout = node().Get<LinearLayoutGroup>();
    if (!layout)
        return;

    Vec2 sum{0};
    int count = 0;
    for (const Node* child : node().children())
    {
        if (!child->IsActive())
            continue;
        sum += child->sizeDelta;
        ++count;
    }
    // There is one gap fewer than there are children: three of 100 with a spacing of 10 make 320.
    // The maximum keeps an empty group from counting -1 gaps.
    sum += layout->spacing * std::max(count - 1, 0);

    // Both axes were summed, but only the one along the group is used. A group that is not
    // horizontal counts as a column.
    if (node().Get<HorizontalLayoutGroup>())
        node().sizeDelta.x = sum.x;
    else
        node().sizeDelta.y = sum.y;
}

void ChildFitter::Fit()
{
    if (node().children().empty())
        return;

    // Starts from a real child, since an empty rectangle would draw the world's origin into the
    // extent. This is why a node without children returns early.
    Rect extent = node().children().front()->worldRect();
    for (const Node* child : node().children())
        extent = Union(extent, child->worldRect());

    if (fitX)
        node().sizeDelta.x = extent.width() + margin.x;
    if (fitY)
        node().sizeDelta.y = extent.height() + margin.y;
}

void ChildFitter::Bind(Binder& bind)
{
    bind.Field("fitX", fitX);
    bind.Field("fitY", fitY);
    bind.Field("margin", margin);
}

} // namespace ox
