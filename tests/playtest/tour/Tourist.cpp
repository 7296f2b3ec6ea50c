#include "playtest/tour/Tourist.h"

#include "engine/core/Misses.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Screenshot.h"
#include "engine/graphics/Text.h"
#include "engine/graphics/text/LineBreaks.h"
#include "engine/graphics/text/Markup.h"
#include "engine/graphics/text/Words.h"
#include "foundations/common/Enums.h"
#include "playtest/tour/Windows.h"

#include <fmt/format.h>

#include <fmt/ranges.h>

#include <algorithm>
#include <array>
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
                                         unspaced           ? "breaks inside a phrase"
                                         : language == "ko" ? "breaks beside a bound noun or a word of one syllable"
                                                            : "breaks after an article",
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

/// Latin letters and digits, as in "Noto Sans CJK".
bool IsLatinOrDigit(char32_t character)
{
    return (character >= U'a' && character <= U'z') || (character >= U'A' && character <= U'Z') ||
           (character >= U'0' && character <= U'9');
}

std::u32string Lowered(std::u32string word)
{
    for (char32_t& character : word)
        if (character >= U'A' && character <= U'Z')
            character += U'a' - U'A';
    return word;
}

/// About how wide a character is drawn, in ideographs, enough to tell a short line from a long one.
float WidthOf(std::u32string_view line)
{
    float width = 0;
    for (const char32_t character : line)
        width += character >= U'\u1100' ? 1.0f : character == U' ' ? 0.3f : 0.55f;
    return width;
}

/// A line, but a paragraph's last, that is less than this share of a line beside it.
constexpr float ShortestShareOfNeighbour = 0.6f;

/// Whether line `i` could have taken, within `room`, the words that begin the next line up to a break that costs no
/// more than the one made and splits no marked term; else a short line is the cheapest way the paragraph had, as
/// after a sentence's end.
bool CouldGoOn(const std::vector<std::string>& lines, std::size_t i, float room, std::string_view language,
               const std::vector<std::u32string>& terms)
{
    const bool unspaced = Words::AreUnspaced(language);
    const Paragraph paragraph(lines, unspaced);
    const std::u32string_view text = paragraph.text;
    const std::vector<float> costs = LineBreaks::Costs(text, language);
    const std::size_t at = paragraph.starts[i + 1];
    std::size_t next = at + 1;
    const auto splitsTerm = [&](std::size_t gap) {
        return std::ranges::any_of(terms, [&](const std::u32string& term) {
            for (std::size_t found = text.find(term); !term.empty() && found != std::u32string::npos;
                 found = text.find(term, found + 1))
                if (found < gap && gap < found + term.size())
                    return true;
            return false;
        });
    };
    while (next < text.size() && !(costs[next] >= 0 && costs[next] <= costs[at] && !splitsTerm(next)))
        ++next;
    std::u32string_view words = text.substr(at, next - at);
    while (!words.empty() && Words::IsSpace(words.back()))
        words.remove_suffix(1);
    // Nor is it a fault where taking them up would leave a word alone on the last line.
    std::u32string_view rest = text.substr(std::min(next, text.size()));
    while (!rest.empty() && Words::IsSpace(rest.front()))
        rest.remove_prefix(1);
    const bool leavesWordAlone =
        !unspaced && i + 2 == lines.size() && !rest.empty() && rest.find(U' ') == std::u32string_view::npos;
    return !leavesWordAlone && WidthOf(words) + (unspaced ? 0.0f : WidthOf(U" ")) <= room;
}

/// A number parted from its unit, counter or noun, as in "2% / chance" or "3% / 확률로", where the line could have
/// broken before the number instead.
std::vector<std::string> FaultsOfCounts(const std::vector<std::string>& lines, std::string_view language)
{
    std::vector<std::string> faults;
    const Paragraph paragraph(lines, Words::AreUnspaced(language));
    const std::vector<float> costs = LineBreaks::Costs(paragraph.text, language);
    for (std::size_t i = 1; i < lines.size(); ++i)
    {
        const std::size_t at = paragraph.starts[i];
        const bool counts = costs[at] >= LineBreaks::Cost::NumberAndUnit && costs[at] < LineBreaks::Cost::Phrase;
        bool couldBreakBefore = false;
        for (std::size_t j = paragraph.starts[i - 1] + 1; j < at && !couldBreakBefore; ++j)
            couldBreakBefore = costs[j] >= 0 && costs[j] < LineBreaks::Cost::Line;
        if (counts && couldBreakBefore)
            faults.push_back(fmt::format("parts a number from what it counts: \"{} / {}\"", lines[i - 1], lines[i]));
    }
    return faults;
}

/// An English line that ends on an article, a Korean name of two words or a Latin name split across lines, each where
/// another break fits, and a paragraph with a line much shorter than those beside it, where the words after it could
/// have come up as cheaply.
std::vector<std::string> FaultsOfWording(const std::vector<std::string>& lines, std::string_view language,
                                         const std::vector<std::u32string>& terms)
{
    std::vector<std::string> faults;
    std::vector<std::u32string> decoded;
    for (const std::string& line : lines)
        decoded.push_back(DecodeUtf8(line));
    for (std::size_t i = 0; i + 1 < decoded.size(); ++i)
    {
        const std::u32string_view line = decoded[i];
        const std::u32string_view next = decoded[i + 1];
        const std::size_t space = line.rfind(U' ');
        const bool breaksElsewhere = space != std::u32string_view::npos && space > 0;
        const std::u32string last(space == std::u32string_view::npos ? line : line.substr(space + 1));
        const auto show = [&](std::string_view what) {
            faults.push_back(fmt::format("{}: \"{} / {}\"", what, lines[i], lines[i + 1]));
        };
        if (language == "en" && breaksElsewhere)
        {
            const std::u32string word = Lowered(last);
            if (word == U"a" || word == U"an" || word == U"the")
                show("ends a line on an article");
        }
        if (language == "ko" && breaksElsewhere)
            for (const auto& [first, second] : Words::KoreanTwoWordNames())
                if (last == first && next.starts_with(second))
                    show("splits a name of two words");
        if (language != "en" && !line.empty() && !next.empty() && IsLatinOrDigit(line.back()) &&
            IsLatinOrDigit(next.front()) &&
            std::ranges::any_of(line, [](char32_t c) { return !IsLatinOrDigit(c) && c != U' '; }))
            show("splits a Latin name");
    }
    std::ranges::move(FaultsOfCounts(lines, language), std::back_inserter(faults));
    for (std::size_t i = 0; i + 1 < decoded.size(); ++i)
    {
        const float widest = std::max(i > 0 ? WidthOf(decoded[i - 1]) : 0.0f, WidthOf(decoded[i + 1]));
        if (WidthOf(decoded[i]) < ShortestShareOfNeighbour * widest &&
            CouldGoOn(lines, i, widest - WidthOf(decoded[i]), language, terms))
            faults.push_back(
                fmt::format("leaves a line much shorter than the one beside it: \"{}\"", fmt::join(lines, " / ")));
    }
    return faults;
}

/// Marks of the width of a Latin letter, which Japanese and Chinese text sets full-width.
constexpr std::u32string_view HalfWidthMarks = U"()!?:;,";

bool IsIdeographOrKana(char32_t character)
{
    return (character >= U'\u3001' && character <= U'\u30ff') || (character >= U'\u3400' && character <= U'\u9fff') ||
           (character >= U'\uff01' && character <= U'\uff60');
}

/// A half-width mark beside Japanese or Chinese text, as in "敗北!" or "(3ステージの間)", a space beside a full-width
/// mark that carries its own blank, as in "残り時間： 14時間", and a count of none spoken as a signed zero, as in "−0".
std::vector<std::string> FaultsOfMarks(const std::vector<std::string>& lines, std::string_view language)
{
    std::vector<std::string> faults;
    std::u32string text;
    for (const std::string& line : lines)
        text += DecodeUtf8(line);
    const std::string joined = fmt::format("{}", fmt::join(lines, " / "));
    for (std::size_t i = 0; Words::AreUnspaced(language) && i < text.size(); ++i)
    {
        if (HalfWidthMarks.find(text[i]) == std::u32string_view::npos)
            continue;
        // The nearest letters on either side, past other marks, digits and signs, as in "完了!)" or "(3ステージ".
        const auto passes = [](char32_t c) {
            return HalfWidthMarks.find(c) != std::u32string_view::npos ||
                   std::u32string_view(U"0123456789%+-.×").find(c) != std::u32string_view::npos;
        };
        const auto isDigit = [&](std::size_t at) { return text[at] >= U'0' && text[at] <= U'9'; };
        if (i > 0 && i + 1 < text.size() && isDigit(i - 1) && isDigit(i + 1))
            continue;
        std::size_t before = i;
        while (before > 0 && passes(text[before - 1]))
            --before;
        std::size_t after = i + 1;
        while (after < text.size() && passes(text[after]))
            ++after;
        if ((before > 0 && IsIdeographOrKana(text[before - 1])) ||
            (after < text.size() && IsIdeographOrKana(text[after])))
        {
            faults.push_back(
                fmt::format("sets a half-width \"{}\" in its text: \"{}\"", EncodeUtf8(text.substr(i, 1)), joined));
            break;
        }
    }
    for (std::size_t i = 0; Words::AreUnspaced(language) && i + 1 < text.size(); ++i)
    {
        const bool gap =
            (std::u32string_view(U"：；，）").find(text[i]) != std::u32string_view::npos && text[i + 1] == U' ') ||
            (text[i] == U' ' && text[i + 1] == U'（');
        if (gap)
        {
            faults.push_back(fmt::format("leaves a space beside a full-width mark: \"{}\"", joined));
            break;
        }
    }
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
    {
        const bool signedZero = std::u32string_view(U"+-−").find(text[i]) != std::u32string_view::npos &&
                                text[i + 1] == U'0' &&
                                (i + 2 == text.size() ||
                                 std::u32string_view(U"0123456789.,").find(text[i + 2]) == std::u32string_view::npos);
        if (signedZero)
        {
            faults.push_back(
                fmt::format("speaks of a count of none as \"{}\": \"{}\"", EncodeUtf8(text.substr(i, 2)), joined));
            break;
        }
    }
    // A zero beside a word of change, as in "0 more", "0%増加" or "减少0".
    constexpr std::array<std::u32string_view, 10> Changes{U" more", U" fewer", U"増加", U"減少",  U"增加",
                                                          U"减少",  U"上昇",   U"提升", U" 증가", U" 감소"};
    const auto isNumeral = [&](std::size_t at) {
        return at < text.size() && std::u32string_view(U"0123456789.,").find(text[at]) != std::u32string_view::npos;
    };
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] != U'0' || (i > 0 && isNumeral(i - 1)) || isNumeral(i + 1))
            continue;
        const std::size_t end = i + 1 < text.size() && text[i + 1] == U'%' ? i + 2 : i + 1;
        const bool changes = std::ranges::any_of(Changes, [&](std::u32string_view change) {
            return std::u32string_view(text).substr(end).starts_with(change) ||
                   std::u32string_view(text).substr(0, i).ends_with(change.substr(change.front() == U' '));
        });
        if (changes)
        {
            faults.push_back(fmt::format("speaks of a change by none: \"{}\"", joined));
            break;
        }
    }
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
            std::vector<std::string> found = FaultsOfBreaks(paragraph, language, terms);
            std::ranges::move(FaultsOfWording(paragraph, language, terms), std::back_inserter(found));
            std::ranges::move(FaultsOfMarks(paragraph, language), std::back_inserter(found));
            for (const std::string& fault : found)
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
