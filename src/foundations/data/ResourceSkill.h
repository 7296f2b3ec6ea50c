#pragma once

#include "engine/graphics/Picture.h"
#include "foundations/data/ArrowType.h"
#include "foundations/data/FreeValues.h"
#include "foundations/data/RangeInfo.h"
#include "foundations/data/ResourceBase.h"
#include "foundations/data/VisualEffect.h"

namespace ox
{

/// A skill: cast on full mana, in place of an attack, or passively. It may inherit from one earlier in the file.
class ResourceSkill : public ResourceBase<ResourceSkill>, public FreeValues, public VisualEffects
{
public:
    static constexpr std::string_view FileName = "Skills";
    static constexpr std::string_view Tag = "Skill";

    /// In descriptions: a fixed amount, an amount that grows with magic attack, and a reach.
    static constexpr std::string_view BASE_COLOR = "#ffcc00";
    static constexpr std::string_view VALUE_COLOR = "#00bbff";
    static constexpr std::string_view RANGE_COLOR = "#8DFFFF";

    enum class Type
    {
        Active,
        Passive,
    };
    enum class AtkType
    {
        Melee,
        Arrow,
        Buff,
        Heal,
        Summon,
        Transform,
        ManaHeal,
    };
    enum class TargetType
    {
        Enemy,
        Team,
        Self,
        All,
    };
    enum class MoveTo
    {
        None,
        Front,
        Back,
        Target,
        TargetBack,
    };
    enum class MoveType
    {
        None,
        HideAppear,
    };
    enum class PassiveTrigger
    {
        None,
        Hit,
        InRange,
    };
    using Effect = VisualEffect;
    using RotationType = VisualEffect::RotationType;
    using EffectZLevel = VisualEffect::ZLevel;

    struct SummonUnit
    {
        int unitId = 0;
        int count = 1;
        int addLevel = 0;
    };

    std::string descKey;
    Type type{};
    std::string iconName;
    AtkType atkType{};
    TargetType targetType{};
    RangeInfo range;
    RangeInfo splashRange;
    std::string sound;
    std::string arrowPrefab;
    float arrowSpeed = 0;
    ArrowType arrowType{};
    float arrowOffsetX = 0;
    float arrowOffsetY = 0;
    /// How long its buff lasts, in seconds.
    float time = 0;
    int maxBuffOverlap = 0;
    int maxTargetCount = 0;
    MoveTo moveTo{};
    MoveType moveType{};
    int attackCount = 0;
    PassiveTrigger passiveTrigger{};
    float speedRatio = 0;
    /// Never inherited.
    std::vector<SummonUnit> summonUnits;

    Picture iconSprite() const { return Picture::Find("SkillIcons/" + iconName); }
    /// With its placeholders still in it.
    std::string desc() const;
    /// The description for a caster with that magic attack.
    std::string GetDesc(float matk) const;
    /// "100+20" in the two colours; a part that is 0 is left out.
    static std::string MakeDescValue(float baseValue, float value, bool roundToInt);
    static std::string MakeRangeDescValue(std::string_view value);

    void Init(XmlElement element) override;

private:
    void ReadFields(XmlElement element, XmlElement inherit);
    void ReadOwnValues(XmlElement element);

    XmlElement _xmlNode;
};

} // namespace ox
