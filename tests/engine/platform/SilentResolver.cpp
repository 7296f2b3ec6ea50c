#include "engine/platform/SilentResolver.h"

#include <dlfcn.h>
#include <netdb.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string_view>

namespace ox
{
namespace
{
struct Silence
{
    std::mutex mutex;
    std::condition_variable ended;
    bool on = false;
    int held = 0;
};

Silence& TheSilence()
{
    static Silence silence;
    return silence;
}

bool IsSilenced(const char* name)
{
    return name && std::string_view(name).ends_with(SilentResolver::Domain);
}

/// Waits as a silent name server makes one wait. True when the silence held to the end.
bool WaitInSilence()
{
    Silence& silence = TheSilence();
    std::unique_lock lock(silence.mutex);
    if (!silence.on)
        return false;
    ++silence.held;
    return !silence.ended.wait_for(lock, std::chrono::seconds(SilentResolver::LongestWaitSeconds),
                                   [&] { return !silence.on; });
}
} // namespace

SilentResolver::SilentResolver()
{
    const std::lock_guard lock(TheSilence().mutex);
    TheSilence().on = true;
}

SilentResolver::~SilentResolver()
{
    {
        const std::lock_guard lock(TheSilence().mutex);
        TheSilence().on = false;
    }
    TheSilence().ended.notify_all();
}

int SilentResolver::lookupsHeld()
{
    const std::lock_guard lock(TheSilence().mutex);
    return TheSilence().held;
}
} // namespace ox

// Stands in for the C library's lookup within this test program, the HTTP client's lookups included.
extern "C" int getaddrinfo(const char* node, const char* service, const addrinfo* hints, addrinfo** results)
{
    if (ox::IsSilenced(node))
    {
        ox::WaitInSilence();
        return EAI_AGAIN;
    }
    using Lookup = int (*)(const char*, const char*, const addrinfo*, addrinfo**);
    static const auto lookUp = reinterpret_cast<Lookup>(dlsym(RTLD_NEXT, "getaddrinfo"));
    return lookUp(node, service, hints, results);
}
