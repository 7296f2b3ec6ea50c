/*
 * Reads typed fields from an element's children and attributes. The getters for numbers and
 * booleans pass a Kind to ReadChild or ReadAttribute, which finds the text and then parses it or
 * takes the fallback. The fallback stands for absence only: text that is there but does not parse
 * is an error. Inheritance is applied in FindChild alone, so attributes and searches at any depth
 * do not have it.
 */
#include "foundations/data/XmlFields.h"

#include "foundations/common/Collections.h"

namespace ox::Utility
{
namespace
{

/// A kind of value: how it is parsed, and what a data error calls it.
template <class T>
struct Kind
{
    // Returns an empty optional for text that is not of this kind.
    std::optional<T> (*parse)(std::string_view);
    const char* name;

    T Parse(XmlElement where, std::string_view key, std::string_view text) const
    {
        const std::optional<T> value = parse(text);
        // Fail throws, so the value below is read only when there is one. An Hp of "abc" is
        // reported as "Hp" must be a whole number, not "abc".
        if (!value)
            where.Fail(Format("\"{0}\" must be {1}, not \"{2}\"", key, name, text));
        return *value;
    }
};

constexpr Kind<int> Int{ParseInt, "a whole number"};
constexpr Kind<std::int64_t> Long{ParseLong, "a whole number"};
constexpr Kind<float> Float{ParseFloat, "a number"};
constexpr Kind<bool> Bool{ParseBool, "true or false"};

XmlElement FindChild(XmlElement node, std::string_view key, XmlElement inherit)
{
    const XmlElement own = node.Child(key);
    // Presence decides, not content: a child of the node that is empty still hides the inherited
    // one.
    return own ? own : inherit.Child(key);
}

template <class T>
T ReadChild(Kind<T> kind, XmlElement node, std::string_view key, T fallback, XmlElement inherit)
{
    const XmlElement child = FindChild(node, key, inherit);
    // The error is raised on the child that was found, so bad text in an inherited field points at
    // the element it came from.
    return child ? kind.Parse(child, key, child.text()) : fallback;
}

template <class T>
T ReadAttribute(Kind<T> kind, XmlElement node, std::string_view key, T fallback)
{
    const std::optional<std::string_view> text = node.Attribute(key);
    // An attribute has no element of its own, so errors are raised on the node that carries it.
    return text ? kind.Parse(node, key, *text) : fallback;
}

} // namespace

std::string GetChildText(XmlElement node, std::string_view key, std::string_view fallback, XmlElement inherit)
{
    const XmlElement child = FindChild(node, key, inherit);
    return child ? child.text() : std::string(fallback);
}

int GetChildInt(XmlElement node, std::string_view key, int fallback, XmlElement inherit)
{
    return ReadChild(Int, node, key, fallback, inherit);
}

float GetChildFloat(XmlElement node, std::string_view key, float fallback, XmlElement inherit)
{
    return ReadChild(Float, node, key, fallback, inherit);
}

bool GetChildBoolean(XmlElement node, std::string_view key, bool fallback, XmlElement inherit)
{
    return ReadChild(Bool, node, key, fallback, inherit);
}

std::vector<std::string> GetChildTextList(XmlElement node, std::string_view key)
{
    std::vector<std::string> texts;
    for (const XmlElement element : node.Descendants(key))
        texts.push_back(element.text());
    return texts;
}

XmlElement FindDescendant(XmlElement node, std::string_view key)
{
    return First(node.Descendants(key));
}

std::string GetAttributeText(XmlElement node, std::string_view key, std::string_view fallback)
{
    // The text is copied into a string of its own, so the result does not depend on how long the
    // element or the fallback lives.
    return std::string(node.Attribute(key).value_or(fallback));
}

int GetAttributeInt(XmlElement node, std::string_view key, int fallback)
{
    return ReadAttribute(Int, node, key, fallback);
}

std::int64_t GetAttributeLong(XmlElement node, std::string_view key, std::int64_t fallback)
{
    // Parsed as 64 bits from the start, so numbers above 2147483647 fit.
    return ReadAttribute(Long, node, key, fallback);
}

float GetAttributeFloat(XmlElement node, std::string_view key, float fallback)
{
    return ReadAttribute(Float, node, key, fallback);
}

bool GetAttributeBool(XmlElement node, std::string_view key, bool fallback)
{
    return ReadAttribute(Bool, node, key, fallback);
}

} // namespace ox::Utility
