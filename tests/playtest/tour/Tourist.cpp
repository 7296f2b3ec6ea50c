#include "playtest/tour/Tourist.h"

#include "engine/core/Misses.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Screenshot.h"
#include "engine/graphics/Text.h"
#include "engine/graphics/text/Markup.h"
#include "engine/graphics/text/Words.h"
#include "foundations/common/Enums.h"
#include "playtest/tour/Windows.h"

#include <fmt/format.h>

#include <fstream>

namespace ox::playtest
{
namespace
{

/// Characters, not bytes.
constexpr std::size_t ShortestLastLine = 3;

/// The tag by which labels choose line breaks.
std::string_view LanguageOf(Localizer::Locale locale)
{
    switch (locale)
    {
    case Localizer::Locale::EN_US:
        return "en";
    case Localizer::Locale::JA:
        return "ja";
    case Localizer::Locale::ZH_CH:
        return "zh-cn";
    case Localizer::Locale::ZH_TW:
        return "zh-tw";
    default:
        return "ko";
    }
}

/// Whether the character belongs to a script that leaves spaces between words, in a language that leaves none.
bool IsSpaced(char32_t character)
{
    return character < U'\u2e80';
}

/// What the markup colours or makes bold, each stretch of one colour and weight as shown, one for each line of it.
std::vector<std::u32string> MarkedTerms(const Text& label)
{
    std::vector<std::u32string> terms;
    if (!label.richText)
        return terms;
    const TextSpan* previous = nullptr;
    for (const TextSpan& span : Markup::Parse(label.text))
    {
        const bool marked = span.color || span.bold;
        const bool continues = marked && previous && previous->color == span.color && previous->bold == span.bold;
        previous = marked ? &span : nullptr;
        if (!marked)
            continue;
        if (!continues)
            terms.emplace_back();
        for (const char32_t character : DecodeUtf8(span.text))
        {
            if (character == U'\n')
                terms.emplace_back();
            else
                terms.back().push_back(character);
        }
    }
    return terms;
}

/// One paragraph's lines as drawn, put together again.
struct Paragraph
{
    std::u32string text;
    /// Where each line begins.
    std::vector<std::size_t> starts;

    Paragraph(const std::vector<std::string>& lines, bool unspaced)
    {
        for (const std::string& line : lines)
        {
            const std::u32string characters = DecodeUtf8(line);
            // The space at which a line broke is left out of its lines.
            if (!text.empty() && !characters.empty() &&
                (!unspaced || (IsSpaced(text.back()) && IsSpaced(characters.front()))))
                text += U' ';
            starts.push_back(text.size());
            text += characters;
        }
    }
};

/// A break inside a word, a phrase or a marked term, a line that starts with a closing mark, and a last line of a
/// character or two. A phrase or a term may break only where it began its line and still did not fit.
std::vector<std::string> FaultsOfBreaks(const std::vector<std::string>& lines, std::string_view language,
                                        const std::vector<std::u32string>& terms)
{
    std::vector<std::string> faults;
    if (lines.size() < 2)
        return faults;
    const bool unspaced = Words::AreUnspaced(language);
    const Paragraph paragraph(lines, unspaced);
    const std::u32string& text = paragraph.text;
    const std::vector<bool> words = unspaced ? Words::Boundaries(text, language) : std::vector<bool>();
    const std::vector<Words::Hold> phrases = Words::Phrases(text, language);
    // Where a line could have broken between phrases.
    const auto between = [&](std::size_t i) {
        return phrases[i] == Words::Hold::None && (unspaced ? words[i] : text[i - 1] == U' ' && text[i] != U' ');
    };
    for (std::size_t i = 1; i < lines.size(); ++i)
    {
        const std::size_t at = paragraph.starts[i];
        const std::size_t lineStart = paragraph.starts[i - 1];
        const std::string_view before = lines[i - 1];
        const std::string_view after = lines[i];
        if (unspaced && !words[at])
            faults.push_back(fmt::format("breaks inside a word: \"{} / {}\"", before, after));
        if (unspaced && Words::MustNotStartLine(text[at]))
            faults.push_back(fmt::format("starts a line with a closing mark: \"{} / {}\"", before, after));
        bool couldKeep = false;
        for (std::size_t j = lineStart + 1; j < at && !phrases.empty() && !couldKeep; ++j)
            couldKeep = between(j);
        if (!phrases.empty() && phrases[at] != Words::Hold::None && couldKeep)
            faults.push_back(fmt::format("{}: \"{} / {}\"",
                                         unspaced ? "breaks inside a phrase"
                                                  : "breaks beside a bound noun or a word of one syllable",
                                         before, after));
        for (const std::u32string& term : terms)
            for (std::size_t found = text.find(term); !term.empty() && found != std::u32string::npos;
                 found = text.find(term, found + 1))
                if (found < at && at < found + term.size() && found > lineStart)
                    faults.push_back(
                        fmt::format("splits the marked \"{}\": \"{} / {}\"", EncodeUtf8(term), before, after));
    }
    if (unspaced && DecodeUtf8(lines.back()).size() < ShortestLastLine)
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
    std::ranges::move(WindowFaults(), std::back_inserter(faults));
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
    const std::string_view language = LanguageOf(_locale);
    std::vector<std::string> faults;
    for (const Text* label : player.Labels())
    {
        const std::vector<std::vector<std::string>> paragraphs = label->Lines();
        const std::vector<std::u32string> terms = MarkedTerms(*label);
        Json::Array lines;
        for (const std::vector<std::string>& paragraph : paragraphs)
        {
            lines.emplace_back(Json::Array(paragraph.begin(), paragraph.end()));
            for (const std::string& fault : FaultsOfBreaks(paragraph, language, terms))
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
