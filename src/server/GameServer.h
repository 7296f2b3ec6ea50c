#pragma once

#include "engine/core/Random.h"
#include "server/Account.h"
#include "server/Request.h"
#include "server/ServerOptions.h"
#include "server/Tuning.h"

#include <functional>
#include <memory>
#include <mutex>

namespace ox::server
{

class Store;
struct Call;

/// The rules of the game server, from request to answer. Any thread may call it; calls run one at a time.
/// Its clock is `DateTime::Now`, and its tables are those of the present content folder.
class GameServer
{
public:
    explicit GameServer(const ServerOptions& options);
    ~GameServer();

    /// The answer as JSON, whatever the request. A call that fails changes nothing. `replayed`, if given, tells
    /// whether it is a deal's answer given again from the record of its first sending.
    std::string Answer(const Request& request, bool* replayed = nullptr);

    // For tests and tools: no request leads to these. They throw when the id is taken or unknown.

    /// Registers a new player, with that name for king and fortrel.
    void CreateAccount(const std::string& signInId, const std::string& name = "Tester");
    Account ReadAccount(const std::string& signInId);
    /// Changes an account behind the player's back. The game sees it at its next fetch.
    void EditAccount(const std::string& signInId, const std::function<void(Account&)>& edit);

    const Tuning& tuning() const { return _tuning; }

private:
    /// Runs `work` alone and as one transaction.
    void Run(const Request& request, const std::function<void(Call&)>& work);

    const Tuning _tuning;
    std::mutex _busy;
    std::unique_ptr<Store> _store;
    RandomStream _random;
};

} // namespace ox::server
