/*
 * Drives Http against real servers on the loopback interface, from plain exchanges to missed
 * deadlines and names that never resolve. A request goes out through Http::Send, a handler on a
 * server thread answers it, and the waiting task gets the answer in a frame: time moves on,
 * Http::Poll runs, then Tasks::Resume. Interceptors can answer in the server's place or hold
 * answers back. Frame steps time by a chosen amount, while FramesUntilDone also lets real time
 * pass.
 */
#include "engine/platform/Http.h"
#include "engine/core/Time.h"
#include "engine/platform/Files.h"
#include "engine/platform/HeldWriter.h"
#include "engine/platform/PlatformFixture.h"
#include "engine/platform/SilentResolver.h"
#include "support/TricklingServer.h"

#include <httplib.h>
#include <openssl/x509.h>

#include <chrono>
#include <future>

namespace ox
{
namespace
{
/// Serves on a free loopback port for as long as it lives.
class Serving
{
public:
    // The port is declared before the thread, so it is bound and known before the thread starts to
    // listen. The server is held by reference and must outlive this object.
    explicit Serving(httplib::Server& server)
        : port(server.bind_to_any_port("127.0.0.1")), _server(server),
          _thread([&server] { server.listen_after_bind(); })
    {
        while (!server.is_running())
            std::this_thread::yield();
    }

    ~Serving()
    {
        _server.stop();
        _thread.join();
    }

    const int port;

private:
    httplib::Server& _server;
    std::thread _thread;
};

class HttpTest : public PlatformFixture
{
protected:
    HttpTest()
    {
        const auto echo = [this](const httplib::Request& request, httplib::Response& response) {
            ++served;
            response.status = request.has_param("status") ? std::stoi(request.get_param_value("status")) : 200;
            // Set on every answer, so that ?status=302 forms a complete redirect; a client that
            // followed it would report 200 from /echo instead.
            response.set_header("Location", "/echo");
            response.body = request.method + "|" + request.get_header_value("token") + "|" + request.body;
        };
        server.Get("/echo", echo).Post("/echo", echo).Delete("/echo", echo);
        // A promise gives out its future once, so only the first /stall request of a test is held,
        // until the destructor sets the promise.
        server.Get("/stall", [this](const auto&, auto&) { release.get_future().wait(); });
        _serving.emplace(server);
    }

    /// The server stops only once its handlers have returned and the client has hung up.
    ~HttpTest() override
    {
        // Must come before _serving is destroyed: a handler still waiting on the promise would
        // keep the server's thread from ending, and the join would never return.
        release.set_value();
        Restart();
    }

    std::string Url(const std::string& path) const
    {
        return fmt::format("http://127.0.0.1:{}{}", _serving->port, path);
    }

    // The order matters: time moves first so that Poll can see which delays and deadlines have
    // passed, and tasks resume last so that they can take what Poll handed over.
    static void Frame(float seconds = 0.01f)
    {
        Time::Advance(seconds);
        Http::Poll();
        Tasks::Resume();
    }

    // Even a settled exchange leaves its task unfinished; the answer is handed over in the frame
    // that follows.
    static HttpResponse Exchange(HttpRequest request)
    {
        const auto task = Http::Send(Owner::Process(), std::move(request));
        Http::Settle();
        EXPECT_FALSE(task.IsDone());
        Frame();
        return task.result();
    }

    httplib::Server server;
    std::atomic<int> served = 0;
    std::promise<void> release;

private:
    // Declared last so that it is destroyed first, while the server, counter and promise that its
    // handlers use still exist.
    std::optional<Serving> _serving;
};
} // namespace

TEST_F(HttpTest, CarriesMethodHeadersAndBody)
{
    EXPECT_EQ(Exchange({.url = Url("/echo"), .headers = {{"token", "abc"}}, .body = "unsent"}).text, "GET|abc|");
    EXPECT_EQ(Exchange({.method = "POST", .url = Url("/echo")}).text, "POST||");
    EXPECT_EQ(Exchange({.method = "DELETE", .url = Url("/echo"), .body = "{\"a\":\"한\"}"}).text,
              "DELETE||{\"a\":\"한\"}");
}

TEST_F(HttpTest, HandsOverErrorPagesAndRedirectsAsTheyAre)
{
    const HttpResponse failure = Exchange({.url = Url("/echo?status=500")});
    EXPECT_TRUE(failure.isHttpError() && !failure.isNetworkError());
    EXPECT_EQ(failure.text, "GET||");
    EXPECT_EQ(Exchange({.url = Url("/echo?status=302")}).status, 302);
}

TEST_F(HttpTest, EveryBrokenExchangeEndsAsANetworkError)
{
    // Each request breaks for another reason. The file really exists, so reading it would give
    // text; the echo's "GET||" has 5 bytes against a limit of 2; /stall outlasts a read timeout of
    // 1 s.
    const HttpRequest requests[] = {
        {.url = "http://127.0.0.1:1/refused"},
        {.url = "file://" + folder.Write("secret", "text")},
        {.url = Url("/echo"), .headers = {{"token", "a\r\nInjected: 1"}}},
        {.url = Url("/echo"), .maxAnswerBytes = 2},
        {.url = Url("/stall"), .readTimeoutSeconds = 1},
    };
    for (const HttpRequest& request : requests)
    {
        const HttpResponse response = Exchange(request);
        EXPECT_TRUE(response.isNetworkError() && response.text.empty() && !response.error.empty()) << request.url;
    }
}

TEST_F(HttpTest, AnExchangeEndsAtItsDeadlineHoweverSteadilyTheServerTalks)
{
    // Some byte comes every 0.2 s, far within the silence that is allowed; the whole answer would take 8 s.
    const TricklingServer trickling(0.2f, 40);
    // Exchange moves game time by just 0.01 s, so this deadline of 1 s has to be kept in real
    // time.
    const HttpResponse trickled = Exchange({.url = "http://" + trickling.host() + "/", .deadlineSeconds = 1});
    EXPECT_TRUE(trickled.isNetworkError());
    EXPECT_EQ(trickled.error, Http::TookTooLong);

    // An answer held back past the deadline is lost in the same way.
    Http::Intercept({.afterAnswer = [](HttpExchange& exchange) { exchange.delaySeconds = 5; }});
    const auto held = Http::Send(Owner::Process(), {.url = Url("/echo"), .deadlineSeconds = 2});
    Http::Settle();
    // Here game time decides: at 1.9 s the deadline of 2 s is still ahead, at 2.1 s it has passed,
    // long before the delay of 5 s would let the answer through.
    Frame(1.9f);
    EXPECT_FALSE(held.IsDone());
    Frame(0.2f);
    EXPECT_EQ(held.result().error, Http::TookTooLong);
    EXPECT_EQ(served, 1);
}

TEST_F(HttpTest, RefusesACertificateThatNobodyVouchesFor)
{
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same name and the key signs its own certificate, so no chain
    // leads to a known authority.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    httplib::SSLServer impostor(certificate.get(), key.get());
    const Serving serving(impostor);

    const HttpResponse response = Exchange({.url = fmt::format("https://127.0.0.1:{}/", serving.port)});
    EXPECT_TRUE(response.isNetworkError());
    // The reason is checked as well, since a refused connection would be a network error too.
    EXPECT_NE(response.error.find("certificate"), std::string::npos) << response.error;
}

TEST_F(HttpTest, PollingAloneAnswersOneRequestWhileAnotherStalls)
{
    const auto stalled = Http::Send(Owner::Process(), {.url = Url("/stall")});
    const auto quick = Http::Send(Owner::Process(), {.url = Url("/echo")});
    while (!quick.IsDone())
        Frame();
    EXPECT_EQ(quick.result().status, 200);
    EXPECT_TRUE(stalled.IsRunning());
}

TEST_F(HttpTest, ARequestGoesOutButNeverReachesADestroyedOwner)
{
    auto owner = std::make_unique<Object>();
    const auto task = Http::Send(*owner, {.url = Url("/echo")});
    owner.reset();
    Http::Settle();
    Frame();
    EXPECT_EQ(served, 1);
    EXPECT_FALSE(task.IsDone());
    EXPECT_EQ(Http::pendingCount(), 0);
}

TEST_F(HttpTest, AnInterceptorCanAnswerGarbleAndDelay)
{
    // A response set before sending takes the place of the exchange, so the server counts nothing,
    // yet afterAnswer still runs on it and can alter the text and hold it back.
    Http::Intercept({.beforeSend = [](HttpExchange& exchange) { exchange.response = {.status = 200, .text = "made"}; },
                     .afterAnswer =
                         [](HttpExchange& exchange) {
                             exchange.response->text += " up";
                             exchange.delaySeconds = 3;
                         }});
    const auto task = Http::Send(Owner::Process(), {.url = Url("/echo")});
    Frame(2.9f);
    EXPECT_FALSE(task.IsDone());
    Frame(0.2f);
    EXPECT_EQ(task.result().text, "made up");
    EXPECT_EQ(served, 0);
}

// A request that may change what the server holds leaves only once the preferences are on disk as the frames before
// it left them, however busy the disk; one that only asks does not wait for them.
TEST_F(HttpTest, AChangeLeavesOnlyOnceThePreferencesAreOnDisk)
{
    const std::string file = folder.path() + "/preferences.json";
    std::vector<std::string> onDisk;
    Http::Intercept({.beforeSend = [&](HttpExchange& exchange) {
        onDisk.push_back(exchange.request.method + " " + Files::Read(file).value_or("nothing"));
        exchange.response = {.status = 200};
    }});
    Preferences::Open(folder.path());
    HeldWriter writer;
    Preferences::Set("a", "1");
    const auto asking = Http::Send(Owner::Process(), {.url = Url("/echo")});
    const auto changing = Http::Send(Owner::Process(), {.method = "POST", .url = Url("/echo")});
    Preferences::WriteBehind();
    // The writing thread must be standing at the held write before the frame starts. The GET then
    // finds no file, while the POST waits for the write, and that wait makes HeldWriter let it go.
    writer.AwaitWrites(1);
    Frame();
    EXPECT_EQ(onDisk, (std::vector<std::string>{"GET nothing", R"(POST {"a":"1"})"}));
    EXPECT_EQ(writer.waits(), 1);
}
} // namespace ox

namespace ox
{
namespace
{
using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// Runs frames of real time until the task is done, or for that long at most. Gives the longest frame, in seconds.
double FramesUntilDone(const Task<HttpResponse>& task, double mostSeconds)
{
    double longest = 0;
    for (const Clock::time_point start = Clock::now(); !task.IsDone() && SecondsSince(start) < mostSeconds;)
    {
        const Clock::time_point frame = Clock::now();
        Time::Advance(0.01f);
        Http::Poll();
        Tasks::Resume();
        // Taken before the sleep, so the figure covers the frame's own calls and not the pause.
        longest = std::max(longest, SecondsSince(frame));
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return longest;
}
} // namespace

TEST_F(HttpTest, ANameThatIsNeverLookedUpBlocksNoFrameAndTheCallStillEndsByItsDeadline)
{
    constexpr double FrameSeconds = 0.25;
    const SilentResolver silent;
    const std::string url = std::string("http://game") + SilentResolver::Domain + "/";
    const int heldBefore = SilentResolver::lookupsHeld();

    const Clock::time_point start = Clock::now();
    const auto lost = Http::Send(Owner::Process(), {.url = url, .deadlineSeconds = 1});
    // The lookup is held for up to 4 s and the loop gives up after 3 s, so a finished task points
    // to the deadline of 1 s.
    EXPECT_LT(FramesUntilDone(lost, 3), FrameSeconds);
    ASSERT_TRUE(lost.IsDone());
    EXPECT_EQ(lost.result().error, Http::TookTooLong);
    EXPECT_LT(SecondsSince(start), 1.5);

    // A call still looking its name up when the engine ends does not hold up the end.
    const auto unended = Http::Send(Owner::Process(), {.url = url});
    FramesUntilDone(unended, 0.3);
    // The count runs from the start of the program, hence the difference: one lookup for each of
    // the two calls.
    EXPECT_EQ(SilentResolver::lookupsHeld(), heldBefore + 2);
    const Clock::time_point end = Clock::now();
    // The silence is still on here, so an end that waited for the lookup would take seconds.
    Restart();
    EXPECT_LT(SecondsSince(end), FrameSeconds);
}

TEST_F(HttpTest, ADeadlineOfUnderAMillisecondIsStillADeadline)
{
    // 0.0004 s is 0.4 ms, which cut to whole milliseconds would be 0; it must not pass for no
    // deadline at all. The handler of /stall gives no answer before the test ends.
    const auto task = Http::Send(Owner::Process(), {.url = Url("/stall"), .deadlineSeconds = 0.0004f});
    FramesUntilDone(task, 3);
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(task.result().error, Http::TookTooLong);
}
} // namespace ox
