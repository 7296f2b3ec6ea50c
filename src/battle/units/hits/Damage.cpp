/*
 * Builds a floating number from pooled pictures and animates it. Set or SetSign adds the pictures
 * through MakeNumber, then Init places the number and starts Play; ChainTo may move it above
 * another and start it again. The animation ends in DestroySelf, which returns the pictures before
 * the node goes. DamageShooter's instance supplies pool and styles, so it must exist throughout.
 */
#include "battle/units/hits/Damage.h"

#include "battle/board/pools/GameObjectPool.h"
#include "battle/units/hits/DamageShooter.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Image.h"
#include "engine/scene/Binder.h"
#include "foundations/common/Collections.h"
#include "foundations/common/DevLog.h"
#include "foundations/common/Enums.h"

#include <utility>

namespace ox
{

namespace
{

// In world units.
constexpr float DigitSpacing = 10;
constexpr Vec2 BurstOffset{-4, 7};
constexpr int Scatter = 5;
constexpr int ChainScatter = 2;
constexpr float ChainRise = 13;
constexpr float CriticalChainRise = 17.55f;
constexpr float FadeRise = 5;

constexpr float BurstScale = 0.5f;
constexpr float FadeSeconds = 0.5f;

/// How a number pops up.
struct Pop
{
    float scale;
    /// What it adds to its size at the peak.
    float overshoot;
    /// For growing, and again for settling.
    float seconds;
    float holdSeconds;
};
constexpr Pop PlainPop{0.8f, 0, 0.2f, 0.1f};
constexpr Pop CriticalPop{1.5f, 1, 0.1f, 0.3f};

// 9 gives 0.7, 10 to 100 give 1, and 101 gives 1.5.
float ScaleFor(int value)
{
    return value < 10 ? 0.7f : value > 100 ? 1.5f : 1;
}

// Signs are negative, so they never clash with a digit. An enemy's normal hit has its own style;
// its other kinds look the same as a player's.
Picture PictureOf(int number, const DamageInfo& record)
{
    const DamageShooter& shooter = *DamageShooter::Instance;
    const bool isEnemyAttack = record.type == DamageInfo::Type::Normal && record.team == Team::Enemy;
    const DamageSprite& style = isEnemyAttack ? shooter.enemyDamage : shooter.GetTypeDamageSprite(record.type);
    switch (number)
    {
    case Damage::Miss:
        return style.miss;
    case Damage::Critical:
        return style.critical;
    case Damage::Burst:
        return shooter.criticalEffect;
    case Damage::Block:
        return style.block;
    default:
        return Utility::At(record.critical ? style.criticalNumbers : style.numbers, number);
    }
}

} // namespace

void Damage::Set(Vec2 pos, const DamageInfo& damageInfo, bool enemyTarget)
{
    isCritical = damageInfo.critical;
    _scale = ScaleFor(damageInfo.value);

    const std::string digits = ToString(damageInfo.value);
    // Centres the row on the node: three digits start at 10 * (1 - 3) / 2 = -10 and stand at -10,
    // 0 and 10. The value must not be negative, as each character is read as a digit.
    const float left = DigitSpacing * (1 - std::ssize(digits)) / 2;
    for (int index = 0; index < std::ssize(digits); ++index)
        MakeNumber(left + DigitSpacing * index, 0, digits[index] - '0', enemyTarget, damageInfo);
    if (isCritical)
        MakeNumber(left + BurstOffset.x, BurstOffset.y, Burst, enemyTarget, {});
    Init(pos);
}

void Damage::SetSign(Vec2 pos, Sign sign, bool enemy)
{
    // The empty record means that a sign takes the style of the normal kind, whatever the hit was.
    MakeNumber(0, 0, sign, enemy, {});
    _scale = 1;
    Init(pos);
}

void Damage::MakeNumber(float x, float y, int number, bool enemyTarget, const DamageInfo& damageInfo)
{
    // A rented picture may come from another number, so its place, scale and sprite are set anew.
    Node& glyph = DamageShooter::Instance->numberPool->Rent();
    glyph.SetParent(&node(), false);
    glyph.anchoredPosition = {x, y};
    glyph.localScale = Vec2(number == Burst ? BurstScale : 1);
    // First among its siblings, the burst lies behind the digits.
    if (number == Burst)
        glyph.SetSiblingIndex(0);
    glyph.SetActive(true);
    _numbers.push_back(&glyph);

    Image& image = *Ref(glyph.Get<Image>());
    if (const Picture picture = PictureOf(number, damageInfo))
        image.sprite = picture;
    else
        Utility::LogError(
            Format("Error by number {0}/enemy={1}/type={2}", number, enemyTarget, Utility::EnumName(damageInfo.type)));
    // Follows the sprite, whose size it takes.
    image.SetNativeSize();
}

void Damage::Init(Vec2 pos)
{
    RandomStream& random = Random::Visual();
    node().SetLocalPosition(pos + Vec2{random.Range(-Scatter, Scatter), random.Range(-Scatter, Scatter)});
    Play();
}

// At `_scale` 1 a plain number shrinks to 0.9, then to 0.775; a critical one grows to 2.25 and
// settles at 1.125. Both last one second in all. The rise is measured from the present height, so
// the position must be set before this.
void Damage::Play()
{
    const Pop& pop = isCritical ? CriticalPop : PlainPop;
    const float size = _scale * pop.scale;
    canvasGroup->alpha = 1;
    node().localScale = Vec2(_scale);

    // ChainTo plays a number that is already playing; the old sequence would otherwise run on and
    // destroy it early.
    _sequence.Kill();
    _sequence = Sequence(this)
                    .Append(Tweens::Scale(node(), pop.overshoot + (size + 1) / 2, pop.seconds))
                    .Append(Tweens::Scale(node(), (size + 0.75f) / 2, pop.seconds))
                    .AppendInterval(pop.holdSeconds)
                    .Append(Tweens::MoveLocalY(node(), node().localPosition().y + FadeRise, FadeSeconds))
                    .Join(Tweens::Fade(*canvasGroup, 0, FadeSeconds))
                    .AppendCallback([this] { DestroySelf(); });
}

Damage* Damage::ChainTo(Ref<Damage> parent)
{
    if (!parent)
        return nullptr;
    // A critical number on either side needs the wider gap.
    const float rise = isCritical || parent->isCritical ? CriticalChainRise : ChainRise;
    const Vec2 step(Random::Visual().Range(-ChainScatter, ChainScatter + 1), rise);
    node().SetLocalPosition(Vec2(parent->node().localPosition()) + step);
    Play();
    return this;
}

void Damage::DestroySelf()
{
    // The pictures hang below this node, so they go back to the pool before Remove destroys it.
    CleanUp();
    DamageShooter::Instance->Remove(*this);
}

void Damage::CleanUp()
{
    // Emptying the list first means that a second call returns nothing twice.
    for (const Ref<Node>& glyph : std::exchange(_numbers, {}))
        DamageShooter::Instance->numberPool->Return(*glyph);
}

void Damage::Bind(Binder& bind)
{
    bind.Field("canvasGroup", canvasGroup);
}

} // namespace ox
