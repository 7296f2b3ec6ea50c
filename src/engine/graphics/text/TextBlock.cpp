#include "engine/graphics/text/TextBlock.h"

#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/graphics/render/BitmapCache.h"
#include "engine/graphics/render/Geometry.h"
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
/// Each halves the range of widths left to try when lines are balanced.
constexpr int BalanceTrials = 5;
/// In shaping units: how close to the narrowest width balanced lines need come, a quarter of an ideograph.
constexpr int BalanceTolerance = ShapingSize * PANGO_SCALE / 4;
/// A line shorter than this share of a line beside it leaves a gap that the eye reads as the paragraph's end.
constexpr float ShortLineShare = 0.7f;
/// How many wider measures are tried when balanced lines leave one much shorter than those beside it.
constexpr int EvenTrials = 8;
/// Between characters that must stay on one line.
constexpr char32_t WordJoiner = U'\u2060';
/// How many times the ties of a text may be let go further, each time with another layout.
constexpr int Loosenings = 2;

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

using Words::IsHangul;
using Words::IsSpace;

bool IsHiragana(char32_t character)
{
    return character >= U'\u3041' && character <= U'\u309f';
}

std::size_t Utf8Length(char32_t character)
{
    return character < 0x80 ? 1 : character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
}

bool IsDigit(char32_t character)
{
    return (character >= U'0' && character <= U'9') || (character >= U'０' && character <= U'９');
}

/// Valid UTF-8 without control characters.
std::u32string Printable(std::string_view text)
{
    std::u32string result = DecodeUtf8(text);
    std::erase_if(result,
                  [](char32_t character) { return character < U' ' && character != U'\n' && character != U'\t'; });
    return result;
}

/// Punctuation after which a new clause, and so a new line, may begin.
bool EndsClause(char32_t character)
{
    return std::u32string_view(U"、。，．,.：；:;！？!?…‥").find(character) != std::u32string_view::npos;
}

/// What holds a text's characters together, for each character: whether a line may break in front of it.
struct Ties
{
    /// Where words begin and end, in a language that leaves no spaces between them; empty in the others.
    std::vector<bool> words;
    /// How firmly each gap holds a phrase together; empty in a language without phrases.
    std::vector<Words::Hold> phrases;
    /// Whether the character goes on the term that markup colours or makes bold in front of it.
    std::vector<bool> terms;
};

/// How far the ties that hold a stretch together are let go, once it proved wider than a line.
enum Looseness : std::uint8_t
{
    /// Phrases and marked terms stay whole.
    Whole,
    /// Lines break between words, but hiragana stays with the word before it, a Korean bound noun with the word
    /// before it and a word of one syllable with the word after it.
    Words,
    /// Lines break between any words.
    Loose,
};

/// Whether no line may break in front of character `i`. Korean words are tied together, or lines would break at any
/// syllable. Japanese and Chinese, which leave no spaces, break only between words, and keep a number with what it
/// counts. A phrase and a marked term stay whole, until `loose` lets them go; without phrases, hiragana stays with
/// the word before it, so that particles and endings such as "を" or "ください" never begin a line, except after a
/// comma or a full stop. No line begins with a closing mark, and none ends with an opening one.
bool IsTied(std::u32string_view text, std::size_t i, const Ties& ties, const std::vector<std::uint8_t>& loose)
{
    const char32_t before = text[i - 1];
    const char32_t after = text[i];
    const int looseness = loose.empty() ? Whole : loose[i];
    if (IsSpace(after) || before < U' ')
        return false;
    const Words::Hold hold = ties.phrases.empty() ? Words::Hold::None : ties.phrases[i];
    if ((looseness == Whole && (ties.terms[i] || hold != Words::Hold::None)) ||
        (looseness == Words && hold == Words::Hold::Word))
        return true;
    if (IsSpace(before))
        return false;
    if (IsHangul(after))
        return true;
    if (ties.words.empty())
        return false;
    const bool holdsHiragana = looseness == Words || (looseness == Whole && ties.phrases.empty());
    const bool joinsParticle = holdsHiragana && IsHiragana(after) && !EndsClause(before);
    return !ties.words[i] || Words::MustNotStartLine(after) || Words::MustNotEndLine(before) ||
           (IsDigit(before) && !IsDigit(after)) || joinsParticle;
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

bool StartsInsideWord(PangoLayout* layout, const PangoLayoutLine& line)
{
    if (line.is_paragraph_start)
        return false;
    const char* text = pango_layout_get_text(layout);
    int count = 0;
    const PangoLogAttr* attributes = pango_layout_get_log_attrs_readonly(layout, &count);
    return !attributes[g_utf8_pointer_to_offset(text, text + line.start_index)].is_line_break;
}

/// The number of lines that begin inside a word.
int SplitWords(PangoLayout* layout)
{
    int splits = 0;
    for (const GSList* link = pango_layout_get_lines_readonly(layout); link; link = link->next)
        splits += StartsInsideWord(layout, *static_cast<const PangoLayoutLine*>(link->data));
    return splits;
}

/// In Pango units: the least width that could hold the lines of each paragraph in as many lines as now.
int NarrowestConceivable(PangoLayout* layout)
{
    int narrowest = 0;
    int sum = 0;
    int count = 0;
    for (const GSList* link = pango_layout_get_lines_readonly(layout);; link = link->next)
    {
        const auto* line = link ? static_cast<const PangoLayoutLine*>(link->data) : nullptr;
        if ((!line || line->is_paragraph_start) && count > 0)
            narrowest = std::max(narrowest, sum / count);
        if (!line)
            return narrowest;
        if (line->is_paragraph_start)
            sum = count = 0;
        PangoRectangle logical;
        pango_layout_line_get_extents(const_cast<PangoLayoutLine*>(line), nullptr, &logical);
        sum += logical.width;
        ++count;
    }
}

/// Whether a line of a paragraph, but its last, is much shorter than a line beside it, as when a phrase that would
/// not fit went down whole and left a gap where a reader expects the line to go on.
bool IsLopsided(PangoLayout* layout)
{
    std::vector<std::vector<int>> paragraphs;
    for (const GSList* link = pango_layout_get_lines_readonly(layout); link; link = link->next)
    {
        auto* line = static_cast<PangoLayoutLine*>(link->data);
        if (line->is_paragraph_start || paragraphs.empty())
            paragraphs.emplace_back();
        PangoRectangle logical;
        pango_layout_line_get_extents(line, nullptr, &logical);
        paragraphs.back().push_back(logical.width);
    }
    for (const std::vector<int>& widths : paragraphs)
        for (std::size_t i = 0; i + 1 < widths.size(); ++i)
        {
            const int widest = std::max(i > 0 ? widths[i - 1] : 0, widths[i + 1]);
            if (widths[i] < ShortLineShare * static_cast<float>(widest))
                return true;
        }
    return false;
}

/// Of the widths from `from` to `to`, the narrowest at which the lines are not lopsided, with as many lines and no
/// more broken words; `from` when there is none.
int EvenWidth(PangoLayout* layout, int from, int to, int lines, int splits)
{
    for (int step = 1; step <= EvenTrials; ++step)
    {
        const int width = from + (to - from) * step / EvenTrials;
        pango_layout_set_width(layout, width);
        if (pango_layout_get_line_count(layout) == lines && SplitWords(layout) <= splits && !IsLopsided(layout))
            return width;
    }
    return from;
}

/// Narrows the lines of a wrapped text as far as they go without another line or another broken word, so that a
/// paragraph's last line is not left with a character or two. It takes a wider measure instead where that one leaves
/// a line much shorter than those beside it.
void Balance(PangoLayout* layout)
{
    const int lines = pango_layout_get_line_count(layout);
    int paragraphs = 0;
    for (const GSList* link = pango_layout_get_lines_readonly(layout); link; link = link->next)
        paragraphs += static_cast<const PangoLayoutLine*>(link->data)->is_paragraph_start;
    if (lines == paragraphs)
        return;
    // A word too long for the box may break, but narrower lines must not break another.
    const int splits = SplitWords(layout);
    const int widest = pango_layout_get_width(layout);
    int fits = widest;
    int tooNarrow = NarrowestConceivable(layout) - 1;
    int tried = fits;
    for (int i = 0; i < BalanceTrials && fits - tooNarrow > BalanceTolerance; ++i)
    {
        tried = (fits + tooNarrow) / 2;
        pango_layout_set_width(layout, tried);
        const bool keeps = pango_layout_get_line_count(layout) == lines && SplitWords(layout) <= splits;
        (keeps ? fits : tooNarrow) = tried;
    }
    if (tried != fits)
        pango_layout_set_width(layout, fits);
    if (IsLopsided(layout))
        pango_layout_set_width(layout, EvenWidth(layout, fits, widest, lines, splits));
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
    /// The characters shown, without markup or the joiners that tie them, with the byte of `text` at which each
    /// begins, and what ties them together.
    std::u32string shown;
    std::vector<int> starts;
    Ties ties;

    const TextSpan& SpanAt(int byte) const { return spans[std::ranges::upper_bound(ends, byte) - ends.begin()]; }
};

std::shared_ptr<const TextBlock> TextBlock::Get(const TextRequest& request)
{
    using Blocks = std::unordered_map<TextRequest, std::shared_ptr<const TextBlock>, RequestHash>;
    // Two generations: what was not asked for while the newer one filled up is forgotten.
    static auto& recent = *new Blocks();
    static auto& older = *new Blocks();
    if (const auto found = recent.find(request); found != recent.end())
        return found->second;

    const auto found = older.find(request);
    auto block = found != older.end() ? found->second : std::make_shared<const TextBlock>(request);
    if (recent.size() >= RememberedBlocks)
        older = std::exchange(recent, {});
    recent.emplace(request, block);
    return block;
}

TextBlock::TextBlock(const TextRequest& request)
    : _source(BitmapCache::NewSource()), _scale(request.fontSize * request.shrink / ShapingSize)
{
    if (request.text.empty() || !(_scale > 0))
        return;
    StyledText styled = Style(request, {});
    _layout = {pango_layout_new(ContextFor(request.language)), g_object_unref};
    SetText(request, styled);
    pango_layout_set_wrap(_layout.get(), PANGO_WRAP_WORD_CHAR);
    if (request.width > 0)
        pango_layout_set_width(_layout.get(), ToInt((request.width + FitSlack / 2) / _scale * PANGO_SCALE));
    // A phrase or a term that is wider than a line breaks between its words, not anywhere.
    std::vector<std::uint8_t> loose;
    for (int i = 0; i < Loosenings && Loosen(styled, loose); ++i)
    {
        styled = Style(request, loose);
        SetText(request, styled);
        _splitsWord = true;
    }
    if (request.width > 0 && request.balanced)
        Balance(_layout.get());
    PlaceLines(request, styled);
}

bool TextBlock::Fits(Vec2 box) const
{
    const float leading = (LineHeight - 1) * ShapingSize * _scale;
    return (box.x <= 0 || _size.x <= box.x + FitSlack) && (box.y <= 0 || _size.y - leading <= box.y + FitSlack);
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

TextBlock::StyledText TextBlock::Style(const TextRequest& request, const std::vector<std::uint8_t>& loose)
{
    StyledText styled;
    styled.spans = request.richText ? Markup::Parse(request.text) : std::vector<TextSpan>{{request.text}};
    // A word may run across spans, so they are segmented together.
    std::vector<std::u32string> shown;
    Ties& ties = styled.ties;
    const TextSpan* previous = nullptr;
    for (const TextSpan& span : styled.spans)
    {
        const std::u32string& characters = shown.emplace_back(Printable(span.text));
        const bool marked = span.color || span.bold;
        const bool continues = marked && previous && previous->color == span.color && previous->bold == span.bold;
        for (std::size_t i = 0; i < characters.size(); ++i)
            ties.terms.push_back(marked && (i > 0 || continues));
        if (!characters.empty())
            previous = marked ? &span : nullptr;
        styled.shown += characters;
    }
    ties.terms.push_back(false);
    if (Words::AreUnspaced(request.language) && Words::WidenMarks(styled.shown))
    {
        std::size_t at = 0;
        for (std::u32string& characters : shown)
        {
            characters = styled.shown.substr(at, characters.size());
            at += characters.size();
        }
    }
    if (Words::AreUnspaced(request.language))
        ties.words = Words::Boundaries(styled.shown, request.language);
    ties.phrases = Words::Phrases(styled.shown, request.language);

    std::size_t i = 0;
    for (const std::u32string& characters : shown)
    {
        std::u32string tied;
        std::size_t bytes = styled.text.size();
        for (const char32_t character : characters)
        {
            if (i > 0 && IsTied(styled.shown, i, ties, loose))
            {
                tied += WordJoiner;
                bytes += Utf8Length(WordJoiner);
            }
            styled.starts.push_back(static_cast<int>(bytes));
            tied += character;
            bytes += Utf8Length(character);
            ++i;
        }
        styled.text += EncodeUtf8(tied);
        styled.ends.push_back(static_cast<int>(styled.text.size()));
    }
    return styled;
}

void TextBlock::SetText(const TextRequest& request, const StyledText& styled)
{
    pango_layout_set_text(_layout.get(), styled.text.data(), static_cast<int>(styled.text.size()));
    PangoAttrList* attributes = pango_attr_list_new();
    for (std::size_t i = 0; i < styled.spans.size(); ++i)
        AddAttributes(attributes, styled.spans[i], request, i > 0 ? styled.ends[i - 1] : 0, styled.ends[i]);
    pango_layout_set_attributes(_layout.get(), attributes);
    pango_attr_list_unref(attributes);
}

bool TextBlock::Loosen(const StyledText& styled, std::vector<std::uint8_t>& loose) const
{
    if (SplitWords(_layout.get()) == 0)
        return false;
    const std::u32string_view text = styled.shown;
    const auto tied = [&](std::size_t i, const std::vector<std::uint8_t>& looseness) {
        return IsTied(text, i, styled.ties, looseness);
    };
    // The characters of the stretches that broke, tied to the one before. A stretch goes on across a space that a
    // phrase or a term holds, since no line breaks in front of a space.
    const auto continues = [&](std::size_t i) { return IsSpace(text[i]) || tied(i, loose); };
    std::vector<std::size_t> broken;
    for (const GSList* link = pango_layout_get_lines_readonly(_layout.get()); link; link = link->next)
    {
        const auto& line = *static_cast<const PangoLayoutLine*>(link->data);
        const auto at =
            static_cast<std::size_t>(std::ranges::lower_bound(styled.starts, line.start_index) - styled.starts.begin());
        if (!StartsInsideWord(_layout.get(), line) || at == 0 || at >= text.size())
            continue;
        for (std::size_t i = at; i > 0 && continues(i); --i)
            if (!IsSpace(text[i]))
                broken.push_back(i);
        for (std::size_t i = at + 1; i < text.size() && continues(i); ++i)
            if (!IsSpace(text[i]))
                broken.push_back(i);
    }
    // Two lines may break the same stretch, which is still let go only one step.
    std::ranges::sort(broken);
    broken.erase(std::ranges::unique(broken).begin(), broken.end());
    std::vector<std::uint8_t> looser = loose;
    looser.resize(text.size() + 1, Whole);
    for (int step = Whole; step < Loose; ++step)
    {
        for (const std::size_t i : broken)
            looser[i] = std::min<std::uint8_t>(looser[i] + 1, Loose);
        if (std::ranges::any_of(broken, [&](std::size_t i) { return !tied(i, looser); }))
        {
            loose = std::move(looser);
            return true;
        }
    }
    return false;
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
        std::erase_if(characters,
                      [](char32_t character) { return character == WordJoiner || character == Words::ZeroWidthSpace; });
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
        for (std::size_t i = firstRun; i < _runs.size(); ++i)
            _runs[i].origin += Vec2(-extent.x * request.alignment, top + extent.y * Baseline);
        _size = {std::max(_size.x, extent.x), top + extent.y * LineHeight};
        top += extent.y * LineHeight * request.lineSpacing;
        _splitsWord = _splitsWord || StartsInsideWord(_layout.get(), line);
        _wraps = _wraps || !line.is_paragraph_start;
    }
    for (Run& run : _runs)
    {
        run.origin.x += _size.x * request.alignment;
        run.ink = {run.ink.min + run.origin, run.ink.max + run.origin};
        _ink = Union(_ink, run.ink);
    }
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
