/*
 * Judges a reported run against the one that was started and derives its elite total, ranking and
 * cleared stages. IsPossible should pass before the other results are used.
 */
#include "server/rules/FinishedRun.h"

#include "account/wire/Rules.h"
#include "foundations/data/ResourceStage.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace ox::server
{
using namespace Rules;

namespace
{

std::array<int, EliteSettingCount> EliteSettings(const FinishedRun& run)
{
    // The order must match EliteWeights, since eliteTotal pairs the two by position.
    return {run.eliteValueSum, run.eliteLevel, run.eliteBossItem, run.eliteKillHeart};
}

std::vector<const ResourceStage*> StagesOf(int theme)
{
    return ResourceStage::GetAll([&](const ResourceStage& stage) { return stage.theme == theme; });
}

} // namespace

bool FinishedRun::IsPossible(int startedTheme, int startedEliteLevel) const
{
    const auto settings = EliteSettings(*this);
    if (std::ranges::min(settings) < 0 || std::ranges::max(settings) > MaxEliteSetting)
        return false;
    // The plain sum is compared here, without weights: settings of 3, 2, 0 and 1 fit a run started
    // at elite level 6.
    if (theme != startedTheme || std::reduce(settings.begin(), settings.end()) != startedEliteLevel)
        return false;
    if (std::min({stage, eliteRankingScore, maxLevelItemCount}) < 0)
        return false;

    const auto stageCount = std::ssize(StagesOf(theme));
    // In a theme of 10 stages a win must report 10 and a loss 0 to 9.
    return win ? stage == stageCount : stage < stageCount;
}

int FinishedRun::eliteTotal() const
{
    const auto settings = EliteSettings(*this);
    return std::inner_product(settings.begin(), settings.end(), EliteWeights.begin(), 0);
}

bool FinishedRun::isRanked() const
{
    return win && eliteTotal() == HighestEliteTotal && eliteRankingScore > 0;
}

std::vector<const ResourceStage*> FinishedRun::clearedStages() const
{
    std::vector<const ResourceStage*> stages = StagesOf(theme);
    // The cap stops resize from adding null pointers for stages beyond the theme.
    stages.resize(std::min<std::size_t>(stage, stages.size()));
    return stages;
}

} // namespace ox::server
