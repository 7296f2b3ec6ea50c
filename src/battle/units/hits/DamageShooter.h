#pragma once

#include "battle/units/hits/DamageInfo.h"
#include "engine/graphics/Picture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace ox
{

class Damage;
class GameObjectPool;

/// The pictures of one style of floating number.
struct DamageSprite
{
    /// By digit.
    std::vector<Picture> numbers;
    std::vector<Picture> criticalNumbers;
    Picture miss;
    Picture critical;
    Picture block;
};

/// Shows the battle's floating numbers, below its own node. That node lies at the board's origin.
class DamageShooter : public Component
{
public:
    struct TypeDamageSpritePair
    {
        DamageInfo::Type type{};
        DamageSprite damageSprite;
    };

    static inline Ref<DamageShooter> Instance;

    Prefab damagePrefab;
    /// The digit images, which all numbers share.
    Ref<GameObjectPool> numberPool;
    /// For a kind without a pair, and for the normal hits of enemies.
    DamageSprite playerDamage;
    DamageSprite enemyDamage;
    std::vector<TypeDamageSpritePair> damagePairs;
    /// The burst behind a critical number.
    Picture criticalEffect;

    /// `enemy` tells that an enemy receives it. The number stacks on `chainParent` while that is still shown.
    Damage& Shoot(Vec2 pos, const DamageInfo& damage, bool enemy, Ref<Damage> chainParent = nullptr);
    const DamageSprite& GetTypeDamageSprite(DamageInfo::Type type) const;
    void Remove(Damage& number);
    void Bind(Binder& bind) override;

protected:
    void Awake() override { Instance = this; }
};

} // namespace ox
