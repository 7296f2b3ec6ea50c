/*
 * Plays the login scene as a player would, from the logo and the terms through sign-in,
 * registration or transfer to a fetched account, and on to the lobby or the battle tutorial. The
 * fixture holds the runs of taps that tests share, and each leaves the scene where the next step
 * can be taken. Results are read from the screen, the manager's data, the stored preferences and
 * the local server's account. A device is its data directory: Restart keeps it, and swapping it
 * stands for another device. Scripted answers must be in place before the tap or scene load that
 * sends their request.
 */
#include "account/login/NameField.h"
#include "account/net/RestAPI.h"
#include "account/player/ZorvPrefs.h"
#include "engine/audio/Audio.h"
#include "engine/core/Format.h"
#include "engine/core/Process.h"
#include "engine/graphics/Text.h"
#include "engine/graphics/render/BitmapCache.h"
#include "engine/graphics/render/Frame.h"
#include "engine/platform/Application.h"
#include "engine/platform/BuildSettings.h"
#include "engine/platform/SignIn.h"
#include "engine/scene/Scene.h"
#include "engine/ui/InputField.h"
#include "foundations/common/Cipher.h"
#include "support/game/GameFixture.h"
#include "support/game/ScriptedPeer.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace ox
{
namespace
{
using Locale = Localizer::Locale;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// A sign-in service that fails once and then knows the user "ada".
class HesitantSignIn : public SignIn
{
public:
    std::string userId() const override { return _attempts > 1 ? "ada" : ""; }
    Task<SignInResult> Authenticate() override
    {
        co_await Wait::NextFrame();
        // Counted before the result is built: the first attempt sees 1 and returns no id with
        // "cancelled", the second sees 2 and returns "ada" with no error.
        ++_attempts;
        co_return SignInResult{userId(), userId().empty() ? "cancelled" : ""};
    }

private:
    int _attempts = 0;
};

class LoginTest : public GameFixture
{
protected:
    // Needs the terms window in front. All three boxes come first, because Continue cannot be
    // pressed until the last is ticked.
    void AgreeToTerms()
    {
        for (const char* term : {"Service/Agree", "Policy/Agree", "Privacy/Agree"})
            player.Tap(term);
        player.Tap("Terms/Continue");
    }

    // Works only where the terms are still to be agreed to and the sign-in id has no account yet;
    // with an account, the sign-in would not lead to the registration.
    void OpenRegistration(Locale locale = Locale::EN_US)
    {
        SetLocale(locale);
        LoadScene(SceneName::Login);
        AgreeToTerms();
        player.Tap("SignIn");
        player.WaitUntilVisible("Register");
    }

    // Stops at the Found button. Good names then wait in the confirmation window, which the caller
    // has to answer, while refused ones bring up a popup.
    void EnterNames(std::string_view king, std::string_view fortrel)
    {
        player.Type("King/Input", king);
        player.Type("Fortrel/Input", fortrel);
        player.Tap("Found");
    }

    void EnterTransferCode(std::string_view code)
    {
        player.Type("Transfer/Code", code);
        player.Tap("Transfer/Confirm");
    }

    void TestLogin(std::string_view id)
    {
        player.Type("TestId", id);
        player.Tap("TestLogin");
    }

    /// A device with a token from an earlier start, about to show the login scene.
    void ReturnAsKnownPlayer()
    {
        LogIn();
        Restart();
    }

    void WaitUntilLoggedIn()
    {
        player.WaitUntil([] { return manager().logined; }, 2, "the login");
    }
    std::string Status() { return player.TextOf("Status"); }
    // Waits for the popup first, so it can be called straight after a tap whose answer is still on
    // its way.
    std::string Message()
    {
        player.WaitUntilVisible("Popup/Message");
        return player.TextOf("Popup/Message");
    }
};

TEST_F(LoginTest, ANewPlayerPicksALanguageAgreesRegistersAndIsKnownAfterARestart)
{
    Launch();
    RunFor(0.7f);
    CheckScreen("logo");
    player.Back();
    RunFor(0.6f);
    // About 1.3 seconds in, the logo still stands, so the back key pressed halfway did not cut it
    // short.
    EXPECT_EQ(Scene::name(), SceneName::Logo);
    WaitForScene(SceneName::Login, 0.2f);
    EXPECT_TRUE(Audio::IsMusicPlaying("Lobby"));
    EXPECT_EQ(player.TextOf("LanguageName"), "한국어");

    player.Tap("Language");
    player.Tap("English");
    // The terms window was already open when the language changed, so its text has to follow
    // without a reload.
    EXPECT_EQ(player.TextOf("Terms/Title"), "Before you play");
    player.Tap("Privacy/Read");
    EXPECT_THAT(Application::openedAddresses(), ElementsAre(BuildSettings::GetString("links.privacy")));
    player.Tap("Service/Agree");
    player.Tap("Policy/Agree");
    // Two of three boxes are ticked. The privacy text was opened above, which must not count as
    // agreeing to it.
    EXPECT_FALSE(Find("Continue").Get<Selectable>()->interactable);
    player.Tap("Privacy/Agree");
    player.Tap("Terms/Continue");

    // These controls belong to development mode, which this test never switches on.
    EXPECT_FALSE(player.IsVisible("TestId") || player.IsVisible("TestLogin") || player.IsVisible("OfflineLobby"));
    player.Tap("SignIn");
    EnterNames("Aldric", "Highmoor");
    EXPECT_EQ(player.TextOf("KingName"), "Aldric");
    player.Tap("NameConfirm/Confirm");
    WaitUntilLoggedIn();
    const server::Account account = ServerAccount();
    EXPECT_EQ(manager().data.fortrelName(), "Highmoor");
    EXPECT_EQ(manager().data.gold, account.gold);
    EXPECT_EQ(manager().data.cards.size(), account.cards.size());
    EXPECT_EQ(manager().data.currentDeck(), account.decks[0]);
    EXPECT_EQ(manager().currentShop.gachaItems[0].itemId, server::FirstBoxId);
    const std::string id = ZorvPrefs::keyPrefix();

    Restart();
    Launch();
    WaitForScene(SceneName::Login);
    EXPECT_FALSE(player.IsVisible("Terms") || player.IsVisible("SignIn"));
    // The id is remembered, as the prefix checked below shows, but the test field must not reveal
    // it to a player.
    EXPECT_THAT(Find<InputField>("TestId").text(), IsEmpty());
    WaitUntilLoggedIn();
    EXPECT_EQ(Status(), "All set!");
    // The same uid means that the restart found the old account and did not register a second one.
    EXPECT_EQ(manager().data.uid, account.uid);
    EXPECT_EQ(ZorvPrefs::keyPrefix(), id);
}

// An account was deleted while the device kept some of it, an open deal among it; a new one is registered under the
// same sign-in id. It inherits nothing, and the former account's deal is never sent for it.
TEST_F(LoginTest, ANewAccountUnderTheIdOfAFormerOneInheritsNothingOfIt)
{
    OpenRegistration();
    // The id is already stored while the registration window is open, before an account exists, so
    // leftovers can be planted under it.
    const std::string id = ZorvPrefs::GetString(PrefKey::LastLoginId, "", false);
    ASSERT_FALSE(id.empty());
    // Set before the save is written, so that the save is filed under this id.
    ZorvPrefs::keyPrefix() = id;
    ZorvPrefs::SetString(PrefKey::SavedGameData, "{}");
    DealJournal::Open(id, {.key = "former", .verb = "Post", .uri = "/player/building/point"});
    ScriptedPeer peer;

    EnterNames("Aldric", "Highmoor");
    player.Tap("NameConfirm/Confirm");
    WaitUntilLoggedIn();
    EXPECT_TRUE(DealJournal::Read(id).empty());
    EXPECT_FALSE(ZorvPrefs::HasKey(PrefKey::SavedGameData));
    LoadScene(SceneName::Lobby);
    // Two seconds in the lobby give a deal that survived the registration time to be sent and
    // heard by the peer.
    RunFor(2);
    EXPECT_TRUE(peer.RequestsFor("/player/building/point").empty());
}

// Either sign of an earlier battle is enough to skip the tutorial: the mark on the device or the
// server's count of games played. The three starts try neither, then only the mark, then only the
// count.
TEST_F(LoginTest, OnlyAPlayerWhoHasNeverFoughtGoesToTheBattleTutorial)
{
    const auto expectStartToLeadTo = [&](const char* scene) {
        Step();
        Restart();
        Launch();
        WaitForScene(scene, 3);
    };
    LogIn({.pastTutorials = false});
    expectStartToLeadTo(SceneName::Game);
    EXPECT_EQ(manager().currentTheme, GameManager::TutorialTheme);

    ZorvPrefs::SetInt(PrefKey::InGameTutorial, 1);
    expectStartToLeadTo(SceneName::Lobby);

    // Without this the mark on the device would still decide, and the count would not be tested.
    ZorvPrefs::DeleteKey(PrefKey::InGameTutorial);
    EditAccount([](server::Account& account) { account.playedCount = 1; });
    expectStartToLeadTo(SceneName::Lobby);
}

// The logo announces the login, and the sign-in the lobby once it has fetched all, so that each scene's first frame
// finds its backdrop rasterised during the frames before it: it makes no large bitmap, and shows one.
TEST_F(LoginTest, TheLoginAndTheLobbyFindTheirBackdropsReady)
{
    // 1,048,576 bytes, the size of a bitmap of 512 by 512 pixels at four bytes each.
    static constexpr std::size_t LargeBytes = 1 << 20;
    LogIn();
    Restart();
    Launch();
    for (const char* scene : {SceneName::Login, SceneName::Lobby})
    {
        Frame loading;
        player.WaitUntil([&] {
            // Overwritten at each poll, so what is left after the wait is the frame composed when
            // the scene was first seen.
            loading = Frame::Compose(Frame::Purpose::Motion);
            return Scene::name() == scene;
        });
        EXPECT_LT(loading.largestNewBytes, LargeBytes) << scene;
        // A large bitmap must be on show as well; otherwise a frame with no backdrop at all would
        // pass the check above.
        EXPECT_TRUE(std::ranges::any_of(loading.patches, [](const Patch& patch) {
            return patch.bitmap->bytes() > LargeBytes;
        })) << scene;
    }
}

// What the logo builds of the login ahead is only drawn: none of it starts, so the logo stays what it was, without the
// login's music, its sign-in or its requests, until its own time is up.
TEST_F(LoginTest, NothingOfTheAnnouncedLoginRunsDuringTheLogo)
{
    LogIn();
    Restart();
    Launch();
    // Until the cache holds something, the login may not have been built ahead, and the checks
    // below would prove nothing.
    player.WaitUntil([] {
        Frame::Compose(Frame::Purpose::Motion);
        return Process::Get<BitmapCache>().IsHolding();
    });
    // Twenty frames of a sixtieth make a third of a second. The scene is asserted in each, since
    // music after the logo's end would be no fault.
    for (int frame = 0; frame < 20; ++frame)
    {
        ASSERT_EQ(Scene::name(), SceneName::Logo);
        EXPECT_FALSE(Audio::IsMusicPlaying("Lobby"));
        Frame::Compose(Frame::Purpose::Motion);
        RunFor(1.0f / 60);
    }
}

TEST_F(LoginTest, TheRegistrationOutlastsTermsThatWereOpenedDuringTheSignIn)
{
    ScriptedPeer peer;
    peer.Delay("/auth", 1);
    LoadScene(SceneName::Login);
    AgreeToTerms();
    player.Tap("SignIn");
    player.Tap("ShowTerms");
    // The delayed answer arrives during these two seconds, while the terms cover the scene.
    // Closing them must then uncover a registration that can be used.
    RunFor(2);
    player.Tap("Terms/Continue");
    player.WaitUntil([this] { return player.CanTap("Found"); }, 1);
}

TEST_F(LoginTest, EveryWindowFitsInEveryLanguage)
{
    for (const Locale locale : Localizer::LOCALES)
    {
        const auto check = [&](const std::string& window) {
            RunFor(0.4f);
            CheckScreen("login-" + Localizer::NameOf(locale) + "-" + window);
        };
        // Each language starts as a new device would, so the terms come up again in every round.
        ZorvPrefs::DeleteAll();
        SetLocale(locale);
        LoadScene(SceneName::Login);
        check("terms");
        player.Tap("Language");
        check("languages");
        player.Back();
        AgreeToTerms();
        check("title");
        player.Tap("SignIn");
        // The blank makes the name invalid, so tapping Found brings up the refusal that is checked
        // next.
        player.Type("Fortrel/Input", "no way");
        check("register");
        player.Tap("Found");
        check("refused");
        player.Tap("Popup/Ok");
        // Both names have ten characters, the most the field keeps, and the first is made of a
        // very wide letter, to strain the layout.
        EnterNames("WWWWWWWWWW", "가나다라마바사아자차");
        check("confirm");
        player.Tap("NameConfirm/Cancel");
        player.Tap("HaveAccount");
        check("transfer");
        Restart();
    }
}

TEST_F(LoginTest, NamesAreJudgedAsTheyAreTypedAndKoreanOnesBearATitle)
{
    localServer.CreateAccount("other", "Taken");
    OpenRegistration(Locale::KR);
    // An empty name shows the rule and no verdict. The name of eleven letters is cut to ten and is
    // valid; it comes last because the preview checked after the loop is built from it.
    const std::pair<const char*, const char*> cases[]{
        {"a b", "Invalid"}, {"fuck", "Invalid"}, {"<b>", "Invalid"}, {"", "Rule"}, {"abcdefghijk", "Valid"}};
    for (const auto& [name, verdict] : cases)
    {
        player.Type("King/Input", name);
        EXPECT_TRUE(player.IsVisible(Format("King/{0}", verdict))) << name;
    }
    EXPECT_EQ(player.TextOf("King/Preview"), "abcdefghij왕");

    player.Tap("King/Titles");
    player.Tap("Option[1]");
    EnterNames("Taken", "언덕");
    player.Tap("NameConfirm/Confirm");
    // This name passes as typed and is turned down only after the confirmation, in a popup.
    EXPECT_THAT(Message(), Not(HasSubstr("Refusal")));
    player.Tap("Popup/Ok");
    // The second title was picked before the refusal and has to survive it, along with the name.
    EXPECT_EQ(player.TextOf("King/Preview"), "Taken여왕");

    EnterNames("하늘", "언덕");
    player.Tap("NameConfirm/Confirm");
    WaitUntilLoggedIn();
    // The titles become part of the stored names: 하늘 with 여왕 for the king, 언덕 with 성 for the
    // other.
    EXPECT_EQ(manager().data.name(), "하늘여왕");
    EXPECT_EQ(manager().data.fortrelName(), "언덕성");
}

TEST_F(LoginTest, ATitleThatFailsByItselfMakesEvenAnEmptyNameInvalid)
{
    SetLocale(Locale::KR);
    // The first of these titles holds a blank.
    BuildOnCanvas(R"(<Use template="NameField" name="Theme" of="ThemeName"/>)");
    auto& field = Find<NameField>("Theme");
    field.Clear();
    // An empty name alone would show the rule, so Invalid here comes from the title.
    EXPECT_EQ(field.state(), NameField::State::Invalid);
    field.input->SetText("Ada");
    EXPECT_EQ(field.state(), NameField::State::Invalid);

    SetLocale(Locale::EN_US);
    field.ReloadTitles();
    // "Ada" is still in the field, so only the titles can have changed the verdict.
    EXPECT_EQ(field.state(), NameField::State::Valid);
}

TEST_F(LoginTest, AnAccountMovesToAnotherDeviceByItsCodeWhichIsNeverLogged)
{
    std::string log;
    // Listening starts before the first login, so that its token and id would be caught as well.
    const Log::Listener listener([&](Log::Level, std::string_view line) { log += line; });
    LogIn({.id = "old-sign-in", .edit = [](server::Account& account) { account.gold = 4321; }});
    const std::string oldToken = *RestAPI::accessToken();
    const std::string code = Await(RestAPI::GetAccountTransferCode()).secretCode;
    const std::string oldDevice = dataDir();

    const TempDir newDevice;
    SetDataDir(newDevice.path());
    Restart();
    OpenRegistration();
    player.Tap("HaveAccount");
    EnterTransferCode("WRONG");
    // A wrong code needs a message of its own, not the one for a server that cannot be reached.
    EXPECT_NE(Message(), L("CanNotConnectServer"));
    player.Tap("Popup/Ok");
    EnterTransferCode(code);
    WaitUntilLoggedIn();
    EXPECT_EQ(manager().data.gold, 4321);

    // Proves that the transfer was logged at all; without it, an empty log would pass the checks
    // for secrets.
    EXPECT_THAT(log, HasSubstr("/auth/transfer"));
    for (const std::string& secret :
         {code, oldToken, *RestAPI::accessToken(), ZorvPrefs::keyPrefix(), std::string("old-sign-in")})
        EXPECT_THAT(log, Not(HasSubstr(secret)));

    // Back on the old device, the token stored there no longer logs in, and the player is asked to
    // sign in again.
    SetDataDir(oldDevice);
    Restart();
    LoadScene(SceneName::Login);
    player.WaitUntilVisible("SignIn");
    EXPECT_EQ(Status(), L("AuthFailed"));
}

TEST_F(LoginTest, TheBackKeyClosesOneWindowAtATimeAndThenAsksToQuit)
{
    OpenRegistration();
    player.Tap("HaveAccount");
    player.Back();
    EXPECT_FALSE(player.IsVisible("Transfer"));
    EXPECT_TRUE(player.IsVisible("Register"));
    player.Back();
    EXPECT_TRUE(player.CanTap("SignIn"));
    player.Back();
    EXPECT_EQ(Message(), L("GameQuitPopupText"));
    // On the quit question the back key means no: it closes the popup, and the next press asks
    // again.
    player.Back();
    EXPECT_FALSE(Application::quitRequested());
    player.Back();
    player.Tap("Popup/Yes");
    EXPECT_TRUE(Application::quitRequested());
}

TEST_F(LoginTest, SilenceEndsAnAttemptAfterThreeSecondsAndItsLateAnswerIsDropped)
{
    SetDevelopmentMode();
    // The id holds an ampersand and a blank, which must reach the server unchanged for the account
    // to be found.
    localServer.CreateAccount("a&b c");
    LoadScene(SceneName::Login);
    AgreeToTerms();
    CheckScreen("login-development");
    ScriptedPeer peer;
    peer.Delay("/auth", 4);
    TestLogin("a&b c");
    RunFor(2.8f);
    EXPECT_EQ(Status(), L("Auth..."));
    // At 4.8 seconds both moments have passed: the limit at three and the delayed answer at four.
    // A missing token shows that the answer was not taken.
    RunFor(2);
    EXPECT_EQ(Message(), L("CanNotConnectServer"));
    EXPECT_FALSE(RestAPI::accessToken());

    player.Tap("Popup/Ok");
    CheckScreen("login-silence");
    // The id is still in the field, so the button alone starts the second attempt.
    player.Tap("TestLogin");
    WaitUntilLoggedIn();
}

TEST_F(LoginTest, AFailedAppleSignInSaysSoAndCanBeTriedAgain)
{
    SignIn::Install(SignIn::Service::Apple, std::make_unique<HesitantSignIn>());
    // With this account in place, the second attempt ends in a login and not in the registration.
    localServer.CreateAccount("ada");
    LoadScene(SceneName::Login);
    AgreeToTerms();
    Find("Apple").SetActive(true);
    player.Tap("Apple");
    player.WaitUntilVisible("Status");
    EXPECT_EQ(Status(), L("AppleLoginFailed"));

    player.Tap("Apple");
    WaitUntilLoggedIn();
    EXPECT_EQ(ZorvPrefs::keyPrefix(), "ada");
}

TEST_F(LoginTest, AnExpiredTokenIsRenewedByTheTransportAndThenOnceByTheScene)
{
    LogIn();
    // After three refusals the fourth login goes through; a fourth refusal ends the attempt and
    // offers the sign-in. Both runs ask for a token three times, which fits one renewal by the
    // transport, one by the scene, and one more by the transport for the scene's own login.
    for (const auto& [refusals, logsIn] : {std::pair(3, true), std::pair(4, false)})
    {
        Restart();
        ScriptedPeer peer;
        for (int i = 0; i < refusals; ++i)
            peer.Refuse("/auth/login", ResponseCode::ExpiredToken);
        LoadScene(SceneName::Login);
        RunFor(0.4f);
        EXPECT_EQ(manager().logined, logsIn);
        EXPECT_EQ(player.IsVisible("SignIn"), !logsIn);
        EXPECT_EQ(peer.RequestsFor("/auth").size(), 3);
    }
}

TEST_F(LoginTest, ABlockedPlayerReadsTheReasonAsItStands)
{
    ReturnAsKnownPlayer();
    ScriptedPeer peer;
    // The comment opens a size tag and never closes it. Taken as markup, it would enlarge the text
    // after it, so the popup must show it letter by letter.
    peer.Answer("/auth/login",
                R"({"code":409,"blockedComment":"<size=90>Cheating","blockedUntilAt":"2031-06-15T12:00:00Z"})");
    LoadScene(SceneName::Login);
    // The expected text stops inside the day, so its last digit and the hour are left unchecked.
    EXPECT_THAT(Message(),
                HasSubstr("Reason: " + Text::Literal("<size=90>Cheating") + "</size>\n<size=24>Until: 2031-06-1"));
    RunFor(0.4f);
    CheckScreen("login-blocked");
    player.Tap("Popup/Ok");
    EXPECT_TRUE(player.CanTap("SignIn"));
}

TEST_F(LoginTest, AMaintenanceNoticeExplainsLaterOutagesUntilALoginSucceeds)
{
    ReturnAsKnownPlayer();
    ZorvPrefs::SetString(PrefKey::InspectionText, "Back at noon", false);
    ScriptedPeer peer;
    peer.Disconnect("/auth/login");
    LoadScene(SceneName::Login);
    EXPECT_EQ(Message(), "Back at noon");

    // Leftovers of an earlier session, planted to see the login clear them. Its answer below holds
    // nothing but a code, so it brings no new values for them.
    manager().missionModel.emplace();
    manager().serverTimeGap = TimeSpan::FromHours(1);
    peer.Answer("/auth/login", R"({"code":200})");
    LoadScene(SceneName::Login);
    WaitUntilLoggedIn();
    // Once a login succeeds the notice is dropped, so a later outage is not explained by old
    // maintenance.
    EXPECT_FALSE(ZorvPrefs::HasKey(PrefKey::InspectionText, false));
    EXPECT_FALSE(manager().missionModel);
    EXPECT_EQ(manager().serverTimeGap, TimeSpan());
}

TEST_F(LoginTest, AFailedFetchStopsAtItsStep)
{
    ReturnAsKnownPlayer();
    ScriptedPeer peer;
    peer.Answer("/deck", "<html>Bad gateway</html>", 502);
    LoadScene(SceneName::Login);
    RunFor(1);
    EXPECT_EQ(Status(), L("FetchDeckInfoFailed"));
    CheckScreen("login-fetch-failed");
    EXPECT_FALSE(manager().logined);
    // The shop is fetched after the decks, so a request for it would mean that the failure did not
    // stop the login.
    EXPECT_THAT(peer.RequestsFor("/shop"), IsEmpty());
}

TEST_F(LoginTest, SigningInWithAnotherIdDropsTheStoredToken)
{
    SetDevelopmentMode();
    ReturnAsKnownPlayer();
    ScriptedPeer peer;
    peer.Refuse("/auth/login", ResponseCode::UnknownAccount);
    LoadScene(SceneName::Login);
    player.WaitUntilVisible("SignIn");
    EXPECT_FALSE(player.IsVisible("Register")) << "there is no id to register";

    TestLogin("stranger");
    player.WaitUntilVisible("Register");
    // The token belonged to the previous id; if kept, the next start would log in as that player
    // and not as the stranger.
    EXPECT_FALSE(ZorvPrefs::HasKey(PrefKey::AccessToken, false));
    LoadScene(SceneName::Login);
    EXPECT_EQ(Find<InputField>("TestId").text(), "stranger");
}

TEST_F(LoginTest, OnlyDevelopersChooseTheirServer)
{
    ReturnAsKnownPlayer();
    ScriptedPeer peer;
    const auto lastHost = [&] { return Split(peer.requests().back().url, '/')[2]; };
    // A server choice left on the device, which has no effect until development mode is on.
    ZorvPrefs::SetInt("lastServerIdx", 4, false);
    peer.Refuse("/auth/login", ResponseCode::UnknownToken);
    LoadScene(SceneName::Login);
    EXPECT_EQ(lastHost(), localServer.host());

    SetDevelopmentMode();
    peer.Refuse("/auth/login", ResponseCode::UnknownToken);
    LoadScene(SceneName::Login);
    player.Tap("Server");
    RunFor(0.4f);
    CheckScreen("login-servers");
    player.Tap("Server3");
    // The peer records the request even though it is cut off, so the host can be read with no
    // server answering there.
    peer.Disconnect("/auth/login");
    LoadScene(SceneName::Login);
    EXPECT_EQ(lastHost(), "127.0.0.1:8470");
}

TEST_F(LoginTest, TheEventLinkHandsOverTheEncryptedTokenOnlyWithAProperKey)
{
    const std::string key = "0123456789abcdef";
    const auto open = [&](const char* link, const std::string& withKey) {
        BuildSettings::Set("deepLinkKey", withKey);
        Application::SetDeepLink(link);
        Step();
    };
    Launch();
    WaitForScene(SceneName::Login);
    // Nothing is stored under the token's key yet, so the right link with the right key still
    // opens nothing.
    open("oxbrell://event_zh", key);
    ZorvPrefs::SetString(PrefKey::AccessToken, "stored", false);
    open("oxbrell://event_zh", "");
    // Seventeen characters, which is no AES key length; the proper key has sixteen.
    open("oxbrell://event_zh", key + "0");
    open("oxbrell://other", key);
    // One check covers all four tries: no token, no key, a key of the wrong length and an unknown
    // link.
    EXPECT_THAT(Application::openedAddresses(), IsEmpty());

    // The query after the link's name must not keep it from being recognised.
    open("oxbrell://event_zh?from=mail", key);
    // The token is encrypted again for the comparison, which works only while the same token and
    // key give the same text.
    EXPECT_THAT(Application::openedAddresses(),
                ElementsAre("zh://oxbrell_event?token=" + Utility::AESEncryptWithServer("stored", key)));
}

} // namespace
} // namespace ox
