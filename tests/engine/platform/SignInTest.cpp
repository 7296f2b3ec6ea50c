/*
 * Signs in on scratch data folders that play the part of devices, with a restart before each
 * sign-in, and checks that the user id belongs to the folder and outlives damage to either file
 * that is tried.
 */
#include "engine/platform/SignIn.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/PlatformFixture.h"
#include "engine/platform/Preferences.h"

namespace ox
{
using SignInTest = PlatformFixture;

TEST_F(SignInTest, GivesEachDeviceItsOwnLastingId)
{
    const auto signInOn = [&](const std::string& device) {
        Restart();
        Application::SetDataDir(folder.path() + "/" + device);
        Preferences::Open(Application::dataDir());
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

    // The preferences are damaged twice: the third round must find the id although DeviceSignIn0
    // was itself lost in the second, so each loss has to be repaired.
    for (const char* file : {"desk/preferences.json", "desk/DeviceSignIn0", "desk/preferences.json"})
    {
        Restart();
        ASSERT_TRUE(Files::Read(folder.path() + "/" + file));
        folder.Write(file, "damaged");
        EXPECT_EQ(signInOn("desk"), id) << "after the loss of " << file;
    }
}
} // namespace ox
