#pragma once

#include "battle/units/hits/DamageInfo.h"
#include "engine/core/Callback.h"
#include "engine/graphics/Picture.h"
#include "engine/scene/Collider.h"
#include "foundations/data/ArrowType.h"

namespace ox
{

class GameUnit;
class ParticleSystem;
class SpriteRenderer;

/// A projectile: made by the `ArrowFactory`, set up through its chained setters, then shot. Its picture points left.
class Arrow : public Component, public IContactHandler
{
public:
    using Type = ArrowType;

    /// Settings that an arrow carries for its shooter. No flight reads them.
    struct Extras
    {
        bool enemyRicochet = false;
        int enemyRicochetCount = 0;
        bool wallRicochet = false;
        int wallRicochetCount = 0;
        bool splash = false;
        float splashRange = 0;
        bool homingTargetSearch = false;
        std::function<Ref<GameUnit>()> targetSearchFunc;
    };

    Ref<SpriteRenderer> spriteRenderer;
    Ref<SpriteRenderer> shadow;
    Picture halfSprite;
    /// The one on its own node unless the file names another.
    Ref<Collider> collider;
    /// Its trail.
    Ref<ParticleSystem> particleSystem;
    Ref<GameUnit> from;
    Team team = Team::None;

    bool live() const { return _live; }
    const Extras& extras() const { return _extras; }
    const std::string& GetHitSound() const { return _hitSound; }
    const DamageInfo& GetDamage() const { return _damage; }

    Arrow& SetPosition(Vec2 position);
    /// World units per second.
    Arrow& SetSpeed(float speed) { return With(_speed, speed); }
    Arrow& SetType(Type type) { return With(_type, type); }
    Arrow& SetTeam(Team newTeam) { return With(team, newTeam); }
    Arrow& From(Ref<GameUnit> shooter);
    /// Whom a homing arrow follows.
    Arrow& To(Ref<GameUnit> target);
    Arrow& DirectionTo(Vec2 point);
    /// Where a parabola lands.
    Arrow& GoalTo(Vec2 point);
    /// Turns the direction set so far, in degrees.
    Arrow& SetAngleOffset(float angle);
    Arrow& SetScale(float x, float y);
    Arrow& SetSprite(Picture sprite);
    Arrow& SetHitSound(std::string sound) { return With(_hitSound, std::move(sound)); }
    Arrow& SetDamage(DamageInfo damage) { return With(_damage, std::move(damage)); }
    /// A hit by a player's arrow also hurts the enemies nearby.
    Arrow& SetBolt(bool bolt) { return With(_bolt, bolt); }
    Arrow& SetPiercing(bool piercing) { return With(_piercing, piercing); }
    Arrow& SetWallPiercing(bool piercing) { return With(_wallPiercing, piercing); }
    Arrow& SetParabolaRotate(bool rotate) { return With(_parabolaRotate, rotate); }
    /// How high above the ground a parabola starts.
    Arrow& SetStartOffsetY(float height) { return With(_startOffsetY, height); }
    /// 0 or less for no limit.
    Arrow& SetMaxDistance(float distance) { return With(_maxDistance, distance); }
    Arrow& SetHomingRotateSpeed(float speed) { return With(_homingRotateSpeed, speed); }
    /// Told the place where it ends, once.
    Arrow& SetCompleteCallback(Callback<Vec3> callback) { return With(_completeCallback, std::move(callback)); }
    Arrow& SetEnemyRicochet(bool ricochet, int count);
    Arrow& SetWallRicochet(bool ricochet, int count);
    Arrow& SetSplash(bool splash, float range);
    Arrow& SetHomingTargetSearch(bool search, std::function<Ref<GameUnit>()> func);

    void Shoot();
    /// Ends the flight. Without `destroy` the arrow lies there for a while first.
    void Die(bool destroy);
    void DestroySelf();
    void Hit(GameUnit& target);
    /// Hits the opponents that it touches.
    void CheckUnitHit();
    void ChangeSpriteToHalf();
    void UpdateZ();
    void OnContactEnter(Collider& other) override;
    void Bind(Binder& bind) override;

protected:
    void Awake() override;
    void Update() override;

private:
    template <class T>
    Arrow& With(T& field, T value)
    {
        field = std::move(value);
        return *this;
    }

    Vec2 position() const;
    void Fly();
    void Advance(Vec2 step);
    Vec2 StraightStep() const;
    void Home();
    void FollowArc();
    void DrawArc(float progress, float peak);
    bool IsSpent() const;
    void SplashBolt(const GameUnit& target);

    Type _type = Type::None;
    Vec2 _direction{0};
    Vec2 _directionOffset{0};
    bool _live = false;
    bool _destroyed = false;
    float _speed = 400;
    float _maxDistance = 350;
    float _movedDistance = 0;
    bool _piercing = false;
    bool _wallPiercing = false;
    bool _bolt = false;
    /// Those it has hit.
    std::vector<Ref<GameUnit>> _visited;
    /// Seconds until a spent arrow goes, and until walls stop a fresh one.
    float _destroyTimer = 0;
    float _ignoreWallTimer = 0;
    Callback<Vec3> _completeCallback;
    DamageInfo _damage{.value = -1};
    std::string _hitSound;
    Extras _extras;

    Vec2 _goalPos{0};
    float _goalDistance = 0;
    float _originSpriteY = 0;
    float _startOffsetY = 0;
    bool _parabolaRotate = false;
    /// Where the picture was a frame ago, in the world.
    Vec2 _beforePos{0};

    Ref<GameUnit> _target;
    /// The share of the turn towards its target that it makes in a second.
    float _homingRotateSpeed = 2;
    Vec2 _lastTargetPos{0};
};

} // namespace ox
