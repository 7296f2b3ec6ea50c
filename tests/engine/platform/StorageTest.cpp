/*
 * Checks preferences, build settings, content files and application requests against real files in
 * the fixture's folder. These services are static, so a test builds up state through calls and
 * reads it back the same way. Restart stands for the end of one process and the start of the next:
 * it lands pending preferences, and Open must follow it before they are read again. HeldWriter
 * keeps a disk write under way, so that what happens around it can be checked without relying on
 * timing.
 */
#include "engine/core/ContentError.h"
#include "engine/platform/Application.h"
#include "engine/platform/BuildSettings.h"
#include "engine/platform/Files.h"
#include "engine/platform/HeldWriter.h"
#include "engine/platform/PlatformFixture.h"
#include "engine/platform/Preferences.h"

#include <filesystem>

namespace ox
{
namespace fs = std::filesystem;

using PreferencesTest = PlatformFixture;
using BuildSettingsTest = PlatformFixture;
using ContentFilesTest = PlatformFixture;
using ApplicationTest = PlatformFixture;

TEST_F(PreferencesTest, OutliveTheProcessInAnOwnerOnlyFile)
{
    // Neither new nor new/data exists yet, so the first write has to create both levels.
    const std::string data = folder.path() + "/new/data";
    Preferences::Open(data);
    Preferences::Set("챕터", "a\n\"b\"");
    Preferences::Set("gone", "1");
    Preferences::Flush();
    EXPECT_EQ(fs::status(data + "/preferences.json").permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // No flush follows these two changes, so Restart itself has to write them.
    Preferences::Set("empty", "");
    Preferences::Delete("gone");
    Restart();
    Preferences::Open(data);
    EXPECT_EQ(Preferences::Get("챕터"), "a\n\"b\"");
    // A stored empty value must stay distinct from a missing key, which reads as nullopt.
    EXPECT_EQ(Preferences::Get("empty"), "");
    EXPECT_EQ(Preferences::Get("gone"), std::nullopt);
}

TEST_F(PreferencesTest, EveryDamagedFileIsSetAside)
{
    // The first text breaks off in mid-key. The second is valid JSON, but its value is a number
    // where a string is expected. Both count as damage.
    for (const char* damaged : {R"({"a":"1","b)", R"({"a":1})"})
    {
        folder.Write("preferences.json", damaged);
        Preferences::Open(folder.path());
        EXPECT_FALSE(Preferences::Has("a"));
        // The store stays usable after damage: this value makes a new preferences.json, which the
        // next round overwrites with its own damaged text.
        Preferences::Set("a", "2");
        Restart();
    }
    EXPECT_EQ(Files::Read(folder.path() + "/preferences.json.damaged"), R"({"a":"1","b)");
    // The second damaged file takes a numbered name, so the first one kept is not lost.
    EXPECT_EQ(Files::Read(folder.path() + "/preferences.json.damaged-2"), R"({"a":1})");
}

TEST_F(PreferencesTest, AFailedWriteIsReportedOnceAndTriedAgainAtTheEnd)
{
    // Both ways of writing must report alike, so the same steps run through a pointer to each.
    for (const auto& [name, write] : {std::pair{"behind", &Preferences::WriteBehind}, {"durable", &Preferences::Flush}})
    {
        SCOPED_TRACE(name);
        errors.clear();
        // A plain file occupies the folder's path, so nothing can be written below it until it is
        // removed.
        const std::string data = folder.Write(name, "a file where the folder should be");
        Preferences::Open(data);
        Preferences::Set("a", "1");
        write();
        Preferences::Flush();
        Preferences::Flush();
        // Three attempts have failed by now, yet the list holds one error: repeated failures of
        // the same store stay quiet.
        EXPECT_EQ(errors.size(), 1u);

        // With the obstacle gone, Restart's final attempt succeeds, which shows that the failed
        // value was still held in memory.
        fs::remove(data);
        Restart();
        Preferences::Open(data);
        EXPECT_EQ(Preferences::Get("a"), "1");
        Restart();
    }
}

// The frame's write goes to a thread of its own: the frame neither writes nor waits for the disk.
TEST_F(PreferencesTest, TheFramesWriteLeavesTheCallerAtOnce)
{
    const std::string data = folder.path() + "/data";
    Preferences::Open(data);
    HeldWriter writer;
    Preferences::Set("a", "1");
    Preferences::WriteBehind();
    // Waiting until the write has reached the writer makes the checks below independent of thread
    // timing.
    writer.AwaitWrites(1);
    EXPECT_FALSE(writer.wroteOnTheTestsThread());
    EXPECT_EQ(writer.waits(), 0);
    EXPECT_EQ(Files::Read(data + "/preferences.json"), std::nullopt);

    Preferences::Flush();
    EXPECT_EQ(Files::Read(data + "/preferences.json"), R"({"a":"1"})");
}

// A durable flush waits for the write under way and lands what the frames have set since. Of the stores that queue
// behind a slow write, only the newest is written, and an older one never after it.
TEST_F(PreferencesTest, ADurableFlushLandsTheNewestAfterTheWriteUnderWay)
{
    const std::string file = folder.path() + "/preferences.json";
    Preferences::Open(folder.path());
    HeldWriter writer;
    Preferences::Set("a", "1");
    Preferences::WriteBehind();
    writer.AwaitWrites(1);
    Preferences::Set("a", "2");
    Preferences::WriteBehind();
    Preferences::Set("a", "3");
    Preferences::WriteBehind();
    Preferences::Set("b", "set since");
    Preferences::Flush();
    // The value 2 was replaced by 3 while it queued, and b joined the same text, so two writes
    // cover four changes. The later wait for a third write counts on exactly two here, hence the
    // assertion.
    ASSERT_EQ(writer.texts(), (std::vector<std::string>{R"({"a":"1"})", R"({"a":"3","b":"set since"})"}));
    EXPECT_EQ(Files::Read(file), R"({"a":"3","b":"set since"})");

    // Held again, so that the write of 4 is still under way when 5 is queued behind it.
    writer.Hold();
    Preferences::Set("a", "4");
    Preferences::WriteBehind();
    writer.AwaitWrites(3);
    Preferences::Set("a", "5");
    Preferences::WriteBehind();
    // Nothing was set after the last WriteBehind, so this flush has to land a text that is already
    // queued.
    Preferences::Flush();
    EXPECT_EQ(Files::Read(file), R"({"a":"5","b":"set since"})");

    Restart();
    const std::vector<std::string> landed = {R"({"a":"1"})", R"({"a":"3","b":"set since"})",
                                             R"({"a":"4","b":"set since"})", R"({"a":"5","b":"set since"})"};
    // Still four texts: Restart had nothing new to write and did not repeat an old one.
    EXPECT_EQ(writer.texts(), landed);
    EXPECT_EQ(Files::Read(file), landed.back());
}

TEST_F(BuildSettingsTest, AnOverrideChangesOnlyWhatItNames)
{
    const std::string privacy = BuildSettings::GetString("links.privacy");
    EXPECT_FALSE(BuildSettings::GetBool("developmentMode"));

    // The file names one key inside links. Overrides merge key by key, so links.privacy beside it
    // keeps its value.
    BuildSettings::OverrideFromFile(folder.Write("my.json", R"({"developmentMode":true,"links":{"terms":"x"}})"));
    EXPECT_TRUE(BuildSettings::GetBool("developmentMode"));
    EXPECT_EQ(BuildSettings::GetString("links.terms"), "x");
    EXPECT_EQ(BuildSettings::GetString("links.privacy"), privacy);
}

TEST_F(BuildSettingsTest, ABadOverrideIsRefused)
{
    // In turn: broken JSON, a root that is no object, a key the settings do not have, and a value
    // of the wrong type.
    for (const char* text : {"{", "[]", R"({"links":{"trems":"x"}})", R"({"developmentMode":"yes"})"})
        EXPECT_THROW(BuildSettings::OverrideFromFile(folder.Write("my.json", text)), ContentError) << text;
    EXPECT_THROW(BuildSettings::OverrideFromFile(folder.path() + "/none.json"), ContentError);
}

TEST_F(ContentFilesTest, AreListedInOrderAndNoPathLeadsOutside)
{
    for (const char* path : {"secret.xml", "content/Library/b.xml", "content/Library/a/c.xml", "content/Library/d.txt"})
        folder.Write(path, "<a/>");
    Content::SetRoot(folder.path() + "/content/");

    // Folders are searched in depth, and paths are relative to the root. Order goes by the whole
    // path, so a/c.xml comes before b.xml.
    EXPECT_EQ(Content::List("Library", ".xml"), (std::vector<std::string>{"Library/a/c.xml", "Library/b.xml"}));
    EXPECT_TRUE(Content::List("Nowhere", ".xml").empty());
    // This path leads to secret.xml, which does exist, so the refusal comes from leaving the root
    // and not from a missing file.
    EXPECT_THROW(Content::Read("Library/../../secret.xml"), ContentError);
    EXPECT_THROW(Content::Read("Library"), ContentError);
}

TEST_F(ApplicationTest, OpensOnlyAddresses)
{
    // A colon alone does not make an address: -x:y is refused for its leading dash. The accepted
    // one keeps its +, / and = unchanged.
    for (const char* text : {"", "--help", "-x:y", "/etc/passwd", "zh://event?token=a+b/c="})
        Application::OpenURL(text);
    EXPECT_EQ(Application::openedAddresses(), std::vector<std::string>{"zh://event?token=a+b/c="});
}

TEST_F(ApplicationTest, AFailingStatusSurvivesALaterQuit)
{
    Application::Quit(1);
    // A quit without a status must not replace the failure that was already recorded.
    Application::Quit();
    EXPECT_EQ(Application::exitStatus(), 1);
}
} // namespace ox
