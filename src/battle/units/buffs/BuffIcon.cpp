/*
 * Shows one buff as a picture with a clock that fills up, and plays its entrance. Set can be
 * called again on a shown icon to renew it; when the countdown ends, the icon asks its panel to
 * remove it by its picture.
 */
#include "battle/units/buffs/BuffIcon.h"

#include "battle/units/GameUnit.h"
#include "battle/units/buffs/BuffPanel.h"
#include "engine/animation/Tweens.h"
#include "engine/graphics/Image.h"
#include "engine/scene/Binder.h"

namespace ox
{

namespace
{

constexpr float EntranceSeconds = 0.5f;
constexpr float PopScale = 3;
constexpr float TurnDelaySeconds = 1;

} // namespace

void BuffIcon::Set(BuffPanel& panel, std::string buffType, Picture icon, float time, float maxTime, Entrance effectType,
                   float tilt)
{
    type = std::move(buffType);
    angle = tilt;
    iconImage->sprite = remainImage->sprite = icon;
    iconImage->SetNativeSize();

    // With 3 of 10 seconds left it starts at 0.7 and fills to 1 in those 3 seconds. Without a
    // positive maxTime it stays at 0 and no countdown runs.
    remainImage->fillAmount = maxTime > 0 ? 1 - time / maxTime : 0;
    // On a renewed icon the earlier countdown would otherwise still end at its old time and remove
    // the icon too soon.
    _countdown.Kill();
    if (time > 0 && maxTime > 0)
    {
        _countdown = Tweens::Fill(*remainImage, 1, time).SetEase(Ease::Linear);
        _countdown.OnComplete(panel, [&panel, icon] { panel.RemoveBuff(icon); });
    }
    Enter(effectType);
}

void BuffIcon::Enter(Entrance entrance)
{
    if (entrance == Entrance::Turn)
        Tweens::Rotate(iconImage->node(), angle, EntranceSeconds).SetDelay(TurnDelaySeconds);
    if (entrance != Entrance::Pop)
        return;

    node().localScale = Vec2(PopScale);
    Tweens::Scale(node(), 1, EntranceSeconds).SetEase(Ease::OutBack);
    // Hidden at once, the background fades in only after the icon has landed: from 0.5 to 1
    // second.
    background->color.a = 0;
    Tweens::Fade(*background, 1, EntranceSeconds).SetDelay(EntranceSeconds);
    iconImage->node().localRotation = GameUnit::DRAG_ANGLE;
    Tweens::Rotate(iconImage->node(), angle, EntranceSeconds);
}

void BuffIcon::Bind(Binder& bind)
{
    bind.Field("background", background);
    bind.Field("backgroundFill", backgroundFill);
    bind.Field("iconImage", iconImage);
    bind.Field("remainImage", remainImage);
}

} // namespace ox
