#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "foundations/ui/windows/PopupManager.h"

#include <string>

namespace ox
{

class InputField;
class Text;

/// Asks for a line of text.
class InputPopup : public Component, public IClosable
{
public:
    Ref<Text> contentText;
    Ref<InputField> inputField;

    /// The callback runs only when the answer is confirmed.
    InputPopup& Show(std::string text, Callback<std::string> callback);
    InputPopup& SetDefaultText(std::string text);
    void OnClickOk();
    void OnClickNo() { SetActive(false); }
    void Close() override { OnClickNo(); }

    void Bind(Binder& bind) override;

protected:
    void Update() override;

private:
    Callback<std::string> _callback;
};

} // namespace ox
