#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace ox
{

/// A component that takes part in the layout step.
class LayoutController : public Component
{
public:
    /// True when it changed the size of a node.
    virtual bool Arrange() = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Places the active children of its node, each frame in the layout step. Children keep their own sizes.
class LayoutGroup : public LayoutController
{
public:
    Insets padding;
    /// Of the children as a block, from (0, 0), left and bottom, to (1, 1), right and top.
    Vec2 alignment{0.5f};
    /// The node takes the width or height that its children need.
    bool fitWidth = false;
    bool fitHeight = false;

    void Bind(Binder& bind) override;

protected:
    std::vector<Node*> Members() const;
    /// Sizes the node around a block of children, where it is set to. True when that changed it.
    bool FitAround(Vec2 block);
    /// Where a block of that size lies in the node's rectangle, by padding and alignment.
    Rect Align(Vec2 block, const Rect& rect) const;
};

/// A child that is stretched across the line stays so, within its own margin and the padding.
class LinearLayoutGroup : public LayoutGroup
{
public:
    float spacing = 0;

    void Bind(Binder& bind) override;

protected:
    bool ArrangeAlong(int axis);
};

/// <Row> in files.
class HorizontalLayoutGroup : public LinearLayoutGroup
{
public:
    bool Arrange() override { return ArrangeAlong(0); }
};

/// <Column> in files; from the top down.
class VerticalLayoutGroup : public LinearLayoutGroup
{
public:
    bool Arrange() override { return ArrangeAlong(1); }
};

/// <Grid> in files; rows from the top down, each child sized to a cell.
class GridLayoutGroup : public LayoutGroup
{
public:
    Vec2 cellSize{100};
    Vec2 spacing{0};
    /// 0 for as many as fit.
    int columns = 0;
    /// The rows grow taller than `cellSize` to share the height of the node among them.
    bool fillHeight = false;

    bool Arrange() override;
    void Bind(Binder& bind) override;

private:
    int ColumnCount() const;
    /// `cellSize`, grown as `fillHeight` asks for `rows` rows.
    Vec2 CellSize(int rows) const;
};

/// Gives its node the preferred width or height of the text or image on it. A layout group fits by itself.
class ContentSizeFitter : public LayoutController
{
public:
    bool fitWidth = false;
    bool fitHeight = false;

    bool Arrange() override;
    void Bind(Binder& bind) override;
};

/// Keeps its node out of the parent's layout group.
class IgnoreLayout : public Component
{
};

namespace Layout
{
/// Lays out a node and everything below it now, for code that needs the result at once.
void Rebuild(Node& node);
/// The frame's layout step.
void RebuildAll();
} // namespace Layout

} // namespace ox
