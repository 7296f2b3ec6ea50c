#pragma once

#include "engine/scene/Component.h"

namespace ox
{

class SpriteFlash;
class SpriteRenderer;

/// The icon that flies up from an enemy who drops an item.
class ItemGetEffect : public Component
{
public:
    Ref<SpriteRenderer> spriteRenderer;
    Ref<SpriteFlash> spriteFlash;

    /// `x` sends it left (-1), straight up (0) or right (1). It destroys itself.
    void Init(int itemID, int x);

    void Bind(Binder& bind) override;

private:
    void Burst();
};

} // namespace ox
