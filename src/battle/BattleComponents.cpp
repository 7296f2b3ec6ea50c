/*
 * Registers the battle's components by calling each part's own function, then adds the scene
 * controller itself.
 */
#include "battle/BattleComponents.h"

#include "battle/board/BoardComponents.h"
#include "battle/flow/Scene_Game.h"
#include "battle/flow/hud/HudComponents.h"
#include "battle/flow/windows/WindowComponents.h"
#include "battle/units/UnitComponents.h"
#include "engine/scene/Components.h"
#include "engine/scene/Scene.h"

namespace ox
{

void RegisterBattleComponents()
{
    RegisterUnitComponents();
    RegisterBoardComponents();
    RegisterHudComponents();
    RegisterWindowComponents();
    Components::Register<Scene_Game>("Scene_Game");
    // Set during startup, so the herald is in place before the Game scene is first loaded.
    Scene::SetHerald(SceneName::Game, &Scene_Game::ForeseeFirstView);
}

} // namespace ox
