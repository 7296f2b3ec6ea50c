#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/graphics/Picture.h"
#include "engine/scene/Node.h"
#include "engine/scene/Prefab.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace ox
{

/// A handler as files see it. Its argument, if it takes one, arrives as text.
using HandlerFunction = std::function<void(std::string_view argument)>;

/// The handler that a component's `Bind` declares under that name; empty when there is none.
HandlerFunction FindHandler(Component& component, std::string_view name);

/// What a component's `Bind` tells its fields and handlers to:
///
///     bind.Field("timerText", timerText);
///     bind.Optional("shadow", shadow);
///     bind.Handler("OnClickCash", &RevivePanel::OnClickCash);
///
/// A field is a bool, int, float, string, vector, `Insets`, `Color`, `Picture`, `Prefab`, a `Ref` to a node, component
/// or interface, or a `std::optional` or `std::vector` of these. An attribute that is absent or empty leaves the field
/// as it is.
class Binder
{
public:
    /// A `Ref` or `Prefab` must be given; any other field keeps its default when it is not.
    template <class T>
    void Field(std::string_view name, T& field)
    {
        if (!Optional(name, field) && IsRequired<T>)
            Missing(name);
    }

    /// True when the file gives the field.
    template <class T>
    bool Optional(std::string_view name, T& field)
    {
        const std::string_view text = Take(name);
        if (!text.empty())
            Read(text, field);
        return !text.empty();
    }

    /// An enumeration, by the names of its values.
    template <class T>
    void Choice(std::string_view name, T& field, std::initializer_list<std::pair<std::string_view, T>> choices)
    {
        const std::string_view text = Take(name);
        if (text.empty())
            return;
        for (const auto& [word, value] : choices)
        {
            if (word == text)
            {
                field = value;
                return;
            }
        }
        Fail("is not one of its choices");
    }

    /// A list of records, one for each child element with that tag. `bindOne(Binder&, T&)` names a record's fields.
    template <class T, class BindOne>
    void Records(std::string_view tag, std::vector<T>& records, BindOne bindOne)
    {
        ForEachChild(tag, [&](Binder& child) { bindOne(child, records.emplace_back()); });
    }

    /// A signal to which the file connects handlers: onClick="RevivePanel.OnClickCash".
    template <class... Args>
    void Event(std::string_view name, Signal<Args...>& signal)
    {
        for (const Callback<std::string_view>& handler : Connect(name))
            signal.Add(handler.owner(), [handler](Args... args) { handler(ArgumentText(args...)); });
    }

    /// A method that events and animation clips may call. It takes nothing, or one bool, int, float or string.
    template <class Class, class Result, class... Args>
    void Handler(std::string_view name, Result (Class::*method)(Args...))
    {
        static_assert(sizeof...(Args) <= 1);
        if (name != _wantedHandler)
            return;
        _foundHandler = [self = static_cast<Class*>(_component), method]([[maybe_unused]] std::string_view text) {
            (self->*method)(Argument<std::remove_cvref_t<Args>>(text)...);
        };
    }

    /// Refuses the attribute that was read last, with its file and line.
    [[noreturn]] void Fail(std::string_view cause) const;

private:
    friend class SceneBuilder;
    friend HandlerFunction FindHandler(Component& component, std::string_view name);
    struct Source;

    template <class T>
    static constexpr bool IsRequired = std::is_same_v<T, Prefab>;
    template <class T>
    static constexpr bool IsRequired<Ref<T>> = true;

    Binder(Component* component, Source* source) : _component(component), _source(source) {}

    std::string_view Take(std::string_view name);
    void Missing(std::string_view name) const;
    void ForEachChild(std::string_view tag, const std::function<void(Binder&)>& visit);
    std::vector<Callback<std::string_view>> Connect(std::string_view name);
    Node& Resolve(std::string_view reference) const;
    /// Items are separated by commas where there are any, else by blanks.
    static std::vector<std::string> SplitList(std::string_view text);

    void Read(std::string_view text, bool& field) const;
    void Read(std::string_view text, int& field) const;
    void Read(std::string_view text, float& field) const;
    void Read(std::string_view text, std::string& field) const;
    void Read(std::string_view text, Vec2& field) const;
    void Read(std::string_view text, Vec3& field) const;
    void Read(std::string_view text, Vec2Int& field) const;
    void Read(std::string_view text, Insets& field) const;
    void Read(std::string_view text, Color& field) const;
    void Read(std::string_view text, Picture& field) const;
    void Read(std::string_view text, Prefab& field) const;
    void Read(std::string_view text, Ref<Node>& field) const;
    template <class T>
    void Read(std::string_view text, Ref<T>& field) const
    {
        for (const auto& component : Resolve(text).components())
        {
            field = Ref<Component>(component.get()).As<T>();
            if (field)
                return;
        }
        Fail("names a node without the component that the field needs");
    }
    template <class T>
    void Read(std::string_view text, std::optional<T>& field) const
    {
        Read(text, field.emplace());
    }
    template <class T>
    void Read(std::string_view text, std::vector<T>& field) const
    {
        field.clear();
        for (const std::string& item : SplitList(text))
        {
            T value{};
            if (item != "-")
                Read(item, value);
            field.push_back(std::move(value));
        }
    }

    template <class T>
    static T Argument(std::string_view text)
    {
        T value{};
        if (!text.empty())
            Binder(nullptr, nullptr).Read(text, value);
        return value;
    }
    static std::string ArgumentText() { return {}; }
    static std::string ArgumentText(bool value) { return value ? "true" : "false"; }
    static std::string ArgumentText(int value);
    static std::string ArgumentText(float value);
    static std::string ArgumentText(std::string value) { return value; }
    static std::string ArgumentText(Vec2) { return {}; }

    Component* _component;
    /// Null while a handler is being looked up.
    Source* _source;
    std::string_view _wantedHandler;
    HandlerFunction _foundHandler;
};

} // namespace ox
