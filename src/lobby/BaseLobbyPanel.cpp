#include "lobby/BaseLobbyPanel.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/Binder.h"
#include "foundations/ui/Fading.h"

namespace ox
{

void BaseLobbyPanel::OnPanelDisabled()
{
    panelActivated = false;
    panelSetStarted = false;
}

void BaseLobbyPanel::FadeIn(float delaySeconds)
{
    if (canvasGroup->alpha < 1)
        Tweens::Fade(*canvasGroup, 1, Fading::DefaultSeconds).SetDelay(delaySeconds);
}

void BaseLobbyPanel::Bind(Binder& bind)
{
    bind.Field("canvasGroup", canvasGroup);
}

} // namespace ox
