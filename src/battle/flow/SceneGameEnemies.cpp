/*
 * Sets up the enemy side of a stage. InitStage works out the level bonus, places the fixed
 * enemies, lays random monsters out around them and may hand one enemy an extra item, then marks
 * the board as set and saves. The enemies are created by BatchEnemyUnit, which turns a position
 * counted from the enemy's edge into a cell and records what it placed in `_lastStage`. The fall
 * and the landing are only for show and are skipped when an enemy is placed again or in test mode.
 */
#include "account/player/GameManager.h"
#include "battle/board/ai/MoveAttackAI.h"
#include "battle/board/grid/GridObject.h"
#include "battle/board/grid/UnitGrid.h"
#include "battle/flow/RunRules.h"
#include "battle/flow/Scene_Game.h"
#include "battle/units/GameUnit.h"
#include "battle/units/buffs/BuffManager.h"
#include "battle/units/buffs/BuffPanel.h"
#include "engine/animation/Tweens.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Image.h"
#include "engine/scene/Node.h"
#include "foundations/common/Collections.h"
#include "foundations/common/Geometry.h"
#include "foundations/data/ResourceItem.h"
#include "foundations/data/ResourceStage.h"
#include "foundations/ui/displays/Gauge.h"

#include <algorithm>

namespace ox
{
namespace
{

/// The percent that each level of the elite setting adds to all stats of a fixed enemy.
constexpr int EliteStatPercent = 10;

/// How an enemy falls onto its cell: from how high, for how many seconds, and how much later than its row.
struct Fall
{
    float height;
    float seconds;
    float delay;
};
constexpr Fall MonsterFall{300, 0.2f, 0};
// The extra delay lets a boss come down after the ordinary monsters of its row.
constexpr Fall BossFall{250, 0.1f, 0.6f};
/// Rows behind this one fall one after another, this many seconds apart.
constexpr int FirstFallingRow = 7;
constexpr float RowFallDelay = 0.1f;
constexpr float GaugeDelay = 0.3f;
constexpr float GaugeFadeTime = 0.5f;
/// How far the ground gives way under a final boss.
constexpr float QuakeDepth = 10;

std::vector<int> DrawEquips(const ResourceStage::Spawn& spawn, const RunFacts& run, int eliteLevel)
{
    std::vector<int> equips;
    // The item named by the stage comes first, and drawn ones are added behind it. A spawn may
    // have both, either or none.
    if (spawn.equip >= 1)
        equips.push_back(spawn.equip);
    if (spawn.equipTier < 1)
        return equips;

    // An elite boss gets one draw more than the setting's level, so level 2 means three draws.
    // Anyone else gets one.
    const int draws = spawn.boss == GameUnit::EliteBoss ? eliteLevel + 1 : 1;
    // The items chosen so far are passed to each draw. A draw that finds nothing is skipped, so
    // the list can end up shorter than the number of draws.
    for (int i = 0; i < draws; ++i)
        if (const ResourceItem* item = ResourceItem::PickRandomEquip(run, spawn.equipTier, equips))
            equips.push_back(item->id);
    return equips;
}

void Strengthen(GameUnit& enemy, int eliteLevel)
{
    // Level 3 of the setting adds 30 percent.
    Buff buff(enemy, Buff::Data{.type = BuffType::AllStat, .value = eliteLevel * EliteStatPercent, .value2 = 0});
    buff.infinite = true;
    enemy.buffManager->Add(std::move(buff));
}

} // namespace

// `_devilCond` holds a value even when no effect is running, so the count decides whether it
// applies. Read the condition through this method when it should affect the stage.
std::optional<DevilCondition> Scene_Game::devilInForce() const
{
    return _devilEffectCount > 0 ? std::optional(_devilCond) : std::nullopt;
}

void Scene_Game::InitStage()
{
    // BatchEnemyUnit appends to this list, so without the clearing the enemies of the previous
    // stage would stay in it.
    _lastStage.clear();
    _isStageStarted = false;
    // Undoes what overtime did to healing in the last battle.
    _stageHealRatio = 1;

    const int eliteLevel = GameManager::Get().eliteLevels[RunRules::HigherEnemies];
    const int addLevel = RunRules::EnemyLevelBonus(devilInForce(), eliteLevel);
    PlaceFixedSpawns(addLevel);
    PlaceRandomMonsters(addLevel);
    // Has to follow both placements, as the carrier is picked from all enemies on the board.
    if (curStage().HasValue("RandomEquip"))
        GiveRandomEquip(curStage().GetValueInt("RandomEquip"));

    _isBoardSet = true;
    // Saved last, so that the save holds the finished board with the extra item.
    SaveGame(false);
}

void Scene_Game::PlaceFixedSpawns(int addLevel)
{
    // This setting reaches every fixed enemy and not just bosses: all of them are strengthened,
    // though only elite bosses get more draws.
    const int eliteLevel = GameManager::Get().eliteLevels[RunRules::StrongerBosses];
    for (const ResourceStage::SpawnRow& row : curStage().spawnDatas)
    {
        for (const ResourceStage::Spawn& spawn : row.spawns)
        {
            GameUnit* enemy = BatchEnemyUnit(spawn.id, {spawn.pos, row.y}, spawn.level + addLevel, spawn.boss,
                                             DrawEquips(spawn, runFacts(), eliteLevel), false);
            // There is no enemy when its cell lies off the map or the spawn failed.
            if (enemy && eliteLevel > 0)
                Strengthen(*enemy, eliteLevel);
        }
    }
}

void Scene_Game::PlaceRandomMonsters(int addLevel)
{
    const ResourceStage& stage = curStage();
    const int eliteLevel = GameManager::Get().eliteLevels[RunRules::MoreEnemies];
    const auto groups =
        RunRules::ChooseMonsters(RunRules::EligibleMonsters(_theme, _stage, static_cast<int>(_resStages.size())),
                                 RunRules::MonsterBudget(stage.valueSum, devilInForce(), eliteLevel));

    // Rows that hold fixed enemies are passed on as used when the monsters are laid out.
    std::vector<int> usedRows;
    for (const ResourceStage::SpawnRow& row : stage.spawnDatas)
        usedRows.push_back(row.y);

    // Random monsters also get `_enemyLevelBonus`, which fixed enemies do not.
    const int level = stage.monsterLevel + _enemyLevelBonus + addLevel;
    RunRules::LayOutMonsters(groups, usedRows, [&](int id, Vec2Int pos) {
        // Obstacles know their cell on the board, while `pos` counts from the enemy's edge, so it
        // is converted before the two are compared. False tells the layout that the place is
        // taken.
        const Vec2Int cell = Utility::ToReversePos(pos);
        if (std::ranges::any_of(obstacles, [cell](const auto& obstacle) { return obstacle->tilePos == cell; }))
            return false;
        BatchEnemyUnit(id, pos, level, GameUnit::NoBoss, {}, false);
        return true;
    });
}

void Scene_Game::GiveRandomEquip(int tier)
{
    const ResourceItem* item = ResourceItem::PickRandomEquip(runFacts(), tier);
    const Ref<GameUnit> carrier = Utility::Pick(enemies);
    // A stage without enemies, or a tier without a fitting item, leaves everything as it is.
    if (!item || !carrier)
        return;

    // The list keeps positions as they were before the conversion, so the carrier's cell is
    // converted back to find its entry.
    const auto entry = std::ranges::find(_lastStage, Utility::ToReversePos(carrier->tilePos), &StageEntry::pos);
    if (entry != _lastStage.end())
    {
        // The entry is changed before the rotation, because afterwards the iterator points to
        // another enemy. The rotation moves the carrier to the end and keeps the others in order:
        // A, B, C with carrier B becomes A, C, B.
        entry->equips.push_back(item->id);
        std::rotate(entry, entry + 1, _lastStage.end());
    }
    carrier->Equip(std::make_shared<Item>(item->id));
    carrier->buffPanel->EquipEffect();
}

// Returns null when the cell is off the map or no unit could be spawned, and then neither list
// changes. With `reBatch` the enemy appears without its fall or equip effect and is not recorded a
// second time.
GameUnit* Scene_Game::BatchEnemyUnit(int id, Vec2Int pos, int level, int boss, const std::vector<int>& equips,
                                     bool reBatch)
{
    const Vec2Int cell = Utility::ToReversePos(pos);
    if (!GridMap::IsInMap(cell))
    {
        Log::Error("Can't batch enemy(id={}) to pos(({}, {}))", id, cell.x, cell.y);
        return nullptr;
    }

    GameUnit* enemy = SpawnUnit(GridMap::GetPosition(cell), id, Team::Enemy, 1);
    if (!enemy)
        return nullptr;

    enemy->SetAI(std::make_unique<MoveAttackAI>(*enemy));
    // The unit and its grid object each hold the cell, and the two must agree.
    enemy->tilePos = enemy->gridObj->tilePos = cell;
    enemy->SetLevel(level);
    enemy->SetBoss(boss);
    // Needs the cell and the boss rank, which decide the delay and the kind of fall, so both are
    // set above.
    if (!reBatch && !isTestMode())
        ShowArrival(*enemy, level);

    for (const int itemId : equips)
        enemy->Equip(std::make_shared<Item>(itemId));
    if (!equips.empty() && !reBatch)
        enemy->buffPanel->EquipEffect();

    enemies.push_back(enemy);
    // Stores `pos` and not the cell, so that the entry can be passed to this method again.
    if (!reBatch)
        _lastStage.push_back({id, pos, level, boss, equips});
    return enemy;
}

void Scene_Game::ShowArrival(GameUnit& enemy, int level)
{
    const Fall fall = enemy.boss() == GameUnit::NoBoss ? MonsterFall : BossFall;
    // A monster in row 9 waits 0.2 seconds and a boss there 0.8. In row 5 the sum for a monster is
    // -0.2, which is raised to zero below, while a boss still waits 0.4.
    const float delay = static_cast<float>(enemy.tilePos.y - FirstFallingRow) * RowFallDelay + fall.delay;
    const Ease ease = enemy.boss() == GameUnit::EliteBoss ? Ease::OutBack : Ease::InQuad;

    enemy.hpGauge->canvasGroup->alpha = 0;
    enemy.levelIcon->SetActive(false);
    Node& body = *enemy.unitPrefab;
    // Noted before the body is lifted, as this is the height that the fall has to end on.
    const float ground = body.localPosition().y;
    body.SetLocalPosition(Utility::AddY(body.localPosition(), fall.height));

    // Wait, fall, land, then bring the gauge back: the steps run in this order, and the gauge
    // stays hidden until a moment after the landing.
    Sequence(enemy)
        .AppendInterval(std::max(delay, 0.0f))
        .AppendCallback([&enemy, level] { enemy.SetLevel(level); })
        .Append(Tweens::MoveLocalY(body, ground, fall.seconds).SetEase(ease))
        .AppendCallback([this, &enemy] { ShowLanding(enemy); })
        .AppendInterval(GaugeDelay)
        .Append(Tweens::Fade(*enemy.hpGauge->canvasGroup, 1, GaugeFadeTime));
}

void Scene_Game::ShowLanding(GameUnit& enemy)
{
    enemy.levelIcon->SetActive(true);
    if (enemy.boss() == GameUnit::NoBoss)
    {
        Audio::Play("se_monster_gen");
        enemy.ShowEffect("Fx_SpawnBoom");
        return;
    }

    Audio::Play("se_boss_show");
    if (enemy.boss() == GameUnit::FinalBoss)
    {
        // The whole scene sinks and comes back within 0.3 seconds. It returns to height 0, so this
        // expects the scene's node to rest there.
        Sequence(this)
            .Append(Tweens::MoveLocalY(node(), -QuakeDepth, 0.1f))
            .Append(Tweens::MoveLocalY(node(), 0, 0.2f));
        Audio::StopMusic(0.3f);
        Audio::PlayMusic("Boss");
    }
}

} // namespace ox
