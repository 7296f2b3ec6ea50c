/*
 * Moves a tab between a normal and a selected width. `Init` has to supply both widths before the
 * first `SetToggle`, since they start at zero.
 */
#include "foundations/ui/tabs/TweenTab.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/Binder.h"

namespace ox
{

namespace
{

constexpr float Height = 140;
constexpr float ResizeSeconds = 0.2f;

} // namespace

void TweenTab::Init(float selectedWidth, float normalWidth)
{
    _selectedWidth = selectedWidth;
    _normalWidth = normalWidth;
}

void TweenTab::SetToggle(bool opened)
{
    _opened = opened;
    // Stops a resize still under way, so that after a quick second toggle two tweens don't pull at
    // the same width.
    _tweener.Kill();
    _tweener = Tweens::Resize(rectTransform(), {opened ? _selectedWidth : _normalWidth, Height}, ResizeSeconds);
}

void TweenTab::SetNewMark(bool shown)
{
    if (notification)
        notification->SetActive(shown);
}

void TweenTab::Bind(Binder& bind)
{
    RectWidget::Bind(bind);
    bind.Field("tabComponent", tabComponent);
    bind.Optional("notification", notification);
}

} // namespace ox
