#pragma once

#include "engine/animation/Ease.h"
#include "engine/core/Color.h"
#include "engine/graphics/Picture.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ox
{

class Node;
struct Element;

/// The states of an animator, each with its clip, as the library defines them. The first state is the entry.
struct Machine
{
    enum class Property
    {
        X,
        Y,
        Rotation,
        ScaleX,
        ScaleY,
        Width,
        Height,
        Alpha,
        Fill,
        Color,
        Picture,
        Active,
    };

    /// A track uses the member that suits its property.
    struct Value
    {
        float number = 0;
        Color color;
        Picture picture;
    };

    struct Key
    {
        float time;
        Value value;
    };

    struct Track
    {
        /// A node below the animator's, by name; empty for that node itself.
        std::string target;
        Property property;
        Ease ease;
        /// Plays only while the state's blend parameter has this value.
        std::optional<int> variant;
        std::vector<Key> keys;

        Value Sample(float time) const;
        Value Read(Node& node) const;
        void Write(Node& node, const Value& value) const;
        /// Place, turn and size are keyed as offsets from the rest pose, and scale as a factor of it.
        Value OnTopOf(const Value& rest, Value keyed) const;
    };

    struct Event
    {
        float time;
        std::string handler;
        std::string argument;
    };

    struct State
    {
        std::string name;
        float length = 0;
        bool loop = false;
        std::string trigger;
        /// The bool parameter that enters this state while it equals `whenValue`.
        std::string when;
        bool whenValue = true;
        /// The states it can be entered from; empty for all.
        std::vector<std::string> from;
        std::string next;
        std::string speedParameter;
        std::string blendParameter;
        std::vector<Track> tracks;
        /// In the order of their times.
        std::vector<Event> events;

        bool CanFollow(const State& other) const;
    };

    struct Parameter
    {
        std::string name;
        float initial;
    };

    static Machine Parse(const Element& element);
    const State* FindState(std::string_view name) const;
    std::optional<std::size_t> FindParameter(std::string_view name) const;

    std::vector<State> states;
    std::vector<Parameter> parameters;
};

} // namespace ox
