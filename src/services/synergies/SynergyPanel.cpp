/*
 * Lists the deck's synergies as items and describes the one that is clicked. SynergyPanel rebuilds
 * its items on enabling and on each DeckChange, and gives each a callback that leads to
 * OnClickSynergy. That places the info window and shows it, and the window closes itself in
 * Update.
 */
#include "services/synergies/SynergyPanel.h"

#include "account/player/GameManager.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Input.h"
#include "foundations/common/Nodes.h"
#include "foundations/common/text/Localizer.h"
#include "foundations/data/ResourceSynergy.h"

namespace ox
{

void SynergyItem::Set(const ResourceSynergy& synergy, Callback<SynergyItem&> onClick)
{
    // Only the address is kept, so the synergy must outlive the item.
    _synergy = &synergy;
    _onClickCallback = std::move(onClick);
    icon->sprite = synergy.sprite();
    nameText->text = synergy.name();
}

void SynergyItem::Bind(Binder& bind)
{
    bind.Field("icon", icon);
    bind.Field("nameText", nameText);
    bind.Handler("OnClick", &SynergyItem::OnClick);
}

void SynergyInfoPanel::Show(const ResourceSynergy& synergy)
{
    SetActive(true);
    descIcon->sprite = synergy.sprite();
    descText->text = L(synergy.desc);
}

void SynergyInfoPanel::Update()
{
    // A press on the description itself leaves it open.
    if (Input::PointerWentDown() && !Utility::IsPointerOverChildOf(node()))
        SetActive(false);
}

void SynergyInfoPanel::Bind(Binder& bind)
{
    bind.Field("descIcon", descIcon);
    bind.Field("descText", descText);
}

void SynergyPanel::Awake()
{
    // The original serves only as a pattern for the copies made in Reload.
    itemPrefab.HideOriginal();
    synergyInfo->SetActive(false);
    GameManager::Get().Subscribe(GameManager::CallbackType::DeckChange, this, [this] { Reload(); });
}

void SynergyPanel::Reload()
{
    // The member is emptied before the nodes are destroyed, so it never holds items that are gone.
    for (const auto& item : std::exchange(_currentSynergies, {}))
        item->node().Destroy();

    for (const ResourceSynergy* synergy : GameManager::Get().GetSynergies())
    {
        _currentSynergies.push_back(itemPrefab.InstantiateActive(grid.Get()).Get<SynergyItem>());
        _currentSynergies.back()->Set(*synergy, {this, [this](SynergyItem& item) { OnClickSynergy(item); }});
    }
    noSynergy->SetActive(_currentSynergies.empty());
}

/// The window leans towards the item's side of the grid.
void SynergyPanel::OnClickSynergy(const SynergyItem& item)
{
    Vec3 place = synergyInfo->node().localPosition();
    // An item at x = 300 among 3 puts the window at 100; y and z stay as they were. The lower
    // bound of 1 rules out a division by 0.
    place.x = item.node().localPosition().x / static_cast<float>(std::max<std::size_t>(_currentSynergies.size(), 1));
    synergyInfo->node().SetLocalPosition(place);
    synergyInfo->Show(*item.synergy());
}

void SynergyPanel::Bind(Binder& bind)
{
    bind.Field("noSynergy", noSynergy);
    bind.Field("grid", grid);
    bind.Field("itemPrefab", itemPrefab);
    bind.Field("synergyInfo", synergyInfo);
}

} // namespace ox
