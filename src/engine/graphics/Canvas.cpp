/*
 * Fits canvases and safe areas to the screen, and binds the settings of the layer components. The
 * outermost canvas decides whether positions are screen points, and only that one is resized.
 */
#include "engine/graphics/Canvas.h"

#include "engine/graphics/Screen.h"
#include "engine/scene/Binder.h"

namespace ox
{
namespace
{

const Canvas* OutermostCanvas(const Node& node)
{
    // Asks the parents first, so the highest canvas wins and the node's own counts only when none
    // lies above.
    const Canvas* outer = node.parent() ? OutermostCanvas(*node.parent()) : nullptr;
    return outer ? outer : node.Get<Canvas>();
}

} // namespace

bool Canvas::IsOnScreen(const Node& node)
{
    const Canvas* canvas = OutermostCanvas(node);
    return canvas && canvas->space == Space::Screen;
}

void Canvas::FitToScreen()
{
    if (space != Space::Screen || OutermostCanvas(node()) != this)
        return;
    node().SetSize(Screen::size());
    node().SetPosition(Screen::size() * node().pivot);
}

void Canvas::Bind(Binder& bind)
{
    bind.Choice("space", space, {{"screen", Space::Screen}, {"world", Space::World}});
    bind.Field("sortingOrder", sortingOrder);
}

void CanvasGroup::Bind(Binder& bind)
{
    bind.Field("alpha", alpha);
    bind.Field("interactable", interactable);
    bind.Field("blocksRaycasts", blocksRaycasts);
}

void Mask::Bind(Binder& bind)
{
    bind.Field("showMaskGraphic", showMaskGraphic);
}

void SafeArea::Fit()
{
    const Rect area = Screen::safeArea();
    // Anchors are fractions of the screen: an area from 100 to 1800 on a height of 2000 gives 0.05
    // and 0.9.
    node().anchorMin = area.min / Screen::size();
    node().anchorMax = area.max / Screen::size();
    node().SetOffsets(Vec2(0), Vec2(0));
}

} // namespace ox
