/*
 * Builds a machine from its library element. Parse starts with a copy of the base machine, if one
 * is named, lets the element's own parameters and states replace or extend it by name, and checks
 * the names that states refer to once everything is merged. Problems in the text go to Fail on the
 * attribute or the origin, and the code after such a call relies on it not returning.
 */
#include "engine/animation/Machine.h"

#include "engine/core/Format.h"
#include "engine/scene/Library.h"

#include <algorithm>

namespace ox
{
namespace
{

using Property = Machine::Property;

// "scale" stands for both axes: it is looked up as ScaleX, and ReadTracks adds the ScaleY twin.
constexpr std::pair<std::string_view, Property> Properties[] = {
    {"x", Property::X},           {"y", Property::Y},           {"rotation", Property::Rotation},
    {"scale", Property::ScaleX},  {"scaleX", Property::ScaleX}, {"scaleY", Property::ScaleY},
    {"width", Property::Width},   {"height", Property::Height}, {"alpha", Property::Alpha},
    {"fill", Property::Fill},     {"color", Property::Color},   {"sprite", Property::Picture},
    {"active", Property::Active},
};

// Only these curves can be named by a track; the others in Ease are for code.
constexpr std::pair<std::string_view, Ease> Eases[] = {
    {"smooth", Ease::InOutSine}, {"linear", Ease::Linear}, {"in", Ease::InQuad},
    {"out", Ease::OutQuad},      {"back", Ease::OutBack},
};

template <class T, std::size_t Count>
T Choose(const std::pair<std::string_view, T> (&choices)[Count], std::string_view word, const Attribute& attribute)
{
    for (const auto& [name, value] : choices)
        if (name == word)
            return value;
    attribute.Fail("is not known to a track");
}

float ReadNumber(std::string_view text, const Attribute& attribute)
{
    const std::optional<float> number = ParseFloat(text);
    if (!number)
        attribute.Fail(Format("holds \"{0}\" where a number is needed", text));
    return *number;
}

// The fallback serves only a missing attribute. One that is present but holds no number fails.
float NumberOr(float fallback, const Attribute* attribute)
{
    return attribute ? ReadNumber(attribute->value, *attribute) : fallback;
}

// Fills only the member that suits the property. All but colours and pictures are numbers,
// "active" included, where anything other than 0 means on.
Machine::Value ReadValue(Property property, std::string_view text, const Attribute& attribute)
{
    if (property == Property::Color)
    {
        const std::optional<Color> color = Library::Get().ParseColor(text);
        if (!color)
            attribute.Fail("holds something that is no colour");
        return {.color = *color};
    }
    if (property == Property::Picture)
    {
        const Picture picture = Picture::Find(text);
        if (!picture)
            attribute.Fail(Format("finds no picture {0}", text));
        return {.picture = picture};
    }
    return {.number = ReadNumber(text, attribute)};
}

// "0:5 0.5:10" gives the value 5 at 0 s and 10 at half a second. A word must split into exactly
// two halves, so a value cannot hold a colon itself.
std::vector<Machine::Key> ReadKeys(Property property, const Attribute& attribute)
{
    std::vector<Machine::Key> keys;
    for (const std::string& word : SplitWords(attribute.value))
    {
        const std::vector<std::string> halves = Split(word, ':');
        if (halves.size() != 2)
            attribute.Fail("needs keys of the form seconds:value");
        keys.push_back({ReadNumber(halves[0], attribute), ReadValue(property, halves[1], attribute)});
    }
    // Sample depends on both conditions: it reads a first key without checking and searches by
    // time. Equal times pass, which lets a value jump at one moment.
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Machine::Key::time))
        attribute.Fail("needs keys in the order of their times");
    return keys;
}

/// One element holds a track for each property it keys.
void ReadTracks(const Element& element, std::vector<Machine::Track>& tracks)
{
    const Attribute* ease = element.Find("ease");
    // Serves as a template: target, ease and variant stay the same while the loop below changes
    // property and keys and stores a copy for each attribute.
    Machine::Track track{.target = element.Value("target"),
                         .ease = ease ? Choose(Eases, ease->value, *ease) : Ease::InOutSine};
    if (const Attribute* variant = element.Find("variant"))
        track.variant = static_cast<int>(ReadNumber(variant->value, *variant));

    for (const Attribute& attribute : element.attributes)
    {
        // These describe the tracks themselves. Any other attribute must name a property, or
        // Choose fails.
        if (attribute.name == "target" || attribute.name == "ease" || attribute.name == "variant")
            continue;
        track.property = Choose(Properties, attribute.name, attribute);
        track.keys = ReadKeys(track.property, attribute);
        tracks.push_back(track);
        // The copy keeps the keys just read and differs only in its axis.
        if (attribute.name == "scale")
            tracks.emplace_back(track).property = Property::ScaleY;
    }
}

// The time defaults to 0 and may equal the clip's length but not exceed it.
Machine::Event ReadEvent(const Element& element, float clipLength)
{
    element.AllowOnly({"time", "call"});
    Machine::Event event{NumberOr(0, element.Find("time")), element.Require("call"), {}};
    if (event.time > clipLength)
        element.origin.Fail("the event lies past the end of its clip");
    // "Play(hit)" becomes the handler "Play" with the argument "hit": the bracket is at 4, so 9 -
    // 4 - 2 = 3 characters are taken from 5 on. Without a closing bracket at the end the whole
    // text stays the handler.
    if (const auto open = event.handler.find('('); open != std::string::npos && event.handler.ends_with(')'))
    {
        // Must come before the resize, which cuts the argument off the handler.
        event.argument = event.handler.substr(open + 1, event.handler.size() - open - 2);
        event.handler.resize(open);
    }
    return event;
}

Machine::State ReadState(const Element& element)
{
    if (element.tag != "State")
        element.origin.Fail("a machine holds only <State>");
    element.AllowOnly({"name", "length", "loop", "trigger", "when", "from", "next", "speed", "blend"});

    // A leading "!" reverses the condition: "!grounded" enters the state while `grounded` is
    // false. Without the attribute the name stays empty, which CheckNames takes as no condition.
    const std::string when = element.Value("when");
    Machine::State state{.name = element.Require("name"),
                         .length = NumberOr(0, element.Find("length")),
                         .loop = element.Find("loop") && element.Find("loop")->Truth(),
                         .trigger = element.Value("trigger"),
                         .when = when.substr(when.starts_with('!') ? 1 : 0),
                         .whenValue = !when.starts_with('!'),
                         .from = SplitWords(element.Value("from")),
                         .next = element.Value("next"),
                         .speedParameter = element.Value("speed"),
                         .blendParameter = element.Value("blend")};
    // The length has to be known by now, because ReadEvent checks each event's time against it.
    for (const Element& child : element.children)
    {
        if (child.tag == "Track")
            ReadTracks(child, state.tracks);
        else if (child.tag == "Event")
            state.events.push_back(ReadEvent(child, state.length));
        else
            child.origin.Fail("a state holds only <Track> and <Event>");
    }
    // Events may be written in any order. The stable sort keeps those with the same time in the
    // order they were written.
    std::ranges::stable_sort(state.events, {}, &Machine::Event::time);
    return state;
}

// A replaced item keeps its place in the list. So a machine that redefines the first state of its
// base still has it as the entry, and a redefined parameter keeps its index.
template <class T>
void AddOrReplace(std::vector<T>& list, T item)
{
    const auto same = std::ranges::find(list, item.name, &T::name);
    if (same == list.end())
        list.push_back(std::move(item));
    else
        *same = std::move(item);
}

// "speed=1 grounded" gives `speed` an initial 1 and `grounded` 0.
void ReadParameters(const Attribute& attribute, std::vector<Machine::Parameter>& parameters)
{
    for (const std::string& word : SplitWords(attribute.value))
    {
        const std::vector<std::string> halves = Split(word, '=');
        AddOrReplace(parameters, {halves.front(), halves.size() > 1 ? ReadNumber(halves[1], attribute) : 0});
    }
}

// Empty names are skipped, since they mean that the state does not use the feature.
void CheckNames(const Machine& machine, const Machine::State& state, const Origin& origin)
{
    std::vector<std::string> states = state.from;
    states.push_back(state.next);
    for (const std::string& name : states)
        if (!name.empty() && !machine.FindState(name))
            origin.Fail(Format("state {0} names the unknown state {1}", state.name, name));
    for (const std::string& name : {state.when, state.speedParameter, state.blendParameter})
        if (!name.empty() && !machine.FindParameter(name))
            origin.Fail(Format("state {0} names the unknown parameter {1}", state.name, name));
}

// Walks the whole line of bases before asking for the machine, so that a missing or circular one
// is reported at this attribute. If A is based on B and B on A, the walk collects A and B, meets A
// again and fails.
const Machine& Inherited(const Attribute& base)
{
    std::vector<const Element*> chain;
    for (std::string name = base.value; !name.empty(); name = chain.back()->Value("base"))
    {
        const Element* definition = Library::Get().FindDefinition("Machine", name);
        if (!definition)
            base.Fail(Format("finds no machine {0}", name));
        if (std::ranges::count(chain, definition) > 0)
            base.Fail("leads round in a circle");
        chain.push_back(definition);
    }
    return *Library::Get().FindMachine(base.value);
}

} // namespace

Machine Machine::Parse(const Element& element)
{
    element.AllowOnly({"base", "parameters"});
    Machine machine;
    if (const Attribute* base = element.Find("base"))
        machine = Inherited(*base);
    if (const Attribute* parameters = element.Find("parameters"))
        ReadParameters(*parameters, machine.parameters);
    // States are added after the inherited ones, so in a machine with a base the entry stays the
    // base's first state.
    for (const Element& child : element.children)
        AddOrReplace(machine.states, ReadState(child));

    if (machine.states.empty())
        element.origin.Fail("a machine needs a state");
    // Waits until all states are merged, so a state can name one that is defined further down.
    // Inherited states are checked again too.
    for (const State& state : machine.states)
        CheckNames(machine, state, element.origin);
    return machine;
}

} // namespace ox
