#pragma once

#include "engine/graphics/Picture.h"

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace ox
{

/// What a frame is painted from, as bytes: where each visual that it shows lies, and every setting that its painting
/// reads. Two frames of equal appearance look alike, so a window that stands still learns that nothing has changed
/// without painting the scene again. It is unknown until it is made, or when a visual cannot describe itself, and an
/// unknown appearance equals none.
class Appearance
{
public:
    /// An empty one, which is known, with room for that many bytes.
    static Appearance Begin(std::size_t bytes = 0)
    {
        Appearance appearance;
        appearance._bytes.reserve(bytes);
        appearance._isKnown = true;
        return appearance;
    }
    std::size_t size() const { return _bytes.size(); }

    /// A number, or a struct of numbers without gaps between them. Floats are taken by their bits: a value that
    /// compares equal with other bits, such as -0, only costs a frame that is painted for nothing.
    template <class T>
        requires std::is_trivially_copyable_v<T>
    void Add(const T& value)
    {
        _bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    void Add(std::string_view text)
    {
        Add(text.size());
        _bytes.append(text);
    }
    void Add(const std::string& text) { Add(std::string_view(text)); }
    template <class T>
    void Add(const std::optional<T>& value)
    {
        Add(value.has_value());
        if (value)
            Add(*value);
    }
    template <class First, class Second, class... Rest>
    void Add(const First& first, const Second& second, const Rest&... rest)
    {
        Add(first);
        Add(second, rest...);
    }

    void MakeUnknown() { _isKnown = false; }
    bool isKnown() const { return _isKnown; }

    bool operator==(const Appearance& other) const { return _isKnown && other._isKnown && _bytes == other._bytes; }

private:
    std::string _bytes;
    bool _isKnown = false;
};

} // namespace ox
