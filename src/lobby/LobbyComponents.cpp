/*
 * Registers the lobby's component types, each under a string equal to its class name.
 * `RegisterLobbyComponents` is the way in and runs four groups, split roughly by screen. A new
 * component needs its header above and a line in one of the groups.
 */
#include "lobby/LobbyComponents.h"

#include "engine/scene/Components.h"
#include "engine/scene/Scene.h"
#include "lobby/ArchivePanel.h"
#include "lobby/Scene_Lobby.h"
#include "lobby/bars/BottomPanel.h"
#include "lobby/bars/TopPanel.h"
#include "lobby/buildings/BuildingInfoPanel.h"
#include "lobby/buildings/BuildingInfoPanel_old.h"
#include "lobby/buildings/BuildingItem.h"
#include "lobby/buildings/BuildingPanel.h"
#include "lobby/cards/CardUpgradeEffect.h"
#include "lobby/cards/StatType.h"
#include "lobby/cards/UnitCard.h"
#include "lobby/deck/DeckPanel.h"
#include "lobby/deck/UnitCardMenu.h"
#include "lobby/home/CardPreviewItem.h"
#include "lobby/home/ChapterGaugePanel.h"
#include "lobby/home/NewChapterPanel.h"
#include "lobby/home/SelectThemePanel.h"
#include "lobby/home/WorldPanel.h"
#include "lobby/shop/BuyConfirmPanel.h"
#include "lobby/shop/BuyHeartPanel.h"
#include "lobby/shop/GachaCard.h"
#include "lobby/shop/GachaItem.h"
#include "lobby/shop/GachaPanel.h"
#include "lobby/shop/GachaResultItem.h"
#include "lobby/shop/ShopPanel.h"

namespace ox
{

namespace
{

using Components::Register;

// The strings are not tied to the classes by the compiler: renaming a class leaves its string as
// it was, so the two have to be kept in step by hand.
void RegisterFrame()
{
    Register<Scene_Lobby>("Scene_Lobby");
    // Not a component: this hands the scene system a function of the lobby scene, filed under the
    // scene's name.
    Scene::SetHerald(SceneName::Lobby, &Scene_Lobby::ForeseeFirstView);
    // Has no header of its own name above, and neither do some others, such as `GetMoneyEffect`
    // and `ShopItem`. They are declared in one of the other headers, so check for such types
    // before removing an include.
    Register<ScreenScroller>("ScreenScroller");
    Register<TopPanel>("TopPanel");
    Register<BottomPanel>("BottomPanel");
    Register<GetMoneyEffect>("GetMoneyEffect");
    Register<ArchivePanel>("ArchivePanel");
    // `ArchivePanel` binds a field of this type, so it is registered although its `Reload` is
    // empty.
    Register<MyInfoTab>("MyInfoTab");
}

void RegisterHome()
{
    Register<WorldPanel>("WorldPanel");
    Register<CardPreviewItem>("CardPreviewItem");
    Register<ChapterGaugePanel>("ChapterGaugePanel");
    Register<NewChapterPanel>("NewChapterPanel");
    Register<SelectThemePanel>("SelectThemePanel");
}

void RegisterDeckAndBuildings()
{
    Register<UnitCard>("UnitCard");
    Register<DraggableUnitCard>("DraggableUnitCard");
    Register<UnitCardMenu>("UnitCardMenu");
    Register<DeckPanel>("DeckPanel");
    Register<CardInfoPanel>("CardInfoPanel");
    Register<CardUpgradeEffect>("CardUpgradeEffect");
    Register<StatType>("StatType");
    Register<BuildingPanel>("BuildingPanel");
    Register<BuildingItem>("BuildingItem");
    Register<BuildingInfoPanel>("BuildingInfoPanel");
    // A class of its own beside `BuildingInfoPanel`, with its own string, so neither registration
    // stands in for the other.
    Register<BuildingInfoPanel_old>("BuildingInfoPanel_old");
}

void RegisterShop()
{
    Register<ShopPanel>("ShopPanel");
    Register<ShopItem>("ShopItem");
    Register<GachaItem>("GachaItem");
    Register<BuyConfirmPanel>("BuyConfirmPanel");
    Register<BuyGachaConfirmPanel>("BuyGachaConfirmPanel");
    Register<GachaPanel>("GachaPanel");
    Register<GachaCard>("GachaCard");
    Register<GachaResultItem>("GachaResultItem");
    Register<BuyHeartPanel>("BuyHeartPanel");
}

} // namespace

// The groups are local to this source file, so a new one takes effect only when it is called here.
// They pass nothing to each other.
void RegisterLobbyComponents()
{
    RegisterFrame();
    RegisterHome();
    RegisterDeckAndBuildings();
    RegisterShop();
}

} // namespace ox
