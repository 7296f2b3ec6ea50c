#pragma once

#include "engine/graphics/Picture.h"
#include "foundations/data/FreeValues.h"
#include "foundations/data/ResourceBase.h"

namespace ox
{

/// A bonus for having a set of heroes in the deck together.
class ResourceSynergy : public ResourceBase<ResourceSynergy>, public FreeValues
{
public:
    static constexpr std::string_view FileName = "Synergies";
    static constexpr std::string_view Tag = "Synergy";

    /// As the file has it.
    std::string desc;
    std::string spriteName;
    /// The heroes that make it.
    std::vector<int> units;

    Picture sprite() const { return Picture::Find("SynergyIcons/" + spriteName); }

    void Init(XmlElement element) override;
};

} // namespace ox
