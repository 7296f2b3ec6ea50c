/*
 * Turns the four elite settings into one weighted sum and into coloured descriptions in the
 * player's language, with one formatter for each setting.
 */
#include "account/player/EliteLevels.h"

#include "account/player/GameManager.h"
#include "engine/core/Format.h"
#include "foundations/common/text/Localizer.h"
#include "foundations/common/text/TextFormats.h"

#include <numeric>

namespace ox::Elite
{

namespace
{

constexpr int StrengthPercentPerLevel = 20;

std::string Describe(const std::string& format, const std::string& amount)
{
    return Format(format, Utility::Coloring(amount, "#FE5858"));
}

} // namespace

int GetTotalLevel(std::span<const int, 4> eliteLevels)
{
    // Levels and weights are paired by index, so both must keep the same order.
    return std::inner_product(eliteLevels.begin(), eliteLevels.end(), GameManager::eliteLevelRatio.begin(), 0);
}

const std::array<DescFormat, 4>& GetDescFormats()
{
    // Built on the first call, but each entry looks up its text when it is called, so a change of
    // language needs no rebuild. The first shows 20% a level: level 3 reads 60%.
    static const std::array<DescFormat, 4> formats{
        [](int level) { return Describe(L("EliteType1Format"), Format("{0}%", level * StrengthPercentPerLevel)); },
        [](int level) { return Describe(L("EliteType2Format"), ToString(level)); },
        [](int level) { return Describe(L("EliteType3Format"), ToString(level)); },
        [](int level) { return Describe(L("EliteType4Format"), ToString(level)); },
    };
    return formats;
}

} // namespace ox::Elite
