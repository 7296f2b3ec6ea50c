/*
 * Feeds the server's tuning loader a copy of the shipped data with one mistake at a time, and
 * expects a ContentError that names both Server.xml and the mistake.
 */
#include "server/Tuning.h"
#include "engine/core/ContentError.h"
#include "foundations/ContentFolder.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace ox::server
{
namespace
{

using namespace testing;

TEST(ServerTuning, AMistakeInTheFileIsNamedAtTheStart)
{
    const std::string shipped = Content::Read("Datas/Server.xml");
    const ContentFolder folder;
    std::filesystem::copy(SourcePath("content/Datas"), folder.path() + "/Datas");

    // Each row holds the shipped text, what replaces it and part of the complaint. The last puts a
    // digit before the number, so that 5 would become 15.
    const std::array<const char*, 3> cases[] = {
        {"TokenHours=", "TokenHour=", "TokenHours must be"},
        {"<WelcomePost", "<Welcome", "<WelcomePost> is missing"},
        {"ID=\"10060\"", "ID=\"10061\"", "the hero is unknown"},
        {"<Offer Item=\"110\"", "<Offer Item=\"502\"", "a daily offer is"},
        {"<Offer Item=\"110\"", "<Gone Item=\"110\"", "there must be 6"},
        {"ExpDraws=\"", "ExpDraws=\"1", "ExpDraws must be"},
    };
    for (const auto& [right, wrong, complaint] : cases)
    {
        // Starts from the shipped text each time, so mistakes do not add up.
        folder.Write("Datas/Server.xml", Replace(shipped, right, wrong));
        EXPECT_THAT([] { Tuning::Load(); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr("Server.xml:"), HasSubstr(complaint))));
    }
}

} // namespace
} // namespace ox::server
