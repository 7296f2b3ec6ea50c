#pragma once

#include "engine/graphics/Appearance.h"
#include "engine/graphics/render/Bitmap.h"
#include "engine/graphics/render/Geometry.h"

#include <optional>
#include <vector>

namespace ox
{

class Node;

/// The one thing that a back end draws: a piece of a bitmap, tinted, in a convex shape. All places are output pixels.
struct Patch
{
    const Bitmap* bitmap = nullptr;
    /// Tells bitmaps apart after they are gone, when frames are compared.
    std::uint64_t bitmapId = 0;
    Corners corners;
    /// The place on the bitmap at the first corner, and how it moves with each pixel to the right and down.
    Vec2 texelOrigin{0};
    Vec2 texelsPerX{0};
    Vec2 texelsPerY{0};
    /// Multiplies the bitmap. With colour but no alpha, the patch adds light.
    Pixel tint = 0;
    /// On whole pixels.
    Rect clip;

    Vec2 TexelAt(Vec2 pixel) const
    {
        return texelOrigin + texelsPerX * (pixel.x - corners[0].x) + texelsPerY * (pixel.y - corners[0].y);
    }
    Rect bounds() const { return Intersection(BoundsOf(corners), clip); }
    bool operator==(const Patch&) const = default;
};

/// All that is on screen, back to front, over black. Its bitmaps are valid until the next frame is composed.
struct Frame
{
    enum class Purpose
    {
        /// Everything is sharp, however long that takes.
        Still,
        /// One of many. Scenery shows at another sharpness for a moment, rather than hold a frame up.
        Motion,
        /// Never shown: it only has the workers rasterise what a later frame will need, and scenery only roughly.
        Ahead,
        /// Never shown: it has the workers rasterise, sharp, what the first frame of a scene that is to come will show.
        Coming,
    };

    Vec2Int size{0};
    Purpose purpose = Purpose::Still;
    std::vector<Patch> patches;
    /// In motion, pictures and texts whose bitmaps were not ready in time are left out, and come in a later frame.
    bool isPartial = false;
    /// The largest of the bitmaps that this frame was the first to ask for. A large one holds the frame up.
    std::size_t largestNewBytes = 0;
    /// In motion, a picture whose bitmap is not ready may show another size of it for now.
    bool hasStandIns = false;
    /// What it was painted from.
    Appearance appearance;

    /// Paints the running scene at the screen's pixel size.
    static Frame Compose(Purpose purpose = Purpose::Still);
    /// The same, unless the scene would look exactly as it does in `shown`: then nothing is painted, and it is empty.
    static std::optional<Frame> ComposeChanged(const Frame& shown, Purpose purpose);
    /// Lays out and has rasterised what the node's own visual would show, were it active and opaque, where it is.
    /// It waits for nothing.
    static void Foresee(const Node& node);
    /// Has rasterised what the nodes below `top` will show through a world camera with `scale` screen points to a unit,
    /// as the first frame of the next scene will ask for it. It waits for nothing.
    static void ForeseeComing(const Node& top, float scale);
    /// Has rasterised what the first frame of the scene below `top` will show, as it will ask for it: its world through
    /// its camera and its screen canvases over the screen. It waits for nothing.
    static void ForeseeScene(const Node& top);

    /// A few separate boxes of whole pixels, outside which this frame looks like the earlier one.
    std::vector<Rect> ChangedSince(const Frame& earlier) const;
    /// It lacks nothing that a later frame of the same appearance would show.
    bool isComplete() const { return !isPartial && !hasStandIns; }
};

} // namespace ox
