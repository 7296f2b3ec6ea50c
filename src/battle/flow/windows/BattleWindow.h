#pragma once

#include "engine/scene/Component.h"

namespace ox
{

class MainUI;
class Scene_Game;

/// A window over the battle. The run knows while one is open.
class BattleWindow : public Component
{
protected:
    static Scene_Game& run();
    static MainUI& hud();

    /// Shows it over any other that is open, and puts the tooltips away.
    void Open();
    void Dismiss();
};

} // namespace ox
