#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>

namespace ox
{

struct PictureData;

/// A handle on content/Pictures/<name>.svg, valid while the engine runs. It may be empty.
class Picture
{
public:
    Picture() = default;
    /// Empty when there is no picture of exactly that name.
    static Picture Find(std::string_view name);

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const Picture&) const = default;

    /// The whole name, "Ui/Panel"; empty for an empty handle.
    const std::string& name() const;
    /// In canvas or world units.
    Vec2 size() const;
    /// Where a sprite's node sits on it, from 0 to 1, y up.
    Vec2 pivot() const;
    /// The nine-slice borders; all 0 for a plain picture.
    Insets slice() const;

    const PictureData* data() const { return _data; }

private:
    const PictureData* _data = nullptr;
};

} // namespace ox
