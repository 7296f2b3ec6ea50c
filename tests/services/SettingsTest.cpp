/*
 * Drives the lobby's settings window by simulated taps, drags and typing, then compares the
 * client's state and stored preferences with the account on the local server. A test sets up its
 * account while entering the lobby, since the window works on what was loaded there. What is said
 * to last is read again after a restart, and trouble with the server is staged by a ScriptedPeer
 * that loses an answer or cuts a path. The rename tests build on the same fixture and follow a
 * name from the dialog through the server's verdict to the lobby.
 */
#include "services/settings/SettingsPanel.h"

#include "account/net/RestAPI.h"
#include "account/net/Web.h"
#include "account/player/ZorvPrefs.h"
#include "engine/audio/Audio.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Picture.h"
#include "engine/graphics/Screen.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "support/game/LobbyFixture.h"
#include "support/game/Pupil.h"

#include <gmock/gmock.h>

namespace ox
{
namespace
{

using testing::EndsWith;
using testing::HasSubstr;

class SettingsWindow : public LobbyFixture
{
protected:
    // The edit is handed to EnterLobby before the window opens, so a test that needs a certain
    // gold, level or card passes it here.
    void Open(Edit edit = {})
    {
        EnterLobby(std::move(edit));
        player.Tap("SettingsButton");
    }

    /// The deletion is asked for with its answer lost; it ends as a deletion all the same.
    void RunDeletionWhoseAnswerIsLost(ScriptedPeer& peer);

    // Waits first, because the texts read this way follow an answer from the server. Message()
    // alone reads what shows at that moment and suits checks that the client makes itself.
    std::string NextMessage()
    {
        player.WaitUntilVisible("Popup/Message");
        return Message();
    }

    // Returns the popup's text as it is, be it the code or a refusal; the caller tells them apart.
    std::string AskForTransferCode()
    {
        player.Tap("SettingsBox/Transfer");
        player.Tap("Popup/Yes");
        return NextMessage();
    }

    // Expects the phrase dialog to be open already, that is, after Delete and Popup/Yes. It judges
    // nothing, so it serves for wrong phrases as well as the right one.
    void ConfirmDeletion(std::string_view phrase)
    {
        player.Type("Phrase", phrase);
        player.Tap("ConfirmDeletion/Confirm");
    }

    // Looks after a restart, so a token that was dropped from memory but left in storage would
    // still be caught.
    void ExpectSignInAfterARestart()
    {
        Restart();
        LoadScene(SceneName::Login);
        player.WaitUntilVisible("SignIn");
        EXPECT_FALSE(RestAPI::accessToken());
    }
};

TEST_F(SettingsWindow, VolumesApplyAsTheyAreDraggedAndOutlastARestart)
{
    Open();
    // Dropped on the slider's own node, the handle ends near the middle, hence about 0.5. The
    // music handle is taken to x = 0, past the low end of its slider, and must stop at 0.
    player.Drag("Effects/Handle", "SettingsBox/Effects");
    player.Drag("Music/Handle", Vec2(0, 640));
    const float effects = manager().settings.fxVolume;
    EXPECT_NEAR(effects, 0.5f, 0.02f);
    // Skill sounds play at 0.7 of the slider, so 0.5 gives 0.35. The stored volume is used instead
    // of 0.5 because the drag may land up to 0.02 beside it.
    EXPECT_FLOAT_EQ(Audio::GetCategoryVolume("FX_SKILL"), effects * 0.7f);
    EXPECT_EQ(Audio::GetCategoryVolume("BGM"), 0);

    RestartIntoLobby();
    player.Tap("SettingsButton");
    EXPECT_FLOAT_EQ(home().settingsPanel->fxSlider->value(), effects);
    EXPECT_EQ(home().settingsPanel->bgmSlider->value(), 0);
}

TEST_F(SettingsWindow, ALanguageTakesOverEveryTextAtOnceAndIsKept)
{
    Open();
    player.Tap("SettingsBox/Language");
    player.Tap("SimplifiedChinese");
    EXPECT_EQ(player.TextOf("SettingsBox/Title"), "设置");
    EXPECT_THAT(player.TextOf("PlayerId"), HasSubstr("玩家ID: "));
    player.Tap("SettingsBox/Close");
    RunFor(0.5f);
    const std::vector<std::string> switched = player.VisibleTexts();

    RestartIntoLobby();
    EXPECT_EQ(manager().settings.locale, "ZH_CH");
    // Whatever the restarted lobby shows must have been on screen right after the switch. A text
    // that changed its language only on loading would turn up here as one too many.
    EXPECT_THAT(player.VisibleTexts(), testing::IsSubsetOf(switched));
}

TEST_F(SettingsWindow, TheBackKeyClosesWhatLiesOverTheWindowFirst)
{
    Open();
    // Logout serves as the probe: it can't be tapped while something covers the window, and it
    // couldn't be tapped either if the back key had closed the window along with its cover.
    for (const char* opener : {"ShowCredits", "SettingsBox/Language", "SettingsBox/Rename"})
    {
        player.Tap(opener);
        EXPECT_FALSE(player.CanTap("Logout")) << opener;
        player.Back();
        EXPECT_TRUE(player.CanTap("Logout")) << opener;
    }
    player.Back();
    EXPECT_FALSE(home().settingsPanel->IsActive());
}

TEST_F(SettingsWindow, TheIdIsCopiedAndThePagesOpen)
{
    Open();
    player.Tap("CopyId");
    EXPECT_EQ(Clipboard::text(), ServerAccount().uid);
    EXPECT_EQ(Toast(), L("UIDCopied"));

    player.Tap("Support");
    player.Tap("SettingsBox/Terms");
    // ElementsAre wants exactly these two, in the order of the taps. Only the endings are
    // compared, so the host may differ.
    EXPECT_THAT(Application::openedAddresses(), testing::ElementsAre(EndsWith("/support"), EndsWith("/terms")));
}

TEST_F(SettingsWindow, LoggingOutForgetsTheTokenAndTheAccountsLists)
{
    Open();
    player.Tap("Logout");
    WaitForScene(SceneName::Login);

    EXPECT_FALSE(manager().missionModel || manager().postModel);
    ExpectSignInAfterARestart();
}

TEST_F(SettingsWindow, DeletionNeedsTheExactPhraseAndTakesOnlyThatAccountsPreferences)
{
    Open();
    // Another account, whose id begins with this one's.
    ZorvPrefs::SetInt("tester2LobbyTutorial", 1, false);
    player.Tap("Delete");
    player.Tap("Popup/Yes");
    // Differs from the right phrase in the case of its first letter alone. The refusal is read
    // without waiting, and the dialog stays open beneath it for the second attempt.
    ConfirmDeletion("delete my account");
    EXPECT_EQ(Message(), L("DeleteAccountMessageWrong"));
    player.Tap("Popup/Ok");
    // ServerAccount throws once the account is gone, so not throwing means that the wrong phrase
    // deleted nothing.
    EXPECT_NO_THROW(ServerAccount());

    ConfirmDeletion("Delete my account");
    EXPECT_EQ(NextMessage(), L("DeleteAccountDone"));
    EXPECT_ANY_THROW(ServerAccount());
    EXPECT_FALSE(RestAPI::accessToken());
    player.Tap("Popup/Ok");
    WaitForScene(SceneName::Login);

    ExpectSignInAfterARestart();
    // The keys are spelled out with the account's id in front. Clearing whatever begins with
    // "tester" would take the key of "tester2" as well.
    EXPECT_FALSE(ZorvPrefs::HasKey("testerLobbyTutorial", false));
    EXPECT_TRUE(ZorvPrefs::HasKey("tester2LobbyTutorial", false));
    EXPECT_EQ(manager().settings.locale, "EN_US");
}

// The account is deleted and the answer lost; sent again, the deletion finds no account, which is what it asked for.
TEST_F(SettingsWindow, ADeletionWhoseAnswerIsLostEndsAsADeletion)
{
    Open();
    ScriptedPeer peer;
    peer.LoseAnswer("/player");
    RunDeletionWhoseAnswerIsLost(peer);
}

// A server that keeps no keys is not sent the deletion again; the read of the player that follows finds it gone.
TEST_F(SettingsWindow, ADeletionWhoseAnswerIsLostEndsAsADeletionWithoutKeys)
{
    Open();
    ScriptedPeer peer;
    peer.HideDealKeys();
    Web::SetEndPoint(Session::Get().host, false);
    peer.LoseAnswer("/player");
    RunDeletionWhoseAnswerIsLost(peer);
}

// Needs the settings window open and a peer that already loses the answer for /player; the two
// tests differ only in how the client finds out afterwards.
void SettingsWindow::RunDeletionWhoseAnswerIsLost(ScriptedPeer& peer)
{
    player.Tap("Delete");
    player.Tap("Popup/Yes");
    ConfirmDeletion("Delete my account");

    EXPECT_EQ(NextMessage(), L("DeleteAccountDone"));
    EXPECT_ANY_THROW(ServerAccount());
    // The count is the same either way: the deletion whose answer was lost, then one more request,
    // which is the deletion again or, without keys, the read of the player.
    EXPECT_EQ(peer.RequestsFor("/player").size(), 2u);
    EXPECT_FALSE(RestAPI::accessToken());
    EXPECT_FALSE(ZorvPrefs::HasKey(PrefKey::LobbyTutorial));
    player.Tap("Popup/Ok");
    WaitForScene(SceneName::Login);
    EXPECT_FALSE(player.FindText(L("ServerConnectError")));
}

TEST_F(SettingsWindow, AFailedDeletionLeavesThePlayerSignedIn)
{
    Open();
    ScriptedPeer peer;
    peer.Disconnect("/player");
    player.Tap("Delete");
    player.Tap("Popup/Yes");
    ConfirmDeletion("Delete my account");
    // No message is awaited here. The second that passes gives a wrongful sign-out or clearing of
    // preferences time to happen before the checks.
    RunFor(1);

    EXPECT_TRUE(RestAPI::accessToken());
    EXPECT_TRUE(ZorvPrefs::HasKey(PrefKey::LobbyTutorial));
    EXPECT_TRUE(player.CanTap("Logout"));
}

TEST_F(SettingsWindow, ATransferCodeThatCannotBeFetchedIsReported)
{
    Open();
    ScriptedPeer peer;
    peer.Disconnect("/auth/transfer/code");
    EXPECT_EQ(AskForTransferCode(), L("CannotTransfer"));
}

TEST_F(SettingsWindow, TheCodeOnScreenMovesTheAccountToAnotherDeviceAndOffThisOne)
{
    SetDevelopmentMode();
    std::string log;
    // Listens from before the lobby is entered until the test ends, so the lines of both devices
    // are searched for the code.
    const Log::Listener listener([&log](Log::Level, std::string_view line) { log += line; });
    Open([](server::Account& account) {
        account.gold = 4321;
        account.level = 3;
        account.cards.push_back({10070, 4});
    });
    const std::string uid = manager().data.uid;
    const std::vector<int> deck = manager().data.currentDeck();
    // The code is the third line of the message, index 2. With fewer lines at() throws, and the
    // test stops here instead of typing a wrong code.
    const std::string code = Split(AskForTransferCode(), '\n').at(2);
    RunFor(0.5f);
    CheckScreen("transfer-code");

    // The old path is kept for the return at the end. The restart must follow SetDataDir, so that
    // the client starts from the empty directory as a new device would.
    const std::string oldDevice = dataDir();
    const TempDir newDevice;
    SetDataDir(newDevice.path());
    Restart();
    ZorvPrefs::SetInt(PrefKey::AgreeTerm, 1, false);
    LoadScene(SceneName::Login);
    player.Tap("SignIn");
    player.Tap("HaveAccount");
    player.Type("Transfer/Code", code);
    player.Tap("Transfer/Confirm");
    WaitForScene(SceneName::Lobby);

    RestartIntoLobby();
    EXPECT_EQ(manager().data.uid, uid);
    EXPECT_EQ(manager().data.gold, 4321);
    EXPECT_TRUE(manager().HasCard(10070));
    EXPECT_EQ(manager().data.currentDeck(), deck);
    ExpectInStepWithServer();
    // Without this the next check would pass on a listener that had heard nothing.
    EXPECT_FALSE(log.empty());
    EXPECT_THAT(log, testing::Not(HasSubstr(code)));

    // Back on the first device, whose stored sign-in must no longer open the account.
    SetDataDir(oldDevice);
    Restart();
    LoadScene(SceneName::Login);
    player.WaitUntilVisible("SignIn");
    EXPECT_FALSE(Await(RestAPI::GetPlayerInfo()).isSuccess());
}

TEST_F(SettingsWindow, ControlReplaysTheOtherTourOnlyInDevelopment)
{
    LogIn();
    // Begins from the lobby each time and posts the key's state both ways, so a Control held in
    // one round is let go when the next asks for false.
    const auto firstPage = [this](bool withControl) {
        ShowLobby();
        Input::PostKey(Key::Control, withControl);
        player.Tap("SettingsButton");
        player.Tap("ReplayLobby");
        player.WaitUntil([] { return !Pupil::page().empty(); });
        EXPECT_FALSE(home().settingsPanel->IsActive());
        return Pupil::page();
    };

    const std::string usual = firstPage(false);
    EXPECT_EQ(firstPage(true), usual);
    // Comes last because the mode stays on from here; the two rounds before it show that Control
    // changes nothing without it.
    SetDevelopmentMode();
    EXPECT_NE(firstPage(true), usual);
}

TEST_F(SettingsWindow, TheTestButtonsExistOnlyInDevelopment)
{
    Open();
    EXPECT_FALSE(player.IsVisible("TestRanking"));

    // The lobby is shown again after the mode is set, as the panel opened before has no test
    // buttons.
    SetDevelopmentMode();
    ShowLobby();
    ScriptedPeer peer;
    player.Tap("SettingsButton");
    player.Tap("TestRanking");
    RunFor(0.3f);
    EXPECT_EQ(peer.RequestsFor("/game/ranking").size(), 1u);
    CheckScreen("settings-development");
}

TEST_F(SettingsWindow, EachAdvertTestButtonLogsHowItsAdvertEnded)
{
    SetDevelopmentMode();
    Open();
    int watched = 0;
    const Log::Listener listener(
        [&](Log::Level, std::string_view line) { watched += line.ends_with("Test advert ended, success = true"); });

    for (const char* button : {"TestAd1", "TestAd2", "TestAd3", "TestAnyAd"})
    {
        player.Tap(button);
        player.WaitUntilVisible("AdvertDone", 30);
        player.Tap("AdvertDone");
        RunFor(1);
        // The exchange sets the counter back to 0, so each button answers for its own advert: no
        // line or two lines both fail.
        EXPECT_EQ(std::exchange(watched, 0), 1) << button;
    }
}

class Renaming : public SettingsWindow
{
protected:
    // Stops at Confirm, since a question, a refusal or a price that can't be paid may follow.
    void Submit(std::string_view king, std::string_view fortrel)
    {
        player.Type("RenameWindow/King/Input", king);
        player.Type("RenameWindow/Fortrel/Input", fortrel);
        player.Tap("RenameWindow/Confirm");
    }

    // A rename goes through the login scene and back. Login is awaited first, as the lobby that is
    // still showing could otherwise pass for the one that loads afterwards.
    void AgreeAndReturn()
    {
        player.Tap("Popup/Yes");
        EXPECT_EQ(NextMessage(), L("NicknameChangeComplete"));
        player.Tap("Popup/Ok");
        WaitForScene(SceneName::Login);
        WaitForScene(SceneName::Lobby);
        RunFor(1);
    }

    void OpenRename()
    {
        player.Tap("SettingsButton");
        player.Tap("SettingsBox/Rename");
    }
};

TEST_F(Renaming, TheFirstIsFreeTheNextCostsGemsAndWithoutThemNothingIsAsked)
{
    // The free rename leaves 199, the second costs 100 and leaves 99, one short for the third.
    // With 200 the third would be affordable.
    EnterLobby([](server::Account& account) { account.cash = 199; });
    OpenRename();
    EXPECT_EQ(player.TextOf("RenameWindow/Price"), L("Free"));
    // Eleven letters are typed and ten are kept, so the lobby shows "Bartholome".
    Submit("Bartholomew", "Keep");
    EXPECT_THAT(Message(), HasSubstr(" 0 gems"));
    AgreeAndReturn();
    EXPECT_EQ(home().kingNameText->text, "Bartholome");

    OpenRename();
    EXPECT_EQ(player.TextOf("RenameWindow/Price"), "100");
    Submit("Ada", "Tower");
    AgreeAndReturn();
    EXPECT_EQ(home().fortrelNameText->text, "Tower");
    EXPECT_EQ(manager().data.cash, 99);

    OpenRename();
    Submit("Cy", "Hall");
    EXPECT_EQ(Message(), L("NotEnoughGem"));
}

TEST_F(Renaming, TheServersRefusalLeavesTheNamesAsTyped)
{
    localServer.CreateAccount("rival", "Ada");
    EnterLobby();
    OpenRename();
    Submit("Ada", "Keep");
    player.Tap("Popup/Yes");

    EXPECT_EQ(NextMessage(), L("Refusal_NameTaken"));
    player.Tap("Popup/Ok");
    EXPECT_EQ(player.TextOf("RenameWindow/King/Input/Text"), "Ada");
    // A refusal must not use up the free rename.
    EXPECT_TRUE(manager().data.model.hasFreeRename);
}

TEST_F(Renaming, TheWindowPreviewsAnyNameAndLeavesItsJudgementToTheServer)
{
    EnterLobby();
    OpenRename();
    player.Type("RenameWindow/King/Input", "Sir Ada");
    player.Type("RenameWindow/Fortrel/Input", "Keep!");
    CheckScreen("rename-any-name");
    player.Tap("RenameWindow/Confirm");
    for (const auto& [field, typed] : {std::pair{"King", "Sir Ada"}, std::pair{"Fortrel", "Keep!"}})
    {
        EXPECT_TRUE(player.IsVisible(Format("RenameWindow/{0}/Preview", field))) << field;
        EXPECT_EQ(player.TextOf(Format("RenameWindow/{0}/Preview", field)), typed);
        EXPECT_NE(player.Find(Format("RenameWindow/{0}/Valid/Mark", field)).Get<Image>()->sprite,
                  Picture::Find("Icons/Check"))
            << "a name that the server has yet to judge bears no mark of approval";
    }
    player.Tap("Popup/Yes");
    EXPECT_EQ(NextMessage(), L("Refusal_BadName"));
}

TEST_F(Renaming, ANameWithABlankMustBeChangedForFreeAndKoreanNamesTakeATitle)
{
    // The blank in "Old Keep" forces the change. With no free rename left and no gems,
    // AgreeAndReturn can succeed only if the forced change costs nothing.
    LogIn({.locale = Localizer::Locale::KR, .edit = [](server::Account& account) {
               account.fortrelName = "Old Keep";
               account.hasFreeRename = false;
               account.cash = 0;
           }});
    ShowLobby();
    EXPECT_FALSE(player.IsVisible("RenameWindow/Cancel"));
    CheckScreen("rename-forced");

    player.Tap("RenameWindow/Fortrel/Titles");
    player.Tap(player.FindText(L("Fortrel_2")));
    Submit("하늘", "구름");
    // The chosen title is joined straight onto the typed name, and the lobby must later show the
    // same joined text.
    EXPECT_EQ(player.TextOf("RenameWindow/Fortrel/Preview"), "구름" + L("Fortrel_2"));
    AgreeAndReturn();

    EXPECT_EQ(home().fortrelNameText->text, "구름" + L("Fortrel_2"));
    EXPECT_FALSE(player.IsVisible("RenameWindow"));
}

} // namespace
} // namespace ox
