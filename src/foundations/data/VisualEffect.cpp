/*
 * Turns Effect elements into plain values and looks them up by type in the list that a skill or
 * unit holds. Lookups return copies, so a caller may change what it gets without touching the
 * record. Types are compared as exact text.
 */
#include "foundations/data/VisualEffect.h"

#include "foundations/common/Collections.h"
#include "foundations/data/XmlFields.h"

namespace ox
{

using namespace Utility;

namespace
{

// The axes are separate children, named by the prefix: "Scale" reads ScaleX and ScaleY. Each falls
// back on its own, so ScaleX 2 alone gives (2, 1).
Vec2 ReadPair(XmlElement element, const std::string& prefix, float fallback)
{
    return {GetChildFloat(element, prefix + "X", fallback), GetChildFloat(element, prefix + "Y", fallback)};
}

Vec2 ReadBounds(XmlElement element, std::string_view key)
{
    // An element without bounds gives 0 for both, which means no shift.
    const XmlElement bounds = FindDescendant(element, key);
    return {GetAttributeFloat(bounds, "Min", 0), GetAttributeFloat(bounds, "Max", 0)};
}

} // namespace

VisualEffect VisualEffect::Parse(XmlElement element)
{
    // The presence of this element is what switches the random turn on; its bounds are 0 where
    // they are not given.
    const XmlElement turn = FindDescendant(element, "OffsetRotation");
    // Some fallbacks differ from the member defaults. A parsed effect without a scale has 1 on
    // each axis and grows with the level, while one made without arguments has scale 0 and does
    // not.
    return {.type = GetAttributeText(element, "Type"),
            .prefab = GetChildText(element, "Prefab"),
            .offset = ReadPair(element, "Offset", 0),
            .sizeDelta = ReadPair(element, "SizeDelta", 0),
            .rotationType = GetChildEnum(element, "RotationType", RotationType::None),
            .scale = Vec3(ReadPair(element, "Scale", 1), 1),
            .isWorld = GetChildBoolean(element, "World"),
            .isLoop = GetChildBoolean(element, "Loop"),
            .isMoving = GetChildBoolean(element, "Moving"),
            .moveSpeed = GetChildFloat(element, "MoveSpeed", 0),
            .lifeTime = GetChildFloat(element, "LifeTime", -1),
            .zLevel = GetChildEnum(element, "ZLevel", ZLevel::Unit),
            .offsetRotation = static_cast<bool>(turn),
            .offsetRotationMin = static_cast<float>(GetAttributeInt(turn, "Min", 0)),
            .offsetRotationMax = static_cast<float>(GetAttributeInt(turn, "Max", 0)),
            .levelScale = GetChildBoolean(element, "LevelScale", true),
            .centerAlign = GetChildBoolean(element, "CenterAlign"),
            .randomOffsetX = ReadBounds(element, "RandomOffsetX"),
            .randomOffsetY = ReadBounds(element, "RandomOffsetY"),
            .offsetHeight = GetChildFloat(element, "OffsetHeight", 0),
            .isLine = GetChildBoolean(element, "Line")};
}

VisualEffect VisualEffects::GetEffect(std::string_view type) const
{
    return Find(effects, [type](const VisualEffect& effect) { return effect.type == type; });
}

std::vector<VisualEffect> VisualEffects::GetEffects(std::string_view type) const
{
    std::vector<VisualEffect> matching;
    std::ranges::copy_if(effects, std::back_inserter(matching),
                         [type](const VisualEffect& effect) { return effect.type == type; });
    return matching;
}

void VisualEffects::ReadEffects(XmlElement element)
{
    const std::vector<XmlElement> entries = element.Descendants("Effect");
    // All old effects of the new types go before the first new one is added. In a single loop, a
    // second entry of a type would erase the first. With old "Self" and "Target" and two new
    // "Self" entries, the list becomes "Target", "Self", "Self".
    for (const XmlElement entry : entries)
        std::erase_if(effects, [&](const VisualEffect& old) { return old.type == GetAttributeText(entry, "Type"); });
    for (const XmlElement entry : entries)
        effects.push_back(VisualEffect::Parse(entry));
}

} // namespace ox
