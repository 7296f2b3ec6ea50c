#pragma once

#include "lobby/BaseLobbyPanel.h"

namespace ox
{

class RankingTab;

/// The archive's page about the player, which has nothing to show.
class MyInfoTab : public Component
{
public:
    void Reload() {}
};

/// The archive screen. It fetches no ranking until it is first visited.
class ArchivePanel : public BaseLobbyPanel
{
public:
    static inline Ref<ArchivePanel> Instance;

    Ref<MyInfoTab> myInfoTab;
    Ref<RankingTab> rankingTab;

    void Init() override { Reload(); }
    void OnPanelEnabled() override;
    void Reload();
    void OnTabChanged() {}

    void Bind(Binder& bind) override;

protected:
    void Awake() override;

private:
    bool _rankingInited = false;
};

} // namespace ox
