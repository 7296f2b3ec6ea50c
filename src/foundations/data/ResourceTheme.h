#pragma once

#include "foundations/data/ResourceBase.h"

#include <utility>

namespace ox
{

/// A chapter of the world map.
class ResourceTheme : public ResourceBase<ResourceTheme>
{
public:
    static constexpr std::string_view FileName = "Themes";
    static constexpr std::string_view Tag = "Theme";

    struct Reward
    {
        int stage = 1;
        /// Amounts by kind, in file order.
        std::vector<std::pair<std::string, int>> datas;
    };

    /// Seconds by which overtime comes later.
    int timeBonus = 0;
    std::vector<Reward> rewards;
    /// Template names. A theme without fog has an empty one.
    std::string mapPrefab;
    std::string barricadePrefab;
    std::string fogPrefab;

    /// The highest enabled theme; themes are played from 1 up to it. Test themes count in development mode.
    /// Main thread only, as it reads the settings of the build.
    static int MAX_THEME();
    /// The same for any thread.
    static int HighestEnabled(bool withTestThemes);

    void Init(XmlElement element) override;

private:
    /// "true", "test", or anything else for a theme that is switched off.
    std::string _enabled;
};

} // namespace ox
