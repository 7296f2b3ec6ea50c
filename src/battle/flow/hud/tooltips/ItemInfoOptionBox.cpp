/*
 * Shows one option text in a box that grows with it, and can flash the box to draw attention. The
 * height is set from the text that was just assigned, and the flash is a single sequence that
 * restarts on each request.
 */
#include "battle/flow/hud/tooltips/ItemInfoOptionBox.h"

#include "engine/animation/Tweens.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Binder.h"

#include <algorithm>

namespace ox
{

namespace
{

constexpr float MinHeight = 37;
/// Above and below the text together.
constexpr float TextPadding = 16;

constexpr float FlashInSeconds = 0.1f;
constexpr float FlashHoldSeconds = 0.15f;
constexpr Vec2 FlashEndScale{2, 0};
constexpr float FlashSqueezeSeconds = 0.25f;
constexpr float FlashOutDelaySeconds = 0.1f;
constexpr float FlashOutSeconds = 0.15f;

} // namespace

void ItemInfoOptionBox::Set(std::string option, bool showEffect)
{
    optionText->text = std::move(option);
    // The preferred height does not include the node's scale. A height of 60 at scale 0.5 gives 30
    // + 16 = 46, while 40 gives 36 and is raised to 37.
    const float textHeight = optionText->preferredHeight() * optionText->node().localScale.y;
    rectTransform().sizeDelta.y = std::max(textHeight + TextPadding, MinHeight);
    if (showEffect)
        ShowEffect();
}

void ItemInfoOptionBox::ShowEffect()
{
    Image& flash = *optionEffect;
    flash.SetActive(true);
    // The last flash ended stretched, flat and transparent, so scale and alpha start over.
    flash.node().localScale = Vec2(1);
    flash.color.a = 0;

    // Otherwise the old sequence's callback could hide the new flash midway.
    _sequence.Kill();
    // Alpha is full at 0.1 seconds and holds until 0.25. The squeeze then runs to 0.5, and the
    // fade out, delayed by 0.1, runs from 0.35 to 0.5, so both end together.
    _sequence = Sequence(this)
                    .Append(Tweens::Fade(flash, 1, FlashInSeconds))
                    .AppendInterval(FlashHoldSeconds)
                    .Append(Tweens::Scale(flash.node(), FlashEndScale, FlashSqueezeSeconds).SetEase(Ease::OutExpo))
                    .Join(Tweens::Fade(flash, 0, FlashOutSeconds).SetDelay(FlashOutDelaySeconds))
                    .AppendCallback([this] { optionEffect->SetActive(false); });
}

void ItemInfoOptionBox::Bind(Binder& bind)
{
    RectWidget::Bind(bind);
    bind.Field("optionText", optionText);
    bind.Field("optionEffect", optionEffect);
}

} // namespace ox
