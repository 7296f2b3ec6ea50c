#pragma once

#include "engine/core/Task.h"
#include "engine/graphics/Text.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "foundations/common/text/Localizer.h"
#include "foundations/ui/windows/PopupManager.h"

namespace ox
{

class NicknameChangePopup;

/// The window of the device's settings, the account's affairs and the replays. A setting is saved as it changes.
class SettingsPanel : public Component, public IClosable
{
public:
    Ref<Slider> bgmSlider;
    Ref<Slider> fxSlider;
    Ref<Text> localeText;
    Ref<Text> uid;

    // What opens over the window.
    Ref<Node> localePanel;
    Ref<Node> credit;
    /// Where the player types the phrase that confirms the account's deletion.
    Ref<Node> leftConfirmPopup;
    Ref<InputField> leftInputField;
    Ref<NicknameChangePopup> nicknameChangePopup;

    void Show();
    void Hide();
    /// Closes what lies over the window, or else the window.
    void Close() override;

    void OnSlideBgm();
    void OnSlideFx();
    void OnClickLocaleButton() { OpenOver(*localePanel); }
    /// An index of `Localizer::LOCALES`.
    void OnSelectLocale(int idx);

    void CopyUidToClipboard();
    void OnClickChangeNickname();
    void OnClickAccountTransfer();
    Task<> ShowAccountTransferCode();
    void OnClickLogout() { Logout(); }
    Task<> Logout();

    // Deleting the account: a question, a typed phrase, the request.
    void OnClickLeftAccount() { LeftAccountStep1(); }
    void LeftAccountStep1();
    void LeftAccountStep2();
    void OnClickLeftConfirmInputButton(bool yes);
    Task<> LeftAccountStep3();

    void OnClickIngameTutorial();
    /// In development mode, holding Control replays the tour of elite play instead.
    void OnClickOutgameTutorial();
    void OnClickOpeningScene();

    void OnClickCS();
    void OnClickTerms();
    void OnClickCredit() { OpenOver(*credit); }
    void OnClickCreditClose();

    // For development: an advert from each network and from the mediator, with its result in the log.
    void OnClickTestAdmob();
    void OnClickTestTapjoy();
    void OnClickTestVideoAds();
    void OnClickTestMediation();
    Task<> OnClickTestRanking();

    void Bind(Binder& bind) override;

private:
    void ReloadTexts();
    /// Gives the box a press of the back key of its own.
    void OpenOver(Node& box);

    Localizer::Locale _locale = Localizer::Locale::None;
};

} // namespace ox
