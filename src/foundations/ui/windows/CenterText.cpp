/*
 * Plays a toast as one timeline: delay, opening, stay, closing, hiding. `Show` and `ShowFloating`
 * restart the timeline, set the text, put the box in its starting state and leave the rest to
 * `FadeInAndOut`. The item and gold toasts only prepare a text or an icon and go through `Show`.
 */
#include "foundations/ui/windows/CenterText.h"

#include "engine/animation/Tweens.h"
#include "engine/core/Format.h"
#include "engine/scene/Binder.h"
#include "foundations/common/text/Localizer.h"
#include "foundations/data/ResourceItem.h"
#include "foundations/ui/displays/ImageTextPair.h"
#include "foundations/ui/layout/Border.h"

namespace ox
{

namespace
{

constexpr float OpenSeconds = 0.3f;
constexpr float CloseSeconds = 0.2f;
constexpr float GoldDelaySeconds = 0.3f;
constexpr float GoldRemainSeconds = 1.2f;
constexpr float FloatingDropUnits = 20;
constexpr float FloatingStartAlpha = 0.5f;
constexpr float WeaponTiltDegrees = 45;

} // namespace

void CenterText::Show(std::string text, float delay, float remain)
{
    const Sequence timeline = Restart(delay);
    SetActive(true);
    SetText(std::move(text));

    Node& box = rectTransform();
    // The box is active during the delay already, but transparent and flat, so nothing of it shows
    // until the opening begins.
    canvasGroup->alpha = 0;
    box.sizeDelta.y = 0;
    FadeInAndOut(timeline, Tween::To(box, box.sizeDelta.y, boxHeight, OpenSeconds), remain,
                 Tween::To(box, box.sizeDelta.y, 0, CloseSeconds));
}

void CenterText::ShowFloating(std::string text, float delay, float remain)
{
    // Activation waits for the end of the delay here, because the starting alpha of 0.5 would make
    // the box visible at once.
    const Sequence timeline = Restart(delay).AppendCallback([this] { SetActive(true); });
    SetText(std::move(text));
    // A toast that was cut off can leave the box active, and it would then show through the new
    // delay.
    Hide();

    Node& box = rectTransform();
    // Stored by the first floating toast only. A later one may cut in while the box is moving, and
    // taking its position then would shift the resting place each time.
    _originPos = _originPos.value_or(box.anchoredPosition);
    // With a resting y of 100, the box starts at 120, drops to 100 and rises to 120 again as it
    // closes.
    const float raised = _originPos->y + FloatingDropUnits;
    canvasGroup->alpha = FloatingStartAlpha;
    box.anchoredPosition = {_originPos->x, raised};
    box.sizeDelta.y = boxHeight;
    FadeInAndOut(timeline, Tweens::MoveAnchoredY(box, _originPos->y, OpenSeconds), remain,
                 Tweens::MoveAnchoredY(box, raised, CloseSeconds));
}

void CenterText::ShowItem(const ResourceItem& item, float delay, float remain)
{
    iconImage->SetActive(true);
    iconImage->sprite = item.iconSprite();
    iconImage->SetNativeSize();
    // Set for both cases, or the tilt of a weapon would stay on the icon of the next item.
    iconImage->node().localRotation = item.isWeapon() ? WeaponTiltDegrees : 0;
    Show(Format(L("GetItemFormat"), item.name()), delay, remain);
}

void CenterText::ShowGold(int gold)
{
    // The whole toast takes 0.3 + 0.3 + 1.2 + 0.2 = 2 seconds, its delay included.
    Show(Format("+{0}", gold), GoldDelaySeconds, GoldRemainSeconds);
}

void CenterText::SetText(std::string text)
{
    if (!imageTextPair)
    {
        content->text = std::move(text);
        return;
    }

    imageTextPair->SetText(std::move(text));
    // Comes after the new text, as the border is fitted to the pair that holds it.
    if (border)
        border->Reload();
}

/// Cuts the last toast off, brings the box to the front and begins a timeline with its delay.
Sequence CenterText::Restart(float delay)
{
    _sequence.Kill();
    rectTransform().SetAsLastSibling();
    return Sequence(this).AppendInterval(delay);
}

void CenterText::FadeInAndOut(Sequence timeline, const Tween& opening, float remain, const Tween& closing)
{
    // Each joined move runs beside the fade appended before it. With no delay and a `remain` of 1,
    // the box hides after 0.3 + 1 + 0.2 = 1.5 seconds. The result is kept so that `Restart` can
    // kill it.
    _sequence = timeline.Append(Tweens::Fade(*canvasGroup, 1, OpenSeconds))
                    .Join(opening)
                    .AppendInterval(remain)
                    .Append(Tweens::Fade(*canvasGroup, 0, CloseSeconds))
                    .Join(closing)
                    .AppendCallback([this] { Hide(); });
}

void CenterText::Bind(Binder& bind)
{
    RectWidget::Bind(bind);
    bind.Field("canvasGroup", canvasGroup);
    bind.Field("boxHeight", boxHeight);
    bind.Optional("content", content);
    bind.Optional("iconImage", iconImage);
    bind.Optional("imageTextPair", imageTextPair);
    bind.Optional("border", border);
}

} // namespace ox
