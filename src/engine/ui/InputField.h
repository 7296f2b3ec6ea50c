#pragma once

#include "engine/core/Callback.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Input.h"
#include "engine/ui/Selectable.h"

#include <string>

namespace ox
{

/// One line of typed text, with input-method composition and paste.
class InputField : public Selectable, public IKeyboardHandler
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
    bool isFocused() const { return _focused; }

    void OnPointerClick(const PointerEvent& event) override;
    bool OnKey(Key key) override;
    void OnText(const std::string& text) override;
    void OnComposition(const std::string& text) override;
    void OnKeyboardLost() override;
    std::optional<Rect> textArea() const override;
    void Bind(Binder& bind) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void Insert(std::string_view typed);
    void Erase(std::size_t from, std::size_t to);
    void MoveCaret(std::size_t offset);
    void Change(std::string text, std::size_t caret);
    std::size_t OffsetAt(Vec2 screenPoint);

    void Show();
    void ScrollToShow(std::string_view line, std::size_t caret);
    void ShowMarks(std::string_view line, std::size_t caret);
    Node& AddMark(std::string name);
    float WidthOf(std::string_view text);
    /// Where the shown text begins in its node's space.
    float LeftEdge() const;

    std::string _text;
    /// What the input method has not yet committed; it shows at the caret.
    std::string _composition;
    /// Offsets are in bytes, and always between characters.
    std::size_t _caret = 0;
    std::size_t _firstShown = 0;
    float _shownBoxWidth = 0;
    bool _focused = false;
    double _blinkStart = 0;
    Ref<Node> _caretMark;
    Ref<Node> _compositionMark;
};

} // namespace ox
