#pragma once

#include "engine/scene/Component.h"

namespace ox
{

/// A window over the battle. The run knows while one is open.
class BattleWindow : public Component
{
protected:
    void Open();
    void Dismiss();
};

} // namespace ox
