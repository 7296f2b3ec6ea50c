#pragma once

#include "foundations/data/ResourceSkill.h"

namespace ox
{

/// A kind of unit: hero, enemy, boss or summon.
class ResourceUnit : public ResourceBase<ResourceUnit>, public FreeValues, public VisualEffects
{
public:
    static constexpr std::string_view FileName = "Units";
    static constexpr std::string_view Tag = "Unit";

    enum class Type
    {
        None,
        Player,
        Enemy,
    };
    enum class TileSizeType
    {
        Rect,
        Custom,
    };

    /// A bonus that the hero's card level unlocks. Its values are those of a buff.
    struct Potential final : FreeValues
    {
        int reqLevel = 0;
        /// A string key.
        std::string desc;
    };

    std::string subNameKey;
    Type type{};
    /// The name of its character template.
    std::string prefab;
    std::string spriteName;
    /// Whether the lobby lists its card.
    bool visible = true;
    int cost = 0;
    /// The gold for killing it.
    int reward = 0;

    ResourceSkill::AtkType atkType{};
    int hp = 0;
    /// What its skill needs, and what it starts a battle with.
    int mana = 0;
    int baseMana = 0;
    int atk = 0;
    int matk = 0;
    float speed = 0;
    RangeInfo range;
    /// Seconds between attacks at level 1.
    float attackInterval = 0;
    /// Multiplies the speed of the attack animation.
    float attackSpeedRatio = 0;
    /// The skills cast in place of a normal attack and on dying; -1 for none.
    int attackSkill = -1;
    int deathSkill = -1;
    std::vector<Potential> potentials;

    std::string atkSound;
    std::string shotSound;
    std::string arrowPrefab;
    float arrowSpeed = 0;
    ArrowType arrowType{};
    float arrowOffsetX = 0;
    float arrowOffsetY = 0;
    /// Where a projectile starts, by the way the unit faces.
    Vec2 arrowOffsetFront{0};
    Vec2 arrowOffsetBack{0};
    Vec2 arrowOffsetSide{0};

    /// Of its picture at level 1, in world units.
    float height = 0;
    int heightOffset = 0;
    /// Raises the point at which it is hit.
    float floatingY = 0;
    /// The animation trigger played when it arrives on the board; empty for none.
    std::string summonTrigger;

    /// The cells it covers, as offsets from its own, row by row.
    std::vector<Vec2Int> tileSize;
    int tileWidth = 0;
    int tileHeight = 0;

    std::string subName() const;
    /// Null when it has none.
    const ResourceSkill* skill() const { return ResourceSkill::Get(_skill); }
    /// The card picture.
    Picture sprite() const;

    /// A stat as a card of that level has it.
    static int GetCardLevelValue(int value, int level);
    /// Those unlocked at that card level.
    std::vector<const Potential*> GetPotentials(int level) const;

    void Init(XmlElement element) override;

private:
    void ReadCard(XmlElement element);
    void ReadCombat(XmlElement element);
    void ReadLooks(XmlElement element);
    void ReadArrow(XmlElement element);
    void ReadPotentials(XmlElement element);
    void ReadFootprint(XmlElement element);

    int _skill = -1;
};

} // namespace ox
