/*
 * Checks how tables are loaded: order and repeated ids, reading once, loading from several
 * threads, fixture records, errors and free values. The fixture writes nine empty files, and each
 * test overwrites just those it needs before calling ResourceManager::Load. Log lines are
 * collected as they come, because some outcomes, such as a skipped record or the number of
 * readings, show up there. Tests that put records in through the table fixture may skip the files
 * altogether.
 */
#include "engine/core/ContentError.h"
#include "engine/core/Log.h"
#include "foundations/ContentFolder.h"
#include "foundations/data/ResourceMission.h"
#include "foundations/data/ResourceStage.h"
#include "foundations/data/ResourceUnit.h"
#include "support/TableFixture.h"

#include <gmock/gmock.h>

#include <thread>

namespace ox
{
namespace
{

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Nine empty tables, and no engine.
class TablesTest : public testing::Test
{
protected:
    TablesTest()
    {
        // The listener below still receives the lines while the log is silent.
        Log::SetSilent(true);
        for (const char* name :
             {"Skills", "Units", "Stages", "Items", "ShopItems", "Buildings", "Themes", "Synergies", "Missions"})
            folder.WriteData(name, "");
    }

    ContentFolder folder;
    TableFixture tables;
    // Declared before the listener, which writes into it: members are destroyed in reverse order,
    // so the listener goes first.
    std::vector<std::string> lines;
    Log::Listener listener{[this](Log::Level, std::string_view line) { lines.emplace_back(line); }};
};

TEST_F(TablesTest, KeepsFileOrderAndTheFirstRecordOfAnId)
{
    // Covers a record nested in a group, a repeated id 7 and a stage without an id, which is
    // stored under -1. Five elements thus give four records.
    folder.WriteData("Stages", R"(<Stage ID="7" Theme="1"/> <Group><Stage ID="3" Theme="2"/></Group>
                                  <Stage ID="7" Theme="9"/> <Stage ID="5" Theme="1"/> <Stage/>)");
    // Looking a record up does not load the table; before Load the answer is null.
    EXPECT_EQ(ResourceStage::Get(7), nullptr);
    ResourceManager::Load();

    EXPECT_THAT(ResourceStage::GetAllID(), ElementsAre(7, 3, 5, -1));
    // Stage 7 is found by theme 1, which shows that its first record was kept and the one with
    // theme 9 dropped.
    EXPECT_THAT(ResourceStage::GetAllID([](const ResourceStage& stage) { return stage.theme == 1; }),
                ElementsAre(7, 5));
    EXPECT_EQ(ResourceStage::Get(4), nullptr);
    EXPECT_THAT(lines, Contains("[ResourceStage] Already contains key = 7"));
    EXPECT_THAT(lines, Contains("[ResourceStage] Loaded 4 datas."));
}

TEST_F(TablesTest, ReadsOnceForEachContentFolder)
{
    folder.WriteData("Units", R"(<Unit ID="1"/>)");
    int managerCalls = 0;
    ResourceManager::Load([&] { managerCalls += ResourceUnit::Count(); });
    folder.WriteData("Units", "");
    // The file is empty by now, yet the count is still 1, so the sum reaches 2. A manager callback
    // runs on every Load, even when nothing is read.
    ResourceManager::Load([&] { managerCalls += ResourceUnit::Count(); });
    // A single table's callback, by contrast, runs only when that table is really read.
    ResourceUnit::Load([] { FAIL() << "the table was read again"; });
    EXPECT_EQ(managerCalls, 2);

    // A change of root makes the next Load read again, so unit 1 is gone.
    Content::SetRoot("");
    ResourceManager::Load();
    EXPECT_EQ(ResourceUnit::Get(1), nullptr);
    EXPECT_GT(ResourceUnit::Count(), 1);
}

TEST_F(TablesTest, ThreadsThatLoadAtOnceShareOneReading)
{
    folder.WriteData("Units", R"(<Unit ID="1"/>)");
    // Each thread writes to its own element, so the vector needs no lock as long as it is not
    // resized.
    std::vector<const ResourceUnit*> seen(4);
    {
        // The inner block ends before the checks, and jthread joins on destruction, so all four
        // results are written by then.
        std::vector<std::jthread> threads;
        for (const ResourceUnit*& unit : seen)
            threads.emplace_back([&unit] { ResourceManager::Load([&] { unit = ResourceUnit::Get(1); }); });
    }
    // Every callback must find the unit, which means that no thread gets past Load before the
    // table is filled.
    EXPECT_THAT(seen, testing::Each(AllOf(testing::NotNull(), ResourceUnit::Get(1))));
    EXPECT_THAT(lines, Contains("[ResourceUnit] Loaded 1 datas.").Times(1));
}

TEST_F(TablesTest, AFixtureSurvivesLoading)
{
    folder.WriteData("Units", R"(<Unit ID="1"/>)");
    folder.WriteData("Stages", R"(<Stage ID="1"/>)");
    // Both changes are made before Load and must hold after it: Extend adds unit 2 behind the
    // file's unit 1, while Replace keeps the file's stage 1 out.
    tables.Extend<ResourceUnit>(R"(<Unit ID="2"/>)");
    tables.Replace<ResourceStage>(R"(<Stage ID="2"/>)");
    ResourceManager::Load();

    EXPECT_THAT(ResourceUnit::GetAllID(), ElementsAre(1, 2));
    EXPECT_THAT(ResourceStage::GetAllID(), ElementsAre(2));
}

TEST_F(TablesTest, ADataErrorNamesItsPlaceAndLeavesEveryTableEmpty)
{
    // The reported line is one more than the line within the records here: Hp stands on their
    // third line and is reported at 4. Fields are strict, so 1.5 is no whole number for Hp and yes
    // is no truth value. An inherited Gold counts as given, which makes stage 2's own Gold the
    // second.
    const struct
    {
        const char* file;
        const char* records;
        const char* message;
    } cases[] = {
        {"Units", "<Unit ID='4'/>\n<Unit ID='5'>\n<Hp>1.5</Hp></Unit>", "Datas/Units.xml:4: Unit 5: \"Hp\""},
        {"Units", "<Unit ID='5'><Visible>yes</Visible></Unit>", "Unit 5: \"Visible\""},
        {"Units", "<Unit ID='5'><Speed>1,5</Speed></Unit>", "Unit 5: \"Speed\""},
        {"Units", "<Unit ID='five'/>", "Unit five: \"ID\""},
        {"Units", "<Unit ID='5'><Potential><Def>1</Def><Def>2</Def></Potential></Unit>", "\"Def\" is given twice"},
        {"Stages", "<Stage ID='1'><Gold>1</Gold></Stage><Stage ID='2' Inherit='1'><Gold>2</Gold></Stage>",
         "Stage 2: \"Gold\" is given twice"},
        {"Missions", "<Mission ID='1'>", "Datas/Missions.xml:2"},
    };
    // A valid skill gives the failed load something to throw away; without it the skill count
    // would be 0 anyway.
    folder.WriteData("Skills", "<Skill ID='1'/>");
    for (const auto& [file, records, message] : cases)
    {
        SCOPED_TRACE(records);
        folder.WriteData(file, records);
        // The callback must not run when loading fails.
        EXPECT_THAT([] { ResourceManager::Load([] { ADD_FAILURE() << "ran on broken tables"; }); },
                    ThrowsMessage<ContentError>(HasSubstr(message)));
        EXPECT_EQ(ResourceSkill::Count() + ResourceUnit::Count() + ResourceStage::Count(), 0);
        // Emptied again so that the next case fails on its own records alone.
        folder.WriteData(file, "");
    }
}

TEST_F(TablesTest, FreeValuesParseLenientlyAndFallBackOnlyWhenAbsent)
{
    tables.Replace<ResourceStage>(R"(<Stage ID="1"><!-- note --><Gold> 12 </Gold><Rate>0.5</Rate><Word>many</Word>
                                     <Yes> TRUE </Yes><One>1</One><Flag/></Stage>)");
    const ResourceStage& stage = *ResourceStage::Get(1);

    // Gold, Rate, Word, Yes, One and Flag make six; the XML comment is not a value.
    EXPECT_EQ(stage.values.size(), 6u);
    EXPECT_EQ(stage.GetValueInt("Gold", 5), 12);
    EXPECT_EQ(stage.GetValueInt("gold", 5), 5);
    // A value that is present but unreadable gives 0, not the fallback of 5.
    EXPECT_EQ(stage.GetValueInt("Word", 5), 0);
    EXPECT_EQ(stage.GetValueFloat("Rate"), 0.5f);
    EXPECT_EQ(stage.GetValueFloat("None"), -1);
    EXPECT_TRUE(stage.GetValueBool("Yes"));
    // Only the word true counts, in any case and with spaces around it; 1 is false, and the
    // fallback is not used because the value exists.
    EXPECT_FALSE(stage.GetValueBool("One", true));
    EXPECT_TRUE(stage.HasValue("Flag"));
    // An empty element is present, so its empty text wins over the fallback.
    EXPECT_EQ(stage.GetValueText("Flag", "absent"), "");
}

} // namespace
} // namespace ox
