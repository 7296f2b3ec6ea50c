#include "engine/graphics/text/Words.h"

#include "engine/core/Format.h"

#include <gtest/gtest.h>

namespace ox
{
namespace
{

/// The text with " | " between its phrases; in a spaced language, in place of the space between them.
std::string CutIntoPhrases(std::string_view text, std::string_view language)
{
    const std::u32string characters = DecodeUtf8(text);
    const std::vector<Words::Hold> phrases = Words::Phrases(characters, language);
    const bool spaced = !Words::AreUnspaced(language);
    std::u32string cut;
    for (std::size_t i = 0; i < characters.size(); ++i)
    {
        if (spaced && characters[i] == U' ' && phrases.at(i + 1) == Words::Hold::None)
            cut += U" |";
        else if (!spaced && i > 0 && phrases.at(i) == Words::Hold::None)
            cut += U" | ";
        cut += characters[i];
    }
    return EncodeUtf8(cut);
}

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

TEST(WordsTest, KeepsKoreanBoundNounsAndOneSyllableWordsWithTheirNeighbours)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"합성할 수 있습니다", "합성할 수 있습니다"},
        {"싸우기 전에 적부터", "싸우기 전에 적부터"},
        {"한 번 더 합성해", "한 번 더 합성해"},
        {"깰 때마다 이 게이지에서 보상을", "깰 때마다 이 게이지에서 | 보상을"},
        {"전투 시작을 누르면 영웅이", "전투 | 시작을 | 누르면 | 영웅이"},
        {"마치면, 이 기기에서는", "마치면, 이 기기에서는"},
        {"3% 확률로", "3% | 확률로"},
    };
    for (const auto& [text, phrases] : cases)
        EXPECT_EQ(CutIntoPhrases(text, "ko"), phrases);
    EXPECT_TRUE(Words::Phrases(U"英雄", "en").empty());
}

} // namespace
} // namespace ox
