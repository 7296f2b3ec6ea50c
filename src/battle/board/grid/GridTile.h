#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace ox
{

class Animator;
class GridObject;
class ResourceItem;
class SpriteRenderer;
class UnitGrid;

/// The picture of one cell, with its range overlay, merge mark, tile-buff icon and light effects.
class GridTile : public Component
{
public:
    /// A cell that the player may use, with nothing to show.
    static constexpr Color NeutralColor{1, 1, 1, 0.25f};

    Ref<UnitGrid> grid;
    Ref<GridObject> gridObj;
    Ref<SpriteRenderer> gridSprite;
    Ref<SpriteRenderer> effectSprite;
    Ref<SpriteRenderer> mergiableSprite;
    Ref<SpriteRenderer> icon;
    Ref<Animator> effectAnimator;

    Vec2Int tilePos() const;
    void SetPos(Vec2Int pos, Vec2 offset);
    /// The colours of the cell and of the range overlay. What is transparent is not drawn at all.
    void SetColor(Color color);
    void SetRangeColor(Color color);
    /// Fades the cell in for the player's phase, or out for a battle.
    void SetWaiting(bool set);
    /// Null takes the icon away.
    void SetTileBuff(const ResourceItem* resItem);
    /// Plays a light effect after `delay` seconds, in the colour that `value` picks. It replaces one that is still
    /// waiting, and plays along with those that have begun.
    Animator& ShowAnim(int value, std::string trigger, float delay);
    /// The flash of a piece arriving.
    void ShowActive(float delay = 0) { ShowAnim(0, "ACTIVE", delay); }
    void StopAnim();

    void Bind(Binder& bind) override;

protected:
    void Awake() override;
    void Update() override;

private:
    Animator& FreeAnimator();

    std::vector<Ref<Animator>> _effectAnimators;
    Tween _effectTimer;
    Tween _fade;
};

} // namespace ox
