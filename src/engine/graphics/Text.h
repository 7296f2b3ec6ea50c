#pragma once

#include "engine/graphics/Graphic.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ox
{

class TextBlock;
struct TextRequest;

/// A label. Markup is <b>, <i>, <size=24> and <color=#f11>; any input is harmless.
class Text : public Graphic
{
public:
    /// The text of a string key in the present language; nothing for an unknown key.
    using Translator = std::function<std::optional<std::string>(std::string_view key)>;

    Text() { raycastTarget = false; }

    std::string text;
    /// The string key that the file gave, if any.
    std::string key;
    float fontSize = 28;
    /// Below `fontSize`, the text shrinks as far as this to fit its rectangle.
    std::optional<float> minFontSize;
    /// From (0, 0), left and bottom, to (1, 1), right and top.
    Vec2 alignment{0.5f};
    bool bold = false;
    /// Breaks lines at the rectangle's width, unless that is 0.
    bool wrap = true;
    /// Off for texts from players and the server.
    bool richText = true;
    float lineSpacing = 1;
    /// Labels that share this name, in boxes of one size, break alike: once one of them must wrap, each of the others
    /// that would fit on one line wraps too, where a break costs less than a line, as the names on a grid of cards.
    std::string alike;
    float outlineWidth = 0;
    Color outlineColor = Color::Black();

    /// On unbroken lines.
    float preferredWidth() const;
    /// At the rectangle's present width.
    float preferredHeight() const;
    Vec2 preferredSize() const override { return {preferredWidth(), preferredHeight()}; }
    /// Its lines as drawn in its rectangle, without markup: for each paragraph, the lines that wrapping made.
    std::vector<std::vector<std::string>> Lines() const;
    /// The part of its rectangle that its lines fill as drawn, in the node's own space; empty for no text.
    Rect LinesBox() const;
    /// The box of each of its lines as drawn in its rectangle, as wide as its glyphs and as high as the line, top line
    /// first, in the node's own space; none for no text.
    std::vector<Rect> LineBoxes() const;
    /// True when it does not fit its rectangle even at its smallest size.
    bool Overflows() const;

    /// Makes foreign text safe to put inside markup: it is drawn as it stands.
    static std::string Literal(std::string_view text);
    /// Sets how keys read and the language ("ko", "en", "zh-cn", "zh-tw", "ja") that chooses glyph shapes and line
    /// breaks. Every label that still shows the text of its key is rewritten.
    static void SetLanguage(std::string language, Translator translator);

    void Paint(Painter& painter, const Rect& rect) const override;
    bool Describe(Appearance& appearance) const override;
    std::optional<Rect> Extent(const Rect& rect) const override;
    void Bind(Binder& bind) override;

private:
    struct Fitted;

    /// False for an unknown key.
    bool ShowKey();
    /// Wrapped, and shrunk to fit its rectangle.
    bool IsBoxed(const Rect& rect) const;
    TextRequest Request(float width) const;
    float WrapWidth(float width) const;
    /// Whether the last fitting was for this box and the present settings.
    bool IsFittedTo(Vec2 box) const;
    /// Where the block's upper-left corner goes in the rectangle.
    Vec2 CornerIn(const Rect& rect, const TextBlock& block) const;
    /// The text laid out in a box of that size, shrunk as far as it must and may.
    const TextBlock& FitInto(Vec2 box) const;
    /// Whether another label that breaks alike, in a box of that size, wraps.
    bool AnotherAlikeWraps(Vec2 box) const;

    /// What `key` read when it was last looked up.
    std::string _keyText;
    mutable std::shared_ptr<const Fitted> _fitted;
};

} // namespace ox
