/*
 * Puts titles behind names and builds the record that stands in before the server's arrives.
 */
#include "account/player/PlayerData.h"

#include "engine/core/Format.h"
#include "foundations/common/text/Localizer.h"
#include "foundations/data/ResourceBuilding.h"
#include "foundations/data/ResourceUnit.h"

namespace ox
{

std::string TitledName(const std::string& name, std::string_view titleKey, int title)
{
    if (Localizer::Instance().currentLocale() != Localizer::Locale::KR)
        return name;
    const std::string key = Format(titleKey, title);
    const std::string text = L(key);
    // A lookup that gives back the key itself found no text, so the name stays without a title.
    return text == key ? name : name + text;
}

PlayerData PlayerData::Starting()
{
    PlayerData data;
    std::vector<int> heroes =
        ResourceUnit::GetAllID([](const ResourceUnit& unit) { return unit.type == ResourceUnit::Type::Player; });
    for (const int id : heroes)
        data.cards.push_back(std::make_shared<CardData>(id, 1, 0));

    // Cuts or pads the list to the deck's size: four heroes would be followed by two empty slots.
    // It must come after the cards are made, or heroes past the sixth would get none.
    heroes.resize(DeckSize, EmptySlot);
    data.deckInfos.fill({heroes});

    for (const int id : ResourceBuilding::GetAllID())
        data.buildings.push_back({.buildingId = id});
    return data;
}

std::string PlayerData::name() const
{
    return TitledName(model.name, KingTitleKey, model.kingPostfix);
}

std::string PlayerData::fortrelName() const
{
    return TitledName(model.fortrelName, FortrelTitleKey, model.fortrelPostfix);
}

} // namespace ox
