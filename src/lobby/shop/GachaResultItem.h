#pragma once

#include "engine/animation/Tween.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"

namespace ox
{

struct GachaResult;

/// A draw of a box, as a cell of the grid that ends the opening.
class GachaResultItem : public Component
{
public:
    /// The card, and the words that follow it in.
    Ref<CanvasGroup> bg;
    Ref<CanvasGroup> textBox;
    Ref<Image> frameImage;
    Ref<Image> unitImage;
    /// What sets a new hero apart: behind the picture, and over it.
    Ref<Node> newUnitImage;
    Ref<Node> newTextImage;
    /// Holds `goldImageIcon`.
    Ref<Node> goldImage;
    Ref<Image> goldImageIcon;
    Ref<Image> cashImage;
    /// Holds `valueText`.
    Ref<Node> valueBox;
    Ref<Text> valueText;
    Ref<Text> typeText;

    void Set(const GachaResult& draw);
    void PopIn(float delaySeconds);

    void Bind(Binder& bind) override;

protected:
    void OnDisable() override { _entrance.Kill(); }

private:
    Tween _entrance;
};

} // namespace ox
