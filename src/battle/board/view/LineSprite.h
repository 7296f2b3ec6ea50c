#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace ox
{

class SpriteRenderer;

/// Stretches a sprite from one world point to another.
class LineSprite : public Component
{
public:
    Ref<SpriteRenderer> spriteRenderer;
    float lineWeight = 60;
    /// The picture's height runs along the line; else its width does.
    bool usingHeight = true;

    void Set(Vec3 start, Vec3 end);

    void Bind(Binder& bind) override;
};

} // namespace ox
