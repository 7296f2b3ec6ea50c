#pragma once

#include "engine/core/Callback.h"
#include "engine/graphics/Text.h"
#include "foundations/ui/windows/PopupManager.h"

#include <string>
#include <vector>

namespace ox
{

/// The message box: a notice or a question. Further messages wait until the one on display is answered.
class Popup : public Component, public IClosable
{
public:
    enum class Type
    {
        Ok,
        YesNo,
    };

    Ref<Text> contentText;
    Ref<Node> okButton;
    Ref<Node> yesNoButtonGroup;

    /// The text is markup, already in the player's language. The callback gets true for Ok and Yes, and runs once.
    void Show(std::string text, Type type = Type::Ok, Callback<bool> callback = {});
    /// A question to which a no does nothing.
    void Ask(std::string question, Callback<> onYes);
    void OnClickOk() { Answer(true); }
    void OnClickYes() { Answer(true); }
    void OnClickNo() { Answer(false); }
    /// Without an answer, and without going on to the next message.
    void Hide() { SetActive(false); }
    /// Shows the oldest waiting message.
    void CheckQueue();
    /// The back key says Ok to a notice and No to a question.
    void Close() override { Answer(_type == Type::Ok); }

    void Bind(Binder& bind) override;

private:
    struct Message
    {
        std::string text;
        Type type;
        Callback<bool> callback;
    };

    void Display(Message message);
    void Answer(bool yes);

    Type _type = Type::Ok;
    Callback<bool> _callback;
    bool _answered = true;
    std::vector<Message> _waitQueue;
};

} // namespace ox
