/*
 * Holds one sign-in object per service for the whole process, made on first request unless another
 * was installed. The default one signs in with a random id that it looks for in its own file and
 * in the preferences, makes when neither has a valid one, and writes back to both.
 */
#include "engine/platform/SignIn.h"

#include "engine/core/Crypto.h"
#include "engine/core/Log.h"
#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"

#include <map>

namespace ox
{
namespace
{
class DeviceSignIn final : public SignIn
{
public:
    // The enumerator's number is part of the key, as in "DeviceSignIn1" for GameCenter, so
    // reordering the enum would lose or swap the stored ids.
    explicit DeviceSignIn(Service service) : _key("DeviceSignIn" + std::to_string(static_cast<int>(service))) {}

    std::string userId() const override { return _userId; }

    Task<SignInResult> Authenticate() override
    {
        co_await Wait::NextFrame();
        _userId = FindId().value_or(Crypto::ToHex(Random::CryptoBytes(IdBytes)));
        Keep(_userId);
        co_return {.userId = _userId};
    }

private:
    static constexpr std::size_t IdBytes = 16;

    /// Empty when this run keeps no files.
    std::string file() const { return Application::dataDir().empty() ? "" : Application::dataDir() + '/' + _key; }

    std::optional<std::string> FindId() const
    {
        // The file goes before the preferences, and a copy that is not exactly 32 lowercase hex
        // digits, such as a truncated one, is passed over.
        for (const std::optional<std::string>& id : {Files::Read(file()), Preferences::Get(_key)})
            if (id && id->size() == 2 * IdBytes && id->find_first_not_of("0123456789abcdef") == id->npos)
                return id;
        return std::nullopt;
    }

    /// The id is the only way to the account, so it is kept twice: losing either file does not lose it.
    void Keep(const std::string& id) const
    {
        Preferences::Set(_key, id);
        if (!file().empty() && Files::Read(file()) != id)
            Log::Guard([&] { Files::WriteSafely(file(), id); });
    }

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
    // This destroys the object that was there, so no reference from Get may be held across it.
    Process::Get<Services>()[service] = std::move(signIn);
}
} // namespace ox
