/*
 * Counts down an object's hit points and tells the components below it, which may swap a sprite to
 * match. `Init` must come first: until then the object is not live and `Hit` refuses. `Hit` lowers
 * the points, calls `Die` at zero and then notifies.
 */
#include "battle/board/isometric/WorldObject.h"

#include "battle/units/hits/DamageInfo.h"
#include "engine/core/Numbers.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Binder.h"

#include <algorithm>

namespace ox
{

void WorldObject::Init(int id)
{
    _id = id;
    _hp = MaxHp;
    _live = true;
    if (weakCollider)
        weakCollider->Init(this);
}

bool WorldObject::Hit(const DamageInfo& damage)
{
    if (!_live)
        return false;

    _hp = std::max(_hp - damage.objectValue, 0);
    // `Die` runs before the subscribers hear of it, so at zero they already find `live()` false.
    if (_hp == 0)
        Die();
    for (WorldObjectHp* subscriber : node().GetAllInChildren<WorldObjectHp>(true))
        subscriber->OnHpChanged(_hp, MaxHp);
    return true;
}

// Called directly, it leaves the hit points as they are and notifies nobody.
void WorldObject::Die()
{
    _live = false;
    if (destroyOnDie)
        node().Destroy();
}

void WorldObject::Bind(Binder& bind)
{
    bind.Optional("weakCollider", weakCollider);
    bind.Field("destroyOnDie", destroyOnDie);
}

WorldObject* WorldObjectHp::target() const
{
    return node().GetInParent<WorldObject>();
}

void WorldObjectHpSpriteSwitch::OnHpChanged(int hp, int maxHp)
{
    const auto left = static_cast<float>(hp);
    const Pair* best = nullptr;
    for (const Pair& pair : pairs)
    {
        const bool fits = type == Type::Value ? Approximately(pair.value, left) : left / maxHp <= pair.value;
        // The lowest fitting pair wins, whatever the order: with ratios 1 and 0.5, 1 of 3 points
        // (0.33) fits both and takes 0.5, while 2 of 3 takes 1. If none fits, the sprite stays.
        if (fits && (!best || pair.value < best->value))
            best = &pair;
    }
    if (best)
        targetRenderer->sprite = best->sprite;
}

void WorldObjectHpSpriteSwitch::Bind(Binder& bind)
{
    bind.Choice("type", type, {{"Value", Type::Value}, {"Ratio", Type::Ratio}});
    bind.Field("targetRenderer", targetRenderer);
    bind.Records("Pair", pairs, [](Binder& record, Pair& pair) {
        record.Field("value", pair.value);
        record.Field("sprite", pair.sprite);
    });
}

} // namespace ox
