/*
 * Supplies what the lobby's screens share: resetting the pager's flags, the server check and the
 * fade-in.
 */
#include "lobby/BaseLobbyPanel.h"

#include "account/player/GameManager.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/Binder.h"
#include "foundations/common/Constants.h"
#include "foundations/ui/windows/Fading.h"

namespace ox
{

void BaseLobbyPanel::OnPanelDisabled()
{
    panelActivated = false;
    panelSetStarted = false;
}

bool BaseLobbyPanel::HasServer()
{
    // Outside development mode the offline flag has no effect, as the first test already decides.
    return !Constants::DEVELOPMENT_MODE() || !GameManager::Get().offlineMode;
}

void BaseLobbyPanel::FadeIn(float delaySeconds)
{
    // A screen at full alpha starts no tween.
    if (canvasGroup->alpha < 1)
        Tweens::Fade(*canvasGroup, 1, Fading::DefaultSeconds).SetDelay(delaySeconds);
}

void BaseLobbyPanel::Bind(Binder& bind)
{
    bind.Field("canvasGroup", canvasGroup);
}

} // namespace ox
