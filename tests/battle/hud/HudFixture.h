#pragma once

#include "battle/board/view/TouchCamera2.h"
#include "battle/flow/Scene_Game.h"
#include "battle/flow/hud/BasePanel.h"
#include "battle/flow/hud/MainUI.h"
#include "battle/units/GameUnit.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Button.h"
#include "support/game/GameFixture.h"

namespace ox
{

/// A run in its first preparation.
class HudFixture : public GameFixture
{
public:
    static constexpr int Knight = 10000;
    static constexpr int Duelist = 10010;
    static constexpr int Archer = 10040;
    static constexpr int Sword = 100;

    static Scene_Game& game() { return *Scene_Game::Instance; }
    static MainUI& hud() { return *MainUI::Instance; }
    static BasePanel& bar() { return *BasePanel::Instance; }

    void Begin(const NewPlayer& who = {}, std::array<int, 4> eliteLevels = {})
    {
        LogIn(who);
        manager().currentTheme = 1;
        manager().eliteLevels = eliteLevels;
        LoadScene(SceneName::Game);
        player.WaitUntil([] { return game().touchCamera->enabled(); });
        player.Wait(1);
    }

    /// In stage 1 it goes on to the field while there is room.
    GameUnit& AddHero(int id, int level = 1)
    {
        GameUnit& hero = *game().AddUnitToWaitings(id, level);
        player.Wait(0.5f);
        return hero;
    }

    /// On its body, a little above its feet.
    static Vec2 PointOn(const GameUnit& piece) { return game().mainCam->WorldToScreen(piece.pos() + Vec2(0, 10)); }

    void JumpToStage(int stage)
    {
        game().SetStage(stage);
        game().ClearEnemies();
        game().InitStage();
        player.Wait(2);
    }

    /// No enemy pays for its death.
    static void KillEnemies()
    {
        for (const Ref<GameUnit>& enemy : UnitList(game().enemies))
            enemy->Die(false, false);
    }

    /// Pulls the camera by the empty ground, and waits for it to settle.
    void SwipeTo(int view)
    {
        player.Swipe(Vec2(690, 1000), {0, view == MainUI::BattleView ? -200 : 200});
        player.Wait(1.1f);
    }
};

} // namespace ox
