// Every picture, template, sound and text that the tables or the code name exists.

#include "engine/core/Format.h"
#include "engine/core/Xml.h"
#include "engine/platform/Content.h"
#include "foundations/common/text/Localizer.h"
#include "foundations/common/text/Names.h"
#include "foundations/data/ResourceBuilding.h"
#include "foundations/data/ResourceItem.h"
#include "foundations/data/ResourceManager.h"
#include "foundations/data/ResourceMission.h"
#include "foundations/data/ResourceShopItem.h"
#include "foundations/data/ResourceSkill.h"
#include "foundations/data/ResourceSynergy.h"
#include "foundations/data/ResourceTheme.h"
#include "foundations/data/ResourceUnit.h"
#include "support/EngineFixture.h"
#include "support/Paths.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

namespace ox
{
namespace
{

/// Runs in Korean, where a key that stands in for its text is easy to tell from a real one.
class NamedAssets : public EngineFixture
{
protected:
    NamedAssets()
    {
        ResourceManager::Load();
        Localizer::Instance().Initialize(Localizer::Locale::KR);
    }

    // The localizer is a single shared instance that outlives the fixture, so its Korean texts are
    // cleared before another test runs.
    ~NamedAssets() override { Localizer::Instance().Clear(); }
};

void ExpectText(const std::string& text)
{
    // In UTF-8 every byte of a Korean letter is above 127, while plain ASCII stays below. The byte
    // is taken as unsigned because a signed char could never exceed 127. An empty text fails, as
    // it has no such byte.
    const bool hasHangul = std::ranges::any_of(text, [](unsigned char byte) { return byte > 127; });
    // An underscore hints at a key such as King_1 shown in place of its text, and a brace at a
    // placeholder that was never filled.
    const bool hasKeyOrPlaceholder = text.find_first_of("_{") != std::string::npos;
    EXPECT_TRUE(hasHangul && !hasKeyOrPlaceholder) << "Not a finished text: '" << text << "'";
}

void ExpectSound(const std::string& id)
{
    EXPECT_TRUE(Content::Exists("Audio/Sounds/" + id + ".ogg")) << "No sound " << id;
}

std::set<std::string> TemplateNames()
{
    std::set<std::string> names;
    for (const std::string& file : Content::List("Library", ".xml"))
    {
        const XmlDocument library = Content::ReadXml(file);
        // A template without a name makes value() throw, which fails the test that asked.
        for (XmlElement element : library.root().Children("Template"))
            names.emplace(element.Attribute("name").value());
    }
    return names;
}

void ExpectTemplate(const std::string& name)
{
    // The library is read on the first call only, and the names are then shared by all later
    // checks.
    static const std::set<std::string> names = TemplateNames();
    EXPECT_TRUE(names.contains(name)) << "No template " << name;
}

void ExpectPrefab(const std::string& name)
{
    ExpectTemplate("Prefabs/" + name);
}

std::set<std::string> Captures(const std::string& text, const std::regex& pattern)
{
    // The 1 selects the first group of the pattern instead of the whole match. Going into a set,
    // repeated names collapse into one.
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), std::sregex_token_iterator()};
}

/// What the pattern's group captures anywhere in the game's sources.
std::set<std::string> NamedInCode(const std::regex& pattern)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SourcePath("src")))
    {
        std::ifstream file(entry.path());
        // Directories are listed as well, and the condition ends the loop for them before anything
        // is read. A line with no quote can't name anything, and a line that contains two slashes
        // is passed over whole.
        for (std::string line; entry.is_regular_file() && std::getline(file, line);)
            if (line.find('"') != std::string::npos && line.find("//") == std::string::npos)
                names.merge(Captures(line, pattern));
    }
    return names;
}

TEST_F(NamedAssets, OfUnits)
{
    for (const ResourceUnit* unit : ResourceUnit::GetAll())
    {
        SCOPED_TRACE("Unit " + std::to_string(unit->id));
        ExpectTemplate("Characters/" + unit->prefab);
        EXPECT_TRUE(unit->sprite());
        ExpectText(unit->name());
        if (unit->type == ResourceUnit::Type::Player && unit->visible)
            ExpectText(unit->subName());
        for (const auto& potential : unit->potentials)
            ExpectText(L(potential.desc));
        for (const VisualEffect& effect : unit->effects)
            ExpectPrefab(effect.prefab);
        // A unit that deals no damage needs no sound for its hits.
        if (unit->atk > 0)
            ExpectSound(unit->atkSound);
        // Only units that shoot need a projectile and the sound of firing it.
        if (unit->atkType == ResourceSkill::AtkType::Arrow)
        {
            ExpectPrefab(unit->arrowPrefab);
            ExpectSound(unit->shotSound);
        }
    }
}

TEST_F(NamedAssets, OfSkills)
{
    for (const ResourceSkill* skill : ResourceSkill::GetAll())
    {
        SCOPED_TRACE("Skill " + std::to_string(skill->id));
        EXPECT_TRUE(skill->iconSprite());
        ExpectText(skill->name());
        const std::string description = skill->GetDesc(100);
        ExpectText(description);
        // A value that the skill does not have comes out as -1 between two tags, so that text in
        // the description gives the mistake away.
        EXPECT_EQ(description.find(">-1<"), std::string::npos) << "It quotes a value the skill lacks: " << description;
        ExpectPrefab(skill->arrowPrefab);
        for (const VisualEffect& effect : skill->effects)
            ExpectPrefab(effect.prefab);
        // Passive skills may go without a sound; a HitSound is checked on any skill that has one.
        if (skill->type == ResourceSkill::Type::Active)
            ExpectSound(skill->sound);
        if (skill->HasValue("HitSound"))
            ExpectSound(skill->GetValueText("HitSound"));
    }
}

TEST_F(NamedAssets, OfItems)
{
    for (const ResourceItem* item : ResourceItem::GetAll())
    {
        SCOPED_TRACE("Item " + std::to_string(item->id));
        EXPECT_TRUE(item->iconSprite());
        ExpectText(item->name());
        ExpectText(item->GetDesc());
        for (const FreeValue& option : item->randomOptions)
        {
            SCOPED_TRACE(option.key);
            // Each option is described by itself in a fresh set, so a failure points to one key
            // and can't hide behind the text of another.
            FreeValues alone;
            alone.SetValue(option);
            ExpectText(ResourceItem::GetDesc("", alone, Color::Clear()));
        }
    }
}

TEST_F(NamedAssets, OfThemes)
{
    for (const ResourceTheme* theme : ResourceTheme::GetAll())
    {
        ExpectText(theme->name());
        ExpectPrefab(theme->mapPrefab);
        ExpectPrefab(theme->barricadePrefab);
        // Fog is the one prefab here that a theme may leave empty.
        if (!theme->fogPrefab.empty())
            ExpectPrefab(theme->fogPrefab);
    }
}

TEST_F(NamedAssets, OfEveryChapter)
{
    // Both files are searched as plain text, so it is enough that the name of a chapter's part
    // occurs somewhere in them.
    const std::string home = Content::Read("Library/Lobby/Home.xml");
    const std::string windows = Content::Read("Library/Lobby/Windows.xml");
    for (int theme = 1; theme <= ResourceTheme::MAX_THEME(); ++theme)
    {
        SCOPED_TRACE(Format("Theme {0}", theme));
        for (const char* picture : {"Pictures/Lobby/Theme{0}.svg", "Pictures/Sprites/Boss_Tag_Icon_{0:00}.svg"})
            EXPECT_TRUE(Content::Exists(Format(picture, theme))) << "No " << Format(picture, theme);
        EXPECT_NE(home.find(Format("#Island{0}", theme)), std::string::npos) << "Not on the world map";
        EXPECT_NE(windows.find(Format("#Theme{0}", theme)), std::string::npos) << "Not in the list of themes";
        EXPECT_NE(windows.find(Format("Lobby/Theme{0}", theme)), std::string::npos) << "Not in the news of a chapter";
    }
}

TEST_F(NamedAssets, OfTheLobby)
{
    for (const ResourceShopItem* row : ResourceShopItem::GetAll())
    {
        ExpectText(row->name());
        EXPECT_TRUE(row->iconSprite()) << row->spriteName;
        // Only Gacha rows need the second icon.
        EXPECT_TRUE(row->type != ResourceShopItem::Type::Gacha || row->upIconSprite()) << row->spriteName;
    }
    for (const ResourceBuilding* building : ResourceBuilding::GetAll())
    {
        ExpectText(building->name());
        // Each effect has a short and a long wording, and both must be complete at the highest
        // level.
        for (const auto& effect : building->effects)
            for (bool longVersion : {false, true})
                ExpectText(effect.GetDesc(ResourceBuilding::MaxLevel, longVersion));
    }
    for (const ResourceSynergy* synergy : ResourceSynergy::GetAll())
    {
        ExpectText(synergy->name());
        ExpectText(L(synergy->desc));
        EXPECT_TRUE(synergy->sprite()) << synergy->spriteName;
    }
    for (const ResourceMission* mission : ResourceMission::GetAll())
        ExpectText(mission->GetDesc());
}

TEST_F(NamedAssets, OfTheCode)
{
    // The closing quote must follow a small letter or a digit. A literal like "se_hit_", to which
    // the code adds an ending later, therefore does not count as a sound.
    const auto sounds = NamedInCode(std::regex(R"re("(se_\w*[a-z0-9])")re"));
    // A known sound proves that the search works; if it found nothing, the loop below would pass
    // without a check.
    EXPECT_TRUE(sounds.contains("se_click"));
    for (const std::string& id : sounds)
        ExpectSound(id);

    const std::string table = Content::Read("Datas/Strings.xml");
    // Only calls of L with a single literal are found, as a key put together at run time can't be
    // read from the source. The key is looked up with both its quotes, so King does not pass
    // because of King_1.
    for (const std::string& key : NamedInCode(std::regex(R"re(\bL\("([^"]+)"\))re")))
        EXPECT_NE(table.find("=\"" + key + '"'), std::string::npos) << "No string " << key;
}

TEST_F(NamedAssets, KoreanTitlesPassTheNameCheck)
{
    // The fixture has set Korean, so L returns the Korean titles here.
    for (const char* key : {"King_1", "King_2", "Fortrel_1", "Fortrel_2"})
        EXPECT_TRUE(Utility::CheckName(L(key))) << key;
}

TEST(StringTable, EveryKeyIsWrittenOnceInFiveLanguagesWithTheSamePlaceholders)
{
    // A count's words, "{0|foe|foes}", belong to the language; only the name before the bar must match.
    const std::regex placeholder(R"(\{([^}:|]*))");
    // Captures what follows the first bar: "{0|foe|foes}" gives "foe|foes". One bar left in it
    // means two forms, and two bars mean three.
    const std::regex countWords(R"(\{[^}|]*\|([^}]*)\})");
    const XmlDocument table = Content::ReadXml("Datas/Strings.xml");
    // The views point into the document, so the table has to outlive this set.
    std::set<std::string_view> keys;
    for (XmlElement entry : table.root().Descendants("String"))
    {
        SCOPED_TRACE(entry.file() + ':' + std::to_string(entry.line()));
        // One entry may carry several keys, one in each attribute, and all of them must be unique
        // across the whole table.
        for (const XmlAttribute& key : entry.attributes())
            EXPECT_TRUE(keys.insert(key.value).second) << key.value << " is written twice";

        // English sets the standard. The names are compared as sets, so a language may reorder or
        // repeat its placeholders, but may not drop one or add one.
        const auto english = Captures(entry.Child("EN_US").text(), placeholder);
        for (Localizer::Locale locale : Localizer::LOCALES)
        {
            const std::string text = entry.Child(Localizer::NameOf(locale)).text();
            EXPECT_NE(text, "") << Localizer::NameOf(locale);
            EXPECT_EQ(Captures(text, placeholder), english) << text;
            for (const std::string& forms : Captures(text, countWords))
                EXPECT_TRUE(std::ranges::count(forms, '|') == 1 || std::ranges::count(forms, '|') == 2)
                    << "a count takes one form for one and one for more, and may take one for none first: " << text;
        }
    }
}

// The player is addressed one way in each language, and Chinese and Japanese write an ellipsis as two marks.
TEST(StringTable, EachLanguageKeepsItsOneFormOfAddressAndEllipsis)
{
    // Matches an ellipsis that has no other beside it. In a pair each mark has the other as its
    // neighbour, so a pair does not match.
    const std::regex loneEllipsis("(^|[^…])…([^…]|$)");
    const XmlDocument table = Content::ReadXml("Datas/Strings.xml");
    for (XmlElement entry : table.root().Descendants("String"))
    {
        SCOPED_TRACE(entry.file() + ':' + std::to_string(entry.line()));
        EXPECT_EQ(entry.Child("KR").text().find("당신"), std::string::npos) << "the player is 폐하";
        for (const char* chinese : {"ZH_CH", "ZH_TW"})
        {
            const std::string text = entry.Child(chinese).text();
            EXPECT_EQ(text.find("你"), std::string::npos) << "the player is 您: " << text;
            EXPECT_FALSE(std::regex_search(text, loneEllipsis)) << text;
        }
        EXPECT_FALSE(std::regex_search(entry.Child("JA").text(), loneEllipsis)) << entry.Child("JA").text();
    }
}

} // namespace
} // namespace ox
