#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pugi
{
struct xml_node_struct;
}

namespace ox
{
struct XmlSource;

struct XmlAttribute
{
    std::string_view name;
    std::string_view value;
};

/// A view of one element, cheap to copy. It and the texts it hands out are valid while its document lives.
/// A look-up that finds nothing gives a null element, which tests false and reads as empty.
class XmlElement
{
public:
    XmlElement() = default;

    explicit operator bool() const { return _node != nullptr; }
    bool operator==(const XmlElement&) const = default;

    std::string_view name() const;
    /// All the text inside the element, that of its children included.
    std::string text() const;
    /// In file order.
    std::vector<XmlAttribute> attributes() const;
    std::optional<std::string_view> Attribute(std::string_view name) const;

    /// The child elements in file order; comments are skipped.
    std::vector<XmlElement> children() const;
    std::vector<XmlElement> Children(std::string_view name) const;
    /// The first child of that name.
    XmlElement Child(std::string_view name) const;
    /// The elements of that name at any depth below this one, in file order.
    std::vector<XmlElement> Descendants(std::string_view name) const;

    std::string file() const;
    int line() const;
    /// Throws a ContentError that points at this element.
    [[noreturn]] void Fail(const std::string& cause) const;

private:
    friend class XmlDocument;
    XmlElement(const XmlSource* source, pugi::xml_node_struct* node) : _source(source), _node(node) {}

    const XmlSource* _source = nullptr;
    pugi::xml_node_struct* _node = nullptr;
};

/// A parsed, read-only XML file. Copies share it, and moving one leaves its elements valid.
class XmlDocument
{
public:
    /// Throws a ContentError that names `file` when the text is not well-formed.
    static XmlDocument Parse(std::string_view text, std::string file);

    XmlElement root() const;

private:
    std::shared_ptr<const XmlSource> _source;
};
} // namespace ox
