/*
 * Shows one building in a lobby window, with the points left to spend and the long text of each
 * effect. `Show` notes the id, opens the window and builds the card, then leaves the rest to
 * `Reload`, which can be called again after a level change. Opening and closing both go through
 * the lobby scene.
 */
#include "lobby/buildings/BuildingInfoPanel.h"

#include "account/player/GameManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Format.h"
#include "engine/scene/Binder.h"
#include "foundations/common/Nodes.h"
#include "foundations/data/ResourceBuilding.h"
#include "lobby/Scene_Lobby.h"
#include "lobby/buildings/BuildingItem.h"
#include "lobby/buildings/BuildingPanel.h"

namespace ox
{

namespace
{

/// The altar's card grows downwards to hold the long texts; in canvas units.
constexpr float AltarHeight = 650;

} // namespace

void BuildingInfoPanel::Show(int id)
{
    _id = id;
    Scene_Lobby::Instance->OpenWindow(*this);
    buildingItem->Init(id);
    // Drawn once without animation, so that the animated redraw in `Reload` finds the level
    // unchanged and opening the window plays no climb. Later level changes do animate.
    buildingItem->Reload();
    // The altar is null when the building has no template. Only the height changes; the card keeps
    // its width.
    if (Node* card = buildingItem->altar ? Utility::Search(buildingItem->altar->node(), "Altar") : nullptr)
        card->SetSize({card->size().x, AltarHeight});
    Reload();
}

void BuildingInfoPanel::Reload()
{
    const int remain = GameManager::Get().data.remainBuildingPoint;
    pointText->text = ToString(remain);
    BuildingPanel::ShowLevel(*pointFlame, remain);
    buildingItem->Reload(true);
    buildingItem->SetUpgradable(remain > 0);

    const ResourceBuilding* record = ResourceBuilding::Get(_id);
    const int level = buildingItem->level();
    for (int i = 0; i < std::ssize(descTextLong); ++i)
    {
        // Texts beyond the building's effects are blanked, as are all of them when it has no
        // record.
        const bool exists = record && i < std::ssize(record->effects);
        descTextLong[i]->text = exists ? record->effects[i].GetDesc(level, true) : "";
        descTextLong[i]->color = BuildingItem::EffectColor(i, level);
    }
}

void BuildingInfoPanel::Hide()
{
    Scene_Lobby::Instance->CloseWindow(*this);
}

void BuildingInfoPanel::Bind(Binder& bind)
{
    bind.Field("buildingItem", buildingItem);
    bind.Field("pointFlame", pointFlame);
    bind.Field("pointText", pointText);
    bind.Field("descTextLong", descTextLong);
    bind.Handler("Hide", &BuildingInfoPanel::Hide);
}

} // namespace ox
