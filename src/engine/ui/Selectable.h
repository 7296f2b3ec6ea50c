#pragma once

#include "engine/graphics/Image.h"
#include "engine/ui/Pointer.h"

#include <string>
#include <vector>

namespace ox
{

/// What the controls share: they show being pressed, and being out of use, on their image.
class Selectable : public Component, public IPressHandler, public IHoverHandler
{
public:
    bool interactable = true;
    /// The image on its own node unless the file names another.
    Ref<Image> targetGraphic;
    Picture pressedSprite;
    Picture disabledSprite;
    /// Played on a click.
    std::string sound;
    /// How far its children move down while it is pressed.
    float sink = 0;

    /// Also false under a canvas group that is not interactable.
    bool IsInteractable() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void Bind(Binder& bind) override;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

    bool isHeld() const { return _held; }
    /// Whether a click counts; one that does makes its sound.
    bool AcceptClick() const;

private:
    void ShowState();
    void Sink();
    void Rise();

    bool _held = false;
    bool _hovered = false;
    std::vector<Ref<Node>> _sunkChildren;
};

} // namespace ox
