#pragma once

#include "engine/core/JsonRecord.h"
#include "server/GameServer.h"
#include "server/Refusal.h"
#include "server/rules/FinishedRun.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

namespace ox::server
{

/// The rules without HTTP, on a stopped clock, with the new player "Ada" signed in.
class ServerFixture : public testing::Test, public LoggedErrors
{
public:
    static constexpr const char* SignInId = "sign-in-of-ada";

    ServerFixture();
    ~ServerFixture() override;

    /// `call` reads like "GET /game/ranking?theme=1".
    std::string Answer(std::string_view call, std::string body = "");

    /// The answer to a call that must succeed.
    template <class Model = ResponseModel, class Body = ResponseModel>
    Model Ask(std::string_view call, const Body& body = {})
    {
        const Model answer = FromJson<Model>(Answer(call, ToJson(body))).value();
        EXPECT_EQ(answer.code, ResponseCode::Success) << call << ": " << answer.msg;
        return answer;
    }

    /// Whether the call fails for that reason and leaves the account as it was.
    template <class Body = ResponseModel>
    testing::AssertionResult Refused(Refusal reason, std::string_view call, const Body& body = {})
    {
        return RefusedText(reason, call, ToJson(body));
    }
    testing::AssertionResult RefusedText(Refusal reason, std::string_view call, std::string body);

    void SignIn(const std::string& id);
    void Restart();
    /// Moves the clock on. The player signs in again.
    void Wait(TimeSpan span);
    Account account() { return server->ReadAccount(signedIn); }
    void Edit(const std::function<void(Account&)>& edit) { server->EditAccount(signedIn, edit); }
    const Tuning& tuning() const { return server->tuning(); }

    /// Starts a run, with hearts given for it, and makes the report of its end after so many stages.
    FinishedRun Play(int theme, int stages, std::array<int, EliteSettingCount> elite = {});
    GameResponseModel Report(const FinishedRun& run) { return Ask<GameResponseModel>("POST /game/complete", run); }

    static constexpr int AllStages = 20;

    TempDir folder;
    std::optional<GameServer> server;
    std::string signedIn;
    std::string token;
    /// Sent with every call while it is not empty.
    std::string dealKey;
};

} // namespace ox::server
