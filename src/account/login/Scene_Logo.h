#pragma once

#include "engine/graphics/Image.h"

namespace ox
{

/// The first scene: the maker's logo fades in and out, and the login follows.
class Scene_Logo : public Component
{
public:
    Ref<Image> logoImage;

    void Bind(Binder& bind) override;

protected:
    void Awake() override;
};

} // namespace ox
