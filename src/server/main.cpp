#include "engine/core/Log.h"
#include "engine/platform/Content.h"
#include "server/LocalServer.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>

namespace ox::server
{
namespace
{

void ServeUntilSignalled(const ServerOptions& options)
{
    // Blocked before any thread starts, so that they all leave these signals to the wait below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const LocalServer server(options);
    std::cout << "listening on " << server.host() << std::endl;

    int received = 0;
    sigwait(&stopSignals, &received);
}

} // namespace
} // namespace ox::server

int main(int argc, char** argv)
{
    ox::server::ServerOptions options;
    std::string contentDir;

    CLI::App app("The Oxbrell game server, for players on this machine.", "oxbrell-server");
    app.add_option("--port", options.port, "The loopback port; 0, the default, picks a free one")
        ->check(CLI::Range(0, 65535));
    app.add_option("--data-dir", options.dataDir, "The folder of the database")->required();
    app.add_option("--content", contentDir, "The content folder, in place of the packaged one");
    app.add_option("--seed", options.seed, "Makes offers, boxes and missions repeat");
    CLI11_PARSE(app, argc, argv);

    // Only errors are worth printing beside the line that names the port.
    ox::Log::SetEnabled(false);
    const bool served = ox::Log::Guard([&] {
        ox::Content::SetRoot(contentDir);
        ox::server::ServeUntilSignalled(options);
    });
    return served ? EXIT_SUCCESS : EXIT_FAILURE;
}
