#include "engine/graphics/text/LineBreaks.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <limits>
#include <span>

namespace ox::LineBreaks
{
namespace
{

using Words::IsHangul;
using Words::IsSpace;

bool IsHiragana(char32_t character)
{
    return character >= U'\u3041' && character <= U'\u309f';
}

bool IsDigit(char32_t character)
{
    return (character >= U'0' && character <= U'9') || (character >= U'０' && character <= U'９');
}

bool IsHan(char32_t character)
{
    return (character >= U'\u3400' && character <= U'\u9fff') || (character >= U'\uf900' && character <= U'\ufaff');
}

bool IsOneOf(char32_t character, std::u32string_view characters)
{
    return characters.find(character) != std::u32string_view::npos;
}

/// Punctuation after which a new clause, and so a new line, may begin.
bool EndsClause(char32_t character)
{
    return IsOneOf(character, U"、。，．,.：；:;！？!?…‥");
}

/// How far the ties that hold a stretch together are let go.
enum class Looseness : std::uint8_t
{
    /// Phrases and marked terms stay whole.
    Whole,
    /// Lines break between words, but hiragana stays with the word before it, a Korean bound noun with the word
    /// before it and a word of one syllable with the word after it.
    Words,
    /// Lines break between any words.
    Loose,
};

/// Whether no line may break in front of character `i` while ties are let go no further than `looseness`. Korean
/// words are tied together, or lines would break at any syllable. Japanese and Chinese, which leave no spaces, break
/// only between words, and keep a number with what it counts. A phrase and a marked term stay whole; without
/// phrases, hiragana stays with the word before it, so that particles and endings such as "を" or "ください" never
/// begin a line, except after a comma or a full stop. No line begins with a closing mark, and none ends with an
/// opening one.
bool IsTied(std::u32string_view text, std::size_t i, const Ties& ties, Looseness looseness)
{
    const char32_t before = text[i - 1];
    const char32_t after = text[i];
    if (IsSpace(after) || before < U' ')
        return false;
    const Words::Hold hold = ties.phrases.empty() ? Words::Hold::None : ties.phrases[i];
    if ((looseness == Looseness::Whole && (ties.terms[i] || hold != Words::Hold::None)) ||
        (looseness == Looseness::Words && hold == Words::Hold::Word))
        return true;
    if (IsSpace(before))
        return false;
    if (IsHangul(after))
        return true;
    if (ties.words.empty())
        return false;
    const bool holdsHiragana = looseness == Looseness::Words || (looseness == Looseness::Whole && ties.phrases.empty());
    const bool joinsParticle = holdsHiragana && IsHiragana(after) && !EndsClause(before);
    return !ties.words[i] || Words::MustNotStartLine(after) || Words::MustNotEndLine(before) ||
           (IsDigit(before) && !IsDigit(after)) || joinsParticle;
}

/// The cost of the ties that a break in front of character `i` lets go, or 0 where it lets none go.
float TieCost(std::u32string_view text, std::size_t i, const Ties& ties)
{
    if (IsTied(text, i, ties, Looseness::Loose))
        return Cost::InsideWord;
    if (IsTied(text, i, ties, Looseness::Words))
        return Cost::BoundWord;
    if (IsTied(text, i, ties, Looseness::Whole))
        return Cost::Phrase;
    return 0;
}

/// The stretch of a line that ends just before `end` up to the space or gap before it, and the one that begins at
/// `start` up to the next; what a break between them separates.
struct Neighbours
{
    std::u32string_view before;
    std::u32string_view after;
};

/// Where the word or phrase around `i` begins and ends: at spaces, and in a language without spaces where a line
/// could break freely.
Neighbours Around(std::u32string_view text, std::size_t end, std::size_t start, const std::vector<bool>& free)
{
    std::size_t first = end;
    while (first > 0 && !IsSpace(text[first - 1]) && !(first < end && free[first]))
        --first;
    std::size_t last = start;
    while (last < text.size() && !IsSpace(text[last]) && !(last > start && free[last]))
        ++last;
    return {text.substr(first, end - first), text.substr(start, last - start)};
}

/// Without the marks that close it, such as 」 or ")".
std::u32string_view WithoutClosingMarks(std::u32string_view word)
{
    while (!word.empty() && (Words::MustNotStartLine(word.back()) || IsOneOf(word.back(), U"\"'")) &&
           !EndsClause(word.back()))
        word.remove_suffix(1);
    return word;
}

/// Without the marks around it; what is left of a Korean word.
std::u32string_view KoreanStem(std::u32string_view word)
{
    while (!word.empty() && !IsHangul(word.front()))
        word.remove_prefix(1);
    while (!word.empty() && !IsHangul(word.back()))
        word.remove_suffix(1);
    return word;
}

/// The particles that may follow a Korean noun of one syllable in the same word, as in "용이": those that follow only
/// a syllable that ends on a consonant, those that follow only one that ends on its vowel, and those that follow
/// either.
constexpr std::u32string_view KoreanParticlesAfterConsonant = U"이은을과";
constexpr std::u32string_view KoreanParticlesAfterVowel = U"가는를와";
constexpr std::u32string_view KoreanParticles = U"의에도로만";

/// Syllables that end a Korean word in a particle or a verb's ending, after which a number begins something new, as
/// in "영웅을 ⏎ 3명까지", rather than count the word.
constexpr std::u32string_view KoreanEndings = U"이은을과가는를와의에도로만다지면고며서요";
/// Counters, as in "1회" or "3개".
constexpr std::u32string_view KoreanCounters = U"회개명번칸초장배";

/// A Korean syllable's vowel, from 0 for ㅏ to 20 for ㅣ.
int VowelOf(char32_t syllable)
{
    return static_cast<int>((syllable - U'가') / 28 % 21);
}

/// Whether a Korean syllable ends on its vowel.
bool IsOpen(char32_t syllable)
{
    return (syllable - U'가') % 28 == 0;
}

/// The ending -아, -어 or -여 that joins a verb to its auxiliary, alone or merged into its syllable, as in 섞어, 눌러,
/// 해 or 줘.
bool EndsInLinkingVowel(char32_t syllable)
{
    constexpr std::array<int, 6> Vowels{0, 1, 4, 6, 9, 14};
    return IsOpen(syllable) && std::ranges::find(Vowels, VowelOf(syllable)) != Vowels.end();
}

/// Auxiliary verbs after -아/-어, as in "섞어 두다", "눌러 보다", "알려 드리다".
constexpr std::array<std::u32string_view, 7> LinkedAuxiliaries{U"두", U"주", U"보", U"놓", U"버리", U"드리", U"내"};
/// Auxiliary verbs after -고, as in "하고 있다".
constexpr std::array<std::u32string_view, 2> ContinuingAuxiliaries{U"있", U"싶"};
/// Negations after -지, as in "치르지 않고".
constexpr std::array<std::u32string_view, 3> Negations{U"않", U"못", U"말"};

bool StartsWithAny(std::u32string_view word, std::span<const std::u32string_view> starts)
{
    return std::ranges::any_of(starts, [word](std::u32string_view start) { return word.starts_with(start); });
}

/// Words that point out the noun after them, as in "모든 모험".
constexpr std::array<std::u32string_view, 5> KoreanDeterminers{U"모든", U"어느", U"여러", U"온갖", U"각종"};
/// Adverbs that lean on the verb after them, as in "다시 도전할".
constexpr std::array<std::u32string_view, 10> KoreanAdverbs{U"다시", U"먼저", U"바로", U"아직", U"이미",
                                                            U"가장", U"모두", U"미리", U"처음", U"언제든"};
/// Numbers in words, which count the noun before them, as in "건물 하나".
constexpr std::array<std::u32string_view, 5> KoreanNumbers{U"하나", U"둘", U"셋", U"넷", U"다섯"};

/// Adjectives that describe the noun after them, whose ending -은 or -ㄴ a topic's 은 would otherwise be taken for.
constexpr std::array<std::u32string_view, 12> KoreanAdjectives{U"작은", U"같은", U"많은", U"적은", U"높은", U"낮은",
                                                               U"좋은", U"넓은", U"깊은", U"큰",   U"먼",   U"긴"};

/// A Korean syllable's final consonant, 0 for none.
int FinalOf(char32_t syllable)
{
    return static_cast<int>((syllable - U'가') % 28);
}

/// A word whose ending makes it describe the noun after it: -는 after a syllable that ends on a consonant, where the
/// topic's 는 never stands ("받는", "있는"); -라는 ("옥스브렐이라는"); -한 after a stem of two syllables or more
/// ("강력한", "클리어한"); or one of a few adjectives ("작은").
bool DescribesNoun(std::u32string_view word)
{
    if (word.size() < 2)
        return false;
    const char32_t last = word.back();
    const char32_t before = word[word.size() - 2];
    return (last == U'는' && (before == U'라' || FinalOf(before) != 0)) || (last == U'한' && word.size() >= 3) ||
           std::ranges::find(KoreanAdjectives, word) != KoreanAdjectives.end();
}

/// A word that ends on the object's 를 is a noun, never an auxiliary verb, as 보스를 after 눌러.
bool IsObject(std::u32string_view word)
{
    return word.back() == U'를';
}

/// A verb and its auxiliary or negation, a genitive 의, a determiner or a describing word and its noun, 매 with its
/// measure and what follows ("매초 피해의"), an adverb and its verb, or a noun and its count.
bool KoreanLeans(std::u32string_view before, std::u32string_view after)
{
    if (before.empty() || !IsHangul(before.back()))
        return false;
    // A noun and the number that counts it with its counter, as in "공격 1회를" or "은화 3개로".
    const auto digits = std::ranges::find_if_not(after, IsDigit);
    if (digits != after.begin() && digits != after.end() && IsOneOf(*digits, KoreanCounters) &&
        !IsOneOf(before.back(), KoreanEndings))
        return true;
    before = KoreanStem(before);
    after = KoreanStem(after);
    if (before.empty() || after.empty())
        return false;
    const char32_t last = before.back();
    return (before.size() >= 2 && last == U'의') || DescribesNoun(before) ||
           (before.size() == 2 && before.front() == U'매') ||
           std::ranges::find(KoreanDeterminers, before) != KoreanDeterminers.end() ||
           std::ranges::find(KoreanAdverbs, before) != KoreanAdverbs.end() || StartsWithAny(after, KoreanNumbers) ||
           (EndsInLinkingVowel(last) && StartsWithAny(after, LinkedAuxiliaries) && !IsObject(after)) ||
           (last == U'고' && StartsWithAny(after, ContinuingAuxiliaries)) ||
           (last == U'지' && StartsWithAny(after, Negations));
}

/// Nouns that end in a connective's syllable, as "광고" and "최고" end in -고.
constexpr std::array<std::u32string_view, 6> KoreanNounsLikeConnectives{U"광고", U"최고", U"창고",
                                                                        U"경고", U"참고", U"사고"};

/// A verb with a connective ending that closes a clause, -면, -고 or -며, as in "종이 울리면 ⏎ 어둠은" or "변신하고
/// ⏎ 받는 피해가": a reader takes the next words as a new clause, as after a comma.
bool EndsKoreanClause(std::u32string_view word)
{
    word = KoreanStem(word);
    return word.size() >= 2 && IsOneOf(word.back(), U"면고며") &&
           std::ranges::find(KoreanNounsLikeConnectives, word) == KoreanNounsLikeConnectives.end();
}

/// Nouns that Japanese uses for their grammar, which lean on the word before them, as in 「ある｜ため」.
constexpr std::array<std::u32string_view, 10> FormalNouns{U"ため", U"こと", U"もの",   U"とき", U"よう",
                                                          U"はず", U"わけ", U"ところ", U"まま", U"ほど"};

bool IsKatakana(char32_t character)
{
    return character >= U'\u30a1' && character <= U'\u30fa';
}

/// Adverbs that lead into the verb after them, as in 「よく見る」.
constexpr std::array<std::u32string_view, 12> JapaneseAdverbs{U"よく", U"すぐ",   U"もう",   U"まだ",
                                                              U"必ず", U"少し",   U"ずっと", U"先に",
                                                              U"一番", U"最初に", U"もっと", U"そのまま"};

/// の, or a verb or adjective that describes the noun after it, as in 「受けるダメージ」 or 「屈強なクマ」; an adverb
/// and its verb; or a formal noun after the words that it completes.
bool JapaneseLeans(std::u32string_view before, std::u32string_view after)
{
    if (before.empty() || after.empty())
        return false;
    const bool describes = IsOneOf(before.back(), U"るたいな") && (IsHan(after.front()) || IsKatakana(after.front()));
    const auto isAdverb = [before](std::u32string_view adverb) { return before.ends_with(adverb); };
    return before.back() == U'の' || describes || std::ranges::any_of(JapaneseAdverbs, isAdverb) ||
           StartsWithAny(after, FormalNouns);
}

/// Adverbs that lead into the verb after them, as in 「最先受到」.
constexpr std::array<std::u32string_view, 8> ChineseAdverbs{U"最先", U"首先", U"率先", U"立即",
                                                            U"立刻", U"再次", U"同时", U"同時"};

/// 每 with its measure, as in 「每秒」 or 「每次」, leads into what it counts, and an adverb into its verb.
bool ChineseLeans(std::u32string_view before)
{
    const auto endsWith = [before](std::u32string_view adverb) { return before.ends_with(adverb); };
    return (before.size() <= 2 && !before.empty() && before.front() == U'每') ||
           std::ranges::any_of(ChineseAdverbs, endsWith);
}

/// Possessives and short prepositions, which lead into the word after them.
constexpr std::array<std::u32string_view, 25> EnglishLeaders{
    U"my",  U"your", U"his",  U"her",  U"its",   U"our", U"their", U"of",   U"to",   U"in",    U"on",   U"at",   U"by",
    U"for", U"with", U"from", U"into", U"about", U"no",  U"every", U"each", U"this", U"these", U"that", U"those"};

std::u32string Lowered(std::u32string_view word)
{
    std::u32string lowered(word);
    for (char32_t& character : lowered)
        if (character >= U'A' && character <= U'Z')
            character += U'a' - U'A';
    return lowered;
}

/// Numbers in words, which lead into what they count, as in "one level".
constexpr std::array<std::u32string_view, 10> EnglishNumbers{U"one", U"two",   U"three", U"four", U"five",
                                                             U"six", U"seven", U"eight", U"nine", U"ten"};

/// Words that join what follows them to what went before, which a line rather begins with than ends on.
constexpr std::array<std::u32string_view, 4> EnglishConjunctions{U"and", U"or", U"but", U"nor"};
/// Pronouns that a verb takes as its object, which stay with it, as in "equip it".
constexpr std::array<std::u32string_view, 5> EnglishObjects{U"it", U"them", U"him", U"me", U"us"};
/// Auxiliaries and "not", which lead into the verb after them, as in "will unleash" or "not be sent".
constexpr std::array<std::u32string_view, 14> EnglishAuxiliaries{U"will",   U"would", U"can",   U"could", U"shall",
                                                                 U"should", U"may",   U"might", U"must",  U"do",
                                                                 U"does",   U"did",   U"be",    U"not"};
/// Particles that complete the verb before them, as in "come back".
constexpr std::array<std::u32string_view, 6> EnglishParticles{U"back", U"up", U"out", U"down", U"off", U"away"};
/// Words that make a preposition with the "of" after them, as in "in place of" or "out of".
constexpr std::array<std::u32string_view, 5> EnglishBeforeOf{U"place", U"out", U"instead", U"because", U"front"};

/// Without the marks after it, such as "," or ".".
std::u32string_view WithoutMarksAfter(std::u32string_view word)
{
    while (!word.empty() && (EndsClause(word.back()) || Words::MustNotStartLine(word.back())))
        word.remove_suffix(1);
    return word;
}

bool EnglishLeans(std::u32string_view before, std::u32string_view after)
{
    const std::u32string word = Lowered(before);
    const auto isIn = [](const std::u32string& lowered, std::span<const std::u32string_view> words) {
        return std::ranges::find(words, lowered) != words.end();
    };
    const std::u32string next = Lowered(WithoutMarksAfter(after));
    // "one" before a preposition stands for a noun, as in "opens one ⏎ in place of".
    const bool counts = isIn(word, EnglishNumbers) && !isIn(next, EnglishLeaders);
    return isIn(word, EnglishLeaders) || counts || isIn(word, EnglishConjunctions) || isIn(word, EnglishAuxiliaries) ||
           isIn(next, EnglishObjects) || isIn(next, EnglishParticles) ||
           (isIn(word, EnglishBeforeOf) && next == U"of") ||
           (word.size() > 2 && (word.ends_with(U"'s") || word.ends_with(U"’s")));
}

/// The word in front of `word`, which lies in `text`, past the spaces between them.
std::u32string_view WordBefore(std::u32string_view text, std::u32string_view word)
{
    std::size_t end = static_cast<std::size_t>(word.data() - text.data());
    while (end > 0 && IsSpace(text[end - 1]))
        --end;
    std::size_t start = end;
    while (start > 0 && !IsSpace(text[start - 1]))
        --start;
    return text.substr(start, end - start);
}

/// Articles, which begin what follows a number rather than what it counts, as in "levels 3, 5 and 7 ⏎ a hero's".
constexpr std::array<std::u32string_view, 3> EnglishArticles{U"a", U"an", U"the"};

/// Comparatives that a number leads, as in "2 less damage".
constexpr std::array<std::u32string_view, 3> EnglishComparatives{U"more", U"less", U"fewer"};
/// Nouns that the number after them names, as in "level 2".
constexpr std::array<std::u32string_view, 7> EnglishNumbered{U"level", U"levels", U"stage", U"chapter",
                                                             U"tier",  U"wave",   U"lv."};
/// Chinese numerals, and the measures that count with them, as in 「一階」.
constexpr std::u32string_view ChineseNumerals = U"一二三四五六七八九十两兩";
constexpr std::u32string_view ChineseMeasures = U"阶階级級次个個点點枚名张張件层層";

/// A number, or a share, before a word that it counts, as in "2% chance", "50+1071 damage" or "2 less damage"; or in
/// Chinese after the verb whose object it counts, as in 「可获得1枚」.
bool CountsWord(std::u32string_view text, std::u32string_view before, std::u32string_view after,
                std::string_view language)
{
    if (before.empty() || after.empty())
        return false;
    if (language.starts_with("zh") && IsHan(before.back()) &&
        (IsDigit(after.front()) ||
         (after.size() >= 2 && IsOneOf(after[0], ChineseNumerals) && IsOneOf(after[1], ChineseMeasures))))
        return true;
    if (language == "en" && IsDigit(after.front()) &&
        std::ranges::find(EnglishNumbered, Lowered(before)) != EnglishNumbered.end())
        return true;
    // A Korean or Japanese number with its genitive, as in "50+411의 피해" or 「2%の確率」.
    if ((language == "ko" || language == "ja") && before.size() >= 2 && IsOneOf(before.back(), U"의の") &&
        (IsDigit(before[before.size() - 2]) || IsOneOf(before[before.size() - 2], U"%％")))
        return true;
    if (language == "en")
    {
        const auto isIn = [](const std::u32string& word, std::span<const std::u32string_view> words) {
            return std::ranges::find(words, word) != words.end();
        };
        const std::u32string next = Lowered(after);
        if (isIn(next, EnglishArticles) || isIn(next, EnglishConjunctions))
            return false;
        if (isIn(Lowered(before), EnglishComparatives))
            before = WordBefore(text, before);
    }
    if (before.empty())
        return false;
    return (IsDigit(before.back()) || IsOneOf(before.back(), U"%％")) && !IsDigit(after.front()) &&
           !Words::MustNotEndLine(after.front()) && !IsSpace(after.front());
}

/// A word of one syllable or character, as the Korean noun in "용이" or the Chinese 為.
bool IsOneSyllable(std::u32string_view word, std::string_view language)
{
    word = WithoutClosingMarks(word);
    if (language == "ko")
    {
        word = KoreanStem(word);
        if (word.size() == 1)
            return true;
        if (word.size() != 2)
            return false;
        // "받는" is a verb that describes a noun, not a noun with its topic's 는.
        const bool closed = !IsOpen(word.front());
        return IsOneOf(word.back(), KoreanParticles) ||
               IsOneOf(word.back(), closed ? KoreanParticlesAfterConsonant : KoreanParticlesAfterVowel);
    }
    return Words::AreUnspaced(language) && word.size() == 1 && (IsHan(word.front()) || IsHiragana(word.front()));
}

bool EndsSentence(char32_t character)
{
    return IsOneOf(character, U"。！？.!?…");
}

bool EndsClauseOnly(char32_t character)
{
    return IsOneOf(character, U"、，,;；:：");
}

/// A comma that parts the items of a list of numbers or of katakana names, as in "levels 3, 5 and 7" or
/// 「ブラム、ローワン、トビン」, which a line keeps together as it keeps a word with what it leans on.
bool PartsList(std::u32string_view before, std::u32string_view after)
{
    if (before.size() < 2 || after.empty() || !IsOneOf(before.back(), U",、，"))
        return false;
    const char32_t last = before[before.size() - 2];
    return (IsDigit(last) && IsDigit(after.front())) || (IsKatakana(last) && IsKatakana(after.front()));
}

/// What a break in front of character `i` costs, by the words on either side of it, where it lets no tie go.
float WordCost(std::u32string_view text, std::size_t i, std::string_view language, const std::vector<bool>& free)
{
    std::size_t end = i;
    while (end > 0 && IsSpace(text[end - 1]))
        --end;
    const Neighbours words = Around(text, end, i, free);
    const std::u32string_view before = WithoutClosingMarks(words.before);
    if (!before.empty() && EndsSentence(before.back()))
        return Cost::Sentence;
    if (!before.empty() && EndsClauseOnly(before.back()))
        return PartsList(before, words.after) ? Cost::Leaning : Cost::Clause;
    float cost = Cost::Space;
    if (CountsWord(text, words.before, words.after, language))
        cost = std::max(cost, Cost::NumberAndUnit);
    const bool leans = (language == "ko" && KoreanLeans(words.before, words.after)) ||
                       (language == "ja" && JapaneseLeans(words.before, words.after)) ||
                       (language.starts_with("zh") && ChineseLeans(words.before)) ||
                       (language == "en" && EnglishLeans(words.before, words.after));
    // The first and the last word of a sentence, in a language with spaces, and in English the first of a clause,
    // rather stay on the line of the words after and before them.
    const std::u32string_view next = WithoutClosingMarks(words.after);
    const std::u32string_view previous = WithoutClosingMarks(WordBefore(text, words.before));
    const bool spaced = !Words::AreUnspaced(language);
    const bool endsSentence = spaced && !next.empty() && EndsSentence(next.back());
    const bool beginsSentence =
        spaced && !words.before.empty() &&
        (previous.empty() || EndsSentence(previous.back()) || (language == "en" && EndsClauseOnly(previous.back())));
    if (leans || endsSentence || beginsSentence)
        cost = std::max(cost, Cost::Leaning);
    else if (language == "ko" && cost == Cost::Space && EndsKoreanClause(words.before))
        cost = Cost::Clause;
    if (language.starts_with("zh") && words.before.ends_with(U"的"))
        cost = std::max(cost, Cost::Describing);
    // A line begun by a word of one syllable is a fault of its own, on top of what the break separates.
    if (IsOneSyllable(words.after, language))
        cost += Cost::OneSyllableStart;
    return cost;
}

} // namespace

std::vector<float> Costs(std::u32string_view text, std::string_view language, const Ties& ties,
                         const std::vector<bool>& mayBreak, const std::vector<bool>& mayBreakEasily)
{
    std::vector<float> costs(text.size() + 1, -1);
    std::vector<float> tieCosts(text.size() + 1, 0);
    // Where a line could break letting no tie go, which bounds the words that a break separates.
    std::vector<bool> free(text.size() + 1, true);
    for (std::size_t i = 1; i < text.size(); ++i)
    {
        tieCosts[i] = TieCost(text, i, ties);
        free[i] = tieCosts[i] == 0 && mayBreakEasily[i];
    }
    for (std::size_t i = 1; i < text.size(); ++i)
    {
        if (!mayBreak[i] || IsSpace(text[i]) || text[i - 1] == U'\n')
            continue;
        if (!mayBreakEasily[i] || Words::MustNotStartLine(text[i]) || Words::MustNotEndLine(text[i - 1]))
            costs[i] = Cost::Anywhere;
        else if (tieCosts[i] > 0)
            costs[i] = tieCosts[i];
        else
            costs[i] = WordCost(text, i, language, free);
    }
    return costs;
}

std::vector<float> Costs(std::u32string_view text, std::string_view language)
{
    Ties ties;
    if (Words::AreUnspaced(language))
        ties.words = Words::Boundaries(text, language);
    ties.phrases = Words::Phrases(text, language);
    ties.terms.assign(text.size() + 1, false);
    const auto inLatinWord = [&](std::size_t i) {
        const auto isLatin = [](char32_t c) { return c < U'\u0080' && (std::isalnum(static_cast<int>(c)) != 0); };
        return i > 0 && i < text.size() && isLatin(text[i - 1]) && isLatin(text[i]);
    };
    // Nor does a line break easily in front of a closing mark or after an opening one, as in "1%" or "다.".
    std::vector<bool> mayBreakEasily(text.size() + 1, true);
    for (std::size_t i = 1; i < text.size(); ++i)
        mayBreakEasily[i] = !inLatinWord(i) && !Words::MustNotStartLine(text[i]) && !Words::MustNotEndLine(text[i - 1]);
    return Costs(text, language, ties, std::vector<bool>(text.size() + 1, true), mayBreakEasily);
}

namespace
{

/// One way to reach a break: the line that ends there, from the break that began it, and how the best way to that
/// break went on.
struct Way
{
    /// The candidate that begins the line.
    std::size_t from;
    /// The way to `from` that it continues, in that candidate's list.
    std::size_t previous;
    float width;
    float cost;
};

/// Breaks one paragraph, from `first` to the line break or the text's end at `end`.
void BreakParagraph(std::u32string_view text, std::size_t first, std::size_t end, const std::vector<float>& advances,
                    const std::vector<float>& costs, float width, bool wrapped, bool roomy, Choice& choice)
{
    ++choice.lines;
    std::vector<std::size_t> candidates{first};
    for (std::size_t i = first + 1; i < end; ++i)
        if (costs[i] >= 0)
            candidates.push_back(i);
    candidates.push_back(end);
    std::vector<float> sums(end - first + 1, 0);
    for (std::size_t i = first; i < end; ++i)
        sums[i - first + 1] = sums[i - first] + advances[i];
    // A line's width leaves out the spaces at its end.
    const auto lineWidth = [&](std::size_t from, std::size_t to) {
        while (to > from && IsSpace(text[to - 1]))
            --to;
        return sums[to - first] - sums[from - first];
    };
    const bool fits = lineWidth(first, end) <= width;
    if (fits && !wrapped)
        return;

    const std::size_t last = candidates.size() - 1;
    // A last line that begins at or after the last space holds one word; unless it begins a sentence, it is a word
    // alone. Where words are not spaced, a last line of a character or two is.
    std::size_t lastSpace = 0;
    for (std::size_t k = 1; k < last; ++k)
        if (IsSpace(text[candidates[k] - 1]))
            lastSpace = k;
    const auto isLone = [&](std::size_t from) {
        if (from == 0 || costs[candidates[from]] <= Cost::Sentence)
            return false;
        if (lastSpace > 0)
            return from >= lastSpace;
        const std::u32string_view line = text.substr(candidates[from], end - candidates[from]);
        return std::ranges::count_if(line, [](char32_t c) { return !Words::MustNotStartLine(c); }) <= 2;
    };
    const float lineCost = roomy ? Cost::RoomyLine : Cost::Line;
    const auto share = [width](float length) { return length / width; };
    // Whether of two lines side by side, each with the break that ends it, 0 for the last line's, the shorter is not
    // the last and leaves a gap.
    const auto leavesGap = [&](float first, std::size_t firstEnd, float second, std::size_t secondEnd) {
        const bool firstShorter = first < second;
        const std::size_t end = firstShorter ? firstEnd : secondEnd;
        return std::min(first, second) < Cost::GapShare * std::max(first, second) && end > 0 &&
               costs[end] >= Cost::Space;
    };
    // Whether of two lines side by side, each with the break that ends it, 0 for the last line's, the shorter ends
    // a clause.
    const auto shorterEndsClause = [&](float first, std::size_t firstEnd, float second, std::size_t secondEnd) {
        const std::size_t end = first < second ? firstEnd : secondEnd;
        return end > 0 && costs[end] > Cost::Sentence && costs[end] <= Cost::Clause;
    };
    std::vector<std::vector<Way>> ways(candidates.size());
    ways[0].push_back({0, 0, 0, 0});
    for (std::size_t to = 1; to < candidates.size(); ++to)
    {
        const bool isLast = to == last;
        for (std::size_t from = to; from-- > 0;)
        {
            if (ways[from].empty())
                continue;
            // A paragraph that is wrapped though it fits takes two lines at least.
            if (fits && from == 0 && isLast)
                continue;
            const float length = lineWidth(candidates[from], candidates[to]);
            // Only the first break after a character wider than a line may leave it overflowing.
            const bool overflows = length > width;
            if (overflows && from + 1 != to)
                break;
            float cost = lineCost + (isLast ? 0 : costs[candidates[to]]);
            const bool lone = isLast && isLone(from);
            // A line that ends a sentence may be short, as a paragraph's last line may.
            const bool endsSentence = !isLast && costs[candidates[to]] <= Cost::Sentence;
            const bool endsClause = !isLast && costs[candidates[to]] <= Cost::Clause;
            if (overflows)
                cost += Cost::Overflow * share(length);
            else if (endsSentence)
                cost -= Cost::SentenceEndsLine;
            else if (!isLast)
                cost +=
                    (endsClause ? Cost::ClauseShape : 1) * Cost::Slack * share(width - length) * share(width - length);
            std::size_t best = 0;
            float bestCost = std::numeric_limits<float>::infinity();
            for (std::size_t k = 0; k < ways[from].size(); ++k)
            {
                const Way& before = ways[from][k];
                float uneven = 0;
                const float difference = share(before.width - length);
                if (from > 0 && isLast && length < before.width)
                {
                    const float lack = share(std::max(0.0f, Cost::LastLineShare * before.width - length));
                    uneven = Cost::ShorterLastLine * difference * difference + Cost::ShortLastLine * lack * lack;
                }
                else if (from > 0)
                    uneven = (isLast ? Cost::LongLastLine : Cost::Uneven) * difference * difference *
                             (shorterEndsClause(before.width, candidates[from], length, isLast ? 0 : candidates[to])
                                  ? Cost::ClauseShape
                                  : 1);
                if (from > 0 && leavesGap(before.width, candidates[from], length, isLast ? 0 : candidates[to]))
                    uneven += Cost::Gap;
                if (lone)
                    uneven += Cost::LoneLastWord;
                if (roomy && isLast && from > 0 && length < Cost::LastLineShare * before.width)
                    uneven += Cost::ScrapLine;
                if (before.cost + uneven < bestCost)
                {
                    bestCost = before.cost + uneven;
                    best = k;
                }
            }
            ways[to].push_back({from, best, length, bestCost + cost});
        }
    }
    if (ways[last].empty())
        return;
    const auto cheapest = std::ranges::min_element(ways[last], {}, &Way::cost);
    std::vector<std::size_t> starts;
    for (const Way* way = &*cheapest; way->from > 0; way = &ways[way->from][way->previous])
        starts.push_back(candidates[way->from]);
    const auto costOf = [&](std::size_t start) { return costs[start]; };
    // A paragraph that fits, wrapped as the labels beside it are, breaks only where it parts no more than a word
    // from what it leans on: "사파이어 ⏎ 방패" and "자수정 ⏎ 검", but never a number from its unit.
    if (fits && std::ranges::any_of(starts, [&](std::size_t start) { return costOf(start) > Cost::AlikeBreak; }))
        return;
    choice.splitsWord = choice.splitsWord ||
                        std::ranges::any_of(starts, [&](std::size_t start) { return costOf(start) >= Cost::Phrase; });
    choice.starts.insert(choice.starts.end(), starts.rbegin(), starts.rend());
    choice.lines += starts.size();
    for (const std::size_t start : starts)
        choice.dearest = std::max(choice.dearest, costOf(start));
    if (isLone(cheapest->from))
        choice.dearest = std::max(choice.dearest, Cost::LoneLastWord);
}

} // namespace

Choice Choose(std::u32string_view text, const std::vector<float>& advances, const std::vector<float>& costs,
              float width, bool wrapped, bool roomy)
{
    Choice choice;
    for (std::size_t first = 0; first <= text.size();)
    {
        std::size_t end = first;
        while (end < text.size() && text[end] != U'\n')
            ++end;
        BreakParagraph(text, first, end, advances, costs, width, wrapped, roomy, choice);
        first = end + 1;
    }
    return choice;
}

} // namespace ox::LineBreaks
