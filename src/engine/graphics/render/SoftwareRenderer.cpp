#include "engine/graphics/render/SoftwareRenderer.h"

#include "engine/core/Numbers.h"
#include "engine/graphics/render/Job.h"

#include <bit>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace ox
{
namespace
{

// The compiler's portable vectors. Channels are widened to 16 bits, so that a product of two fits.
using FourPixels = Pixel __attribute__((vector_size(16)));
using FourPixelBytes = std::uint8_t __attribute__((vector_size(16)));
using Lanes = std::uint16_t __attribute__((vector_size(16)));
using TwoPixelBytes = std::uint8_t __attribute__((vector_size(8)));

constexpr Pixel OpaqueBlack = 0xff000000;
constexpr Pixel OpaqueWhite = 0xffffffff;
/// Places on a bitmap count in 65536ths of a texel.
constexpr int FractionBits = 16;
constexpr int OneTexel = 1 << FractionBits;
/// A large area is drawn in bands of at least so many rows, each by a worker thread or this one.
constexpr int RowsPerBand = 96;
constexpr int MaxBands = 5;

/// a * b / 255, rounded.
Lanes Multiply(Lanes a, Lanes b)
{
    const Lanes product = a * b + 128;
    return (product + (product >> 8)) >> 8;
}

/// Four pixels, split into alternate channels.
struct Channels
{
    Lanes blueRed;
    Lanes greenAlpha;

    static Channels Of(FourPixels pixels)
    {
        const auto lanes = std::bit_cast<Lanes>(pixels);
        return {lanes & 0xff, lanes >> 8};
    }
    Channels operator*(const Channels& other) const
    {
        return {Multiply(blueRed, other.blueRed), Multiply(greenAlpha, other.greenAlpha)};
    }
    FourPixels Pack() const { return std::bit_cast<FourPixels>(blueRed | greenAlpha << 8); }
};

FourPixels Over(FourPixels source, FourPixels target)
{
    const FourPixels gap = ~source >> 24;
    const auto lanes = std::bit_cast<Lanes>(gap | gap << 16);
    const auto a = std::bit_cast<FourPixelBytes>(source);
    const auto sum = a + std::bit_cast<FourPixelBytes>((Channels::Of(target) * Channels{lanes, lanes}).Pack());
    // Added light may overflow, and then stops at white.
    return std::bit_cast<FourPixels>(sum | std::bit_cast<FourPixelBytes>(sum < a));
}

void BlendRow(const Pixel* source, Pixel tint, Pixel* target, int count)
{
    const Channels tints = Channels::Of(FourPixels{tint, tint, tint, tint});
    const auto blend = [&](int x, int pixels) __attribute__((always_inline))
    {
        FourPixels above{};
        std::memcpy(&above, source + x, pixels * sizeof(Pixel));
        const auto halves = std::bit_cast<std::array<std::uint64_t, 2>>(above);
        if ((halves[0] | halves[1]) == 0)
            return;
        constexpr std::uint64_t TwoAlphas = 0xff000000ff000000;
        if (tint != OpaqueWhite || (halves[0] & halves[1] & TwoAlphas) != TwoAlphas)
        {
            FourPixels below{};
            std::memcpy(&below, target + x, pixels * sizeof(Pixel));
            above = Over(tint == OpaqueWhite ? above : (Channels::Of(above) * tints).Pack(), below);
        }
        std::memcpy(target + x, &above, pixels * sizeof(Pixel));
    };
    int x = 0;
    for (; x + 4 <= count; x += 4)
        blend(x, 4);
    for (; x < count; ++x)
        blend(x, 1);
}

Lanes LoadPair(const Pixel* pixels)
{
    TwoPixelBytes bytes;
    std::memcpy(&bytes, pixels, sizeof bytes);
    return __builtin_convertvector(bytes, Lanes);
}

/// The blend of the four texels around a place, which is counted from the middle of the first texel.
[[gnu::always_inline]] inline Pixel Sample(const Pixel* texels, int stride, Vec2Int place)
{
    const Pixel* above = texels + (place.y >> FractionBits) * stride + (place.x >> FractionBits);
    const auto down = static_cast<std::uint16_t>(place.y >> 8 & 0xff);
    const auto right = static_cast<std::uint16_t>(place.x >> 8 & 0xff);
    const auto mix = [](Lanes from, Lanes to, std::uint16_t share) { return ((from << 8) + (to - from) * share) >> 8; };
    const Lanes pair = mix(LoadPair(above), LoadPair(above + stride), down);
    const Lanes mixed = mix(pair, __builtin_shufflevector(pair, pair, 4, 5, 6, 7, 4, 5, 6, 7), right);
    return std::bit_cast<std::array<Pixel, 2>>(__builtin_convertvector(mixed, TwoPixelBytes))[0];
}

/// Whether all the texels that are sampled between two places of one row are alike, as in most stretched pictures.
bool IsPlain(const Bitmap& bitmap, Vec2Int first, Vec2Int last)
{
    if (first.y != last.y)
        return false;
    const Pixel* above = bitmap.Row(first.y >> FractionBits) + (std::min(first.x, last.x) >> FractionBits);
    const Pixel* below = above + bitmap.stride();
    const int neighbours = std::abs((last.x >> FractionBits) - (first.x >> FractionBits)) + 1;
    return std::equal(above, above + neighbours, above + 1) && std::equal(below, below + neighbours, below + 1);
}

/// The bitmap's colours under `count` pixels from `start`: in place where they map one to one, else in `buffer`.
const Pixel* FetchRow(const Patch& patch, Vec2 start, int count, Pixel* buffer)
{
    const Bitmap& bitmap = *patch.bitmap;
    // Both ends are held on the bitmap, so no place between them can leave it. Near whole texels, they are made whole.
    const auto placeAt = [&](float x) {
        const Vec2 texel = patch.TexelAt({x, start.y});
        const auto fixed = [](float value, int size) {
            return (ToInt(Clamp(value, 0.0f, static_cast<float>(size)) * 256 + 0.5f) << 8) - OneTexel / 2;
        };
        return Vec2Int(fixed(texel.x, bitmap.size().x), fixed(texel.y, bitmap.size().y));
    };
    Vec2Int place = placeAt(start.x);
    const Vec2Int step = (placeAt(start.x + static_cast<float>(count - 1)) - place) / std::max(count - 1, 1);

    const Pixel* texels = bitmap.Row(0);
    const int stride = bitmap.stride();
    if (step == Vec2Int(OneTexel, 0) && place % OneTexel == Vec2Int(0))
        return bitmap.Row(place.y / OneTexel) + place.x / OneTexel;
    if (step == Vec2Int(0) || IsPlain(bitmap, place, place + step * (count - 1)))
        std::fill_n(buffer, count, Sample(texels, stride, place));
    else
        for (int i = 0; i < count; ++i, place += step)
            buffer[i] = Sample(texels, stride, place);
    return buffer;
}

/// Where a level line enters and leaves a convex shape.
Vec2 Crossing(const Corners& corners, float y)
{
    Vec2 span(std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest());
    for (std::size_t i = 0; i < corners.size(); ++i)
    {
        Vec2 top = corners[i];
        Vec2 bottom = corners[(i + 1) % corners.size()];
        // An edge that two patches share must give both the same result.
        if (top.y > bottom.y)
            std::swap(top, bottom);
        if (y < top.y || y >= bottom.y)
            continue;
        const float x = top.x + (bottom.x - top.x) * (y - top.y) / (bottom.y - top.y);
        span = {std::min(span.x, x), std::max(span.y, x)};
    }
    return span;
}

/// A pixel belongs to a shape when its middle does.
int FirstPixelFrom(float edge)
{
    return CeilToInt(edge - 0.5f);
}

void DrawPatch(const Patch& patch, const Rect& area, Bitmap& target, Pixel* buffer)
{
    const Rect box = Intersection(patch.bounds(), area);
    if (IsEmpty(box))
        return;
    for (int y = FirstPixelFrom(box.min.y), end = FirstPixelFrom(box.max.y); y < end; ++y)
    {
        const float middle = static_cast<float>(y) + 0.5f;
        const Vec2 span = Crossing(patch.corners, middle);
        const int left = FirstPixelFrom(std::max(span.x, box.min.x));
        const int right = FirstPixelFrom(std::min(span.y, box.max.x));
        if (left >= right)
            continue;
        const Pixel* source = FetchRow(patch, {static_cast<float>(left) + 0.5f, middle}, right - left, buffer);
        BlendRow(source, patch.tint, target.Row(y) + left, right - left);
    }
}

void RenderBand(const Frame& frame, const Rect& area, Bitmap& target)
{
    const Vec2Int corner = area.min;
    const Vec2Int size = area.size();
    for (int y = 0; y < size.y; ++y)
        std::fill_n(target.Row(corner.y + y) + corner.x, size.x, OpaqueBlack);

    std::vector<Pixel> buffer(target.size().x);
    for (const Patch& patch : frame.patches)
        DrawPatch(patch, area, target, buffer.data());
}

/// Rows are drawn apart from each other, so bands of whole rows give the same pixels as the area drawn at once.
std::vector<Rect> BandsOf(const Rect& area)
{
    const int rows = ToInt(area.height());
    const int count = std::clamp(rows / RowsPerBand, 1, MaxBands);
    std::vector<Rect> bands;
    for (int i = 0; i < count; ++i)
    {
        const float top = area.min.y + static_cast<float>(rows * i / count);
        const float bottom = i + 1 == count ? area.max.y : area.min.y + static_cast<float>(rows * (i + 1) / count);
        bands.push_back({{area.min.x, top}, {area.max.x, bottom}});
    }
    return bands;
}

} // namespace

void RenderInSoftware(const Frame& frame, const Rect& area, Bitmap& target)
{
    const std::vector<Rect> bands = BandsOf(area);
    std::vector<std::unique_ptr<Job>> jobs;
    for (std::size_t i = 1; i < bands.size(); ++i)
    {
        jobs.push_back(std::make_unique<Job>([&, band = bands[i]] { RenderBand(frame, band, target); }));
        jobs.back()->QueueForFrame();
    }
    RenderBand(frame, bands.front(), target);
    for (const auto& job : jobs)
        job->RunHere();
    for (const auto& job : jobs)
        job->Wait();
}

} // namespace ox
