/*
 * Reads skills, which may inherit from an earlier skill of the file, and writes their descriptions
 * with colored numbers. Init copies the parent's values and effects, reads the fields with the
 * parent's element as a second source, then lays the skill's own values on top. GetDesc fills the
 * placeholders of the localized text: FillRange handles the shapes and FillAmounts the numbers,
 * some of which grow with the `matk` passed in.
 */
#include "foundations/data/ResourceSkill.h"

#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "foundations/common/text/Localizer.h"
#include "foundations/common/text/TextFormats.h"
#include "foundations/data/XmlFields.h"

namespace ox
{

using namespace Utility;

namespace
{

/// Fills "{<prefix>Sum}", "{<prefix>X}" and "{<prefix>Y}" with the shape's extent in cells.
void FillRange(std::string& text, const std::string& prefix, const RangeInfo& range)
{
    const auto fill = [&](const char* name, int cells) {
        text = FillNamed(text, prefix + name, ResourceSkill::MakeRangeDescValue(ToString(cells)), cells);
    };
    // A line's extent is shown as one cell more than its `sum`: 3 is written as 4.
    fill("Sum", range.type == RangeInfo::RangeType::Line ? range.sum + 1 : range.sum);
    // `x` and `y` count the cells to each side of the center, so 1 is shown as 3 and 0 as 1.
    fill("X", range.x * 2 + 1);
    fill("Y", range.y * 2 + 1);
}

// Each amount has a base and a part that scales with `matk`; MakeDescValue colors them separately.
void FillAmounts(std::string& text, const ResourceSkill& skill, float matk)
{
    const auto fill = [&](const std::string& name, float base, float scaled = 0, bool roundToInt = true) {
        // The parts are rounded one by one, as MakeDescValue does, so that the count agrees with
        // the digits shown: 10.4 and 2.4 count as 10 + 2 = 12, not 13.
        const float count = roundToInt ? static_cast<float>(RoundToInt(base) + RoundToInt(scaled)) : base + scaled;
        text = FillNamed(text, name, ResourceSkill::MakeDescValue(base, scaled, roundToInt), count);
    };
    // Returning a float also keeps the division by 100 below from dropping the fraction.
    const auto whole = [&](std::string_view key) { return static_cast<float>(skill.GetValueInt(key)); };
    // An "MAtkPer" of 150 with a `matk` of 20 gives 150 / 100 * 20 = 30.
    const float scaled = whole("MAtkPer") / 100 * matk;
    // Doubles both parts of "MAtk"; the other amounts use `scaled` without it.
    const float critical = skill.GetValueBool("Critical") ? 2 : 1;

    fill("MAtk", critical * whole("MAtk"), critical * scaled);
    fill("Time", skill.time);
    // Not rounded, so a stun of 0.5 keeps its fraction.
    fill("StunTime", skill.GetValueFloat("StunTime"), 0, false);
    fill("AtkSpeedPer", skill.GetValueFloat("AtkSpeedPer"), scaled);
    fill("AttackCount", static_cast<float>(skill.attackCount));
    fill("MaxBuffOverlap", static_cast<float>(skill.maxBuffOverlap));
    // All four get the same scaled part, whereas the keys of the next loop show their base alone.
    for (const char* key : {"Hp", "Heal", "ManaHeal", "Shield"})
        fill(key, whole(key), scaled);
    for (const char* key : {"BuffAtkCount", "SetSuperShield", "Def"})
        fill(key, whole(key));
}

} // namespace

std::string ResourceSkill::desc() const
{
    return L(descKey);
}

std::string ResourceSkill::GetDesc(float matk) const
{
    std::string text = UnescapeLineBreaks(desc());
    FillRange(text, "SplashRange", splashRange);
    FillRange(text, "Range", range);
    // The plain "{X}" stands for the letter itself, in the range color. It is distinct from
    // "{RangeX}", which was filled with a number.
    text = Replace(text, "{X}", MakeRangeDescValue("X"));
    FillAmounts(text, *this, matk);
    return text;
}

// A base of 10 and a value of 5 give "10" in the base color followed by "+5" in the value color.
std::string ResourceSkill::MakeDescValue(float baseValue, float value, bool roundToInt)
{
    if (roundToInt)
    {
        baseValue = static_cast<float>(RoundToInt(baseValue));
        value = static_cast<float>(RoundToInt(value));
    }
    // Without a base the value stands alone and has no plus; if both are 0, the text is "0".
    if (baseValue == 0)
        return Coloring(ToString(value), VALUE_COLOR);
    const std::string base = Coloring(ToString(baseValue), BASE_COLOR);
    return value == 0 ? base : base + Coloring("+" + ToString(value), VALUE_COLOR);
}

std::string ResourceSkill::MakeRangeDescValue(std::string_view value)
{
    return Coloring(value, RANGE_COLOR);
}

void ResourceSkill::Init(XmlElement element)
{
    ResourceBase::Init(element);
    // Kept so that later skills can inherit from this element. It relies on the table keeping the
    // parsed document.
    _xmlNode = element;

    const ResourceSkill* parent = FindParent(element);
    const XmlElement inherit = parent ? parent->_xmlNode : XmlElement();
    if (parent)
    {
        // Copied before ReadEffects and ReadOwnValues run, since a later copy would overwrite what
        // the skill itself gives.
        values = parent->values;
        effects = parent->effects;
    }
    // An heir falls back to its parent's texts: if skill 102 inherits from 101 and neither has a
    // "Name", the key is "SkillName_101".
    const int textId = parent ? parent->id : id;
    nameKey = GetChildText(element, "Name", Format("SkillName_{0}", textId), inherit);
    descKey = GetChildText(element, "Desc", Format("SkillDesc_{0}", textId), inherit);

    ReadFields(element, inherit);
    ReadEffects(element);
    // Searches below the element at any depth, so a summon may also stand inside another child.
    // The count defaults to 1.
    for (const XmlElement summon : element.Descendants("SummonUnit"))
        summonUnits.push_back({Utility::ToInt(summon.text()), GetAttributeInt(summon, "Count", 1),
                               GetAttributeInt(summon, "AddLevel", 0)});
    ReadOwnValues(element);
}

void ResourceSkill::ReadFields(XmlElement element, XmlElement inherit)
{
    type = GetChildEnum(element, "Type", Type::Active, inherit);
    iconName = GetChildText(element, "Icon", "", inherit);
    atkType = GetChildEnum(element, "AtkType", AtkType::Melee, inherit);
    targetType = GetChildEnum(element, "TargetType", TargetType::Enemy, inherit);
    range = RangeInfo::Parse(element, "Range", 0, inherit);
    splashRange = RangeInfo::Parse(element, "SplashRange", 0, inherit);
    // Must follow the parse above, which assigns the whole of `splashRange` and would discard the
    // flag.
    splashRange.fromSelf = GetChildBoolean(element, "SplashRangeFromSelf", false, inherit);
    // The tiers of one skill differ in the last digit of their ids and share a sound.
    sound = GetChildText(element, "Sound", Format("se_unit_{0}_skill", id / 10 * 10), inherit);
    arrowPrefab = GetChildText(element, "ArrowPrefab", "Arrow", inherit);
    arrowSpeed = GetChildFloat(element, "ArrowSpeed", 400, inherit);
    arrowType = GetChildEnum(element, "ArrowType", ArrowType::Bullet, inherit);
    arrowOffsetX = GetChildFloat(element, "ArrowOffsetX", 0, inherit);
    arrowOffsetY = GetChildFloat(element, "ArrowOffsetY", 0, inherit);
    time = GetChildFloat(element, "Time", 0, inherit);
    maxBuffOverlap = GetChildInt(element, "MaxBuffOverlap", 1, inherit);
    maxTargetCount = GetChildInt(element, "MaxTargetCount", 1, inherit);
    moveTo = GetChildEnum(element, "MoveTo", MoveTo::None, inherit);
    moveType = GetChildEnum(element, "MoveType", MoveType::None, inherit);
    attackCount = GetChildInt(element, "AttackCount", 1, inherit);
    passiveTrigger = GetChildEnum(element, "PassiveTrigger", PassiveTrigger::None, inherit);
    speedRatio = GetChildFloat(element, "SpeedRatio", 1, inherit);
}

/// A skill's own value overrides an inherited one, but may itself be given only once.
void ResourceSkill::ReadOwnValues(XmlElement element)
{
    // Read into a separate set, so that inherited keys are not taken for repeated ones.
    FreeValues own;
    own.ReadValues(element, {"Name", "Prefab", "Speed", "MaxTargetCount", "ArrowPrefab", "ArrowSpeed", "ArrowType",
                             "ArrowOffsetY", "AttackCount", "Time", "MaxBuffOverlap", "Effect", "SummonUnit"});
    // Values are set one at a time, so the rest of the parent's stay: with "Hp" 10 and "Def" 5
    // inherited, an own "Hp" of 20 leaves "Def" at 5.
    for (const FreeValue& value : own.values)
        SetValue(value);
}

} // namespace ox
