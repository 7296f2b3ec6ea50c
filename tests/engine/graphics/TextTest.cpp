#include "engine/graphics/Text.h"

#include "engine/core/ContentError.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Screenshot.h"
#include "support/EngineFixture.h"

namespace ox
{
namespace
{

class TextTest : public EngineFixture
{
protected:
    Text& Label(const std::string& attributes)
    {
        return *BuildOnCanvas("<Text " + attributes + "/>").GetInChildren<Text>();
    }

    static void Speak(const std::string& language)
    {
        Text::SetLanguage(language, [language](std::string_view key) {
            return key == "Hello" ? std::optional("hello in " + language) : std::nullopt;
        });
    }
};

TEST_F(TextTest, IsMeasuredAtOnceAndAlikeAtAnyOutputSize)
{
    Text& label = Label(R"(text="一二三四五" fontSize="20" size="60 100")");
    EXPECT_NEAR(label.preferredWidth(), 100, 0.1f);
    EXPECT_NEAR(label.preferredHeight(), 48, 0.1f);

    Screen::SetPixelSize({333, 777});
    label.text = "一<size=40>二</size>";
    EXPECT_NEAR(label.preferredWidth(), 60, 0.1f);
    EXPECT_NEAR(label.preferredHeight(), 48, 0.1f) << "one line, as high as its largest glyph";

    label.richText = false;
    EXPECT_GT(label.preferredWidth(), 150);
}

TEST_F(TextTest, BreaksLinesAsEachLanguageWould)
{
    Text& label = Label(R"(fontSize="20" size="60 100")");
    const auto lines = [&](std::string text) {
        label.text = std::move(text);
        return std::lround(label.preferredHeight() / 24);
    };
    EXPECT_EQ(lines("一二三四五六"), 2);
    EXPECT_EQ(lines("一二三。五六"), 3) << "no line starts with a full stop";
    EXPECT_EQ(lines("가 나다라 마"), 3) << "a Korean word stays whole";
    EXPECT_EQ(lines("가나다라마"), 2) << "unless it is longer than a line";
    EXPECT_EQ(lines("a\n\nb"), 3);
}

TEST_F(TextTest, BreaksJapaneseAndChineseOnlyBetweenWords)
{
    struct Case
    {
        std::string language;
        std::string text;
        /// In ideographs of 20 units.
        int width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"ja", "王国のオックスブレル", 8, {"王国の", "オックスブレル"}},
        {"ja", "敵に<color=#f00>ダメ</color>ージ。", 5, {"敵に", "ダメージ。"}},
        {"ja", "ユニットを召喚する。", 7, {"ユニットを", "召喚する。"}},
        {"ja", "名前を入力してください", 8, {"名前を", "入力してください"}},
        {"ja", "「ジャンプ」キック", 6, {"「ジャンプ」", "キック"}},
        {"ja", "竜の鐘を奪う", 3, {"竜の", "鐘を", "奪う"}},
        {"ja", "一二ー三四ァ", 3, {"一二ー", "三四ァ"}},
        {"ja", "王国の言葉。これから", 7, {"王国の言葉。", "これから"}},
        {"ja", "ダメージをあたえる", 4, {"ダメージ", "を", "あたえる"}},
        {"ja", "勝利しました！さあいこう", 6, {"勝利しま", "した！", "さあいこう"}},
        {"ja", "𠮷𠮷𠮷敵にダメージ", 5, {"𠮷𠮷𠮷敵に", "ダメージ"}},
        {"zh-cn", "造成伤害。", 3, {"造成", "伤害。"}},
        {"zh-cn", "减少2点。", 3, {"减少", "2点。"}},
        {"zh-tw", "造成傷害。", 3, {"造成", "傷害。"}},
        {"ja", "オックスブレル", 4, {"オックス", "ブレル"}},
        // Narrow marks are set at full width.
        {"ja", "敗北!", 5, {"敗北！"}},
        {"zh-cn", "(3关内有效)", 8, {"（3关内有效）"}},
        // and a space beside a full-width colon or bracket, which carries its own blank, leaves no gap.
        {"ja", "残り時間: 14時間", 9, {"残り時間：14時間"}},
        {"zh-cn", "怪物增加 (3关内)", 9, {"怪物增加（3关内）"}},
    };
    for (const Case& sample : cases)
    {
        Speak(sample.language);
        Text& label = Label("fontSize=\"20\" size=\"" + std::to_string(sample.width * 20 + 1) + " 200\"");
        label.text = sample.text;
        EXPECT_EQ(label.Lines(), std::vector<std::vector<std::string>>{sample.lines}) << sample.text;
    }
}

TEST_F(TextTest, KeepsPhrasesAndMarkedTermsWholeWhereTheyFit)
{
    struct Case
    {
        std::string language;
        std::string text;
        /// In ideographs of 20 units.
        int width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        // A Japanese phrase: a word with its particles, a katakana word, a word with its Latin part.
        {"ja", "敵を倒した英雄がマナを15%回復する。", 10, {"敵を倒した英雄が", "マナを15%回復する。"}},
        {"ja", "英雄の攻撃力が最大HPの1%分アップする。", 11, {"英雄の攻撃力が", "最大HPの", "1%分アップする。"}},
        {"ja", "発行した引き継ぎコードを入力してください。", 9, {"発行した", "引き継ぎコードを", "入力してください。"}},
        // Wider than a line, a phrase breaks between its words.
        {"ja", "引き継ぎコードを", 5, {"引き継ぎ", "コードを"}},
        // A Korean bound noun or word of one syllable stays beside its neighbours, unless nothing else fits.
        {"ko", "동일 영웅은 합성할 수 있습니다", 9, {"동일 영웅은", "합성할 수 있습니다"}},
        {"ko", "싸우기 전에 적을 살피십시오", 8, {"싸우기 전에 적을", "살피십시오"}},
        {"ko", "합성할 수 있습니다", 5, {"합성할 수", "있습니다"}},
        // A group of such words wider than a line still keeps a bound noun with the word before it and a word of
        // one syllable with the word after it.
        {"ko", "4% 더 채운 채 전투를", 5, {"4%", "더 채운 채", "전투를"}},
        {"ko", "2레벨끼리 한 번 더 합성해", 6, {"2레벨끼리", "한 번", "더 합성해"}},
        {"ko",
         "같은 상자를 세 번 더 열 수 있을 때 한 번 더 누르십시오",
         8,
         {"같은 상자를", "세 번 더 열 수", "있을 때 한 번", "더 누르십시오"}},
        // A marked term, in any language.
        {"ko", "이번에는 <color=#f00>영웅 소환</color>을 두 번", 8, {"이번에는", "영웅 소환을 두 번"}},
        {"en", "Now tap <b>Summon Hero</b> twice", 10, {"Now tap", "Summon Hero twice"}},
        {"en", "<b>A term far wider than its line</b>", 6, {"A term far", "wider than", "its line"}},
        // An English article with its noun, a Korean name of two words, a Chinese compound, a Latin name.
        {"en", "Drag the dragon", 6, {"Drag", "the dragon"}},
        {"ko", "아군 공격 속도가 오릅니다", 6, {"아군", "공격 속도가", "오릅니다"}},
        {"ko", "먹이에 졸음 약초를 섞어", 8, {"먹이에", "졸음 약초를 섞어"}},
        {"zh-cn", "出现新英雄", 3, {"出现", "新英雄"}},
        {"zh-tw", "字體Noto Sans CJK", 8, {"字體", "Noto Sans CJK"}},
    };
    for (const Case& sample : cases)
    {
        Speak(sample.language);
        Text& label = Label("fontSize=\"20\" size=\"" + std::to_string(sample.width * 20 + 1) + " 200\"");
        label.text = sample.text;
        EXPECT_EQ(label.Lines(), std::vector<std::vector<std::string>>{sample.lines}) << sample.text;
    }
}

TEST_F(TextTest, ChoosesTheBreaksANativeReaderExpects)
{
    struct Case
    {
        std::string language;
        std::string text;
        std::vector<std::string> lines;
        /// Lines that the box holds as well, where they are wider than those expected: those of a worse setting.
        std::vector<std::string> alsoFits = {};
    };
    const Case cases[] = {
        // A number stays with its unit, counter or noun.
        {"en",
         "Merging heroes has a 3% chance to gain two levels.",
         {"Merging heroes has a 3% chance", "to gain two levels."}},
        {"en", "Deals 50+1071 damage to every adjacent enemy.", {"Deals 50+1071 damage", "to every adjacent enemy."}},
        {"ko", "영웅을 합성하면 3% 확률로 2레벨이 오릅니다.", {"영웅을 합성하면 3% 확률로", "2레벨이 오릅니다."}},
        {"zh-cn", "获胜后，每持有10枚银币可获得1枚，最多3枚。", {"获胜后，每持有10枚银币", "可获得1枚，最多3枚。"}},
        // A word stays with what it leans on.
        {"en",
         "An excellent choice! If you change your mind, a reset gives all your points back.",
         {"An excellent choice! If you change your mind,", "a reset gives all your points back."}},
        {"ko",
         "이번만 특별히, 먹이에 졸음 약초를 섞어 두었습니다. 멧돼지들이 한결 약해졌습니다!",
         {"이번만 특별히, 먹이에 졸음 약초를 섞어 두었습니다.", "멧돼지들이 한결 약해졌습니다!"}},
        {"ko",
         "든든한 부대로군요! 카드를 누르면 영웅의 정보를 보고 강화할 수도 있습니다.",
         {"든든한 부대로군요! 카드를 누르면", "영웅의 정보를 보고 강화할 수도 있습니다."}},
        {"ja", "召喚した英雄が2%の確率で1レベル高くなる。", {"召喚した英雄が2%の確率で", "1レベル高くなる。"}},
        {"ja",
         "屈強なクマに変身し、受けるダメージを2軽減する。",
         {"屈強なクマに変身し、", "受けるダメージを2軽減する。"}},
        // Lines rather end at a sentence's end or a clause's mark.
        {"ko",
         "지난 전투에서는 누가 가장 활약했을까요? 이 버튼을 눌러 보십시오.",
         {"지난 전투에서는 누가 가장 활약했을까요?", "이 버튼을 눌러 보십시오."}},
        {"ja",
         "24時間以内に1回だけ使えます。アカウントを奪われるおそれがあるため、誰にも教えないでください。",
         {"24時間以内に1回だけ使えます。", "アカウントを奪われるおそれがあるため、", "誰にも教えないでください。"}},
        {"zh-cn", "命中后使敌人灼烧，每秒造成该次伤害的16%", {"命中后使敌人灼烧，", "每秒造成该次伤害的16%"}},
        {"zh-tw", "英雄的攻擊力提升，數值為最大生命值的1%。", {"英雄的攻擊力提升，", "數值為最大生命值的1%。"}},
        {"en",
         "Once upon a time, beyond the mountains, lay the little kingdom of Oxbrell.",
         {"Once upon a time,", "beyond the mountains,", "lay the little kingdom of Oxbrell."}},
        // A number stays with its noun, with the Korean 의 between them, and a noun with the number that it names.
        {"ko",
         "가장 먼 적의 뒤에 나타나 30+260의 피해를 줍니다.",
         {"가장 먼 적의 뒤에 나타나", "30+260의 피해를 줍니다."},
         {"가장 먼 적의 뒤에 나타나 30+260의"}},
        {"en",
         "Merge the two newcomers, then merge your two level 2 heroes into one of level 3.",
         {"Merge the two newcomers,", "then merge your two level 2 heroes", "into one of level 3."}},
        // No last line holds one word, nor in Chinese a character or two.
        {"en",
         "Deals 50+1071 damage to every adjacent enemy.",
         {"Deals 50+1071 damage", "to every", "adjacent enemy."}},
        {"ko",
         "영웅의 공격력이 최대 체력의 1%만큼 증가합니다.",
         {"영웅의 공격력이", "최대 체력의 1%만큼 증가합니다."},
         {"영웅의 공격력이 최대 체력의 1%만큼"}},
        {"zh-tw",
         "鐵匠提供的道具有12%機率提升一階。",
         {"鐵匠提供的", "道具有12%機率提升一階。"},
         {"鐵匠提供的道具有12%機率提升"}},
        // A word that describes a noun stays with it, and an adverb with its verb.
        {"ko",
         "옛날 옛적, 산 너머에 옥스브렐이라는 작은 왕국이 있었습니다.",
         {"옛날 옛적, 산 너머에", "옥스브렐이라는 작은 왕국이 있었습니다."},
         {"옛날 옛적, 산 너머에 옥스브렐이라는 작은"}},
        {"ko",
         "강력한 곰으로 변신하고 받는 피해가 2 감소합니다.",
         {"강력한 곰으로 변신하고", "받는 피해가 2 감소합니다."},
         {"강력한 곰으로 변신하고 받는"}},
        {"zh-cn",
         "每场战斗中，英雄格挡最先受到的1次攻击。",
         {"每场战斗中，", "英雄格挡最先受到的1次攻击。"},
         {"每场战斗中，英雄格挡最先"}},
        {"ko",
         "적중한 적을 불태워 매초 피해의 16%를 입힘",
         {"적중한 적을 불태워", "매초 피해의 16%를 입힘"},
         {"적중한 적을 불태워 매초"}},
        {"ja",
         "賢い王は、戦う前に敵をよく見るものです。",
         {"賢い王は、", "戦う前に敵をよく見るものです。"},
         {"賢い王は、戦う前に敵をよく見るもの"}},
        // A new sentence begins a line, where the box has room for the line more that it may take.
        {"en",
         "Each run costs 5 hearts. They come back by themselves over time.",
         {"Each run costs 5 hearts.", "They come back", "by themselves over time."},
         {"Each run costs 5 hearts. They come"}},
        {"en",
         "The result of your run could not be sent. Please check your connection.",
         {"The result of your run", "could not be sent.", "Please check your connection."},
         {"The result of your run could not be", "sent. Please check your connection."}},
        {"ko",
         "건물을 올리려면 포인트가 필요합니다. 플레이어 레벨이 오를 때마다 하나씩 살 수 있고, 첫 포인트는 무료입니다!",
         {"건물을 올리려면 포인트가 필요합니다.", "플레이어 레벨이 오를 때마다 하나씩 살 수 있고,",
          "첫 포인트는 무료입니다!"},
         {"레벨이 오를 때마다 하나씩 살 수 있고, 첫 포인트는"}},
        {"ko",
         "첫 챕터를 클리어하셨군요, 폐하! 클리어한 챕터는 더 어렵게 다시 도전할 수 있습니다.",
         {"첫 챕터를 클리어하셨군요, 폐하!", "클리어한 챕터는 더 어렵게", "다시 도전할 수 있습니다."},
         {"첫 챕터를 클리어하셨군요, 폐하! 클리어한"}},
        // A list of numbers stays together, and a number leads no "and" nor "a".
        {"en",
         "Tap any hero or monster to see its details. At levels 3, 5 and 7 a hero's skill grows too.",
         {"Tap any hero or monster to see", "its details. At levels 3, 5 and 7", "a hero's skill grows too."},
         {"to see its details. At levels 3,", "5 and 7 a hero's skill grows too."}},
        // A preposition of two words or more stays whole.
        {"en",
         "A key opens one in place of its price.",
         {"A key opens one", "in place of its price."},
         {"A key opens one in place"}},
        // A line rather ends after a clause, a Korean clause that ends in -면 or -고 among them, even where it leaves
        // the line short.
        {"en",
         "In the silence, monsters crept out of the woods, the sands and the snows.",
         {"In the silence,", "monsters crept out of the woods,", "the sands and the snows."},
         {"In the silence, monsters crept out of"}},
        {"ko",
         "아침마다 황금 종이 울리면 어둠은 감히 다가오지 못했습니다.",
         {"아침마다 황금 종이 울리면", "어둠은 감히 다가오지 못했습니다."},
         {"아침마다 황금 종이 울리면 어둠은"}},
        {"ko",
         "탁월한 선택입니다! 마음이 바뀌면 언제든 초기화해서 포인트를 돌려받을 수 있습니다.",
         {"탁월한 선택입니다! 마음이 바뀌면", "언제든 초기화해서 포인트를 돌려받을 수 있습니다."},
         {"탁월한 선택입니다! 마음이 바뀌면 언제든"}},
        {"zh-cn",
         "之后点击卡牌，还能查看英雄详情并进行升级。",
         {"之后点击卡牌，", "还能查看英雄详情并进行升级。"},
         {"之后点击卡牌，还能查看"}},
        // An adverb stays with its verb, and a Chinese 的 with its noun.
        {"ko",
         "전투마다 영웅이 처음 받는 공격 1회를 막습니다.",
         {"전투마다 영웅이", "처음 받는 공격 1회를 막습니다."},
         {"전투마다 영웅이 처음"}},
        {"ja",
         "バトルごとに、最初に受ける攻撃を1回無効化する。",
         {"バトルごとに、", "最初に受ける攻撃を1回無効化する。"},
         {"バトルごとに、最初に"}},
        {"ja",
         "さっきの戦いで一番活躍したのは誰でしょう？",
         {"さっきの戦いで", "一番活躍したのは誰でしょう？"},
         {"さっきの戦いで一番"}},
        {"ja",
         "ボス相手には、もっと良い武器が要りますな……",
         {"ボス相手には、", "もっと良い武器が要りますな……"},
         {"ボス相手には、もっと"}},
        // A new sentence begins a line where the box has room for a third, and 보스를 is no auxiliary of 눌러.
        {"ko",
         "제가 알려 드릴 것은 여기까지입니다. 준비되면 전투 시작을 눌러 보스를 물리치십시오!",
         {"제가 알려 드릴 것은 여기까지입니다.", "준비되면 전투 시작을 눌러", "보스를 물리치십시오!"},
         {"제가 알려 드릴 것은 여기까지입니다. 준비되면"}},
    };
    // Each in a box a little wider than its widest line, where other breaks fit as well.
    for (const Case& sample : cases)
    {
        Speak(sample.language);
        Text& line = Label(R"(fontSize="20" wrap="false")");
        float widest = 0;
        std::vector<std::string> held = sample.lines;
        held.insert(held.end(), sample.alsoFits.begin(), sample.alsoFits.end());
        for (const std::string& text : held)
        {
            line.text = text;
            widest = std::max(widest, line.preferredWidth());
        }
        Text& label = Label("fontSize=\"20\" size=\"" + std::to_string(widest + 4) + " 200\"");
        label.text = sample.text;
        EXPECT_EQ(label.Lines(), std::vector<std::vector<std::string>>{sample.lines}) << sample.text;
    }
}

TEST_F(TextTest, BreaksLabelsAlikeOnceOneOfThemMustWrap)
{
    Speak("ko");
    Text& measure = Label(R"(fontSize="20" wrap="false")");
    measure.text = "사파이어 방패";
    const std::string size = "size=\"" + std::to_string(measure.preferredWidth() + 2) + " 60\"";
    Text& shield = Label(R"(fontSize="20" alike="Names" )" + size);
    Text& sword = Label(R"(fontSize="20" alike="Names" )" + size);
    Text& staff = Label(R"(fontSize="20" alike="Names" )" + size);
    Text& apart = Label(R"(fontSize="20" )" + size);
    shield.text = apart.text = "사파이어 방패";
    sword.text = "자수정 검";
    staff.text = "사파이어 지팡이";
    using Paragraphs = std::vector<std::vector<std::string>>;
    EXPECT_EQ(staff.Lines(), (Paragraphs{{"사파이어", "지팡이"}}));
    EXPECT_EQ(shield.Lines(), (Paragraphs{{"사파이어", "방패"}}));
    EXPECT_EQ(apart.Lines(), (Paragraphs{{"사파이어 방패"}})) << "a label of no group";
    EXPECT_EQ(sword.Lines(), (Paragraphs{{"자수정", "검"}})) << "a name that fits breaks as the others do";

    // Once none of them must wrap, none does.
    staff.text = "사파이어 봉";
    EXPECT_EQ(shield.Lines(), (Paragraphs{{"사파이어 방패"}}));
    staff.text = "사파이어 지팡이";
    staff.node().SetActive(false);
    EXPECT_EQ(shield.Lines(), (Paragraphs{{"사파이어 방패"}})) << "a hidden label counts for nothing";
}

TEST_F(TextTest, BalancesWrappedLinesWithoutAddingOne)
{
    Text& label = Label(R"(fontSize="20" size="121 200" align="top-left")");
    const auto lines = [&](std::string text) {
        label.text = std::move(text);
        return label.Lines();
    };
    using Paragraphs = std::vector<std::vector<std::string>>;
    EXPECT_EQ(lines("一二三四五六七"), (Paragraphs{{"一二三四", "五六七"}}));
    EXPECT_EQ(lines("一二三四五六七八九十一二三\n一"), (Paragraphs{{"一二三四五", "六七八九十", "一二三"}, {"一"}}));
    EXPECT_EQ(lines("aaa bbb ccc dd e"), (Paragraphs{{"aaa bbb", "ccc dd e"}}));
    EXPECT_NEAR(label.preferredHeight(), 48, 0.1f);

    // Korean lines go wider rather than leave one much shorter than the lines beside it, or a last line of one word.
    Speak("ko");
    Text& korean = Label(R"(fontSize="20" size="361 200" align="top-left")");
    korean.text = "계정을 다른 기기로 옮길 이전 코드를 발급할까요? 이전을 마치면 이 기기에서는 로그아웃됩니다.";
    EXPECT_EQ(korean.Lines(), (Paragraphs{{"계정을 다른 기기로 옮길", "이전 코드를 발급할까요? 이전을 마치면",
                                           "이 기기에서는 로그아웃됩니다."}}));
    Speak("en");

    // A word too long for the box breaks, but no word that fits it breaks to narrow the lines.
    Text& narrow = Label(R"(fontSize="20" size="81 200" align="top-left")");
    narrow.text = "Supercalifragilistic tokens here";
    EXPECT_EQ(narrow.Lines(), (Paragraphs{{"Super", "califra", "gilistic", "tokens", "here"}}));
}

TEST_F(TextTest, TakesALineMoreOnlyWhereTheBoxHasRoomForIt)
{
    Text& measure = Label(R"(fontSize="20" wrap="false")");
    measure.text = "Each run costs 5 hearts. They come";
    const std::string width = std::to_string(measure.preferredWidth() + 4);
    // Lines of 24 units: two, and three.
    Text& low = Label(R"(fontSize="20" minFontSize="10" size=")" + width + R"( 48")");
    Text& high = Label(R"(fontSize="20" minFontSize="10" size=")" + width + R"( 72")");
    low.text = high.text = "Each run costs 5 hearts. They come back by themselves over time.";
    using Paragraphs = std::vector<std::vector<std::string>>;
    EXPECT_EQ(low.Lines(), (Paragraphs{{"Each run costs 5 hearts. They come", "back by themselves over time."}}));
    EXPECT_NEAR(low.LinesBox().size().y, 48, 0.1f) << "at its full size";
    EXPECT_EQ(high.Lines(), (Paragraphs{{"Each run costs 5 hearts.", "They come back", "by themselves over time."}}));
    EXPECT_NEAR(high.LinesBox().size().y, 72, 0.1f);
}

TEST_F(TextTest, GivesEachLineThatItDrawsItsBox)
{
    const auto expectBox = [](const Rect& box, Rect expected, std::string_view what) {
        EXPECT_NEAR(box.min.x, expected.min.x, 0.1f) << what;
        EXPECT_NEAR(box.min.y, expected.min.y, 0.1f) << what;
        EXPECT_NEAR(box.max.x, expected.max.x, 0.1f) << what;
        EXPECT_NEAR(box.max.y, expected.max.y, 0.1f) << what;
    };
    // Lines of 24 units and an ideograph 20 wide, in a box whose middle is the node's origin.
    Text& label = Label(R"(fontSize="20" size="120 200")");
    label.text = "一二三四五\n\n一<size=40>二</size>";
    const std::vector<Rect> boxes = label.LineBoxes();
    ASSERT_EQ(boxes.size(), 2u) << "the empty line between draws nothing";
    expectBox(boxes[0], {{-50, 24}, {50, 48}}, "the top line, with the lines in the middle of the box");
    expectBox(boxes[1], {{-30, -48}, {30, 0}}, "as high as its largest glyph, and centred on its own");
    expectBox(label.LinesBox(), {{-50, -48}, {50, 48}}, "all the lines");

    label.alignment = {0, 1};
    expectBox(label.LineBoxes().front(), {{-60, 76}, {40, 100}}, "from the upper-left corner");
    label.text.clear();
    EXPECT_TRUE(label.LineBoxes().empty());
}

TEST_F(TextTest, ShrinksToFitButNoFurtherThanAllowed)
{
    Text& label = Label(R"(text="一二三四五" fontSize="40" wrap="false" size="110 50")");
    EXPECT_TRUE(label.Overflows());
    label.minFontSize = 20;
    EXPECT_FALSE(label.Overflows());
    label.text += "六";
    EXPECT_TRUE(label.Overflows());
}

TEST_F(TextTest, SurvivesBrokenText)
{
    Text& label = Label(R"(size="200 50" outlineWidth="2")");
    for (const std::string& text : {std::string("\xff\xc3<b>\0\r", 7), std::string("<b></b>"), std::string("\n"),
                                    std::string("😀 שלום"), "<size=400>" + std::string(3000, 'W')})
    {
        label.text = text;
        EXPECT_GE(label.preferredHeight(), 0);
        Screenshot::Take();
    }
}

TEST_F(TextTest, FollowsTheLanguageUntilCodeRewritesIt)
{
    Speak("en");
    Text& kept = Label(R"(key="Hello")");
    kept.SetActive(false);
    Text& rewritten = Label(R"(key="Hello")");
    rewritten.text = "42";

    Speak("ja");
    EXPECT_EQ(kept.text, "hello in ja");
    EXPECT_EQ(rewritten.text, "42");
    EXPECT_THROW(Label(R"(key="Helo")"), ContentError);
}

} // namespace
} // namespace ox
