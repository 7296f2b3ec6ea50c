/*
 * Holds a file's XML as an editable tree in which each element and attribute carries its origin,
 * so that a failure can name file and line. Element::From copies the tree out of the parser's; the
 * other methods look up, check and change attributes. Bad content ends in a thrown ContentError.
 */
#include "engine/scene/Element.h"

#include "engine/core/ContentError.h"
#include "engine/core/Format.h"
#include "engine/core/Xml.h"

#include <algorithm>

namespace ox
{

void Origin::Fail(const std::string& cause) const
{
    throw ContentError(file ? *file : "", line, cause);
}

void Attribute::Fail(std::string_view cause) const
{
    origin.Fail(Format("{0}=\"{1}\" {2}", name, value, cause));
}

std::vector<float> Attribute::Numbers(std::size_t fewest, std::size_t most) const
{
    std::vector<float> numbers;
    for (const std::string& word : SplitWords(value))
    {
        const std::optional<float> number = ParseFloat(word);
        if (!number)
            Fail("is not made of numbers");
        numbers.push_back(*number);
    }
    // Both bounds are inclusive. Callers index into the result without checking its size again.
    if (numbers.size() < fewest || numbers.size() > most)
        Fail(fewest == most ? Format("needs {0} numbers", most) : Format("needs {0} to {1} numbers", fewest, most));
    return numbers;
}

bool Attribute::Truth() const
{
    const std::optional<bool> truth = ParseBool(value);
    if (!truth)
        Fail("is neither true nor false");
    return *truth;
}

Element Element::From(const XmlElement& xml, const std::string& file, int definition)
{
    Element element;
    element.tag = xml.name();
    // The origin keeps a pointer to the file name, so that string must outlive the elements and
    // every copy of their attributes.
    element.origin = {&file, xml.line(), definition};
    const std::vector<XmlAttribute> attributes = xml.attributes();
    element.attributes.reserve(attributes.size());
    for (const XmlAttribute& attribute : attributes)
        element.attributes.push_back({std::string(attribute.name), std::string(attribute.value), element.origin});
    for (const XmlElement& child : xml.children())
        element.children.push_back(From(child, file, definition));
    return element;
}

// An empty value counts as absent. The result points into the attribute list, so Set or Remove may
// invalidate it.
const Attribute* Element::Find(std::string_view name) const
{
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found != attributes.end() && !found->value.empty() ? &*found : nullptr;
}

std::string Element::Value(std::string_view name) const
{
    const Attribute* attribute = Find(name);
    return attribute ? attribute->value : "";
}

std::string Element::Require(std::string_view name) const
{
    // Fails at the element's origin, as a missing attribute has none.
    if (!Find(name))
        origin.Fail(Format("<{0}> needs the attribute {1}", tag, name));
    return Value(name);
}

// A new value replaces the old one together with its origin, so later errors point to where it
// came from. An empty value does not overwrite, but is appended when the name is new.
void Element::Set(const Attribute& attribute)
{
    const auto found = std::ranges::find(attributes, attribute.name, &Attribute::name);
    if (found == attributes.end())
        attributes.push_back(attribute);
    else if (!attribute.value.empty())
        *found = attribute;
}

void Element::Remove(std::string_view name)
{
    std::erase_if(attributes, [name](const Attribute& attribute) { return attribute.name == name; });
}

// Goes through the list itself, not Find, so an unlisted attribute is refused even when empty.
// With no names, any attribute fails.
void Element::AllowOnly(std::initializer_list<std::string_view> names) const
{
    for (const Attribute& attribute : attributes)
        if (std::ranges::find(names, attribute.name) == names.end())
            attribute.Fail(Format("is no attribute of <{0}>", tag));
}

} // namespace ox
