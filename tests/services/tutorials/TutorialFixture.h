#pragma once

#include "support/game/LobbyFixture.h"
#include "support/game/Pupil.h"

namespace ox
{

/// The game with a pupil, who checks every page on the screen as it comes.
class TutorialFixture : public LobbyFixture
{
public:
    TutorialFixture()
    {
        pupil.onPage = [this](const std::string& page) {
            pagesSeen.push_back(page);
            CheckScreen(shotPrefix + std::to_string(100 + pagesSeen.size()).substr(1) + "-" + page);
        };
    }

    Pupil pupil{player};
    std::vector<std::string> pagesSeen;
    std::string shotPrefix;
};

} // namespace ox
