/*
 * Asks a question and passes the typed text to the callback on OK; closing it by No or the back
 * key drops the answer. `SetDefaultText` is chained after `Show`, which by itself leaves the
 * field's text untouched.
 */
#include "battle/flow/hud/development/InputPopup.h"

#include "engine/scene/Binder.h"
#include "engine/ui/InputField.h"

namespace ox
{

InputPopup& InputPopup::Show(std::string text, Callback<std::string> callback)
{
    // Registering here is what lets `Update` close the popup through the manager.
    PopupManager::Instance().Add(this);
    SetActive(true);
    contentText->text = std::move(text);
    _callback = std::move(callback);
    return *this;
}

InputPopup& InputPopup::SetDefaultText(std::string text)
{
    inputField->SetText(std::move(text));
    return *this;
}

void InputPopup::OnClickOk()
{
    // The popup is inactive before the callback runs, so the action finds it closed.
    SetActive(false);
    _callback(inputField->text());
}

/// The battle scene itself does not answer the back key.
void InputPopup::Update()
{
    if (Input::KeyWentDown(Key::Back))
        PopupManager::Instance().Close();
}

void InputPopup::Bind(Binder& bind)
{
    bind.Field("contentText", contentText);
    bind.Field("inputField", inputField);
    bind.Handler("OnClickOk", &InputPopup::OnClickOk);
    bind.Handler("OnClickNo", &InputPopup::OnClickNo);
}

} // namespace ox
