#include "engine/graphics/text/Words.h"

#include "engine/core/Format.h"
#include "engine/core/Json.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <unordered_map>

namespace ox::Words
{

bool IsSpace(char32_t character)
{
    return character <= U' ' || character == U'\u3000';
}

bool IsHangul(char32_t character)
{
    return character >= U'가' && character <= U'힣';
}

namespace
{

icu::Locale LocaleOf(std::string_view language)
{
    if (language == "zh-cn")
        return icu::Locale("zh", "CN");
    if (language == "zh-tw")
        return icu::Locale("zh", "TW");
    return icu::Locale(std::string(language).c_str());
}

/// Dictionary-based, and dear to make, so each thread keeps one for each language.
icu::BreakIterator* IteratorFor(std::string_view language)
{
    thread_local std::map<std::string, std::unique_ptr<icu::BreakIterator>, std::less<>> iterators;
    auto found = iterators.find(language);
    if (found == iterators.end())
    {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> iterator(
            icu::BreakIterator::createWordInstance(LocaleOf(language), status));
        if (U_FAILURE(status))
            iterator.reset();
        found = iterators.emplace(std::string(language), std::move(iterator)).first;
    }
    return found->second.get();
}

constexpr std::u32string_view ClosingMarks =
    U"、。，．,.：；:;！？!?）)]｝}〕〉》」』】〙〗〟’”｠»"
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"
    U"ー々〻ゝゞヽヾ・…‥～〜%％";
constexpr std::u32string_view OpeningMarks = U"（([｛{〔〈《「『【〘〖〝‘“｟«";

/// Scores the gap before each character by the characters around it: each of the three before it and the three after
/// it, the pairs and the triples that touch it. Where the sum passes half of all the scores of the model, a new phrase
/// begins.
class PhraseModel
{
public:
    explicit PhraseModel(std::string_view json)
    {
        std::int64_t total = 0;
        const Json model = Json::Parse(json);
        for (const auto& [feature, scores] : model.AsObject())
        {
            const auto found = std::ranges::find(Features, feature, &Feature::name);
            for (const auto& [characters, score] : scores.AsObject())
            {
                total += score.AsInt();
                if (found != Features.end())
                    _scores.emplace(Key(*found, DecodeUtf8(characters)), score.AsInt());
            }
        }
        _threshold = total / 2;
    }

    std::vector<bool> Boundaries(std::u32string_view text) const
    {
        std::vector<bool> boundaries(text.size() + 1, false);
        boundaries.front() = boundaries.back() = true;
        const auto size = static_cast<std::ptrdiff_t>(text.size());
        for (std::ptrdiff_t gap = 1; gap < size; ++gap)
        {
            std::int64_t sum = 0;
            for (const Feature& feature : Features)
            {
                const std::ptrdiff_t first = gap + feature.from;
                // What reaches past either end of the text counts for nothing.
                if (first < 0 || first + feature.length > size)
                    continue;
                const auto found = _scores.find(Key(feature, text.substr(first, feature.length)));
                sum += found != _scores.end() ? found->second : 0;
            }
            // Spaces, as between Latin words, part phrases of their own.
            boundaries[gap] = sum > _threshold || IsSpace(text[gap - 1]) || IsSpace(text[gap]);
        }
        return boundaries;
    }

private:
    struct Feature
    {
        std::string_view name;
        /// From the gap to its first character.
        int from;
        int length;
    };
    static constexpr std::array<Feature, 13> Features{{{"UW1", -3, 1},
                                                       {"UW2", -2, 1},
                                                       {"UW3", -1, 1},
                                                       {"UW4", 0, 1},
                                                       {"UW5", 1, 1},
                                                       {"UW6", 2, 1},
                                                       {"BW1", -2, 2},
                                                       {"BW2", -1, 2},
                                                       {"BW3", 0, 2},
                                                       {"TW1", -3, 3},
                                                       {"TW2", -2, 3},
                                                       {"TW3", -1, 3},
                                                       {"TW4", 0, 3}}};

    /// The feature's number, then its characters.
    static std::u32string Key(const Feature& feature, std::u32string_view characters)
    {
        return static_cast<char32_t>(&feature - Features.data()) + std::u32string(characters);
    }

    std::unordered_map<std::u32string, int> _scores;
    std::int64_t _threshold = 0;
};

const PhraseModel& JapanesePhrases()
{
    static const PhraseModel model(
#include "engine/graphics/text/phrases/JapanesePhrases.inc"
    );
    return model;
}

/// Nouns that cannot stand without the words that modify them, as in "할 수 있다" or "한 번".
constexpr std::array<std::u32string_view, 17> BoundNouns{U"수",   U"채",   U"번",   U"때",   U"것",    U"거",
                                                         U"전",   U"후",   U"중",   U"뿐",   U"듯",    U"척",
                                                         U"만큼", U"대로", U"동안", U"때문", U"겁니다"};
/// What may follow a bound noun in the same word.
constexpr std::array<std::u32string_view, 44> Particles{
    U"",     U"은",   U"는",     U"이",     U"가",   U"을",     U"를",     U"에",   U"에는",   U"에서", U"에도",
    U"의",   U"도",   U"만",     U"까지",   U"부터", U"으로",   U"로",     U"과",   U"와",     U"이나", U"나",
    U"마다", U"밖에", U"보다",   U"처럼",   U"이다", U"입니다", U"이지요", U"이죠", U"이에요", U"예요", U"인",
    U"일",   U"이라", U"이라도", U"이라면", U"째",   U"씩",     U"에야",   U"엔",   U"이면",   U"이야", U"야"};

/// The word without the punctuation around it, when it is all Hangul; else empty.
std::u32string_view HangulCore(std::u32string_view word)
{
    while (!word.empty() && !IsHangul(word.front()) && (MustNotEndLine(word.front()) || MustNotStartLine(word.front())))
        word.remove_prefix(1);
    while (!word.empty() && !IsHangul(word.back()) && (MustNotStartLine(word.back()) || MustNotEndLine(word.back())))
        word.remove_suffix(1);
    return std::ranges::all_of(word, IsHangul) ? word : std::u32string_view();
}

/// A bound noun with what follows it.
bool IsBoundNoun(std::u32string_view word)
{
    return std::ranges::any_of(BoundNouns, [word](std::u32string_view noun) {
        return word.starts_with(noun) && std::ranges::find(Particles, word.substr(noun.size())) != Particles.end();
    });
}

std::vector<Hold> KoreanPhrases(std::u32string_view text)
{
    std::vector<Hold> phrases(text.size() + 1, Hold::None);
    // Whether a word came before on the same line, and whether it was a bound noun or a word of one syllable.
    bool follows = false;
    bool previousBound = false;
    bool previousShort = false;
    for (std::size_t start = 0; start < text.size();)
    {
        if (IsSpace(text[start]))
        {
            follows = follows && text[start] >= U' ';
            ++start;
            continue;
        }
        std::size_t end = start;
        while (end < text.size() && !IsSpace(text[end]))
            ++end;
        const std::u32string_view word = HangulCore(text.substr(start, end - start));
        const bool bound = IsBoundNoun(word);
        const bool isShort = !bound && word.size() == 1;
        // A bound noun leans on the word before it, a word of one syllable on the word after it; either keeps off
        // both ends of a line where it can.
        if (follows && (bound || previousShort))
            phrases[start] = Hold::Word;
        else if (follows && (isShort || previousBound))
            phrases[start] = Hold::Phrase;
        follows = true;
        previousBound = bound;
        previousShort = isShort;
        start = end;
    }
    return phrases;
}

std::vector<Hold> JapanesePhraseHolds(std::u32string_view text)
{
    const std::vector<bool> boundaries = JapanesePhrases().Boundaries(text);
    std::vector<Hold> phrases(boundaries.size());
    std::ranges::transform(boundaries, phrases.begin(),
                           [](bool boundary) { return boundary ? Hold::None : Hold::Phrase; });
    return phrases;
}

} // namespace

bool AreUnspaced(std::string_view language)
{
    return language == "ja" || language == "zh-cn" || language == "zh-tw";
}

std::vector<bool> Boundaries(std::u32string_view text, std::string_view language)
{
    std::vector<bool> boundaries(text.size() + 1, false);
    boundaries.front() = boundaries.back() = true;
    const icu::UnicodeString utf16 =
        icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(text.data()), static_cast<int32_t>(text.size()));
    icu::BreakIterator* iterator = IteratorFor(language);
    if (!iterator)
    {
        std::fill(boundaries.begin(), boundaries.end(), true);
        return boundaries;
    }
    iterator->setText(utf16);

    // From the iterator's UTF-16 offsets to characters.
    int32_t unit = 0;
    std::size_t character = 0;
    for (int32_t boundary = iterator->first(); boundary != icu::BreakIterator::DONE; boundary = iterator->next())
    {
        for (; unit < boundary; ++character)
            unit += U16_LENGTH(static_cast<UChar32>(text[character]));
        boundaries[character] = true;
    }
    return boundaries;
}

std::vector<Hold> Phrases(std::u32string_view text, std::string_view language)
{
    if (language == "ja")
        return JapanesePhraseHolds(text);
    if (language == "ko")
        return KoreanPhrases(text);
    return {};
}

bool MustNotStartLine(char32_t character)
{
    return ClosingMarks.find(character) != std::u32string_view::npos;
}

bool MustNotEndLine(char32_t character)
{
    return OpeningMarks.find(character) != std::u32string_view::npos;
}

} // namespace ox::Words
