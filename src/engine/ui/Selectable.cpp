/*
 * Keeps the pressed and hovered state of a control and shows it through a sprite and the height of
 * its children. The pointer handlers mostly just set flags, and ShowState turns them into a look,
 * at the latest in the next LateUpdate. Derived controls ask AcceptClick before they act on a
 * click.
 */
#include "engine/ui/Selectable.h"

#include "engine/audio/Audio.h"
#include "engine/graphics/Canvas.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Input.h"

namespace ox
{

bool Selectable::IsInteractable() const
{
    for (const Node* above = &node(); above; above = above->parent())
    {
        const auto* group = above->Get<CanvasGroup>();
        if (group && group->enabled() && !group->interactable)
            return false;
    }
    return interactable;
}

void Selectable::OnPointerDown(const PointerEvent&)
{
    _held = IsInteractable();
    // A press counts as hovering even if no enter event came before it.
    _hovered = true;
}

void Selectable::OnPointerUp(const PointerEvent&)
{
    _held = false;
    ShowState();
}

void Selectable::OnPointerEnter(const PointerEvent&)
{
    _hovered = true;
}

void Selectable::OnPointerExit(const PointerEvent&)
{
    _hovered = false;
}

void Selectable::Bind(Binder& bind)
{
    bind.Field("interactable", interactable);
    bind.Optional("targetGraphic", targetGraphic);
    bind.Field("pressedSprite", pressedSprite);
    bind.Field("disabledSprite", disabledSprite);
    bind.Field("sink", sink);
    if (bind.Optional("sound", sound) && !Audio::IsValidAudioID(sound))
        bind.Fail("names no sound");
}

void Selectable::Awake()
{
    if (!targetGraphic)
        targetGraphic = node().Get<Image>();
    ShowState();
}

void Selectable::LateUpdate()
{
    // A press that code forwarded may never be followed by its release.
    _held = _held && Input::IsPointerHeld();
    ShowState();
}

void Selectable::OnDisable()
{
    _held = false;
    ShowState();
}

bool Selectable::AcceptClick() const
{
    if (!IsInteractable())
        return false;
    // Reached only by a click that counts, so a refused one stays silent.
    Audio::Play(sound);
    return true;
}

/// A canvas group that blocks input does not change the look: a window would turn grey while it fades.
void Selectable::ShowState()
{
    const bool pressed = interactable && _held && _hovered;
    // An empty picture takes the override away again.
    if (targetGraphic)
        targetGraphic->overrideSprite = pressed ? pressedSprite : interactable ? Picture() : disabledSprite;

    // ShowState runs every frame, so children that are already down must not sink again. With a
    // sink of 4, a child at 10 stays at 6 until Rise brings it back to 10.
    if (!pressed)
        Rise();
    else if (_sunkChildren.empty())
        Sink();
}

void Selectable::Sink()
{
    for (Node* child : node().children())
    {
        child->anchoredPosition.y -= sink;
        _sunkChildren.emplace_back(child);
    }
}

void Selectable::Rise()
{
    // Raises just the children that Sink lowered, not those added since.
    for (const Ref<Node>& child : _sunkChildren)
        if (child)
            child->anchoredPosition.y += sink;
    _sunkChildren.clear();
}

} // namespace ox
