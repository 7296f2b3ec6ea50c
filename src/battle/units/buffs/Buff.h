#pragma once

#include "engine/core/Ref.h"
#include "engine/graphics/Picture.h"
#include "foundations/data/ResourceUnit.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ox
{

class GameUnit;
class Item;
class ResourceSynergy;
struct BuffRule;

/// The kinds of buff. The first five take their values from a record; the others have one fixed effect.
namespace BuffType
{
inline constexpr const char* Item = "Item";
inline constexpr const char* TileBuff = "TileBuff";
inline constexpr const char* Skill = "Skill";
inline constexpr const char* Synergy = "Synergy";
inline constexpr const char* Potential = "Potential";
inline constexpr const char* Slow = "Slow";
inline constexpr const char* TickDamage = "TickDamage";
inline constexpr const char* HitAtkSpeedPerDebuff = "HitAtkSpeedPerDebuff";
inline constexpr const char* Atk = "Atk";
inline constexpr const char* AllStat = "AllStat";
} // namespace BuffType

/// A lasting or timed change to one unit. It remembers every amount that it adds to the unit's totals and takes back
/// exactly those, whatever has changed meanwhile.
class Buff
{
public:
    /// A buff without a record: `{.type = BuffType::AllStat, .value = 20}`.
    struct Data
    {
        std::string type;
        int value = 0;
        int value2 = -1;
        float time = -1;
        Picture icon;
        bool overlap = false;
        std::string effect;
    };

    /// Without a `from`, the holder counts as the cause.
    Buff(GameUnit& unit, Data data, GameUnit* from = nullptr);
    Buff(GameUnit& unit, std::shared_ptr<Item> item, float valueRatio, std::string type);
    Buff(GameUnit& unit, const ResourceSkill& resSkill, std::string type = BuffType::Skill, GameUnit* from = nullptr);
    Buff(GameUnit& unit, const ResourceSynergy& resSynergy);
    Buff(GameUnit& unit, const ResourceUnit::Potential& potential);

    /// The holder, which owns the buff.
    GameUnit& unit;
    Ref<GameUnit> from;
    std::string type;
    /// The amount of a buff without a record; the damage of one tick.
    int value = 0;
    /// For "TickDamage", the seconds between ticks.
    int value2 = 0;
    /// Seconds left.
    float time = -1;
    bool infinite = false;
    /// It is held beside others of its type. Otherwise it only renews the time of the first of them.
    bool overlap = false;
    Picture icon;
    bool showIcon = false;
    std::string effect;
    std::shared_ptr<Item> item;
    const ResourceSkill* resSkill = nullptr;

    /// The values of its item or record, unscaled. A missing one is 0 or empty.
    bool HasValue(std::string_view key) const;
    int GetValueInt(std::string_view key) const;
    float GetValueFloat(std::string_view key) const;
    std::string GetValueText(std::string_view key) const;

    /// Applies it.
    void Init();
    /// Reverts it, once its holder's list no longer has it.
    void Dispose();
    /// One frame of its time and its ticking.
    void Update();

private:
    /// What one rule has added.
    struct Applied
    {
        const BuffRule* rule;
        double amount;
    };

    /// A lasting buff that stacks.
    Buff(GameUnit& unit, std::string type, const IResourceValue& source, GameUnit* from = nullptr);

    void ApplyFixedEffect();
    void ApplyValues();
    double AmountOf(const BuffRule& rule, int magic) const;
    void ApplySwitches();
    void Apply(const BuffRule& rule, double amount);
    void Revert(const Applied& applied);
    float AddShares(float total, const BuffRule& rule) const;
    void StartTicking(float interval);

    /// The item or the record.
    const IResourceValue* _source = nullptr;
    float _valueRatio = 1;
    std::vector<Applied> _values;
    /// The flag that it has raised on the holder's animator.
    std::string _animatorBool;
    bool _changedAttackSkill = false;
    /// Seconds gathered towards the next tick, and between ticks; 0 when it does not tick.
    float _tick = 0;
    float _tickInterval = 0;
};

} // namespace ox
