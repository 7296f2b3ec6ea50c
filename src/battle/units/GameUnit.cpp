/*
 * Carries a pooled board piece through its life: rent, set-up from a record, battle, restoration
 * and return. `Init` gives it an id and a side, then `SetResourceUnit` fills character, level,
 * mana and gauges from the record. `StartBattle` clears the damage tallies, wakes the AI and
 * starts the timers, and `Restore` brings the piece back to its state between battles. Renting
 * runs `Restore` as well and then wipes what belonged to the former life. The order of steps
 * matters, since many of them read what an earlier one has set.
 */
#include "battle/units/GameUnit.h"

#include "battle/board/Board.h"
#include "battle/board/DragUnit.h"
#include "battle/board/ai/BaseAI.h"
#include "battle/board/grid/GridObject.h"
#include "battle/board/grid/UnitGrid.h"
#include "battle/board/view/SayBalloon.h"
#include "battle/board/view/UnitController.h"
#include "battle/units/Percent.h"
#include "battle/units/buffs/BuffManager.h"
#include "battle/units/buffs/BuffPanel.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Collider.h"
#include "foundations/common/DevLog.h"
#include "foundations/common/Nodes.h"
#include "foundations/common/SimpleAssetDB.h"
#include "foundations/common/WorkTimer.h"
#include "foundations/ui/displays/Gauge.h"
#include "foundations/ui/sprites/SpriteFlash.h"

#include <algorithm>

namespace ox
{

namespace
{

/// The node of a character that its clips move.
constexpr std::string_view ActorNode = "P_Actor_Image";
/// The edge of one cell of the click box, in world units.
constexpr float ClickCellSize = 50;
constexpr int DraggedSortingOrder = 10;
constexpr float BattleLookSeconds = 1;
constexpr float ItemTickSeconds = 1;
constexpr float AuraCheckSeconds = 0.5f;

/// A bright colour, a little further round the colour wheel with every unit.
Color DebugColorOf(int uid)
{
    constexpr double HueStep = 0.11;
    // Unit 1 gets hue 0 and so (1, 0, 0), pure red. Unit 4 gets 0.33, or 1.98 sixths, which gives
    // about (0.02, 1, 0), nearly pure green.
    const float sixths = 6 * static_cast<float>(std::fmod((uid - 1) * HueStep, 1));
    return {Clamp01(std::abs(sixths - 3) - 1), Clamp01(2 - std::abs(sixths - 2)), Clamp01(2 - std::abs(sixths - 4))};
}

/// The rows nearest the middle of the board act first.
int FramesBeforeActing(Team team, int row)
{
    constexpr int FramesPerRow = 2;
    constexpr int FirstRowToAct = 9;
    // A player's unit on row 7 waits 2 * (9 - 7) = 4 frames, and so does an enemy on row 11; on
    // row 9 either acts at once.
    return FramesPerRow * (team == Team::Player ? FirstRowToAct - row : row - FirstRowToAct);
}

} // namespace

GameUnit::GameUnit() : buffManager(std::make_unique<BuffManager>()) {}

// Defined here because the header only declares `BaseAI` and `BuffManager`, and a `unique_ptr`
// needs the whole type to delete it.
GameUnit::~GameUnit() = default;

void GameUnit::Init(int id, Team team, int level)
{
    // Taken anew on each `Init`, not once per object, so a reused object gets a new id.
    _uid = UniqueIdCounter++;
    _debugColor = DebugColorOf(_uid);
    ResetOverhead();
    buffManager->SetOnAdded({this, [this](const Buff& buff) { OnBuffAdded(buff); }});
    buffManager->SetOnRemoved({this, [this](const Buff& buff) { OnBuffRemoved(buff); }});
    SetTeam(team);

    if (!SetResourceUnit(id, level))
    {
        ox::Log::Error("ResourceUnit is null (ID={})", id);
        return;
    }
    InitLevelIcon();
    live = true;
    // Without a character or a summon trigger there is no arrival to play, and the unit is ready
    // at once.
    isSummoning = controller && !resUnit->summonTrigger.empty();
    if (isSummoning)
        controller->SetTrigger(resUnit->summonTrigger);
}

bool GameUnit::SetResourceUnit(int id, int level)
{
    const ResourceUnit* record = ResourceUnit::Get(id);
    if (!record)
        return false;

    resUnit = record;
    SetUnitPrefab(resUnit->prefab);
    ReloadCardLevel();
    SetLevel(level);
    // The range that its buffs add outlasts a change of record, as on a transform and at its end.
    UpdateRange();
    ReloadPotential();
    speed = resUnit->speed;
    LoadMana();
    DressGauges();

    if (buttonCollider)
    {
        buttonCollider->size = ClickCellSize * Vec2(resUnit->tileWidth, resUnit->tileHeight);
        // Moves the box from the middle of the unit's own cell to the middle of its footprint. A
        // unit 2 cells wide and 1 high gets a size of (100, 50) and an offset of (25, 0).
        buttonCollider->offset = (buttonCollider->size - ClickCellSize) / 2.0f;
    }
    if (resSkill && controller)
        controller->SetSkillSpeed(resSkill->speedRatio);
    return true;
}

void GameUnit::LoadMana()
{
    const bool isPassive = resSkill && resSkill->type == ResourceSkill::Type::Passive;
    // A passive skill is never cast, so it needs no mana. A reduction greater than the record's
    // mana stops at 0: 80 less 100 gives 0, not -20.
    maxMana = std::max(0, (isPassive ? 0 : resUnit->mana) - buffManager->GetValueIntSum("ReduceMaxMana"));
    manaGauge->Set(mana, maxMana);
    SetMana(resUnit->baseMana);
}

void GameUnit::SetUnitPrefab(const std::string& prefabName)
{
    // The same character is kept, so a change of record that shares its prefab does not restart
    // its animation.
    if (controller && unitPrefab->name == prefabName)
        return;
    const Prefab character = SimpleAssetDB::GetCharacter(prefabName);
    if (!character)
    {
        ox::Log::Error("Can't find prefab: {}", prefabName);
        return;
    }

    // The old character lasts until the end of the frame, and must send no more events.
    if (controller)
        controller->target = nullptr;
    if (unitPrefab)
        unitPrefab->Destroy();

    unitPrefab = &character.InstantiateActive(&node());
    unitPrefab->name = prefabName;
    controller = unitPrefab->Get<UnitController>();
    controller->target = this;
    // Read while the character is fresh, before a clip has moved it; `ResetCharacter` returns to
    // these places.
    if (const Node* actor = unitPrefab->Find(ActorNode))
        _originActorPos = actor->localPosition();
    if (controller->shadow)
        _originShadowPos = controller->shadow->node().localPosition();
    spriteFlash->Init(controller->sprites);
    ShowBossOutline(true);
    UpdateSize();
}

void GameUnit::SetAI(std::unique_ptr<BaseAI> newAi)
{
    ai = std::move(newAi);
}

void GameUnit::ReadyPoolRent()
{
    // References made by `ThisLife()` in the former life read as null from here on.
    BeginNewLife();
    // Before the refill, which would else show on the bars of a former boss.
    _boss = NoBoss;
    Restore();
    // Comes after `Restore`, which still switches off the old AI and refills the shields from the
    // old stats; here both are dropped.
    ForgetFormerLife();
    UpdateSize();
    _level = 0;
}

void GameUnit::ForgetFormerLife()
{
    ai.reset();
    equipable = true;
    isSummoned = false;
    parentUnit = killedBy = target = fixedTarget = nullptr;
    _path.clear();
    _tileMoveWaitFrame = 0;
    _moveStunTime = 0;
    _curControllerSkill = nullptr;
    SetShield(0);
    SetSuperShield(0, false);
    ShowBossOutline(false);
}

void GameUnit::ReadyPoolReturn()
{
    // Not `EndDrag`, which would play the drop sound on every return to the pool.
    EndDragImpl();
    items.clear();
    buffManager->Clear();
    gridObj->Set(NoCell);
    RemoveAllEffects(true);
    Idle();
    ResetCharacter();
}

/// Undoes what a clip that was cut short may have left.
void GameUnit::ResetCharacter()
{
    if (!controller)
        return;
    if (Node* actor = unitPrefab->Find(ActorNode))
        actor->SetLocalPosition(_originActorPos);
    if (controller->shadow)
        controller->shadow->node().SetLocalPosition(_originShadowPos);

    for (Node* effect : Utility::SearchAllStartsWith(*unitPrefab, "C_Skill_Effect"))
        effect->SetActive(false);
    // These nodes stay active and are only blanked, unlike the "C_" ones above. The two searches
    // do not overlap, as both match the start of the name.
    for (const Node* effect : Utility::SearchAllStartsWith(*unitPrefab, "Skill_Effect"))
    {
        if (auto* renderer = effect->Get<SpriteRenderer>())
        {
            renderer->sprite = {};
            renderer->color = Color::White().WithAlpha(0);
        }
    }
}

void GameUnit::StartBattle(bool tween)
{
    damageSum = skillDamageSum = itemDamageSum = damagedSum = 0;
    _dirChangeWaitFrame = 0;
    // The delay is taken from the row where the unit stands now, so it must already be in its
    // place.
    if (ai)
        ai->SetEnabled(true, FramesBeforeActing(_team, tilePos.y));
    _team == Team::Player ? SetBack() : SetFront();
    _boltReady = false;
    ResetMana(true);
    ShowHpGauge(true);
    ShowBattleLook(tween ? BattleLookSeconds : 0);
    SetDraggable(false);
    StartBattleTimers();
}

void GameUnit::StartBattleTimers()
{
    const auto aura = [this] { UpdateNearBuff(); };
    const auto tick = [this] { HandleTick(); };
    // Checked once, at the start of the battle, whereas the item tick runs for every unit.
    if (HasAura())
        WorkTimer::Do(this, AuraTimer, AuraCheckSeconds, aura, {.loop = true});
    WorkTimer::Do(this, TickTimer, ItemTickSeconds, tick, {.loop = true});
}

void GameUnit::Restore()
{
    SetFront();
    Idle();
    if (ai)
        ai->SetEnabled(false, 0);
    // The unit's own record comes back first, so that `ResetStat` refills to the maximum of that
    // form and not of the borrowed one.
    if (_transformed)
        ReleaseTransform();
    UpdateHeight();
    if (!live)
        Revive();
    // Before the refill: a buff that goes takes its shield with it.
    Clear();
    ResetStat();
    if (controller)
        controller->SetColor(Color::White());
    hide = _isAttacking = _isSkillAttacking = _isMoving = false;
    ShowPlacementLook();
    ResetItemEffect();
}

void GameUnit::ResetStat()
{
    SetHp(maxHp, true);
    // Replaces whatever shield is left with the sum of three sources: the buffs' share of the
    // maximum hit points, their flat amount and the buildings' bonus. `maxHp` must be up to date
    // by now.
    SetShield(ShareOf(buffManager->shieldPer, maxHp) + buffManager->shield + BuildingBonus("Shield"));
    ResetMana(true);
    ReloadSuperShield();
}

void GameUnit::SetDraggable(bool draggable)
{
    // Both parts are optional in `BindPiece`, so a piece may have either, both or neither.
    if (dragHandler)
        dragHandler->SetActive(draggable);
    if (dragUnit)
        dragUnit->draggable = draggable;
}

void GameUnit::BeginDrag()
{
    ShowCarried(true);
    ShowHpGauge(false);
    Audio::Play("se_unit_drag_start");
}

void GameUnit::EndDrag()
{
    EndDragImpl();
    Audio::Play("se_unit_drag_end");
}

void GameUnit::EndDragImpl()
{
    ShowCarried(false);
    // A piece dropped on the field gets its bar back, while one on the bench stays without.
    ShowHpGauge(gridObj->parentGrid == Board::Instance->fieldGrid);
}

void GameUnit::ShowCarried(bool carried)
{
    const int order = carried ? DraggedSortingOrder : 0;
    if (controller)
    {
        // The angle is set, not added, so repeated calls do not tilt the piece further, and
        // `EndDragImpl` may run without a drag before it.
        controller->positionRoot->localRotation = carried ? DRAG_ANGLE : 0;
        controller->SetSpriteOrder(order);
    }
    // The buff icons get the same order as the sprites, or they would stay behind while the
    // character is lifted over the other pieces.
    buffPanel->canvas->sortingOrder = order;
}

void GameUnit::OnClick()
{
    if (live)
        Board::Instance->OnClickUnit(*this);
}

const std::vector<Vec2Int>& GameUnit::GetTileSize() const
{
    // Without a record, or with no cells listed in it, the unit covers just its own cell. The
    // fallback is static, so the returned reference stays valid.
    return resUnit && !resUnit->tileSize.empty() ? resUnit->tileSize : ZeroTileSize;
}

void GameUnit::Log(std::string_view text) const
{
    Utility::Log(fmt::format("[{}] {}", node().name, text));
}

void GameUnit::BindPiece(Binder& bind)
{
    bind.Optional("gridObj", gridObj);
    bind.Optional("dragUnit", dragUnit);
    bind.Optional("dragHandler", dragHandler);
    bind.Optional("buttonCollider", buttonCollider);
    bind.Optional("spriteFlash", spriteFlash);
}

void GameUnit::Bind(Binder& bind)
{
    // A subclass that binds only the shared part leaves the bars and icons below unset, so code
    // that it shares with full units must not rely on them.
    BindPiece(bind);
    bind.Field("hpGauge", hpGauge);
    bind.Field("manaGauge", manaGauge);
    bind.Field("itemCountObj", itemCountObj);
    bind.Field("itemCountGroup", itemCountGroup);
    bind.Field("buffPanel", buffPanel);
    bind.Field("hpDestroyAnim1", hpDestroyAnim1);
    bind.Field("hpDestroyAnim2", hpDestroyAnim2);
    bind.Field("levelIcon", levelIcon);
    bind.Field("levelIconBattle", levelIconBattle);
    bind.Field("levelIconEffect", levelIconEffect);
    bind.Optional("stunObject", stunObject);
    bind.Optional("sayBalloon", sayBalloon);
}

} // namespace ox
