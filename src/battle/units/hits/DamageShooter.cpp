/*
 * Creates floating numbers and holds the picture styles they draw from. Bind reads the styles,
 * with `playerDamage` as the base that the others are copied from; Shoot makes a number from the
 * prefab, which then looks up its pictures here and asks for its own removal when its animation
 * ends.
 */
#include "battle/units/hits/DamageShooter.h"

#include "battle/board/pools/GameObjectPool.h"
#include "battle/units/hits/Damage.h"
#include "engine/core/Format.h"
#include "engine/scene/Binder.h"

#include <algorithm>

namespace ox
{

namespace
{

/// The attribute names the digits' pictures up to the digit itself: "Damage/Heal_".
void BindDigits(Binder& bind, std::string_view name, std::vector<Picture>& digits)
{
    std::string stem;
    // Without the attribute the style keeps the digits it has, which is how a copied style
    // inherits them.
    if (!bind.Optional(name, stem))
        return;
    digits.clear();
    // Exactly ten entries in order, so that a digit is its own index; stem "Damage/Heal_" and
    // digit 7 look up "Damage/Heal_7".
    for (int digit = 0; digit <= 9; ++digit)
        if (!digits.emplace_back(Picture::Find(stem + ToString(digit))))
            bind.Fail("lacks the picture of a digit");
}

void BindStyle(Binder& bind, DamageSprite& style)
{
    BindDigits(bind, "numbers", style.numbers);
    BindDigits(bind, "criticalNumbers", style.criticalNumbers);
    bind.Field("miss", style.miss);
    bind.Field("critical", style.critical);
    bind.Field("block", style.block);
}

} // namespace

// A miss wins over a block, and either hides the value.
Damage& DamageShooter::Shoot(Vec2 pos, const DamageInfo& damage, bool enemy, Ref<Damage> chainParent)
{
    Damage& number = *Ref(damagePrefab.InstantiateActive(&node()).Get<Damage>());
    if (damage.miss)
        number.SetMiss(pos, enemy);
    else if (damage.block)
        number.SetBlock(pos, enemy);
    else
        number.Set(pos, damage, enemy);
    // The number is already placed and playing near `pos`; without a living parent this changes
    // nothing.
    number.ChainTo(chainParent);
    return number;
}

// The first pair of that type counts. The reference points into this component, so it holds only
// while `damagePairs` stays unchanged.
const DamageSprite& DamageShooter::GetTypeDamageSprite(DamageInfo::Type type) const
{
    const auto found = std::ranges::find(damagePairs, type, &TypeDamageSpritePair::type);
    return found != damagePairs.end() ? found->damageSprite : playerDamage;
}

void DamageShooter::Remove(Damage& number)
{
    number.node().Destroy();
}

/// Its own attributes give `playerDamage`, from which the other styles differ only in their digits.
void DamageShooter::Bind(Binder& bind)
{
    bind.Field("damagePrefab", damagePrefab);
    bind.Field("numberPool", numberPool);
    bind.Field("criticalEffect", criticalEffect);
    BindStyle(bind, playerDamage);

    // Must follow the binding of `playerDamage`. Only the plain digits are replaced; critical
    // digits and signs remain those of the player's style.
    DamageSprite hostile = playerDamage;
    BindDigits(bind, "enemyNumbers", hostile.numbers);
    // A style that already has digits is kept.
    if (enemyDamage.numbers.empty())
        enemyDamage = hostile;

    bind.Records("Pair", damagePairs, [this](Binder& child, TypeDamageSpritePair& pair) {
        using Kind = DamageInfo::Type;
        child.Choice("type", pair.type,
                     {{"Normal", Kind::Normal},
                      {"Skill", Kind::Skill},
                      {"Heal", Kind::Heal},
                      {"Drain", Kind::Drain},
                      {"Shield", Kind::Shield},
                      {"ManaHeal", Kind::ManaHeal},
                      {"Reflect", Kind::Reflect},
                      {"Bolt", Kind::Bolt},
                      {"ShadowAttack", Kind::ShadowAttack},
                      {"NearAttack", Kind::NearAttack},
                      {"TickDamage", Kind::TickDamage}});
        // The copy comes before BindStyle, so that digits the pair does not name are the player's.
        pair.damageSprite = playerDamage;
        BindStyle(child, pair.damageSprite);
    });
}

} // namespace ox
