/*
 * Turns an element as written into one without `if`, `style` or Use, by merging in the library's
 * definitions. Children are worked out before their parent; then styles are laid under the
 * element, and a Use gives way to a filled-in copy of its template's root. Overlay does the
 * merging in both cases, with the upper layer winning. Definitions met on the way go through the
 * same steps one level deeper, so styles can build on styles and templates on templates.
 */
#include "engine/scene/Expansion.h"

#include "engine/core/Format.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Library.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace ox
{
namespace
{

/// Deeper than this, a style or template must be using itself.
constexpr int DeepestNesting = 32;

bool IsExcluded(const Element& element)
{
    // Element::Find would treat an empty attribute like an absent one, but here they differ:
    // `if="$icon"` with an empty `icon` excludes the element, no `if` at all keeps it.
    const auto condition = std::ranges::find(element.attributes, "if", &Attribute::name);
    return condition != element.attributes.end() && (condition->value.empty() || condition->value == "false");
}

bool IsLetter(char c)
{
    return std::isalpha(static_cast<unsigned char>(c));
}

/// Replaces the `$name` or `${name}` at `start` and returns where to go on.
std::size_t SubstituteAt(std::size_t start, Attribute& attribute, const std::vector<Attribute>& parameters)
{
    std::string& value = attribute.value;
    const bool braced = value[start + 1] == '{';
    const std::size_t first = start + (braced ? 2 : 1);
    if (first >= value.size() || !IsLetter(value[first]))
        return start + 1;

    std::size_t last = first;
    while (std::isalnum(static_cast<unsigned char>(value[last])) || value[last] == '_')
        ++last;
    const std::string name = value.substr(first, last - first);
    const auto parameter = std::ranges::find(parameters, name, &Attribute::name);
    if (parameter == parameters.end())
        attribute.Fail("names no parameter of its template");

    // For "a${x}b" with x = "12", `start` is 1 and `last` is 4, so 4 characters go, braces
    // included, and the text becomes "a12b".
    const std::size_t length = last - start + (braced ? 1 : 0);
    // A value that is nothing but the parameter was really written where the parameter got its
    // value, so errors should point there.
    if (length == value.size())
        attribute.origin = parameter->origin;
    value.replace(start, length, parameter->value);
    // Going on behind the inserted text keeps a `$` inside a parameter's value from being replaced
    // in turn.
    return start + parameter->value.size();
}

void Substitute(Element& element, const std::vector<Attribute>& parameters)
{
    for (Attribute& attribute : element.attributes)
        for (std::size_t at = 0; (at = attribute.value.find('$', at)) != std::string::npos;)
            at = SubstituteAt(at, attribute, parameters);
    for (Element& child : element.children)
        Substitute(child, parameters);
}

/// The template's parameters with the values that this use gives them. Those leave the use.
std::vector<Attribute> TakeParameters(Element& use, const Element& definition)
{
    std::vector<Attribute> parameters = definition.attributes;
    for (Attribute& parameter : parameters)
    {
        const auto given = std::ranges::find(use.attributes, parameter.name, &Attribute::name);
        // An empty value given by the use still beats the default, since the attributes are
        // searched directly.
        if (given != use.attributes.end())
            parameter = *given;
        // If it stayed in the use, it would later be laid over the template's root as an ordinary
        // attribute.
        use.Remove(parameter.name);
    }
    return parameters;
}

/// Lays `top` over `base`: its attributes win, its components merge with those of their kind, the rest is appended.
void Overlay(Element& base, Element top)
{
    // Must come before the attributes are copied, which overwrites the old name.
    if (const Attribute* name = base.Find("name"); name && top.Find("name"))
        base.innerNames.push_back(*name);
    // A layer that sets the size brings its own flag; one with only an anchor turns the flag on,
    // and one with neither leaves it as it was.
    base.anchoredAfterSizing =
        top.Find("size") ? top.anchoredAfterSizing : base.anchoredAfterSizing || top.Find("anchor");
    for (const Attribute& attribute : top.attributes)
        base.Set(attribute);

    // Only children present before the merge can be merged into, so two components of one kind in
    // `top` both survive when `base` has none.
    const auto ownChildren = std::ssize(base.children);
    for (Element& child : top.children)
    {
        const bool isComponent = MakesNode(base.tag) && !MakesNode(child.tag) && child.tag != "Set";
        const auto ownEnd = base.children.begin() + ownChildren;
        const auto same = std::ranges::find(base.children.begin(), ownEnd, child.tag, &Element::tag);
        if (isComponent && same != ownEnd)
            Overlay(*same, std::move(child));
        else
            base.children.push_back(std::move(child));
    }
}

/// Takes the children that `belongs` picks out of an element.
template <class Predicate>
std::vector<Element> TakeChildren(Element& element, Predicate belongs)
{
    std::vector<Element> taken;
    for (Element& child : std::exchange(element.children, {}))
        (belongs(child) ? taken : element.children).push_back(std::move(child));
    return taken;
}

template <class Predicate>
Element* FindElement(Element& element, Predicate matches)
{
    if (matches(element))
        return &element;
    for (Element& child : element.children)
        if (Element* found = FindElement(child, matches))
            return found;
    return nullptr;
}

bool IsSlot(const Element& element)
{
    return element.tag == "Slot";
}

// Puts the nodes where the first Slot found stands, or at the end of the root when there is none.
// With children A, Slot, B and a node X the result is A, X, B, or A, X, Slot, B when the slot is
// kept.
void FillSlot(Element& root, std::vector<Element> nodes, bool keepSlot)
{
    Element* holder = FindElement(root, [](const Element& e) { return std::ranges::any_of(e.children, IsSlot); });
    std::vector<Element>& siblings = (holder ? *holder : root).children;
    auto place = std::ranges::find_if(siblings, IsSlot);
    if (holder && !keepSlot)
        place = siblings.erase(place);
    siblings.insert(place, std::make_move_iterator(nodes.begin()), std::make_move_iterator(nodes.end()));
}

void ApplySet(Element& root, Element set)
{
    const std::string name = set.Require("node");
    set.Remove("node");
    Element* target = FindElement(root, [&](const Element& e) { return MakesNode(e.tag) && e.Value("name") == name; });
    if (!target)
        set.origin.Fail(Format("the template has no node \"{0}\"", name));
    Overlay(*target, std::move(set));
}

class Expander
{
public:
    Expander(const Library& library, int depth) : _library(library), _depth(depth) {}

    Element Expand(Element element, bool isTemplateRoot = false) const
    {
        element.Remove("if");
        // Done before the children are expanded, so an excluded one may name a style or template
        // that does not exist.
        std::erase_if(element.children, IsExcluded);
        for (Element& child : element.children)
            child = Expand(std::move(child));
        if (element.Find("style"))
            element = Styled(std::move(element));
        element.Remove("style");
        return element.tag == "Use" ? Used(std::move(element), isTemplateRoot) : std::move(element);
    }

private:
    const Element& Definition(std::string_view tag, const std::string& name, const Origin& user) const
    {
        const Element* definition = _library.FindDefinition(tag, name);
        if (!definition)
            user.Fail(Format("there is no {0} \"{1}\"", ToLower(tag), name));
        // Depths 0 to 32 pass; a cycle ends here with a message instead of exhausting the stack.
        if (_depth > DeepestNesting)
            user.Fail(Format("\"{0}\" uses itself", name));
        return *definition;
    }

    Expander Deeper() const { return {_library, _depth + 1}; }

    Element Styled(Element element) const
    {
        // Only the kind of tag matters while the styles are laid over one another.
        const bool holdsComponents = MakesNode(element.tag) || element.tag == "Set" || element.tag == "Style";
        Element styled{.tag = holdsComponents ? "Node" : element.tag, .origin = element.origin};
        const Attribute styles = *element.Find("style");
        // With `style="button big"`, `big` overrides `button`, and the element's own attributes
        // override both.
        for (const std::string& name : SplitWords(styles.value))
            Overlay(styled, Deeper().Expand(Definition("Style", name, styles.origin)));

        const std::string tag = element.tag;
        Overlay(styled, std::move(element));
        styled.tag = tag;
        return styled;
    }

    Element Used(Element use, bool isTemplateRoot) const
    {
        const Element& definition = Definition("Template", use.Require("template"), use.origin);
        use.Remove("template");
        if (definition.children.size() != 1)
            definition.origin.Fail("a template has exactly one root");

        Element root = definition.children.front();
        // Comes before the expansion, so that parameters also work in `style` and `template`
        // attributes and in the `if` of elements below the root.
        Substitute(root, TakeParameters(use, definition));
        root = Deeper().Expand(std::move(root), true);

        // A template made of another one offers that one's slot, unless it has a slot of its own.
        const bool keepSlot = isTemplateRoot && !FindElement(use, IsSlot);
        // The order matters from here. The slot is filled first, so a Set can also reach nodes
        // that the use passed in. The use itself is laid on last, since it may rename a root that
        // a Set addresses by its name in the template.
        std::vector<Element> sets = TakeChildren(use, [](const Element& e) { return e.tag == "Set"; });
        std::vector<Element> nodes = TakeChildren(use, [](const Element& e) { return MakesNode(e.tag); });
        FillSlot(root, std::move(nodes), keepSlot);
        for (Element& set : sets)
            ApplySet(root, std::move(set));
        Overlay(root, std::move(use));
        return root;
    }

    const Library& _library;
    int _depth;
};

} // namespace

Element Expand(Element element, const Library& library)
{
    return Expander(library, 0).Expand(std::move(element));
}

} // namespace ox
