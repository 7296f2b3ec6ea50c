/*
 * Keeps the caller's callback while the panel is open; closing hides the panel first and then
 * answers false.
 */
#include "battle/flow/windows/AdBonusPanel.h"

#include "engine/scene/Binder.h"

namespace ox
{

void AdBonusPanel::Show(Callback<bool> callback)
{
    _callback = std::move(callback);
    SetActive(true);
}

void AdBonusPanel::OnClickClose()
{
    SetActive(false);
    _callback(false);
}

void AdBonusPanel::Bind(Binder& bind)
{
    bind.Handler("OnClickOk", &AdBonusPanel::OnClickOk);
    bind.Handler("OnClickClose", &AdBonusPanel::OnClickClose);
}

} // namespace ox
