/*
 * Checks how program arguments become folders, a server, a link or an exit status, and how a
 * chosen server enters the build settings. Each Parse empties both streams first, so a test sees
 * only the output of its latest call.
 */
#include "app/CommandLine.h"
#include "engine/core/Process.h"
#include "engine/platform/BuildSettings.h"

#include <gtest/gtest.h>

#include <sstream>

namespace ox
{
namespace
{
class CommandLineTest : public testing::Test
{
protected:
    ~CommandLineTest() override { Process::End(); }

    CommandLine Parse(std::vector<const char*> arguments)
    {
        // By convention the first argument is the program's own name, so the tests pass only what
        // follows it.
        arguments.insert(arguments.begin(), "oxbrell");
        out.str("");
        errors.str("");
        return CommandLine::Parse(static_cast<int>(arguments.size()), arguments.data(), out, errors);
    }

    std::ostringstream out;
    std::ostringstream errors;
};
} // namespace

TEST_F(CommandLineTest, TakesFoldersSettingsAndALink)
{
    const CommandLine line = Parse({"--data-dir", "my saves", "--content=c", "--config", "s.json", "oxbrell://x?a=1"});
    EXPECT_EQ(line.exitStatus, std::nullopt);
    EXPECT_EQ(line.engine.dataDir, "my saves");
    EXPECT_EQ(line.engine.contentDir, "c");
    EXPECT_EQ(line.engine.configFile, "s.json");
    EXPECT_EQ(line.deepLink, "oxbrell://x?a=1");
    EXPECT_TRUE(Parse({}).engine.dataDir.ends_with("/oxbrell"));
}

TEST_F(CommandLineTest, HelpAndVersionEndWellAndMistakesDoNot)
{
    for (const char* argument : {"--help", "--version"})
    {
        EXPECT_EQ(Parse({argument}).exitStatus, 0);
        EXPECT_TRUE(out.str().starts_with("Oxbrell")) << argument;
    }
    // In turn: an unknown option, one without its value, a stray word, an address without a scheme
    // and a scheme without a host.
    for (const char* argument : {"--fly", "--data-dir", "help", "--server=localhost:80", "--server=http://"})
    {
        EXPECT_EQ(Parse({argument}).exitStatus, 2) << argument;
        EXPECT_NE(errors.str(), "") << argument;
    }
}

TEST_F(CommandLineTest, TheServerReplacesProductionAndUnsetEntriesOnly)
{
    // Read before UseServer changes the settings, so that entry 1 can be shown to be untouched.
    const Json packaged = BuildSettings::Get("servers");
    EXPECT_FALSE(HasProductionServer());

    UseServer(Parse({"--server", "https://first.example"}).server.value());
    UseServer(Parse({"--server", "http://127.0.0.1:99/"}).server.value());

    const Json::Array& servers = BuildSettings::Get("servers").AsArray();
    EXPECT_TRUE(HasProductionServer());
    EXPECT_EQ(servers[0]["host"].AsString(), "first.example");
    EXPECT_EQ(servers[1], packaged.AsArray()[1]);
    // The trailing slash is gone, and the http scheme has become secure = false.
    EXPECT_EQ(servers[2]["host"].AsString(), "127.0.0.1:99");
    EXPECT_FALSE(servers[2]["secure"].AsBool());
}
} // namespace ox
