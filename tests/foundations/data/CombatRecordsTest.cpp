/*
 * Parses small XML records for skills, units and stages and compares the fields, defaults and
 * inherited parts that come out. Read loads the given records and returns the last one, and the
 * others are fetched by ID through Get. Besides its typed fields a record keeps tags as values
 * that are looked up by name, and the two are inherited by different rules.
 */
#include "foundations/data/RecordFixture.h"
#include "foundations/data/ResourceStage.h"
#include "foundations/data/ResourceUnit.h"

namespace ox
{
namespace
{

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using Shape = RangeInfo::RangeType;

using SkillRecordTest = RecordFixture;
using UnitRecordTest = RecordFixture;
using StageRecordTest = RecordFixture;

TEST_F(SkillRecordTest, AnEmptySkillHitsOneEnemyOnceAndIsNamedAfterItsId)
{
    const auto& skill = Read<ResourceSkill>(R"(<Skill ID="1234" Inherit="99"/>)");

    EXPECT_EQ(skill.name(), "SkillName_1234");
    // The sound goes by the ID with its last digit set to 0, so 1234 uses the one of 1230.
    EXPECT_EQ(skill.sound, "se_unit_1230_skill");
    EXPECT_EQ(skill.range, (RangeInfo{.x = 0, .y = 0, .sum = 0}));
    EXPECT_EQ(skill.arrowType, ArrowType::Bullet);
    EXPECT_EQ(std::tuple(skill.maxTargetCount, skill.attackCount, skill.maxBuffOverlap), std::tuple(1, 1, 1));
    // A type without an effect still gives an object to read, told apart by its scale of 0; an
    // effect that was read has a scale of 1 unless the record says otherwise.
    EXPECT_EQ(skill.GetEffect("Self").scale, Vec3(0));
}

TEST_F(SkillRecordTest, InheritsFieldsOneLevelDeepAndValuesAndEffectsAllTheWay)
{
    // The chain is 100, 101, 102, each inheriting from the one before. The middle record replaces
    // one value and one type of effect, and the last adds nothing, so whatever it has came down
    // the chain.
    const auto& grandchild = Read<ResourceSkill>(R"(
        <Skill ID="100">
          <AtkType>Heal</AtkType><Time>4</Time><MAtk>10</MAtk><Def>3</Def>
          <SplashRangeType>Rect</SplashRangeType><SplashRangeFromSelf>true</SplashRangeFromSelf>
          <SummonUnit Count="2">7</SummonUnit>
          <Effect Type="Target"><Prefab>A</Prefab></Effect> <Effect Type="Target"><Prefab>B</Prefab></Effect>
          <Effect Type="Self"><Prefab>C</Prefab></Effect>
        </Skill>
        <Skill ID="101" Inherit="100">
          <MAtk>20</MAtk>
          <Effect Type="Target"><Prefab>D</Prefab></Effect> <Effect Type="Target"><Prefab>E</Prefab></Effect>
        </Skill>
        <Skill ID="102" Inherit="101"/>)");
    const ResourceSkill& child = *ResourceSkill::Get(101);
    const auto prefab = [](const char* name) { return Field(&VisualEffect::prefab, name); };

    EXPECT_EQ(child.name(), "SkillName_100");
    EXPECT_EQ(child.atkType, ResourceSkill::AtkType::Heal);
    EXPECT_EQ(child.time, 4);
    EXPECT_EQ(child.splashRange, (RangeInfo{.type = Shape::Rect, .x = 0, .y = 0, .sum = 0, .fromSelf = true}));
    // Effects are replaced by type, not added: the two of the child push out both A and B.
    EXPECT_THAT(child.GetEffects("Target"), ElementsAre(prefab("D"), prefab("E")));
    EXPECT_THAT(ResourceSkill::Get(100)->summonUnits, ElementsAre(testing::FieldsAre(7, 2, 0)));
    // Summoned units belong to the record that lists them and are not handed down.
    EXPECT_THAT(child.summonUnits, IsEmpty());

    // Time was written in 100 only. It reached 101 as a field but goes no further, while Def, read
    // as a value, comes down both levels.
    EXPECT_EQ(grandchild.time, 0);
    EXPECT_EQ(grandchild.GetValueInt("MAtk"), 20);
    EXPECT_EQ(grandchild.GetValueInt("Def"), 3);
    // C has a type that 101 does not write, so it stays, ahead of the replacements.
    EXPECT_THAT(grandchild.effects, ElementsAre(prefab("C"), prefab("D"), prefab("E")));
}

TEST_F(SkillRecordTest, ReadsAnEffectsPlacement)
{
    const VisualEffect effect = Read<ResourceSkill>(R"(
        <Skill ID="1"><Effect Type="Shoot">
          <OffsetY>8</OffsetY><ScaleX>2</ScaleX><ZLevel>Ground</ZLevel>
          <OffsetRotation Min="-15" Max="20"/><RandomOffsetY Min="-1.5" Max="3"/>
        </Effect></Skill>)")
                                    .GetEffect("Shoot");

    EXPECT_EQ(effect.offset, Vec2(0, 8));
    // An axis that is not written keeps its scale of 1.
    EXPECT_EQ(effect.scale, Vec3(2, 1, 1));
    EXPECT_EQ(effect.zLevel, VisualEffect::ZLevel::Ground);
    // The flag tells that a rotation range was given, as no tag sets it by itself.
    EXPECT_EQ(std::tuple(effect.offsetRotation, effect.offsetRotationMin, effect.offsetRotationMax),
              std::tuple(true, -15.0f, 20.0f));
    EXPECT_EQ(effect.randomOffsetY, Vec2(-1.5f, 3));
    EXPECT_EQ(effect.lifeTime, -1);
    EXPECT_TRUE(effect.levelScale);
}

TEST_F(SkillRecordTest, FillsItsDescription)
{
    // The colour shows where a number comes from: the record itself, the attack passed to GetDesc,
    // or a range. The three helpers have to match the markup character for character.
    const auto base = [](std::string text) { return "<color=#ffcc00>" + text + "</color>"; };
    const auto scaled = [](std::string text) { return "<color=#00bbff>" + text + "</color>"; };
    const auto reach = [](std::string text) { return "<color=#8DFFFF>" + text + "</color>"; };
    // Each case is a description, the fields it draws on and the finished text. A range counts the
    // cells covered: 1 to each side makes 2 * 1 + 1 = 3, and 2 makes 5. A line of 3 shows as 4,
    // while a range of type Sum shows its number as it is. A placeholder that matches nothing
    // shows its own name, as X does.
    const struct
    {
        std::string text;
        std::string fields;
        std::string expected;
    } cases[] = {
        {"{RangeSum}", "<RangeType>Line</RangeType><RangeSum>3</RangeSum>", reach("4")},
        {"{RangeSum}", "<RangeType>Sum</RangeType><RangeSum>3</RangeSum>", reach("3")},
        {"{SplashRangeX}{X}{RangeY}", "<SplashRangeX>1</SplashRangeX><RangeY>2</RangeY>",
         reach("3") + reach("X") + reach("5")},
        {"{MAtk}", "<MAtk>100</MAtk><MAtkPer>50</MAtkPer>", base("100") + scaled("+20")},
        {"{MAtk}", "<MAtk>100</MAtk><MAtkPer>50</MAtkPer><Critical>true</Critical>", base("200") + scaled("+41")},
        {"{Heal}", "<Heal>0</Heal><MAtkPer>100</MAtkPer>", scaled("41")},
        {"{Def}", "<Def>7</Def><MAtkPer>100</MAtkPer>", base("7")},
        {"{Time}\\n{StunTime}", "<Time>2.5</Time><StunTime>2.5</StunTime>", base("2") + "\n" + base("2.5")},
        {"{RangeSum|# tile|# tiles}", "<RangeType>Sum</RangeType><RangeSum>1</RangeSum>", reach("1") + " tile"},
        {"{AttackCount|# arrow|# arrows}", "<AttackCount>2</AttackCount>", base("2") + " arrows"},
        {"{MAtk|a point|# points}", "<MAtk>0</MAtk><MAtkPer>3</MAtkPer>", "a point"},
    };
    // The attack is 41, so 50 percent is 20.5 and shows as +20. A critical hit doubles before the
    // cut, giving +41 and not +40. A base of 0 is left out together with the plus sign. After a
    // bar come the singular and plural forms, with # for the number: 3 percent of 41 is 1.23, cut
    // to 1, which picks the singular.
    for (const auto& [text, fields, expected] : cases)
        EXPECT_EQ(Read<ResourceSkill>("<Skill><Desc>" + text + "</Desc>" + fields + "</Skill>").GetDesc(41), expected);
}

TEST_F(UnitRecordTest, ReadsStatsAndKeepsOnlySomeFieldsAsValues)
{
    // The unit refers to skill 9 by ID, so that record has to be in the tables when skill() looks
    // it up.
    tables.Replace<ResourceSkill>(R"(<Skill ID="9"/>)");
    const auto& unit = Read<ResourceUnit>(R"(
        <Unit ID="1005" Name="Ignored">
          <Type>Player</Type><Hp>300</Hp><Atk>40</Atk><Mana>60</Mana><Skill>9</Skill>
          <RangeType>Sum</RangeType><RangeSum>2</RangeSum><RangeStrategy>Far</RangeStrategy>
          <ArrowType>Boomerang</ArrowType><ArrowOffsetSide X="4.5"/>
        </Unit>)");

    // Names are built from the ID; the Name attribute has no effect.
    EXPECT_EQ(unit.name() + " " + unit.subName(), "UnitName_1005 UnitSubName_1005");
    EXPECT_EQ(unit.type, ResourceUnit::Type::Player);
    EXPECT_EQ(unit.matk, 40);
    EXPECT_EQ(unit.skill(), ResourceSkill::Get(9));
    EXPECT_EQ(unit.range, (RangeInfo{.type = Shape::Sum, .strategy = RangeInfo::Strategy::Far, .sum = 2}));
    // An unknown arrow type gives None, unlike a skill with no arrow type, which gets Bullet.
    EXPECT_EQ(unit.arrowType, ArrowType::None);
    EXPECT_EQ(unit.arrowOffsetSide, Vec2(4.5f, 0));
    // Hp lives in its field alone, whereas Mana can be asked for by name.
    EXPECT_FALSE(unit.HasValue("Hp"));
    EXPECT_EQ(unit.GetValueInt("Mana"), 60);
}

TEST_F(UnitRecordTest, CoversTheCellsOfItsFootprint)
{
    const auto cells = [&](std::string size) { return Read<ResourceUnit>("<Unit>" + size + "</Unit>").tileSize; };

    // No TileSize at all means one cell, but a TileSize without a width means none. Cells are
    // listed row by row, with x running fastest.
    EXPECT_THAT(cells(""), ElementsAre(Vec2Int(0, 0)));
    EXPECT_THAT(cells("<TileSize><Width>2</Width><Height>2</Height></TileSize>"),
                ElementsAre(Vec2Int(0, 0), Vec2Int(1, 0), Vec2Int(0, 1), Vec2Int(1, 1)));
    EXPECT_THAT(cells("<TileSize><Height>2</Height></TileSize>"), IsEmpty());
    // A custom footprint is not filled in from its width and height.
    EXPECT_THAT(cells("<TileSize Type='Custom'><Width>2</Width><Height>2</Height></TileSize>"), IsEmpty());
}

TEST_F(UnitRecordTest, CardLevelsRaiseStatsAndUnlockPotentials)
{
    std::vector<int> stats;
    for (int level = 0; level <= 11; ++level)
        stats.push_back(ResourceUnit::GetCardLevelValue(100, level));
    // Levels 2 and 3 add 20 percent each, 4 to 7 add 30 and 8 to 10 add 40. Level 0 counts as 1,
    // and 11 as 10.
    EXPECT_THAT(stats, ElementsAre(100, 100, 120, 140, 170, 200, 230, 260, 300, 340, 380, 380));

    const auto unlocked = Read<ResourceUnit>(R"(
        <Unit ID="1005">
          <Potential ReqLevel="2"><Desc>First</Desc><Target>Self</Target><Def>5</Def></Potential>
          <Potential/> <Potential ReqLevel="3"/>
        </Unit>)")
                              .GetPotentials(3);
    // Stops the test here on a wrong count, since the lines below index both entries.
    ASSERT_EQ(unlocked.size(), 2u);
    // Desc and Target are taken out as fields, so only Def is left among the values.
    EXPECT_THAT(unlocked[0]->values, ElementsAre(FreeValue{"Def", "5"}));
    EXPECT_EQ(unlocked[1]->desc, "Potential_1005_2");
}

TEST_F(StageRecordTest, InheritsBudgetAndValuesOnlyFromAnEarlierStage)
{
    const auto& child = Read<ResourceStage>(R"(
        <Stage ID="1" Inherit="2"/>
        <Stage ID="2" Theme="4">
          <Map>Marsh</Map><ValueSum>30</ValueSum><MonsterLevel>2</MonsterLevel><Gold>5</Gold>
          <SpawnData><Spawn/></SpawnData>
        </Stage>
        <Stage ID="3" Inherit="2"><MonsterLevel>6</MonsterLevel></Stage>)");

    // The budget of 30 and the Gold come from stage 2, while its own monster level of 6 wins over
    // the inherited 2.
    EXPECT_EQ(std::tuple(child.valueSum, child.monsterLevel, child.GetValueInt("Gold")), std::tuple(30, 6, 5));
    EXPECT_EQ(std::tuple(child.theme, child.map), std::tuple(0, ""));
    EXPECT_THAT(child.spawnDatas, IsEmpty());
    // Stage 1 names a stage that comes after it in the file, so it inherits nothing and keeps the
    // default of -1.
    EXPECT_EQ(ResourceStage::Get(1)->valueSum, -1);
}

TEST_F(StageRecordTest, KeepsSpawnRowsInFileOrderAndKnowsItsBosses)
{
    // Stage 2 gives row 4 twice. The later row replaces the earlier one but keeps its place in
    // front of row 1, and the boss of rank 2 goes with the replaced row.
    const auto& stage = Read<ResourceStage>(R"(
        <Stage ID="1"><SpawnData><Spawn Boss="2"/></SpawnData></Stage>
        <Stage ID="2">
          <SpawnData Y="4"><Spawn ID="1" Boss="2"/></SpawnData>
          <SpawnData Y="1"><Any/></SpawnData>
          <SpawnData Y="4"><Spawn ID="8" Pos="0" Level="2" Boss="1" Equip="5" EquipTier="3"/></SpawnData>
        </Stage>)");
    using testing::FieldsAre;

    // The Any element sets nothing, so it shows the defaults of a spawn: no ID, position 3, level
    // 1, no boss and no equipment.
    EXPECT_THAT(stage.spawnDatas, ElementsAre(FieldsAre(4, ElementsAre(FieldsAre(8, 0, 2, 1, 5, 3))),
                                              FieldsAre(1, ElementsAre(FieldsAre(-1, 3, 1, 0, -1, -1)))));
    EXPECT_TRUE(stage.IsBossStage());
    // Only a boss of rank 2 makes a final stage, and the one left here has rank 1.
    EXPECT_FALSE(stage.IsFinalBossStage());
    EXPECT_TRUE(ResourceStage::Get(1)->IsFinalBossStage());
}

} // namespace
} // namespace ox
