/*
 * Fills a component's fields from the attributes and children of a scene element, and turns texts
 * such as "#Node:Type.Method(argument)" into callbacks. The component's Bind runs against a Binder
 * in one of two ways: with a source it reads the element, and without one it only looks up a
 * handler by name. Taking an attribute marks it as read and makes it the current one, which later
 * errors and references rely on.
 */
#include "engine/scene/Binder.h"

#include "engine/core/Format.h"
#include "engine/scene/Components.h"
#include "engine/scene/Library.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneBuilder.h"

#include <stdexcept>

namespace ox
{
namespace
{

/// "#Node:Type.Method(argument)", of which only the method must be there.
struct HandlerCall
{
    // "#Shop:Panel.Open(3)" gives the argument "3", the node "#Shop", the type "Panel" and the
    // method "Open".
    explicit HandlerCall(std::string_view text)
    {
        // The argument is cut off first, so that a dot or colon in it, as in "Set(0.5)", does not
        // split the name. "Open()" has an empty argument, which is not the same as none.
        if (const auto open = text.find('('); open != text.npos && text.ends_with(')'))
        {
            argument = text.substr(open + 1, text.size() - open - 2);
            text = text.substr(0, open);
        }
        node = TakeUpTo(':', text);
        type = TakeUpTo('.', text);
        method = text;
    }

    // Returns what stands before the separator and moves the text past it. Without a separator it
    // returns nothing and leaves the text whole, which is how the optional parts are skipped.
    static std::string_view TakeUpTo(char separator, std::string_view& text)
    {
        const auto end = text.find(separator);
        return end == text.npos ? std::string_view() : std::exchange(text, text.substr(end + 1)).substr(0, end);
    }

    // These three are views into the parsed text and must not outlive it; the argument is a copy,
    // because the callback keeps it.
    std::string_view node;
    std::string_view type;
    std::string_view method;
    std::optional<std::string> argument;
};

Component* ComponentOn(const Node& node, const ComponentType& type)
{
    for (const auto& component : node.components())
        if (type.matches(*component))
            return component.get();
    return nullptr;
}

Component& OnlyInScene(const ComponentType& type, const Attribute& attribute)
{
    std::vector<Component*> found = Scene::root().GetAllInChildren<Component>(true);
    std::erase_if(found, [&](const Component* component) { return !type.matches(*component); });
    // None and several both fail: picking one of several would make the target depend on their
    // order in the tree.
    if (found.size() != 1)
        attribute.Fail(Format("finds {0} components {1} in the scene", found.size(), type.name));
    return *found.front();
}

// A named node must carry the component itself. Otherwise the nearest one wins, from the node
// upwards, and last comes the only one in the scene. The code after each Fail counts on it not
// returning.
Component& TargetOf(const HandlerCall& call, const SceneBuilder& builder, Node& from, const Attribute& attribute)
{
    const ComponentType* type = Components::Find(call.type);
    if (!type)
        attribute.Fail("names no kind of component");

    if (!call.node.empty())
    {
        Component* component = ComponentOn(builder.Resolve(call.node, from, attribute), *type);
        if (!component)
            attribute.Fail("names a node without that component");
        return *component;
    }
    for (const Node* node = &from; node; node = builder.Above(*node))
        if (Component* component = ComponentOn(*node, *type))
            return *component;
    return OnlyInScene(*type, attribute);
}

Callback<std::string_view> Connection(const HandlerCall& call, const SceneBuilder& builder, Node& from,
                                      const Attribute& attribute)
{
    // Show and Hide without a type act on the node and need no component; "Panel.Show" still goes
    // to a handler of Panel.
    if (call.type.empty() && (call.method == "Show" || call.method == "Hide"))
    {
        const Ref<Node> node = &builder.Resolve(call.node, from, attribute);
        return {Owner::Process(), [node, show = call.method == "Show"](std::string_view) {
                    if (node)
                        node->SetActive(show);
                }};
    }

    // A binding holds through the lives of a pooled object, so it watches the object itself.
    const Ref<Component> target = &TargetOf(call, builder, from, attribute);
    // Looked up while connecting, so that a wrong name fails here and not when the event fires.
    const HandlerFunction handler = FindHandler(*target, call.method);
    if (!handler)
        attribute.Fail("names no handler of that component");
    // An argument in the text replaces the event's own value: "Select(3)" passes "3" whatever the
    // event sends.
    return {Owner::Process(), [target, handler, argument = call.argument](std::string_view value) {
                if (target)
                    handler(argument ? *argument : value);
            }};
}

template <class T>
T OrFail(std::optional<T> value, const Binder& binder, std::string_view cause)
{
    if (!value)
        binder.Fail(cause);
    return *value;
}

/// One item of a list, so that its errors read like those of a whole attribute.
Attribute Item(std::string_view text, const Attribute& list)
{
    return {list.name, std::string(text), list.origin};
}

} // namespace

// Runs the component's Bind without a source, so Take finds no attribute and ForEachChild visits
// no child. The result is empty when Bind meets no handler of that name.
HandlerFunction FindHandler(Component& component, std::string_view name)
{
    Binder binder(&component, nullptr);
    binder._wantedHandler = name;
    component.Bind(binder);
    return binder._foundHandler;
}

void Binder::Fail(std::string_view cause) const
{
    // Without a source, the text being read is the argument of a handler call, so there is no
    // place in a scene to name.
    if (!_source)
        throw std::invalid_argument(Format("A handler's argument {0}", cause));
    if (_source->current)
        _source->current->Fail(cause);
    _source->element.origin.Fail(Format("<{0}> {1}", _source->element.tag, cause));
}

// Gives an empty text both for a missing attribute and for an empty one. A missing one leaves the
// earlier attribute current. Of two with the same name the first is taken, and the second stays
// unread.
std::string_view Binder::Take(std::string_view name)
{
    if (!_source)
        return {};
    const std::vector<Attribute>& attributes = _source->element.attributes;
    for (std::size_t i = 0; i < attributes.size(); ++i)
    {
        if (attributes[i].name != name)
            continue;
        _source->attributesRead[i] = true;
        _source->current = &attributes[i];
        return attributes[i].value;
    }
    return {};
}

void Binder::Missing(std::string_view name) const
{
    // A lookup by FindHandler has no element, so a required attribute cannot be missing there.
    if (_source)
        _source->element.Require(name);
}

void Binder::ForEachChild(std::string_view tag, const std::function<void(Binder&)>& visit)
{
    for (std::size_t i = 0; _source && i < _source->element.children.size(); ++i)
    {
        const Element& child = _source->element.children[i];
        if (child.tag != tag)
            continue;
        _source->childrenRead[i] = true;
        // The child has read marks of its own but shares the component and node. Its source lives
        // only for this pass, so the visitor must not keep the binder.
        Source source{_source->builder, child, _source->node};
        Binder binder(_component, &source);
        visit(binder);
        // Comes after the visit, when whatever the visitor wanted has been marked as read.
        source.RefuseUnread();
    }
}

std::vector<Callback<std::string_view>> Binder::Connect(std::string_view name)
{
    std::vector<Callback<std::string_view>> connections;
    // "A.Open; B.Close;" gives two connections, as blank pieces are dropped. That also keeps the
    // loop from touching the source or the current attribute when Take found nothing.
    for (const std::string& text : Split(Take(name), ';'))
        if (!Trim(text).empty())
            connections.push_back(
                Connection(HandlerCall(Trim(text)), _source->builder, _source->node, *_source->current));
    return connections;
}

// Needs a source and an attribute that Take has found, since both are dereferenced unchecked.
Node& Binder::Resolve(std::string_view reference) const
{
    return _source->builder.Resolve(reference, _source->node, *_source->current);
}

std::vector<std::string> Binder::SplitList(std::string_view text)
{
    // One comma makes commas the only separators: "red fox, owl" gives "red fox" and "owl", while
    // "red fox" alone gives two words. Blank items are dropped, so "a,,b" has two.
    if (text.find(',') == text.npos)
        return SplitWords(text);
    std::vector<std::string> items;
    for (const std::string& item : Split(text, ','))
        if (!Trim(item).empty())
            items.emplace_back(Trim(item));
    return items;
}

void Binder::Read(std::string_view text, bool& field) const
{
    field = OrFail(ParseBool(text), *this, "is neither true nor false");
}

void Binder::Read(std::string_view text, int& field) const
{
    field = OrFail(ParseInt(text), *this, "is no whole number");
}

void Binder::Read(std::string_view text, float& field) const
{
    field = OrFail(ParseFloat(text), *this, "is no number");
}

void Binder::Read(std::string_view text, std::string& field) const
{
    field = text;
}

void Binder::Read(std::string_view text, Vec2& field) const
{
    field = ReadFactors(Item(text, *_source->current));
}

void Binder::Read(std::string_view text, Vec3& field) const
{
    const std::vector<float> numbers = Item(text, *_source->current).Numbers(2, 3);
    // The third number may be left out: "4 5" gives (4, 5, 0).
    field = {numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : 0};
}

void Binder::Read(std::string_view text, Vec2Int& field) const
{
    std::vector<int> numbers;
    Read(text, numbers);
    if (numbers.size() != 2)
        Fail("needs 2 whole numbers");
    field = {numbers[0], numbers[1]};
}

void Binder::Read(std::string_view text, Insets& field) const
{
    field = ReadInsets(Item(text, *_source->current));
}

void Binder::Read(std::string_view text, Color& field) const
{
    field = OrFail(Library::Get().ParseColor(text), *this, "is no colour");
}

void Binder::Read(std::string_view text, Picture& field) const
{
    field = Picture::Find(text);
    if (!field)
        Fail(Format("finds no picture {0}", text));
}

void Binder::Read(std::string_view text, Prefab& field) const
{
    // A "#" reference makes a node of the scene the template; other texts are looked up by name.
    field = text.starts_with('#') ? Prefab(&Resolve(text)) : Prefab::Find(text);
    if (!field)
        Fail(Format("finds no template {0}", text));
}

void Binder::Read(std::string_view text, Ref<Node>& field) const
{
    field = &Resolve(text);
}

std::string Binder::ArgumentText(int value)
{
    return ToString(value);
}

std::string Binder::ArgumentText(float value)
{
    return ToString(value);
}

} // namespace ox
