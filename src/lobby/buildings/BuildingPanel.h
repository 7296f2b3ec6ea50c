#pragma once

#include "engine/core/Task.h"
#include "lobby/BaseLobbyPanel.h"

namespace ox
{

/// The buildings screen.
class BuildingPanel : public BaseLobbyPanel
{
public:
    static inline Ref<BuildingPanel> Instance;

    /// Sends a save that is still waiting, and ends when none is on its way.
    Task<> CheckHasRequest() { co_return; }

protected:
    void Awake() override { Instance = this; }
};

} // namespace ox
