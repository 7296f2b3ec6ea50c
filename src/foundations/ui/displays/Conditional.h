#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/graphics/Picture.h"
#include "engine/scene/Component.h"

#include <vector>

namespace ox
{

class Button;
class Graphic;
class Image;
class SpriteRenderer;
class Text;

/// A switch: code pushes one integer into it, and the file says what each value looks like.
///
///     <ConditionalTextColor target="#Price">
///       <Pair value="0" color="#888"/>
///       <Pair condition="Greater" value="0" color="#fff"/>
///     </ConditionalTextColor>
class ConditionalBase : public Component
{
public:
    enum class Condition
    {
        Equal = 1,
        NotEqual,
        Less,
        Greater,
        LessEqual,
        GreaterEqual,
    };

    struct ValuePair
    {
        Condition condition = Condition::Equal;
        int value = 0;

        void Bind(Binder& bind);
    };
    template <class T>
    struct ValueResultPair : ValuePair
    {
        T result{};

        void Bind(Binder& bind);
    };
    using ValueBoolPair = ValueResultPair<bool>;
    using ValueVector2Pair = ValueResultPair<Vec2>;
    using ValueVector3Pair = ValueResultPair<Vec3>;
    struct ValueColorPair : ValuePair
    {
        Color color;
        /// Off: the target keeps its opacity.
        bool applyAlpha = true;

        void Bind(Binder& bind);
    };
    struct ValueSpritePair : ValuePair
    {
        Picture sprite;

        void Bind(Binder& bind);
    };

    /// Whether `value` stands to `goal` as the condition says.
    static bool Check(Condition condition, int value, int goal);

    /// What `SetValue` was given last.
    int value() const { return _value; }
    void SetValue(int value);
    /// Applies a value without storing it.
    virtual void Reload(int value) = 0;

    void Bind(Binder& bind) override;

private:
    int _value = 0;
};

/// Applies the first pair whose condition holds. When none does, the target stays as it is.
template <class Target, class Pair>
class ConditionalSwitch : public ConditionalBase
{
public:
    Ref<Target> target;
    std::vector<Pair> pairs;

    void Reload(int value) override;
    void Bind(Binder& bind) override;

protected:
    virtual void Apply(const Pair& pair) = 0;
};

class ConditionalSetActive : public ConditionalSwitch<Node, ConditionalBase::ValueBoolPair>
{
    void Apply(const ValueBoolPair& pair) override;
};

class ConditionalButtonInteractable : public ConditionalSwitch<Button, ConditionalBase::ValueBoolPair>
{
    void Apply(const ValueBoolPair& pair) override;
};

class ConditionalGrayscale : public ConditionalSwitch<Graphic, ConditionalBase::ValueBoolPair>
{
    void Apply(const ValueBoolPair& pair) override;
};

class ConditionalImage : public ConditionalSwitch<Image, ConditionalBase::ValueSpritePair>
{
public:
    /// The image also takes the picture's own size.
    bool setNativeSize = false;

    void Bind(Binder& bind) override;

private:
    void Apply(const ValueSpritePair& pair) override;
};

template <class Target>
class ConditionalColor : public ConditionalSwitch<Target, ConditionalBase::ValueColorPair>
{
    void Apply(const ConditionalBase::ValueColorPair& pair) override;
};

using ConditionalImageColor = ConditionalColor<Image>;
using ConditionalTextColor = ConditionalColor<Text>;
using ConditionalSpriteRendererColor = ConditionalColor<SpriteRenderer>;

class ConditionalPosition : public ConditionalSwitch<Node, ConditionalBase::ValueVector3Pair>
{
public:
    /// Off: the result is a place in the world.
    bool localPosition = false;

    void Bind(Binder& bind) override;

private:
    void Apply(const ValueVector3Pair& pair) override;
};

class ConditionalAnchoredPosition : public ConditionalSwitch<Node, ConditionalBase::ValueVector3Pair>
{
    void Apply(const ValueVector3Pair& pair) override;
};

class ConditionalScale : public ConditionalSwitch<Node, ConditionalBase::ValueVector3Pair>
{
    void Apply(const ValueVector3Pair& pair) override;
};

class ConditionalSizeDelta : public ConditionalSwitch<Node, ConditionalBase::ValueVector2Pair>
{
    void Apply(const ValueVector2Pair& pair) override;
};

/// Writes the value into a label.
class ConditionalValueText : public ConditionalBase
{
public:
    Ref<Text> target;

    void Reload(int value) override;
    void Bind(Binder& bind) override;
};

/// Passes the value on to other switches. A node named in `targets` stands for every switch on it.
class ConditionalGroup : public ConditionalBase
{
public:
    std::vector<Ref<Node>> targets;

    void Reload(int value) override;
    void Bind(Binder& bind) override;
};

/// Pushes one value into every switch on and below its node, inactive ones included, and does so once at its start.
class ConditionalRoot : public Component
{
public:
    int value() const { return _value; }
    void SetValue(int value);
    virtual void Reload();

    void Bind(Binder& bind) override;

protected:
    void Start() override { Reload(); }

private:
    int _value = 0;
};

/// A root for switches that lie anywhere: those on the nodes that it names.
class ConditionalRootGroup : public ConditionalRoot
{
public:
    std::vector<Ref<Node>> targets;

    void Reload() override;
    void Bind(Binder& bind) override;
};

} // namespace ox
