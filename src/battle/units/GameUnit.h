#pragma once

#include "battle/units/hits/DamageInfo.h"
#include "engine/animation/Tween.h"
#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"
#include "foundations/data/ResourceUnit.h"

#include <memory>
#include <string_view>
#include <vector>

namespace ox
{

class Animator;
class Arrow;
class BaseAI;
class Buff;
class BuffManager;
class BuffPanel;
class CanvasGroup;
class Collider;
class Damage;
class DragUnit;
class GameUnit;
class Gauge;
class GridObject;
class Image;
class Item;
class SayBalloon;
class SpriteFlash;
class UnitController;

using UnitList = std::vector<Ref<GameUnit>>;
using ItemList = std::vector<std::shared_ptr<Item>>;

/// A piece on the board: a hero, an enemy or a summon and, through its subclasses, an item or a barricade.
///
/// The object is pooled. It is rented, set up by `Init`, fights from `StartBattle` until `Restore` or `Die`, and goes
/// back to the pool. Each group of operations below has a source file of its own.
class GameUnit : public Component, public IPressHandler
{
public:
    static constexpr int MAX_LEVEL = 7;
    static constexpr std::size_t MaxItemCount = 3;
    /// The tilt of a dragged piece, in degrees.
    static constexpr float DRAG_ANGLE = 20;
    /// The kinds of `boss`.
    static constexpr int NoBoss = 0;
    static constexpr int EliteBoss = 1;
    static constexpr int FinalBoss = 2;
    static inline const std::vector<Vec2Int> ZeroTileSize{Vec2Int(0)};
    static inline int UniqueIdCounter = 1;

    GameUnit();
    ~GameUnit() override;

    /// The character, made from the record's template, and its animation half.
    Ref<Node> unitPrefab;
    Ref<UnitController> controller;
    Ref<GridObject> gridObj;
    Ref<DragUnit> dragUnit;
    /// Active only while the unit may be dragged.
    Ref<Node> dragHandler;
    Ref<Collider> buttonCollider;
    Ref<SpriteFlash> spriteFlash;
    Ref<Gauge> hpGauge;
    Ref<Gauge> manaGauge;
    /// One pip for each equipped item, shown in battle.
    std::vector<Ref<Image>> itemCountObj;
    Ref<CanvasGroup> itemCountGroup;
    Ref<BuffPanel> buffPanel;
    Ref<SayBalloon> sayBalloon;
    /// The breaking of the bar with mana and of the one without, and whichever of them fits this unit.
    Ref<Animator> hpDestroyAnim1;
    Ref<Animator> hpDestroyAnim2;
    Ref<Animator> hpDestroyAnim;
    /// The stars between battles, the badge during one, and the flash over the stars when the level rises.
    Ref<Image> levelIcon;
    Ref<Image> levelIconBattle;
    Ref<Image> levelIconEffect;
    Ref<Node> stunObject;

    const ResourceUnit* resUnit = nullptr;
    /// The tier of its skill that is in use; null when it has no skill.
    const ResourceSkill* resSkill = nullptr;
    /// Null on the bench.
    std::unique_ptr<BaseAI> ai;
    const std::unique_ptr<BuffManager> buffManager;
    /// In the order they were equipped.
    ItemList items;
    bool equipable = true;
    /// It stands on the field, not on the bench.
    bool isField = false;
    bool isSummoned = false;
    /// It plays its arrival and does nothing else.
    bool isSummoning = false;
    Ref<GameUnit> parentUnit;

    int hp = 0;
    int maxHp = 0;
    /// Absorbs damage before `hp` does.
    int shield = 0;
    int mana = 0;
    int maxMana = 0;
    /// By card level and merge level, before buffs.
    int atk = 0;
    int matk = 0;
    /// A step of one cell takes 50 / `speed` seconds.
    float speed = 200;
    /// These scale free moves only.
    float speedRatio = 1;
    float additionalSpeedRatio = 0;

    bool live = false;
    /// It is faded out, and no AI chooses it.
    bool hide = false;
    /// Whom its AI chose, and whom it last hit and stays with. Give them a `ThisLife()`.
    Ref<GameUnit> target;
    Ref<GameUnit> fixedTarget;
    /// The unit itself when nobody was named.
    Ref<GameUnit> killedBy;
    /// Its cell: the new one from the start of a step.
    Vec2Int tilePos{0};
    /// The way it faces, as one step.
    Vec2Int dir{0};

    /// Damage dealt in this battle by attacks, skills and items, and damage taken.
    int damageSum = 0;
    int skillDamageSum = 0;
    int itemDamageSum = 0;
    int damagedSum = 0;

    /// A reference that reads as null once the pool has handed this object out as another unit.
    Ref<GameUnit> ThisLife() { return Ref<GameUnit>::ToThisLife(this); }
    /// Differs between any two lives.
    int id() const { return _uid; }
    Team team() const { return _team; }
    /// The merge level; 0 between the pool and `Init`.
    int level() const { return _level; }
    int cardLevel() const { return _cardLevel; }
    int boss() const { return _boss; }
    int superShield() const { return _superShield; }
    bool isTransformed() const { return _transformed; }
    bool isAttacking() const { return _isAttacking || _isSkillAttacking; }
    bool isMoving() const { return _isMoving; }
    bool isStunning() const { return _stunTime > 0; }
    bool right() const { return _right; }
    bool hitable() const { return _hitable; }
    bool hasSummonedUnit() const { return !_summonedUnits.empty(); }
    float hpPer() const { return static_cast<float>(hp) / static_cast<float>(maxHp); }
    int allDamageSum() const { return damageSum + skillDamageSum + itemDamageSum; }
    /// The cells still to walk, the next one first.
    const std::vector<Vec2Int>& path() const { return _path; }
    const RangeInfo& atkRange() const { return _atkRange; }
    Color debugColor() const { return _debugColor; }

    void SetHitable(bool hitable) { _hitable = hitable; }
    void SetStunable(bool stunable) { _stunable = stunable; }
    void SetMoveStunable(bool stunable) { _moveStunable = stunable; }
    void SetTarget(GameUnit* unit) { target = Ref<GameUnit>::ToThisLife(unit); }

    // Set-up and life cycle: GameUnit.cpp

    /// An unknown id is logged, and leaves the unit without a record.
    virtual void Init(int id, Team team, int level = -1);
    void SetTeam(Team team);
    /// Takes that record with its character, stats and skill. False, and no change, when there is none.
    virtual bool SetResourceUnit(int id, int level);
    virtual void SetUnitPrefab(const std::string& prefabName);
    void SetAI(std::unique_ptr<BaseAI> newAi);
    void ReadyPoolRent();
    void ReadyPoolReturn();
    void StartBattle(bool tween = true);
    /// Puts it back as it was before the battle, alive.
    void Restore();
    /// Refills hit points, shields and mana.
    void ResetStat();
    void SetDraggable(bool draggable);
    virtual void BeginDrag();
    virtual void EndDrag();
    void EndDragImpl();
    virtual void OnClick();
    void OnPointerClick(const PointerEvent&) override { OnClick(); }
    /// The cells it covers, as offsets from `tilePos`.
    virtual const std::vector<Vec2Int>& GetTileSize() const;
    /// Writes to the development log, under its name.
    void Log(std::string_view text) const;
    void Bind(Binder& bind) override;

    // Stats: GameUnitStats.cpp

    /// A boss of the last kind, outside the tutorial. Its bars are on the HUD.
    bool finalBoss() const;
    /// Whether the player's buildings help it.
    bool isPlayerUnit() const;
    float sizeRatio() const;
    float height() const;
    float heightOffset() const;
    /// Scales the stuns and slows it suffers.
    float ccRatio() const;
    /// Seconds between attacks.
    float attackInterval() const;
    /// `SetLevel` then applies it.
    void ReloadCardLevel();
    void ReloadPotential();
    void ReloadSkill();
    /// `MAX_LEVEL`, except in development.
    static int HighestLevel();
    /// Always recomputes the stats, but shows and reports only a real change.
    void SetLevel(int level);
    void LevelUp(int up) { SetLevel(_level + up); }
    void SetBoss(int boss);
    /// A stat as its merge level scales it.
    int GetLevelValue(int origin) const;
    /// Outside a battle it always heals.
    void UpdateHp(bool heal = false);
    virtual void SetMaxHp(int value, bool heal);
    /// The damage of one hit, and the hits of one attack.
    virtual int GetAtk() const;
    virtual int GetAtkCount() const;
    /// `withPer` applies the percentages of its skill and buffs.
    virtual int GetMAtk(bool withPer = true) const;
    void UpdateAttackSpeed();
    virtual void UpdateMoveSpeed();
    virtual void SetSpeedRatio(float ratio);

    // Bars, stars and size: GameUnitOverhead.cpp

    void InitLevelIcon();
    /// Shows that many item pips.
    void SetItemCount(int count);
    void ShowHpGauge(bool show);
    /// Places everything over a head of that height; a negative one means its own.
    void UpdateHeight(float headHeight = -1, float offset = 0);
    void UpdateSize();
    void Say(const std::string& text);

    // Movement: GameUnitMovement.cpp

    /// On the board's plane.
    virtual Vec2 pos() const;
    /// In world units, and in cells.
    virtual float Distance(const GameUnit& other) const;
    virtual float TileDistance(const GameUnit& other) const;
    void PathUpdate();
    /// Reserves the path's next cell and begins the step into it, if it can.
    bool CheckNextPath();
    bool TileMove(Vec2Int step);
    void TileMoveUpdate();
    void MoveToTilePos(Vec2Int cell);
    /// Plans a walk to where `goal` is within `range`. False only when there is no path.
    bool MoveToTargetRange(Ref<GameUnit> goal, const RangeInfo& range);
    /// A step that has begun is finished.
    void StopTileMove() { _path.clear(); }
    void SetDirection(Vec2Int direction);
    void SetDirectionTo(const GameUnit& other);
    void SetFront() { SetDirection(Constants::Direction::Bottom); }
    void SetBack() { SetDirection(Constants::Direction::Top); }
    virtual void SetFlip(bool right);
    /// Also gives it the depth of that place.
    void SetPosition(Vec2 position);
    void SnapToGrid();
    /// Places it on a cell of its field or bench grid.
    void SetTilePosition(Vec2Int cell);
    /// Free moves, by one frame's way, without a path.
    virtual void Move(Vec2 direction, bool runAnim = true);
    virtual void MoveSetPosition(Vec2 direction);
    /// Units walk to cells, not to points: it does nothing.
    void MoveTo(Vec2 /*point*/) {}
    Vec2 GetMovedPosition(Vec2 direction) const;
    /// A negative `seconds` means this frame's.
    Vec2 GetMoveVector(Vec2 direction, float seconds = -1) const;
    virtual void Stop() { _isMoving = false; }
    virtual void Idle();
    /// Drops a normal attack that is being played.
    void CancelMotion();
    /// Freezes its walk, even between two cells.
    void MoveStun(float seconds);
    void MoveStunEnd();
    void Pause();
    void Resume();
    /// Degrees by which a turning torso aims at `target`.
    float GetTorsoAngle() const;
    void UpdateTorsoAngle(bool adjust = true);

    // Equipment and merging: GameUnitEquipment.cpp

    /// False when it refuses the item, which is then unchanged.
    bool Equip(std::shared_ptr<Item> item);
    void UnEquip(int itemId);
    void HandleEquipItem(const Item& item, bool effectOnly = false);
    void ResetItemEffect();
    /// Whether it could absorb `other`.
    virtual bool CanMerge(const GameUnit& other) const;
    virtual bool CanMergeWithSomeone() const;
    /// Gains a level and `other`'s items; `other` goes back to the pool.
    virtual void MergeWith(GameUnit& other);

    // Items' options and passives, auras: GameUnitPassives.cpp

    /// Over the first option with that key of each item.
    int GetItemValueIntSum(std::string_view key) const;
    float GetItemValueFloatSum(std::string_view key) const;
    bool GetItemValueBool(std::string_view key) const;
    bool HasItemEffect(std::string_view key) const;
    /// Of every option with that key.
    std::vector<int> GetItemValuesInt(std::string_view key) const;
    /// What items do once a second.
    void HandleTick();
    /// Keeps the buff of an aura on exactly the units that it reaches.
    void UpdateNearBuff();
    void StopNearBuff();
    void OnBuffAdded(const Buff& buff);
    void OnBuffRemoved(const Buff& buff);

    // Death, stun and transformation: GameUnitFate.cpp

    /// `reward` lets an enemy pay its gold.
    void Die(bool reward = true, bool deathSkill = true, Ref<GameUnit> from = nullptr);
    void DieAnim();
    /// Removes what a battle leaves on it.
    void Clear();
    virtual void Revive();
    void Stun(float seconds, bool sound = true);
    void Transform(const ResourceSkill& skill);
    void ReleaseTransform();
    /// The id of its own record, whatever form it wears.
    int ownRecordId() const;
    void HandleSummonedUnitDead(const GameUnit& unit);

    // Effects: GameUnitEffects.cpp

    /// Shows the template "Prefabs/<prefab>"; a zero scale keeps its own. A `world` effect stays behind when the unit
    /// moves on. Null when there is no such template, or a `loop` of it is shown already.
    Node* ShowEffect(const std::string& prefab, Vec3 offset = Vec3(0), Vec2 scale = Vec2(0), float rotation = 0,
                     bool world = false, bool loop = false);
    Node* ShowEffect(const VisualEffect& effect);
    Node* ShowEffect(const VisualEffect& effect, float size, Vec2 facing, int addDirBlend = 0);
    void ShowEffects(const std::vector<VisualEffect>& effects);
    /// Marks the cells that the skill covers.
    void ShowTileEffect(const ResourceSkill& skill, Ref<GameUnit> aim);
    void RemoveEffect(std::string_view prefab);
    void RemoveAllEffects(bool includeLoopEffect = false);
    void Hide(Callback<> callback = {});
    void Appear(Callback<> callback = {});

    // Ranges and targets: GameUnitTargets.cpp

    /// Whether `targetPos` lies in `range`, laid at `basePos` with that facing.
    static bool CheckRange(Vec2Int basePos, Vec2Int targetPos, const RangeInfo& range, Vec2Int facing = Vec2Int(0));
    /// Whether some cell of this unit reaches some cell of `other`. Without a facing, the range is turned towards it.
    bool CheckRangeTo(Ref<GameUnit> other, const RangeInfo& range, Vec2Int facing = Vec2Int(0)) const;
    static bool CheckRangeTo(Vec2Int basePos, Ref<GameUnit> other, const RangeInfo& range, Vec2Int facing = Vec2Int(0));
    /// The skill's own range, or else the attack range.
    const RangeInfo& skillRange() const;
    /// The side that the skill is meant for, the dead included.
    UnitList GetSearchTargets(const ResourceSkill& skill);
    UnitList FindSkillTargets(const ResourceSkill& skill);
    UnitList FindSkillSplashTargets(const ResourceSkill& skill, const UnitList& searchTargets,
                                    const UnitList& targets) const;
    /// Living opponents, nearest first. A `maxDist` of 0 or less sets no limit.
    UnitList GetNearestTargets(int count, const UnitList& except, int maxDist) const;
    void UpdateRange();

    // Attacks and skills: GameUnitAttack.cpp, GameUnitSkill.cpp. `NormalAttack` and `SkillCast` fire their shots.

    /// True when an attack, or the skill that it attacks with, has started.
    bool Attack(Ref<GameUnit> targetUnit);
    /// Fires the first shot of the attack or skill under way, and schedules the others.
    void HandleShootSkill();
    /// Launches a homing arrow; an empty name means the record's. Without such a template the callback runs at once,
    /// and the result is null.
    Arrow* ShootArrowTo(Ref<GameUnit> arrowTarget, const std::string& arrowPrefab, const DamageInfo& damageInfo,
                        float angleOffset, Vec2 positionOffset, Callback<Vec3> completeCallback);
    /// Where arrows arrive.
    Vec2 GetHitPoint() const;
    bool CanUseSkill() const;
    /// Casts a skill, by default its own; the caller pays the mana. `forceSelfTrigger` fires it without an animation,
    /// even in the middle of an attack.
    bool UseSkill(int skillId = -1, bool forceSelfTrigger = false);
    /// An event of its character's animation.
    virtual void HandleEvent(std::string_view eventName);

    // Taking and dealing hits: GameUnitDamage.cpp

    /// Takes one hit. `from` may have left the board since it was sent.
    void Damaged(DamageInfo hit, Ref<GameUnit> from);
    void HandleHitUnit(GameUnit& victim, const DamageInfo& hit);
    virtual void HandleKillUnit(GameUnit& victim);
    /// A plain hit of that share of its attack or magic attack.
    virtual DamageInfo GetDamage(float ratio, bool isMAtk) const;
    bool CanHitFrom(Ref<GameUnit> /*from*/) const { return true; }

    // Healing, shields and mana: GameUnitVitals.cpp

    /// `gaugeForce` skips the bar's easing.
    virtual void SetHp(int value, bool gaugeForce = false);
    /// Overtime weakens healing, but not draining.
    virtual void Heal(int amount);
    virtual void HealPer(float share);
    virtual void Drain(int amount);
    void SetShield(int value);
    void AddShield(int value, bool showEffect);
    /// The number of hits that it blocks whole. `hit` tells that one was just spent.
    void SetSuperShield(int count, bool hit);
    void AddSuperShield(int count) { SetSuperShield(_superShield + count, false); }
    void ReloadSuperShield();
    void SetMana(int value);
    /// To what it has after a cast or, `withBase`, at the start of a battle.
    void ResetMana(bool withBase);
    /// `force` overrides the lock of a skill that is still at work.
    void AddMana(int amount, bool force);
    void AddManaPer(float share, bool force);
    void ManaHeal(int amount, bool force);

protected:
    /// What every piece has: its place on a grid, dragging, the click box and the flash. A subclass without bars and
    /// stars binds only this.
    void BindPiece(Binder& bind);
    void Update() override;

private:
    friend class NormalAttack;
    friend class SkillCast;

    struct UnitEffect
    {
        Ref<Node> gameObject;
        std::string prefab;
        bool loopEffect = false;
    };

    static constexpr std::string_view TickTimer = "Tick";
    static constexpr std::string_view AuraTimer = "PassiveInRangeUpdate";
    /// How much nearer a hero is drawn than anything else on its row.
    static constexpr float HeroDepthOffset = -0.0102f;
    /// How far to the side of its head the shadow hovers that echoes its attacks.
    static constexpr float ShadowSideOffset = 20;

    void LoadMana();
    void ResetCharacter();
    void ForgetFormerLife();
    void StartBattleTimers();
    void ShowCarried(bool carried);

    /// The bonus that the player's buildings give under that key; 0 for any other unit.
    int BuildingBonus(std::string_view key) const;
    void ShowLevelUp();

    void ResetOverhead();
    void DressGauges();
    void ShowLevelIcons(int level);
    void ShowLevelEffect(int level);
    void ShowBossLook(int boss);
    void ShowBossOutline(bool show);
    void ShowBattleLook(float seconds);
    void ShowPlacementLook();
    void ShowOverhead(bool alive);

    void UpdateStunAndAi();
    void DropFallenTarget();
    bool CanTakeNextCell();
    void FinishStep();
    bool IsPathStillGood(const GameUnit& goal) const;
    bool HesitatesToLeave(const GameUnit& goal, Vec2Int firstCell);

    bool UseLevelItem(const Item& item);
    bool Wear(const std::shared_ptr<Item>& item);
    ItemList::const_iterator FindFusionPartner(const Item& item) const;
    void Fuse(const std::shared_ptr<Item>& item);
    void ChooseItems(const ItemList& pool, const ItemList& chosen);
    void TakeOff(ItemList::const_iterator held);
    void GainMergeLevel();
    void EquipOrBench(const ItemList& offered);
    void OfferItemChoice(const ItemList& offered);

    bool HasAura() const;
    void BurnNeighbours(float shareOfMaxHp);

    void CastDeathSkill();
    void ShowDeath();
    void LeaveBoard();

    /// Half-way up its body.
    Vec3 ChestOffset() const { return {0, height() * 0.5f, 0}; }
    void ShowLoopEffect(const std::string& prefab, Vec3 offset);
    void ShowWorldEffect(const std::string& prefab, Vec3 offset);
    static void StretchLine(Node* effect, Vec2 start, Vec2 end);
    float EffectDepth(const VisualEffect& effect) const;
    void FinishEffect(Node& object, const VisualEffect& effect, Vec2 facing);
    void MarkCell(Animator& animation);

    const RangeInfo& RangeOf(const ResourceSkill& skill) const;
    /// The skill's splash, turned for a sideways facing.
    static RangeInfo SplashShape(const ResourceSkill& skill, Vec2Int facing);
    /// Each once, in the order of the board's lists.
    UnitList GetLivingOpponents() const;

    /// Whether an attack or skill with these values has no animation to wait for.
    bool FiresAtOnce(const IResourceValue& values) const;
    void LoadShots(const IResourceValue& values, int count, std::function<void()> shot);
    void GainAttackMana(int shots);
    Vec2 ArrowStart() const;

    bool IsSelfBuffAtLimit(const ResourceSkill& skill, int stacksToCome = 0) const;
    bool IsWorthCasting(const ResourceSkill& skill, const UnitList& targets);
    bool BeginSkillMotion(const ResourceSkill& skill, GameUnit& aim);
    Vec2Int FindCellBehind() const;
    bool JumpBehind(const ResourceSkill& skill, GameUnit& aim);
    void LandFacing(Ref<GameUnit> aim);
    void ReappearToCast(const ResourceSkill& skill, Ref<GameUnit> aim);
    void AnnounceSkill(const ResourceSkill& skill, Ref<GameUnit> aim);
    void PlaySkillAnimation(const ResourceSkill& skill);
    void EndAttack();

    void SpendSuperShield(DamageInfo& hit);
    int AfterDefence(int value) const;
    void Execute(DamageInfo& hit, const GameUnit& from);
    void Suffer(const DamageInfo& hit, Ref<GameUnit> from);
    void LoseHp(int wound, Ref<GameUnit> from);
    void GainManaFromWound(int wound);
    void CountDamageDealt(const DamageInfo& hit);
    void Reflect(const DamageInfo& hit, Ref<GameUnit> from);
    void ShowHitNumber(const DamageInfo& hit);
    /// That sound if there is one, or else the ordinary one.
    static std::string ValidHitSound(const std::string& sound);
    void ShowHitEffects(const DamageInfo& hit, Ref<GameUnit> from);
    void TriggerHitPassive(Ref<GameUnit> from);
    void ReleaseBolt(GameUnit& victim, const DamageInfo& hit);
    void DebuffToTarget(GameUnit& victim, const DamageInfo& hit);

    bool IsManaLocked() const;
    void ShowHp(bool force);
    void ShowNumber(DamageInfo::Type type, int value);

    int _uid = 0;
    Team _team = Team::None;
    int _boss = NoBoss;
    int _level = 0;
    int _cardLevel = 1;
    bool _transformed = false;
    UnitList _summonedUnits;
    Color _debugColor;

    int _superShield = 0;
    /// Seconds left of a stun, of the hurt pose and of a frozen walk.
    float _stunTime = 0;
    float _damagedTime = 0;
    float _moveStunTime = 0;
    /// `speed` from before the walk was frozen.
    float _originSpeed = 0;
    bool _hitable = true;
    bool _stunable = false;
    bool _moveStunable = true;
    /// Its death skill is running: it still counts as alive, but nothing can hurt it.
    bool _dying = false;

    bool _isAttacking = false;
    bool _isSkillAttacking = false;
    RangeInfo _atkRange;
    /// Those that hold the buff of its aura.
    UnitList _nearBuffTargets;
    /// One shot of the attack or skill under way.
    Callback<> _attackCallback;
    int _attackCount = 0;
    int _attackCountIdx = 0;
    /// Seconds between shots.
    float _attackDelay = 0;
    /// The skill whose animation is playing.
    const ResourceSkill* _curControllerSkill = nullptr;
    /// Its next normal hit releases a bolt.
    bool _boltReady = false;
    Ref<Damage> _lastDamageObj;
    int _lastDamageId = 0;

    bool _right = false;
    bool _isMoving = false;
    bool _paused = false;
    std::vector<Vec2Int> _path;
    /// The share of the step that is still to go.
    float _moveRatio = 0;
    Vec2Int _moveDir{0};
    int _tileMoveWaitFrame = 0;
    /// How often it has put off a path that begins by leading away from its target.
    int _dirChangeWaitFrame = 0;
    /// Where the target stood when the path was planned.
    Vec2Int _lastTargetPos{0};

    /// The middle of its footprint, from its own cell.
    Vec2 _basePos{0};
    /// The character's scale before mirroring, and where its template put its picture and its shadow.
    Vec2 _originScale{1};
    Vec3 _originActorPos{0};
    Vec3 _originShadowPos{0};
    std::vector<UnitEffect> _effects;
    /// The cell marks of its last skill that are still playing.
    std::vector<Ref<Animator>> _tileEffectAnims;
    Tween _levelEffect;
};

/// False too for a unit that is gone.
inline bool IsAlive(const Ref<GameUnit>& unit)
{
    return unit && unit->live;
}

} // namespace ox
