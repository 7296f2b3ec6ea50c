/*
 * Takes a unit out of the fight and back into it, and handles what interrupts it: a stun or a
 * change of form. Die goes in a fixed order: cells, death skill, live, looks, board, then buffs
 * and timers. The fading trails behind on WorkTimer, so those steps look at live again first. A
 * unit outside the player's team then passes through the board's clearList back to the pool, while
 * a hero stays for Revive.
 */
#include "battle/units/GameUnit.h"

#include "battle/board/Board.h"
#include "battle/board/pools/UnitPool.h"
#include "battle/board/view/UnitController.h"
#include "battle/units/buffs/BuffManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Node.h"
#include "foundations/common/Colors.h"
#include "foundations/common/WorkTimer.h"

#include <algorithm>

namespace ox
{

namespace
{

/// A unit that dies or is revived waits this long, then fades.
constexpr float FadeDelaySeconds = 0.1f;
// LeaveBoard waits as long, so the unit goes back to the pool as its fade ends, about 0.4 seconds
// after its death.
constexpr float FadeSeconds = 0.3f;

} // namespace

void GameUnit::Die(bool reward, bool deathSkill, Ref<GameUnit> from)
{
    // _dying is set while the death skill runs, so a skill that kills its own caster does not
    // start a second death.
    if (!live || _dying)
        return;

    GridMap& map = Board::Instance->gridMap;
    if (map.IsMine(tilePos, *this))
        map.Unreserve(tilePos, GetTileSize());
    if (deathSkill && resUnit->deathSkill > 0)
        CastDeathSkill();

    live = false;
    ShowDeath();
    Board::Instance->HandleUnitDead(*this, reward);
    Clear();
    // Without a killer the unit counts as its own, so no other unit's DropFallenTarget takes the
    // kill for its own.
    killedBy = from ? from->ThisLife() : ThisLife();
}

/// Its hit lands at once: the unit will not live to see the animation.
void GameUnit::CastDeathSkill()
{
    _dying = true;
    _isMoving = _isAttacking = _isSkillAttacking = false;
    if (UseSkill(resUnit->deathSkill) && !FiresAtOnce(*ResourceSkill::Get(resUnit->deathSkill)))
        _attackCallback();
    _dying = false;
}

void GameUnit::ShowDeath()
{
    ShowOverhead(false);
    Audio::Play("se_unit_die");
    ShowBossOutline(false);
    DieAnim();
    if (unitPrefab)
        ShowWorldEffect("Hero_02", unitPrefab->localPosition());
    for (const Ref<Animator>& mark : _tileEffectAnims)
        if (mark)
            mark->SetActive(false);
    _tileEffectAnims.clear();
}

void GameUnit::DieAnim()
{
    if (controller)
        controller->RestoreColor(false, Colors::normalDamaged, Colors::white, 0);
    WorkTimer::Do(this, FadeDelaySeconds, [this] {
        // Revived within the delay, it must not fade.
        if (live)
            return;
        if (controller)
            controller->DOFade(0, FadeSeconds);
        // A hero stays, unseen, until the stage ends.
        if (_team != Team::Player)
            LeaveBoard();
    });
}

void GameUnit::LeaveBoard()
{
    Board::Instance->clearList.push_back(ThisLife());
    WorkTimer::Do(this, FadeSeconds, [this] {
        // It leaves the list before the pool can hand it out again.
        std::erase(Board::Instance->clearList, this);
        Board::Instance->unitPool->Return(*this);
    });
}

void GameUnit::Clear()
{
    // Item buffs are added as BuffType::Item and so are not among these.
    for (const char* type : {BuffType::Skill, BuffType::TickDamage, BuffType::HitAtkSpeedPerDebuff})
        buffManager->Remove(type);
    RemoveAllEffects(true);
    _stunTime = 0;
    if (stunObject)
        stunObject->SetActive(false);
    _summonedUnits.clear();
    StopNearBuff();
    WorkTimer::Stop(this, TickTimer);
}

void GameUnit::Revive()
{
    live = true;
    ShowOverhead(true);
    SetHp(maxHp, true);
    WorkTimer::Do(this, FadeDelaySeconds, [this] {
        if (live && controller)
            controller->DOFade(1, FadeSeconds);
    });
}

/// A longer stun extends the one that is running; a shorter one changes nothing.
void GameUnit::Stun(float seconds, bool sound)
{
    if (seconds <= 0 || !live)
        return;
    const bool isFresh = !isStunning();
    // With 1 second left, a stun of 4 at a ccRatio() of 0.5 makes it 2, while a stun of 1 comes to
    // 0.5 and changes nothing.
    _stunTime = std::max(_stunTime, ccRatio() * seconds);
    if (!isStunning())
        return;

    if (stunObject)
        stunObject->SetActive(true);
    if (isFresh && sound)
        Audio::Play("se_monster_stun");
    CancelMotion();
}

void GameUnit::Transform(const ResourceSkill& skill)
{
    const int formId = skill.GetValueInt("Transform");
    if (!ResourceUnit::Get(formId))
        return;

    // The form's buff lasts as long as the form, beside any other skill's.
    Buff formBuff(*this, skill, BuffType::Skill, this);
    formBuff.infinite = formBuff.overlap = true;
    buffManager->Add(std::move(formBuff));

    // Health carries over as a share, read before the form changes maxHp: 30 of 120 becomes 100 of
    // 400. The floor of 1 keeps rounding from leaving the unit with none.
    const float health = hpPer();
    SetResourceUnit(formId, _level);
    SetHp(std::max(1, ToInt(health * maxHp)), true);
    _transformed = true;
    _isAttacking = _isSkillAttacking = false;
}

void GameUnit::ReleaseTransform()
{
    _transformed = false;
    SetResourceUnit(resUnit->GetValueInt("RestoreUnit"), _level);
}

int GameUnit::ownRecordId() const
{
    return _transformed ? resUnit->GetValueInt("RestoreUnit") : resUnit->id;
}

void GameUnit::HandleSummonedUnitDead(const GameUnit& unit)
{
    std::erase(_summonedUnits, &unit);
}

} // namespace ox
