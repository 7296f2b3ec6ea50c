/*
 * Runs a GameServer inside the test process on a database in a temporary folder, and turns short
 * call strings into requests. SignIn keeps the id and token that later calls, account() and Edit
 * use, so it decides which player a test acts as. Restart replaces the server but keeps folder and
 * clock; Wait moves the clock.
 */
#include "server/ServerFixture.h"

#include "engine/core/Format.h"

namespace ox::server
{

ServerFixture::ServerFixture()
{
    WallClock::Set(*DateTime::Parse("2030-03-04T09:00:00Z"));
    Restart();
    server->CreateAccount(SignInId, "Ada");
    SignIn(SignInId);
}

ServerFixture::~ServerFixture()
{
    WallClock::Release();
}

std::string ServerFixture::Answer(std::string_view call, std::string body)
{
    // "GET /game/ranking?useCache=True&theme=1" becomes four words: method, path and two
    // parameters. A parameter without "=" makes at(1) throw.
    const std::vector<std::string> words = SplitWords(Replace(Replace(call, "?", " "), "&", " "));
    Request request{
        .method = words.at(0), .path = words.at(1), .accessToken = token, .dealKey = dealKey, .body = std::move(body)};
    for (std::size_t i = 2; i < words.size(); ++i)
        request.query.emplace(Split(words[i], '=').at(0), Split(words[i], '=').at(1));
    return server->Answer(request);
}

testing::AssertionResult ServerFixture::RefusedText(Refusal reason, std::string_view call, std::string body)
{
    // The whole account is compared as JSON, so a refusal that changes any serialised field fails.
    const std::string before = ToJson(account());
    const std::string answer = Answer(call, body);
    if (answer != FailureAnswer(reason))
        return testing::AssertionFailure() << call << " " << body << " was answered " << answer;
    if (ToJson(account()) != before)
        return testing::AssertionFailure() << call << " was refused, but changed the account";
    return testing::AssertionSuccess();
}

void ServerFixture::SignIn(const std::string& id)
{
    signedIn = id;
    token = Ask<AuthResponseModel>("GET /auth?id=" + id).accessToken;
}

void ServerFixture::Restart()
{
    // emplace destroys the old server before it builds the new one, so the two never have the
    // database open together.
    server.emplace(ServerOptions{.dataDir = folder.path(), .seed = 1});
}

void ServerFixture::Wait(TimeSpan span)
{
    WallClock::Advance(span);
    // A long wait outlives the token, so a new one is fetched.
    SignIn(signedIn);
}

FinishedRun ServerFixture::Play(int theme, int stages, std::array<int, EliteSettingCount> elite)
{
    // These cover the 5 hearts a start takes. The start sends only the sum of the settings; the
    // report carries all four.
    Edit([](Account& account) { account.heart += 5; });
    const GameStartRequestModel start{.theme = theme, .eliteLevel = elite[0] + elite[1] + elite[2] + elite[3]};
    return {{.gameId = Ask<GameStartResponseModel>("POST /game/start", start).gameId,
             .theme = theme,
             .stage = stages,
             .win = stages == AllStages,
             .eliteValueSum = elite[0],
             .eliteLevel = elite[1],
             .eliteBossItem = elite[2],
             .eliteKillHeart = elite[3]}};
}

} // namespace ox::server
