#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Task.h"
#include "engine/graphics/Text.h"

#include <string>
#include <string_view>

namespace ox
{

/// Types a text into a label character by character, with its markup valid at every step. "[speed=0.2]" in the text
/// sets the seconds a character from there on.
class TypeTextComponent : public Component
{
public:
    /// Seconds a character.
    static constexpr float StandardSpeed = 0.05f;

    /// The text on its own node unless the file names another.
    Ref<Text> label;

    /// Starts typing, at the last speed unless one above 0 is given. Does nothing on an inactive node.
    void SetText(std::string text, float speed = -1);
    /// Stands in front of what is typed.
    void SetPreText(std::string preText) { _preText = std::move(preText); }
    /// Called when the typing ends or is skipped.
    void SetOnComplete(Callback<> callback) { _onCompleteCallback = std::move(callback); }
    /// Shows the whole text at once.
    void SkipTypeText();
    bool IsSkippable() const { return _typing.IsRunning(); }

    /// The text without its speed tokens.
    static std::string ReplaceSpeed(std::string_view text);

    void Bind(Binder& bind) override;

private:
    Task<> Type(std::string text);

    float _defaultSpeed = StandardSpeed;
    std::string _preText;
    std::string _finalText;
    Task<> _typing;
    Callback<> _onCompleteCallback;
};

/// The same for any label. They add the component where it is missing.
namespace TypeTextComponentUtility
{
void TypeText(Text& label, std::string text, std::string preText = {}, float speed = TypeTextComponent::StandardSpeed,
              Callback<> onComplete = {});
bool IsSkippable(Text& label);
void SkipTypeText(Text& label);
} // namespace TypeTextComponentUtility

} // namespace ox
