/*
 * Checks where Words::Phrases sets phrase boundaries in several languages, and which marks
 * Words::WidenMarks turns into their full-width forms. The phrase tests send text through
 * CutIntoPhrases, which shows the Hold values as visible dividers, so a case reads as text beside
 * its expected cut. The widening test compares both the edited string and the returned flag. The
 * last test gives both functions odd and very long input and checks sizes and time rather than
 * exact cuts.
 */
#include "engine/graphics/text/Words.h"

#include "engine/core/Format.h"

#include <gtest/gtest.h>

#include <chrono>

namespace ox
{
namespace
{

/// The text with " | " between its phrases; in a spaced language, in place of the space between them.
std::string CutIntoPhrases(std::string_view text, std::string_view language)
{
    const std::u32string characters = DecodeUtf8(text);
    // Entry i speaks of the place just before character i, and one more entry stands for the end
    // of the text, so the size is characters.size() + 1.
    const std::vector<Words::Hold> phrases = Words::Phrases(characters, language);
    const bool spaced = !Words::AreUnspaced(language);
    std::u32string cut;
    for (std::size_t i = 0; i < characters.size(); ++i)
    {
        // The entry after the space is asked, since that is where the next word starts; i + 1
        // stays in range even for a space at the very end. The space itself is added below and
        // completes the divider.
        if (spaced && characters[i] == U' ' && phrases.at(i + 1) == Words::Hold::None)
            cut += U" |";
        else if (!spaced && i > 0 && phrases.at(i) == Words::Hold::None)
            cut += U" | ";
        cut += characters[i];
    }
    return EncodeUtf8(cut);
}

// In 最大HPの10%を回復する the first cut falls before the digit 1 at index 5, so entry 5 must be None,
// while entries 1 to 4 must not be.
TEST(WordsTest, FindsJapanesePhrases)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"英雄のマナがたまる。", "英雄の | マナが | たまる。"},
        {"引き継ぎコードを入力してください", "引き継ぎコードを | 入力してください"},
        {"最大HPの10%を回復する", "最大HPの | 10%を | 回復する"},
        {"敵を倒した英雄", "敵を | 倒した | 英雄"},
    };
    for (const auto& [text, phrases] : cases)
        EXPECT_EQ(CutIntoPhrases(text, "ja"), phrases);
}

// The same sentence is cut differently under its two tags: zh-cn parts 宝箱 from 开启, zh-tw keeps
// 寶箱開啟 whole.
TEST(WordsTest, FindsChinesePhrases)
{
    const std::tuple<std::string_view, std::string_view, std::string_view> cases[] = {
        {"zh-cn", "有时还会出现新英雄。", "有时 | 还会出现 | 新英雄。"},
        {"zh-cn", "同一种宝箱开启三次后", "同一种 | 宝箱 | 开启 | 三次 | 后"},
        {"zh-tw", "同一種寶箱開啟三次後", "同一種 | 寶箱開啟 | 三次 | 後"},
        {"zh-cn", "对敌人所造成的伤害", "对敌人 | 所造成的 | 伤害"},
        {"zh-cn", "尚未集齐", "尚未集齐"},
    };
    for (const auto& [language, text, phrases] : cases)
        EXPECT_EQ(CutIntoPhrases(text, language), phrases) << language;
}

TEST(WordsTest, KeepsKoreanBoundNounsAndOneSyllableWordsWithTheirNeighbours)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"합성할 수 있습니다", "합성할 수 있습니다"},
        {"싸우기 전에 적부터", "싸우기 전에 적부터"},
        {"한 번 더 합성해", "한 번 더 합성해"},
        {"깰 때마다 이 게이지에서 보상을", "깰 때마다 이 게이지에서 | 보상을"},
        {"전투 시작을 누르면 영웅이", "전투 | 시작을 | 누르면 | 영웅이"},
        // A new sentence may begin with a word of one syllable, and so may a determiner or a verb that describes the
        // noun after it, and the noun that ends a name.
        {"활약했을까요? 이 버튼을", "활약했을까요? | 이 버튼을"},
        {"마치면, 이 기기에서는", "마치면, | 이 기기에서는"},
        {"스킬로 준 피해의", "스킬로 | 준 피해의"},
        {"자수정 검", "자수정 | 검"},
        {"3% 확률로", "3% | 확률로"},
        {"아군 공격 속도가 40% 증가", "아군 | 공격 속도가 | 40% | 증가"},
        {"최대 체력의 1%만큼, 이동 속도", "최대 체력의 | 1%만큼, | 이동 속도"},
        {"체력 공격 속도", "체력 | 공격 속도"},
        {"발급받은 이전 코드를", "발급받은 | 이전 코드를"},
    };
    for (const auto& [text, phrases] : cases)
        EXPECT_EQ(CutIntoPhrases(text, "ko"), phrases);
    // A language without phrase rules gives an empty list, not one filled with None, so callers
    // must test for that before they index it.
    EXPECT_TRUE(Words::Phrases(U"英雄", "fr").empty());
}

// The words "then" and "Thea" begin with the letters of an article but must stand alone, while
// "An" counts despite its capital and "the" despite the bracket before it.
TEST(WordsTest, KeepsArticlesAndLatinNamesWithTheWordsAfterThem)
{
    const std::tuple<std::string_view, std::string_view, std::string_view> cases[] = {
        {"en", "takes a look at the dragon", "takes | a look | at | the dragon"},
        {"en", "An ogre, then (the boss) and Thea", "An ogre, | then | (the boss) | and | Thea"},
        {"en", "hits a foe", "hits | a foe"},
        {"ja", "Noto Sans CJKのフォント", "Noto Sans CJKの | フォント"},
        {"zh-cn", "使用Noto Sans CJK字体", "使用 | Noto Sans CJK字体"},
        {"ko", "Noto Sans CJK 글꼴", "Noto Sans CJK | 글꼴"},
    };
    for (const auto& [language, text, phrases] : cases)
        EXPECT_EQ(CutIntoPhrases(text, language), phrases) << language;
}

TEST(WordsTest, SetsMarksAtFullWidthInsideJapaneseAndChineseText)
{
    const std::pair<std::u32string_view, std::u32string_view> cases[] = {
        {U"(3ステージの間)", U"（3ステージの間）"},
        {U"购买成功!", U"购买成功！"},
        {U"敗北!", U"敗北！"},
        {U"(報酬はもらえません。)", U"（報酬はもらえません。）"},
        {U"1,000ゴールド 12:30", U"1,000ゴールド 12:30"},
        {U"Noto Sans (CJK)!", U"Noto Sans (CJK)!"},
        // A full-width colon, comma or bracket has its blank in it; a pause after ！ stays.
        {U"残り時間: 14時間", U"残り時間：\u200b14時間"},
        {U"魔物が増える (3ステージ), 難しい", U"魔物が増える\u200b（3ステージ），\u200b難しい"},
        {U"大成功! レベル", U"大成功！ レベル"},
        {U"Lv. (3)", U"Lv. (3)"},
    };
    for (const auto& [text, widened] : cases)
    {
        std::u32string changed(text);
        // The result tells whether anything changed, so a text that is already right must give
        // false.
        EXPECT_EQ(Words::WidenMarks(changed), text != widened);
        EXPECT_EQ(EncodeUtf8(changed), EncodeUtf8(widened));
    }
}

TEST(WordsTest, TakesOddAndLongTextsInItsStride)
{
    // Odd texts: empty, marks or spaces alone, lone surrogates and unassigned code points, mixed scripts.
    const std::u32string odd[] = {U"",
                                  U" ",
                                  U"!",
                                  U"((((",
                                  U"a",
                                  U"the",
                                  U"the ",
                                  U" a an the ",
                                  U"\n\n",
                                  U"최대",
                                  U"최대 ",
                                  U" 체력",
                                  U"的",
                                  U"新",
                                  U"ア",
                                  {char32_t{0xd800}, U'的', char32_t{0x10ffff}, U'(', U' ', U'a'},
                                  U"A 1 的 최대 체력 (ア) , : ; ! ? Noto Sans",
                                  U"\u3000\u3000\u200b\u2060"};
    for (const std::u32string& text : odd)
    {
        for (const std::string_view language : {"en", "ko", "ja", "zh-cn", "zh-tw", "fr"})
        {
            const std::vector<Words::Hold> phrases = Words::Phrases(text, language);
            EXPECT_TRUE(phrases.empty() || phrases.size() == text.size() + 1) << language;
        }
        std::u32string widened = text;
        Words::WidenMarks(widened);
        // Characters are replaced one for one: a space after a widened colon becomes U+200B
        // instead of being removed, so positions in the text stay valid.
        EXPECT_EQ(widened.size(), text.size());
    }

    // A long text, and a long run of marks and digits, take time in proportion to their length.
    std::u32string marks(100'000, U'!');
    // This one character at the front is the only CJK text near the marks; the check of the last
    // mark below shows that its effect reaches through the whole run.
    marks.front() = U'敗';
    std::u32string sentence;
    while (sentence.size() < 60'000)
        sentence += U"同一种宝箱开启三次后，下一次奖励翻倍 the a (3) 최대 체력 ";
    // The clock starts after the texts are built, so the three seconds cover one WidenMarks call
    // and four Phrases calls.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(Words::WidenMarks(marks));
    EXPECT_EQ(marks.back(), U'！');
    for (const std::string_view language : {"en", "ko", "ja", "zh-cn"})
        EXPECT_EQ(Words::Phrases(sentence, language).size(), sentence.size() + 1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
}

} // namespace
} // namespace ox
