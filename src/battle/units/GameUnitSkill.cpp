/*
 * Carries a skill from the decision to cast to its end. UseSkill finds the targets, weighs whether
 * the cast is worthwhile, starts the motion and loads the shots. These wait for the "ShootSkill"
 * event in HandleEvent, unless the skill fires at once, and "SkillEnd" closes the cast through
 * EndAttack. Between those steps `_isSkillAttacking` marks the cast as running, and
 * `_curControllerSkill` names the skill whose own animation is playing.
 */
#include "battle/units/GameUnit.h"

#include "battle/board/Board.h"
#include "battle/board/ai/MoveAttackAI.h"
#include "battle/board/view/UnitController.h"
#include "battle/units/buffs/BuffManager.h"
#include "battle/units/hits/SkillCast.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace ox
{

namespace
{

using AtkType = ResourceSkill::AtkType;

constexpr float DieEndFadeSeconds = 0.3f;

bool IsAroundCaster(const ResourceSkill& skill)
{
    return skill.range.type == RangeInfo::RangeType::Self;
}

} // namespace

bool GameUnit::CanUseSkill() const
{
    // Full mana and a skill that is not passive are asked for here alone. UseSkill tests neither,
    // so a caller that needs them must ask this first.
    return !isAttacking() && !_isMoving && resSkill && resSkill->type != ResourceSkill::Type::Passive &&
           mana >= maxMana && !IsSelfBuffAtLimit(*resSkill);
}

// `stacksToCome` asks ahead: with a limit of 3 and 2 stacks held, the answer is no for 0 to come
// and yes for 1, as 2 + 1 reaches 3.
bool GameUnit::IsSelfBuffAtLimit(const ResourceSkill& skill, int stacksToCome) const
{
    return skill.atkType == AtkType::Buff && skill.targetType == ResourceSkill::TargetType::Self &&
           buffManager->GetSkillCount(skill.id) + stacksToCome >= skill.maxBuffOverlap;
}

bool GameUnit::UseSkill(int skillId, bool forceSelfTrigger)
{
    // A negative id stands for the unit's own skill.
    const ResourceSkill* skill = skillId < 0 ? resSkill : ResourceSkill::Get(skillId);
    // A forced trigger may break into an attack, but not into a move.
    const bool isBusy = _isMoving || (isAttacking() && !forceSelfTrigger);
    if (!Board::Instance->isStageStarted() || !skill || isBusy || IsSelfBuffAtLimit(*skill))
        return false;
    const UnitList targets = FindSkillTargets(*skill);
    // Also refuses an empty list, which both uses of `targets.front()` below rely on.
    if (!IsWorthCasting(*skill, targets))
        return false;

    const bool firesAtOnce = forceSelfTrigger || FiresAtOnce(*skill);
    // A jump can fail. It is tried before the flag is set and anything is announced, so a refused
    // cast leaves no trace of either.
    if (!firesAtOnce && !BeginSkillMotion(*skill, *targets.front()))
        return false;
    _isSkillAttacking = true;
    AnnounceSkill(*skill, targets.front());

    // The shots share one cast, and the lambda's copy of the pointer keeps it alive after this
    // method has returned.
    const auto cast = std::make_shared<SkillCast>(*this, *skill, targets, forceSelfTrigger);
    LoadShots(*skill, skill->attackCount + buffManager->GetValueIntSum("AddSkillAtkCount"), [cast] { cast->Shoot(); });
    if (firesAtOnce)
    {
        // No animation was started, so no event will follow: the shots are released here and the
        // flag is cleared by hand.
        HandleShootSkill();
        _isSkillAttacking = false;
    }
    return true;
}

bool GameUnit::IsWorthCasting(const ResourceSkill& skill, const UnitList& targets)
{
    if (targets.empty())
        return false;
    // Against a lone hero there is no crowd to wait for.
    if (std::ssize(targets) < skill.GetValueInt("PreferMinTargetCount") &&
        Board::Instance->GetPlayerFieldUnitCount(true) >= 2)
        return false;

    // FindSkillTargets puts the caster itself in the list of such a skill, so a filled list proves
    // nothing. Somebody else has to be within the splash.
    const bool needsSplash =
        IsAroundCaster(skill) &&
        (skill.atkType == AtkType::Melee || skill.atkType == AtkType::Arrow || skill.atkType == AtkType::ManaHeal);
    return !needsSplash || !FindSkillSplashTargets(skill, GetSearchTargets(skill), targets).empty();
}

bool GameUnit::BeginSkillMotion(const ResourceSkill& skill, GameUnit& aim)
{
    if (skill.moveTo == ResourceSkill::MoveTo::TargetBack)
        return JumpBehind(skill, aim);

    SetDirectionTo(aim);
    // With a range around the caster the aim can be the caster itself, which gives no direction. A
    // melee skill therefore turns to the unit being fought.
    if (target && IsAroundCaster(skill) && skill.atkType == AtkType::Melee)
        SetDirectionTo(*target);
    PlaySkillAnimation(skill);
    controller->Effect();
    return true;
}

/// The cell behind it, or else the free one that is nearest.
Vec2Int GameUnit::FindCellBehind() const
{
    const GridMap& map = Board::Instance->gridMap;
    // Behind means against the way it faces: at (3, 2) facing (0, 1), that is (3, 1).
    const Vec2Int behind = tilePos - dir;
    return GridMap::IsInMap(behind) && !map.IsReserved(behind) ? behind : map.GetNearestEmptyPos(tilePos);
}

bool GameUnit::JumpBehind(const ResourceSkill& skill, GameUnit& aim)
{
    // Taken before the move, because landing changes the position and the line effect below starts
    // from the old one.
    const Vec2 origin = pos();
    if (!Board::Instance->gridMap.MoveTo(*this, tilePos, aim.FindCellBehind()))
    {
        Log("Skill move failed");
        return false;
    }

    if (skill.moveType == ResourceSkill::MoveType::HideAppear)
    {
        // The aim may die while this unit is hidden, so the callback holds a handle to its present
        // life, and LandFacing tests it. The skill is held by reference and must outlive the
        // callback.
        Hide({this, [this, &skill, aimed = aim.ThisLife()] { ReappearToCast(skill, aimed); }});
    }
    else
    {
        LandFacing(&aim);
        PlaySkillAnimation(skill);
    }

    // Lines end at the new cell's position rather than at `pos()`, as a hidden unit has not been
    // snapped there yet.
    for (const VisualEffect& effect : skill.GetEffects("Move"))
        if (Node* object = ShowEffect(effect); effect.isLine)
            StretchLine(object, origin, GridMap::GetPosition(tilePos));
    return true;
}

void GameUnit::LandFacing(Ref<GameUnit> aim)
{
    SnapToGrid();
    if (aim)
        SetDirectionTo(*aim);
}

/// When the stage has ended meanwhile, it only reappears.
void GameUnit::ReappearToCast(const ResourceSkill& skill, Ref<GameUnit> aim)
{
    if (Board::Instance->isStageStarted())
        LandFacing(aim);
    // The stage is checked again once it has appeared, since it may end in between.
    Appear({this, [this, &skill] {
                if (Board::Instance->isStageStarted())
                    PlaySkillAnimation(skill);
            }});
}

void GameUnit::PlaySkillAnimation(const ResourceSkill& skill)
{
    const bool looksLikeAttack = skill.GetValueBool("UseAttackTrigger");
    looksLikeAttack ? controller->Attack() : controller->Skill();
    // A skill that looks like an attack is not remembered, so EndAttack leaves the attack interval
    // alone after it.
    _curControllerSkill = looksLikeAttack ? nullptr : &skill;
}

void GameUnit::AnnounceSkill(const ResourceSkill& skill, Ref<GameUnit> aim)
{
    if (skill.GetValueBool("ShowTileEffect", true) && skill.atkType != AtkType::Summon)
        ShowTileEffect(skill, aim);
    ShowEffects(skill.GetEffects("Self"));
    // A record that names no sound gets a name by its id, which need not exist.
    if (Audio::IsValidAudioID(skill.sound))
        Audio::Play(skill.sound);
}

void GameUnit::HandleEvent(std::string_view eventName)
{
    if (eventName == "ShootSkill")
    {
        HandleShootSkill();
    }
    else if (eventName == "SkillEnd")
    {
        EndAttack();
    }
    else if (eventName == "SummonEnd")
    {
        isSummoning = false;
    }
    else if (eventName == "DieEnd")
    {
        ox::Log::Info("HandleEvent: DieEnd");
        // The node is destroyed when the fade is over, not at the event.
        controller->DOFade(0, DieEndFadeSeconds, {this, [this] { node().Destroy(); }});
    }
}

/// Ends attacks and skills alike.
void GameUnit::EndAttack()
{
    _isAttacking = _isSkillAttacking = false;
    // -1 means that no skill is remembered and the interval stays as it is. 0 is still a pause to
    // set.
    const float pause = _curControllerSkill ? _curControllerSkill->GetValueFloat("SetAttackInterval") : -1;
    // The cast yields null for another kind of AI and for none at all, and both are skipped.
    if (auto* fighter = dynamic_cast<MoveAttackAI*>(ai.get()); fighter && pause >= 0)
        fighter->SetAttackInterval(pause);
    // Forgotten after use, or the next plain attack would set the same pause again.
    _curControllerSkill = nullptr;
}

} // namespace ox
