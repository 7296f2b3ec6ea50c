/*
 * Builds the stat lines of an item's description from a fixed table. GetDesc walks the table,
 * passes over the stats that the target lacks, and for each of the rest has NumberText write the
 * number and LineText join it to the localized text. Which stats appear, their order and their
 * look are all decided by the table, so a new stat needs just a new row.
 */
#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "foundations/common/text/Localizer.h"
#include "foundations/common/text/TextFormats.h"
#include "foundations/data/ResourceItem.h"

namespace ox
{
namespace
{

/// Where the number stands in its line.
enum class Layout
{
    /// After the text and a blank.
    Label,
    /// After the text, a blank and a plus.
    LabelPlus,
    /// At the text's "{0}".
    Formatted,
};

/// How the number is written.
enum Style
{
    // The flags are bits and can be combined with |. This one leaves the sign to ToSignedString.
    Signed = 1,
    /// With a plus, whatever its sign.
    Plus = 2,
    // The sign goes after the number and inside the coloring.
    Percent = 4,
    /// The value may have a fraction.
    Rounded = 8,
    // The number is returned without color codes, whatever color the caller asks for.
    Uncolored = 16,
};

// One row of the table: which value to read, which text to show, and how to join them.
struct StatLine
{
    // Looked up in the target's values, while `textKey` is looked up in the localized strings. The
    // two may differ, as with "AtkPer" and "Atk".
    const char* valueKey;
    Layout layout;
    const char* textKey;
    // A combination of Style flags. Left at 0, the number is written plainly, as for "Bolt".
    int style = 0;
};

/// In the order in which they are listed.
constexpr StatLine StatLines[] = {
    {"AddAtk", Layout::Label, "AddAtk", Signed},
    {"AtkPer", Layout::Label, "Atk", Signed | Percent},
    {"MAtk", Layout::Label, "MAtk", Signed | Uncolored},
    {"AddMAtkPer", Layout::Label, "AddMAtk", Signed | Percent},
    {"Hp", Layout::Label, "Hp", Signed},
    {"AddShield", Layout::Label, "AddShield", Signed},
    {"ManaPer", Layout::Formatted, "ManaPerFormat", Percent | Rounded},
    {"AddAtkSpeedPer", Layout::Label, "AddAtkSpeedPer", Signed | Percent | Rounded},
    {"Range", Layout::Label, "Range", Signed},
    {"BuffAtkCount", Layout::Label, "AtkCount", Signed},
    {"Drain", Layout::Label, "Drain", Percent},
    {"SkillDrain", Layout::Label, "SkillDrain", Percent},
    {"AddAttackMana", Layout::Label, "AddAttackMana", Signed},
    {"SuperShield", Layout::Formatted, "SuperShieldFormat", Signed},
    {"ExecutionPer", Layout::Formatted, "ExecutionPerFormat", Percent},
    {"Bolt", Layout::Formatted, "BoltFormat"},
    {"AttackStunPer", Layout::Formatted, "AttackStunPerFormat", Percent},
    {"KillGoldBonus", Layout::LabelPlus, "KillGoldBonus"},
    {"Def", Layout::Formatted, "DefFormat"},
    {"NearAttackByMaxHpPer", Layout::Formatted, "NearAttackByMaxHpPerFormat", Percent},
    {"AutoHealPer", Layout::Label, "AutoHealPer", Signed | Percent},
    {"AutoShieldHealPer", Layout::Formatted, "AutoShieldHealPerFormat", Signed | Percent},
    {"DamageReflect", Layout::Label, "DamageReflect", Percent},
    {"ShadowAttackPer", Layout::Formatted, "ShadowAttackPerFormat", Percent},
    {"RedTickDamagePer", Layout::Formatted, "RedTickDamagePerFormat", Percent},
    {"HitAtkSpeedPerDebuff", Layout::Formatted, "HitAtkSpeedPerDebuffFormat", Percent},
    {"SkillTierUp", Layout::Formatted, "SkillTierUpFormat", Plus},
};

// The order of the steps matters: sign and percent are added first so that the coloring encloses
// them. A "Drain" of 20 becomes a colored "20%", and a "SkillTierUp" of 1 a colored "+1".
std::string NumberText(const StatLine& line, const IResourceValue& target, Color color)
{
    // Rounded stats are read as a float and then rounded; the others are read directly as an int.
    const int number =
        line.style & Rounded ? RoundToInt(target.GetValueFloat(line.valueKey)) : target.GetValueInt(line.valueKey);
    std::string text = line.style & Signed ? Utility::ToSignedString(number) : ToString(number);
    if (line.style & Plus)
        text.insert(0, "+");
    if (line.style & Percent)
        text += "%";
    return line.style & Uncolored ? text : Utility::Coloring(text, color);
}

std::string LineText(const StatLine& line, const std::string& number)
{
    // The text itself decides where the number goes, so translations can place it freely.
    if (line.layout == Layout::Formatted)
        return Format(L(line.textKey), number);
    // The plus of LabelPlus belongs to the label and stays outside the number's color: a
    // "KillGoldBonus" of 5 gives the text, " +" and then a colored "5".
    return L(line.textKey) + (line.layout == Layout::LabelPlus ? " +" : " ") + number;
}

} // namespace

std::string ResourceItem::GetDesc(std::string desc, const IResourceValue& target, Color color)
{
    for (const StatLine& line : StatLines)
    {
        // Presence decides, not the amount: a stat that the target has with value 0 still gets its
        // line.
        if (!target.HasValue(line.valueKey))
            continue;
        // The break goes before a line, so an empty `desc` leaves no blank line at the top and the
        // result does not end in a break.
        if (!desc.empty())
            desc += '\n';
        desc += LineText(line, NumberText(line, target, color));
    }
    return desc;
}

} // namespace ox
