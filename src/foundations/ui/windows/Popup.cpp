#include "foundations/ui/windows/Popup.h"

#include "engine/core/Log.h"
#include "engine/scene/Binder.h"

namespace ox
{

void Popup::Show(std::string text, Type type, Callback<bool> callback)
{
    Message message{std::move(text), type, std::move(callback)};
    if (IsActive())
        _waitQueue.push_back(std::move(message));
    else
        Display(std::move(message));
}

void Popup::Ask(std::string question, Callback<> onYes)
{
    const auto answer = [onYes](bool yes) {
        if (yes)
            onYes();
    };
    Show(std::move(question), Type::YesNo, {onYes.owner(), answer});
}

void Popup::CheckQueue()
{
    if (_waitQueue.empty() || IsActive())
        return;

    Message next = std::move(_waitQueue.front());
    _waitQueue.erase(_waitQueue.begin());
    Display(std::move(next));
}

void Popup::Display(Message message)
{
    PopupManager::Instance().Add(this);
    _type = message.type;
    _callback = std::move(message.callback);
    _answered = false;
    contentText->text = std::move(message.text);
    okButton->SetActive(_type == Type::Ok);
    yesNoButtonGroup->SetActive(_type == Type::YesNo);
    SetActive(true);
}

void Popup::Answer(bool yes)
{
    if (!IsActive() || std::exchange(_answered, true))
        return;

    // The box is still shown meanwhile, so a message from the callback lines up behind those that wait.
    // A callback that fails must not leave it covering the screen for good.
    Log::Guard([&] { _callback(yes); });
    Hide();
    CheckQueue();
}

void Popup::Bind(Binder& bind)
{
    bind.Field("contentText", contentText);
    bind.Field("okButton", okButton);
    bind.Field("yesNoButtonGroup", yesNoButtonGroup);
    bind.Handler("OnClickOk", &Popup::OnClickOk);
    bind.Handler("OnClickYes", &Popup::OnClickYes);
    bind.Handler("OnClickNo", &Popup::OnClickNo);
}

} // namespace ox
