#pragma once

#include "support/EngineFixture.h"
#include "support/game/GameSimulation.h"

namespace ox
{

/// A test of the whole game. Any error that is logged and not expected fails it.
class GameFixture : public testing::Test, public LoggedErrors, public GameSimulation, public SceneSnippets
{
public:
    /// Fails the test for a label that overflows or shows a raw key, and takes a screenshot of that name.
    void CheckScreen(std::string_view name)
    {
        EXPECT_EQ(player.ScreenFaults(), std::vector<std::string>()) << "on the screen " << name;
        player.Screenshot(name);
    }
};

} // namespace ox
