#include "lobby/home/CardPreviewItem.h"

#include "account/player/GameManager.h"
#include "engine/scene/Binder.h"
#include "foundations/common/Rects.h"
#include "foundations/data/ResourceSynergy.h"
#include "foundations/data/ResourceUnit.h"

#include <algorithm>

namespace ox
{

void CardPreviewItem::Set(const ResourceUnit* resUnit)
{
    for (const auto& icon : std::exchange(_synergyIcons, {}))
        icon->node().Destroy();

    unitSprite->SetActive(resUnit != nullptr);
    if (!resUnit)
        return;

    unitSprite->sprite = resUnit->sprite();
    unitSprite->node().anchoredPosition.y = resUnit->GetValueFloat("SpriteOffset", 0);
    Utility::MakeOriginSize(*unitSprite);
    for (const ResourceSynergy* synergy : GameManager::Get().GetSynergies())
        if (std::ranges::count(synergy->units, resUnit->id) > 0)
            AddSynergyIcon(synergy->sprite());
}

void CardPreviewItem::AddSynergyIcon(Picture sprite)
{
    Node& original = synergyIcon->node();
    _synergyIcons.push_back(Prefab(&original).InstantiateActive(original.parent()).Get<Image>());
    _synergyIcons.back()->sprite = sprite;
}

void CardPreviewItem::Bind(Binder& bind)
{
    bind.Field("unitSprite", unitSprite);
    bind.Field("synergyIcon", synergyIcon);
}

} // namespace ox
