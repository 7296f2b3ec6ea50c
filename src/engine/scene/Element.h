#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ox
{

class XmlElement;

/// Where something was written.
struct Origin
{
    const std::string* file = nullptr;
    int line = 0;
    /// Tells one scene or template from another.
    int definition = 0;

    [[noreturn]] void Fail(const std::string& cause) const;
};

struct Attribute
{
    std::string name;
    std::string value;
    Origin origin;

    [[noreturn]] void Fail(std::string_view cause) const;
    /// The value as `fewest` to `most` numbers.
    std::vector<float> Numbers(std::size_t fewest, std::size_t most) const;
    bool Truth() const;
};

/// An element of a scene or library file, in a form that styles and templates can rewrite.
struct Element
{
    static Element From(const XmlElement& xml, const std::string& file, int definition);

    /// Null when it is absent or empty.
    const Attribute* Find(std::string_view name) const;
    /// Empty when it is absent.
    std::string Value(std::string_view name) const;
    std::string Require(std::string_view name) const;
    /// Replaces the attribute of that name, unless the new one is empty.
    void Set(const Attribute& attribute);
    void Remove(std::string_view name);
    void AllowOnly(std::initializer_list<std::string_view> names) const;

    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    /// The names that a template's root had before its uses renamed it; the template itself still knows it by them.
    std::vector<Attribute> innerNames;
    /// The size comes from a style or template, and the anchor from an element that overrides it.
    bool anchoredAfterSizing = false;
    Origin origin;
};

} // namespace ox
