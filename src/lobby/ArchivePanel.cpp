/*
 * Puts off the ranking tab's `Init` until the pager first rests on this panel, and fades the panel
 * in.
 */
#include "lobby/ArchivePanel.h"

#include "engine/scene/Binder.h"
#include "services/ranking/RankingTab.h"

namespace ox
{

void ArchivePanel::Awake()
{
    Instance = this;
    canvasGroup->alpha = 0;
    rankingTab->SetActive(true);
}

void ArchivePanel::OnPanelEnabled()
{
    BaseLobbyPanel::OnPanelEnabled();
    if (!std::exchange(_rankingInited, true))
        rankingTab->Init();
    FadeIn();
}

void ArchivePanel::Reload()
{
    // `Init` comes here at the lobby's set-up too, when the ranking may not have been started yet.
    if (_rankingInited)
        rankingTab->Reload();
}

void ArchivePanel::Bind(Binder& bind)
{
    BaseLobbyPanel::Bind(bind);
    bind.Field("myInfoTab", myInfoTab);
    bind.Field("rankingTab", rankingTab);
}

} // namespace ox
