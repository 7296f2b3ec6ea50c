/*
 * Derives a unit's working stats from its record, card level, battle level, buffs and the player's
 * buildings. ReloadCardLevel comes first, since the potentials and SetLevel read the card level.
 * SetLevel then works out hit points, both attack values, attack speed and the tier of the skill.
 * GetAtk, GetAtkCount and GetMAtk add the buffs whenever they are asked, whereas hit points and
 * the speeds shown by the controller follow a changed buff only after their Update method has run.
 */
#include "battle/units/GameUnit.h"

#include "account/player/GameManager.h"
#include "battle/board/Board.h"
#include "battle/board/view/UnitController.h"
#include "battle/units/Percent.h"
#include "battle/units/buffs/BuffManager.h"
#include "foundations/ui/displays/Gauge.h"

#include <algorithm>
#include <array>

namespace ox
{

namespace
{

/// Monsters' ids begin here. The test bench, where either kind may fight on either side, tells heroes by it.
constexpr int FirstMonsterId = 20000;
constexpr int DevelopmentMaxLevel = 20;
constexpr float GrowthPerLevel = 0.05f;
constexpr float EliteGrowth = 0.3f;
constexpr float EliteCrowdControlShare = 0.3f;
constexpr float AttackSpeedPerLevel = 0.1f;
/// However much it is slowed, a unit attacks at this share of its speed.
constexpr float LeastAttackSpeed = 0.1f;
constexpr int LevelsPerSkillTier = 2;

/// The factor on hit points and attack. It is summed level by level in single precision, which the stats show: at
/// level 5 it lies just above 4.8, so that 100 becomes 481.
float LevelFactor(int level)
{
    constexpr std::array Gains{0.8f, 0.8f, 1.0f, 1.0f, 1.2f, 1.2f};
    // Set apart because the table would make it 0.8. Level 2 gives 0.8 + 0.8 = 1.6, and level 3
    // gives 2.6.
    if (level == 1)
        return 1;
    float factor = 0;
    // Levels past the table add 1 each: about 6 at level 6 and 8 at level 8.
    for (int index = 0; index < level; ++index)
        factor += index < std::ssize(Gains) ? Gains[index] : 1;
    return factor;
}

int BaseHitsPerAttack(const ResourceUnit& record)
{
    // At least 1, since GetAtk divides by it.
    return std::max(1, record.GetValueInt("AttackCount", 1));
}

} // namespace

bool GameUnit::finalBoss() const
{
    return _boss == FinalBoss && GameManager::Get().currentTheme > 0;
}

bool GameUnit::isPlayerUnit() const
{
    return Board::Instance->isTestMode() ? resUnit && resUnit->id < FirstMonsterId : _team == Team::Player;
}

int GameUnit::BuildingBonus(std::string_view key) const
{
    // Buildings help the player's units alone; others get 0.
    return isPlayerUnit() ? GameManager::Get().GetBuildingEffect(key, 0) : 0;
}

float GameUnit::sizeRatio() const
{
    // An elite at level 3 has 1 + 0.05 * 2 + 0.3 = 1.4 times the size.
    return 1 + GrowthPerLevel * (_level - 1) + (_boss == EliteBoss ? EliteGrowth : 0);
}

float GameUnit::height() const
{
    return resUnit ? resUnit->height * sizeRatio() : 0;
}

float GameUnit::heightOffset() const
{
    return resUnit ? sizeRatio() * resUnit->heightOffset : 0;
}

float GameUnit::ccRatio() const
{
    // The elite's share multiplies the record's ratio: 0.5 becomes 0.15.
    return resUnit->GetValueFloat("CCRatio", 1) * (_boss == EliteBoss ? EliteCrowdControlShare : 1);
}

float GameUnit::attackInterval() const
{
    // Buff and level are added before the floor applies. At level 3 with a slow of 0.5 the speed
    // is 1 - 0.5 + 0.2 = 0.7. The floor also keeps the divisor above zero: a slow of 1.5 would
    // give -0.3 and is held at 0.1, ten times the interval.
    const float attackSpeed = 1 + buffManager->attackSpeedPer + AttackSpeedPerLevel * (_level - 1);
    return resUnit->attackInterval / std::max(attackSpeed, LeastAttackSpeed);
}

void GameUnit::ReloadCardLevel()
{
    // Stays 1 for units that are not of the player type, for a negative theme and for a hero
    // without a card.
    _cardLevel = 1;
    const GameManager& game = GameManager::Get();
    if (resUnit->type != ResourceUnit::Type::Player || game.currentTheme < 0)
        return;
    // A form has the card of the hero that it turns back into.
    const int heroId = resUnit->GetValueInt("RestoreUnit");
    if (const auto card = game.GetCard(heroId > 0 ? heroId : resUnit->id))
        _cardLevel = card->level;
}

void GameUnit::ReloadPotential()
{
    // Removed first, so that a reload replaces the potentials instead of stacking them.
    buffManager->Remove(BuffType::Potential);
    for (const ResourceUnit::Potential* potential : resUnit->GetPotentials(_cardLevel))
        buffManager->Add(Buff(*this, *potential));
}

void GameUnit::ReloadSkill()
{
    const ResourceSkill* base = resUnit->skill();
    if (!base)
        return;
    // The tiers of a skill have consecutive ids. A missing one falls back to the highest below it.
    int tier = (_level - 1) / LevelsPerSkillTier + GetItemValueIntSum("SkillTierUp");
    // Level 5 with one tier from items asks for (5 - 1) / 2 + 1 = 3, and then for 2 and 1 if no
    // such id exists. The division drops the rest, so levels 1 and 2 share a tier.
    while (tier > 0 && !ResourceSkill::Get(base->id + tier))
        --tier;
    resSkill = tier > 0 ? ResourceSkill::Get(base->id + tier) : base;
}

int GameUnit::HighestLevel()
{
    return Constants::DEVELOPMENT_MODE() ? DevelopmentMaxLevel : MAX_LEVEL;
}

void GameUnit::SetLevel(int level)
{
    const int before = _level;
    // Set before all that follows, because those calculations read it.
    _level = Clamp(level, 1, HighestLevel());
    UpdateHp(true);
    atk = GetLevelValue(ResourceUnit::GetCardLevelValue(resUnit->atk, _cardLevel));
    matk = GetLevelValue(ResourceUnit::GetCardLevelValue(resUnit->matk, _cardLevel));
    UpdateAttackSpeed();
    ReloadSkill();
    // The stats above are worked out even at an unchanged level, so calling this with the present
    // level serves as a refresh that also heals. The look and the board are left alone then.
    if (_level == before)
        return;

    UpdateSize();
    ShowLevelUp();
    Board::Instance->HandleUnitLevelChanged(*this, _level);
}

void GameUnit::SetBoss(int boss)
{
    // Set before the size is updated, since sizeRatio depends on it.
    _boss = Clamp(boss, NoBoss, FinalBoss);
    ShowBossLook(boss);
    UpdateSize();
}

int GameUnit::GetLevelValue(int origin) const
{
    return CeilToInt(LevelFactor(_level) * static_cast<float>(origin));
}

void GameUnit::UpdateHp(bool heal)
{
    // The buff's base hit points go in before the growth by card and level, so they grow too. The
    // percentage applies to the grown base and the flat bonus comes last: 200 with a share of 0.5
    // and 30 flat gives 330.
    const int base = GetLevelValue(ResourceUnit::GetCardLevelValue(resUnit->hp + buffManager->baseHp, _cardLevel));
    SetMaxHp(base + ShareOf(buffManager->hpPer, base) + buffManager->hp, heal || !Board::Instance->isStageStarted());
}

void GameUnit::SetMaxHp(int value, bool heal)
{
    maxHp = value;
    // Without healing, a raised maximum leaves the hit points as they are, and a lowered one cuts
    // them.
    if (heal || hp > maxHp)
        hp = maxHp;
    hpGauge->Set(hp, maxHp, true);
    if (finalBoss())
        Board::Instance->hud().GetBossHpBar().Set(hp, maxHp, true);
}

int GameUnit::GetAtk() const
{
    const float hpShare = isPlayerUnit() ? GameManager::Get().GetBuildingEffectFloat("AddAtkByMaxHpPer", 0) / 100 : 0;
    const int fromHp = hpShare > 0 ? ShareOf(hpShare, maxHp) : 0;
    // A flat bonus is spread over the hits of one attack.
    const int flat = CeilToInt(static_cast<float>(buffManager->atk) / BaseHitsPerAttack(*resUnit));
    // The percentage raises the attack alone. With attack 100, a share of 0.5 and 10 flat over 3
    // hits, this is 150 + 4 = 154. The hits are those of the record, so extra ones from buffs do
    // not thin the bonus.
    return fromHp + ShareOf(1 + buffManager->atkPer, atk) + flat;
}

int GameUnit::GetAtkCount() const
{
    // Buffs may take hits away, but one remains.
    return std::max(1, BaseHitsPerAttack(*resUnit) + buffManager->atkCount);
}

int GameUnit::GetMAtk(bool withPer) const
{
    if (!withPer)
        return matk + buffManager->matk;
    const float skillShare = resSkill ? Percent(resSkill->GetValueInt("MAtkPer", -1)) : 1;
    const float share = skillShare + Percent(buffManager->GetValueIntSum("AddSkillMAtkPer"));
    // The skill's share scales the flat bonus as well, while `matkPer` does not: a share of 2 on
    // 50 with 0.5 and 10 flat gives 2 * (75 + 10) = 170.
    return RoundToInt(share * (matk * (1 + buffManager->matkPer) + buffManager->matk));
}

void GameUnit::UpdateAttackSpeed()
{
    // The controller takes a rate, hence the inverse of the interval.
    if (controller)
        controller->SetAttackSpeed(1 / attackInterval() * resUnit->attackSpeedRatio);
}

void GameUnit::UpdateMoveSpeed()
{
    SetSpeedRatio(buffManager->moveSpeedPer);
}

void GameUnit::SetSpeedRatio(float ratio)
{
    // Kept even while there is no controller to pass it to.
    speedRatio = ratio;
    if (controller)
        controller->SetMoveSpeed(ratio);
}

} // namespace ox
