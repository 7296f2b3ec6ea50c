/*
 * Looks up SVG pictures by name and hands out small handles to their shared data. Picture::Find
 * reads a file's size, pivot and borders when a name is first asked for, and keeps the answer in a
 * process-wide map; the accessors read through a pointer into that map. Pixels are a separate
 * step: PictureData::Rasterize reads the file again and draws it at the size of the bitmap it is
 * given.
 */
#include "engine/graphics/Picture.h"

#include "engine/core/ContentError.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Misses.h"
#include "engine/core/Process.h"
#include "engine/graphics/render/BitmapCache.h"
#include "engine/graphics/render/PictureData.h"
#include "engine/platform/Content.h"

#include <librsvg/rsvg.h>

#include <map>
#include <memory>

namespace ox
{
namespace
{

// Handles point into these values. Map entries stay in place while others are added, but erasing
// or replacing one would leave its handles dangling.
struct Pictures
{
    /// Names without a file are remembered too.
    std::map<std::string, std::optional<PictureData>, std::less<>> byName;
};

std::string PathOf(std::string_view name)
{
    return "Pictures/" + std::string(name) + ".svg";
}

/// Exactly `count` numbers, or none when the attribute is absent.
std::vector<float> ReadNumbers(XmlElement svg, std::string_view attribute, std::size_t count)
{
    const std::vector<std::string> words = SplitWords(svg.Attribute(attribute).value_or(""));
    std::vector<float> numbers;
    for (const std::string& word : words)
        if (const std::optional<float> number = ParseFloat(word))
            numbers.push_back(*number);
    // Words that are not numbers were dropped above, so both counts are checked: "1 x 3 4" has
    // four words but only three numbers, and fails.
    if (!words.empty() && (words.size() != count || numbers.size() != count))
        svg.Fail(Format("\"{0}\" must be {1} plain number(s)", attribute, count));
    return numbers;
}

// Relies on Fail not returning, since an absent attribute leaves no first element to return.
float ReadLength(XmlElement svg, std::string_view attribute)
{
    const std::vector<float> length = ReadNumbers(svg, attribute, 1);
    if (length.empty() || length[0] <= 0)
        svg.Fail(Format("a picture needs a \"{0}\" above 0", attribute));
    return length[0];
}

// A missing file is an ordinary answer, nothing; a file with bad attributes fails instead.
std::optional<PictureData> ReadPicture(std::string_view name)
{
    if (!Content::Exists(PathOf(name)))
        return std::nullopt;
    const XmlDocument document = Content::ReadXml(PathOf(name));
    const XmlElement svg = document.root();

    PictureData data{
        std::string(name), BitmapCache::NewSource(), {ReadLength(svg, "width"), ReadLength(svg, "height")}};
    if (const std::vector<float> pivot = ReadNumbers(svg, "data-pivot", 2); !pivot.empty())
        data.pivot = {pivot[0], pivot[1]};
    if (const std::vector<float> slice = ReadNumbers(svg, "data-slice", 4); !slice.empty())
        data.slice = {slice[0], slice[1], slice[2], slice[3]};
    // Borders may meet but not cross: at a width of 30, 15 and 15 pass, while 16 and 15 fail.
    if (data.slice.left + data.slice.right > data.size.x || data.slice.top + data.slice.bottom > data.size.y)
        svg.Fail("the borders of \"data-slice\" overlap");
    return data;
}

void RenderSvg(const std::string& path, Vec2 size, cairo_t* cairo)
{
    const std::string bytes = Content::Read(path);
    g_autoptr(GError) error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(bytes.data()), bytes.size(), &error), g_object_unref);
    // In the picture's own units; the scale that Rasterize set on `cairo` turns them into pixels.
    const RsvgRectangle viewport{0, 0, size.x, size.y};
    if (!handle || !rsvg_handle_render_document(handle.get(), cairo, &viewport, &error))
        throw ContentError(path, 0, error ? error->message : "the picture cannot be drawn");
}

} // namespace

void PictureData::Rasterize(Bitmap& bitmap) const
{
    const Vec2Int pixels = bitmap.size();
    bitmap.Draw([&](cairo_t* cairo) {
        // A picture of 50 by 20 in a bitmap of 100 by 40 is scaled by 2 both ways. The axes are
        // independent, so a bitmap of other proportions stretches it.
        cairo_scale(cairo, static_cast<double>(pixels.x) / size.x, static_cast<double>(pixels.y) / size.y);
        Log::Guard([&] { RenderSvg(PathOf(name), size, cairo); });
    });
    bitmap.ExtendEdges();
}

Picture Picture::Find(std::string_view name)
{
    auto& pictures = Process::Get<Pictures>().byName;
    auto entry = pictures.find(name);
    // The file is read before anything is inserted, so a throw leaves no entry and the next call
    // tries again.
    if (entry == pictures.end())
        entry = pictures.emplace(name, ReadPicture(name)).first;
    // Runs on each lookup of a missing name, not just the first.
    if (!entry->second)
        Misses::Note(Misses::Kind::Picture, name);

    Picture picture;
    picture._data = entry->second ? &*entry->second : nullptr;
    return picture;
}

const std::string& Picture::name() const
{
    static const std::string none;
    return _data ? _data->name : none;
}

Vec2 Picture::size() const
{
    return _data ? _data->size : Vec2(0);
}

// An empty handle answers with the centre, so callers need no check of their own.
Vec2 Picture::pivot() const
{
    return _data ? _data->pivot : Vec2(0.5f);
}

Insets Picture::slice() const
{
    return _data ? _data->slice : Insets();
}

} // namespace ox
