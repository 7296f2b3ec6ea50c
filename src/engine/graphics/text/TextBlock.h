#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/graphics/text/LineBreaks.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using cairo_t = struct _cairo;
using PangoFont = struct _PangoFont;
using PangoGlyphString = struct _PangoGlyphString;
using PangoLayout = struct _PangoLayout;
using PangoLayoutLine = struct _PangoLayoutLine;

namespace ox
{

/// All that decides where a text's glyphs go.
struct TextRequest
{
    std::string text;
    std::string language;
    float fontSize = 0;
    /// Shrinks the font size and the sizes in the markup alike.
    float shrink = 1;
    /// Where lines break; 0 for nowhere.
    float width = 0;
    /// The height of the box, which a paragraph may fill with more lines than it needs, where that sets it better;
    /// 0 for no room.
    float height = 0;
    float lineSpacing = 1;
    /// How lines sit against each other, from 0, left, to 1, right.
    float alignment = 0;
    bool bold = false;
    bool richText = true;
    /// Whether a paragraph that fits on one line is broken all the same, where a break costs less than a line.
    bool wrapped = false;

    bool operator==(const TextRequest&) const = default;
};

/// A text shaped and broken into lines. It is measured in canvas units, y down, and is the same at any output size.
class TextBlock
{
public:
    /// The parts of a text that are tinted apart, so that no change of colour needs a new bitmap.
    enum class Layer
    {
        /// In white.
        Outline,
        /// The glyphs that take the label's colour, in white.
        Plain,
        /// The glyphs that the markup colours.
        Colored,
    };

    /// Equal requests share a block for as long as it is remembered.
    static std::shared_ptr<const TextBlock> Get(const TextRequest& request);
    /// Whether the request, which gives its box's height, sets the text on more lines than one without it would;
    /// found without laying it out.
    static bool TakesMoreLines(const TextRequest& request);
    explicit TextBlock(const TextRequest& request);

    /// Its number in the bitmap cache.
    std::uint64_t source() const { return _source; }
    Vec2 size() const { return _size; }
    /// The box around what its glyphs cover, from the block's upper-left corner.
    const Rect& ink() const { return _ink; }
    /// The box of each line that holds a glyph, top line first, from the block's upper-left corner: as wide as its
    /// glyphs advance, and as high as the line.
    const std::vector<Rect>& lineBoxes() const { return _lineBoxes; }
    /// Whether it fits but for the empty space above and below its glyphs. A side of 0 sets no limit.
    bool Fits(Vec2 box) const;
    /// Whether it would fit with a line more.
    bool FitsALineMore(Vec2 box) const;
    /// Whether a word, a phrase or a marked term was too long for a line.
    bool splitsWord() const { return _splitsWord; }
    /// Whether a line was broken to keep it within the width.
    bool wraps() const { return _wraps; }
    /// Whether its lines would rather be more, where a box had room for them, since the fewest break between words
    /// that lean on each other or leave a word alone; a request that gives the box's height sets them so.
    bool wantsRoom() const { return _wantsRoom; }
    bool Has(Layer layer) const;
    /// Its lines as drawn, without markup or trailing spaces, in paragraphs: what lies between its own line breaks.
    std::vector<std::vector<std::string>> Lines() const;

    /// What draws the glyphs that reach into `area`, at `density` pixels to a unit, with the area's corner at the
    /// origin. It holds their outlines and needs no font, so it may run on any thread.
    std::function<void(cairo_t*)> Drawing(Layer layer, const Rect& area, float density, float outlineWidth) const;

private:
    /// Glyphs of one font and colour on one line. The layout owns them.
    struct Run
    {
        PangoFont* font;
        PangoGlyphString* glyphs;
        /// Its start on the baseline.
        Vec2 origin;
        Rect ink;
        std::optional<Color> color;

        bool IsOn(Layer layer) const
        {
            return layer == Layer::Outline || color.has_value() == (layer == Layer::Colored);
        }
    };

    struct StyledText;
    struct Measure;

    /// The characters shown and what ties them together.
    static StyledText Style(const TextRequest& request);
    /// The text to lay out, with a line separator in front of each character of `breaks`, in order, or in place of
    /// the space before it.
    static void Compose(StyledText& styled, const std::vector<std::size_t>& breaks);
    static void SetText(PangoLayout* layout, const TextRequest& request, const StyledText& styled);
    /// Equal but for their width, shrink, spacing and alignment, requests share a measure while it is remembered,
    /// which only a text wider than `width`, in shaping units, is.
    static std::shared_ptr<const Measure> Measured(const TextRequest& request, float width);
    /// In shaping units, each character's width in a layout of lines as long as its paragraphs.
    static std::vector<float> Advances(PangoLayout* layout, const StyledText& styled);
    /// `width` is in shaping units.
    static LineBreaks::Choice ChooseBreaks(const TextRequest& request, const Measure& measure, float width,
                                           std::size_t room);
    /// How many lines of the text the request's box has room for at most, 0 for no box.
    static std::size_t RoomFor(const TextRequest& request, const StyledText& styled);
    void PlaceLines(const TextRequest& request, const StyledText& styled);
    /// Returns the line's width and its largest font size.
    Vec2 AddRuns(const PangoLayoutLine& line, const TextRequest& request, const StyledText& styled);

    std::uint64_t _source;
    std::shared_ptr<PangoLayout> _layout;
    /// From the size at which all text is shaped to canvas units.
    float _scale;
    std::vector<Run> _runs;
    Vec2 _size{0};
    Rect _ink;
    std::vector<Rect> _lineBoxes;
    bool _splitsWord = false;
    bool _wraps = false;
    bool _wantsRoom = false;
    /// From one line's top to the next one's.
    float _lineAdvance = 0;
};

} // namespace ox
