#include "engine/platform/Files.h"
#include "server/ServerFixture.h"

#include <SQLiteCpp/Database.h>

namespace ox::server
{
namespace
{

class StoreTest : public ServerFixture
{
protected:
    void ExpectANewStartIsPossible()
    {
        server.emplace(ServerOptions{.dataDir = folder.path(), .replacesDamagedDatabase = true});
        EXPECT_THROW(account(), std::exception);
        server->CreateAccount(SignInId, "Ada");
        SignIn(SignInId);
        Ask("GET /player");
    }

    const std::string file = folder.path() + "/server.sqlite";
};

TEST_F(StoreTest, TheGamesOwnServerSetsADamagedDatabaseAside)
{
    server.reset();
    const std::string sound = Files::Read(file).value();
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
    database.exec("UPDATE accounts SET document = substr(document, 1, 99) WHERE name = 'Ada'");

    ExpectANewStartIsPossible();
    EXPECT_EQ(server->ReadAccount("other").name, "Bea");
    EXPECT_EQ(database.execAndGet("SELECT name FROM damagedAccounts").getString(), "Ada");
}

} // namespace
} // namespace ox::server
