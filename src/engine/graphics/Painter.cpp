#include "engine/graphics/Painter.h"

#include "engine/core/Numbers.h"
#include "engine/core/Process.h"
#include "engine/graphics/DisplayList.h"
#include "engine/graphics/render/BitmapCache.h"
#include "engine/graphics/render/Frame.h"
#include "engine/graphics/render/PictureData.h"

namespace ox
{
namespace
{

constexpr float MaxBitmapSide = 4000;
constexpr float MaxBitmapPixels = 6e6f;
constexpr float MinZoom = 1e-3f;
constexpr float MaxZoom = 16;
/// How far a bitmap may be enlarged before a denser one is made, and reduced before a coarser one is.
constexpr float MaxEnlargement = 1.16f;
constexpr float MaxReduction = 0.55f;
/// Pixels to a unit of the rough copy that is kept of scenery out of sight.
constexpr float DraftDensity = 0.5f;
/// What float arithmetic may leave over from a whole number of pixels.
constexpr float PixelSlack = 0.01f;

/// The zoom to rasterise at for a given one: ... 1/4, 1/2, 1, 1.41, 2, 2.83 ...
float ZoomStep(float zoom)
{
    zoom = Clamp(zoom, MinZoom, MaxZoom);
    if (zoom > MaxEnlargement)
        return std::exp2(std::ceil(2 * std::log2(zoom / MaxEnlargement)) / 2);
    if (zoom > MaxReduction)
        return 1;
    return std::exp2(std::ceil(std::log2(zoom / (2 * MaxReduction))));
}

bool HasSameShape(Vec2 a, Vec2 b)
{
    constexpr float Tolerance = 0.02f;
    return std::abs(a.x * b.y / (a.y * b.x) - 1) < Tolerance;
}

/// Large enough to stall a frame, so a moving picture does not wait for it if it can help it.
bool IsScenery(Vec2 pixels)
{
    constexpr float SceneryPixels = 100'000;
    return pixels.x * pixels.y > SceneryPixels;
}

BitmapCache::Key KeyOf(Picture picture, Vec2Int pixels, Painter::Look look)
{
    return {.source = picture.data()->source, .scale = pixels, .variant = static_cast<int>(look)};
}

void Rasterize(const PictureData& data, Painter::Look look, Bitmap& bitmap)
{
    data.Rasterize(bitmap);
    if (look == Painter::Look::Gray)
        bitmap.MakeGray();
    else if (look == Painter::Look::Silhouette)
        bitmap.MakeSilhouette();
}

const Bitmap& BitmapOf(Picture picture, Vec2Int pixels, Painter::Look look,
                       BitmapCache::Need need = BitmapCache::Need::Now)
{
    const auto prepare = [&] {
        return [data = *picture.data(), look](Bitmap& bitmap) { Rasterize(data, look, bitmap); };
    };
    return Process::Get<BitmapCache>().Get(KeyOf(picture, pixels, look), pixels, prepare, need);
}

/// One row or column of a nine-slice: where it goes, counted from the left or the top, and the texels it shows.
struct Band
{
    float from;
    float to;
    float firstTexel;
    float lastTexel;
};

/// Borders take a whole number of texels.
std::array<Band, 3> SliceBands(float length, float texels, Vec2 borderTexels, float unitsPerTexel)
{
    const float first = borderTexels.x * unitsPerTexel;
    const float last = std::max(first, length - borderTexels.y * unitsPerTexel);
    // The middle stays half a texel clear of the borders, or stretching would smear them into it.
    const float middleFrom = borderTexels.x + (borderTexels.x > 0 ? 0.5f : 0);
    const float middleTo = std::max(middleFrom, texels - borderTexels.y - (borderTexels.y > 0 ? 0.5f : 0));
    return {{{0, first, 0, borderTexels.x},
             {first, last, middleFrom, middleTo},
             {last, length, texels - borderTexels.y, texels}}};
}

/// Where a ray from the middle leaves the square from -1 to 1, at that share of a turn clockwise from the top.
Vec2 RimPoint(float turns)
{
    const float angle = turns * 2 * std::numbers::pi_v<float>;
    const Vec2 ray(std::sin(angle), std::cos(angle));
    return ray / std::max(std::abs(ray.x), std::abs(ray.y));
}

/// Adds the patch as a fan of up to four quarters.
void AddSwept(std::vector<Patch>& patches, const Patch& whole, float sweep)
{
    const Corners& box = whole.corners;
    const Affine fromSquare{(box[1] - box[0]) / 2.0f, (box[3] - box[0]) / 2.0f, (box[0] + box[2]) / 2.0f};
    for (float start = 0; start < sweep; start += 0.25f)
    {
        const auto rim = [&](float turns) { return fromSquare.Point(RimPoint(std::min(start + turns, sweep))); };
        Patch& quarter = patches.emplace_back(whole);
        quarter.corners = {fromSquare.origin, rim(0), rim(0.125f), rim(0.25f)};
        quarter.texelOrigin = whole.TexelAt(fromSquare.origin);
    }
}

} // namespace

Painter::Painter(Frame& frame, const Affine& screenToPixels, const DisplayItem& item)
    : _frame(&frame), _restingDensity(screenToPixels.xAxis.x * item.restingScale), _alpha(item.alpha)
{
    const Rect clip = BoundsOf(CornersOf(item.clip, screenToPixels));
    _clip = {SnapToPixel(clip.min), SnapToPixel(clip.max)};
    // What is painted ahead may lie beyond the frame.
    if (frame.purpose != Frame::Purpose::Ahead && frame.purpose != Frame::Purpose::Coming)
        _clip = Intersection(_clip, {Vec2(0), frame.size});
    SetTransform(screenToPixels * item.toScreen);
}

Painter Painter::Within(const Affine& inner) const
{
    Painter painter = *this;
    painter.SetTransform(_toPixels * inner);
    return painter;
}

BitmapCache::Need Painter::need() const
{
    const bool isAhead = _frame->purpose == Frame::Purpose::Ahead || _frame->purpose == Frame::Purpose::Coming;
    return isAhead ? BitmapCache::Need::Ahead : BitmapCache::Need::Now;
}

bool Painter::CanSee(const Rect& rect) const
{
    return !IsEmpty(rect) && std::isnormal(_toPixels.Determinant()) &&
           BoundsOf(CornersOf(rect, _toPixels)).Overlaps(_clip);
}

void Painter::Fill(const Rect& rect, Color color)
{
    static const Bitmap white({1, 1}, 0xffffffff);
    if (CanSee(rect))
        DrawPart(white, {Vec2(0.5f), Vec2(0.5f)}, rect, color);
}

void Painter::Draw(Picture picture, const Rect& rect, Color color)
{
    if (!picture || IsEmpty(rect))
        return;
    const bool isSeen = CanSee(rect);
    if (!isSeen && !IsScenery(rect.size() * _density))
        return;
    if (picture.slice() != Insets() && sweep >= 1)
        return isSeen ? DrawSliced(picture, rect, color) : void();

    // Stretched pictures are often bars that change their length, so their size counts in steps as well.
    const bool isStretched = !HasSameShape(rect.size(), picture.size());
    const Vec2 stretch = rect.size() / picture.size();
    const Vec2Int pixels =
        PixelsFor(isStretched ? picture.size() * Vec2(ZoomStep(stretch.x), ZoomStep(stretch.y)) : rect.size());
    if (!isSeen || (_frame->purpose == Frame::Purpose::Ahead && IsScenery(pixels)))
        return KeepDraft(picture, pixels);

    if (const Bitmap* standIn = StandInWhileLeaving(picture, pixels))
        return Draw(*standIn, rect, color);
    const Bitmap& bitmap = BitmapOf(picture, pixels, look, need());
    if (const Bitmap* standIn = StandInFor(picture, bitmap))
        return Draw(*standIn, rect, color);
    Draw(bitmap, isStretched ? rect : FitToTexels(rect, pixels), color);
}

/// Growing by a fraction of a pixel lets each texel fall on one pixel, and opens no gap to a neighbour.
Rect Painter::FitToTexels(const Rect& rect, Vec2Int texels) const
{
    const Vec2 exact = Vec2(texels) / _density;
    const bool grows = IsSnapping() && exact.x + PixelSlack >= rect.width();
    return grows ? Rect{{rect.min.x, rect.max.y - exact.y}, {rect.min.x + exact.x, rect.max.y}} : rect;
}

void Painter::DrawTiled(Picture picture, const Rect& rect, Color color)
{
    if (!picture || !CanSee(rect))
        return;
    Painter tiler = *this;
    tiler.crop = crop.value_or(rect);
    const Rect seen = Intersection(rect, BoundsOf(CornersOf(_clip, _toPixels.Inverse())));
    const Bitmap& bitmap = BitmapOf(picture, PixelsFor(picture.size()), look, need());
    const Vec2 step = picture.size() * Vec2(1, -1);
    const Vec2 start(rect.min.x, rect.max.y);
    const Vec2 first = (Vec2(seen.min.x, seen.max.y) - start) / step;
    const Vec2 end = (Vec2(seen.max.x, seen.min.y) - start) / step;
    for (int row = FloorToInt(first.y); row < CeilToInt(end.y); ++row)
        for (int column = FloorToInt(first.x); column < CeilToInt(end.x); ++column)
            tiler.Draw(bitmap, {start + step * Vec2(column, row + 1), start + step * Vec2(column + 1, row)}, color);
}

void Painter::Draw(const Bitmap& bitmap, const Rect& rect, Color color)
{
    DrawPart(bitmap, {Vec2(0), bitmap.size()}, rect, color);
}

void Painter::SetTransform(const Affine& toPixels)
{
    _toPixels = toPixels;
    const Vec2 scale(Length(toPixels.xAxis), Length(toPixels.yAxis));
    const auto [least, most] = std::minmax({scale.x / _restingDensity, scale.y / _restingDensity});
    // Squashing or stretching along one axis alone, as in a card's flip or a beam, changes nothing.
    _density = _restingDensity * ZoomStep(Clamp(1.0f, least, most));

    const auto isExact = [this](float axis) { return std::abs(std::abs(axis) / _density - 1) < 1e-4f; };
    _isAligned =
        toPixels.xAxis.y == 0 && toPixels.yAxis.x == 0 && isExact(toPixels.xAxis.x) && isExact(toPixels.yAxis.y);
}

Vec2Int Painter::PixelsFor(Vec2 size) const
{
    Vec2 wanted = size * _density;
    wanted *= std::min(
        {1.0f, MaxBitmapSide / std::max(wanted.x, wanted.y), std::sqrt(MaxBitmapPixels / (wanted.x * wanted.y))});
    return {std::max(1, CeilToInt(wanted.x - PixelSlack)), std::max(1, CeilToInt(wanted.y - PixelSlack))};
}

/// So that there is something to show while scenery that scrolls in is rasterised.
void Painter::KeepDraft(Picture picture, Vec2Int pixels) const
{
    if (_frame->purpose != Frame::Purpose::Still && IsScenery(pixels))
        BitmapOf(picture, Vec2Int(picture.size() * DraftDensity) + 1, look, BitmapCache::Need::Later);
}

/// Null when the frame is to wait for the bitmap itself. In motion, a picture of which another size is ready shows that
/// one until its own is.
const Bitmap* Painter::StandInFor(Picture picture, const Bitmap& wanted) const
{
    auto& cache = Process::Get<BitmapCache>();
    if (_frame->purpose == Frame::Purpose::Still || cache.IsComplete(wanted))
        return nullptr;
    const Bitmap* standIn = cache.FindStandIn(KeyOf(picture, wanted.size(), look));
    _frame->hasStandIns = _frame->hasStandIns || standIn;
    return standIn;
}

/// While the cache holds what was made ready for a scene to come, the frames in motion before it are the last of the
/// scene that is being left: scenery that comes into view or changes its size there shows another size of it that is
/// ready, if any, rather than take room from the scene to come for a bitmap that would be ready only as it goes.
const Bitmap* Painter::StandInWhileLeaving(Picture picture, Vec2Int pixels) const
{
    auto& cache = Process::Get<BitmapCache>();
    if (_frame->purpose != Frame::Purpose::Motion || !IsScenery(pixels) || !cache.IsHolding())
        return nullptr;
    const BitmapCache::Key key = KeyOf(picture, pixels, look);
    if (cache.Contains(key))
        return nullptr;
    const Bitmap* standIn = cache.FindStandIn(key);
    _frame->hasStandIns = _frame->hasStandIns || standIn;
    return standIn;
}

void Painter::DrawSliced(Picture picture, const Rect& rect, Color color)
{
    // Both axes shrink alike, so that round corners stay round.
    const Insets slice = picture.slice();
    const Vec2 borders(slice.left + slice.right, slice.top + slice.bottom);
    const auto room = [](float length, float needed) { return length < needed ? length / needed : 1; };
    const float shrink = std::min(room(rect.width(), borders.x), room(rect.height(), borders.y));

    const float step = ZoomStep(shrink);
    const Bitmap& bitmap = BitmapOf(picture, PixelsFor(picture.size() * step), look, need());
    const Vec2 texels = bitmap.size();
    const Vec2 texelsPerUnit = texels / picture.size();
    const Vec2 sides = SnapToPixel(Vec2(slice.left, slice.right) * texelsPerUnit.x);
    const Vec2 ends = SnapToPixel(Vec2(slice.top, slice.bottom) * texelsPerUnit.y);
    const float unitsPerTexel = shrink == 1 && IsSnapping() ? 1 / _density : shrink / texelsPerUnit.x;

    const auto columns = SliceBands(rect.width(), texels.x, sides, unitsPerTexel);
    for (const Band& row : SliceBands(rect.height(), texels.y, ends, unitsPerTexel))
        for (const Band& column : columns)
            DrawPart(bitmap, {{column.firstTexel, row.firstTexel}, {column.lastTexel, row.lastTexel}},
                     {{rect.min.x + column.from, rect.max.y - row.to}, {rect.min.x + column.to, rect.max.y - row.from}},
                     color);
}

void Painter::DrawPart(const Bitmap& bitmap, const Rect& texels, const Rect& rect, Color color)
{
    const Rect shown = crop ? Intersection(rect, *crop) : rect;
    if (IsEmpty(shown))
        return;
    const Corners whole = PixelCorners(rect);
    const Affine unitToPixels{whole[1] - whole[0], whole[3] - whole[0], whole[0]};
    const Affine unitToTexels{{texels.width(), 0}, {0, -texels.height()}, {texels.min.x, texels.max.y}};
    const Affine pixelsToTexels = unitToTexels * unitToPixels.Inverse();

    Patch patch{&bitmap, bitmap.id(), crop ? PixelCorners(shown) : whole};
    patch.texelOrigin = unitToTexels.origin + pixelsToTexels.Direction(patch.corners[0] - whole[0]);
    patch.texelsPerX = pixelsToTexels.xAxis;
    patch.texelsPerY = pixelsToTexels.yAxis;
    patch.tint = Tint(color);
    patch.clip = _clip;
    if (patch.tint == 0 || !std::isnormal(unitToPixels.Determinant()) || IsEmpty(patch.bounds()))
        return;

    if (sweep < 1)
        AddSwept(_frame->patches, patch, sweep);
    else
        _frame->patches.push_back(patch);
}

Corners Painter::PixelCorners(const Rect& rect) const
{
    Corners corners = CornersOf(rect, _toPixels);
    if (IsSnapping())
        for (Vec2& corner : corners)
            corner = SnapToPixel(corner);
    return corners;
}

Pixel Painter::Tint(Color color) const
{
    if (look == Look::Gray)
        color.r = color.g = color.b = Luminance(color.r, color.g, color.b);
    const float alpha = Clamp01(color.a) * _alpha;
    const auto byte = [alpha](float channel) {
        return static_cast<Pixel>(ToInt(Clamp01(channel) * alpha * 255 + 0.5f));
    };
    return (additive ? 0 : byte(1)) << 24 | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

} // namespace ox
