#pragma once

#include "account/wire/Responses.h"
#include "engine/animation/Animator.h"
#include "engine/core/Callback.h"
#include "engine/graphics/Text.h"
#include "foundations/ui/displays/Conditional.h"

#include <span>
#include <vector>

namespace ox
{

class GachaCard;
class GachaResultItem;

/// The opening of a box: it waits for a tap, bursts open, turns its draws over one by one and ends with all of them
/// side by side. It grants nothing. Until the end the draws are held on the device, to be shown again after a restart.
class GachaPanel : public Component
{
public:
    /// By the last two digits of their shop items. Each has the trigger "TAP", an `AnimationCallback` that its
    /// opening ends with, and an image named "Scroll" for the box's icon.
    std::vector<Ref<Animator>> gachaBoxes;
    /// What is left of a box for the cards to leap from. It is told the box's number.
    Ref<ConditionalImage> openedBox;
    Ref<GachaCard> newUnitCard;
    Ref<GachaCard> unitExpCard;
    Ref<GachaCard> goldCard;
    Ref<GachaCard> cashCard;
    /// Each calls its `AnimationCallback` when the card is to show. The second then hides itself.
    Ref<Animator> cardEffect;
    Ref<Animator> newCardEffect;
    Ref<Node> remainCountBox;
    Ref<Text> remainCountText;
    /// 1 while only a new hero is left.
    Ref<ConditionalGroup> newCondGroup;
    Ref<Node> resultPanel;
    std::vector<Ref<GachaResultItem>> resultItems;

    /// The callback runs when the window is closed.
    void Show(const ResourceShopItem& gacha, GachaResultCollection datas, Callback<> onComplete = {});
    /// Opens the box whose draws are still held, if there is one.
    void ReplayHeld();
    void OnClick();
    void Hide();

    void Bind(Binder& bind) override;

private:
    Animator& curBox() const { return *gachaBoxes.at(_boxIndex); }
    void ClearStage();
    void OpenBox();
    void EndBoxOpen();
    bool SkipCardOpen();
    void ShowNextItem();
    void Reveal(const GachaResult& draw);
    void ShowResult();

    int _boxIndex = 0;
    /// In the order in which they are shown.
    std::vector<GachaResult> _datas;
    /// Those of them that are still hidden.
    std::span<const GachaResult> _remains;
    bool _boxOpening = false;
    bool _boxOpened = false;
    /// One of the boxes that are being opened in a row held a new hero.
    bool _hasNewHero = false;
    Ref<GachaCard> _openedCard;
    Callback<> _onComplete;
};

} // namespace ox
