#pragma once

#include "account/Price.h"
#include "engine/ui/Button.h"
#include "foundations/ui/windows/PopupManager.h"
#include "foundations/ui/windows/Waiting.h"

namespace ox
{

/// The window that refills hearts, for a price or, a few times a day, for watching an advert.
class BuyHeartPanel : public Component, public IClosable
{
public:
    Ref<Price> buyPrice;
    Ref<Text> todayRemain;
    Ref<Button> adButton;
    /// The hearts that each way gives.
    Ref<Text> buyAmountText;
    Ref<Text> adAmountText;

    void Show();
    void Hide();
    void Close() override { Hide(); }
    void OnClickBuy();
    void OnClickAdBuy();
    /// Buys that shop item, unless a purchase is on its way.
    void BuyProcess(int id);

    void Bind(Binder& bind) override;

private:
    void ReloadAdvert();
    Task<> Buy(int id, int hearts);

    OneAtATime _purchase;
};

} // namespace ox
