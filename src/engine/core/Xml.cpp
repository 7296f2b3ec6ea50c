/*
 * Parses XML with pugixml and hands out light views of its elements. XmlDocument::Parse notes the
 * line ends, loads the text and rejects malformed content before it shares the source. An
 * XmlElement holds plain pointers to that source and to one node, so it keeps neither alive.
 * Errors get their line from byte offsets.
 */
#include "engine/core/Xml.h"

#include "engine/core/ContentError.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>

namespace ox
{
struct XmlSource
{
    int LineAt(std::ptrdiff_t offset) const
    {
        return 1 + static_cast<int>(std::ranges::lower_bound(lineEnds, offset) - lineEnds.begin());
    }

    std::string file;
    // Offsets of the line feeds. They must ascend, since LineAt searches them by halving.
    std::vector<std::ptrdiff_t> lineEnds;
    pugi::xml_document document;
};

namespace
{
/// Visits the nodes below `parent` in file order.
void ForEachBelow(pugi::xml_node parent, const auto& visit)
{
    for (const pugi::xml_node child : parent)
    {
        visit(child);
        ForEachBelow(child, visit);
    }
}

/// The parser lets a second root and repeated attributes pass, and either would silently lose content.
void CheckWellFormed(const XmlSource& source)
{
    ForEachBelow(source.document, [&](pugi::xml_node node) {
        const auto fail = [&](const std::string& cause) {
            throw ContentError(source.file, source.LineAt(node.offset_debug()), cause);
        };
        // The flags that Parse passes drop comments and the declaration, so those leave no node at
        // the top to trip this test.
        if (node.parent() == source.document && node != source.document.document_element())
            fail("a file has only one root element");
        // A look-up by name gives the first match, so the second of two equal names differs from
        // it and fails.
        for (const pugi::xml_attribute attribute : node.attributes())
            if (node.attribute(attribute.name()) != attribute)
                fail(fmt::format("attribute \"{}\" is given twice", attribute.name()));
    });
}
} // namespace

std::string_view XmlElement::name() const
{
    return pugi::xml_node(_node).name();
}

std::string XmlElement::text() const
{
    std::string text;
    // Elements have an empty value, so only text and CDATA add to the result: <a>x<b>y</b>z</a>
    // gives "xyz".
    ForEachBelow(pugi::xml_node(_node), [&](pugi::xml_node node) { text += node.value(); });
    return text;
}

std::vector<XmlAttribute> XmlElement::attributes() const
{
    std::vector<XmlAttribute> attributes;
    for (const pugi::xml_attribute attribute : pugi::xml_node(_node).attributes())
        attributes.push_back({attribute.name(), attribute.value()});
    return attributes;
}

std::optional<std::string_view> XmlElement::Attribute(std::string_view name) const
{
    for (const pugi::xml_attribute attribute : pugi::xml_node(_node).attributes())
        if (attribute.name() == name)
            return attribute.value();
    // Differs from an attribute that is present but empty, which gives an empty view.
    return std::nullopt;
}

std::vector<XmlElement> XmlElement::children() const
{
    std::vector<XmlElement> children;
    // A null element makes a null pugixml node, which has no children, so the result is empty.
    for (const pugi::xml_node child : pugi::xml_node(_node))
        if (child.type() == pugi::node_element)
            children.push_back({_source, child.internal_object()});
    return children;
}

std::vector<XmlElement> XmlElement::Children(std::string_view name) const
{
    std::vector<XmlElement> named = children();
    std::erase_if(named, [&](XmlElement child) { return child.name() != name; });
    return named;
}

XmlElement XmlElement::Child(std::string_view name) const
{
    for (const pugi::xml_node child : pugi::xml_node(_node))
        if (child.type() == pugi::node_element && child.name() == name)
            return {_source, child.internal_object()};
    return {};
}

std::vector<XmlElement> XmlElement::Descendants(std::string_view name) const
{
    std::vector<XmlElement> found;
    // The walk goes on below a match, so matches nested in one another are all found.
    ForEachBelow(pugi::xml_node(_node), [&](pugi::xml_node node) {
        if (node.type() == pugi::node_element && node.name() == name)
            found.push_back({_source, node.internal_object()});
    });
    return found;
}

std::string XmlElement::file() const
{
    return _source ? _source->file : "";
}

int XmlElement::line() const
{
    return _source ? _source->LineAt(pugi::xml_node(_node).offset_debug()) : 0;
}

void XmlElement::Fail(const std::string& cause) const
{
    throw ContentError(file(), line(), cause);
}

XmlDocument XmlDocument::Parse(std::string_view text, std::string file)
{
    const auto source = std::make_shared<XmlSource>();
    source->file = std::move(file);
    // Must come before the load, so that a parse error can already be turned into a line.
    for (std::size_t at = text.find('\n'); at != text.npos; at = text.find('\n', at + 1))
        source->lineEnds.push_back(static_cast<std::ptrdiff_t>(at));

    // A blank that is all an element holds is its text, as in <Separator> </Separator>.
    const unsigned options = pugi::parse_default | pugi::parse_ws_pcdata_single;
    // The document takes its own copy of the buffer, so `text` need not outlive this call.
    const auto result = source->document.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
    if (!result)
        throw ContentError(source->file, source->LineAt(result.offset), result.description());
    CheckWellFormed(*source);

    XmlDocument document;
    document._source = source;
    return document;
}

XmlElement XmlDocument::root() const
{
    return _source ? XmlElement(_source.get(), _source->document.document_element().internal_object()) : XmlElement();
}
} // namespace ox
