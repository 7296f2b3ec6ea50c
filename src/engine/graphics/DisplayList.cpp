#include "engine/graphics/DisplayList.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Graphic.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/render/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <array>
#include <cstddef>
#include <functional>
#include <typeinfo>

namespace ox
{
namespace
{

enum class Role
{
    None,
    Visual,
    Canvas,
    Group,
    Mask,
};

Role Classify(const Component& component)
{
    if (dynamic_cast<const Visual*>(&component))
        return Role::Visual;
    if (dynamic_cast<const Canvas*>(&component))
        return Role::Canvas;
    if (dynamic_cast<const CanvasGroup*>(&component))
        return Role::Group;
    return dynamic_cast<const Mask*>(&component) ? Role::Mask : Role::None;
}

/// Remembered by type: casting every component in every frame would cost more than the rest of the pass. The types are
/// a few hundred at most, so a table that is searched from the slot of a type's address does, without a hash map's
/// division and its scattered nodes.
Role RoleOf(const Component& component)
{
    struct Slot
    {
        const std::type_info* type = nullptr;
        Role role = Role::None;
    };
    static std::array<Slot, 1024> slots;
    const std::type_info* type = &typeid(component);
    const std::size_t start = std::hash<const std::type_info*>()(type) / alignof(std::max_align_t);
    for (std::size_t probe = 0; probe < slots.size(); ++probe)
    {
        Slot& slot = slots[(start + probe) % slots.size()];
        if (slot.type == type)
            return slot.role;
        if (!slot.type)
            return (slot = {type, Classify(component)}).role;
    }
    return Classify(component);
}

/// The components of one node that matter to the picture.
struct Parts
{
    const Visual* visual = nullptr;
    const Canvas* canvas = nullptr;
    const CanvasGroup* group = nullptr;
    const Mask* mask = nullptr;
};

Parts PartsOf(const Node& node)
{
    Parts parts;
    for (const auto& component : node.components())
    {
        const Role role = RoleOf(*component);
        if (role == Role::Canvas)
            parts.canvas = static_cast<const Canvas*>(component.get());
        else if (!component->enabled())
            continue;
        else if (role == Role::Visual)
            parts.visual = static_cast<const Visual*>(component.get());
        else if (role == Role::Group)
            parts.group = static_cast<const CanvasGroup*>(component.get());
        else if (role == Role::Mask)
            parts.mask = static_cast<const Mask*>(component.get());
    }
    return parts;
}

/// What is drawn ahead reaches this many screens beyond each edge of the view: the pages of a pager, the rows of a
/// list that scrolls.
constexpr float AheadScreens = 2;
/// In screen points, enough to hold the whole of anything that a scene to come names.
constexpr float Unlimited = 1e6f;

class Collector
{
public:
    enum class Reach
    {
        /// What the frame shows.
        Shown,
        /// A node's own visual, as if it were active and opaque and had no masks, as far as a screen around the view.
        Ahead,
        /// What a scene that is still to come will show once it runs.
        Coming,
    };

    explicit Collector(Reach reach = Reach::Shown) : _reach(reach)
    {
        if (reach == Reach::Ahead)
            _screen = {_screen.min - _screen.size() * AheadScreens, _screen.max + _screen.size() * AheadScreens};
    }

    std::vector<DisplayItem> Collect()
    {
        // A scene shows about as many visuals from one frame to the next.
        static std::size_t lastCount = 0;
        _items.reserve(lastCount);
        for (const Node* node : Scene::root().children())
            if (node->IsActive())
                Visit(*node, Top(), false);
        lastCount = _items.size();
        return std::move(_items);
    }

    std::vector<DisplayItem> CollectOwn(const Node& node)
    {
        std::vector<const Node*> above;
        for (const Node* up = node.parent(); up && up != &Scene::root(); up = up->parent())
            above.push_back(up);
        DisplayItem state = Top();
        bool onCanvas = false;
        for (auto up = above.rbegin(); up != above.rend(); ++up)
        {
            const Parts parts = PartsOf(**up);
            if (!Enter(**up, parts, state, onCanvas))
                return {};
        }
        const Parts parts = PartsOf(node);
        if (parts.visual && Enter(node, parts, state, onCanvas))
            Add(parts, state, onCanvas);
        return std::move(_items);
    }

    std::vector<DisplayItem> CollectBelow(const Node& top, float scale)
    {
        const Rect everywhere{Vec2(-Unlimited), Vec2(Unlimited)};
        const DisplayItem state{
            .toScreen = {{scale, 0}, {0, scale}}, .rect = top.rect(), .clip = everywhere, .restingScale = scale};
        for (const Node* node : top.children())
            if (node->IsActive())
                Visit(*node, state, false);
        return std::move(_items);
    }

    std::vector<DisplayItem> CollectComing(const Node& top)
    {
        DisplayItem state{.rect = top.rect(), .clip = _screen};
        if (const Camera* camera = top.GetInChildren<Camera>(true))
        {
            state.toScreen = camera->View();
            state.restingScale = Camera::ScaleOf(camera->orthographicSize);
        }
        for (const Node* node : top.children())
            if (node->IsActive())
                Visit(*node, state, false);
        return std::move(_items);
    }

    /// The uppermost nodes that show nothing now: those that are inactive or faded out, and those that lie outside the
    /// view or their masks.
    std::vector<Node*> Scout()
    {
        for (Node* node : Scene::root().children())
            Scout(*node, Top(), false);
        return std::move(_unseen);
    }

private:
    DisplayItem Top() const
    {
        DisplayItem top{.toScreen = Camera::MainView(), .rect = Scene::root().rect(), .clip = _screen};
        if (const Camera* camera = Camera::main())
            top.restingScale = camera->restingScale();
        return top;
    }

    /// Changes `state` from what the parent left to what the node leaves its own visual; false for a node that shows
    /// nothing.
    bool Enter(const Node& node, const Parts& parts, DisplayItem& state, bool& onCanvas) const
    {
        if (parts.canvas && !parts.canvas->enabled())
            return false;

        state.toScreen = state.toScreen * node.TransformIn(state.rect);
        state.rect = node.RectIn(state.rect);
        if (parts.canvas)
            EnterCanvas(*parts.canvas, state, onCanvas);
        onCanvas = onCanvas || parts.canvas;
        if (parts.group && _reach != Reach::Ahead)
        {
            state.alpha *= std::clamp(parts.group->alpha, 0.0f, 1.0f);
            state.blocksRaycasts = state.blocksRaycasts && parts.group->blocksRaycasts;
        }
        return true;
    }

    /// What the node leaves its children.
    void ClipToMask(const Parts& parts, DisplayItem& state) const
    {
        if (parts.mask && _reach != Reach::Ahead)
            state.clip = Intersection(state.clip, BoundsOf(CornersOf(state.rect, state.toScreen)));
    }

    /// `state` arrives as the parent left it.
    void Visit(const Node& node, DisplayItem state, bool onCanvas)
    {
        const Parts parts = PartsOf(node);
        if (!Enter(node, parts, state, onCanvas))
            return;
        if (parts.visual)
            Add(parts, state, onCanvas);
        ClipToMask(parts, state);

        for (const Node* child : node.children())
            if (child->IsActive())
                Visit(*child, state, onCanvas);
    }

    void Scout(Node& node, DisplayItem state, bool onCanvas)
    {
        const Parts parts = PartsOf(node);
        if (!node.IsActive())
            return _unseen.push_back(&node);
        if (!Enter(node, parts, state, onCanvas))
            return;
        if (const Rect bounds = BoundsOf(CornersOf(state.rect, state.toScreen));
            state.alpha <= 0 || (!IsEmpty(bounds) && !bounds.Overlaps(state.clip)))
            return _unseen.push_back(&node);
        ClipToMask(parts, state);
        for (Node* child : node.children())
            Scout(*child, state, onCanvas);
    }

    void EnterCanvas(const Canvas& canvas, DisplayItem& state, bool isNested) const
    {
        if (isNested && canvas.sortingOrder == 0)
            return;
        if (!isNested && canvas.space == Canvas::Space::Screen)
        {
            state.toScreen = canvas.node().localToWorld();
            state.restingScale = 1;
            // One that has not run yet is laid out as it will be, over the screen.
            if (_reach == Reach::Coming)
                FitToScreen(canvas.node(), state);
        }
        state.sortingOrder = canvas.sortingOrder;
        state.depth = state.toScreen.z;
        state.clip = _screen;
    }

    /// As `Canvas::FitToScreen` places its node, from the top of the scene.
    static void FitToScreen(const Node& node, DisplayItem& state)
    {
        const Vec2 size = Screen::size();
        state.toScreen = {{node.localScale.x, 0}, {0, node.localScale.y}, size * node.pivot, state.toScreen.z};
        state.rect = {-node.pivot * size, (1.0f - node.pivot) * size};
    }

    void Add(const Parts& parts, const DisplayItem& state, bool onCanvas)
    {
        DisplayItem& item = _items.emplace_back(state);
        item.visual = parts.visual;
        if (parts.mask && !parts.mask->showMaskGraphic)
            item.alpha = 0;
        if (!onCanvas)
        {
            item.sortingOrder = parts.visual->worldOrder();
            item.depth = state.toScreen.z;
        }
    }

    Reach _reach;
    Rect _screen{Vec2(0), Screen::size()};
    std::vector<DisplayItem> _items;
    std::vector<Node*> _unseen;
};

bool LiesBehind(const DisplayItem& a, const DisplayItem& b)
{
    return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.depth > b.depth;
}

} // namespace

bool DisplayItem::Catches(Vec2 screenPoint) const
{
    if (!blocksRaycasts || !clip.Contains(screenPoint) || toScreen.Determinant() == 0 ||
        !rect.Contains(toScreen.Inverse().Point(screenPoint)))
        return false;
    const auto* graphic = dynamic_cast<const Graphic*>(visual);
    return graphic && graphic->raycastTarget;
}

std::vector<DisplayItem> BuildDisplayList()
{
    std::vector<DisplayItem> items = Collector().Collect();
    if (!std::is_sorted(items.begin(), items.end(), LiesBehind))
        std::stable_sort(items.begin(), items.end(), LiesBehind);
    return items;
}

std::vector<DisplayItem> BuildDisplayItemAhead(const Node& node)
{
    return Collector(Collector::Reach::Ahead).CollectOwn(node);
}

std::vector<DisplayItem> BuildDisplayListBelow(const Node& top, float scale)
{
    return Collector(Collector::Reach::Ahead).CollectBelow(top, scale);
}

std::vector<DisplayItem> BuildDisplayListOfComing(const Node& top)
{
    std::vector<DisplayItem> items = Collector(Collector::Reach::Coming).CollectComing(top);
    std::stable_sort(items.begin(), items.end(), LiesBehind);
    return items;
}

std::vector<Node*> FindUnseenNodes()
{
    return Collector().Scout();
}

} // namespace ox
