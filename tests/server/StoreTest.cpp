/*
 * Tests how the server treats its SQLite files: damage to the database or to one account, file
 * permissions, and the removal of old tokens. The tests reach past the server, writing bytes,
 * changing modes or running SQL on the same file. Whole-file changes are made only after
 * server.reset(), while single rows are read or changed through a second connection.
 */
#include "engine/platform/Files.h"
#include "server/ServerFixture.h"

#include <SQLiteCpp/Database.h>
#include <sys/stat.h>

#include <filesystem>

namespace ox::server
{
namespace
{

using namespace testing;

class StoreTest : public ServerFixture
{
protected:
    // Reopens the folder with permission to replace damaged data. Ada must be gone, and the same
    // sign-in id must be free for a new account that can be used.
    void ExpectANewStartIsPossible()
    {
        server.emplace(ServerOptions{.dataDir = folder.path(), .replacesDamagedDatabase = true});
        EXPECT_THROW(account(), std::exception);
        server->CreateAccount(SignInId, "Ada");
        SignIn(SignInId);
        Ask("GET /player");
    }

    // A separate connection, read-only by default, which sees what the server has committed.
    int TokenRows() { return SQLite::Database(file).execAndGet("SELECT count(*) FROM tokens").getInt(); }

    /// While the server is open: the names of the files beside its database that others than their owner may use.
    std::vector<std::string> FilesOpenToOthers(const std::string& place)
    {
        Ask("GET /player");
        // Without this check, an empty result would say nothing about the companion files, as they
        // might not exist.
        EXPECT_TRUE(std::filesystem::exists(place + "/server.sqlite-wal"));
        constexpr auto Others = std::filesystem::perms::group_all | std::filesystem::perms::others_all;
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(place))
            if (entry.is_regular_file() && (entry.status().permissions() & Others) != std::filesystem::perms::none)
                names.push_back(entry.path().filename());
        return names;
    }

    const std::string file = folder.path() + "/server.sqlite";
};

TEST_F(StoreTest, TheGamesOwnServerSetsADamagedDatabaseAside)
{
    // Closing the last connection moves the write-ahead log into the main file, so the bytes read
    // next are a complete database.
    server.reset();
    const std::string sound = Files::Read(file).value();
    // The first case is cut in half and the second has a wrong header. The first damaged file
    // stays in place, so the second must get a name of its own.
    const std::pair<std::string, const char*> cases[]{
        {sound.substr(0, sound.size() / 2), ".damaged"},
        {"no database, although it is long enough to be one" + sound, ".damaged-2"},
    };
    for (const auto& [bytes, suffix] : cases)
    {
        server.reset();
        Files::WriteSafely(file, bytes);
        ExpectANewStartIsPossible();
        EXPECT_TRUE(Files::Read(file + suffix) == bytes);
    }
}

TEST_F(StoreTest, AnUnreadableAccountIsSetAsideAlone)
{
    server->CreateAccount("other", "Bea");
    SQLite::Database database(file, SQLite::OPEN_READWRITE);
    // Cuts only Ada's document short, which leaves the database itself valid and Bea's row intact.
    database.exec("UPDATE accounts SET document = substr(document, 1, 99) WHERE name = 'Ada'");

    ExpectANewStartIsPossible();
    EXPECT_EQ(server->ReadAccount("other").name, "Bea");
    EXPECT_EQ(database.execAndGet("SELECT name FROM damagedAccounts").getString(), "Ada");
}

TEST_F(StoreTest, OnlyItsOwnerMayReadTheDatabaseAndItsCompanions)
{
    // This mask leaves new files readable by group and others, so stricter permissions must come
    // from the server. It applies to the whole process and is put back at the end.
    const mode_t formerMask = umask(022);
    const std::string fresh = folder.path() + "/fresh";
    server.emplace(ServerOptions{.dataDir = fresh});
    server->CreateAccount("new", "Bea");
    SignIn("new");
    EXPECT_THAT(FilesOpenToOthers(fresh), IsEmpty()) << "in a new folder";

    // A database from before, left readable by all, with the files of a crash beside it.
    Restart();
    SignIn(SignInId);
    server.reset();
    Files::WriteSafely(file + "-journal", "");
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        if (entry.is_regular_file())
            std::filesystem::permissions(entry.path(), std::filesystem::perms::all);
    Restart();
    EXPECT_THAT(FilesOpenToOthers(folder.path()), IsEmpty()) << "on old files";

    server.reset();
    Files::WriteSafely(file, "damaged");
    ExpectANewStartIsPossible();
    EXPECT_THAT(FilesOpenToOthers(folder.path()), IsEmpty()) << "once a damaged database is set aside";
    umask(formerMask);
}

TEST_F(StoreTest, ASignInDeletesTokensLongExpiredAFewAtATime)
{
    const std::string first = token;
    for (int i = 0; i < 19; ++i)
        SignIn(SignInId);
    // One sign-in from the fixture and 19 here. The clock stands still, so all 20 tokens expire
    // together.
    EXPECT_EQ(TokenRows(), 20);

    // Until then, an expired token is told from an unknown one, so that the game renews it.
    Wait(tuning().tokenLife + tuning().expiredTokenKept - TimeSpan::FromSeconds(1));
    EXPECT_EQ(TokenRows(), 21);
    token = first;
    EXPECT_EQ(Json::Parse(Answer("GET /player"))["code"].AsInt(), ResponseCode::ExpiredToken);

    // The 20 old tokens are now past the time they are kept. This sign-in adds the 22nd row and
    // removes only some; two more clear the rest, leaving the four newest tokens.
    Wait(TimeSpan::FromSeconds(2));
    EXPECT_THAT(TokenRows(), AllOf(Gt(2), Lt(22))) << "a sign-in deletes a few";
    SignIn(SignInId);
    SignIn(SignInId);
    EXPECT_EQ(TokenRows(), 4);
    token = first;
    EXPECT_EQ(Json::Parse(Answer("GET /player"))["code"].AsInt(), ResponseCode::UnknownToken);
}

} // namespace
} // namespace ox::server
