#pragma once

#include "account/wire/GameCompleteRequestModel.h"

namespace ox
{
class ResourceStage;
}

namespace ox::server
{

/// A run report, and what follows from it.
struct FinishedRun : GameCompleteRequestModel
{
    /// Whether the game could have written it for a run started with that theme and plain elite sum.
    bool IsPossible(int startedTheme, int startedEliteLevel) const;

    /// The weighted sum of the elite settings.
    int eliteTotal() const;
    /// Only a win at the highest elite total is followed by the ranking stage.
    bool isRanked() const;
    /// In playing order.
    std::vector<const ResourceStage*> clearedStages() const;
};

} // namespace ox::server
