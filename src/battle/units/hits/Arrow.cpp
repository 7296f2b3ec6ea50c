/*
 * Flies a projectile from its shot to its end. Chained setters fill the fields and Shoot makes it
 * live; Update then moves it each frame, straight, homing or along an arc, until arrival,
 * distance, a wall or a hit calls Die. Die leads to DestroySelf, at once or after a pause, which
 * reports to the factory and the complete callback and fades the picture out. Set the position
 * before any setter that aims, since those measure from where the arrow stands.
 */
#include "battle/units/hits/Arrow.h"

#include "battle/board/Board.h"
#include "battle/board/view/Motions.h"
#include "battle/units/UnitOverlap.h"
#include "battle/units/hits/ArrowFactory.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Time.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Binder.h"
#include "foundations/common/Collections.h"
#include "foundations/common/Colors.h"
#include "foundations/common/DevLog.h"
#include "foundations/common/Geometry.h"
#include "foundations/ui/DestroySelf.h"

#include <algorithm>

namespace ox
{

namespace
{

constexpr float Pi = std::numbers::pi_v<float>;
/// Arrows are drawn in front of the units of their row.
constexpr float DepthOffset = -10;
/// A homing arrow this near its aim has arrived, in world units.
constexpr float ArrivalRadius = 10;
// Within this time after the shot, touching a wall does not end a homing arrow's flight.
constexpr float WallGraceSeconds = 0.1f;
constexpr float LingerSeconds = 3;
constexpr float FadeSeconds = 0.25f;
/// A parabola is this many times as long as it is high.
constexpr float ArcFlatness = 3;
constexpr float BoltRadius = 105;
constexpr int BoltDamageDivisor = 5;

// Counterclockwise from the positive x axis, between -180 and 180: (0, 1) gives 90.
float DegreesOf(Vec2 direction)
{
    return std::atan2(direction.y, direction.x) * RadiansToDegrees;
}

} // namespace

void Arrow::Awake()
{
    if (!collider)
        collider = node().Get<Collider>();
}

Vec2 Arrow::position() const
{
    return Vec2(node().localPosition());
}

Arrow& Arrow::SetPosition(Vec2 position)
{
    node().SetLocalPosition(position);
    UpdateZ();
    return *this;
}

Arrow& Arrow::From(Ref<GameUnit> shooter)
{
    return With(from, Ref<GameUnit>::ToThisLife(shooter.Get()));
}

Arrow& Arrow::To(Ref<GameUnit> target)
{
    // Gives a homing arrow a point to fly to even if the target falls before the first frame.
    if (target)
        _lastTargetPos = target->GetHitPoint();
    return With(_target, Ref<GameUnit>::ToThisLife(target.Get()));
}

// Turns the picture as well as the flight. A homing arrow without a living target flies to this
// point.
Arrow& Arrow::DirectionTo(Vec2 point)
{
    spriteRenderer->node().localRotation = Utility::GetArrowAngle(position(), point);
    _direction = Utility::GetArrowVector(position(), point);
    return With(_lastTargetPos, point);
}

Arrow& Arrow::GoalTo(Vec2 point)
{
    _direction = Utility::GetArrowVector(position(), point);
    return With(_goalPos, point);
}

// The offset is the difference to the unit vector at the new angle, so that `_direction +
// _directionOffset` is that vector. Direction (1, 0) turned by 90 degrees stores (0, 1) - (1, 0) =
// (-1, 1). The direction must be set first, as the difference fits only the one it was taken from.
Arrow& Arrow::SetAngleOffset(float angle)
{
    const float degrees = DegreesOf(_direction) + angle;
    const float radians = degrees * DegreesToRadians;
    spriteRenderer->node().localRotation = degrees + 180;
    return With(_directionOffset, Vec2(std::cos(radians), std::sin(radians)) - _direction);
}

Arrow& Arrow::SetScale(float x, float y)
{
    return With(node().localScale, Vec2(x, y));
}

Arrow& Arrow::SetSprite(Picture sprite)
{
    return With(spriteRenderer->sprite, sprite);
}

Arrow& Arrow::SetEnemyRicochet(bool ricochet, int count)
{
    return With(_extras.enemyRicochet, ricochet).With(_extras.enemyRicochetCount, ricochet ? count : 0);
}

Arrow& Arrow::SetWallRicochet(bool ricochet, int count)
{
    return With(_extras.wallRicochet, ricochet).With(_extras.wallRicochetCount, ricochet ? count : 0);
}

Arrow& Arrow::SetSplash(bool splash, float range)
{
    return With(_extras.splash, splash).With(_extras.splashRange, range);
}

Arrow& Arrow::SetHomingTargetSearch(bool search, std::function<Ref<GameUnit>()> func)
{
    return With(_extras.homingTargetSearch, search).With(_extras.targetSearchFunc, std::move(func));
}

void Arrow::Shoot()
{
    _live = true;
    _ignoreWallTimer = WallGraceSeconds;
    // Read before FollowArc moves the picture, because DrawArc adds its height to this.
    _originSpriteY = spriteRenderer->node().localPosition().y;
    _movedDistance = 0;
    // Home steers `_direction` alone, so the offset is folded in once: the arrow leaves at the
    // angle, then curves towards its aim.
    if (_type == Type::Homing)
        _direction += _directionOffset;
    if (_type == Type::Parabola)
    {
        _goalDistance = Length(_goalPos - position());
        collider->SetEnabled(false);
        // Puts the picture on the arc before the first Update. A goal within one step counts as
        // reached right here.
        FollowArc();
    }
}

void Arrow::Update()
{
    // The timer is above 0 only after a Die without `destroy`, so an arrow that has not been shot
    // yet stays.
    if (_live)
        Fly();
    else if (_destroyTimer > 0 && (_destroyTimer -= Time::deltaTime()) <= 0)
        DestroySelf();
}

void Arrow::Fly()
{
    if (_type == Type::Homing)
        Home();
    else if (_type != Type::None)
        Advance(StraightStep());
    if (_type == Type::Parabola)
        FollowArc();

    // Home or FollowArc may have ended the arrow in this same frame; a second Die is harmless
    // because DestroySelf acts once.
    if (IsSpent())
        Die(true);
    UpdateZ();
    if (_ignoreWallTimer > 0)
        _ignoreWallTimer -= Time::deltaTime();
}

Vec2 Arrow::StraightStep() const
{
    return (_direction + _directionOffset) * _speed * Time::deltaTime();
}

void Arrow::Advance(Vec2 step)
{
    node().SetLocalPosition(position() + step);
    _movedDistance += Length(step);
}

/// It follows a living target however far that takes it.
bool Arrow::IsSpent() const
{
    // The limit ends a parabola too, so its goal must lie nearer than `_maxDistance` unless that
    // is 0 or less.
    return _maxDistance > 0 && _movedDistance >= _maxDistance && !(_type == Type::Homing && IsAlive(_target));
}

/// When the target falls, it flies on to where that stood.
void Arrow::Home()
{
    if (IsAlive(_target))
        _lastTargetPos = _target->GetHitPoint();
    const Vec2 wanted = Utility::GetArrowVector(position(), _lastTargetPos);
    // Blends in a share of the difference: at speed 2, a frame of 0.05 seconds closes a tenth of
    // it. The clamp keeps a long frame from swinging past the aim. The result is not normalized,
    // so the length of the step can change during a turn.
    _direction += (wanted - _direction) * Clamp01(Time::deltaTime() * _homingRotateSpeed);
    spriteRenderer->node().localRotation = Utility::GetAngle(_direction);

    const Vec2 step = _speed * Time::deltaTime() * _direction;
    // A step that would pass the aim ends on it; otherwise a fast arrow could keep jumping over
    // the arrival radius.
    if (Length(_lastTargetPos - position()) < Length(step))
        node().SetLocalPosition(_lastTargetPos);
    else
        Advance(step);
    // Arrival hits nobody by itself; it is the complete callback that learns of it.
    if (Length(_lastTargetPos - position()) < ArrivalRadius)
        Die(true);
}

/// The node keeps to the ground; only the picture rises.
void Arrow::FollowArc()
{
    const float wayLeft = Length(_goalPos - position());
    if (_goalDistance > 0)
    {
        const float peak = _goalDistance / ArcFlatness;
        // The arc is half a sine wave, entered where its height equals the start offset. A goal
        // 300 away gives a peak of 100; an offset of 50 starts at asin(0.5) / Pi = 1/6, and
        // halfway there progress is 1/6 + 5/6 * 1/2 = 7/12. An offset beyond the peak has no
        // arcsine, so the arc then starts at 0.
        const float start = std::abs(_startOffsetY) <= peak ? std::asin(_startOffsetY / peak) / Pi : 0;
        DrawArc(start + (1 - start) * (1 - wayLeft / _goalDistance), peak);
    }
    if (wayLeft <= Length(StraightStep()))
    {
        // Must come before Die, since Hit ignores an arrow that is no longer live. Unless it
        // pierces, the first hit ends the arrow and the other units touched go unharmed.
        CheckUnitHit();
        Die(true);
    }
}

void Arrow::DrawArc(float progress, float peak)
{
    Node& picture = spriteRenderer->node();
    picture.SetLocalPosition(Vec2(0, peak * std::sin(progress * Pi) + _originSpriteY));
    if (shadow)
    {
        // The shadow is smallest and faintest at the peak, with scale and alpha 0.5, and reaches
        // 0.75 and 1 at the ground.
        const float fromPeak = std::abs(progress - 0.5f);
        shadow->node().localScale = Vec2(std::min(fromPeak * 0.5f + 0.5f, 1.0f));
        shadow->color = Colors::Alpha(fromPeak + 0.5f);
    }
    // Taken in the world, so that the rotation follows the rise and the movement over the ground
    // together.
    const Vec2 now(picture.position());
    if (_parabolaRotate)
        picture.localRotation = DegreesOf(now - _beforePos) + 180;
    _beforePos = now;
}

void Arrow::UpdateZ()
{
    node().localZ = Board::GetZ(position().y, position().x) + DepthOffset;
}

void Arrow::CheckUnitHit()
{
    for (const Ref<GameUnit>& unit : FindOpponentsTouching(*collider, team))
        Hit(*unit);
}

void Arrow::Hit(GameUnit& target)
{
    // `_visited` keeps a piercing arrow from hurting the same unit twice.
    if (!_live || !target.live || target.hide || Utility::Contains(_visited, &target))
        return;
    // A piercing homing arrow stops following the unit it has hit and flies on to the last point
    // it knew.
    if (_target == &target)
        _target = nullptr;
    if (!target.CanHitFrom(from))
        _damage.miss = true;
    _damage.sound = _hitSound;
    target.Damaged(_damage, from);
    if (_bolt && team == Team::Player)
        SplashBolt(target);

    _visited.push_back(target.ThisLife());
    if (!_piercing)
        Die(true);
}

// Hurts the other enemies nearer than BoltRadius to the target, passing on a miss. The division
// drops the remainder: 52 gives 10, and anything below 5 gives 0.
void Arrow::SplashBolt(const GameUnit& target)
{
    for (const Ref<GameUnit>& enemy : UnitList(Board::Instance->enemies))
        if (enemy && enemy != &target && enemy->Distance(target) < BoltRadius)
            enemy->Damaged({.value = _damage.value / BoltDamageDivisor, .miss = _damage.miss}, from);
}

void Arrow::OnContactEnter(Collider& other)
{
    const std::string& name = other.node().name;
    Utility::Log(name);
    // Wall piercing lets the arrow through "Wall_Field" only; other nodes whose names begin with
    // "Wall" still stop it.
    const bool isStopped =
        name.starts_with("Wall") && _ignoreWallTimer <= 0 && !(_wallPiercing && name == "Wall_Field");
    if (_type == Type::Homing && isStopped)
        Die(true);
}

void Arrow::ChangeSpriteToHalf()
{
    if (halfSprite)
        SetSprite(halfSprite);
}

void Arrow::Die(bool destroy)
{
    _live = false;
    if (collider)
        collider->SetEnabled(false);
    if (destroy)
    {
        DestroySelf();
        return;
    }
    // Update counts this down now that the arrow is not live, then calls DestroySelf.
    _destroyTimer = LingerSeconds;
    if (auto* spin = node().GetInChildren<AutoRotate>())
        spin->SetEnabled(false);
    if (particleSystem)
        particleSystem->StopEmitting();
}

void Arrow::DestroySelf()
{
    // Several paths lead here, and the callback below could lead back, so the flag is set before
    // anything else.
    if (std::exchange(_destroyed, true))
        return;
    if (ArrowFactory::Instance)
        ArrowFactory::Instance->NotifyDie(*this);
    _completeCallback(node().localPosition());
    if (particleSystem)
        ParticleDestroy::Release(particleSystem->node());
    // The node outlives the arrow's end by the fade. The factory has already dropped it, so Clear
    // no longer reaches it.
    Tweens::Fade(*spriteRenderer, 0, FadeSeconds).OnComplete(this, [this] { node().Destroy(); });
}

void Arrow::Bind(Binder& bind)
{
    bind.Field("spriteRenderer", spriteRenderer);
    bind.Optional("shadow", shadow);
    bind.Optional("halfSprite", halfSprite);
    bind.Optional("collider", collider);
    bind.Optional("particleSystem", particleSystem);
}

} // namespace ox
