/*
 * Edits one line of UTF-8 text at a byte-offset caret and draws the part of it that fits the text
 * component's box. Typing, paste and committed composition go through `Insert`, deletions through
 * `Erase`, and both end in `Change`, which stores the text, moves the caret, redraws and then
 * emits. Text still being composed stays out of `_text`; `Show` splices it in at the caret for
 * display. `Show` must scroll before it places the marks, since these are measured from
 * `_firstShown` and from the text on the component.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Binder.h"

#include <algorithm>
#include <utility>

namespace ox
{
namespace
{

// One full blink: the caret shows for the first half and hides for the second.
constexpr double BlinkSeconds = 1;
/// Of the caret and of the line under a composition, in canvas units.
constexpr float MarkThickness = 2;
/// As a share of the font size.
constexpr float CaretHeight = 1.2f;

bool IsInsideCharacter(std::string_view text, std::size_t offset)
{
    // UTF-8 continuation bytes have the form 10xxxxxx. In "é", bytes C3 A9, offset 1 is inside the
    // character. The end of the text counts as a boundary.
    return offset < text.size() && (text[offset] & 0xc0) == 0x80;
}

std::size_t Previous(std::string_view text, std::size_t offset)
{
    // Steps back at least one byte, then on to a lead byte. In "aé", 3 bytes long, offset 3 passes
    // 2 and stops at 1. Offset 0 stays 0.
    while (offset > 0 && IsInsideCharacter(text, --offset))
        continue;
    return offset;
}

std::size_t Next(std::string_view text, std::size_t offset)
{
    // Stops at the next lead byte or at the end, and an offset already at the end stays there.
    while (offset < text.size() && IsInsideCharacter(text, ++offset))
        continue;
    return offset;
}

// The result is a view into `text`, so it must not outlive it. `from` may equal the size but not
// exceed it, or `substr` throws.
std::string_view Between(std::string_view text, std::size_t from, std::size_t to)
{
    return text.substr(from, to - from);
}

/// Valid UTF-8 without line breaks or other control characters.
std::string OneLine(std::string_view text)
{
    std::u32string characters = DecodeUtf8(text);
    // Characters are dropped, not replaced by spaces: a pasted "a", line break, "b" becomes "ab".
    std::erase_if(characters,
                  [](char32_t c) { return c < U' ' || (c >= 0x7f && c <= 0x9f) || c == U'\u2028' || c == U'\u2029'; });
    return EncodeUtf8(characters);
}

} // namespace

void InputField::SetText(std::string text)
{
    text = OneLine(text);
    if (characterLimit > 0)
        text = TruncateUtf16(text, characterLimit);
    // Without this, the redraw would splice the abandoned composition into the new text.
    _composition.clear();
    // Read before the call, because the move in the argument list could empty the string first.
    const std::size_t end = text.size();
    Change(std::move(text), end);
}

void InputField::Focus()
{
    if (!IsRunning())
        return;
    Input::TakeKeyboard(*this);
    // Set before the caret moves, because the redraw that follows reads it to place and show the
    // caret.
    _focused = true;
    MoveCaret(_text.size());
}

void InputField::OnPointerClick(const PointerEvent& event)
{
    // During composition the shown line differs from `_text`, which `OffsetAt` measures, so a
    // click could not be mapped to an offset.
    if (!AcceptClick() || !_composition.empty())
        return;
    // The click that gives focus puts the caret at the end; a later one puts it where the pointer
    // is.
    if (_focused)
        MoveCaret(OffsetAt(event.position));
    else
        Focus();
}

bool InputField::OnKey(Key key)
{
    // While it composes, the keys belong to the input method.
    if (!_composition.empty())
        return true;

    switch (key)
    {
    case Key::Backspace:
        Erase(Previous(_text, _caret), _caret);
        return true;
    case Key::Delete:
        Erase(_caret, Next(_text, _caret));
        return true;
    case Key::Left:
        MoveCaret(Previous(_text, _caret));
        return true;
    case Key::Right:
        MoveCaret(Next(_text, _caret));
        return true;
    case Key::Home:
        MoveCaret(0);
        return true;
    case Key::End:
        MoveCaret(_text.size());
        return true;
    case Key::Paste:
        Insert(Clipboard::text());
        return true;
    case Key::Enter:
    // Ends the editing but returns false, so the rest of the game still gets the key.
    case Key::Back:
        Input::ReleaseKeyboard(*this);
        return false;
    default:
        return false;
    }
}

void InputField::OnText(const std::string& text)
{
    // The committed text takes the place of the composition. Cleared first, so that the redraw
    // does not show both.
    _composition.clear();
    Insert(text);
}

void InputField::OnComposition(const std::string& text)
{
    _composition = OneLine(text);
    // The caret stays where it is; the call restarts the blink and redraws. `_text` is untouched,
    // so `onValueChanged` does not fire.
    MoveCaret(_caret);
}

void InputField::OnKeyboardLost()
{
    // Cleared before the insertion, whose redraw then hides the caret and scrolls back to the
    // start of the line. That redraw happens even when there was no composition to insert.
    _focused = false;
    // A Korean name ends on a syllable that is still being composed: the player sees it and expects it to count.
    Insert(std::exchange(_composition, {}));
    onEndEdit.Emit(_text);
}

std::optional<Rect> InputField::textArea() const
{
    return Pointer::ScreenRectOf(node());
}

void InputField::Bind(Binder& bind)
{
    Selectable::Bind(bind);
    bind.Field("textComponent", textComponent);
    bind.Optional("placeholder", placeholder);
    bind.Field("characterLimit", characterLimit);
    bind.Event("onValueChanged", onValueChanged);
    bind.Event("onEndEdit", onEndEdit);
}

void InputField::Awake()
{
    Selectable::Awake();
    Show();
}

void InputField::Update()
{
    // A layout change alters how much text fits, so the visible part is chosen again. This runs
    // without focus too.
    if (textComponent && textComponent->node().size().x != _shownBoxWidth)
        Show();
    if (!_focused)
        return;

    // A press that this field itself holds must not end its own editing.
    const bool pressedElsewhere = Input::PointerWentDown() && !isHeld();
    if (pressedElsewhere || !IsInteractable())
        Input::ReleaseKeyboard(*this);
    else if (_caretMark)
        _caretMark->SetActive(std::fmod(Time::realTime() - _blinkStart, BlinkSeconds) < BlinkSeconds / 2);
}

void InputField::OnDisable()
{
    Selectable::OnDisable();
    Input::ReleaseKeyboard(*this);
}

void InputField::Insert(std::string_view typed)
{
    std::string added = OneLine(typed);
    // With a limit of 10 and 8 units in the field, 2 more fit. The `max` covers a limit that was
    // lowered below the present length.
    if (characterLimit > 0)
        added = TruncateUtf16(added, std::max(0, characterLimit - Utf16Length(_text)));
    // Works on a copy, so that `Change` can still compare with the old text. The caret advances by
    // bytes, although the limit counts UTF-16 units.
    Change(std::string(_text).insert(_caret, added), _caret + added.size());
}

void InputField::Erase(std::size_t from, std::size_t to)
{
    // At either end of the text the range is empty; the text then stays equal and no change is
    // emitted.
    Change(std::string(_text).erase(from, to - from), from);
}

void InputField::MoveCaret(std::size_t offset)
{
    _caret = offset;
    // Restarts the blink in its visible half, so the caret does not vanish while the player types
    // or moves it.
    _blinkStart = Time::realTime();
    Show();
}

void InputField::Change(std::string text, std::size_t caret)
{
    // Compared before the move. The signal goes out last, so a listener finds the new text and
    // caret in place.
    const bool changed = text != _text;
    _text = std::move(text);
    MoveCaret(caret);
    if (changed)
        onValueChanged.Emit(_text);
}

std::size_t InputField::OffsetAt(Vec2 screenPoint)
{
    const float x = Pointer::ToLocal(textComponent->node(), screenPoint).x - LeftEdge();
    std::size_t offset = _firstShown;
    for (float left = 0; offset < _text.size(); offset = Next(_text, offset))
    {
        // Measures the whole run from the first shown character. The caret goes before a character
        // when the point is left of its middle: with edges at 0, 10 and 20, x = 14 lies past 5 but
        // short of 15, so it lands between the two.
        const float right = WidthOf(Between(_text, _firstShown, Next(_text, offset)));
        if (x < (left + right) / 2)
            break;
        left = right;
    }
    return offset;
}

void InputField::Show()
{
    const std::string line = std::string(_text).insert(_caret, _composition);
    if (placeholder)
        placeholder->SetActive(line.empty());
    if (!textComponent)
        return;

    // Typed markup has to appear as plain characters, or the measured widths would not match the
    // offsets.
    textComponent->richText = textComponent->wrap = false;
    textComponent->minFontSize.reset();
    _shownBoxWidth = textComponent->node().size().x;
    // Without focus the line is shown from its start; with focus the caret stands after the
    // composition.
    const std::size_t caret = _focused ? _caret + _composition.size() : 0;
    ScrollToShow(line, caret);
    ShowMarks(line, caret);
}

/// Shows as much of the line around the caret as fits, moving it no further than needed.
void InputField::ScrollToShow(std::string_view line, std::size_t caret)
{
    const auto fits = [&](std::size_t from, std::size_t to) {
        // A box without a width yet lets everything fit; `Update` redraws once the width changes.
        return _shownBoxWidth <= 0 || WidthOf(Between(line, from, to)) <= _shownBoxWidth;
    };
    // Grows from an empty range at the caret, so the caret is in view. `first` moves by whole
    // characters, so a `_firstShown` left over from a longer text does no harm.
    std::size_t first = caret;
    std::size_t end = caret;
    const auto growLeftTo = [&](std::size_t limit) {
        while (first > limit && fits(Previous(line, first), end))
            first = Previous(line, first);
    };

    // Tries to keep the old start first. With 10 units a character, a box of 50 and a start of 3,
    // a caret at 6 shows 3 to 8; a caret at 9 then shows 4 to 9.
    growLeftTo(_firstShown);
    while (end < line.size() && fits(first, Next(line, end)))
        end = Next(line, end);
    // Room left over at the end of the line, as after a deletion, is filled with earlier text.
    growLeftTo(0);

    _firstShown = first;
    textComponent->text = Between(line, first, end);
}

void InputField::ShowMarks(std::string_view line, std::size_t caret)
{
    // Both marks are made together on the first focus, so testing one is enough.
    if (!_caretMark)
    {
        if (!_focused)
            return;
        _caretMark = &AddMark("Caret");
        _compositionMark = &AddMark("Composition");
    }
    _caretMark->SetActive(_focused);
    _compositionMark->SetActive(!_composition.empty());
    if (!_focused)
        return;

    const auto xOf = [&](std::size_t offset) {
        // A composition may begin left of the visible part; its line then starts at the left edge.
        return LeftEdge() + WidthOf(Between(line, _firstShown, std::max(offset, _firstShown)));
    };
    const Rect box = textComponent->node().rect();
    const float height = textComponent->fontSize * CaretHeight;
    const float bottom = Lerp(box.min.y, box.max.y - height, textComponent->alignment.y);

    _caretMark->sizeDelta = {MarkThickness, height};
    _caretMark->SetLocalPosition(Vec2(xOf(caret), bottom));
    _compositionMark->sizeDelta = {xOf(caret) - xOf(_caret), MarkThickness};
    _compositionMark->SetLocalPosition(Vec2(xOf(_caret), bottom));
}

Node& InputField::AddMark(std::string name)
{
    Node& mark = Node::Create(std::move(name), &textComponent->node());
    // With the pivot in the lower left corner, the mark grows right and up from the position it is
    // given.
    mark.pivot = Vec2(0);
    Image& image = mark.Add<Image>();
    image.color = textComponent->color;
    // Clicks on a mark must reach the field beneath it.
    image.raycastTarget = false;
    return mark;
}

float InputField::WidthOf(std::string_view text)
{
    // Measures by lending the component the text for a moment, then puts the shown text back.
    std::string shown = std::exchange(textComponent->text, std::string(text));
    const float width = textComponent->preferredWidth();
    textComponent->text = std::move(shown);
    return width;
}

float InputField::LeftEdge() const
{
    const Rect box = textComponent->node().rect();
    // Depends on the text now on the component. In a box 200 wide, text 80 wide and centred begins
    // 60 from the left.
    return Lerp(box.min.x, box.max.x - textComponent->preferredWidth(), textComponent->alignment.x);
}

} // namespace ox
