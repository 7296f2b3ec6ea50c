#pragma once

#include "account/Price.h"
#include "engine/core/Callback.h"
#include "engine/graphics/Canvas.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "foundations/ui/windows/PopupManager.h"

#include <vector>

namespace ox
{

class SelectExpItem;

/// The window in which the player picks the hero who gets some experience. It sends nothing: whoever opened it makes
/// the request, between `SetLoading(true)` and `SetLoading(false)`.
class SelectExpPanel : public Component, public IClosable
{
public:
    /// Copied into `layout` for each hero.
    Prefab item;
    Ref<Node> layout;
    Ref<CanvasGroup> canvasGroup;
    Ref<Text> expText;
    /// The `ConditionalRoot` of each is 1 once a hero is chosen.
    Ref<Button> confirmButton;
    Ref<Button> buyButton;
    Ref<Button> closeButton;
    Ref<Price> buyButtonPrice;

    /// The callback gets the chosen unit id, at most once. The price is in gold.
    void ShowBuy(int exp, int price, Callback<int> callback);
    void ShowFree(int exp, Callback<int> callback);
    void SetSelect(SelectExpItem& chosen);
    /// True stops all input; false closes the window.
    void SetLoading(bool set);
    /// Closes the window if it is waiting for a choice on behalf of that opener.
    void Withdraw(Owner opener);
    void Hide() { SetActive(false); }
    void Close() override;
    void OnClickClose() { Hide(); }
    void OnClickConfirm();

    void Bind(Binder& bind) override;

private:
    void Show(int exp, Callback<int> callback);
    void ListHeroes();
    void ReloadButtons();

    std::vector<Ref<SelectExpItem>> _items;
    Ref<SelectExpItem> _selected;
    Callback<int> _callback;
    bool _buyMode = false;
};

} // namespace ox
