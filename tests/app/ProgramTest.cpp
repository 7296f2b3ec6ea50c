#include "engine/core/Format.h"
#include "support/Paths.h"

#include <gmock/gmock.h>

#include <sys/wait.h>

#include <filesystem>
#include <fstream>

namespace ox
{
namespace
{
namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::MatchesRegex;

/// Makes `folder` the shipped content, but for a table of missions of its own.
void FillContent(const TempDir& folder, std::string_view missions)
{
    folder.Write("Datas/Missions.xml", missions);
    for (const fs::path part : {"", "Datas"})
        for (const fs::directory_entry& entry : fs::directory_iterator(SourcePath("content") / part))
            if (const fs::path link = folder.path() / part / entry.path().filename(); !fs::exists(link))
                fs::create_symlink(entry, link);
}

std::vector<std::string> LinesOf(const std::string& path)
{
    std::vector<std::string> lines;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

// The eight tables before the missions load well, and have nothing to say to a player.
TEST(GameProgram, ADataErrorEndsItWithOneLineThatNamesThePlace)
{
    const TempDir content, saves;
    FillContent(content, R"(<Missions><Mission ID="7"><Theme>first</Theme></Mission></Missions>)");
    const fs::path program = fs::read_symlink("/proc/self/exe").replace_filename("oxbrell");
    const std::string output = saves.path() + "/output.txt";

    // The built-in server is the first to read the tables; without it, the login scene is.
    for (const char* server : {"", "--server http://127.0.0.1:1"})
    {
        const std::string command = Format("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 60 '{0}' "
                                           "--content '{1}' --data-dir '{2}' {3} >'{4}' 2>&1",
                                           program.string(), content.path(), saves.path(), server, output);
        const int status = std::system(command.c_str());
        EXPECT_EQ(WEXITSTATUS(status), EXIT_FAILURE) << server;
        EXPECT_THAT(LinesOf(output), ElementsAre(MatchesRegex("error: .*Missions.xml.*Mission 7.*Theme.*"))) << server;
    }
}

} // namespace
} // namespace ox
