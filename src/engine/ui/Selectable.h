#pragma once

#include "engine/graphics/Image.h"
#include "engine/ui/Pointer.h"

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

    /// Also false under a canvas group that is not interactable.
    bool IsInteractable() const;

    void Bind(Binder& bind) override;
};

} // namespace ox
