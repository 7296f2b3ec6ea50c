/*
 * Shows and changes the settings, and opens the replays, links and boxes that belong to the
 * window. Volume and language changes go into GameManager's settings and are saved at once, so
 * closing has nothing to save. Boxes open over the window through OpenOver, and Close takes them
 * away one at a time before it hides the window itself. _locale holds the language chosen here,
 * and Hide brings the Localizer in line with it.
 */
#include "services/settings/SettingsPanel.h"

#include "account/player/GameManager.h"
#include "account/player/Links.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "foundations/common/Constants.h"
#include "foundations/common/Enums.h"
#include "lobby/Scene_Lobby.h"
#include "services/settings/NicknameChangePopup.h"
#include "services/tutorials/OpeningScenePanel.h"
#include "services/tutorials/OutgameTutorialPanel.h"

namespace ox
{
namespace
{

// The pointer to member lets both sliders share one path: store, save, then apply. It runs for
// every slide event, not just at the end of a drag.
void SetVolume(float Settings::*volume, float value)
{
    GameManager& game = GameManager::Get();
    game.settings.*volume = value;
    game.SaveSetting();
    game.settings.ApplyVolumes();
}

} // namespace

void SettingsPanel::Show()
{
    Scene_Lobby::Instance->OpenWindow(*this);

    const Settings& settings = GameManager::Get().settings;
    _locale = Utility::ToEnum(settings.locale, Localizer::Locale::None);
    // Without notice, since OnSlideBgm and OnSlideFx would otherwise save again the values just
    // read.
    bgmSlider->SetValueWithoutNotify(settings.bgmVolume);
    fxSlider->SetValueWithoutNotify(settings.fxVolume);
    ReloadTexts();
    // A rename window left open on the last visit must not greet the player again.
    nicknameChangePopup->Hide();
}

void SettingsPanel::ReloadTexts()
{
    localeText->text = L("LanguageName");
    uid->text = L("PlayerID") + ": " + GameManager::Get().data.uid;
}

void SettingsPanel::Hide()
{
    Scene_Lobby::Instance->CloseWindow(*this);
    // After OnSelectLocale both sides agree and nothing happens; this catches a Localizer that
    // differs from the saved choice.
    if (_locale != Localizer::Instance().currentLocale())
        Localizer::Instance().ChangeLocale(_locale);
}

void SettingsPanel::OpenOver(Node& box)
{
    box.SetActive(true);
    // The panel itself is registered once more, not the box, so the extra press arrives at
    // Close(), which looks for the open box.
    PopupManager::Instance().Add(this);
}

void SettingsPanel::Close()
{
    // The return makes each call close one layer. With the credits open, the first call closes
    // them and the second hides the window.
    for (const Ref<Node>& box : {credit, localePanel, leftConfirmPopup})
    {
        if (box->IsActive())
        {
            box->SetActive(false);
            return;
        }
    }
    Hide();
}

void SettingsPanel::OnSlideBgm()
{
    SetVolume(&Settings::bgmVolume, bgmSlider->value());
}

void SettingsPanel::OnSlideFx()
{
    SetVolume(&Settings::fxVolume, fxSlider->value());
}

void SettingsPanel::OnSelectLocale(int idx)
{
    // at() throws on an index outside the list, before anything has been changed or saved.
    _locale = Localizer::LOCALES.at(idx);
    GameManager::Get().settings.locale = Localizer::NameOf(_locale);
    GameManager::Get().SaveSetting();

    // The language must change before the texts are read again, since L() answers in the current
    // one. The lobby's other panels follow at the end for the same reason.
    Localizer::Instance().ChangeLocale(_locale);
    ReloadTexts();
    localePanel->SetActive(false);
    Scene_Lobby::Instance->ReloadPanels();
}

void SettingsPanel::CopyUidToClipboard()
{
    Clipboard::SetText(GameManager::Get().data.uid);
    Scene_Lobby::Instance->ShowToast("UIDCopied");
}

void SettingsPanel::OnClickIngameTutorial()
{
    GameManager& game = GameManager::Get();
    // The game scene gets its theme through GameManager, so both values are set before the load.
    // Clearing the elite levels keeps those of an earlier choice out of the tutorial.
    game.currentTheme = GameManager::TutorialTheme;
    game.eliteLevels = {};
    Scene::Load(SceneName::Game);
}

void SettingsPanel::OnClickOutgameTutorial()
{
    // The window goes first, so it does not lie over the tour.
    Hide();
    // Outside development mode the key is not even looked at, and tour 1 starts.
    const bool wantsEliteTour = Constants::DEVELOPMENT_MODE() && Input::IsKeyHeld(Key::Control);
    Scene_Lobby::Instance->outgameTutorialPanel->StartTutorial(wantsEliteTour ? 2 : 1, true);
}

void SettingsPanel::OnClickOpeningScene()
{
    Hide();
    Scene_Lobby::Instance->openingScenePanel->Show();
}

void SettingsPanel::OnClickCS()
{
    Links::Open("support");
}

void SettingsPanel::OnClickTerms()
{
    Links::Open("terms");
}

void SettingsPanel::OnClickCreditClose()
{
    credit->SetActive(false);
}

void SettingsPanel::Bind(Binder& bind)
{
    bind.Field("bgmSlider", bgmSlider);
    bind.Field("fxSlider", fxSlider);
    bind.Field("localeText", localeText);
    bind.Field("uid", uid);
    bind.Field("localePanel", localePanel);
    bind.Field("credit", credit);
    bind.Field("leftConfirmPopup", leftConfirmPopup);
    bind.Field("leftInputField", leftInputField);
    bind.Field("nicknameChangePopup", nicknameChangePopup);

    // Hide leaves the window in one step, whatever box is open, unlike Close.
    bind.Handler("Hide", &SettingsPanel::Hide);
    bind.Handler("OnSlideBgm", &SettingsPanel::OnSlideBgm);
    bind.Handler("OnSlideFx", &SettingsPanel::OnSlideFx);
    bind.Handler("OnClickLocaleButton", &SettingsPanel::OnClickLocaleButton);
    bind.Handler("OnSelectLocale", &SettingsPanel::OnSelectLocale);
    bind.Handler("CopyUidToClipboard", &SettingsPanel::CopyUidToClipboard);
    bind.Handler("OnClickChangeNickname", &SettingsPanel::OnClickChangeNickname);
    bind.Handler("OnClickAccountTransfer", &SettingsPanel::OnClickAccountTransfer);
    bind.Handler("OnClickLogout", &SettingsPanel::OnClickLogout);
    bind.Handler("OnClickLeftAccount", &SettingsPanel::OnClickLeftAccount);
    bind.Handler("OnClickLeftConfirmInputButton", &SettingsPanel::OnClickLeftConfirmInputButton);
    bind.Handler("OnClickIngameTutorial", &SettingsPanel::OnClickIngameTutorial);
    bind.Handler("OnClickOutgameTutorial", &SettingsPanel::OnClickOutgameTutorial);
    bind.Handler("OnClickOpeningScene", &SettingsPanel::OnClickOpeningScene);
    bind.Handler("OnClickCS", &SettingsPanel::OnClickCS);
    bind.Handler("OnClickTerms", &SettingsPanel::OnClickTerms);
    bind.Handler("OnClickCredit", &SettingsPanel::OnClickCredit);
    bind.Handler("OnClickCreditClose", &SettingsPanel::OnClickCreditClose);
    bind.Handler("OnClickTestAdmob", &SettingsPanel::OnClickTestAdmob);
    bind.Handler("OnClickTestTapjoy", &SettingsPanel::OnClickTestTapjoy);
    bind.Handler("OnClickTestVideoAds", &SettingsPanel::OnClickTestVideoAds);
    bind.Handler("OnClickTestMediation", &SettingsPanel::OnClickTestMediation);
    bind.Handler("OnClickTestRanking", &SettingsPanel::OnClickTestRanking);
}

} // namespace ox
