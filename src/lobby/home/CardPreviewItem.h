#pragma once

#include "engine/graphics/Image.h"

#include <vector>

namespace ox
{

class ResourceUnit;

/// One slot of the deck on the home screen: the hero, and the synergies it takes part in.
class CardPreviewItem : public Component
{
public:
    Ref<Image> unitSprite;
    /// Copied for each synergy.
    Ref<Image> synergyIcon;

    /// Null for an empty slot.
    void Set(const ResourceUnit* resUnit);

    void Bind(Binder& bind) override;

private:
    std::vector<Ref<Image>> _synergyIcons;
};

} // namespace ox
