/*
 * Draws one cell of a UnitGrid and runs its fades and light effects. The grid sets the tile's
 * place and colours; SetColor and SetWaiting share one fade, so that a new colour ends a fade
 * under way. ShowAnim draws on a pool of animators that grows when the last one is busy, with a
 * single timer for the effect still to begin.
 */
#include "battle/board/grid/GridTile.h"

#include "battle/board/Board.h"
#include "battle/board/grid/GridObject.h"
#include "battle/board/grid/UnitGrid.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tweens.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Binder.h"
#include "foundations/data/ResourceItem.h"
#include "foundations/ui/displays/Conditional.h"

namespace ox
{
namespace
{

constexpr float FadeSeconds = 0.3f;

void Paint(SpriteRenderer& sprite, Color color)
{
    sprite.color = color;
    sprite.SetActive(color.a > 0);
}

} // namespace

Vec2Int GridTile::tilePos() const
{
    return gridObj->tilePos;
}

void GridTile::SetPos(Vec2Int pos, Vec2 offset)
{
    gridObj->offset = Vec3(offset, 0);
    gridObj->Set(pos);
}

void GridTile::SetColor(Color color)
{
    _fade.Kill();
    Paint(*gridSprite, color);
}

void GridTile::SetRangeColor(Color color)
{
    Paint(*effectSprite, color);
}

void GridTile::SetWaiting(bool set)
{
    icon->color.a = set ? 1.0f : 0.0f;
    // Tiles outside the playing area get no fade, just the icon change above.
    if (!grid->IsValid(tilePos()))
        return;

    SetColor(NeutralColor);
    // Written past SetColor, which would switch off a sprite without alpha; the fade needs it
    // active and starts from 0.
    if (set)
        gridSprite->color.a = 0;
    _fade = Tweens::Fade(*gridSprite, set ? NeutralColor.a : 0, FadeSeconds).OnComplete(this, [this, set] {
        gridSprite->SetActive(set);
    });
}

void GridTile::SetTileBuff(const ResourceItem* resItem)
{
    icon->SetActive(resItem != nullptr);
    if (!resItem)
        return;
    icon->sprite = resItem->iconSprite();
    icon->color.a = 0;
    Tweens::Fade(*icon, 1, FadeSeconds);
}

Animator& GridTile::ShowAnim(int value, std::string trigger, float delay)
{
    Animator& animator = FreeAnimator();
    animator.SetActive(false);
    animator.node().Get<ConditionalRoot>()->SetValue(value);

    _effectTimer.Kill();
    _effectTimer = Tween::Delay(animator, delay, [&animator, trigger = std::move(trigger)] {
        animator.SetActive(true);
        animator.SetTrigger(trigger);
    });
    return animator;
}

void GridTile::StopAnim()
{
    _effectTimer.Kill();
    for (const Ref<Animator>& animator : _effectAnimators)
        animator->SetActive(false);
}

void GridTile::Bind(Binder& bind)
{
    bind.Field("gridObj", gridObj);
    bind.Field("gridSprite", gridSprite);
    bind.Field("effectSprite", effectSprite);
    bind.Field("mergiableSprite", mergiableSprite);
    bind.Field("icon", icon);
    bind.Field("effectAnimator", effectAnimator);
}

void GridTile::Awake()
{
    // The tile's own animator is the pool's first entry and the pattern for the copies.
    _effectAnimators.push_back(effectAnimator);
}

void GridTile::Update()
{
    if (mergiableSprite->IsActive())
        mergiableSprite->color.a = Board::Instance->mergibleAlpha;
}

/// The one after the last that is playing, so that a new effect lies on top.
Animator& GridTile::FreeAnimator()
{
    // With entries playing, idle, playing, idle, the search from the end stops at index 3; the
    // idle one at 1 is passed over. If the last is playing, a copy is added.
    std::size_t index = _effectAnimators.size();
    while (index > 0 && !_effectAnimators[index - 1]->IsRunning())
        --index;
    if (index == _effectAnimators.size())
        _effectAnimators.emplace_back(Prefab(&effectAnimator->node()).Instantiate(&node()).Get<Animator>());
    return *_effectAnimators[index];
}

} // namespace ox
