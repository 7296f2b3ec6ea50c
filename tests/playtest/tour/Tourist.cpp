#include "playtest/tour/Tourist.h"

#include "engine/core/Misses.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Screenshot.h"
#include "engine/graphics/Text.h"
#include "engine/graphics/text/Words.h"
#include "foundations/common/Enums.h"

#include <fmt/format.h>

#include <fstream>

namespace ox::playtest
{
namespace
{

/// Characters, not bytes.
constexpr std::size_t ShortestLastLine = 3;

/// The tag of the languages that write without spaces, whose breaks are checked; empty for the others.
std::string_view UnspacedLanguage(Localizer::Locale locale)
{
    switch (locale)
    {
    case Localizer::Locale::JA:
        return "ja";
    case Localizer::Locale::ZH_CH:
        return "zh-cn";
    case Localizer::Locale::ZH_TW:
        return "zh-tw";
    default:
        return {};
    }
}

/// Whether the character belongs to a script that leaves spaces between words.
bool IsSpaced(char32_t character)
{
    return character < U'\u2e80';
}

/// A break inside a word, a line that starts with a closing mark, and a last line of a character or two.
std::vector<std::string> FaultsOfBreaks(const std::vector<std::string>& lines, std::string_view language)
{
    std::vector<std::string> faults;
    if (lines.size() < 2)
        return faults;
    std::u32string paragraph;
    std::vector<std::size_t> breaks;
    for (const std::string& line : lines)
    {
        const std::u32string characters = DecodeUtf8(line);
        // The space at which a line of Latin letters broke is left out of its lines.
        if (!paragraph.empty() && !characters.empty() && IsSpaced(paragraph.back()) && IsSpaced(characters.front()))
            paragraph += U' ';
        if (!paragraph.empty())
            breaks.push_back(paragraph.size());
        paragraph += characters;
    }
    const std::vector<bool> boundaries = Words::Boundaries(paragraph, language);
    for (std::size_t i = 0; i < breaks.size(); ++i)
    {
        const std::string_view before = lines[i];
        const std::string_view after = lines[i + 1];
        if (!boundaries[breaks[i]])
            faults.push_back(fmt::format("breaks inside a word: \"{} / {}\"", before, after));
        if (Words::MustNotStartLine(paragraph[breaks[i]]))
            faults.push_back(fmt::format("starts a line with a closing mark: \"{} / {}\"", before, after));
    }
    if (DecodeUtf8(lines.back()).size() < ShortestLastLine)
        faults.push_back(fmt::format("leaves a short last line: \"{} / {}\"", lines[lines.size() - 2], lines.back()));
    return faults;
}

} // namespace

void Album::SaveLines() const
{
    std::ofstream(options.folder + "/lines.json") << Json(lines).Dump();
}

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
    const std::string picture = fmt::format("{:03}-{}.png", ++_album.pictures, name);
    Screenshot::Save(_album.options.folder + "/" + picture);
    std::vector<std::string> faults = Faults();
    std::ranges::move(NoteLines(picture), std::back_inserter(faults));
    for (const std::string& fault : faults)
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

std::vector<std::string> Tourist::NoteLines(std::string_view picture)
{
    const std::string_view language = UnspacedLanguage(_locale);
    std::vector<std::string> faults;
    for (const Text* label : player.Labels())
    {
        const std::vector<std::vector<std::string>> paragraphs = label->Lines();
        Json::Array lines;
        for (const std::vector<std::string>& paragraph : paragraphs)
        {
            lines.emplace_back(Json::Array(paragraph.begin(), paragraph.end()));
            if (!language.empty())
                for (const std::string& fault : FaultsOfBreaks(paragraph, language))
                    faults.push_back(fmt::format("{} {}", label->node().path(), fault));
        }
        _album.lines.emplace_back(Json::Object{
            {"picture", std::string(picture)}, {"node", label->node().path()}, {"paragraphs", std::move(lines)}});
    }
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
