/*
 * Fills a unit record from its element in groups, from card and combat to footprint and effects,
 * and answers questions about card levels. ResourceBase::Init runs before the groups, since
 * default sound names and potential keys are built from the id. Apart from that the groups do not
 * use each other's results, so a new field belongs in the group it fits.
 */
#include "foundations/data/ResourceUnit.h"

#include "engine/core/Numbers.h"
#include "foundations/common/SimpleAssetDB.h"
#include "foundations/common/text/Localizer.h"
#include "foundations/data/XmlFields.h"

namespace ox
{

using namespace Utility;

namespace
{

/// What each card level from 2 on adds to the multiplier of a stat.
constexpr std::array CardLevelGains{0.2f, 0.2f, 0.3f, 0.3f, 0.3f, 0.3f, 0.4f, 0.4f, 0.4f};

// X and Y are attributes of one element, and each falls back to 0 on its own.
Vec2 ReadPoint(XmlElement element, std::string_view key)
{
    const XmlElement point = FindDescendant(element, key);
    return {GetAttributeFloat(point, "X", 0), GetAttributeFloat(point, "Y", 0)};
}

} // namespace

std::string ResourceUnit::subName() const
{
    return L(subNameKey);
}

Picture ResourceUnit::sprite() const
{
    return SimpleAssetDB::GetSprite(spriteName);
}

int ResourceUnit::GetCardLevelValue(int value, int level)
{
    // The gains add up and are not compounded. At level 4 the multiplier is 1 + 0.2 + 0.2 + 0.3 =
    // 1.7, so a value of 100 becomes 170. Level 1 or lower leaves the value as it is, and levels
    // above 10 give the same as 10, where the table ends.
    float multiplier = 1;
    int reached = 1;
    // The counter is raised before the comparison, so the first gain belongs to level 2.
    for (const float gain : CardLevelGains)
        if (++reached <= level)
            multiplier += gain;
    return RoundToInt(multiplier * static_cast<float>(value));
}

std::vector<const ResourceUnit::Potential*> ResourceUnit::GetPotentials(int level) const
{
    // The pointers lead into this record's own list, so they hold only as long as the record lives
    // and its potentials are not changed.
    std::vector<const Potential*> unlocked;
    for (const Potential& potential : potentials)
        if (potential.reqLevel <= level)
            unlocked.push_back(&potential);
    return unlocked;
}

void ResourceUnit::Init(XmlElement element)
{
    ResourceBase::Init(element);
    ReadCard(element);
    ReadCombat(element);
    ReadLooks(element);
    ReadArrow(element);
    ReadPotentials(element);
    ReadFootprint(element);
    ReadEffects(element);
    ReadValues(element, {"Name", "Prefab", "Hp", "Atk", "Speed", "AI", "ArrowPrefab", "ArrowSpeed", "ArrowType",
                         "ArrowOffsetY", "Boss", "Height", "SkillAtk", "Effect", "Potential"});
}

void ResourceUnit::ReadCard(XmlElement element)
{
    type = GetChildEnum(element, "Type", Type::None);
    nameKey = ChildOrNumbered(element, "Name", "UnitName_");
    subNameKey = ChildOrNumbered(element, "SubName", "UnitSubName_");
    spriteName = GetChildText(element, "Sprite");
    visible = GetChildBoolean(element, "Visible", true);
    cost = GetChildInt(element, "Cost", 1);
    reward = GetChildInt(element, "Reward", 0);
}

void ResourceUnit::ReadCombat(XmlElement element)
{
    atkType = GetChildEnum(element, "AtkType", ResourceSkill::AtkType::Melee);
    hp = GetChildInt(element, "Hp", 1);
    mana = GetChildInt(element, "Mana", 100);
    baseMana = GetChildInt(element, "BaseMana", 0);
    atk = GetChildInt(element, "Atk", 0);
    // Falls back to the attack just read, so the line for atk has to stay above this one: a unit
    // with Atk 40 and no MAtk gets 40 for both.
    matk = GetChildInt(element, "MAtk", atk);
    speed = GetChildFloat(element, "Speed", 150);
    range = RangeInfo::Parse(element, "Range", -1, {});
    attackInterval = GetChildFloat(element, "AttackInterval", 1);
    attackSpeedRatio = GetChildFloat(element, "AttackSpeedRatio", 1);
    // No fallback is passed for the three skills, so an absent one becomes -1, the mark for
    // "none".
    _skill = GetChildInt(element, "Skill");
    attackSkill = GetChildInt(element, "AttackSkill");
    deathSkill = GetChildInt(element, "DeathSkill");
}

void ResourceUnit::ReadLooks(XmlElement element)
{
    prefab = GetChildText(element, "Prefab");
    height = GetChildFloat(element, "Height", 30);
    heightOffset = GetChildInt(element, "HeightOffset", 0);
    floatingY = GetChildFloat(element, "FloatingY", 0);
    summonTrigger = GetChildText(element, "SummonTrigger");
    // The sound names default to ones made from the id: unit 12 gets "se_unit_12_atk" and
    // "se_unit_12_shot".
    atkSound = GetChildText(element, "AtkSound", Format("se_unit_{0}_atk", id));
    shotSound = GetChildText(element, "ShotSound", Format("se_unit_{0}_shot", id));
}

void ResourceUnit::ReadArrow(XmlElement element)
{
    arrowPrefab = GetChildText(element, "ArrowPrefab", "Arrow");
    arrowSpeed = GetChildFloat(element, "ArrowSpeed", 500);
    arrowType = GetChildEnum(element, "ArrowType", ArrowType::Bullet);
    arrowOffsetX = GetChildFloat(element, "ArrowOffsetX", 0);
    arrowOffsetY = GetChildFloat(element, "ArrowOffsetY", 0);
    arrowOffsetFront = ReadPoint(element, "ArrowOffsetFront");
    arrowOffsetSide = ReadPoint(element, "ArrowOffsetSide");
    arrowOffsetBack = ReadPoint(element, "ArrowOffsetBack");
}

void ResourceUnit::ReadPotentials(XmlElement element)
{
    for (const XmlElement entry : element.Descendants("Potential"))
    {
        Potential potential;
        potential.reqLevel = GetAttributeInt(entry, "ReqLevel", 4);
        // The default key counts the potentials already in the list, so numbering starts at 0: the
        // second one of unit 7 gets "Potential_7_1". One with its own Desc still takes up a
        // number.
        potential.desc = GetChildText(entry, "Desc", Format("Potential_{0}_{1}", id, potentials.size()));
        potential.ReadValues(entry, {"Target", "Desc"});
        potentials.push_back(std::move(potential));
    }
}

void ResourceUnit::ReadFootprint(XmlElement element)
{
    const XmlElement footprint = FindDescendant(element, "TileSize");
    // An absent Type counts as Rect. For a type other than Rect the cell list stays empty and
    // width and height stay 0.
    if (ToEnum(GetAttributeText(footprint, "Type"), TileSizeType::Rect) != TileSizeType::Rect)
        return;

    // A unit without a TileSize element covers just its own cell, (0, 0). Width 2 and height 2
    // give (0, 0), (1, 0), (0, 1), (1, 1).
    tileWidth = footprint ? GetChildInt(footprint, "Width") : 1;
    tileHeight = footprint ? GetChildInt(footprint, "Height") : 1;
    for (int y = 0; y < tileHeight; ++y)
        for (int x = 0; x < tileWidth; ++x)
            tileSize.emplace_back(x, y);
}

} // namespace ox
