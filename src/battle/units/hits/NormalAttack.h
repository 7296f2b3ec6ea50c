#pragma once

#include "battle/units/GameUnit.h"

namespace ox
{

/// One normal attack, of one shot or several. Its attacker owns whatever calls `Shoot`.
class NormalAttack
{
public:
    NormalAttack(GameUnit& attacker, GameUnit& victim);

    /// A shot that finds nobody to hit is dropped, and earns no mana.
    void Shoot();

private:
    bool KeepVictim();
    DamageInfo MakeHit() const;
    void Strike(const DamageInfo& hit);
    float ArrowSwing() const;
    void SendShadows(DamageInfo hit);
    /// What an arrow does when it arrives.
    Callback<Vec3> Delivery(Ref<GameUnit> receiver, const DamageInfo& hit) const;

    GameUnit& _attacker;
    Ref<GameUnit> _victim;
    int _damageId = DamageInfo::NextId();
};

} // namespace ox
