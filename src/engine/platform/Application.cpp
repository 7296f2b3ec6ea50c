/*
 * Holds what the whole process shares about its run: the data folder, the wish to quit, links in
 * and out, and the frame rate. It lives in one State, except for the flag that signals set, which
 * is a separate atomic because a signal handler may touch little else. Quitting is only a request:
 * Quit and the handler leave a mark, and the program's loop has to ask quitRequested. The desktop
 * is reached only after ConnectToDesktop.
 */
#include "engine/platform/Application.h"

#include "engine/core/Log.h"
#include "engine/core/Process.h"

#include <SDL_error.h>
#include <SDL_misc.h>
#include <SDL_video.h>
#include <sys/utsname.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <csignal>
#include <utility>

namespace ox::Application
{
namespace
{
struct State
{
    std::string dataDir;
    // Empty until Quit is called, which tells a quit with status 0 from no quit at all.
    std::optional<int> exitStatus;
    std::vector<std::string> openedAddresses;
    std::optional<std::string> deepLink;
    int targetFrameRate = 60;
    bool onDesktop = false;
};

std::atomic<bool> signalled = false;

State& state()
{
    return Process::Get<State>();
}

/// Starts with a scheme, so the system's opener can take it neither for an option nor for a file name.
bool IsAddress(std::string_view text)
{
    const std::string_view scheme = text.substr(0, text.find(':'));
    return !scheme.empty() && scheme != text &&
           std::ranges::all_of(scheme, [](unsigned char c) { return std::isalpha(c); });
}
} // namespace

std::string version()
{
    return OX_VERSION;
}

std::string platform()
{
    return "Linux";
}

std::string deviceModel()
{
    utsname system{};
    uname(&system);
    return fmt::format("{} {}", system.sysname, system.machine);
}

std::string DefaultDataDir()
{
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as the XDG standard asks, and the folder under HOME is
    // used.
    if (dataHome && *dataHome == '/')
        return fmt::format("{}/oxbrell", dataHome);
    const char* home = std::getenv("HOME");
    return fmt::format("{}/.local/share/oxbrell", home ? home : ".");
}

const std::string& dataDir()
{
    return state().dataDir;
}

void SetDataDir(std::string folder)
{
    state().dataDir = std::move(folder);
}

void Quit(int status)
{
    // The status reads 0 both before any call and after Quit(0). So Quit(0) and then Quit(3) ends
    // with 3, and the reverse order does too.
    if (exitStatus() == 0)
        state().exitStatus = status;
}

bool quitRequested()
{
    return signalled || state().exitStatus.has_value();
}

int exitStatus()
{
    return state().exitStatus.value_or(0);
}

void QuitOnSignals()
{
    for (const int number : {SIGTERM, SIGINT})
        std::signal(number, [](int) { signalled = true; });
}

void OpenURL(std::string_view address)
{
    // An address can carry a token, so none is logged.
    if (!IsAddress(address))
        return Log::Warning("Refused to open something that is not an address");

    // Recorded off the desktop as well. The stored copy also gives SDL the terminating zero that a
    // string_view does not promise.
    const std::string& kept = state().openedAddresses.emplace_back(address);
    if (state().onDesktop && SDL_OpenURL(kept.c_str()) != 0)
        Log::Warning("Cannot open an address: {}", SDL_GetError());
}

const std::vector<std::string>& openedAddresses()
{
    return state().openedAddresses;
}

void ConnectToDesktop()
{
    state().onDesktop = true;
}

void SetDeepLink(std::string link)
{
    state().deepLink = std::move(link);
}

std::optional<std::string> TakeDeepLink()
{
    return std::exchange(state().deepLink, std::nullopt);
}

void SetKeepAwake(bool keepAwake)
{
    if (state().onDesktop)
        keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

int targetFrameRate()
{
    return state().targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond)
{
    // Zero and negative rates become 1, so dividing by the rate stays possible.
    state().targetFrameRate = std::max(framesPerSecond, 1);
}
} // namespace ox::Application
