/*
 * Shows the portrait and synergy icons of one deck slot; a null unit hides the portrait, which is
 * redrawn only when there is a unit.
 */
#include "lobby/home/CardPreviewItem.h"

#include "engine/scene/Binder.h"
#include "lobby/cards/CardParts.h"

namespace ox
{

void CardPreviewItem::Set(const ResourceUnit* resUnit)
{
    CardParts::ShowSynergies(_synergyIcons, *synergyIcon, resUnit);
    unitSprite->SetActive(resUnit != nullptr);
    if (resUnit)
        CardParts::ShowPortrait(*unitSprite, *resUnit);
}

void CardPreviewItem::Bind(Binder& bind)
{
    bind.Field("unitSprite", unitSprite);
    bind.Field("synergyIcon", synergyIcon);
}

} // namespace ox
