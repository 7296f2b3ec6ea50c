/*
 * Turns the running scene into a list of patches, and finds where two such lists differ. A display
 * list is first summed up as an `Appearance`; when that equals the one of a complete shown frame,
 * painting is skipped, otherwise the visuals paint through a `Painter` into a new frame. The
 * bitmap cache brackets this: `BeginFrame` comes before the first patch and `EndFrame` after the
 * last. The functions that foresee paint into a local frame that is dropped on return, and make
 * neither call.
 */
#include "engine/graphics/render/Frame.h"

#include "engine/core/Process.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DisplayList.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Visual.h"
#include "engine/graphics/render/BitmapCache.h"

#include <numeric>
#include <span>
#include <typeinfo>

namespace ox
{
namespace
{

/// Each box costs a walk through all the patches, so more than these are drawn as one.
constexpr std::size_t MaxChangedBoxes = 12;

/// Widens the box to whole pixels, and joins it with those that it overlaps.
void AddBox(std::vector<Rect>& boxes, Rect box)
{
    box = {{std::floor(box.min.x), std::floor(box.min.y)}, {std::ceil(box.max.x), std::ceil(box.max.y)}};
    const auto overlaps = [&](const Rect& other) { return !IsEmpty(Intersection(box, other)); };
    // The search starts over after each join, since the grown box may now meet one that it missed
    // before. So the boxes kept never overlap, though they may share an edge.
    for (auto other = std::ranges::find_if(boxes, overlaps); other != boxes.end();
         other = std::ranges::find_if(boxes, overlaps))
    {
        box = Union(box, *other);
        boxes.erase(other);
    }
    // When twelve are held and a thirteenth meets none of them, all become one box around
    // everything.
    if (boxes.size() < MaxChangedBoxes)
        boxes.push_back(box);
    else
        boxes = {std::accumulate(boxes.begin(), boxes.end(), box, Union)};
}

void DropCommonEnds(std::span<const Patch>& a, std::span<const Patch>& b)
{
    const auto front = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    a = {front.first, a.end()};
    b = {front.second, b.end()};
    // This runs on the spans already cut at the front, so no patch is dropped twice. From A B C D
    // to A B X C D, only X is left in the new list and nothing in the old.
    const auto back = std::mismatch(a.rbegin(), a.rend(), b.rbegin(), b.rend());
    a = {a.begin(), back.first.base()};
    b = {b.begin(), back.second.base()};
}

Color Background()
{
    const Camera* camera = Camera::main();
    return camera ? camera->background : Color::Black();
}

bool PaintsNothing(const DisplayItem& item)
{
    // Appearance and painting share this test, so a change to an item that it rules out causes no
    // repaint.
    return item.alpha <= 0 || item.visual->color.a <= 0 || IsEmpty(item.clip);
}

/// Whether it may show within its clip. Edges that are put on whole pixels may move by a fraction of one.
bool MayShow(const DisplayItem& item)
{
    const std::optional<Rect> extent = item.visual->Extent(item.rect);
    if (!extent)
        return true;
    constexpr float SlackPixels = 4;
    // Pixels become screen units here: at 2 pixels to a unit, the slack is 2 units.
    const Vec2 slack(SlackPixels / Screen::toPixels().xAxis.x);
    const Rect bounds = BoundsOf(CornersOf(*extent, item.toScreen));
    return Rect{bounds.min - slack, bounds.max + slack}.Overlaps(item.clip);
}

/// What lies beyond the view, such as the rows of a list scrolled away, may move without changing the frame.
Appearance AppearanceOf(const std::vector<DisplayItem>& items, std::size_t likelyBytes = 0)
{
    Appearance appearance = Appearance::Begin(likelyBytes);
    // These come before any item, so a resized screen or a new background repaints even an
    // unchanged scene.
    appearance.Add(Screen::pixelSize(), Screen::toPixels(), Background());
    for (const DisplayItem& item : items)
    {
        if (PaintsNothing(item) || !MayShow(item))
            continue;
        // The visual's dynamic type is included, so that two kinds with equal settings still
        // differ.
        appearance.Add(&typeid(*item.visual), item.toScreen, item.rect, item.clip, item.restingScale, item.alpha);
        if (!item.visual->Describe(appearance))
        {
            // One visual that cannot tell settles it for the whole frame, so the remaining items
            // need no description.
            appearance.MakeUnknown();
            break;
        }
    }
    return appearance;
}

Frame Paint(Frame::Purpose purpose, const std::vector<DisplayItem>& items, Appearance appearance)
{
    auto& cache = Process::Get<BitmapCache>();
    // This may free bitmaps that only older frames used, so it has to come before any patch takes
    // a pointer to one.
    cache.BeginFrame();
    Frame frame{Screen::pixelSize(), purpose};
    frame.appearance = std::move(appearance);
    const Affine screenToPixels = Screen::toPixels();

    // Black needs no patch, as a frame lies over black already.
    if (const Color background = Background(); background != Color::Black())
    {
        const Rect screen{Vec2(0), Screen::size()};
        Painter(frame, screenToPixels, {.clip = screen}).Fill(screen, background);
    }
    for (const DisplayItem& item : items)
    {
        if (PaintsNothing(item))
            continue;
        Painter painter(frame, screenToPixels, item);
        item.visual->Paint(painter, item.rect);
    }
    // It waits for the bitmaps that the patches use, so all painting has to be over. In motion it
    // also removes patches from the list.
    frame.isPartial = cache.EndFrame(frame.patches, purpose == Frame::Purpose::Motion);
    frame.largestNewBytes = cache.largestNewBytes();
    return frame;
}

} // namespace

Frame Frame::Compose(Purpose purpose)
{
    const std::vector<DisplayItem> items = BuildDisplayList();
    return Paint(purpose, items, AppearanceOf(items));
}

std::optional<Frame> Frame::ComposeChanged(const Frame& shown, Purpose purpose)
{
    const std::vector<DisplayItem> items = BuildDisplayList();
    Appearance appearance = AppearanceOf(items, shown.appearance.size());
    if (!shown.isComplete() || appearance != shown.appearance)
        return Paint(purpose, items, std::move(appearance));
    // What waits for a frame's end, such as the rough copies made ahead, is not held up by a screen that stands still.
    Process::Get<BitmapCache>().OfferWaiting();
    return std::nullopt;
}

void Frame::Foresee(const Node& node)
{
    Frame frame{Screen::pixelSize(), Purpose::Ahead};
    const Affine screenToPixels = Screen::toPixels();
    for (const DisplayItem& item : BuildDisplayItemAhead(node))
    {
        // Unlike `PaintsNothing`, this ignores the alpha of the visual's own colour, so one that
        // is still transparent is prepared as well.
        if (item.alpha <= 0 || IsEmpty(item.clip))
            continue;
        Painter painter(frame, screenToPixels, item);
        item.visual->Paint(painter, item.rect);
    }
}

void Frame::ForeseeComing(const Node& top, float scale)
{
    Frame frame{Screen::pixelSize(), Purpose::Coming};
    const Affine screenToPixels = Screen::toPixels();
    for (const DisplayItem& item : BuildDisplayListBelow(top, scale))
    {
        // No item is skipped here, not even a transparent one.
        Painter painter(frame, screenToPixels, item);
        item.visual->Paint(painter, item.rect);
    }
}

void Frame::ForeseeScene(const Node& top)
{
    Frame frame{Screen::pixelSize(), Purpose::Coming};
    const Affine screenToPixels = Screen::toPixels();
    for (const DisplayItem& item : BuildDisplayListOfComing(top))
    {
        // The same test as in `Paint`, so what the first frame would skip is not rasterised for
        // it.
        if (PaintsNothing(item))
            continue;
        Painter painter(frame, screenToPixels, item);
        item.visual->Paint(painter, item.rect);
    }
}

std::vector<Rect> Frame::ChangedSince(const Frame& earlier) const
{
    if (size != earlier.size)
        return {Rect{Vec2(0), size}};

    // Patches are compared by their values, bitmap pointer and id among them, and no bitmap is
    // read: those of the earlier frame may be gone.
    std::span<const Patch> now = patches;
    std::span<const Patch> before = earlier.patches;
    DropCommonEnds(now, before);

    std::vector<Rect> changed;
    const auto addDifferences = [&](std::span<const Patch> these, std::span<const Patch> others) {
        for (std::size_t i = 0; i < these.size(); ++i)
            if (i >= others.size() || these[i] != others[i])
                AddBox(changed, these[i].bounds());
    };
    // Both directions are needed: a patch that moved has to be drawn at its new place and cleared
    // from its old one.
    addDifferences(now, before);
    addDifferences(before, now);
    return changed;
}

} // namespace ox
