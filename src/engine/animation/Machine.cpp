/*
 * Moves clip values between keys and nodes, and finds a machine's states and parameters by name.
 * Read takes the present value from a node, Sample works out the keyed one for a time, OnTopOf
 * joins the keyed one with a rest value, and Write puts a result on the node. Read and Write share
 * the same field lookups, so what was read can be written back.
 */
#include "engine/animation/Machine.h"

#include "engine/graphics/Canvas.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace ox
{
namespace
{

using Property = Machine::Property;

// A group takes precedence over the node's own visual, so a node with both fades through its
// group.
float* Opacity(const Node& node)
{
    if (CanvasGroup* group = node.Get<CanvasGroup>())
        return &group->alpha;
    Visual* visual = node.Get<Visual>();
    return visual ? &visual->color.a : nullptr;
}

float* FillAmount(const Node& node)
{
    Image* image = node.Get<Image>();
    return image ? &image->fillAmount : nullptr;
}

// A sprite renderer is preferred to an image. Null when the node has neither.
Picture* PictureField(const Node& node)
{
    if (SpriteRenderer* renderer = node.Get<SpriteRenderer>())
        return &renderer->sprite;
    Image* image = node.Get<Image>();
    return image ? &image->sprite : nullptr;
}

/// Null for a property that is not a number, or that the node lacks.
float* NumberField(Node& node, Property property)
{
    switch (property)
    {
    case Property::X:
        return &node.anchoredPosition.x;
    case Property::Y:
        return &node.anchoredPosition.y;
    case Property::Rotation:
        return &node.localRotation;
    case Property::ScaleX:
        return &node.localScale.x;
    case Property::ScaleY:
        return &node.localScale.y;
    case Property::Width:
        return &node.sizeDelta.x;
    case Property::Height:
        return &node.sizeDelta.y;
    case Property::Alpha:
        return Opacity(node);
    case Property::Fill:
        return FillAmount(node);
    default:
        return nullptr;
    }
}

} // namespace

// Needs at least one key, sorted by time. Before the first key its value holds, and after the last
// key the last one does.
Machine::Value Machine::Track::Sample(float time) const
{
    // Finds the first key strictly later than `time`. Of several keys at the same time the last
    // one therefore counts, and the two times divided by below are never equal.
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (after == keys.begin())
        return after->value;
    const Key& before = *std::prev(after);
    if (after == keys.end() || property == Property::Picture || property == Property::Active)
        return before.value;

    // With linear keys 10 at 0 s and 20 at 2 s, time 0.5 gives a share of 0.25 and the number
    // 12.5.
    const float share = Eased(ease, (time - before.time) / (after->time - before.time));
    return {.number = before.value.number + (after->value.number - before.value.number) * share,
            .color = before.value.color + (after->value.color - before.value.color) * share};
}

Machine::Value Machine::Track::Read(Node& node) const
{
    if (const float* number = NumberField(node, property))
        return {.number = *number};
    if (property == Property::Active)
        return {.number = node.IsActive() ? 1.0f : 0.0f};
    const Visual* visual = node.Get<Visual>();
    const Picture* picture = PictureField(node);
    // Colour and picture are both filled whatever the property is; Write picks the one that suits
    // it.
    return {.color = visual ? visual->color : Color(), .picture = picture ? *picture : Picture()};
}

// A node without the component for the property is left unchanged.
void Machine::Track::Write(Node& node, const Value& value) const
{
    if (float* number = NumberField(node, property))
        *number = value.number;
    else if (property == Property::Active)
        node.SetActive(value.number != 0);
    else if (Visual* visual = node.Get<Visual>(); visual && property == Property::Color)
        visual->color = value.color;
    else if (Picture* picture = PictureField(node); picture && property == Property::Picture)
        *picture = value.picture;
}

// A keyed x of 5 over a rest of 100 gives 105, and a keyed scale of 1.5 over a rest of 2 gives 3.
// Other properties replace the rest value.
Machine::Value Machine::Track::OnTopOf(const Value& rest, Value keyed) const
{
    switch (property)
    {
    case Property::X:
    case Property::Y:
    case Property::Rotation:
    case Property::Width:
    case Property::Height:
        keyed.number += rest.number;
        break;
    case Property::ScaleX:
    case Property::ScaleY:
        keyed.number *= rest.number;
        break;
    default:
        break;
    }
    return keyed;
}

bool Machine::State::CanFollow(const State& other) const
{
    return from.empty() || std::ranges::find(from, other.name) != from.end();
}

// The pointer leads into `states`, so it holds only while that vector is left unchanged. Null when
// no state has the name.
const Machine::State* Machine::FindState(std::string_view name) const
{
    const auto found = std::ranges::find(states, name, &State::name);
    return found != states.end() ? &*found : nullptr;
}

std::optional<std::size_t> Machine::FindParameter(std::string_view name) const
{
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    return found != parameters.end() ? std::optional<std::size_t>(found - parameters.begin()) : std::nullopt;
}

} // namespace ox
