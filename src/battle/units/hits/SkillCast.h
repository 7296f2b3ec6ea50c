#pragma once

#include "battle/units/GameUnit.h"

namespace ox
{

/// One cast of a skill, of one shot or several. Its targets are those found at the start; the caster's stats and the
/// splash are taken anew for every shot. Its caster owns whatever calls `Shoot`.
class SkillCast
{
public:
    /// A forced cast that finds its targets gone does not look for others.
    SkillCast(GameUnit& caster, const ResourceSkill& skill, UnitList targets, bool isForced);

    void Shoot();

private:
    /// Whom one shot reaches, and with what. Arrows keep it after the cast is over.
    struct Shot
    {
        Ref<GameUnit> caster;
        UnitList targets;
        UnitList splashed;
        /// The caster's magic attack for this skill.
        int magic = 0;
        DamageInfo hit;

        void IncludeSplash() { targets.insert(targets.end(), splashed.begin(), splashed.end()); }
        bool CanHurt(const Ref<GameUnit>& unit) const { return IsAlive(unit) && unit != caster; }
        DamageInfo HitFor(const Ref<GameUnit>& unit) const;
        void LandArrow();
    };

    Shot Aim() const;
    /// False when it has cast the skill anew instead.
    bool Act(Shot shot);
    void Strike(Shot& shot) const;
    int CellsToTravel(const GameUnit& unit) const;
    /// False when nobody was left to shoot at.
    bool ShootArrows(Shot shot) const;
    void Support(Shot& shot) const;
    void Bless(GameUnit& unit) const;
    void Mend(GameUnit& unit, int magic) const;
    void Heal(GameUnit& unit, int baseAmount) const;
    void Summon(const UnitList& targets) const;
    void SummonOnce(const ResourceSkill::SummonUnit& entry, const UnitList& targets) const;
    Vec2Int FindCellNearCaster() const;
    void SummonAt(Vec2Int cell, const ResourceSkill::SummonUnit& entry) const;
    void Finish() const;
    int CasterBonus(std::string_view key) const;

    GameUnit& _caster;
    const ResourceSkill& _skill;
    UnitList _targets;
    bool _isForced;
    int _damageId = DamageInfo::NextId();
};

} // namespace ox
