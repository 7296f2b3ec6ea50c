// The rules of the shipped tables that the game takes for granted and a designer could break.

#include "engine/core/Xml.h"
#include "engine/platform/Content.h"
#include "foundations/data/ResourceBuilding.h"
#include "foundations/data/ResourceItem.h"
#include "foundations/data/ResourceManager.h"
#include "foundations/data/ResourceMission.h"
#include "foundations/data/ResourceShopItem.h"
#include "foundations/data/ResourceSkill.h"
#include "foundations/data/ResourceStage.h"
#include "foundations/data/ResourceSynergy.h"
#include "foundations/data/ResourceTheme.h"
#include "foundations/data/ResourceUnit.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

namespace ox
{
namespace
{

using testing::AnyOf;
using testing::ElementsAre;
using AtkType = ResourceSkill::AtkType;
using RangeType = RangeInfo::RangeType;

// UnitsCanFight holds each unit's type to this split: ids from here up are enemies, lower ones
// players.
constexpr int FirstMonsterId = 20000;
constexpr int TutorialTheme = -1;
// It also stands in for a missing GenStageTo, so a monster without one may appear up to the last
// stage.
constexpr int StagesPerTheme = 20;

class DataRules : public EngineFixture
{
protected:
    // GoogleTest makes a new fixture for each test, so the tables are loaded again before every
    // test body.
    DataRules() { ResourceManager::Load(); }
};

bool IsHero(const ResourceUnit* unit)
{
    // Null counts as no hero, so callers can pass the result of a lookup straight in and check
    // that the unit exists and is a hero in one go.
    return unit && unit->type == ResourceUnit::Type::Player && unit->visible;
}

std::vector<const ResourceStage*> StagesOf(int theme)
{
    // Callers number these stages by their position, so they depend on the order in which GetAll
    // returns them.
    return ResourceStage::GetAll([&](const ResourceStage& stage) { return stage.theme == theme; });
}

std::vector<const ResourceUnit*> RandomMonsters(int theme, int stage)
{
    return ResourceUnit::GetAll([&](const ResourceUnit& unit) {
        // Both ends of the range count: a unit with GenStageFrom 3 and GenStageTo 5 is found for
        // stages 3, 4 and 5. Without a positive Value a unit is never drawn, whatever its range.
        return unit.GetValueInt("Value") > 0 && unit.GetValueInt("Theme") == theme &&
               unit.GetValueInt("GenStageFrom") <= stage && stage <= unit.GetValueInt("GenStageTo", StagesPerTheme);
    });
}

template <class T>
void ExpectEveryRecordLoaded()
{
    // The file is read a second time as plain XML, because the loaded table can't tell which
    // records it has dropped or merged.
    const XmlDocument file = Content::ReadXml("Datas/" + std::string(T::FileName) + ".xml");
    const auto written = file.root().children();
    // Ten elements of which two share an id fill only nine places in a table with one record per
    // id, so the two counts differ.
    EXPECT_EQ(std::ssize(written), T::Count()) << T::FileName << " repeats an id or nests its record tag";
    for (XmlElement record : written)
        if (const auto parent = record.Attribute("Inherit"))
        {
            // Only elements directly below the root are searched, and the first one with the
            // wanted ID is taken.
            const auto found =
                std::ranges::find(written, parent, [](XmlElement other) { return other.Attribute("ID"); });
            // The test against the end comes first, so that a parent that was not found is never
            // dereferenced. The line must be strictly smaller, so a record that names itself as
            // parent fails, and so does one on the same line as its parent. The last condition
            // keeps inheritance to a single step.
            EXPECT_TRUE(found != written.end() && found->line() < record.line() && !found->Attribute("Inherit"))
                << record.file() << ':' << record.line() << ": a parent stands earlier and has no parent itself";
        }
}

template <class... T>
void ExpectEveryRecordLoadedIn()
{
    (ExpectEveryRecordLoaded<T>(), ...);
}

TEST_F(DataRules, NoRecordOrParentIsLostInLoading)
{
    ExpectEveryRecordLoadedIn<ResourceSkill, ResourceUnit, ResourceStage, ResourceItem, ResourceShopItem,
                              ResourceBuilding, ResourceTheme, ResourceSynergy, ResourceMission>();
}

TEST_F(DataRules, UnitsCanFight)
{
    for (int id : {10000, 10010, 10020, 10030, 10040, 10050, 10060})
        EXPECT_TRUE(IsHero(ResourceUnit::Get(id))) << "The tutorial or the default deck needs hero " << id;

    for (const ResourceUnit* unit : ResourceUnit::GetAll())
    {
        // The trace adds the id to every failure until the end of this pass, so the checks below
        // need not name the unit themselves.
        SCOPED_TRACE("Unit " + std::to_string(unit->id));
        const bool isMonster = unit->id >= FirstMonsterId;
        EXPECT_EQ(unit->type, isMonster ? ResourceUnit::Type::Enemy : ResourceUnit::Type::Player);
        EXPECT_THAT(unit->range.type, AnyOf(RangeType::Sum, RangeType::Rect));
        EXPECT_TRUE(unit->HasValue("AtkType"));
        EXPECT_GT(unit->attackInterval, 0);
        // A unit with no attack value is excused; any other needs at least one effect under
        // "Target".
        EXPECT_TRUE(unit->atk <= 0 || !unit->GetEffects("Target").empty()) << "Its hits would show no impact";
        // Only a monster without a Value may cover several cells. RandomMonsters picks by a
        // positive Value, so whatever it returns has to fit on one tile.
        EXPECT_TRUE(unit->tileSize.size() == 1 || (isMonster && !unit->HasValue("Value")));
        // A key that is absent is fine, but one that is written must lead to a skill that exists.
        for (const char* key : {"Skill", "AttackSkill", "DeathSkill"})
            EXPECT_TRUE(!unit->HasValue(key) || ResourceSkill::Get(unit->GetValueInt(key))) << key;

        const ResourceSkill* skill = unit->skill();
        // The tiers of a skill lie on the ids that follow it, so the skill named by a unit has to
        // end in 0: with 1230 as the first, the others are 1231 to 1233.
        EXPECT_TRUE(!skill || skill->id % 10 == 0);
        // A unit needs Mana only if it has a skill and that skill is not passive.
        EXPECT_TRUE(!skill || skill->type == ResourceSkill::Type::Passive || unit->HasValue("Mana"));
    }
}

TEST_F(DataRules, HeroesHaveFourSkillTiersAndThreePotentials)
{
    for (const ResourceUnit* hero : ResourceUnit::GetAll([](const ResourceUnit& unit) { return IsHero(&unit); }))
    {
        SCOPED_TRACE("Hero " + std::to_string(hero->id));
        // An assertion rather than an expectation, since the next lines read through the pointer.
        // It ends the whole test at the first hero without a skill.
        ASSERT_TRUE(hero->skill());
        for (int tier = 1; tier < 4; ++tier)
            EXPECT_TRUE(ResourceSkill::Get(hero->skill()->id + tier));
        EXPECT_EQ(hero->potentials.size(), 3u);
    }
    for (const ResourceSynergy* synergy : ResourceSynergy::GetAll())
        for (int id : synergy->units)
            EXPECT_TRUE(IsHero(ResourceUnit::Get(id))) << "Synergy " << synergy->id;
}

TEST_F(DataRules, FormsChangeBackIntoTheirHero)
{
    for (const ResourceUnit* unit : ResourceUnit::GetAll())
        if (unit->skill() && unit->skill()->atkType == AtkType::Transform)
        {
            // The link must hold both ways: if unit 10000 has a skill whose Transform is 10001,
            // then unit 10001 must have 10000 as its RestoreUnit.
            const ResourceUnit* form = ResourceUnit::Get(unit->skill()->GetValueInt("Transform"));
            ASSERT_TRUE(form) << unit->id;
            EXPECT_EQ(form->GetValueInt("RestoreUnit"), unit->id);
            // Hero and form must cover the same tiles, so the swap needs no more room in either
            // direction.
            EXPECT_TRUE(form->tileSize == unit->tileSize && form->skill()) << form->id;
        }
}

TEST_F(DataRules, SkillsCarryWhatTheirKindNeeds)
{
    for (const ResourceSkill* skill : ResourceSkill::GetAll())
    {
        SCOPED_TRACE("Skill " + std::to_string(skill->id));
        EXPECT_TRUE(skill->HasValue("MAtkPer"));
        const bool hurts = skill->atkType == AtkType::Melee || skill->atkType == AtkType::Arrow;
        EXPECT_TRUE(!hurts || !skill->GetEffects("Target").empty()) << "Its hits would show no impact";
        // A duration of exactly zero is refused for a buff; a negative one passes.
        EXPECT_TRUE(skill->atkType != AtkType::Buff || skill->time != 0);
        // Comparing the two answers demands both keys or neither, since damage per tick means
        // nothing without the time between ticks.
        EXPECT_EQ(skill->HasValue("TickDamagePer"), skill->HasValue("TickTime"));
        EXPECT_TRUE(!skill->HasValue("ChangeAttackSkill") ||
                    ResourceSkill::Get(skill->GetValueInt("ChangeAttackSkill")));
        // This holds in both directions: a summoning skill must list units, and a skill of another
        // kind must list none.
        EXPECT_EQ(skill->atkType == AtkType::Summon, !skill->summonUnits.empty());
        for (const auto& summon : skill->summonUnits)
        {
            const ResourceUnit* unit = ResourceUnit::Get(summon.unitId);
            EXPECT_TRUE(unit && unit->tileSize.size() == 1) << summon.unitId;
        }
    }
}

void ExpectSoundEquipment(const ResourceItem& item)
{
    const ResourceItem* next = ResourceItem::Get(item.id + 1);
    // The last digit of the id gives the tier: an id ending in 0 is tier 1, and one ending in 3 is
    // tier 4.
    EXPECT_EQ(item.tier, item.id % 10 + 1);
    // Tiers 1 to 3 need an item at the next id, and tier 4 must have none there. If a family
    // starts at 1230, it fills 1230 to 1233, and 1234 has to stay free.
    EXPECT_EQ(next != nullptr, item.tier < 4);
    // A count without options would have nothing to draw from, and options without a count would
    // never be drawn.
    EXPECT_EQ(item.randomOptionCount > 0, !item.randomOptions.empty());
    for (const auto& [key, value] : item.randomOptions)
    {
        EXPECT_FALSE(item.HasValue(key)) << "The fixed value would hide the random " << key;
        // The value is checked as text, so this debuff has to be written with its minus sign.
        EXPECT_TRUE(key != "HitAtkSpeedPerDebuff" || value.starts_with('-'));
    }
}

void ExpectSoundTileBuff(const ResourceItem& item)
{
    EXPECT_NE(item.range.value().type, RangeType::None);
    EXPECT_GE(item.GetValueInt("StageCount"), 1);
    // A teleporting tile has its exit at the next id, marked by tier 0. Other tile buffs may have
    // anything there, or nothing.
    const ResourceItem* exit = ResourceItem::Get(item.id + 1);
    EXPECT_TRUE(!item.HasValue("TelePort") || (exit && exit->tier == 0));
}

TEST_F(DataRules, ItemsFuseAndApply)
{
    for (const ResourceItem* item : ResourceItem::GetAll())
    {
        SCOPED_TRACE("Item " + std::to_string(item->id));
        if (item->type == ResourceItem::Type::Equip)
            ExpectSoundEquipment(*item);
        if (item->type == ResourceItem::Type::TileBuff)
            ExpectSoundTileBuff(*item);
        EXPECT_TRUE(!item->HasValue("Heal") || item->tier <= 2);
        EXPECT_EQ(item->HasValue("MergeLevelFrom"), item->HasValue("MergeLevelTo"));
    }

    // The smith offers three families at once, and only equipment is on offer in every state of a run.
    const auto families = ResourceItem::GetAll(
        [](const ResourceItem& item) { return item.type == ResourceItem::Type::Equip && item.tier == 1; });
    // Each family is counted once, through its item of tier 1.
    EXPECT_GE(families.size(), 3u);
}

TEST_F(DataRules, ThemesHaveTwentyStagesWithABossOnEveryFifth)
{
    // With no theme at all the loop below would never run, and the test would pass without having
    // checked anything.
    ASSERT_GE(ResourceTheme::MAX_THEME(), 1);
    for (int theme = 1; theme <= ResourceTheme::MAX_THEME(); ++theme)
    {
        int number = 0;
        for (const ResourceStage* stage : StagesOf(theme))
        {
            SCOPED_TRACE("Stage " + std::to_string(stage->id));
            // The counter goes up inside this check, and the lines below rely on the new value.
            // The third stage of theme 2 must have id 203, so a gap, a repeat or a wrong order
            // shows up here.
            EXPECT_EQ(stage->id, theme * 100 + ++number);
            EXPECT_GE(stage->GetValueInt("Gold"), 0);
            // Bosses stand on stages 5, 10, 15 and 20, and only the one on 20 is final. That
            // leaves 5, 10 and 15 as the elite stages below.
            EXPECT_EQ(stage->IsBossStage(), number % 5 == 0);
            EXPECT_EQ(stage->IsFinalBossStage(), number == StagesPerTheme);

            const bool isElite = stage->IsBossStage() && !stage->IsFinalBossStage();
            EXPECT_EQ(stage->HasValue("Merchant"), isElite);
            EXPECT_EQ(stage->HasValue("ResetObstacles"), isElite);
            EXPECT_FALSE(isElite && stage->HasValue("RandomItem")) << "The smith would open over the merchant";

            const auto monsters = RandomMonsters(theme, number);
            const auto affordable = [&](const auto* unit) { return unit->GetValueInt("Value") <= stage->valueSum; };
            // A stage without a boss needs at least one monster in range whose Value fits its
            // valueSum. With a sum of 10 and a cheapest monster of 12, nothing could be placed.
            EXPECT_TRUE(stage->IsBossStage() || std::ranges::any_of(monsters, affordable)) << "No enemy";
            EXPECT_LE(monsters.size(), 4u) << "Their rows would reach the heroes";
        }
        // The loop only looks at stages that exist, so a theme that is too short, or has none, is
        // caught here.
        EXPECT_EQ(number, StagesPerTheme) << "Theme " << theme;
    }
}

/// Every cell that the fixed enemies cover, as column and row from the enemy's edge.
std::vector<std::pair<int, int>> FixedCells(const ResourceStage& stage)
{
    std::vector<std::pair<int, int>> cells;
    for (const auto& row : stage.spawnDatas)
        for (const auto& spawn : row.spawns)
        {
            // An unknown id is reported and passed over, so the cells of the other enemies are
            // still collected. A tile's x is added to the spawn column, but its y is taken from
            // the row: an enemy in row 1 with a tile at y 1 also covers row 0.
            const ResourceUnit* unit = ResourceUnit::Get(spawn.id);
            if (!unit)
                ADD_FAILURE() << "No unit " << spawn.id;
            else
                for (Vec2Int offset : unit->tileSize)
                    cells.emplace_back(spawn.pos + offset.x, row.y - offset.y);
        }
    return cells;
}

TEST_F(DataRules, FixedEnemiesStandApartInTheTwoBackRows)
{
    for (const ResourceStage* stage : ResourceStage::GetAll())
    {
        SCOPED_TRACE("Stage " + std::to_string(stage->id));
        const auto cells = FixedCells(*stage);
        // The set drops repeated cells, so a smaller size means that two enemies overlap.
        EXPECT_EQ(std::set(cells.begin(), cells.end()).size(), cells.size());
        for (const auto& [column, row] : cells)
        {
            EXPECT_TRUE(column >= 0 && column < 7 && row >= 0 && row < 2) << column << ' ' << row;
            // An enemy listed in row 1 that also reaches into row 0 needs an entry for row 0 as
            // well, even if nothing is spawned from it.
            EXPECT_THAT(stage->spawnDatas, testing::Contains(testing::Field(&ResourceStage::SpawnRow::y, row)))
                << "Random monsters would fill a row that a boss covers";
        }
    }
}

TEST_F(DataRules, TheTutorialPaysWhatItsScriptSpends)
{
    const auto stages = StagesOf(TutorialTheme);
    // The lines below index up to the fifth stage, so a wrong count has to end the test here.
    ASSERT_EQ(stages.size(), 5u);
    // Takes the stage number counted from 1, while the direct indexes further down count from 0:
    // stages[2] is the third stage.
    const auto gold = [&](int number) { return stages[number - 1]->GetValueInt("Gold"); };
    EXPECT_GE(gold(1), 5);
    EXPECT_EQ(gold(1) + gold(2) + gold(3), 11);
    EXPECT_GE(gold(4), 4);
    EXPECT_EQ(stages[2]->GetValueInt("Item"), 101);
    EXPECT_EQ(stages[3]->GetValueInt("Item"), 100);
    for (const ResourceStage* stage : stages)
        EXPECT_FALSE(FixedCells(*stage).empty()) << stage->id;
}

TEST_F(DataRules, BuildingsUnlockTheirEffectsAtLevelsOneFiveAndTen)
{
    EXPECT_THAT(ResourceBuilding::GetAllID(), ElementsAre(0, 1, 2, 3, 4, 5));
    // Shared by all buildings, so a key that two of them use is caught, not just a repeat within
    // one.
    std::set<std::string> keys;
    for (const ResourceBuilding* building : ResourceBuilding::GetAll())
    {
        std::vector<int> firstLevels;
        for (const auto& effect : building->effects)
        {
            firstLevels.push_back(effect.values.at(0).level);
            // The first value counts as the unlocking level above, which is right only if the
            // levels never fall.
            EXPECT_TRUE(std::ranges::is_sorted(effect.values, {}, &ResourceBuilding::EffectValue::level)) << effect.key;
            EXPECT_TRUE(keys.insert(effect.key).second) << "Only the first building with " << effect.key << " counts";
        }
        // The order matters too: a building has exactly three effects, which start at levels 1, 5
        // and 10 in turn.
        EXPECT_THAT(firstLevels, ElementsAre(1, 5, 10)) << building->id;
    }
}

TEST_F(DataRules, TheShopHasTheRowsThatAreLookedUp)
{
    using enum ResourceShopItem::Type;
    for (const auto& [id, type] : {std::pair{100, UnitExp},
                                   {110, SelectUnitExp},
                                   {200, Unit},
                                   {300, Gacha},
                                   {301, Gacha},
                                   {302, Gacha},
                                   {601, Heart},
                                   {602, Heart}})
        EXPECT_TRUE(ResourceShopItem::Get(id) && ResourceShopItem::Get(id)->type == type) << id;

    const auto goals = ResourceShopItem::GetAll([](const auto& row) { return row.HasValue("MissionKeyStack"); });
    // Without this an empty list would let the loop below pass unnoticed.
    EXPECT_FALSE(goals.empty());
    for (const ResourceShopItem* goal : goals)
        EXPECT_THAT(goal->GetValueInt("KeyItem"), AnyOf(300, 301, 302));

    // The rows of each currency must stand in the order of their amounts; equal amounts may follow
    // each other.
    for (const auto& [type, amount] : {std::pair{Gold, &ResourceShopItem::gold}, {Cash, &ResourceShopItem::cash}})
        EXPECT_TRUE(std::ranges::is_sorted(ResourceShopItem::GetAll([&](const auto& row) { return row.type == type; }),
                                           {}, amount));
    // An image must exist even for twice the largest amount of gold that the box can give.
    for (const ResourceShopItem* box : ResourceShopItem::GetAll([](const auto& row) { return row.type == Gacha; }))
        EXPECT_TRUE(ResourceShopItem::GetGoldImage(2 * box->GetValueInt("GachaGoldMax"))) << box->id;
}

TEST_F(DataRules, MissionsCanBeShownAndPaid)
{
    using enum ResourceMission::Type;
    for (const ResourceMission* mission : ResourceMission::GetAll())
    {
        SCOPED_TRACE("Mission " + std::to_string(mission->id));
        // The checks below read the first reward, so a mission without any must end the test
        // before them.
        ASSERT_THAT(mission->rewards.size(), AnyOf(1u, 2u));
        EXPECT_TRUE(mission->type != Daily || mission->rewards[0].type == "Cash");
        EXPECT_TRUE(mission->type != Unit || IsHero(ResourceUnit::Get(mission->rewards[0].value)));
        EXPECT_TRUE(mission->showCondition.type != "MissionClear" ||
                    ResourceMission::Get(mission->showCondition.value));
        // Keys are named by shop row, and 300 to 302 are the Gacha rows that
        // TheShopHasTheRowsThatAreLookedUp requires.
        for (const auto& reward : mission->rewards)
            EXPECT_TRUE(reward.type != "Key" || (reward.value >= 300 && reward.value <= 302));
    }

    for (int theme = 1; theme <= ResourceTheme::MAX_THEME(); ++theme)
    {
        std::vector<int> eliteLevels;
        // The last two digits of a challenge's id are its level, so every theme needs exactly
        // eleven of them, from 0 to 10 and in that order.
        for (int id :
             ResourceMission::GetAllID([&](const auto& row) { return row.type == Challenge && row.theme == theme; }))
            eliteLevels.push_back(id % 100);
        EXPECT_THAT(eliteLevels, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10)) << "Theme " << theme;
    }
}

} // namespace
} // namespace ox
