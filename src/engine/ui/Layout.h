#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace ox
{

/// Places the active children of its node, each frame in the layout step. Children keep their own sizes.
class LayoutGroup : public Component
{
public:
    Insets padding;
    /// Of the children as a block, from (0, 0), left and bottom, to (1, 1), right and top.
    Vec2 alignment{0.5f};
    /// The node takes the width or height that its children need.
    bool fitWidth = false;
    bool fitHeight = false;

    void Bind(Binder& bind) override;
};

class LinearLayoutGroup : public LayoutGroup
{
public:
    float spacing = 0;

    void Bind(Binder& bind) override;
};

/// <Row> in files.
class HorizontalLayoutGroup : public LinearLayoutGroup
{
};

/// <Column> in files; from the top down.
class VerticalLayoutGroup : public LinearLayoutGroup
{
};

/// <Grid> in files; rows from the top down, each child sized to a cell.
class GridLayoutGroup : public LayoutGroup
{
public:
    Vec2 cellSize{100};
    Vec2 spacing{0};
    /// 0 for as many as fit.
    int columns = 0;

    void Bind(Binder& bind) override;
};

/// Gives its node the preferred width or height of the text or image on it.
class ContentSizeFitter : public Component
{
public:
    bool fitWidth = false;
    bool fitHeight = false;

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
