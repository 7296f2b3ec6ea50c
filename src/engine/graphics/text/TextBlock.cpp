#include "engine/graphics/text/TextBlock.h"

#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/graphics/render/BitmapCache.h"
#include "engine/graphics/render/Geometry.h"
#include "engine/graphics/text/LineBreaks.h"
#include "engine/graphics/text/Markup.h"
#include "engine/graphics/text/Words.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace ox
{
namespace
{

/// All text is shaped at this size and scaled, since each further size would cost a search through the system's fonts.
constexpr float ShapingSize = 64;
/// In font sizes. The font's own line height, 1.45, is meant for books.
constexpr float LineHeight = 1.2f;
/// From the top of a line, in font sizes; it puts capitals and ideographs in the line's middle.
constexpr float Baseline = 0.98f;
/// In canvas units: what rounding may add to a text that was given exactly its preferred size.
constexpr float FitSlack = 0.5f;
constexpr std::size_t RememberedBlocks = 512;
/// Ends a line inside a paragraph.
constexpr char32_t LineSeparator = U'\u2028';
struct RequestHash
{
    std::size_t operator()(const TextRequest& request) const { return std::hash<std::string>()(request.text); }
};

const char* FontFamily(std::string_view language)
{
    if (language == "ja")
        return "Noto Sans CJK JP";
    if (language == "zh-cn")
        return "Noto Sans CJK SC";
    return language == "zh-tw" ? "Noto Sans CJK TC" : "Noto Sans CJK KR";
}

/// Hinting is off: it would make a text's width depend on the size of the window.
PangoContext* NewContext(const std::string& language)
{
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context, false);
    pango_context_set_language(context, pango_language_from_string(language.c_str()));

    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, FontFamily(language));
    pango_font_description_set_absolute_size(font, ShapingSize * PANGO_SCALE);
    pango_context_set_font_description(context, font);
    pango_font_description_free(font);
    return context;
}

/// Like the fonts behind them, contexts last as long as the program.
PangoContext* ContextFor(const std::string& language)
{
    static auto& contexts = *new std::unordered_map<std::string, PangoContext*>();
    PangoContext*& context = contexts[language];
    if (!context)
        context = NewContext(language);
    return context;
}

using Words::IsSpace;

std::size_t Utf8Length(char32_t character)
{
    return character < 0x80 ? 1 : character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
}

/// Valid UTF-8 without control characters.
std::u32string Printable(std::string_view text)
{
    std::u32string result = DecodeUtf8(text);
    std::erase_if(result,
                  [](char32_t character) { return character < U' ' && character != U'\n' && character != U'\t'; });
    return result;
}

void AddAttributes(PangoAttrList* list, const TextSpan& span, const TextRequest& request, guint start, guint end)
{
    const auto add = [&](PangoAttribute* attribute) {
        attribute->start_index = start;
        attribute->end_index = end;
        pango_attr_list_insert(list, attribute);
    };
    add(pango_attr_insert_hyphens_new(false));
    if (span.bold || request.bold)
        add(pango_attr_weight_new(PANGO_WEIGHT_BOLD));
    if (span.italic)
        add(pango_attr_style_new(PANGO_STYLE_ITALIC));
    if (span.size)
        add(pango_attr_size_new_absolute(RoundToInt(*span.size / request.fontSize * ShapingSize * PANGO_SCALE)));
    // This only makes the span a run of its own; its colour is looked up when it is placed.
    if (span.color)
        add(pango_attr_foreground_new(start & 0xffff, 0, 0));
}

/// Traced at the shaping size, so that one set of cached glyphs serves every size, and on a surface without bounds,
/// since Cairo leaves out glyphs that seem to lie beyond them.
cairo_path_t* NewOutline(PangoFont* font, PangoGlyphString* glyphs)
{
    cairo_surface_t* surface = cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr);
    cairo_t* cairo = cairo_create(surface);
    pango_cairo_glyph_string_path(cairo, font, glyphs);
    cairo_path_t* path = cairo_copy_path(cairo);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    return path;
}

/// Glyphs are drawn as paths, which unlike Cairo's glyph images can stand between pixels. Only baselines are snapped.
struct TracedRun
{
    std::shared_ptr<cairo_path_t> outline;
    /// In pixels.
    Vec2 origin;
    /// From the shaping size to pixels.
    float scale;
    Color color;

    /// With the width of a rim, in pixels, the glyphs are that much bolder.
    void Draw(cairo_t* cairo, float rim) const
    {
        cairo_save(cairo);
        cairo_translate(cairo, origin.x, origin.y);
        cairo_scale(cairo, scale, scale);
        cairo_append_path(cairo, outline.get());
        cairo_restore(cairo);

        cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a);
        if (rim > 0)
        {
            cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
            cairo_set_line_width(cairo, 2 * rim);
            cairo_stroke_preserve(cairo);
        }
        cairo_fill(cairo);
    }
};

} // namespace

struct TextBlock::StyledText
{
    std::string text;
    std::vector<TextSpan> spans;
    /// The byte of `text` after each span.
    std::vector<int> ends;
    /// The characters shown, without markup or the separators that break its lines, with the byte of `text` at which
    /// each begins, and what ties them together.
    std::u32string shown;
    std::vector<int> starts;
    /// How many characters each span shows.
    std::vector<std::size_t> pieces;
    LineBreaks::Ties ties;

    const TextSpan& SpanAt(int byte) const { return spans[std::ranges::upper_bound(ends, byte) - ends.begin()]; }
};

namespace
{

/// Remembers what was made for a request in two generations: what was not asked for while the newer one filled up is
/// forgotten.
template <class T>
class Remembered
{
public:
    template <class Make>
    std::shared_ptr<const T> Get(const TextRequest& request, Make make)
    {
        if (const auto found = _recent.find(request); found != _recent.end())
            return found->second;
        const auto found = _older.find(request);
        auto made = found != _older.end() ? found->second : make();
        Remember(request, made);
        return made;
    }

    /// Null for what is not remembered.
    std::shared_ptr<const T> Find(const TextRequest& request)
    {
        if (const auto found = _recent.find(request); found != _recent.end())
            return found->second;
        const auto found = _older.find(request);
        if (found == _older.end())
            return nullptr;
        Remember(request, found->second);
        return found->second;
    }

    void Remember(const TextRequest& request, std::shared_ptr<const T> made)
    {
        if (_recent.size() >= RememberedBlocks)
            _older = std::exchange(_recent, {});
        _recent.emplace(request, std::move(made));
    }

private:
    using Map = std::unordered_map<TextRequest, std::shared_ptr<const T>, RequestHash>;
    Map _recent;
    Map _older;
};

} // namespace

/// What a text's lines are chosen from, which is the same at every width and every shrink, since all text is shaped
/// at one size.
struct TextBlock::Measure
{
    StyledText styled;
    /// The text on lines as long as its paragraphs.
    std::shared_ptr<PangoLayout> layout;
    /// In shaping units: the widest paragraph's width.
    float widest = 0;
    /// In shaping units: each character's width, and what beginning a line at each character costs, found when a
    /// line first must break.
    mutable std::optional<std::vector<float>> advances;
    mutable std::optional<std::vector<float>> costs;
};

std::shared_ptr<const TextBlock> TextBlock::Get(const TextRequest& request)
{
    static auto& blocks = *new Remembered<TextBlock>();
    return blocks.Get(request, [&] { return std::make_shared<const TextBlock>(request); });
}

std::shared_ptr<const TextBlock::Measure> TextBlock::Measured(const TextRequest& request, float width)
{
    static auto& measures = *new Remembered<Measure>();
    TextRequest shape = request;
    shape.width = 0;
    shape.height = 0;
    shape.shrink = 1;
    shape.lineSpacing = 1;
    shape.alignment = 0;
    shape.wrapped = false;
    if (auto found = measures.Find(shape))
        return found;
    auto measure = std::make_shared<Measure>();
    measure->styled = Style(request);
    Compose(measure->styled, {});
    measure->layout = {pango_layout_new(ContextFor(request.language)), g_object_unref};
    SetText(measure->layout.get(), request, measure->styled);
    PangoRectangle logical;
    pango_layout_get_extents(measure->layout.get(), nullptr, &logical);
    measure->widest = static_cast<float>(logical.width);
    // Only a text that breaks is measured again, at other widths and sizes.
    if (width > 0 && (measure->widest > width || request.wrapped))
        measures.Remember(shape, measure);
    return measure;
}

bool TextBlock::TakesMoreLines(const TextRequest& request)
{
    const float scale = request.fontSize * request.shrink / ShapingSize;
    if (request.text.empty() || !(scale > 0) || !(request.width > 0))
        return false;
    const float width = (request.width + FitSlack / 2) / scale * PANGO_SCALE;
    const std::shared_ptr<const Measure> measure = Measured(request, width);
    const std::size_t room = RoomFor(request, measure->styled);
    return room > 0 &&
           ChooseBreaks(request, *measure, width, room).lines > ChooseBreaks(request, *measure, width, 0).lines;
}

TextBlock::TextBlock(const TextRequest& request)
    : _source(BitmapCache::NewSource()), _scale(request.fontSize * request.shrink / ShapingSize)
{
    if (request.text.empty() || !(_scale > 0))
        return;
    // Shaped once on lines as long as its paragraphs, which tells each character's width, and laid out once more
    // where lines must break.
    const float width = request.width > 0 ? (request.width + FitSlack / 2) / _scale * PANGO_SCALE : 0;
    const std::shared_ptr<const Measure> measure = Measured(request, width);
    _layout = measure->layout;
    const LineBreaks::Choice breaks =
        width > 0 ? ChooseBreaks(request, *measure, width, RoomFor(request, measure->styled)) : LineBreaks::Choice();
    _splitsWord = breaks.splitsWord;
    _wantsRoom = request.height <= 0 && breaks.dearest >= LineBreaks::Cost::Leaning;
    _lineAdvance = request.fontSize * request.shrink * LineHeight * request.lineSpacing;
    if (breaks.starts.empty())
    {
        PlaceLines(request, measure->styled);
        return;
    }
    StyledText styled = measure->styled;
    Compose(styled, breaks.starts);
    _layout = {pango_layout_new(ContextFor(request.language)), g_object_unref};
    SetText(_layout.get(), request, styled);
    PlaceLines(request, styled);
}

bool TextBlock::Fits(Vec2 box) const
{
    const float leading = (LineHeight - 1) * ShapingSize * _scale;
    return (box.x <= 0 || _size.x <= box.x + FitSlack) && (box.y <= 0 || _size.y - leading <= box.y + FitSlack);
}

bool TextBlock::FitsALineMore(Vec2 box) const
{
    return box.y > _lineAdvance && Fits({box.x, box.y - _lineAdvance});
}

bool TextBlock::Has(Layer layer) const
{
    return std::ranges::any_of(_runs, [layer](const Run& run) { return run.IsOn(layer); });
}

std::function<void(cairo_t*)> TextBlock::Drawing(Layer layer, const Rect& area, float density, float outlineWidth) const
{
    const Rect reach{area.min - outlineWidth - 2 / density, area.max + outlineWidth + 2 / density};
    std::vector<TracedRun> traced;
    for (const Run& run : _runs)
    {
        if (!run.IsOn(layer) || !run.ink.Overlaps(reach))
            continue;
        const Vec2 origin(run.origin.x * density, std::round(run.origin.y * density));
        const Color color = run.color.value_or(Color::White());
        traced.push_back({{NewOutline(run.font, run.glyphs), cairo_path_destroy},
                          origin - area.min * density,
                          _scale * density,
                          layer == Layer::Outline ? Color::White().WithAlpha(color.a) : color});
    }
    return [traced = std::move(traced), rim = outlineWidth * density](cairo_t* cairo) {
        for (const TracedRun& run : traced)
            run.Draw(cairo, rim);
    };
}

TextBlock::StyledText TextBlock::Style(const TextRequest& request)
{
    StyledText styled;
    styled.spans = request.richText ? Markup::Parse(request.text) : std::vector<TextSpan>{{request.text}};
    // A word may run across spans, so they are segmented together.
    LineBreaks::Ties& ties = styled.ties;
    const TextSpan* previous = nullptr;
    for (const TextSpan& span : styled.spans)
    {
        const std::u32string characters = Printable(span.text);
        const bool marked = span.color || span.bold;
        const bool continues = marked && previous && previous->color == span.color && previous->bold == span.bold;
        for (std::size_t i = 0; i < characters.size(); ++i)
            ties.terms.push_back(marked && (i > 0 || continues));
        if (!characters.empty())
            previous = marked ? &span : nullptr;
        styled.shown += characters;
        styled.pieces.push_back(characters.size());
    }
    ties.terms.push_back(false);
    // It changes no character's place.
    if (Words::AreUnspaced(request.language))
    {
        Words::WidenMarks(styled.shown);
        ties.words = Words::Boundaries(styled.shown, request.language);
    }
    ties.phrases = Words::Phrases(styled.shown, request.language);
    return styled;
}

void TextBlock::Compose(StyledText& styled, const std::vector<std::size_t>& breaks)
{
    styled.text.clear();
    styled.ends.clear();
    styled.starts.clear();
    auto next = breaks.begin();
    std::size_t i = 0;
    for (const std::size_t length : styled.pieces)
    {
        std::u32string piece;
        std::size_t bytes = styled.text.size();
        for (const std::size_t end = i + length; i < end; ++i)
        {
            const char32_t character = styled.shown[i];
            const bool breaksBefore = next != breaks.end() && *next == i;
            const bool breaksAfter = next != breaks.end() && *next == i + 1;
            // The space at which a line breaks gives way to the separator; elsewhere it goes in front of the line.
            if (breaksBefore)
            {
                piece += LineSeparator;
                bytes += Utf8Length(LineSeparator);
                ++next;
            }
            styled.starts.push_back(static_cast<int>(bytes));
            if (breaksAfter && IsSpace(character) && character != U'\n')
            {
                piece += LineSeparator;
                bytes += Utf8Length(LineSeparator);
                ++next;
                continue;
            }
            piece += character;
            bytes += Utf8Length(character);
        }
        styled.text += EncodeUtf8(piece);
        styled.ends.push_back(static_cast<int>(styled.text.size()));
    }
}

void TextBlock::SetText(PangoLayout* layout, const TextRequest& request, const StyledText& styled)
{
    pango_layout_set_text(layout, styled.text.data(), static_cast<int>(styled.text.size()));
    PangoAttrList* attributes = pango_attr_list_new();
    for (std::size_t i = 0; i < styled.spans.size(); ++i)
        AddAttributes(attributes, styled.spans[i], request, i > 0 ? styled.ends[i - 1] : 0, styled.ends[i]);
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
}

std::size_t TextBlock::RoomFor(const TextRequest& request, const StyledText& styled)
{
    if (!(request.height > 0) || !(request.lineSpacing > 0))
        return 0;
    // As though every line were as high as the largest letters of the text, so that the lines counted never
    // overflow the box.
    float largest = request.fontSize;
    for (const TextSpan& span : styled.spans)
        largest = std::max(largest, span.size.value_or(request.fontSize));
    const float line = largest * request.shrink * LineHeight;
    const float leading = (LineHeight - 1) * request.fontSize * request.shrink;
    const float spare = request.height + FitSlack + leading - line;
    return spare < 0 ? 0 : static_cast<std::size_t>(spare / (line * request.lineSpacing)) + 1;
}

LineBreaks::Choice TextBlock::ChooseBreaks(const TextRequest& request, const Measure& measure, float width,
                                           std::size_t room)
{
    // Most texts fit on their lines, which needs no costs.
    if (measure.widest <= width && !request.wrapped)
        return {};
    const std::u32string_view text = measure.styled.shown;
    if (!measure.costs)
    {
        measure.advances = Advances(measure.layout.get(), measure.styled);
        int count = 0;
        const PangoLogAttr* attributes = pango_layout_get_log_attrs_readonly(measure.layout.get(), &count);
        std::vector<bool> mayBreak(text.size() + 1, false);
        std::vector<bool> mayBreakEasily(text.size() + 1, false);
        for (std::size_t i = 0; i < mayBreak.size() && i < static_cast<std::size_t>(count); ++i)
        {
            mayBreak[i] = attributes[i].is_char_break;
            mayBreakEasily[i] = attributes[i].is_line_break;
        }
        measure.costs = LineBreaks::Costs(text, request.language, measure.styled.ties, mayBreak, mayBreakEasily);
    }
    LineBreaks::Choice fewest = LineBreaks::Choose(text, *measure.advances, *measure.costs, width, request.wrapped);
    // Where the box has room for more lines, a paragraph may take more rather than break badly, if all of them still
    // fit; but not to trade one break dearer than a line for another.
    if (room <= fewest.lines || fewest.dearest < LineBreaks::Cost::Leaning)
        return fewest;
    LineBreaks::Choice roomy =
        LineBreaks::Choose(text, *measure.advances, *measure.costs, width, request.wrapped, true);
    const bool better = roomy.lines > fewest.lines && roomy.lines <= room && roomy.dearest < LineBreaks::Cost::Line;
    return better ? roomy : fewest;
}

std::vector<float> TextBlock::Advances(PangoLayout* layout, const StyledText& styled)
{
    std::vector<float> advances(styled.shown.size(), 0);
    const char* text = pango_layout_get_text(layout);
    std::vector<int> widths;
    for (const GSList* link = pango_layout_get_lines_readonly(layout); link; link = link->next)
        for (const GSList* run = static_cast<const PangoLayoutLine*>(link->data)->runs; run; run = run->next)
        {
            auto* glyphs = static_cast<PangoGlyphItem*>(run->data);
            widths.assign(static_cast<std::size_t>(glyphs->item->num_chars), 0);
            pango_glyph_item_get_logical_widths(glyphs, text, widths.data());
            const auto at = static_cast<std::size_t>(std::ranges::lower_bound(styled.starts, glyphs->item->offset) -
                                                     styled.starts.begin());
            for (std::size_t k = 0; k < widths.size() && at + k < advances.size(); ++k)
                advances[at + k] = static_cast<float>(widths[k]);
        }
    return advances;
}

std::vector<std::vector<std::string>> TextBlock::Lines() const
{
    std::vector<std::vector<std::string>> paragraphs;
    if (!_layout)
        return paragraphs;
    const char* text = pango_layout_get_text(_layout.get());
    for (const GSList* link = pango_layout_get_lines_readonly(_layout.get()); link; link = link->next)
    {
        const auto& line = *static_cast<const PangoLayoutLine*>(link->data);
        std::u32string characters = DecodeUtf8({text + line.start_index, static_cast<std::size_t>(line.length)});
        std::erase_if(characters, [](char32_t character) {
            return character == LineSeparator || character == Words::ZeroWidthSpace;
        });
        while (!characters.empty() && IsSpace(characters.back()))
            characters.pop_back();
        if (line.is_paragraph_start || paragraphs.empty())
            paragraphs.emplace_back();
        paragraphs.back().push_back(EncodeUtf8(characters));
    }
    return paragraphs;
}

void TextBlock::PlaceLines(const TextRequest& request, const StyledText& styled)
{
    float top = 0;
    for (const GSList* link = pango_layout_get_lines_readonly(_layout.get()); link; link = link->next)
    {
        const auto& line = *static_cast<const PangoLayoutLine*>(link->data);
        const std::size_t firstRun = _runs.size();
        const Vec2 extent = AddRuns(line, request, styled);
        // For now lines hang from the point that they align on.
        const float left = -extent.x * request.alignment;
        for (std::size_t i = firstRun; i < _runs.size(); ++i)
            _runs[i].origin += Vec2(left, top + extent.y * Baseline);
        if (extent.x > 0)
            _lineBoxes.push_back({{left, top}, {left + extent.x, top + extent.y * LineHeight}});
        _size = {std::max(_size.x, extent.x), top + extent.y * LineHeight};
        top += extent.y * LineHeight * request.lineSpacing;
        _wraps = _wraps || !line.is_paragraph_start;
    }
    for (Run& run : _runs)
    {
        run.origin.x += _size.x * request.alignment;
        run.ink = {run.ink.min + run.origin, run.ink.max + run.origin};
        _ink = Union(_ink, run.ink);
    }
    for (Rect& box : _lineBoxes)
        box = {box.min + Vec2(_size.x * request.alignment, 0), box.max + Vec2(_size.x * request.alignment, 0)};
}

Vec2 TextBlock::AddRuns(const PangoLayoutLine& line, const TextRequest& request, const StyledText& styled)
{
    const float unit = _scale / PANGO_SCALE;
    Vec2 extent(0, line.runs ? 0 : request.fontSize * request.shrink);
    for (const GSList* link = line.runs; link; link = link->next)
    {
        const auto& run = *static_cast<const PangoGlyphItem*>(link->data);
        const TextSpan& span = styled.SpanAt(run.item->offset);
        PangoRectangle ink;
        pango_glyph_string_extents(run.glyphs, run.item->analysis.font, &ink, nullptr);
        const Vec2 inkCorner = Vec2(ink.x, ink.y) * unit;
        _runs.push_back({run.item->analysis.font,
                         run.glyphs,
                         {extent.x, 0},
                         {inkCorner, inkCorner + Vec2(ink.width, ink.height) * unit},
                         span.color});
        extent.x += static_cast<float>(pango_glyph_string_get_width(run.glyphs)) * unit;
        extent.y = std::max(extent.y, span.size.value_or(request.fontSize) * request.shrink);
    }
    return extent;
}

} // namespace ox
