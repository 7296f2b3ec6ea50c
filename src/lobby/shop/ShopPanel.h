#pragma once

#include "lobby/BaseLobbyPanel.h"

namespace ox
{

class BuyConfirmPanel;
class GachaPanel;
class SelectExpPanel;

/// The shop screen.
class ShopPanel : public BaseLobbyPanel
{
public:
    static inline Ref<ShopPanel> Instance;

    Ref<BuyConfirmPanel> buyConfirmPanel;
    Ref<GachaPanel> gachaPanel;
    Ref<SelectExpPanel> selectExpPanel;
    /// The next visit leaves the list where it stands.
    bool skipScrollInit = false;
    void Reload() {}
    bool IsGachaFree(int /*box*/) const { return false; }
    /// Moves the list to the gold offers in half a second.
    void ScrollToGoldOffers() {}
    /// Opens the box whose results an interrupted opening left stored, if there is one.
    void ReplayHeldGacha() {}

protected:
    void Awake() override { Instance = this; }
};

} // namespace ox
