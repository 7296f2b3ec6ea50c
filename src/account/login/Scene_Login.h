#pragma once

#include "account/player/ISceneController.h"
#include "account/wire/Responses.h"
#include "engine/platform/SignIn.h"
#include "engine/scene/Component.h"
#include "foundations/common/Constants.h"
#include "foundations/ui/windows/Waiting.h"

namespace ox
{

class Button;
class CanvasGroup;
class GameManager;
class InputField;
class NameField;
class Text;
class Toggle;

/// Prepares the process, asks for the terms, signs the player in, registers a new one, fetches their state and opens
/// the lobby or the battle tutorial.
///
/// Signing in has two stages: authentication trades a sign-in id for a token, and login opens the connection with it.
/// A token kept from an earlier start skips the first.
class Scene_Login : public Component, public ISceneController
{
public:
    /// Has the login's first frame made ready before it loads, in so many seconds: its backdrop, its texts and their
    /// fonts.
    static void ForeseeFirstView(float seconds);

    Ref<Node> statusTextObj;
    Ref<Text> statusText;
    Ref<Node> logoPicture;
    Ref<Node> loginPanel;
    Ref<Node> loginButtonGroup;
    Ref<Button> googleLoginButton;
    Ref<Button> gameCenterLoginButton;
    Ref<Button> appleLoginButton;
    Ref<InputField> testLoginIdInput;

    Ref<Node> selectServerPanel;
    /// One for each entry of the server list.
    std::vector<Ref<Button>> serverButtons;
    Ref<Text> serverNameText;
    Ref<Node> localePanel;
    Ref<Text> localeText;

    Ref<Node> termsPanel;
    std::vector<Ref<Toggle>> termAgreements;
    Ref<Button> termAgreeButton;

    Ref<Node> registerPanel;
    Ref<NameField> userName;
    Ref<NameField> fortrelName;
    Ref<Node> nameConfirmPanel;
    Ref<Node> accountTransferPopup;
    Ref<InputField> secretCodeInput;

    Ref<Popup> popup;
    Ref<CanvasGroup> loadingPopup;

    Kind kind() const override { return Kind::Login; }
    Popup* GetPopup() const override { return popup.Get(); }
    void ShowLoading(bool shown) override;
    /// Asks the player to update, and opens the store. Unlike the transport's message, it does not quit.
    void VersionIssue();

    void Bind(Binder& bind) override;

protected:
    void Awake() override;
    void Update() override;

private:
    using AccountType = Constants::AccountType;

    // Start-up, menus and the back key.
    void PrepareProcess();
    void SocialInit();
    void InitServerChoice();
    void ShowTermsUnlessAgreed();
    void ShowStatusText(std::string key);
    void ShowLogin(bool shown);
    void ShowSignInButtons(bool shown);
    /// Brings the sign-in buttons back, in place of the status line or beside it.
    void ReadyToAuth(bool hideStatus);
    void OnBack();
    void OnClickServerButton();
    void OnSelectServer(int idx);
    void OnClickLocaleButton();
    void OnSelectLocale(int idx);
    bool AreAllTermsAgreed() const;
    void OpenTermsPanel();
    void OnClickTerms(int idx);
    void OnAgreeTerm();
    void OnClickAgreeTerms();
    void OnClickOfflineLobby();
    void OnClickOfflineTest();

    // Signing in, and the first fetch.
    void AutoLogin();
    void OnClickTestLogin();
    void OnClickGoogleLogin() { SignInWith(AccountType::Google); }
    void OnClickGameCenterLogin() { SignInWith(AccountType::GameCenter); }
    void OnClickAppleLogin() { SignInWith(AccountType::AppleID); }
    void SignInWith(AccountType type);
    Task<> PlatformSignIn();
    SignIn& signInService() const;
    /// Of the kind of sign-in that was tried last; empty when there is none.
    std::string signInId() const;
    Task<> Auth(std::string id);
    Task<> ReAuth();
    void HandleAuthResponse(const AuthResponseModel& answer);
    Task<> Login(std::string token);
    void CheckError(const AuthResponseModel& answer);
    void AuthFailed();
    void NetworkIssue();
    Task<> FetchInfo();
    template <class Answer>
    Task<bool> Fetch(const char* statusKey, Task<Answer> request, void (GameManager::*take)(const Answer&));

    // Registration and account transfer.
    void OpenRegisterPanel();
    bool CheckName() const;
    void OnClickRegister();
    void OnClickNameConfirm();
    void OnClickNameCancel();
    void OnClickCloseRegister();
    Task<> Register(std::string id);
    void OnClickAccountTransfer();
    void OnClickAccountTransferConfirm(bool yes);
    Task<> Transfer(std::string id);

    AccountType _accountType = AccountType::Test;
    /// Kept so that the line follows a change of language.
    std::string _statusKey;
    /// This scene has already authenticated once more for an expired token.
    bool _reAuthNow = false;
    OneAtATime _request;
};

} // namespace ox
