/*
 * Turns one integer into visible changes on other objects. `SetValue` stores the number and calls
 * the virtual `Reload`, in which a switch tests its pairs from the top with `Check` and hands the
 * first match to `Apply`, the step that a concrete switch supplies. Groups and roots draw nothing
 * themselves but pass the number on through `Reload`, so the switches they reach keep their own
 * stored value.
 */
#include "foundations/ui/displays/Conditional.h"

#include "engine/core/Format.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "foundations/common/Rects.h"

namespace ox
{

namespace
{

/// Pushes a value into every switch on these nodes but the one it comes from.
void PushInto(const std::vector<Ref<Node>>& nodes, int value, const Component& from)
{
    // Gathered before the first reload, so that a reload which changes a node's components cannot
    // upset the walk over them. The sender is left out because a group whose own node is among its
    // targets would otherwise reload itself without end.
    std::vector<ConditionalBase*> switches;
    for (const Ref<Node>& node : nodes)
        for (const auto& component : node->components())
            if (auto* match = dynamic_cast<ConditionalBase*>(component.get()); match && match != &from)
                switches.push_back(match);

    for (ConditionalBase* each : switches)
        each->Reload(value);
}

} // namespace

void ConditionalBase::ValuePair::Bind(Binder& bind)
{
    bind.Choice("condition", condition,
                {{"Equal", Condition::Equal},
                 {"NotEqual", Condition::NotEqual},
                 {"Less", Condition::Less},
                 {"Greater", Condition::Greater},
                 {"LessEqual", Condition::LessEqual},
                 {"GreaterEqual", Condition::GreaterEqual}});
    bind.Field("value", value);
}

template <class T>
void ConditionalBase::ValueResultPair<T>::Bind(Binder& bind)
{
    // `Bind` is not virtual in the pairs: each type hides the one below and has to call it, or
    // `condition` and `value` would keep their defaults.
    ValuePair::Bind(bind);
    bind.Field("result", result);
}

void ConditionalBase::ValueColorPair::Bind(Binder& bind)
{
    ValuePair::Bind(bind);
    bind.Field("color", color);
    bind.Field("applyAlpha", applyAlpha);
}

void ConditionalBase::ValueSpritePair::Bind(Binder& bind)
{
    ValuePair::Bind(bind);
    bind.Field("sprite", sprite);
}

// The pushed value stands on the left: 3 against a goal of 5 meets Less, not Greater.
bool ConditionalBase::Check(Condition condition, int value, int goal)
{
    switch (condition)
    {
    case Condition::Equal:
        return value == goal;
    case Condition::NotEqual:
        return value != goal;
    case Condition::Less:
        return value < goal;
    case Condition::Greater:
        return value > goal;
    case Condition::LessEqual:
        return value <= goal;
    case Condition::GreaterEqual:
        return value >= goal;
    }
    // Reached only by a number outside the enumeration, such as 0, since its names start at 1.
    return false;
}

void ConditionalBase::SetValue(int value)
{
    // Stored before the reload, so `value()` is already current while targets change.
    _value = value;
    Reload(value);
}

void ConditionalBase::Bind(Binder& bind)
{
    bind.Handler("SetValue", &ConditionalBase::SetValue);
}

template <class Target, class Pair>
void ConditionalSwitch<Target, Pair>::Reload(int value)
{
    // The order of the pairs matters. With Greater 0 listed before Greater 10, a value of 12 takes
    // the first and the second never applies, so the narrower condition has to come first.
    for (const Pair& pair : pairs)
        if (Check(pair.condition, value, pair.value))
            return Apply(pair);
}

template <class Target, class Pair>
void ConditionalSwitch<Target, Pair>::Bind(Binder& bind)
{
    ConditionalBase::Bind(bind);
    bind.Field("target", target);
    bind.Records("Pair", pairs, [](Binder& record, Pair& pair) { pair.Bind(record); });
}

template <class Target>
void ConditionalColor<Target>::Apply(const ConditionalBase::ValueColorPair& pair)
{
    // With `applyAlpha` off, a target at opacity 0.5 takes the pair's red, green and blue but
    // stays at 0.5.
    Color& color = this->target->color;
    color = pair.applyAlpha ? pair.color : pair.color.WithAlpha(color.a);
}

// The template bodies are visible only here, so each combination in use needs its instantiation in
// this list. A new one without it would fail to link.
template class ConditionalSwitch<Node, ConditionalBase::ValueBoolPair>;
template class ConditionalSwitch<Node, ConditionalBase::ValueVector2Pair>;
template class ConditionalSwitch<Node, ConditionalBase::ValueVector3Pair>;
template class ConditionalSwitch<Button, ConditionalBase::ValueBoolPair>;
template class ConditionalSwitch<Graphic, ConditionalBase::ValueBoolPair>;
template class ConditionalSwitch<Image, ConditionalBase::ValueSpritePair>;
template class ConditionalSwitch<Image, ConditionalBase::ValueColorPair>;
template class ConditionalSwitch<Text, ConditionalBase::ValueColorPair>;
template class ConditionalSwitch<SpriteRenderer, ConditionalBase::ValueColorPair>;
template class ConditionalColor<Image>;
template class ConditionalColor<Text>;
template class ConditionalColor<SpriteRenderer>;

void ConditionalSetActive::Apply(const ValueBoolPair& pair)
{
    target->SetActive(pair.result);
}

void ConditionalButtonInteractable::Apply(const ValueBoolPair& pair)
{
    target->interactable = pair.result;
}

void ConditionalGrayscale::Apply(const ValueBoolPair& pair)
{
    target->grayscale = pair.result;
}

void ConditionalImage::Apply(const ValueSpritePair& pair)
{
    target->sprite = pair.sprite;
    // Follows the assignment because the size is taken from the new picture.
    if (setNativeSize)
        Utility::MakeOriginSize(*target);
}

void ConditionalImage::Bind(Binder& bind)
{
    ConditionalSwitch::Bind(bind);
    bind.Field("setNativeSize", setNativeSize);
}

void ConditionalPosition::Apply(const ValueVector3Pair& pair)
{
    if (localPosition)
        target->SetLocalPosition(pair.result);
    else
        target->SetPosition(pair.result);
}

void ConditionalPosition::Bind(Binder& bind)
{
    ConditionalSwitch::Bind(bind);
    bind.Field("localPosition", localPosition);
}

void ConditionalAnchoredPosition::Apply(const ValueVector3Pair& pair)
{
    target->anchoredPosition = Vec2(pair.result);
}

void ConditionalScale::Apply(const ValueVector3Pair& pair)
{
    target->localScale = Vec2(pair.result);
}

void ConditionalSizeDelta::Apply(const ValueVector2Pair& pair)
{
    target->sizeDelta = pair.result;
}

void ConditionalValueText::Reload(int value)
{
    target->text = ToString(value);
}

void ConditionalValueText::Bind(Binder& bind)
{
    ConditionalBase::Bind(bind);
    bind.Field("target", target);
}

// Also runs when a root or another group reloads this one, so groups can be chained.
void ConditionalGroup::Reload(int value)
{
    PushInto(targets, value, *this);
}

void ConditionalGroup::Bind(Binder& bind)
{
    ConditionalBase::Bind(bind);
    bind.Field("targets", targets);
}

void ConditionalRoot::SetValue(int value)
{
    _value = value;
    Reload();
}

void ConditionalRoot::Reload()
{
    // Inactive nodes are included because a switch that has turned its own node off must still
    // hear the next value to turn it on again.
    for (ConditionalBase* each : node().GetAllInChildren<ConditionalBase>(true))
        each->Reload(_value);
}

void ConditionalRoot::Bind(Binder& bind)
{
    // Lets the file give the starting value that `Start` pushes.
    bind.Field("value", _value);
    bind.Handler("SetValue", &ConditionalRoot::SetValue);
}

// Replaces the walk down the tree: a switch below this node is reached directly only if its node
// is named. `Start` and `SetValue` both arrive here through the virtual call.
void ConditionalRootGroup::Reload()
{
    PushInto(targets, value(), *this);
}

void ConditionalRootGroup::Bind(Binder& bind)
{
    ConditionalRoot::Bind(bind);
    bind.Field("targets", targets);
}

} // namespace ox
