// Whether each open window keeps its pieces on the screen and inside its own frame, with its close button at the
// frame's corner.

#include "playtest/tour/Windows.h"

#include "engine/graphics/Canvas.h"
#include "engine/graphics/DisplayList.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pointer.h"

#include <fmt/format.h>
#include <glm/common.hpp>

#include <algorithm>
#include <optional>

namespace ox::playtest
{
namespace
{

/// The picture of a window's frame.
constexpr std::string_view FramePicture = "Ui/Window";
/// The icon that makes a button a close button.
constexpr std::string_view CloseIcon = "Icons/Close";
/// Fainter pieces are glows, rays and shadows, which may spill over the frame and the screen's edges.
constexpr float FaintestAlpha = 0.6f;
/// How far a piece may stray past the frame's edge before it shows. Canvas units.
constexpr float Slack = 4;
/// How far from a close button's rectangle the top right corner of its window may lie. Canvas units.
constexpr float CornerReach = 24;
/// A picture at least this large across each way is a surface of the window, and shapes its outline. Canvas units.
constexpr float SmallestSurface = 100;

Rect Union(const Rect& a, const Rect& b)
{
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

bool Contains(const Rect& outer, const Rect& inner, float slack)
{
    return outer.min.x - slack <= inner.min.x && outer.min.y - slack <= inner.min.y &&
           inner.max.x <= outer.max.x + slack && inner.max.y <= outer.max.y + slack;
}

Rect Grown(const Rect& box, float by)
{
    return {box.min - Vec2(by), box.max + Vec2(by)};
}

std::string Describe(const Rect& box)
{
    return fmt::format("({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", box.min.x, box.min.y, box.max.x, box.max.y);
}

bool IsDrawn(const DisplayItem& item)
{
    return item.alpha * item.visual->color.a >= FaintestAlpha && Canvas::IsOnScreen(item.visual->node());
}

bool IsFrame(const DisplayItem& item)
{
    const auto* picture = dynamic_cast<const Image*>(item.visual);
    return picture && picture->sprite.name() == FramePicture && IsDrawn(item);
}

/// The box that the piece fills on the screen before masks cut it: the lines of a text, the rectangle of a picture.
std::optional<Rect> BoxOf(const DisplayItem& item)
{
    if (const auto* label = dynamic_cast<const Text*>(item.visual))
        return label->text.empty() ? std::nullopt : std::optional(item.toScreen.Bounds(label->LinesBox()));
    if (dynamic_cast<const Image*>(item.visual))
        return item.toScreen.Bounds(item.rect);
    return std::nullopt;
}

/// Canvas units to a screen point, about the canvas that holds the node.
float UnitsPerPoint(const Node& node)
{
    const Canvas* canvas = node.GetInParent<Canvas>();
    const Node& space = canvas ? canvas->node() : node;
    return std::abs(Pointer::ToLocal(space, Vec2(1)).x - Pointer::ToLocal(space, Vec2(0)).x);
}

/// The close button that the node belongs to, if any, up to the window's root.
const Node* CloseButtonOf(const Node& node, const Node& root)
{
    for (const Node* above = &node; above && above != &root; above = above->parent())
        if (above->Get<Button>())
        {
            const auto icons = above->GetAllInChildren<Image>();
            if (std::ranges::any_of(icons, [](const Image* icon) { return icon->sprite.name() == CloseIcon; }))
                return above;
        }
    return nullptr;
}

/// One open window: its frame, and what its root draws over the frame.
class Window
{
public:
    Window(const std::vector<DisplayItem>& drawn, std::size_t frameAt, const std::vector<const Node*>& roots)
        : _frameNode(drawn[frameAt].visual->node()), _root(*_frameNode.parent()),
          _frame(drawn[frameAt].toScreen.Bounds(drawn[frameAt].rect)), _outline(_frame),
          _unitsPerPoint(UnitsPerPoint(_frameNode))
    {
        const Vec2 screen = Screen::size();
        _screen = {Vec2(0), screen};
        for (std::size_t i = frameAt + 1; i < drawn.size(); ++i)
            if (Belongs(drawn[i], roots))
                Look(drawn[i]);
    }

    std::vector<std::string> Faults() &&
    {
        for (const Node* close : _closeButtons)
            CheckCorner(*close);
        return std::move(_faults);
    }

private:
    /// Drawn over the frame by this window, and not by a window that opens inside it.
    bool Belongs(const DisplayItem& item, const std::vector<const Node*>& roots) const
    {
        const Node& node = item.visual->node();
        if (!node.IsWithin(_root) || !IsDrawn(item))
            return false;
        return std::ranges::none_of(roots, [&](const Node* other) {
            return other != &_root && other->IsWithin(_root) && node.IsWithin(*other);
        });
    }

    void Look(const DisplayItem& item)
    {
        const std::optional<Rect> box = BoxOf(item);
        if (!box)
            return;
        const Rect shown{glm::max(box->min, item.clip.min), glm::min(box->max, item.clip.max)};
        if (shown.width() <= 0 || shown.height() <= 0)
            return;
        const Node& node = item.visual->node();
        CheckOnScreen(node, *box, item.clip);
        if (node.IsWithin(_frameNode))
        {
            if (&node != &_frameNode)
                _frameParts.push_back(shown);
            return;
        }
        if (const Node* close = CloseButtonOf(node, _root))
        {
            if (std::ranges::find(_closeButtons, close) == _closeButtons.end())
                _closeButtons.push_back(close);
            return;
        }
        // What stands beside the window, a speaker's words or a button below it, and what lies on the frame's ribbon
        // need not keep inside the frame.
        const bool onFrame =
            std::ranges::any_of(_frameParts, [&](const Rect& part) { return Contains(part, shown, 0); });
        if (onFrame || !Contains(_frame, {shown.center(), shown.center()}, 0))
            return;
        if (!Contains(_frame, shown, Slack / _unitsPerPoint))
            _faults.push_back(fmt::format("{} reaches from {} out of its window's frame, {}", node.path(),
                                          Describe(shown), Describe(_frame)));
        if (dynamic_cast<const Image*>(item.visual) &&
            std::min(shown.width(), shown.height()) * _unitsPerPoint >= SmallestSurface)
            _outline = Union(_outline, shown);
    }

    /// A mask may cut what lies past the screen; nothing else may.
    void CheckOnScreen(const Node& node, const Rect& box, const Rect& clip)
    {
        const float slack = Slack / _unitsPerPoint;
        const bool past = (box.min.x < -slack && clip.min.x <= 0) || (box.min.y < -slack && clip.min.y <= 0) ||
                          (box.max.x > _screen.max.x + slack && clip.max.x >= _screen.max.x) ||
                          (box.max.y > _screen.max.y + slack && clip.max.y >= _screen.max.y);
        if (past)
            _faults.push_back(fmt::format("{} reaches from {} past the screen of {:.0f} x {:.0f}", node.path(),
                                          Describe(box), _screen.max.x, _screen.max.y));
    }

    void CheckCorner(const Node& close)
    {
        const Rect button = Pointer::ScreenRectOf(close);
        const Vec2 corner = _outline.max;
        if (!Contains(Grown(button, CornerReach / _unitsPerPoint), {corner, corner}, 0))
            _faults.push_back(fmt::format("{} stands at {}, off the top right corner ({:.0f}, {:.0f}) of its window",
                                          close.path(), Describe(button), corner.x, corner.y));
    }

    const Node& _frameNode;
    const Node& _root;
    Rect _frame;
    /// The frame and the window's surfaces together: what the player sees as the window.
    Rect _outline;
    float _unitsPerPoint;
    Rect _screen;
    /// Where the frame's own pieces, its ribbon and the like, are drawn.
    std::vector<Rect> _frameParts;
    std::vector<const Node*> _closeButtons;
    std::vector<std::string> _faults;
};

} // namespace

std::vector<std::string> WindowFaults()
{
    const std::vector<DisplayItem> drawn = BuildDisplayList();
    std::vector<const Node*> roots;
    for (const DisplayItem& item : drawn)
        if (IsFrame(item))
            roots.push_back(item.visual->node().parent());
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < drawn.size(); ++i)
        if (IsFrame(drawn[i]))
            std::ranges::move(Window(drawn, i, roots).Faults(), std::back_inserter(faults));
    return faults;
}

} // namespace ox::playtest
