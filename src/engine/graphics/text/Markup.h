#pragma once

#include "engine/core/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ox
{

/// A stretch of text in one style. What is absent is left to the label.
struct TextSpan
{
    std::string text;
    bool bold = false;
    bool italic = false;
    std::optional<float> size;
    std::optional<Color> color;

    bool operator==(const TextSpan&) const = default;
};

/// The tags <b>, <i>, <size=24> and <color=#f11>, in any letter case.
namespace Markup
{

/// Takes any input: a tag left open lasts to the end, a closing tag with nothing to close is dropped, tags may
/// overlap, and whatever is not a tag is text.
std::vector<TextSpan> Parse(std::string_view markup);

/// Markup that parses to exactly this text.
std::string Escape(std::string_view text);

} // namespace Markup
} // namespace ox
