#pragma once

#include "engine/core/Callback.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Selectable.h"

#include <string>

namespace ox
{

/// One line of typed text, with input-method composition and paste.
class InputField : public Selectable
{
public:
    Ref<Text> textComponent;
    /// Shown while the field is empty.
    Ref<Node> placeholder;
    /// In UTF-16 units; 0 for no limit.
    int characterLimit = 0;
    Signal<std::string> onValueChanged;
    Signal<std::string> onEndEdit;

    const std::string& text() const { return _text; }
    void SetText(std::string text);
    void Focus();

    void Bind(Binder& bind) override;

private:
    std::string _text;
};

} // namespace ox
