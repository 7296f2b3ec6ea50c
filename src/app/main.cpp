#include "account/player/ISceneController.h"
#include "app/CommandLine.h"
#include "app/Startup.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "server/LocalServer.h"

#include <csignal>
#include <iostream>

namespace ox
{
namespace
{
/// Broken content ends the game. Whatever fails after it is only a consequence, so its message stays the last.
void QuitWhenFatal(Log::Level level, std::string_view)
{
    if (level != Log::Level::Fatal)
        return;
    Log::SetSilent(true);
    Application::Quit(EXIT_FAILURE);
}

int Play(const CommandLine& line)
{
    Engine engine(line.engine);
    PrepareGame();
    const Log::Listener listener(QuitWhenFatal);
    Application::ConnectToDesktop();

    std::optional<server::LocalServer> localServer;
    if (line.server)
        UseServer(*line.server);
    else if (!HasProductionServer())
    {
        localServer.emplace(server::ServerOptions{
            .dataDir = Application::dataDir(), .replacesDamagedDatabase = true, .seed = line.engine.seed});
        UseServer({localServer->host()});
    }
    if (!line.deepLink.empty())
        Application::SetDeepLink(line.deepLink);

    Scene::Load(SceneName::Logo);
    engine.Run();
    return Application::exitStatus();
}
} // namespace
} // namespace ox

int main(int argc, char** argv)
{
    const auto line = ox::CommandLine::Parse(argc, argv, std::cout, std::cerr);
    if (line.exitStatus)
        return *line.exitStatus;

    ox::Application::QuitOnSignals();
    // A peer that hangs up is a failed request, not the end of the game.
    std::signal(SIGPIPE, SIG_IGN);

    int status = EXIT_FAILURE;
    ox::Log::Guard([&] { status = ox::Play(line); });
    return status;
}
