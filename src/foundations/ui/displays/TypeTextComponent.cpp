/*
 * Types marked-up text into a label. SetText prepares the full text without speed tokens and
 * starts Type, a task that decodes the text and lets a Typist take one visible character after
 * another, with a wait between them. The Typist keeps the tags still open, so each intermediate
 * string can be closed properly. SkipTypeText stops the task and shows the prepared full text
 * instead; both ways end in the completion callback.
 */
#include "foundations/ui/displays/TypeTextComponent.h"

#include "engine/core/Format.h"
#include "engine/scene/Binder.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace ox
{

namespace
{

using Characters = std::u32string_view;

constexpr Characters SpeedToken = U"[speed=";
constexpr Characters ColorTag = U"<color=#";
constexpr Characters SizeTag = U"<size=";
constexpr std::array<Characters, 4> ClosingTags{U"</b>", U"</i>", U"</size>", U"</color>"};
/// Such as "[ff8800]".
constexpr std::size_t BracketCodeLength = 8;

/// The start of `text` up to and including the first `end`; all of it when there is none.
Characters Through(Characters text, char32_t end)
{
    // In "[speed=0.2]ab" the bracket is at 10, which gives 11 characters. When `end` is missing,
    // find returns the largest number and the minimum picks the last character.
    return text.substr(0, std::min(text.find(end), text.size() - 1) + 1);
}

// The token must begin with `opening`, whose length is cut off unchecked. "[speed=0.2]" leaves
// "0.2]" and gives 0.2; empty when no number can be read.
std::optional<float> NumberBetween(Characters token, Characters opening, char32_t end)
{
    token.remove_prefix(opening.size());
    return ParseFloat(EncodeUtf8(token.substr(0, token.find(end))));
}

/// What closes the tag that `tag` opens; empty when it is not an opening tag.
Characters ClosingOf(Characters tag)
{
    // Six or eight digits and the ">". "<color=#ff8800>" has 8 + 7 = 15 characters. Only the
    // length is tested, not the digits.
    const bool hasColorDigits = tag.size() == ColorTag.size() + 7 || tag.size() == ColorTag.size() + 9;
    if (!tag.ends_with(U'>'))
        return {};
    if (tag == U"<b>")
        return U"</b>";
    if (tag == U"<i>")
        return U"</i>";
    if (tag.starts_with(ColorTag) && hasColorDigits)
        return U"</color>";
    if (tag.starts_with(SizeTag) && NumberBetween(tag, SizeTag, U'>'))
        return U"</size>";
    return {};
}

/// Walks through a text, one visible character at a time.
class Typist
{
public:
    // Keeps a view, so the characters must outlive the Typist.
    Typist(Characters text, float speed) : _rest(text), _speed(speed) {}

    float speed() const { return _speed; }

    /// Takes the next character with all markup in front of it. False when only markup was left.
    bool TypeNext()
    {
        // Each of the three either takes a piece off the front and returns true, or leaves the
        // rest as it is. The loop thus accepts markup in any order and ends at the first visible
        // character.
        while (TakeSpeed() || TakeBracketCode() || TakeTag())
            continue;
        if (_rest.empty())
            return false;
        Copy(1);
        return true;
    }

    /// What has been typed, with every open tag closed behind it.
    std::string Shown() const
    {
        // Closes the tags on a copy, since later characters still belong inside them. After one
        // character of "<b>Hi</b>" this is "<b>H</b>".
        std::u32string shown = _typed;
        // The last tag opened has to be closed first: "<b><i>x" gets "</i></b>".
        std::for_each(_closings.rbegin(), _closings.rend(), [&](Characters closing) { shown += closing; });
        return EncodeUtf8(shown);
    }

private:
    bool TakeSpeed()
    {
        if (!_rest.starts_with(SpeedToken))
            return false;
        const Characters token = Through(_rest, U']');
        // The token is removed without being copied, so it is never shown. One without a readable
        // number sets the standard speed, not the one given to SetText.
        _speed = NumberBetween(token, SpeedToken, U']').value_or(TypeTextComponent::StandardSpeed);
        _rest.remove_prefix(token.size());
        return true;
    }

    bool TakeBracketCode()
    {
        // The size is tested first, because the last test reads the eighth character. What stands
        // between the brackets is not examined.
        if (_rest.size() < BracketCodeLength || _rest.front() != U'[' || _rest[BracketCodeLength - 1] != U']')
            return false;
        Copy(BracketCodeLength);
        return true;
    }

    bool TakeTag()
    {
        if (!_rest.starts_with(U'<'))
            return false;

        const Characters tag = Through(_rest, U'>');
        // An opening tag is remembered by what closes it, and a known closing tag takes the latest
        // entry off. Anything else returns false, so its "<" is typed as a visible character.
        if (const Characters closing = ClosingOf(tag); !closing.empty())
            _closings.push_back(closing);
        else if (std::ranges::find(ClosingTags, tag) == ClosingTags.end())
            return false;
        else if (!_closings.empty())
            _closings.pop_back();
        Copy(tag.size());
        return true;
    }

    void Copy(std::size_t count)
    {
        _typed += _rest.substr(0, count);
        _rest.remove_prefix(count);
    }

    Characters _rest;
    float _speed;
    std::u32string _typed;
    // The views point to string literals and so stay valid.
    std::vector<Characters> _closings;
};

} // namespace

void TypeTextComponent::SetText(std::string text, float speed)
{
    if (!node().IsActiveInHierarchy())
        return;
    if (!label)
        label = node().Get<Text>();
    if (speed > 0)
        _defaultSpeed = speed;

    // Has to come before the text is moved into the task.
    _finalText = _preText + ReplaceSpeed(text);
    // Otherwise the earlier task would go on writing to the same label.
    _typing.Stop();
    // One that ends at once has called back already, and the callback may have begun the next.
    if (const Task<> typing = Type(std::move(text)); typing.IsRunning())
        _typing = typing;
}

void TypeTextComponent::SkipTypeText()
{
    // Before the first SetText there may be no label; the callback is called all the same.
    _typing.Stop();
    if (label)
        label->text = _finalText;
    _onCompleteCallback();
}

std::string TypeTextComponent::ReplaceSpeed(std::string_view text)
{
    std::u32string rest = DecodeUtf8(text);
    // The search goes on from the same place, because erasing moves the following text there.
    // "a[speed=1]b" becomes "ab".
    for (auto at = rest.find(SpeedToken); at != rest.npos; at = rest.find(SpeedToken, at))
        rest.erase(at, Through(Characters(rest).substr(at), U']').size());
    return EncodeUtf8(rest);
}

Task<> TypeTextComponent::Type(std::string text)
{
    // The task outlives the call that starts it, so it holds its own prefix and characters. A
    // later SetPreText does not alter a text being typed.
    const std::string preText = _preText;
    const std::u32string characters = DecodeUtf8(text);
    Typist typist(characters, _defaultSpeed);
    while (typist.TypeNext())
    {
        label->text = preText + typist.Shown();
        // Read after TypeNext, so a speed token already counts for the character behind it.
        co_await Wait::Seconds(typist.speed());
    }

    // The last TypeNext may still have taken markup from the end of the text.
    label->text = preText + typist.Shown();
    // Cleared before the callback, which may start another text; clearing afterwards would lose
    // hold of that new task.
    _typing = {};
    _onCompleteCallback();
}

void TypeTextComponent::Bind(Binder& bind)
{
    bind.Optional("label", label);
    bind.Handler("SkipTypeText", &TypeTextComponent::SkipTypeText);
}

namespace TypeTextComponentUtility
{

void TypeText(Text& label, std::string text, std::string preText, float speed, Callback<> onComplete)
{
    auto& typewriter = label.node().GetOrAdd<TypeTextComponent>();
    // The prefix goes first, because SetText reads it for the full text and for the typing.
    typewriter.SetPreText(std::move(preText));
    typewriter.SetText(std::move(text), speed);
    typewriter.SetOnComplete(std::move(onComplete));
}

bool IsSkippable(Text& label)
{
    return label.node().GetOrAdd<TypeTextComponent>().IsSkippable();
}

void SkipTypeText(Text& label)
{
    label.node().GetOrAdd<TypeTextComponent>().SkipTypeText();
}

} // namespace TypeTextComponentUtility

} // namespace ox
