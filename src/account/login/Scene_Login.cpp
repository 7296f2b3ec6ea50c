/*
 * Runs the login screen: it prepares the process, picks a server, has the terms agreed to and
 * leads on to sign-in or registration. `Awake` does this in a fixed order, since texts need the
 * localizer and a sign-in needs the server's address. After that the screen is driven by the
 * handlers named in `Bind` and by `Update`. Which panels are active is the screen's state;
 * `OnBack` and `OnClickAgreeTerms` read it from the nodes. The chosen server and the agreement are
 * kept in `ZorvPrefs` for the next start.
 */
#include "account/login/Scene_Login.h"

#include "account/adverts/AdManager.h"
#include "account/adverts/TapjoyManager.h"
#include "account/login/NameField.h"
#include "account/net/Web.h"
#include "account/player/GameManager.h"
#include "account/player/Links.h"
#include "account/player/ZorvPrefs.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/graphics/Foresight.h"
#include "engine/platform/Application.h"
#include "engine/platform/BuildSettings.h"
#include "engine/platform/DevConsole.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "foundations/common/text/BadwordFilter.h"
#include "foundations/common/text/Localizer.h"
#include "foundations/ui/windows/Fading.h"
#include "foundations/ui/windows/Popup.h"

#include <algorithm>

namespace ox
{
namespace
{

constexpr const char* LastServerKey = "lastServerIdx";
// The position is the index that `OnClickTerms` gets: 0 opens the terms, 1 the operating policy, 2
// the privacy page.
constexpr std::array TermsPages{"terms", "operatingPolicy", "privacy"};

const Json::Array& Servers()
{
    return BuildSettings::Get("servers").AsArray();
}

void LoadOffline(const char* scene)
{
    // Set before the load, so that the new scene finds the mode already in place.
    GameManager::Get().offlineMode = true;
    Scene::Load(scene);
}

} // namespace

void Scene_Login::ForeseeFirstView(float seconds)
{
    Foresight::PrepareScene(SceneName::Login, seconds);
}

void Scene_Login::Awake()
{
    PrepareProcess();
    SocialInit();
    InitServerChoice();
    localeText->text = L("LanguageName");
    Log::Info("Game Version = {}", Application::version());

    GameManager::Get().settings.ApplyVolumes();
    Audio::PlayMusic("Lobby");

    ShowTermsUnlessAgreed();
    // Comes last, once `InitServerChoice` has set the address that a sign-in goes to.
    AutoLogin();
}

void Scene_Login::Update()
{
    // An advert that was running when the player was sent back here must still give the sound back.
    AdManager::Instance().Update();
    if (Input::KeyWentDown(Key::Back))
        OnBack();
}

void Scene_Login::PrepareProcess()
{
    // Comes first, so that the steps below already log or stay silent as the mode asks.
    Log::SetEnabled(Constants::DEVELOPMENT_MODE());
    Application::SetKeepAwake(true);
    BadwordFilter::Init();

    GameManager& manager = GameManager::Get();
    manager.Init();
    manager.currentScene = this;
    manager.ClearCallbacks();

    Localizer::Instance().Initialize();
    Localizer::Instance().SetCanvasRoot(&node());
    TapjoyManager::Instance().Init();
}

void Scene_Login::SocialInit()
{
    googleLoginButton->SetActive(true);
    gameCenterLoginButton->SetActive(false);
    appleLoginButton->SetActive(false);

    // A platform's id is as good as a password, and is never shown.
    if (ZorvPrefs::GetInt(PrefKey::LastLoginType, -1, false) == static_cast<int>(AccountType::Test))
        testLoginIdInput->SetText(ZorvPrefs::GetString(PrefKey::LastLoginId, "", false));
}

void Scene_Login::InitServerChoice()
{
    // Outside development the server is fixed, and neither the console nor the server buttons are
    // set up.
    if (!Constants::DEVELOPMENT_MODE())
        return OnSelectServer(Web::ProductionServerIndex);

    DevConsole::Install();
    // The buttons are laid out beforehand and may outnumber the servers: with 5 buttons and 3
    // servers, the first 3 get labels and the last 2 are hidden.
    for (std::size_t i = 0; i < serverButtons.size(); ++i)
    {
        serverButtons[i]->SetActive(i < Servers().size());
        if (i < Servers().size())
            serverButtons[i]->node().GetInChildren<Text>(true)->text = Servers()[i]["label"].AsString();
    }
    // The stored index may come from a longer list. With 3 servers, a stored 5 becomes 2.
    OnSelectServer(Clamp(ZorvPrefs::GetInt(LastServerKey, 0, false), 0, static_cast<int>(Servers().size()) - 1));
}

void Scene_Login::ShowTermsUnlessAgreed()
{
    // Nothing stored reads as -1, and `OnClickAgreeTerms` stores 1, so the panel is shown until
    // the player has agreed once.
    if (ZorvPrefs::GetInt(PrefKey::AgreeTerm, -1, false) >= 0)
        return;
    OpenTermsPanel();
    for (const Ref<Toggle>& term : termAgreements)
        term->SetOn(false);
    // `OnAgreeTerm` enables it again once the toggles are on.
    termAgreeButton->interactable = false;
    loginPanel->SetActive(false);
}

void Scene_Login::ShowLoading(bool shown)
{
    Fading::Show(*loadingPopup, shown);
}

void Scene_Login::ShowStatusText(std::string key)
{
    // The key is kept, not only its text, so that `OnSelectLocale` can show the status in the new
    // language.
    _statusKey = std::move(key);
    statusTextObj->SetActive(true);
    statusText->text = L(_statusKey);
}

void Scene_Login::ShowLogin(bool shown)
{
    loginPanel->SetActive(shown);
    logoPicture->SetActive(shown);
    registerPanel->SetActive(!shown);
}

void Scene_Login::ShowSignInButtons(bool shown)
{
    loginButtonGroup->SetActive(shown);
    testLoginIdInput->SetActive(shown);
}

void Scene_Login::ReadyToAuth(bool hideStatus)
{
    if (hideStatus)
        statusTextObj->SetActive(false);
    ShowSignInButtons(true);
}

// Each press undoes one layer: a popup, then the first open window in the list, then the
// registration. Only when none of these is open does it ask about quitting. The terms panel is not
// listed, so closing windows this way does not get the player past it.
void Scene_Login::OnBack()
{
    if (PopupManager::Instance().CanClose())
        return PopupManager::Instance().Close();

    for (const Ref<Node>& window : {localePanel, selectServerPanel, nameConfirmPanel, accountTransferPopup})
        if (window->IsActive())
            return window->SetActive(false);

    if (registerPanel->IsActive())
        return OnClickCloseRegister();

    popup->Ask(L("GameQuitPopupText"), {this, [] { Application::Quit(); }});
}

void Scene_Login::OnClickServerButton()
{
    selectServerPanel->SetActive(true);
}

// `InitServerChoice` applies its choice through this too, so a picked server and a remembered one
// take the same steps. `idx` has to be a position in the list of servers.
void Scene_Login::OnSelectServer(int idx)
{
    const Json& server = Servers().at(idx);
    Web::SetEndPoint(server["host"].AsString(), server["secure"].AsBool());
    serverNameText->text = server["label"].AsString();
    selectServerPanel->SetActive(false);
    ZorvPrefs::SetInt(LastServerKey, idx, false);
    ReadyToAuth(true);
}

void Scene_Login::OnClickLocaleButton()
{
    localePanel->SetActive(true);
}

void Scene_Login::OnSelectLocale(int idx)
{
    const Localizer::Locale locale = Localizer::LOCALES.at(idx);
    GameManager::Get().settings.locale = Localizer::NameOf(locale);
    GameManager::Get().SaveSetting();
    // Has to precede the calls of `L` below, which would otherwise give the old language.
    Localizer::Instance().ChangeLocale(locale);

    localeText->text = L("LanguageName");
    statusText->text = L(_statusKey);
    // The typed names stay; the titles, the previews and the verdicts are renewed.
    userName->ReloadTitles();
    fortrelName->ReloadTitles();
    localePanel->SetActive(false);
}

bool Scene_Login::AreAllTermsAgreed() const
{
    // A toggle that is not running counts as agreed, so it blocks nothing. Of three toggles with
    // one not running, the other two decide.
    return std::ranges::all_of(termAgreements,
                               [](const Ref<Toggle>& term) { return !term->IsRunning() || term->isOn(); });
}

void Scene_Login::OpenTermsPanel()
{
    termsPanel->SetActive(true);
}

void Scene_Login::OnClickTerms(int idx)
{
    if (idx >= 0 && idx < std::ssize(TermsPages))
        Links::Open(TermsPages[idx]);
}

void Scene_Login::OnAgreeTerm()
{
    termAgreeButton->interactable = AreAllTermsAgreed();
}

void Scene_Login::OnClickAgreeTerms()
{
    // Checked again here, so that the agreement does not rest on the button's state alone.
    if (!AreAllTermsAgreed())
        return;
    termsPanel->SetActive(false);
    // A sign-in may have led to the registration while the terms were being read.
    ShowLogin(!registerPanel->IsActive());
    ZorvPrefs::SetInt(PrefKey::AgreeTerm, 1, false);
}

void Scene_Login::OnClickOfflineLobby()
{
    LoadOffline(SceneName::Lobby);
}

void Scene_Login::OnClickOfflineTest()
{
    LoadOffline(SceneName::Game);
}

void Scene_Login::Bind(Binder& bind)
{
    // The strings are the names that the scene's data uses, so renaming one here means renaming it
    // there as well, while the members themselves can be renamed freely.
    bind.Field("statusTextObj", statusTextObj);
    bind.Field("statusText", statusText);
    bind.Field("logoPicture", logoPicture);
    bind.Field("loginPanel", loginPanel);
    bind.Field("loginButtonGroup", loginButtonGroup);
    bind.Field("googleLoginButton", googleLoginButton);
    bind.Field("gameCenterLoginButton", gameCenterLoginButton);
    bind.Field("appleLoginButton", appleLoginButton);
    bind.Field("testLoginIdInput", testLoginIdInput);
    bind.Field("selectServerPanel", selectServerPanel);
    bind.Field("serverButtons", serverButtons);
    bind.Field("serverNameText", serverNameText);
    bind.Field("localePanel", localePanel);
    bind.Field("localeText", localeText);
    bind.Field("termsPanel", termsPanel);
    bind.Field("termAgreements", termAgreements);
    bind.Field("termAgreeButton", termAgreeButton);
    bind.Field("registerPanel", registerPanel);
    bind.Field("userName", userName);
    bind.Field("fortrelName", fortrelName);
    bind.Field("nameConfirmPanel", nameConfirmPanel);
    bind.Field("accountTransferPopup", accountTransferPopup);
    bind.Field("secretCodeInput", secretCodeInput);
    bind.Field("popup", popup);
    bind.Field("loadingPopup", loadingPopup);

    // Handlers are found by name as well. `OnSelectServer`, `OnSelectLocale` and `OnClickTerms`
    // take an index, which whatever triggers them has to supply.
    bind.Handler("OnClickServerButton", &Scene_Login::OnClickServerButton);
    bind.Handler("OnSelectServer", &Scene_Login::OnSelectServer);
    bind.Handler("OnClickLocaleButton", &Scene_Login::OnClickLocaleButton);
    bind.Handler("OnSelectLocale", &Scene_Login::OnSelectLocale);
    bind.Handler("OpenTermsPanel", &Scene_Login::OpenTermsPanel);
    bind.Handler("OnClickTerms", &Scene_Login::OnClickTerms);
    bind.Handler("OnAgreeTerm", &Scene_Login::OnAgreeTerm);
    bind.Handler("OnClickAgreeTerms", &Scene_Login::OnClickAgreeTerms);
    bind.Handler("OnClickOfflineLobby", &Scene_Login::OnClickOfflineLobby);
    bind.Handler("OnClickOfflineTest", &Scene_Login::OnClickOfflineTest);
    bind.Handler("OnClickTestLogin", &Scene_Login::OnClickTestLogin);
    bind.Handler("OnClickGoogleLogin", &Scene_Login::OnClickGoogleLogin);
    bind.Handler("OnClickGameCenterLogin", &Scene_Login::OnClickGameCenterLogin);
    bind.Handler("OnClickAppleLogin", &Scene_Login::OnClickAppleLogin);
    bind.Handler("OnClickRegister", &Scene_Login::OnClickRegister);
    bind.Handler("OnClickNameConfirm", &Scene_Login::OnClickNameConfirm);
    bind.Handler("OnClickNameCancel", &Scene_Login::OnClickNameCancel);
    bind.Handler("OnClickCloseRegister", &Scene_Login::OnClickCloseRegister);
    bind.Handler("OnClickAccountTransfer", &Scene_Login::OnClickAccountTransfer);
    bind.Handler("OnClickAccountTransferConfirm", &Scene_Login::OnClickAccountTransferConfirm);
}

} // namespace ox
