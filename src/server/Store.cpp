/*
 * Keeps accounts, tokens, transfer codes, runs, scores and answered deals in one SQLite database.
 * The constructor prepares the file, opens it and then runs the schema, which the queries rely on.
 * An account is stored as a JSON document, and its uid, name and sign-in hash stand in columns
 * beside it so that they can be searched and kept unique. Writes go through Execute and lookups of
 * one row through SelectOne. Apart from Transact, the methods open no transaction, so a call that
 * needs several of them to hold together must run inside it.
 */
#include "server/Store.h"

#include "engine/core/Crypto.h"
#include "engine/core/JsonRecord.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"

#include <SQLiteCpp/VariadicBind.h>
#include <sqlite3.h>

#include <array>
#include <filesystem>

namespace ox::server
{
namespace
{

/// How long to wait for another process that has the same database open.
constexpr int BusyMilliseconds = 2000;
/// The files that the library keeps beside the database while it is open or after a crash.
constexpr std::array Companions{"-wal", "-shm", "-journal"};

constexpr const char* Schema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    PRAGMA foreign_keys = ON;
    BEGIN IMMEDIATE;
    CREATE TABLE IF NOT EXISTS accounts (
        uid TEXT PRIMARY KEY,
        signInHash TEXT NOT NULL UNIQUE,
        name TEXT NOT NULL UNIQUE,
        document TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS tokens (
        hash TEXT PRIMARY KEY,
        uid TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
        expiresAt INTEGER NOT NULL);
    CREATE INDEX IF NOT EXISTS tokensByExpiry ON tokens (expiresAt);
    CREATE TABLE IF NOT EXISTS transferCodes (
        hash TEXT PRIMARY KEY,
        uid TEXT NOT NULL UNIQUE REFERENCES accounts ON DELETE CASCADE,
        expiresAt INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS runs (
        uid TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
        gameId TEXT NOT NULL,
        theme INTEGER NOT NULL,
        eliteLevel INTEGER NOT NULL,
        reported INTEGER NOT NULL,
        PRIMARY KEY (uid, gameId));
    CREATE TABLE IF NOT EXISTS scores (
        uid TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
        theme INTEGER NOT NULL,
        score INTEGER NOT NULL,
        PRIMARY KEY (uid, theme));
    -- The answer given to each deal that came with a key, so that the same deal sent again is answered from here.
    CREATE TABLE IF NOT EXISTS deals (
        uid TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
        dealKey TEXT NOT NULL,
        request TEXT NOT NULL,
        answer TEXT NOT NULL,
        madeAt INTEGER NOT NULL,
        PRIMARY KEY (uid, dealKey));
    CREATE INDEX IF NOT EXISTS dealsByAge ON deals (madeAt);
    CREATE VIEW IF NOT EXISTS ranking AS
        SELECT uid, theme, RANK() OVER (PARTITION BY theme ORDER BY score DESC) AS place, name, score
        FROM scores JOIN accounts USING (uid);
    -- An account that cannot be read makes way, so that its player can register again.
    CREATE TABLE IF NOT EXISTS damagedAccounts AS SELECT * FROM accounts WHERE FALSE;
    INSERT INTO damagedAccounts SELECT * FROM accounts WHERE NOT json_valid(document);
    DELETE FROM accounts WHERE NOT json_valid(document);
    COMMIT;
)";

bool IsDamaged(const std::string& file)
{
    try
    {
        SQLite::Database database(file, SQLite::OPEN_READWRITE, BusyMilliseconds);
        return database.execAndGet("PRAGMA integrity_check").getString() != "ok";
    }
    catch (const SQLite::Exception& error)
    {
        // Other errors, such as a lock held by another process or a missing file, don't prove
        // damage, so the database stays where it is.
        return error.getErrorCode() == SQLITE_CORRUPT || error.getErrorCode() == SQLITE_NOTADB;
    }
}

/// The library gives its companions the database's own permissions, but leaves those of files already there alone.
void MakeOwnerOnly(const std::string& file)
{
    Files::MakeOwnerOnly(file);
    for (const char* companion : Companions)
        if (std::filesystem::exists(file + companion))
            Files::MakeOwnerOnly(file + companion);
}

void SetAside(const std::string& file)
{
    const std::string aside = Files::SetAside(file);
    std::error_code absent;
    // The companions must move along: SQLite would take a -wal or -journal left behind for one of
    // the new database. Passing an error code keeps a companion that doesn't exist from throwing.
    for (const char* companion : Companions)
        std::filesystem::rename(file + companion, aside + companion, absent);
    Log::Warning("The database was damaged; it is kept as {}", aside);
}

/// Accounts and tokens are the player's alone: no other user of the machine may read them.
std::string PrepareFile(const std::string& folder, bool replacesDamaged)
{
    std::filesystem::create_directories(folder);
    const std::string file = folder + "/server.sqlite";
    MakeOwnerOnly(file);
    if (replacesDamaged && IsDamaged(file))
    {
        SetAside(file);
        MakeOwnerOnly(file);
    }
    return file;
}

/// The number of rows that it changed.
int Execute(SQLite::Database& database, const char* sql, const auto&... parameters)
{
    SQLite::Statement statement(database, sql);
    SQLite::bind(statement, parameters...);
    return statement.exec();
}

/// What `read` makes of the first row, if there is one.
auto SelectOne(SQLite::Database& database, auto read, const char* sql, const auto&... parameters)
{
    SQLite::Statement statement(database, sql);
    SQLite::bind(statement, parameters...);
    // `read` must copy what it needs, since the row is gone once the statement is destroyed on
    // return.
    return statement.executeStep() ? std::optional(read(statement)) : std::nullopt;
}

std::string ReadText(SQLite::Statement& row)
{
    return row.getColumn(0).getString();
}

Store::Pass ReadPass(SQLite::Statement& row)
{
    return {row.getColumn("uid").getString(), DateTime{row.getColumn("expiresAt").getInt64()}};
}

Store::Run ReadRun(SQLite::Statement& row)
{
    return {row.getColumn("theme").getInt(), row.getColumn("eliteLevel").getInt(),
            row.getColumn("reported").getInt() != 0};
}

RankingData ReadScore(SQLite::Statement& row)
{
    return {row.getColumn("place").getInt(), row.getColumn("name").getString(), row.getColumn("score").getInt()};
}

} // namespace

Store::Store(const std::string& folder, bool replacesDamaged)
    : _database(PrepareFile(folder, replacesDamaged), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, BusyMilliseconds)
{
    _database.exec(Schema);
}

std::optional<std::string> Store::FindUidBySignIn(const std::string& signInId)
{
    return SelectOne(_database, ReadText, "SELECT uid FROM accounts WHERE signInHash = ?", Crypto::Sha256(signInId));
}

std::optional<std::string> Store::FindUidByName(const std::string& name)
{
    return SelectOne(_database, ReadText, "SELECT uid FROM accounts WHERE name = ?", name);
}

// A uid, sign-in id or name that is already taken breaks a uniqueness constraint and throws, so
// OpenAccount looks for the sign-in id first to give a proper refusal.
void Store::AddAccount(const std::string& signInId, const Account& account)
{
    Execute(_database, "INSERT INTO accounts VALUES (?, ?, ?, ?)", account.uid, Crypto::Sha256(signInId), account.name,
            ToJson(account));
}

bool Store::HasAccount(const std::string& uid)
{
    return SelectOne(_database, ReadText, "SELECT uid FROM accounts WHERE uid = ?", uid).has_value();
}

Account Store::LoadAccount(const std::string& uid)
{
    const auto document = SelectOne(_database, ReadText, "SELECT document FROM accounts WHERE uid = ?", uid);
    // A missing row becomes empty text, which is no JSON, so an unknown uid ends in the same
    // exception as an unreadable document.
    std::optional<Account> account = FromJson<Account>(document.value_or(""));
    if (!account)
        throw std::runtime_error("the stored account " + uid + " is damaged");
    return std::move(*account);
}

void Store::SaveAccount(const Account& account)
{
    // Signed-in calls save the account even after a plain read, and the comparison spares the
    // write when the document is the same. A new name therefore reaches its column only together
    // with a changed document.
    Execute(_database, "UPDATE accounts SET name = ?2, document = ?3 WHERE uid = ?1 AND document != ?3", account.uid,
            account.name, ToJson(account));
}

void Store::DeleteAccount(const std::string& uid)
{
    Execute(_database, "DELETE FROM accounts WHERE uid = ?", uid);
}

void Store::MoveAccount(const std::string& uid, const std::string& signInId)
{
    // Throws when another account has this sign-in id, as signInHash is unique; AccountTransfer
    // rules that out beforehand. Deleting the transfer code below makes it good for one use.
    Execute(_database, "UPDATE accounts SET signInHash = ? WHERE uid = ?", Crypto::Sha256(signInId), uid);
    Execute(_database, "DELETE FROM tokens WHERE uid = ?", uid);
    Execute(_database, "DELETE FROM transferCodes WHERE uid = ?", uid);
}

void Store::AddToken(const std::string& token, const Pass& pass)
{
    Execute(_database, "INSERT INTO tokens VALUES (?, ?, ?)", Crypto::Sha256(token), pass.uid,
            pass.expiresAt.milliseconds);
}

void Store::DeleteTokensExpiredBefore(DateTime moment, int most)
{
    // The subquery carries the order and the limit because a plain DELETE takes them only in
    // specially built SQLite libraries. With `most` at 16 and 40 rows due, 16 go now and 24 wait
    // for later calls.
    Execute(_database,
            "DELETE FROM tokens WHERE hash IN (SELECT hash FROM tokens WHERE expiresAt < ? ORDER BY expiresAt LIMIT ?)",
            moment.milliseconds, most);
}

std::optional<Store::Pass> Store::FindToken(const std::string& token)
{
    return SelectOne(_database, ReadPass, "SELECT * FROM tokens WHERE hash = ?", Crypto::Sha256(token));
}

void Store::SetTransferCode(const std::string& code, const Pass& pass)
{
    // REPLACE removes the account's earlier row because uid is unique in this table, not only the
    // hash.
    Execute(_database, "REPLACE INTO transferCodes VALUES (?, ?, ?)", Crypto::Sha256(code), pass.uid,
            pass.expiresAt.milliseconds);
}

std::optional<Store::Pass> Store::FindTransferCode(const std::string& code)
{
    return SelectOne(_database, ReadPass, "SELECT * FROM transferCodes WHERE hash = ?", Crypto::Sha256(code));
}

void Store::SaveDeal(const std::string& uid, const std::string& key, const Deal& deal, DateTime madeAt)
{
    Execute(_database, "INSERT INTO deals VALUES (?, ?, ?, ?, ?)", uid, key, deal.request, deal.answer,
            madeAt.milliseconds);
}

std::optional<Store::Deal> Store::FindDeal(const std::string& uid, const std::string& key)
{
    const auto read = [](SQLite::Statement& row) {
        return Deal{.request = row.getColumn(0).getString(), .answer = row.getColumn(1).getString()};
    };
    return SelectOne(_database, read, "SELECT request, answer FROM deals WHERE uid = ? AND dealKey = ?", uid, key);
}

void Store::DeleteDealsMadeBefore(DateTime moment, int most)
{
    // This needs the implicit rowid, which the table would lose if it were declared WITHOUT ROWID.
    Execute(_database,
            "DELETE FROM deals WHERE rowid IN (SELECT rowid FROM deals WHERE madeAt < ? ORDER BY madeAt LIMIT ?)",
            moment.milliseconds, most);
}

void Store::SaveRun(const std::string& uid, const std::string& gameId, const Run& run)
{
    Execute(_database, "REPLACE INTO runs VALUES (?, ?, ?, ?, ?)", uid, gameId, run.theme, run.eliteLevel,
            int{run.reported});
}

std::optional<Store::Run> Store::FindRun(const std::string& uid, const std::string& gameId)
{
    return SelectOne(_database, ReadRun, "SELECT * FROM runs WHERE uid = ? AND gameId = ?", uid, gameId);
}

bool Store::OfferScore(const std::string& uid, int theme, int score)
{
    // The bare `score` is the stored one. A first score of 500 is inserted and gives true; then
    // 400 or another 500 changes no row and gives false, and 700 replaces it and gives true.
    return Execute(_database,
                   "INSERT INTO scores VALUES (?1, ?2, ?3) "
                   "ON CONFLICT (uid, theme) DO UPDATE SET score = ?3 WHERE score < ?3",
                   uid, theme, score) > 0;
}

std::vector<RankingData> Store::TopScores(int theme, int count)
{
    // Scores of 90, 90 and 70 get places 1, 1 and 3. The name settles the order within a place,
    // and the limit counts rows, so it may cut a tie in two.
    SQLite::Statement statement(_database, "SELECT * FROM ranking WHERE theme = ? ORDER BY place, name LIMIT ?");
    SQLite::bind(statement, theme, count);
    std::vector<RankingData> rows;
    while (statement.executeStep())
        rows.push_back(ReadScore(statement));
    return rows;
}

std::optional<RankingData> Store::FindScore(const std::string& uid, int theme)
{
    // The uid filters the finished view, so the place is still counted among all scores of the
    // theme.
    return SelectOne(_database, ReadScore, "SELECT * FROM ranking WHERE uid = ? AND theme = ?", uid, theme);
}

} // namespace ox::server
