/*
 * Shows, places and removes the visual effects of a unit, marks the tiles a skill covers, and
 * fades the unit out and in. The VisualEffect overloads turn a description into offset, scale and
 * rotation for a facing, let the prefab overload create the object, and then set its direction and
 * depth. Effects that stay with the unit are recorded in _effects, which the removal methods work
 * from; world effects move to the board and are not recorded. Tile marks are kept apart, in
 * _tileEffectAnims, and leave it as their animations end.
 */
#include "battle/units/GameUnit.h"

#include "battle/board/Board.h"
#include "battle/board/grid/GridObject.h"
#include "battle/board/grid/GridTile.h"
#include "battle/board/grid/UnitGrid.h"
#include "battle/board/view/LineSprite.h"
#include "battle/board/view/Moving.h"
#include "battle/board/view/UnitController.h"
#include "battle/units/buffs/BuffManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "foundations/common/Geometry.h"
#include "foundations/common/SimpleAssetDB.h"
#include "foundations/common/WorkTimer.h"
#include "foundations/ui/AnimationCallback.h"
#include "foundations/ui/DestroySelf.h"

#include <algorithm>

namespace ox
{

namespace
{

using Turning = VisualEffect::RotationType;

constexpr float VanishSeconds = 0.2f;
/// An effect that travels passes in front of every unit.
constexpr float TravellingDepth = -10;
/// With this "AddDirBlend", effects play their second set of directions.
constexpr int SecondDirectionSet = 3;

float Scatter(Vec2 bounds, float otherwise)
{
    // Bounds of (0, 0) mean no scatter, and the fixed offset is used.
    return bounds == Vec2(0) ? otherwise : Random::Visual().Range(bounds.x, bounds.y);
}

/// Effects are laid out for a unit that faces left. `reach` turns with the facing; `body` only mirrors.
Vec2 TurnOffset(Vec2 reach, Vec2 body, Vec2 facing)
{
    // Take a reach of (-30, 5) and a body of (0, 40). Facing left gives (-30, 45), right (30, 45),
    // up (5, 70) and down (5, 10): the 30 forward always follows the facing, while the body height
    // stays upright. A zero facing returns the reach and ignores the body.
    if (facing.y != 0)
        return {reach.y, facing.y > 0 ? body.y - reach.x : body.y + reach.x};
    if (facing.x == 0)
        return reach;
    const Vec2 sum = reach + body;
    return {facing.x < 0 ? sum.x : -sum.x, sum.y};
}

float RotationOf(const VisualEffect& effect, Vec2 facing)
{
    float degrees = 0;
    // Left is 0 because the art faces left. The vertical part is tested first, so it wins over a
    // sideways one.
    if (effect.rotationType == Turning::Angle || effect.rotationType == Turning::AngleDirBlend)
        degrees = facing.y > 0 ? -90 : facing.y < 0 ? 90 : facing.x > 0 ? 180 : 0;
    if (effect.offsetRotation)
        degrees += Random::Visual().Range(effect.offsetRotationMin, effect.offsetRotationMax + 1);
    return degrees;
}

Vec2 TurnScale(const VisualEffect& effect, Vec2 scale, Vec2 facing)
{
    // The other rotation types, and a facing without a sideways part, keep their scale. Otherwise
    // a negative x mirrors the art for a unit that faces right.
    const bool flips = effect.rotationType == Turning::Flip || effect.rotationType == Turning::DirBlend;
    if (!flips || facing.x == 0)
        return scale;
    return {facing.x > 0 ? -scale.y : scale.y, scale.x};
}

void BlendDirection(Node& object, const VisualEffect& effect, Vec2 facing, int addDirBlend)
{
    auto* animator = object.Get<Animator>();
    if (!animator || (effect.rotationType != Turning::DirBlend && effect.rotationType != Turning::AngleDirBlend))
        return;
    // Down is 0, up 1 and sideways 2. The second set follows at 3 to 5, so up becomes 4.
    const int view = facing.y > 0 ? 1 : facing.y < 0 ? 0 : facing.x != 0 ? 2 : -1;
    animator->SetFloat("Dir_Blend", view + (addDirBlend == SecondDirectionSet ? addDirBlend : 0));
}

} // namespace

Node* GameUnit::ShowEffect(const std::string& prefab, Vec3 offset, Vec2 scale, float rotation, bool world, bool loop)
{
    // Entries whose object is gone are dropped first; otherwise a finished loop would still count
    // as running and block its restart.
    std::erase_if(_effects, [](const UnitEffect& effect) { return !effect.gameObject; });
    const auto isSameLoop = [&](const UnitEffect& effect) { return effect.loopEffect && effect.prefab == prefab; };
    // A loop that is already running isn't doubled. The null returned here, as for an unknown
    // prefab, has to be expected by callers that use the node.
    if (loop && std::ranges::any_of(_effects, isSameLoop))
        return nullptr;
    const Prefab original = SimpleAssetDB::GetPrefab(prefab);
    if (!original)
    {
        ox::Log::Error("Can't find effect: {}", prefab);
        return nullptr;
    }

    Node& object = original.InstantiateActive(&node());
    // Placed while still a child of the unit, so the offset counts from the unit even for an
    // effect that moves to the board below.
    object.SetLocalPosition(Vec3(_basePos, -1) + offset);
    // A scale of (0, 0) stands for "keep the prefab's own", which is what ShowLoopEffect and
    // ShowWorldEffect pass.
    if (scale != Vec2(0))
        object.localScale = scale;
    // Added to the rotation that the prefab already has.
    object.localRotation += rotation;
    if (world)
        object.SetParent(&Board::Instance->node());
    else
        _effects.push_back({&object, prefab, loop});
    return &object;
}

void GameUnit::ShowLoopEffect(const std::string& prefab, Vec3 offset)
{
    ShowEffect(prefab, offset, Vec2(0), 0, false, true);
}

void GameUnit::ShowWorldEffect(const std::string& prefab, Vec3 offset)
{
    ShowEffect(prefab, offset, Vec2(0), 0, true);
}

Node* GameUnit::ShowEffect(const VisualEffect& effect)
{
    return ShowEffect(effect, sizeRatio(), dir, buffManager->GetValueIntSum("AddDirBlend"));
}

Node* GameUnit::ShowEffect(const VisualEffect& effect, float size, Vec2 facing, int addDirBlend)
{
    // The unit's size enlarges the effect only with levelScale; the body and height offsets below
    // follow the size in either case.
    const Vec2 scale = Vec2(effect.scale) * (effect.levelScale ? size : 1);
    const Vec2 shift{Scatter(effect.randomOffsetX, effect.offset.x), Scatter(effect.randomOffsetY, effect.offset.y)};
    const Vec2 body = effect.sizeDelta * size + Vec2(0, heightOffset());
    // Without a rotation type the shift is used as it is, and the body offset doesn't enter.
    Vec2 offset =
        effect.rotationType == Turning::None ? shift * scale : TurnOffset(shift * scale, body * scale, facing);
    // Added after the turn, so that it points upwards for every facing. Centring a unit of height
    // 80 adds 40.
    offset.y += effect.offsetHeight * size + (effect.centerAlign ? height() * 0.5f : 0);

    Node* object = ShowEffect(effect.prefab, Vec3(offset, 0), TurnScale(effect, scale, facing),
                              RotationOf(effect, facing), effect.isWorld, effect.isLoop);
    if (object)
    {
        BlendDirection(*object, effect, facing, addDirBlend);
        FinishEffect(*object, effect, facing);
    }
    return object;
}

/// Gives it its depth, and sends it on its way if it travels.
void GameUnit::FinishEffect(Node& object, const VisualEffect& effect, Vec2 facing)
{
    const float depth = EffectDepth(effect);
    const Vec3 place = object.localPosition();
    // The depth comes from the place on the board, and the effect's own level shifts it from
    // there. Smaller values lie in front.
    object.localZ = Board::GetZ(place.y, place.x) + depth;
    // Depth alone doesn't lift the sprites over the canvas, so their sorting order is set one
    // above it.
    if (effect.zLevel == VisualEffect::ZLevel::OverUI)
        for (SpriteRenderer* sprite : object.GetAllInChildren<SpriteRenderer>(true))
            sprite->sortingOrder = Board::Instance->gameCanvas->sortingOrder + 1;

    // Needs both the component and the flag. An effect of level Over then travels at -1 - 10 =
    // -11.
    if (auto* mover = object.Get<Moving>(); mover && effect.isMoving)
        mover->Run(facing, effect.moveSpeed, effect.lifeTime, depth + TravellingDepth);
}

float GameUnit::EffectDepth(const VisualEffect& effect) const
{
    switch (effect.zLevel)
    {
    case VisualEffect::ZLevel::Over:
        return -1;
    case VisualEffect::ZLevel::Ground:
        return 1;
    case VisualEffect::ZLevel::UnitOver:
        return -Board::GetZ(height() + effect.offsetHeight, 0);
    // OverUI ends up here as well, since FinishEffect raises it by sorting order.
    default:
        return 0;
    }
}

void GameUnit::ShowEffects(const std::vector<VisualEffect>& effects)
{
    for (const VisualEffect& effect : effects)
        ShowEffect(effect);
}

void GameUnit::StretchLine(Node* effect, Vec2 start, Vec2 end)
{
    // Accepts the null that ShowEffect may return, and ignores an effect without a line.
    if (auto* line = effect ? effect->Get<LineSprite>() : nullptr)
        line->Set(Vec3(start, 0), Vec3(end, 0));
}

void GameUnit::ShowTileEffect(const ResourceSkill& skill, Ref<GameUnit> aim)
{
    const bool isAroundSelf = skill.range.type == RangeInfo::RangeType::Self;
    // A skill that ranges around the unit itself, or has no aim, is centred on the unit's own
    // tile.
    const Vec2Int aimed = aim && !isAroundSelf ? aim->tilePos : tilePos;
    // A splash from the unit starts on the tile in front of it, whatever the aim.
    const Vec2Int base = skill.splashRange.fromSelf ? tilePos + dir : aimed;
    // An aim at the unit itself would give a zero direction, so its current one is used.
    const Vec2Int facing = aim && aim != this ? Utility::NormalizeDir(aim->tilePos - tilePos) : dir;
    const RangeInfo splash = SplashShape(skill, facing);
    const bool showsRange = skill.GetValueBool("ShowRangeTileEffect");
    const bool sparesOwnCell =
        isAroundSelf && (skill.GetValueBool("ExcludeSelf") || skill.targetType == ResourceSkill::TargetType::Enemy);

    _tileEffectAnims.clear();
    for (const Ref<GridTile>& tile : gridObj->parentGrid->tiles())
    {
        const Vec2Int cell = tile->tilePos();
        // Both shapes are measured from the same base. With the flag, a cell is marked if it lies
        // in either the splash or the skill's range.
        const bool isCovered =
            CheckRange(base, cell, splash, facing) || (showsRange && CheckRange(base, cell, skill.range));
        if (isCovered && !(sparesOwnCell && cell == tilePos))
            MarkCell(tile->ShowAnim(static_cast<int>(_team), "SKILL", 0));
    }
}

void GameUnit::MarkCell(Animator& animation)
{
    const Ref<Animator> mark = &animation;
    _tileEffectAnims.push_back(mark);
    // The mark removes itself from the list when its animation ends. One without this component
    // stays listed until the next ShowTileEffect clears the list.
    if (auto* end = animation.node().Get<AnimationCallback>())
        end->SetCallback({this, [this, mark] { std::erase(_tileEffectAnims, mark); }});
}

void GameUnit::RemoveEffect(std::string_view prefab)
{
    // Only the first live match goes. For a loop that is the only one, as ShowEffect doesn't
    // double it.
    const auto found = std::ranges::find_if(
        _effects, [prefab](const UnitEffect& effect) { return effect.gameObject && effect.prefab == prefab; });
    if (found == _effects.end())
        return;
    found->gameObject->Destroy();
    _effects.erase(found);
}

void GameUnit::RemoveAllEffects(bool includeLoopEffect)
{
    const auto goes = [=](const UnitEffect& effect) { return includeLoopEffect || !effect.loopEffect; };
    for (const UnitEffect& effect : _effects)
    {
        if (!effect.gameObject || !goes(effect))
            continue;
        auto* ending = effect.gameObject->Get<DestroySelf>();
        // An effect with an ending of its own leaves through Bye, the others are destroyed
        // directly. The entry is dropped below in both cases, so the unit no longer tracks one
        // that is still ending.
        ending ? ending->Bye() : effect.gameObject->Destroy();
    }
    std::erase_if(_effects, goes);
}

void GameUnit::Hide(Callback<> callback)
{
    // Set at the start here but cleared only at the end in Appear, so the unit counts as hidden
    // during both fades, and Suffer doesn't tint it meanwhile.
    hide = true;
    // Started before the controller is tested, so that the callback also comes for a unit without
    // a view.
    WorkTimer::Do(this, VanishSeconds, callback);
    if (!controller)
        return;
    controller->SetColor(Color::White());
    controller->DOFade(0, VanishSeconds);
}

void GameUnit::Appear(Callback<> callback)
{
    // For a dead unit nothing happens, and the callback isn't called either.
    if (!live)
        return;
    if (controller)
        controller->DOFade(1, VanishSeconds);
    WorkTimer::Do(this, VanishSeconds, [this, callback] {
        // Cleared before the callback, which thus finds the unit visible.
        hide = false;
        callback();
    });
}

} // namespace ox
