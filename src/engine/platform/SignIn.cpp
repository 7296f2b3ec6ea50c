#include "engine/platform/SignIn.h"

#include "engine/core/Crypto.h"
#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "engine/platform/Preferences.h"

#include <map>

namespace ox
{
namespace
{
class DeviceSignIn final : public SignIn
{
public:
    explicit DeviceSignIn(Service service) : _key("DeviceSignIn" + std::to_string(static_cast<int>(service))) {}

    std::string userId() const override { return _userId; }

    Task<SignInResult> Authenticate() override
    {
        co_await Wait::NextFrame();
        if (!Preferences::Has(_key))
            Preferences::Set(_key, Crypto::ToHex(Random::CryptoBytes(IdBytes)));
        _userId = *Preferences::Get(_key);
        co_return {.userId = _userId};
    }

private:
    static constexpr std::size_t IdBytes = 16;

    std::string _key;
    std::string _userId;
};

using Services = std::map<SignIn::Service, std::unique_ptr<SignIn>>;
} // namespace

SignIn& SignIn::Get(Service service)
{
    std::unique_ptr<SignIn>& signIn = Process::Get<Services>()[service];
    if (!signIn)
        signIn = std::make_unique<DeviceSignIn>(service);
    return *signIn;
}

void SignIn::Install(Service service, std::unique_ptr<SignIn> signIn)
{
    Process::Get<Services>()[service] = std::move(signIn);
}
} // namespace ox
