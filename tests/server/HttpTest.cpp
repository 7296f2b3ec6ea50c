/*
 * Tests the server from outside, over real sockets and as a separate process. Exchange sends raw
 * bytes on a connection of its own, so malformed requests reach the server unaltered, and Message
 * builds the well-formed ones. The first tests run a LocalServer inside the test process, while
 * Program starts the server's executable, so that it can be killed and its data opened again by a
 * second one.
 */
#include "engine/core/Format.h"
#include "engine/core/JsonRecord.h"
#include "server/LocalServer.h"
#include "support/Paths.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <thread>

namespace ox::server
{
namespace
{

int PortOf(const std::string& host)
{
    return ParseInt(Split(host, ':').back()).value();
}

/// Sends the bytes as they are, and gives the body of the answer; null when it is not JSON.
Json Exchange(const std::string& host, const std::string& bytes)
{
    const int peer = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{AF_INET, htons(PortOf(host)), {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(peer, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // The server may answer and close before it has read an oversized request; without
    // MSG_NOSIGNAL, writing on would then end the test process with SIGPIPE.
    send(peer, bytes.data(), bytes.size(), MSG_NOSIGNAL);

    std::string answer;
    char piece[4096];
    // Reads until the other side closes, so the server must close the connection after its answer
    // or this loop would wait on.
    for (ssize_t count; (count = recv(peer, piece, sizeof piece, 0)) > 0;)
        answer.append(piece, count);
    close(peer);
    // The body is whatever follows the last line feed, which works as long as the JSON is written
    // on a single line.
    return Json::TryParse(Split(answer, '\n').back()).value_or(Json());
}

std::string Message(std::string_view call, const std::string& token = "", const std::string& body = "")
{
    return Format("{0} HTTP/1.1\r\naccessToken: {1}\r\nContent-Length: {2}\r\n\r\n{3}", call, token, body.size(), body);
}

std::string TokenFor(const std::string& host)
{
    return Exchange(host, Message("GET /auth?id=ada"))["accessToken"].AsString();
}

const std::string Registration = ToJson(RegisterRequestModel{0, "ada", "Ada", "Keep", 1, 1});

TEST(ServerOverHttp, AnswersAnyRequestWithJson)
{
    const TempDir folder;
    const LocalServer server({folder.path()});
    // Trailing spaces keep the JSON valid, so the body can be refused only for its size.
    const std::string padded = Registration + std::string(300'000, ' ');
    // A chunked body does not announce its total length, so the size limit has to hold while it is
    // being read.
    const auto chunked = [](const std::string& body) {
        return (testing::Message() << "POST /auth/register HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n"
                                   << std::hex << body.size() << "\r\n"
                                   << body << "\r\n0\r\n\r\n")
            .GetString();
    };
    // The order matters at the end: the padded registrations must fail without creating "ada", or
    // the last case could not answer 200.
    const std::pair<std::string, int> cases[] = {
        {"nonsense\r\n\r\n", 400},
        {Message("PATCH /player"), 400},
        {Message("GET /" + std::string(9000, 'x')), 400},
        {Message("POST /" + std::string(8000, 'x'), "", "{}"), 400},
        {Message("GET /auth?id=%ff%00%"), 404},
        {"POST /game/revive HTTP/1.1\r\n\r\n", 401},
        {"POST /shop HTTP/1.1\r\nContent-Type: multipart/form-data\r\nContent-Length: 0\r\n\r\n", 400},
        {Message("POST /auth/register", "", std::string(100'000, '[') + std::string(100'000, ']')), 400},
        {Message("POST /auth/register", "", padded), 400},
        {chunked(padded), 400},
        {chunked(Registration), 200},
    };
    for (const auto& [bytes, code] : cases)
        EXPECT_EQ(Exchange(server.host(), bytes)["code"].Dump(), ToString(code)) << bytes.substr(0, 60);
}

TEST(ServerOverHttp, CallsAtTheSameTimeSpendNoCoinTwice)
{
    const TempDir folder;
    LocalServer server({folder.path()});
    server.CreateAccount("ada");
    // Pays for seven revivals at 5 cash each, so of the twelve callers five must be refused.
    server.EditAccount("ada", [](Account& account) { account.cash = 7 * 5; });
    const std::string revive = Message("POST /game/revive", TokenFor(server.host()));

    std::atomic<int> granted = 0;
    {
        // The threads join at the end of this block, so `granted` is final when it is checked.
        std::vector<std::jthread> callers;
        for (int i = 0; i < 12; ++i)
            callers.emplace_back([&] { granted += Exchange(server.host(), revive)["code"] == Json(200); });
    }
    EXPECT_EQ(granted, 7);
    EXPECT_EQ(server.ReadAccount("ada").cash, 0);
}

TEST(ServerOverHttp, DoesNotStartOnATakenPortOrADamagedDatabase)
{
    const TempDir folder, damaged;
    const LocalServer first({folder.path()});
    EXPECT_THROW(LocalServer({folder.path(), PortOf(first.host())}), std::runtime_error);

    const std::string file = damaged.Write("server.sqlite", std::string(5000, 'x'));
    EXPECT_THROW(LocalServer({damaged.path()}), std::runtime_error);
    // A file that is no database must be left as it was, not replaced by a new, empty one.
    EXPECT_EQ(std::filesystem::file_size(file), 5000u);
}

/// The server as a process of its own.
class Program
{
public:
    explicit Program(const std::string& dataDir)
    {
        const auto path = std::filesystem::read_symlink("/proc/self/exe").replace_filename("oxbrell-server");
        // The shell prints its own process id and exec then keeps that id for the server, so
        // signals reach the server and not a shell around it. Port 0 lets the system choose a free
        // port.
        _output = popen(Format("echo $$; exec '{0}' --port 0 --data-dir '{1}' --content '{2}' 2>/dev/null",
                               path.string(), dataDir, SourcePath("content"))
                            .c_str(),
                        "r");
        char announced[32] = "";
        // Waits for the id and then for the announced address, so the server is listening once the
        // constructor is done.
        EXPECT_EQ(fscanf(_output, "%d listening on %31s", &_id, announced), 2);
        host = announced;
    }
    ~Program() { End(SIGKILL); }

    /// The status as `waitpid` gives it.
    int End(int signal)
    {
        // Makes a second End harmless, as when the destructor follows an explicit call. The check
        // of the id matters because kill with 0 or -1 would signal whole groups of processes.
        if (!_output || _id <= 0)
            return -1;
        kill(_id, signal);
        return pclose(std::exchange(_output, nullptr));
    }

    std::string host;

private:
    FILE* _output = nullptr;
    int _id = 0;
};

TEST(ServerProgram, KeepsWhatItAnsweredThroughAKillAndEndsCleanlyWhenAsked)
{
    const TempDir folder;
    // The folder "new" does not exist yet, so the server has to create it.
    Program first(folder.path() + "/new");
    ASSERT_TRUE(first.host.starts_with("127.0.0.1:"));
    Exchange(first.host, Message("POST /auth/register", "", Registration));
    const std::string token = TokenFor(first.host);
    EXPECT_EQ(Exchange(first.host, Message("POST /player/building/point", token))["code"].AsInt(), 200);
    // SIGKILL leaves no time to write anything, so the point must have been stored before its
    // answer was sent.
    first.End(SIGKILL);

    Program second(folder.path() + "/new");
    // The token comes from the first process, so sign-ins must outlive a restart as well.
    EXPECT_EQ(Exchange(second.host, Message("GET /player/building", token))["buildingPoint"].AsInt(), 1);
    // A status of 0 means a normal exit with code 0; a process ended by the signal itself would
    // give another value.
    EXPECT_EQ(second.End(SIGTERM), 0);
}

} // namespace
} // namespace ox::server
