/*
 * Runs each request, and each direct account edit, under one lock and inside one store
 * transaction. `Run` builds the `Call` that the work draws on; `Answer` turns exceptions into
 * failure answers, while the account methods let them reach their caller.
 */
#include "server/GameServer.h"

#include "engine/core/Log.h"
#include "server/Routes.h"
#include "server/calls/Calls.h"
#include "server/rules/CatchUp.h"

#include <random>

namespace ox::server
{

GameServer::GameServer(const ServerOptions& options)
    : _tuning(Tuning::Load()), _store(std::make_unique<Store>(options.dataDir, options.replacesDamagedDatabase)),
      _random(options.seed.value_or(std::random_device()()))
{
}

// Defined here because the header only declares `Store`, and destroying the pointer needs the full
// type.
GameServer::~GameServer() = default;

void GameServer::Run(const Request& request, const std::function<void(Call&)>& work)
{
    // The mutex is not recursive, so `work` must not call back into this server. The `Call` is
    // built after locking, so its `now` leaves out the time spent waiting.
    const std::scoped_lock lock(_busy);
    Call call{request, *_store, _tuning, _random};
    _store->Transact([&] { work(call); });
}

std::string GameServer::Answer(const Request& request, bool* replayed)
{
    try
    {
        std::string answer;
        Run(request, [&](Call& call) {
            answer = Route(call);
            if (replayed)
                *replayed = call.replayed;
        });
        // Reached only once the transaction has ended without throwing, so a failure there
        // replaces an answer already made.
        return answer;
    }
    catch (Refusal refusal)
    {
        return FailureAnswer(refusal);
    }
    catch (const std::exception& fault)
    {
        Log::Error("The server failed at {} {}: {}", request.method, request.path, fault.what());
        return FailureAnswer(Refusal::ServerFault);
    }
}

void GameServer::CreateAccount(const std::string& signInId, const std::string& name)
{
    const RegisterRequestModel registration{
        .id = signInId, .userName = name, .fortrelName = name, .kingPostfix = 1, .fortrelPostfix = 1};
    try
    {
        Run({}, [&](Call& call) { OpenAccount(call, registration); });
    }
    catch (Refusal refusal)
    {
        throw std::invalid_argument(MessageKey(refusal));
    }
}

Account GameServer::ReadAccount(const std::string& signInId)
{
    Account copy;
    // Reading goes through an edit, so it also brings the account up to date and saves it.
    EditAccount(signInId, [&](Account& account) { copy = account; });
    return copy;
}

void GameServer::EditAccount(const std::string& signInId, const std::function<void(Account&)>& edit)
{
    Run({}, [&](Call& call) {
        const std::optional<std::string> uid = call.store.FindUidBySignIn(signInId);
        if (!uid)
            throw std::invalid_argument(MessageKey(Refusal::UnknownAccount));
        Account account = call.store.LoadAccount(*uid);
        // Runs before `edit`, which thus sees the account as of now. If `edit` throws, the save is
        // skipped.
        CatchUp(call, account);
        edit(account);
        call.store.SaveAccount(account);
    });
}

} // namespace ox::server
