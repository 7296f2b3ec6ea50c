#pragma once

#include "engine/core/Format.h"
#include "foundations/common/Enums.h"
#include "support/game/LobbyFixture.h"
#include "support/game/Pupil.h"

namespace ox
{

/// The game with a pupil, who notes every page as it comes.
class TutorialFixture : public LobbyFixture
{
public:
    TutorialFixture()
    {
        pupil.onPage = [this](const std::string& page) {
            pagesSeen.push_back(page);
            if (!shotPrefix.empty())
                CheckScreen(Format("{0}{1:00}-{2}", shotPrefix, static_cast<int>(pagesSeen.size()), page));
        };
    }

    Pupil pupil{player};
    std::vector<std::string> pagesSeen;
    /// With one, every page is checked on the screen and photographed.
    std::string shotPrefix;
};

} // namespace ox
