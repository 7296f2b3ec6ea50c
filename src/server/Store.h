#pragma once

#include "server/Account.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Transaction.h>

namespace ox::server
{

/// The database. It takes sign-in ids, tokens and transfer codes in the clear, and keeps only their hashes.
class Store
{
public:
    /// Whose a token or a transfer code is, and until when.
    struct Pass
    {
        std::string uid;
        DateTime expiresAt;
    };

    /// What was agreed when a run started.
    struct Run
    {
        int theme = 0;
        /// The plain sum of its elite settings.
        int eliteLevel = 0;
        bool reported = false;
    };

    Store(const std::string& folder, bool replacesDamaged);

    /// Keeps what `work` changes only if it returns.
    void Transact(const auto& work)
    {
        SQLite::Transaction transaction(_database, SQLite::TransactionBehavior::IMMEDIATE);
        work();
        transaction.commit();
    }

    std::optional<std::string> FindUidBySignIn(const std::string& signInId);
    std::optional<std::string> FindUidByName(const std::string& name);
    void AddAccount(const std::string& signInId, const Account& account);
    Account LoadAccount(const std::string& uid);
    bool HasAccount(const std::string& uid);
    /// Does nothing for an account that was deleted.
    void SaveAccount(const Account& account);
    /// With all that belongs to it.
    void DeleteAccount(const std::string& uid);
    /// Hands the account to another sign-in id, and ends its tokens and its transfer code.
    void MoveAccount(const std::string& uid, const std::string& signInId);

    void AddToken(const std::string& token, const Pass& pass);
    /// Forgets at most `most` tokens of any account, the longest expired first.
    void DeleteTokensExpiredBefore(DateTime moment, int most);
    std::optional<Pass> FindToken(const std::string& token);
    /// Replaces the account's former code.
    void SetTransferCode(const std::string& code, const Pass& pass);
    std::optional<Pass> FindTransferCode(const std::string& code);

    /// A deal's answer, kept under the key that the game gave it.
    struct Deal
    {
        /// Method, path and a digest of the body, so that a key given again to another request is told apart.
        std::string request;
        std::string answer;
    };
    void SaveDeal(const std::string& uid, const std::string& key, const Deal& deal, DateTime madeAt);
    std::optional<Deal> FindDeal(const std::string& uid, const std::string& key);
    /// Forgets at most `most` deals, the oldest first.
    void DeleteDealsMadeBefore(DateTime moment, int most);

    void SaveRun(const std::string& uid, const std::string& gameId, const Run& run);
    std::optional<Run> FindRun(const std::string& uid, const std::string& gameId);

    /// Keeps the account's best score of the theme. True when this is it.
    bool OfferScore(const std::string& uid, int theme, int score);
    /// Best first. Equal scores share a rank.
    std::vector<RankingData> TopScores(int theme, int count);
    std::optional<RankingData> FindScore(const std::string& uid, int theme);

private:
    SQLite::Database _database;
};

} // namespace ox::server
