/*
 * Lays out labels, shrinks them to their boxes and paints them from cached bitmap tiles. Paint,
 * Extent and the methods that report drawn lines go through FitInto, which keeps its last result
 * and lays out again once the box or a setting differs. Labels are linked by two process-wide
 * stores: the present language, and the groups that share an `alike` name, where one label's
 * wrapping can change another's. Layout boxes count y down from the block's upper-left corner
 * while node space counts up, so boxes are flipped on the way out.
 */
#include "engine/graphics/Text.h"

#include "engine/core/Numbers.h"
#include "engine/core/Process.h"
#include "engine/graphics/Alignment.h"
#include "engine/graphics/Appearance.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/render/BitmapCache.h"
#include "engine/graphics/text/Markup.h"
#include "engine/graphics/text/TextBlock.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"

namespace ox
{
namespace
{

using Layer = TextBlock::Layer;

/// In pixels. A long text is rasterised in tiles, and only where it is seen.
constexpr Vec2Int TileSize{2000, 400};
/// Each halves the range of sizes left to try when a text must shrink.
constexpr int ShrinkTrials = 5;

struct Language
{
    std::string code = "en";
    Text::Translator translator;

    /// Until a translator is set, keys stand for themselves.
    std::optional<std::string> Translate(const std::string& key) const { return translator ? translator(key) : key; }
};

/// The largest version of the text that fits the box with its words whole, or else the smallest allowed.
std::shared_ptr<const TextBlock> Shrink(TextRequest request, Vec2 box, float least)
{
    const auto fits = [box](const TextBlock& block) { return block.Fits(box) && !block.splitsWord(); };
    if (auto block = TextBlock::Get(request); least >= 1 || fits(*block))
        return block;

    // Bisects between `best` and `tooLarge`. With `least` 0.5 the first trial is 0.75, then 0.875
    // if that fits or 0.625 if not; five trials leave a gap of 0.5 / 32. `best` rises only to
    // sizes that fit, and stays at `least` when none does.
    float tooLarge = 1;
    float best = least;
    for (int i = 0; i < ShrinkTrials; ++i)
    {
        request.shrink = (best + tooLarge) / 2;
        (fits(*TextBlock::Get(request)) ? best : tooLarge) = request.shrink;
    }
    // The last trial may have been one that did not fit.
    request.shrink = best;
    return TextBlock::Get(request);
}

/// `corner` is where the block's upper-left corner goes.
void PaintLayer(Painter& painter, const TextBlock& block, Vec2 corner, Layer layer, float outlineWidth, Color color)
{
    if (!block.Has(layer))
        return;
    const float density = painter.density();
    // From here to `end`, coordinates are pixels from the block's corner, y down. The margin
    // leaves room for soft glyph edges after snapping.
    const Vec2Int first = SnapToPixel((block.ink().min - outlineWidth) * density - 1.5f);
    const Vec2Int end = SnapToPixel((block.ink().max + outlineWidth) * density + 1.5f);
    // Only this layer carries its own colours in the bitmap, so only its pixels need turning gray.
    const bool gray = layer == Layer::Colored && painter.look == Painter::Look::Gray;
    // Gives each pair of layer and grayness its own number: a layer of value 1 gives 2, or 3 in
    // gray.
    const int variant = static_cast<int>(layer) * 2 + gray;

    for (int y = first.y; y < end.y; y += TileSize.y)
    {
        for (int x = first.x; x < end.x; x += TileSize.x)
        {
            const Vec2Int tile(x, y);
            // The last tile of a row or column is cut short: 4500 pixels across make 2000, 2000
            // and 500.
            const Vec2Int pixels(std::min(TileSize.x, end.x - x), std::min(TileSize.y, end.y - y));
            const Rect area{Vec2(tile) / density, Vec2(tile + pixels) / density};
            // Flips y, so top and bottom trade places: an area from 10 to 30 under a corner at 100
            // covers 70 to 90.
            const Rect place{corner + Vec2(area.min.x, -area.max.y), corner + Vec2(area.max.x, -area.min.y)};
            if (!painter.CanSee(place))
                continue;
            // The inner function holds its own copies of the drawing and of `gray`, not references
            // to this loop's variables.
            const auto prepare = [&] {
                return [drawing = block.Drawing(layer, area, density, outlineWidth), gray](Bitmap& bitmap) {
                    bitmap.Draw(drawing);
                    if (gray)
                        bitmap.MakeGray();
                };
            };
            // Whatever alters the pixels must be in this key, or a stale tile would be shown. The
            // colour is left out because it is applied when drawing, so a fade reuses the same
            // tiles.
            const BitmapCache::Key key{block.source(), {density, outlineWidth}, tile, variant};
            painter.Draw(Process::Get<BitmapCache>().Get(key, pixels, prepare, painter.need()), place, color);
        }
    }
}

} // namespace

/// The labels that break alike, by the name that they share.
struct AlikeLabels
{
    // Bind adds to these; labels that no longer exist are dropped when AnotherAlikeWraps next
    // visits their group.
    std::unordered_map<std::string, std::vector<Ref<Text>>> groups;
};

/// The outcome of the last fitting, and what it was for.
struct Text::Fitted
{
    TextRequest request;
    Vec2 box;
    std::optional<float> minFontSize;
    std::shared_ptr<const TextBlock> block;
};

float Text::preferredWidth() const
{
    // A width of 0 asks for unbroken lines.
    return TextBlock::Get(Request(0))->size().x;
}

float Text::preferredHeight() const
{
    // Measured at the full font size, even where `minFontSize` would let the text shrink.
    return TextBlock::Get(Request(node().size().x))->size().y;
}

std::vector<std::vector<std::string>> Text::Lines() const
{
    return text.empty() ? std::vector<std::vector<std::string>>() : FitInto(node().size()).Lines();
}

Rect Text::LinesBox() const
{
    const Rect rect = node().rect();
    const Vec2 size = text.empty() ? Vec2(0) : FitInto(rect.size()).size();
    // Alignment shares out the spare room: 80 spare units at 0.5 put 40 on the left. Text larger
    // than its box makes this negative and, when centred, spills equally on both sides.
    const Vec2 min = rect.min + (rect.size() - size) * alignment;
    return {min, min + size};
}

std::vector<Rect> Text::LineBoxes() const
{
    std::vector<Rect> boxes;
    if (text.empty())
        return boxes;
    const Rect rect = node().rect();
    const TextBlock& block = FitInto(rect.size());
    const Vec2 corner = CornerIn(rect, block);
    for (const Rect& line : block.lineBoxes())
        boxes.push_back({corner + Vec2(line.min.x, -line.max.y), corner + Vec2(line.max.x, -line.min.y)});
    return boxes;
}

bool Text::Overflows() const
{
    const Vec2 box = node().size();
    return !FitInto(box).Fits(box);
}

std::string Text::Literal(std::string_view text)
{
    return Markup::Escape(text);
}

void Text::SetLanguage(std::string language, Translator translator)
{
    // Must come before the loop, as ShowKey translates with what is stored here. Labels whose text
    // was changed since their key was looked up are passed over.
    Process::Get<Language>() = {std::move(language), std::move(translator)};
    for (Text* label : Scene::root().GetAllInChildren<Text>(true))
        if (!label->key.empty() && label->text == label->_keyText)
            label->ShowKey();
}

void Text::Paint(Painter& painter, const Rect& rect) const
{
    // Rows scrolled far out of a list are not even shaped.
    if (text.empty() || (IsBoxed(rect) && !painter.CanSee(*Extent(rect))))
        return;

    const TextBlock& block = FitInto(rect.size());
    const Vec2 corner = CornerIn(rect, block);
    if (grayscale)
        painter.look = Painter::Look::Gray;
    // Painted first, so that the letters cover the inner part of their outline.
    if (outlineWidth > 0)
        PaintLayer(painter, block, corner, Layer::Outline, outlineWidth,
                   outlineColor.WithAlpha(outlineColor.a * color.a));
    // The width of 0 keeps the tiles of the letters valid when the outline's width changes.
    PaintLayer(painter, block, corner, Layer::Plain, 0, color);
    // White leaves markup colours as they are, so only the opacity of `color` reaches them.
    PaintLayer(painter, block, corner, Layer::Colored, 0, Color::White().WithAlpha(color.a));
}

bool Text::Describe(Appearance& appearance) const
{
    appearance.Add(color, grayscale, fontSize, minFontSize, alignment, bold, wrap, richText, lineSpacing);
    // The language counts even when the text stays the same, since it chooses glyph shapes and
    // line breaks.
    appearance.Add(outlineWidth, outlineColor, text, Process::Get<Language>().code);
    // Another label may change where this one breaks.
    if (!alike.empty())
        appearance.Add(AnotherAlikeWraps(node().size()));
    return true;
}

bool Text::IsBoxed(const Rect& rect) const
{
    return wrap && !IsEmpty(rect) && minFontSize;
}

std::optional<Rect> Text::Extent(const Rect& rect) const
{
    if (text.empty())
        return Rect{};
    // Text that shrinks to fit its box may still spill out of it a little.
    if (IsBoxed(rect))
        return Rect{rect.min - 4 * fontSize, rect.max + 4 * fontSize};
    // Painting lays out any other text, wherever it is.
    const TextBlock& block = FitInto(rect.size());
    const Vec2 corner = CornerIn(rect, block);
    const Rect& ink = block.ink();
    // With the corner at 100, ink from 5 to 30 and an outline of 2, this spans 68 to 97.
    return Rect{corner + Vec2(ink.min.x - outlineWidth, -ink.max.y - outlineWidth),
                corner + Vec2(ink.max.x + outlineWidth, -ink.min.y + outlineWidth)};
}

Vec2 Text::CornerIn(const Rect& rect, const TextBlock& block) const
{
    // The first two terms give the block's lower-left corner, and its height leads up to the
    // upper-left. A block 40 high aligned to the top of a box of 100 starts at 60, so its corner
    // is at 100.
    return rect.min + (rect.size() - block.size()) * alignment + Vec2(0, block.size().y);
}

void Text::Bind(Binder& bind)
{
    Graphic::Bind(bind);
    bind.Field("text", text);
    // Read after "text", so a key replaces any text given beside it.
    if (bind.Optional("key", key) && !ShowKey())
        bind.Fail("is not a string key");
    bind.Field("fontSize", fontSize);
    bind.Field("minFontSize", minFontSize);
    BindAlignment(bind, alignment);
    bind.Field("bold", bold);
    bind.Field("wrap", wrap);
    bind.Field("richText", richText);
    bind.Field("lineSpacing", lineSpacing);
    // A label joins its group here, on binding. If its name changes later the old entry stays, and
    // AnotherAlikeWraps skips it by comparing names.
    if (bind.Optional("alike", alike))
        Process::Get<AlikeLabels>().groups[alike].emplace_back(this);
    bind.Field("outlineWidth", outlineWidth);
    bind.Field("outlineColor", outlineColor);
}

bool Text::ShowKey()
{
    const std::optional<std::string> translation = Process::Get<Language>().Translate(key);
    // An unknown key is shown as itself and remembered as such, so a later SetLanguage can still
    // translate it.
    text = _keyText = translation.value_or(key);
    return translation.has_value();
}

TextRequest Text::Request(float width) const
{
    // Height, shrink and wrapped keep their defaults here; FitInto and Shrink fill them in.
    return {.text = text,
            .language = Process::Get<Language>().code,
            .fontSize = fontSize,
            .width = WrapWidth(width),
            .lineSpacing = lineSpacing,
            .alignment = alignment.x,
            .bold = bold,
            .richText = richText};
}

float Text::WrapWidth(float width) const
{
    return wrap && width > 0 ? width : 0;
}

bool Text::IsFittedTo(Vec2 box) const
{
    if (!_fitted || _fitted->box != box || _fitted->minFontSize != minFontSize)
        return false;
    // As `Request` would make it, without copying the text.
    const TextRequest& request = _fitted->request;
    // A field added to `Request` must be compared here too, or a change to it would go on showing
    // the old layout. The question about other labels comes last because it may lay them out, and
    // is reached only when all else matches.
    return request.text == text && request.language == Process::Get<Language>().code && request.fontSize == fontSize &&
           request.width == WrapWidth(box.x) && request.lineSpacing == lineSpacing &&
           request.alignment == alignment.x && request.bold == bold && request.richText == richText &&
           request.wrapped == (!alike.empty() && request.width > 0 && AnotherAlikeWraps(box));
}

// The result belongs to `_fitted`, so the reference must not be kept past a later call that fits
// this label anew.
const TextBlock& Text::FitInto(Vec2 box) const
{
    if (!IsFittedTo(box))
    {
        TextRequest request = Request(box.x);
        request.wrapped = !alike.empty() && request.width > 0 && AnotherAlikeWraps(box);
        // A minimum of 14 for a size of 28 gives 0.5. Without a minimum this is 1, which Shrink
        // takes as leave not to shrink.
        const float least = minFontSize.value_or(fontSize) / fontSize;
        std::shared_ptr<const TextBlock> block = Shrink(request, box, least);
        // Set again with the box's height, where it has room for a line more than the text needs at its full size.
        if (block->wantsRoom() && block->FitsALineMore(box) && !block->splitsWord())
        {
            // Tried on a copy, so the first request and block stand unless the taller setting fits
            // the box and splits no word.
            TextRequest roomy = request;
            roomy.height = box.y;
            if (TextBlock::TakesMoreLines(roomy))
            {
                if (std::shared_ptr<const TextBlock> taller = TextBlock::Get(roomy);
                    taller->Fits(box) && !taller->splitsWord())
                {
                    request = roomy;
                    block = std::move(taller);
                }
            }
        }
        // The box and the minimum size are stored beside the request, which holds neither, so that
        // IsFittedTo can compare them.
        _fitted = std::make_shared<const Fitted>(Fitted{request, box, minFontSize, std::move(block)});
    }
    return *_fitted->block;
}

bool Text::AnotherAlikeWraps(Vec2 box) const
{
    std::vector<Ref<Text>>& group = Process::Get<AlikeLabels>().groups[alike];
    // Must precede the search, which reads through each remaining reference.
    std::erase_if(group, [](const Ref<Text>& label) { return !label; });
    return std::ranges::any_of(group, [&](const Ref<Text>& label) {
        if (label.Get() == this || label->alike != alike || label->text.empty() ||
            !label->node().IsActiveInHierarchy() || label->node().size() != box)
            return false;
        const float least = label->minFontSize.value_or(label->fontSize) / label->fontSize;
        // The other label is judged by its plain request, without `wrapped`. Asking it to consult
        // its own group would bring the question back here without end.
        return Shrink(label->Request(box.x), box, least)->wraps();
    });
}

} // namespace ox
