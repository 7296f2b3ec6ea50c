#pragma once

#include "engine/animation/Tween.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"

namespace ox
{

/// One tab of a `TabManager`. A button on its node selects it, if the manager is above it.
class TabComponent : public Component
{
public:
    int index = 0;
    Ref<Image> targetImage;
    Ref<Text> targetText;
    /// Where given, they replace the manager's pictures.
    Picture normalImage;
    Picture selectedImage;
    Ref<Node> selectedObject;
    Ref<Node> disabledObject;

    /// Swaps the two objects and tells the active responses on and below its node.
    void SetSelected(bool selected);
    /// For onClick="TabComponent.Select": has the manager above it select this tab.
    void Select();

    void Bind(Binder& bind) override;
};

/// A part of a tab that reacts to its selection.
class TabResponse : public Component
{
public:
    virtual void SetSelected(bool selected) = 0;
};

/// Slides its node between two places.
class TabResponsePosition : public TabResponse
{
public:
    Vec2 selectedPosition{0};
    Vec2 disabledPosition{0};
    /// Off: it jumps.
    bool tween = true;
    float tweenTime = 0.2f;

    void SetSelected(bool selected) override;
    void Bind(Binder& bind) override;

private:
    Tween _tweener;
};

} // namespace ox
