/*
 * Turns label markup into styled spans in one pass from left to right, and escapes plain text so
 * that it survives that pass. Each kind of tag keeps its own stack of open values, so tags may
 * close in any order, and the innermost value of each stack gives the style. A tag only marks the
 * style as changed; the next text starts the span.
 */
#include "engine/graphics/text/Markup.h"

#include "engine/core/Format.h"

#include <algorithm>
#include <utility>

namespace ox::Markup
{
namespace
{

/// A '<' and a word joiner, which is invisible even where markup is off.
constexpr std::string_view EscapedBracket = "<\u2060";
// Counts both brackets, so a '>' beyond the 32nd byte leaves the '<' as text.
constexpr std::size_t MaxTagLength = 32;
constexpr float MaxSize = 400;

std::string_view Unquoted(std::string_view value)
{
    value = Trim(value);
    const bool quoted = value.size() >= 2 && value.front() == value.back() && (value[0] == '"' || value[0] == '\'');
    return quoted ? value.substr(1, value.size() - 2) : value;
}

/// The values of the open tags of one kind.
template <class T>
class OpenTags
{
public:
    // False for a value that did not parse, which makes the whole tag show as text.
    bool Open(std::optional<T> value)
    {
        if (value)
            _values.push_back(*value);
        return value.has_value();
    }
    bool Close()
    {
        if (!_values.empty())
            _values.pop_back();
        // True even with nothing open, so that a stray closing tag is consumed rather than shown.
        return true;
    }
    std::optional<T> innermost() const { return _values.empty() ? std::nullopt : std::optional<T>(_values.back()); }

private:
    std::vector<T> _values;
};

class Parser
{
public:
    std::vector<TextSpan> Parse(std::string_view rest)
    {
        // Both branches use at least one byte, so the loop ends on any input.
        while (!rest.empty())
            rest.remove_prefix(rest.front() == '<' ? ReadBracket(rest) : AddText(rest.substr(0, rest.find('<'))));
        return std::move(_spans);
    }

private:
    /// Returns the bytes it used.
    std::size_t ReadBracket(std::string_view rest)
    {
        const std::size_t end = rest.substr(0, MaxTagLength).find('>');
        if (end != rest.npos && ApplyTag(ToLower(rest.substr(1, end - 1))))
        {
            _styleChanged = true;
            return end + 1;
        }
        AddText("<");
        // Skips the joiner that Escape added; after a plain '<' the rest is read on as text.
        return rest.starts_with(EscapedBracket) ? EscapedBracket.size() : 1;
    }

    /// False when it is no tag.
    bool ApplyTag(std::string_view tag)
    {
        const std::string_view value = Unquoted(tag.substr(tag.find('=') + 1));
        if (tag == "b" || tag == "/b")
            return tag == "b" ? _bold.Open(true) : _bold.Close();
        if (tag == "i" || tag == "/i")
            return tag == "i" ? _italic.Open(true) : _italic.Close();
        if (tag.starts_with("size="))
            return _size.Open(ParseSize(value));
        if (tag.starts_with("color="))
            return _color.Open(Color::Parse(value));
        return (tag == "/size" && _size.Close()) || (tag == "/color" && _color.Close());
    }

    static std::optional<float> ParseSize(std::string_view value)
    {
        const std::optional<float> size = ParseFloat(value);
        // A size of 900 becomes 400, and 0 becomes 1.
        return size ? std::optional(std::clamp(*size, 1.0f, MaxSize)) : std::nullopt;
    }

    std::size_t AddText(std::string_view text)
    {
        // Waiting for text keeps "<b></b>" from leaving an empty span.
        if (std::exchange(_styleChanged, false))
            _spans.push_back({"", _bold.innermost().has_value(), _italic.innermost().has_value(), _size.innermost(),
                              _color.innermost()});
        _spans.back().text += text;
        return text.size();
    }

    std::vector<TextSpan> _spans;
    OpenTags<bool> _bold;
    OpenTags<bool> _italic;
    OpenTags<float> _size;
    OpenTags<Color> _color;
    // Starts true so that the first text makes a span before back() is used.
    bool _styleChanged = true;
};

} // namespace

std::vector<TextSpan> Parse(std::string_view markup)
{
    return Parser().Parse(markup);
}

std::string Escape(std::string_view text)
{
    // The joiner after '<' keeps "<b>" from matching a tag name.
    return Replace(text, "<", EscapedBracket);
}

} // namespace ox::Markup
