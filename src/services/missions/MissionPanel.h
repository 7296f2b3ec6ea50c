#pragma once

#include "engine/scene/Component.h"

namespace ox
{

/// The mission window.
class MissionPanel : public Component
{
public:
    void Show() {}
    void Reload(bool) {}
    /// The rows that the daily list would show now.
    int GetMissionCount() const { return 0; }
};

} // namespace ox
