#pragma once

#include "battle/units/hits/DamageInfo.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace ox
{

class CanvasGroup;

/// One floating number: it pops up, waits, then rises and fades.
class Damage : public Component
{
public:
    /// What `MakeNumber` takes in place of a digit.
    enum Sign
    {
        Miss = -1,
        Critical = -2,
        Burst = -3,
        Block = -4,
    };

    Ref<CanvasGroup> canvasGroup;
    bool isCritical = false;

    void Set(Vec2 pos, const DamageInfo& damageInfo, bool enemyTarget);
    void SetMiss(Vec2 pos, bool enemy) { SetSign(pos, Miss, enemy); }
    void SetBlock(Vec2 pos, bool enemy) { SetSign(pos, Block, enemy); }
    /// Adds the picture of a digit or a sign, in the style of the record's kind and team.
    void MakeNumber(float x, float y, int number, bool enemyTarget, const DamageInfo& damageInfo);
    /// Starts near `pos`.
    void Init(Vec2 pos);
    void Play();
    /// Starts again, just above `parent`. Null, and no change, when that is gone.
    Damage* ChainTo(Ref<Damage> parent);
    void DestroySelf();
    /// Gives its pictures back to the pool.
    void CleanUp();
    void Bind(Binder& bind) override;

private:
    void SetSign(Vec2 pos, Sign sign, bool enemy);

    std::vector<Ref<Node>> _numbers;
    Tween _sequence;
    /// Larger for a larger value.
    float _scale = 1;
};

} // namespace ox
