#include "playtest/tour/Tourist.h"

#include "engine/core/Misses.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Screenshot.h"
#include "foundations/common/Enums.h"

#include <fmt/format.h>

namespace ox::playtest
{

Tourist::Tourist(Album& album, std::uint64_t seed)
    : GameSimulation(seed), _album(album), _locale(Utility::ToEnum(album.options.locale, Localizer::Locale::KR))
{
    Screen::SetPixelSize({album.options.pixels[0], album.options.pixels[1]});
}

void Tourist::Arrive(NewPlayer newPlayer)
{
    newPlayer.locale = _locale;
    newPlayer.name = "Aldric";
    LogIn(newPlayer);
}

void Tourist::Look(std::string_view name, float afterSeconds)
{
    player.Wait(afterSeconds);
    Screenshot::Save(fmt::format("{}/{:03}-{}.png", _album.options.folder, ++_album.pictures, name));
    for (const std::string& fault : Faults())
        _album.trials.Fail(fmt::format("{}: {}", name, fault));
}

void Tourist::Open(const Driver::Target& button, std::string_view name)
{
    player.Tap(button);
    Look(name);
}

void Tourist::Visit(const Driver::Target& button, std::string_view name)
{
    Open(button, name);
    player.Back();
}

/// A record that names no picture looks up a bare folder. Some strings are optional, so a key that was not found is a
/// fault only where it shows.
std::vector<std::string> Tourist::Faults() const
{
    std::vector<std::string> faults = player.ScreenFaults();
    for (const std::string& picture : Misses::Of(Misses::Kind::Picture))
        if (!picture.ends_with('/'))
            faults.push_back(fmt::format("there is no picture \"{}\"", picture));
    for (const std::string& text : player.VisibleTexts())
        for (const std::string& key : Misses::Of(Misses::Kind::String))
            if (text.find(key) != std::string::npos)
                faults.push_back(fmt::format("the key \"{}\" has no string, and shows in \"{}\"", key, text));
    return faults;
}

void WinTheme(server::Account& account, int theme, int elite)
{
    constexpr int GoalsPerTheme = 11;
    const int firstGoal = 2000 + 100 * theme;
    account.bestClearedTheme = theme;
    account.eliteRecord.at(theme - 1) = elite;
    std::erase_if(account.missions,
                  [=](const server::Mission& goal) { return goal.missionId / 100 == firstGoal / 100; });
    for (int level = 0; level < GoalsPerTheme; ++level)
        account.missions.push_back({firstGoal + level, level <= elite, false, DateTime::Now()});
}

} // namespace ox::playtest
