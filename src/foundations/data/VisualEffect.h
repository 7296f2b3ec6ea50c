#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace ox
{

class XmlElement;

/// A visual effect that a skill or a unit shows. One made without arguments stands for "none".
struct VisualEffect
{
    enum class RotationType
    {
        None,
        Angle,
        Flip,
        DirBlend,
        AngleDirBlend,
    };
    enum class ZLevel
    {
        Unit,
        Over,
        Ground,
        OverUI,
        UnitOver,
    };

    /// From an <Effect> element.
    static VisualEffect Parse(XmlElement element);

    /// When and where it is shown: "Self", "Target", "Shoot", "SplashRoot".
    std::string type;
    std::string prefab;
    Vec2 offset{0};
    Vec2 sizeDelta{0};
    RotationType rotationType = RotationType::None;
    Vec3 scale{0};
    bool isWorld = false;
    bool isLoop = false;
    bool isMoving = false;
    float moveSpeed = 0;
    /// Seconds; -1 when the record gives none.
    float lifeTime = 0;
    ZLevel zLevel = ZLevel::Unit;
    /// Whether it is turned by a random number of degrees between the two bounds.
    bool offsetRotation = false;
    float offsetRotationMin = 0;
    float offsetRotationMax = 0;
    /// Whether it grows with its unit's level.
    bool levelScale = false;
    bool centerAlign = false;
    /// The least (x) and the greatest (y) random shift along each axis.
    Vec2 randomOffsetX{0};
    Vec2 randomOffsetY{0};
    float offsetHeight = 0;
    bool isLine = false;
};

/// The part of a record that lists visual effects.
class VisualEffects
{
public:
    /// In file order, inherited ones first.
    std::vector<VisualEffect> effects;

    /// The first of that type; one with every field zero when there is none.
    VisualEffect GetEffect(std::string_view type) const;
    std::vector<VisualEffect> GetEffects(std::string_view type) const;

protected:
    /// Adds the element's effects. They replace those of the same types that were there before.
    void ReadEffects(XmlElement element);
};

} // namespace ox
