#pragma once

#include "engine/core/Color.h"
#include "engine/graphics/Picture.h"
#include "engine/graphics/render/BitmapCache.h"
#include "engine/graphics/render/Geometry.h"

#include <optional>

namespace ox
{

class Bitmap;
struct DisplayItem;
struct Frame;

/// What a visual draws with, in its node's space. A copy is cheap and has settings of its own.
class Painter
{
public:
    enum class Look
    {
        Normal,
        Gray,
        /// The picture's shape in plain white.
        Silhouette,
    };

    Painter(Frame& frame, const Affine& screenToPixels, const DisplayItem& item);

    Look look = Look::Normal;
    /// Adds light instead of covering what lies behind.
    bool additive = false;
    /// Puts edges on whole pixels while the node is upright and unscaled: sharper, but slow movement goes in steps.
    bool snap = true;
    /// Only this part of the node's space is drawn.
    std::optional<Rect> crop;
    /// Only this share of a turn around a picture's middle is drawn, clockwise from the top.
    float sweep = 1;

    /// A painter for a space within this one.
    Painter Within(const Affine& inner) const;

    /// The pixels to a unit at which to rasterise. It follows the node's scale in coarse steps only, so that a tween
    /// keeps using the same bitmaps.
    float density() const { return _density; }
    /// How soon the bitmaps that it paints with are needed.
    BitmapCache::Need need() const;
    /// False for what is off screen or masked away, which need not be rasterised.
    bool CanSee(const Rect& rect) const;

    void Fill(const Rect& rect, Color color);
    /// Stretched over the rectangle; nine-sliced if the picture has borders.
    void Draw(Picture picture, const Rect& rect, Color color);
    /// Repeated at its own size from the upper-left corner.
    void DrawTiled(Picture picture, const Rect& rect, Color color);
    void Draw(const Bitmap& bitmap, const Rect& rect, Color color);

private:
    void SetTransform(const Affine& toPixels);
    bool IsSnapping() const { return snap && _isAligned; }
    /// The pixels at which to rasterise a picture that is shown that many units large.
    Vec2Int PixelsFor(Vec2 size) const;
    void KeepDraft(Picture picture, Vec2Int pixels) const;
    const Bitmap* StandInFor(Picture picture, const Bitmap& wanted) const;
    const Bitmap* StandInWhileLeaving(Picture picture, Vec2Int pixels) const;
    Rect FitToTexels(const Rect& rect, Vec2Int texels) const;
    void DrawSliced(Picture picture, const Rect& rect, Color color);
    /// `texels` count from the bitmap's upper-left corner.
    void DrawPart(const Bitmap& bitmap, const Rect& texels, const Rect& rect, Color color);
    Corners PixelCorners(const Rect& rect) const;
    std::uint32_t Tint(Color color) const;

    Frame* _frame;
    /// Pixels to a unit for a node that is not scaled.
    float _restingDensity;
    Rect _clip;
    float _alpha;
    Affine _toPixels;
    float _density = 1;
    /// Upright, and with exactly `_density` pixels to a unit.
    bool _isAligned = false;
};

} // namespace ox
