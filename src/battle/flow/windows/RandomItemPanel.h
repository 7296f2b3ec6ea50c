#pragma once

#include "battle/board/items/Item.h"
#include "battle/flow/RunRules.h"
#include "battle/flow/windows/BattleWindow.h"
#include "engine/animation/Tween.h"

#include <array>
#include <span>
#include <vector>

namespace ox
{

class Button;
class ConditionalBase;
class ConditionalRootGroup;
class ItemInfoPanel;
class Text;
struct SaveCraftPopup;

/// The smith: three items roll in like the reels of a slot machine, and the player keeps one. There is no way out but
/// to choose. The offer is drawn and saved before the reels turn, so a resumed run shows the same one.
class RandomItemPanel : public BattleWindow
{
public:
    static constexpr int OfferSize = RunRules::OfferSize;

    Ref<Text> tierText;
    /// The reels. Each has a highlight switch, and children "Icon" and "Frame".
    std::vector<Ref<Button>> buttons;
    Ref<Button> okButton;
    Ref<Button> reRollButton;
    Ref<Text> reRollText;
    /// Switched by the rerolls left.
    Ref<ConditionalBase> rerollGroup;
    /// Switched by the selected reel, -1 for none.
    Ref<ConditionalRootGroup> randomItemCondGroup;
    Ref<ItemInfoPanel> itemInfoPanel;
    Ref<Node> noSelectedObject;
    Ref<ConditionalBase> tierCond;
    Ref<Text> tooltipText;

    /// `tier` is from 1 to 3.
    void Show(int tier);
    void Show(SaveCraftPopup data);
    /// Puts an offer in the saved run, for a window that opens a little later.
    void Draw(int tier);
    /// A negative count stands for what the player's buildings allow. Without `init` nothing is drawn or rolled yet.
    void ShowImpl(int tier, int maxRerollCount, int remainRerollCount, bool init);
    /// Draws the tier of one item of an offer of that tier.
    static int GetItemTier(int tier);

    void OnClickButton(int idx);
    void OnClickInfo(int idx);
    void OnClickOk();
    void ReRolll();

    void Bind(Binder& bind) override;

private:
    static constexpr int NoSelection = -1;

    void SetTerms(int tier, int maxRerollCount, int remainRerollCount);
    const ResourceItem* PickItem(std::span<const int> excepts = {}) const;
    /// An item of another family than these, as long as there is one.
    const ResourceItem* PickOutside(std::span<const int> families) const;
    /// Draws and saves an offer. False when no item suits the run.
    bool SetResult();
    void Save();
    void Init(bool reroll);
    Tween Roll(int idx, int fastRounds);
    void ShowRandomFace(int idx, bool avoidResult);
    void ShowFace(int idx, const ResourceItem& item);
    void StopReel(int idx);
    void Select(int idx);
    void Highlight(int idx, bool on);
    void Report(const Item& chosen) const;

    std::array<Tween, OfferSize> _tweens;
    /// What the reels will stop at.
    std::array<ItemPtr, OfferSize> _items;
    int _rerollMaxCount = 0;
    int _rerollCount = 0;
    int _tier = 1;
    int _selectedIdx = NoSelection;
};

} // namespace ox
