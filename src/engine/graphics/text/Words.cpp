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

/// Each model is read when its language first needs it.
const PhraseModel* PhrasesOf(std::string_view language)
{
    if (language == "ja")
    {
        static const PhraseModel japanese(
#include "engine/graphics/text/phrases/JapanesePhrases.inc"
        );
        return &japanese;
    }
    if (language == "zh-cn")
    {
        static const PhraseModel simplifiedChinese(
#include "engine/graphics/text/phrases/SimplifiedChinesePhrases.inc"
        );
        return &simplifiedChinese;
    }
    if (language == "zh-tw")
    {
        static const PhraseModel traditionalChinese(
#include "engine/graphics/text/phrases/TraditionalChinesePhrases.inc"
        );
        return &traditionalChinese;
    }
    return nullptr;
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

/// Names written as two words, which stay on one line, as a reader takes them for one.
constexpr std::array<std::pair<std::u32string_view, std::u32string_view>, 7> TwoWordNames{{
    {U"최대", U"체력"},
    {U"졸음", U"약초"},
    {U"플레이어", U"레벨"},
    {U"지원", U"은화"},
    {U"공격", U"속도"},
    {U"이동", U"속도"},
    {U"이전", U"코드"},
}};

/// Words of one syllable that lean on the word after them alone, as determiners and adverbs do ("이 기기", "더
/// 합성해"), and which a line may begin with.
constexpr std::u32string_view LeadingSyllables = U"이그저새첫한두세네각매몇온더또잘꼭다곧안못";

/// Whether a word of one syllable leans on the word after it alone: one of those, or a verb whose ending -ㄴ or -ㄹ
/// makes it describe the noun after it, as in "준 피해" or "살 수".
bool LeadsOnly(char32_t syllable)
{
    const int final = static_cast<int>((syllable - U'가') % 28);
    return LeadingSyllables.find(syllable) != std::u32string_view::npos || final == 4 || final == 8;
}

/// The word without the punctuation around it, when it is all Hangul; else empty.
std::u32string_view HangulCore(std::u32string_view word)
{
    while (!word.empty() && !IsHangul(word.front()) && (MustNotEndLine(word.front()) || MustNotStartLine(word.front())))
        word.remove_prefix(1);
    while (!word.empty() && !IsHangul(word.back()) && (MustNotStartLine(word.back()) || MustNotEndLine(word.back())))
        word.remove_suffix(1);
    return std::ranges::all_of(word, IsHangul) ? word : std::u32string_view();
}

/// The noun, with what may follow it.
bool IsNoun(std::u32string_view word, std::u32string_view noun)
{
    return word.starts_with(noun) && std::ranges::find(Particles, word.substr(noun.size())) != Particles.end();
}

/// A bound noun with what follows it.
bool IsBoundNoun(std::u32string_view word)
{
    return std::ranges::any_of(BoundNouns, [word](std::u32string_view noun) { return IsNoun(word, noun); });
}

/// Whether the word ends a name of two words that `previous` began.
bool EndsTwoWordName(std::u32string_view previous, std::u32string_view word)
{
    return std::ranges::any_of(TwoWordNames,
                               [&](const auto& name) { return previous == name.first && IsNoun(word, name.second); });
}

std::vector<Hold> KoreanPhrases(std::u32string_view text)
{
    std::vector<Hold> phrases(text.size() + 1, Hold::None);
    // Whether a word came before on the same line, and whether it was a bound noun or a word of one syllable.
    bool follows = false;
    bool previousBound = false;
    bool previousShort = false;
    bool afterSentence = false;
    std::u32string_view previousWord;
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
        // both ends of a line where it can. A new sentence may begin a line with a word of one syllable, and so may
        // the noun that ends a name, as "검" in "자수정 검", so that names in a row break alike, and a word that leans
        // on the next one alone.
        const bool endsParagraph = end == text.size() || text[end] == U'\n';
        if (follows && (bound || previousShort))
            phrases[start] = Hold::Word;
        else if (follows && ((isShort && !afterSentence && !endsParagraph && !LeadsOnly(word.front())) ||
                             previousBound || EndsTwoWordName(previousWord, word)))
            phrases[start] = Hold::Phrase;
        afterSentence = std::u32string_view(U".?!").find(text[end - 1]) != std::u32string_view::npos;
        follows = true;
        previousWord = word;
        previousBound = bound;
        previousShort = isShort;
        start = end;
    }
    return phrases;
}

std::vector<Hold> ModelledPhrases(std::u32string_view text, const PhraseModel& model)
{
    const std::vector<bool> boundaries = model.Boundaries(text);
    std::vector<Hold> phrases(boundaries.size());
    std::ranges::transform(boundaries, phrases.begin(),
                           [](bool boundary) { return boundary ? Hold::None : Hold::Phrase; });
    return phrases;
}

bool IsHan(char32_t character)
{
    return (character >= U'\u3400' && character <= U'\u9fff') || (character >= U'\uf900' && character <= U'\ufaff');
}

/// Particles that close the word before them, which a line does not begin with.
constexpr std::u32string_view ChineseParticles = U"的了着著过過们們";

/// The model's phrases, and what it leaves apart that a reader still takes as one: a word of one character, such as
/// 新 or 同, with the word after it, and a particle such as 的 with the word before it.
std::vector<Hold> ChinesePhrases(std::u32string_view text, std::string_view language, const PhraseModel& model)
{
    std::vector<Hold> phrases = ModelledPhrases(text, model);
    const std::vector<bool> words = Boundaries(text, language);
    for (std::size_t i = 1; i < text.size(); ++i)
    {
        if (!IsHan(text[i - 1]) || !IsHan(text[i]) || !words[i])
            continue;
        const auto isParticle = [](char32_t character) {
            return ChineseParticles.find(character) != std::u32string_view::npos;
        };
        if ((words[i - 1] && !isParticle(text[i - 1])) || isParticle(text[i]))
            phrases[i] = Hold::Phrase;
    }
    return phrases;
}

/// Articles, which a line does not end on.
constexpr std::array<std::u32string_view, 3> Articles{U"a", U"an", U"the"};

bool IsLatinLetter(char32_t character)
{
    return (character >= U'a' && character <= U'z') || (character >= U'A' && character <= U'Z');
}

/// The word that ends just before `end`, in lower case, without the marks in front of it.
std::u32string LowerWordBefore(std::u32string_view text, std::size_t end)
{
    std::size_t start = end;
    while (start > 0 && IsLatinLetter(text[start - 1]))
        --start;
    if (start > 0 && !IsSpace(text[start - 1]) && !MustNotEndLine(text[start - 1]))
        return {};
    std::u32string word(text.substr(start, end - start));
    for (char32_t& character : word)
        if (character >= U'A' && character <= U'Z')
            character += U'a' - U'A';
    return word;
}

/// An article stays with the word after it.
std::vector<Hold> EnglishPhrases(std::u32string_view text)
{
    std::vector<Hold> phrases(text.size() + 1, Hold::None);
    for (std::size_t i = 1; i + 1 < text.size(); ++i)
        if (text[i] == U' ' && !IsSpace(text[i + 1]) &&
            std::ranges::find(Articles, LowerWordBefore(text, i)) != Articles.end())
            phrases[i + 1] = Hold::Phrase;
    return phrases;
}

/// Whether the character may belong to a name in Latin letters, such as "Noto Sans CJK" or "R2".
bool IsLatinNamePart(char32_t character)
{
    return IsLatinLetter(character) || (character >= U'0' && character <= U'9');
}

/// In a language that is not written in Latin letters, Latin words that follow each other with a space between
/// them make a name, as of a font, which stays whole even in a phrase wider than a line.
void HoldLatinNames(std::u32string_view text, std::vector<Hold>& phrases)
{
    if (phrases.empty())
        phrases.assign(text.size() + 1, Hold::None);
    const auto inName = [&](std::size_t i) { return i < text.size() && IsLatinNamePart(text[i]); };
    for (std::size_t i = 1; i < text.size(); ++i)
    {
        const bool inWord = inName(i - 1) && inName(i);
        const bool aroundSpace = (text[i] == U' ' && inName(i - 1) && inName(i + 1)) ||
                                 (text[i - 1] == U' ' && i >= 2 && inName(i - 2) && inName(i));
        if (inWord || aroundSpace)
            phrases[i] = Hold::Word;
    }
}

} // namespace

bool AreUnspaced(std::string_view language)
{
    return language == "ja" || language == "zh-cn" || language == "zh-tw";
}

std::span<const std::pair<std::u32string_view, std::u32string_view>> KoreanTwoWordNames()
{
    return TwoWordNames;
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
    if (language == "en")
        return EnglishPhrases(text);
    std::vector<Hold> phrases;
    if (language == "zh-cn" || language == "zh-tw")
        phrases = ChinesePhrases(text, language, *PhrasesOf(language));
    else if (const PhraseModel* model = PhrasesOf(language))
        phrases = ModelledPhrases(text, *model);
    else if (language == "ko")
        phrases = KoreanPhrases(text);
    else
        return phrases;
    HoldLatinNames(text, phrases);
    return phrases;
}

namespace
{

constexpr std::u32string_view NarrowMarks = U"()!?:;,";
constexpr std::u32string_view WideMarks = U"（）！？：；，";

/// Kana, ideographs and the marks that are set among them, such as 。 or 「.
bool IsKanaOrIdeograph(char32_t character)
{
    return (character >= U'\u3000' && character <= U'\u30ff') || IsHan(character) ||
           (character >= U'\uff01' && character <= U'\uff60');
}

/// What a mark's place among letters does not depend on: other marks, digits and signs, as in "(3" or "了!)".
bool IsPassedOver(char32_t character)
{
    return NarrowMarks.find(character) != std::u32string_view::npos || (character >= U'0' && character <= U'9') ||
           std::u32string_view(U"%+-.×").find(character) != std::u32string_view::npos;
}

} // namespace

bool WidenMarks(std::u32string& text)
{
    const std::size_t size = text.size();
    const auto isDigit = [&](std::size_t at) { return text[at] >= U'0' && text[at] <= U'9'; };
    // For each character, whether the nearest letter before it, past marks and digits, is kana or an ideograph; found
    // in one pass each way, so that a long run of marks costs no more than a short one.
    std::vector<bool> wideBefore(size + 1, false);
    for (std::size_t i = 1; i <= size; ++i)
        wideBefore[i] = IsPassedOver(text[i - 1]) ? wideBefore[i - 1] : IsKanaOrIdeograph(text[i - 1]);
    std::vector<bool> wideAfter(size + 1, false);
    for (std::size_t i = size; i-- > 0;)
        wideAfter[i] = IsPassedOver(text[i]) ? wideAfter[i + 1] : IsKanaOrIdeograph(text[i]);

    bool changed = false;
    for (std::size_t i = 0; i < size; ++i)
    {
        const std::size_t mark = NarrowMarks.find(text[i]);
        // As in "1,000" or "12:30".
        const bool betweenDigits = i > 0 && i + 1 < size && isDigit(i - 1) && isDigit(i + 1);
        if (mark == std::u32string_view::npos || betweenDigits || !(wideBefore[i] || wideAfter[i + 1]))
            continue;
        text[i] = WideMarks[mark];
        changed = true;
    }
    // A full-width colon, comma or bracket carries its own blank, so a space beside it would leave a gap one and a
    // half wide, as in "残り時間： 14時間". The space gives way to one of no width, where a line may still break. After
    // ！ and ？ a reader expects the pause, and it stays.
    for (std::size_t i = 0; i < size; ++i)
    {
        const bool afterMark = i > 0 && std::u32string_view(U"：；，）").find(text[i - 1]) != std::u32string_view::npos;
        const bool beforeMark = i + 1 < size && text[i + 1] == U'（';
        if (text[i] == U' ' && (afterMark || beforeMark))
        {
            text[i] = ZeroWidthSpace;
            changed = true;
        }
    }
    return changed;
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
