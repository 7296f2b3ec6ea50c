#pragma once

#include "engine/graphics/text/Words.h"

#include <cstdint>
#include <string_view>
#include <vector>

/// Where a paragraph's lines break, chosen for the whole paragraph at once: of all the ways to break it, the one with
/// the least total cost, counting each line, how much room it leaves, how unlike its neighbours it is, and what each
/// break separates.
namespace ox::LineBreaks
{

/// What each break costs, by what it separates, and what each line costs, by its shape; one place for a reader of a
/// language to tune them. A line and its slack are counted in the same units as a break.
namespace Cost
{

/// Breaks that lines make only when the text cannot fit otherwise. Each is dearer than a line more, so that a
/// paragraph rather takes another line than makes one; a text too long for its box shrinks until it makes none.
/// Inside a Latin word, or between a character and the mark that must stay with it, such as "。" or "「".
inline constexpr float Anywhere = 1e7f;
/// Inside a word: between the syllables of a Korean word, inside a Japanese or Chinese word, or between a number
/// and its counter in Japanese and Chinese, as in 「1枚」.
inline constexpr float InsideWord = 1e6f;
/// Between a Korean bound noun and the word before it, a Korean word of one syllable and the word after it, inside
/// a Latin name among other letters, and in front of the hiragana that end a Japanese word.
inline constexpr float BoundWord = 1e5f;
/// Inside a phrase, a compound, a Korean name of two words or a marked term, and between an English article and
/// its noun.
inline constexpr float Phrase = 2e4f;

/// Between a number and its unit, counter or noun: "2% chance", "3% 확률로", "50+1071 damage", "2 less damage", a
/// Korean number with its 의 and the noun ("50+411의 피해"); between a noun and the number that it names ("level 2");
/// and in Chinese between a verb and the number of its object, 「可获得｜1枚」, 「提升｜一階」. A paragraph rather
/// takes another line, or a smaller size where its box has no room for one.
inline constexpr float NumberAndUnit = 1.5e4f;

/// Every line. It outweighs every break below, so a paragraph keeps the fewest lines it can, and spends the rest of
/// its costs on where they break.
inline constexpr float Line = 1e4f;
/// Every line, where the box has room for more lines than the paragraph needs. Less than a leaning break or a last
/// line of one word, so that a paragraph rather takes a line more than makes them, as long as it fits without
/// shrinking.
inline constexpr float RoomyLine = 400;

/// A last line of one word that does not begin a sentence: "enemy.", "증가합니다."; in Japanese and Chinese, of a
/// character or two, 「一階。」.
inline constexpr float LoneLastWord = 1000;

/// Between a word and the word it leans on: a Korean verb and its auxiliary or negation ("섞어 두었습니다",
/// "치르지 않고"), a genitive 의 or a determiner such as 모든 and its noun, a noun and its count ("건물 하나"), a
/// Japanese の, verb or adjective and the noun that it describes (「受けるダメージ」), a Japanese formal noun such as
/// ため and the word before it, a Chinese 每 with its measure and what follows; in English after a possessive, a short
/// preposition, a number in words or a conjunction ("your mind", "of their", "one level", "and took"), and before a
/// pronoun that a verb takes ("equip it").
/// Also a Korean word that describes the noun after it ("작은 왕국", "받는 피해", "클리어한 챕터"), 매 with its
/// measure ("매초 피해의"); an adverb and its verb ("다시 도전할", 「よく見る」, 「最先受到」); an English auxiliary or
/// "not" and its verb ("will unleash", "be sent"), and a verb and the particle that completes it ("come back"); and,
/// where words are spaced, the first or the last word of a sentence parted from the rest of it ("Now ⏎ Rowan will",
/// "배치하면 ⏎ 유리합니다."), and in English the first word of a clause ("In the silence, monsters ⏎ crept").
/// Also the items of a list of numbers or of katakana names ("levels 3, 5 and 7", 「ブラム、ローワン」), a Korean noun
/// and the number that counts it ("공격 1회를"), and a preposition of two words or more ("in place of", "out of").
inline constexpr float Leaning = 500;
/// Between a Chinese 的 and the noun that it ends the description of, as in 「获得的｜法力」; no more than a line
/// begun by one character, since a long description may part there where no better break is free, as in
/// 「鐵匠提供的｜道具」.
inline constexpr float Describing = 100;
/// A line that begins with a word of one syllable or character, as "용이" or 「為」, on top of what the break
/// separates.
inline constexpr float OneSyllableStart = 200;
/// The dearest break that a paragraph which fits on its line makes to wrap as the labels beside it do, so that the
/// same words break alike: "사파이어 ⏎ 방패" beside "사파이어 ⏎ 지팡이", and "자수정 ⏎ 검" beside "자수정 ⏎ 도끼",
/// though it begins a line with a word of one syllable.
inline constexpr float AlikeBreak = Leaning + OneSyllableStart;
/// An ordinary space, or a gap between Japanese or Chinese words.
inline constexpr float Space = 60;
/// After a clause's mark, 、，, ; :, but the comma of a list; and after a Korean verb whose ending -면, -고 or -며
/// closes a clause ("종이 울리면 ⏎ 어둠은").
inline constexpr float Clause = 25;
/// After a sentence's end: 。！？. ! ?
inline constexpr float Sentence = 0;

/// The slack that a line but the last leaves, as a share of the width, squared, costs this much.
inline constexpr float Slack = 100;
/// The difference in length between two lines side by side, but the last, as a share of the width, squared, costs
/// this much.
inline constexpr float Uneven = 300;
/// A line but the last that is shorter than this share of a line beside it leaves a gap where a reader expects it to
/// go on, unless it ends a sentence or a clause.
inline constexpr float GapShare = 0.6f;
/// What such a gap costs.
inline constexpr float Gap = 250;
/// The same for a last line that is longer than the one before it,
inline constexpr float LongLastLine = 200;
/// and for one that is shorter, which a reader minds less.
inline constexpr float ShorterLastLine = 150;
/// A last line shorter than this share of the line before it is far shorter, as a paragraph that ends on a scrap.
inline constexpr float LastLineShare = 0.5f;
/// What the last line lacks of that share, as a share of the width, squared, costs this much.
inline constexpr float ShortLastLine = 1500;
/// A line but the last that ends a sentence is worth this much, and leaves its slack uncounted: a new sentence
/// rather begins a line.
inline constexpr float SentenceEndsLine = 100;
/// Where the box has room for more lines, a last line far shorter than the one before it, as one taken for a scrap,
/// costs this much more.
inline constexpr float ScrapLine = 100;
/// A line that ends a clause or a sentence counts this share of its slack and of how much shorter it is than the
/// line after it: a new clause rather begins a line, as in 「每场战斗中，⏎ 英雄格挡…」.
inline constexpr float ClauseShape = 0.5f;
/// A line wider than the width, which only a character wider than a line makes, costs this much for each width.
inline constexpr float Overflow = 1e9f;

} // namespace Cost

/// What holds a text's characters together.
struct Ties
{
    /// Where words begin and end, in a language that leaves no spaces between them; empty in the others.
    std::vector<bool> words;
    /// How firmly each gap holds a phrase together; empty in a language without phrases.
    std::vector<Words::Hold> phrases;
    /// Whether the character goes on the term that markup colours or makes bold in front of it.
    std::vector<bool> terms;
};

/// For each character of `text` and its end, what beginning a line there costs, or a negative number where no line
/// may begin: at the first character, in front of a space, after a line break, or where `mayBreak`, the shaper's
/// opinion, forbids it at any cost (inside a cluster). `mayBreakEasily` tells where the shaper would break lines of
/// its own accord.
std::vector<float> Costs(std::u32string_view text, std::string_view language, const Ties& ties,
                         const std::vector<bool>& mayBreak, const std::vector<bool>& mayBreakEasily);

/// The same for a text without markup, as a reader takes its words, where a line may begin at any character, but
/// that inside a Latin word it costs the most.
std::vector<float> Costs(std::u32string_view text, std::string_view language);

struct Choice
{
    /// The characters that begin a line, but a paragraph's first, in order.
    std::vector<std::size_t> starts;
    /// Whether a break inside a word, a phrase or a marked term was needed.
    bool splitsWord = false;
    /// How many lines the text takes.
    std::size_t lines = 0;
    /// What the dearest of its faults costs: a break, or a word alone on a last line.
    float dearest = 0;
};

/// The least costly breaks of each paragraph, where `advances` gives each character's width and `width` that of a
/// line, in the same units. A paragraph that fits on one line is not broken, unless `wrapped` asks for a break that
/// costs no more than `Cost::AlikeBreak`. `roomy` counts each line at
/// `Cost::RoomyLine`, for a box with room for more lines.
Choice Choose(std::u32string_view text, const std::vector<float>& advances, const std::vector<float>& costs,
              float width, bool wrapped = false, bool roomy = false);

} // namespace ox::LineBreaks
