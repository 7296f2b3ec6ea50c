#pragma once

#include "battle/board/isometric/ColliderCallback.h"
#include "engine/graphics/Picture.h"

namespace ox
{

class SpriteRenderer;
struct DamageInfo;

/// A crate, a door or the like: something that breaks after a few hits.
class WorldObject : public Component, public ICollider2D
{
public:
    Ref<ColliderCallback> weakCollider;
    bool destroyOnDie = false;

    int id() const { return _id; }
    int hp() const { return _hp; }
    bool live() const { return _live; }

    void Init(int id);
    /// False when it is broken already. Every `WorldObjectHp` below it hears of the hit.
    bool Hit(const DamageInfo& damage);
    void Die();

    void Bind(Binder& bind) override;

private:
    static constexpr int MaxHp = 3;

    int _id = 0;
    int _hp = 0;
    bool _live = false;
};

/// Shows the state of the `WorldObject` above it.
class WorldObjectHp : public Component
{
public:
    WorldObject* target() const;
    virtual void OnHpChanged(int /*hp*/, int /*maxHp*/) {}
};

/// Swaps a sprite as hit points fall: <Pair value="2" sprite="Cracked"/>.
class WorldObjectHpSpriteSwitch : public WorldObjectHp
{
public:
    enum class Type
    {
        /// The pair with exactly the hit points that are left.
        Value = 1,
        /// The lowest pair that is not below the share that is left.
        Ratio,
    };

    struct Pair
    {
        float value = 0;
        Picture sprite;
    };

    Type type = Type::Value;
    Ref<SpriteRenderer> targetRenderer;
    std::vector<Pair> pairs;

    void OnHpChanged(int hp, int maxHp) override;
    void Bind(Binder& bind) override;
};

} // namespace ox
