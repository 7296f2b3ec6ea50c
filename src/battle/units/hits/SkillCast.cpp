/*
 * Carries out one cast shot by shot, passing everything a shot needs along in a `Shot` built for
 * the occasion. `Shoot` has `Aim` gather the targets, the splash and the damage, `Act` picks the
 * path for the skill's attack type, and `Finish` applies what follows. Strikes and support act on
 * the units directly, while arrows share the `Shot` on the heap until they arrive. The list of
 * first targets stays unchanged from shot to shot and must not be empty, though its entries may
 * have become null.
 */
#include "battle/units/hits/SkillCast.h"

#include "battle/board/Board.h"
#include "battle/units/Percent.h"
#include "battle/units/buffs/BuffManager.h"
#include "foundations/common/Collections.h"
#include "foundations/common/WorkTimer.h"

#include <algorithm>

namespace ox
{

namespace
{

using AtkType = ResourceSkill::AtkType;

/// An amount raised by a percentage; never negative.
int Boosted(int amount, int percent)
{
    // A bonus of 20 turns 50 into 60, while one below -100 would turn it negative and is held at
    // 0.
    return std::max(0, ShareOf(1 + Percent(percent), amount));
}

bool HasRoomFor(const ResourceUnit& record, Vec2Int cell)
{
    // The bounds come first, so the map is never asked about a cell outside it.
    const auto isFree = [cell](Vec2Int offset) {
        return GridMap::IsInMap(cell + offset) && !Board::Instance->gridMap.IsReserved(cell + offset);
    };
    // The unit's own cell is tested apart from the offsets in `tileSize`.
    return isFree(Vec2Int(0)) && std::ranges::all_of(record.tileSize, isFree);
}

} // namespace

SkillCast::SkillCast(GameUnit& caster, const ResourceSkill& skill, UnitList targets, bool isForced)
    : _caster(caster), _skill(skill), _targets(std::move(targets)), _isForced(isForced)
{
}

void SkillCast::Shoot()
{
    // A shot still to come when the stage ends, from the animation or a shot timer, would carry into the next stage.
    if (!_caster.live || !Board::Instance->isStageStarted())
        return;

    // Taken before the effects and the change of `fixedTarget`, so neither can alter this shot.
    Shot shot = Aim();
    _caster.ShowEffects(_skill.GetEffects("Shoot"));
    if (const Ref<GameUnit>& first = _targets.front(); first && first->team() != _caster.team())
        _caster.fixedTarget = first;
    // When `Act` has started a new cast, `Finish` is left out here, or this cast's after-effects
    // would come as well.
    if (Act(std::move(shot)))
        Finish();
}

SkillCast::Shot SkillCast::Aim() const
{
    Shot shot{.caster = _caster.ThisLife(), .targets = _targets, .magic = _caster.GetMAtk(true)};
    // The splash is worked out from the full list, before "ExcludeSelf" takes the caster out.
    shot.splashed = _caster.FindSkillSplashTargets(_skill, _caster.GetSearchTargets(_skill), _targets);
    // Only the shot's copy loses the caster, so `_targets.front()` stays valid even if the caster
    // was the one target.
    if (_skill.GetValueBool("ExcludeSelf"))
        std::erase(shot.targets, &_caster);

    // The id belongs to the cast, so all its shots carry the same one. The value adds the skill's
    // own "MAtk" to the caster's: 120 and 30 make 150.
    shot.hit = {
        .id = _damageId,
        .value = shot.magic + _skill.GetValueInt("MAtk"),
        .sound = GameUnit::ValidHitSound(_skill.GetValueText("HitSound")),
        .playDefultHeat = _caster.resUnit->GetValueBool("PlayDefaultHit"),
        .stunTime = _skill.GetValueFloat("StunTime", 0) + _caster.buffManager->GetValueFloatSum("AddSkillStunTime"),
        .type = DamageInfo::Type::Skill,
        .effects = _skill.GetEffects("Target"),
        .splashRootEffects = _skill.GetEffects("SplashRoot"),
        .team = _caster.team(),
    };
    return shot;
}

bool SkillCast::Act(Shot shot)
{
    switch (_skill.atkType)
    {
    case AtkType::Melee:
        Strike(shot);
        break;
    case AtkType::Arrow:
        // Only an unforced cast with nobody left to shoot at is cast anew; a forced one counts as
        // done and goes on to `Finish`.
        if (ShootArrows(std::move(shot)) || _isForced)
            break;
        _caster.UseSkill(_skill.id, true);
        return false;
    case AtkType::Buff:
    case AtkType::Heal:
        Support(shot);
        break;
    case AtkType::Summon:
        Summon(shot.targets);
        break;
    case AtkType::Transform:
        _caster.Transform(_skill);
        break;
    // Nothing to do at this point, but `Finish` still runs.
    case AtkType::ManaHeal:
        break;
    }
    return true;
}

DamageInfo SkillCast::Shot::HitFor(const Ref<GameUnit>& unit) const
{
    DamageInfo own = hit;
    // A unit that is both a target and in the splash counts as splash, not as root.
    own.splashRoot = !Utility::Contains(splashed, unit);
    return own;
}

/// With a "DamageDelay" the strike travels outwards, a cell in that many seconds.
void SkillCast::Strike(Shot& shot) const
{
    shot.IncludeSplash();
    const float secondsPerCell = _skill.GetValueFloat("DamageDelay", 0);
    for (const Ref<GameUnit>& unit : shot.targets)
    {
        if (!shot.CanHurt(unit))
            continue;
        // The hit and the caster are copied because a delayed strike lands after the shot itself
        // is gone.
        const auto land = [unit, hit = shot.HitFor(unit), from = shot.caster] { unit->Damaged(hit, from); };
        // With a delay of 0.1, a unit three cells away is hit after 0.3 seconds.
        if (secondsPerCell > 0)
            WorkTimer::Do(unit, secondsPerCell * CellsToTravel(*unit), land);
        else
            land();
    }
}

int SkillCast::CellsToTravel(const GameUnit& unit) const
{
    // Falls back on the caster when the first target no longer exists.
    const GameUnit& origin = _skill.splashRange.fromSelf || !_targets.front() ? _caster : *_targets.front();
    const Vec2Int way = origin.tilePos - unit.tilePos;
    // Only the distance along the axis that the caster faces counts: facing along x, a unit 3
    // cells across and 2 up is 3 away.
    return std::abs(_caster.dir.x != 0 ? way.x : way.y);
}

bool SkillCast::ShootArrows(Shot shot) const
{
    // A copy, because `shot` is moved away next and a landing arrow lengthens the shared list.
    const UnitList aims = shot.targets;
    const auto shared = std::make_shared<Shot>(std::move(shot));
    // The arrows still land when their shooter has left the board.
    const Callback<Vec3> arrival{Board::Instance, [shared](Vec3) { shared->LandArrow(); }};

    bool hasShot = false;
    for (const Ref<GameUnit>& aim : aims)
    {
        if (!shared->CanHurt(aim))
            continue;
        _caster.ShootArrowTo(aim, _skill.arrowPrefab, shared->hit, 0, Vec2(0), arrival);
        hasShot = true;
    }
    return hasShot;
}

/// Every arrow of a shot hits all its targets, and the splash once more than the arrow before.
void SkillCast::Shot::LandArrow()
{
    // The shared list grows at each arrival: two targets and one splashed unit make three entries
    // for the first arrow and four for the second.
    IncludeSplash();
    for (const Ref<GameUnit>& unit : targets)
        if (CanHurt(unit))
            unit->Damaged(HitFor(unit), caster);
}

void SkillCast::Support(Shot& shot) const
{
    shot.IncludeSplash();
    for (const Ref<GameUnit>& unit : shot.targets)
    {
        // Unlike `CanHurt`, this lets the caster receive its own support.
        if (!IsAlive(unit))
            continue;
        _skill.atkType == AtkType::Buff ? Bless(*unit) : Mend(*unit, shot.magic);
        unit->ShowEffects(*shot.hit.effects);
    }
}

void SkillCast::Bless(GameUnit& unit) const
{
    unit.buffManager->Add(Buff(unit, _skill));
    // Setting comes before adding, so a skill with both values adds its charges on top of those
    // set.
    if (const int charges = _skill.GetValueInt("SetSuperShield"); charges > 0)
        unit.SetSuperShield(charges, false);
    if (const int charges = _skill.GetValueInt("AddSuperShield"); charges > 0)
        unit.AddSuperShield(charges);
}

void SkillCast::Mend(GameUnit& unit, int magic) const
{
    // For healing, mana and shield a negative value switches the part off, but 0 does not: "Heal"
    // 0 with 40 magic still heals 40 before bonuses.
    if (const int health = _skill.GetValueInt("Heal"); health >= 0)
        Heal(unit, health + magic);
    // This bonus is a flat amount, whereas those for healing and shields are percentages.
    if (const int mana = _skill.GetValueInt("ManaHeal"); mana >= 0)
        unit.ManaHeal(mana + magic + CasterBonus("AddSkillManaHeal"), false);
    if (const int shield = _skill.GetValueInt("Shield"); shield >= 0)
        unit.AddShield(Boosted(shield + magic, CasterBonus("AddShieldPer")), true);
    if (const int charges = _skill.GetValueInt("SuperShield"); charges > 0)
        unit.AddSuperShield(charges);
}

/// A share of the healing that the unit does not need may become a shield.
void SkillCast::Heal(GameUnit& unit, int baseAmount) const
{
    const int amount = Boosted(baseAmount, CasterBonus("AddHealPer"));
    // Must be computed before `Heal` changes `hp`. At 80 of 100, healing 50 leaves a surplus of
    // 30, and a kept share of 0.5 makes a shield of 15.
    const int surplus = amount - (unit.maxHp - unit.hp);
    const float keptShare = _caster.buffManager->GetValueFloatSum("HealToShieldOverMaxHp");
    unit.Heal(amount);
    if (keptShare > 0 && surplus > 0)
        unit.AddShield(ShareOf(keptShare, surplus), false);
}

void SkillCast::Summon(const UnitList& targets) const
{
    for (const ResourceSkill::SummonUnit& entry : _skill.summonUnits)
        for (int index = 0; index < entry.count; ++index)
            SummonOnce(entry, targets);
}

/// One beside each opponent that it is aimed at, or else one near the caster.
void SkillCast::SummonOnce(const ResourceSkill::SummonUnit& entry, const UnitList& targets) const
{
    if (_skill.targetType != ResourceSkill::TargetType::Enemy)
    {
        SummonAt(FindCellNearCaster(), entry);
        return;
    }
    const bool behind = _skill.GetValueBool("TargetToBack");
    // The count applies to each target: a count of 2 with three targets asks for six units. Null
    // targets are passed over.
    for (const Ref<GameUnit>& aim : targets)
        if (aim)
            SummonAt(behind ? aim->FindCellBehind() : Board::Instance->gridMap.GetNearestEmptyPos(aim->tilePos), entry);
}

Vec2Int SkillCast::FindCellNearCaster() const
{
    const GridMap& map = Board::Instance->gridMap;
    // Relies on the order of `RangeType`: whatever is declared after `Self` counts as an area.
    const bool hasArea = _skill.splashRange.type > RangeInfo::RangeType::Self;
    const Vec2Int cell = hasArea ? map.GetRandomEmptyPos(_caster.tilePos, _skill.splashRange, _caster.dir) : NoCell;
    // Serves both a skill without an area and an area with no empty cell.
    return cell != NoCell ? cell : map.GetNearestEmptyPos(_caster.tilePos);
}

void SkillCast::SummonAt(Vec2Int cell, const ResourceSkill::SummonUnit& entry) const
{
    const ResourceUnit* record = ResourceUnit::Get(entry.unitId);
    // An unknown unit or a blocked cell skips this summon without stopping the others.
    if (!record || !HasRoomFor(*record, cell))
        return;
    GameUnit* summon =
        Board::Instance->SummonUnit(cell, record->id, _caster.level() + entry.addLevel, _caster.team(), _caster);
    if (!summon)
        return;
    if (const VisualEffect effect = _skill.GetEffect("Summon"); !effect.prefab.empty())
        summon->ShowEffect(effect);
    _caster._summonedUnits.push_back(summon->ThisLife());
}

/// What follows every shot, whatever it did.
void SkillCast::Finish() const
{
    if (_skill.GetValueBool("Suicide"))
        _caster.Die();
    // Tested after "Suicide", so a caster that has just died gets neither the bolt nor the shield.
    if (!_caster.live)
        return;
    if (_caster.GetItemValueIntSum("Bolt") > 0)
        _caster._boltReady = true;
    if (const int charges = CasterBonus("SuperShieldAfterSkill"); charges > 0)
        _caster.AddSuperShield(charges);
}

int SkillCast::CasterBonus(std::string_view key) const
{
    return _caster.buffManager->GetValueIntSum(key);
}

} // namespace ox
