/*
 * Checks the game's own data tables rather than small made-up ones. One test compares the number
 * of loaded records with the number of elements in each XML file, the other reads every text
 * gathered from the records in each language. Both call ResourceManager::Load first, since the
 * counts and texts come from the loaded tables. A failure here usually points at the data or
 * strings, not at the code.
 */
#include "engine/platform/Content.h"
#include "foundations/common/text/Localizer.h"
#include "foundations/data/ResourceBuilding.h"
#include "foundations/data/ResourceItem.h"
#include "foundations/data/ResourceManager.h"
#include "foundations/data/ResourceMission.h"
#include "foundations/data/ResourceShopItem.h"
#include "foundations/data/ResourceStage.h"
#include "foundations/data/ResourceSynergy.h"
#include "foundations/data/ResourceTheme.h"
#include "foundations/data/ResourceUnit.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

namespace ox
{
namespace
{

using ShippedTablesTest = EngineFixture;

// Each record type brings its own FileName and Tag, so a new table is covered by adding its type
// to the call.
template <class... Record>
void ExpectEveryElementLoaded()
{
    const auto expect = [](int count, std::string_view file, std::string_view tag) {
        // The file is read a second time as plain XML, and matching elements are counted at any
        // depth. A table keeps one record per id, so two elements with one id give a count that is
        // one short.
        const XmlDocument document = Content::ReadXml("Datas/" + std::string(file) + ".xml");
        // Without this an empty file would pass, as 0 equals 0.
        EXPECT_GT(count, 0) << file;
        EXPECT_EQ(count, std::ssize(document.root().Descendants(tag))) << "An id is repeated in " << file;
    };
    (expect(Record::Count(), Record::FileName, Record::Tag), ...);
}

/// Everything that the player reads of the records.
std::vector<std::string> ShownTexts()
{
    std::vector<std::string> texts;
    const auto add = [&](const auto&... text) { (texts.push_back(text), ...); };
    for (const ResourceUnit* unit : ResourceUnit::GetAll())
    {
        add(unit->name());
        // Every unit must have a name, but subname, skill and potentials are asked only of visible
        // player units. The check also guards the use of skill() below.
        if (unit->type != ResourceUnit::Type::Player || !unit->visible)
            continue;
        add(unit->subName(), unit->skill()->name(), unit->skill()->GetDesc(100));
        for (const ResourceUnit::Potential& potential : unit->potentials)
            add(L(potential.desc));
    }
    for (const ResourceItem* item : ResourceItem::GetAll())
        add(item->name(), item->GetDesc());
    for (const ResourceBuilding* building : ResourceBuilding::GetAll())
        for (const ResourceBuilding::Effect& effect : building->effects)
            add(building->name(), effect.GetDesc(1), effect.GetDesc(1, true));
    for (const ResourceShopItem* item : ResourceShopItem::GetAll())
        add(item->name());
    for (const ResourceTheme* theme : ResourceTheme::GetAll())
        add(theme->name());
    for (const ResourceSynergy* synergy : ResourceSynergy::GetAll())
        add(synergy->name(), L(synergy->desc));
    for (const ResourceMission* mission : ResourceMission::GetAll())
        add(mission->GetDesc());
    return texts;
}

TEST_F(ShippedTablesTest, LoadWithoutLosingARecord)
{
    ResourceManager::Load();
    ExpectEveryElementLoaded<ResourceSkill, ResourceUnit, ResourceStage, ResourceItem, ResourceShopItem,
                             ResourceBuilding, ResourceTheme, ResourceSynergy, ResourceMission>();
}

TEST_F(ShippedTablesTest, ReadAsFinishedTextsInEveryLanguage)
{
    ResourceManager::Load();
    // A missing string shows its key, and keys hold an underscore or the word Format, as in
    // ItemName_3; a placeholder left unfilled keeps its braces. The price is that no real text may
    // contain any of these.
    const auto showsKeyOrPlaceholder = testing::ContainsRegex("[_{}]|Format");
    for (const Localizer::Locale locale : Localizer::LOCALES)
    {
        // The locale is switched on the shared Localizer, so the texts are gathered anew after
        // each switch, while the records are loaded once.
        Localizer::Instance().Initialize(locale);
        for (const std::string& text : ShownTexts())
            EXPECT_THAT(text, testing::Not(testing::AnyOf("", showsKeyOrPlaceholder))) << Localizer::NameOf(locale);
    }
}

} // namespace
} // namespace ox
