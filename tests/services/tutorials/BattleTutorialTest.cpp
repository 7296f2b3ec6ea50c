#include "TutorialFixture.h"
#include "battle/flow/Scene_Game.h"
#include "engine/core/Time.h"
#include <iostream>
namespace ox {
TEST_F(TutorialFixture, Try)
{
    LogIn({.pastTutorials = false});
    Restart();
    Launch();
    WaitForScene(SceneName::Game);
    auto f=pupil.onPage;
    pupil.onPage=[&](auto&p){ f(p); auto&g=*Scene_Game::Instance; std::cout<<Time::realTime()<<" "<<p<<" st "<<g.stage()<<" gold "<<g.gold()<<" life "<<g.life()<<"\n"; };
    try { pupil.PlayBattleTutorial(); } catch(...) { player.Screenshot("stuck"); throw; }
}
}
