#include "engine/platform/SignIn.h"
#include "engine/core/Time.h"
#include "engine/platform/PlatformFixture.h"
#include "engine/platform/Preferences.h"

namespace ox
{
using SignInTest = PlatformFixture;

TEST_F(SignInTest, GivesEachDeviceItsOwnLastingId)
{
    const auto signInOn = [&](const std::string& device) {
        Restart();
        Preferences::Open(folder.path() + "/" + device);
        SignIn& service = SignIn::Get(SignIn::Service::PlayGames);
        const Task<SignInResult> task = service.Authenticate();
        EXPECT_EQ(service.userId(), "");
        Time::Advance(0.1f);
        Tasks::Resume();
        EXPECT_EQ(service.userId(), task.result().userId);
        return service.userId();
    };

    const std::string id = signInOn("desk");
    EXPECT_NE(signInOn("laptop"), id);
    EXPECT_EQ(signInOn("desk"), id);
}
} // namespace ox
