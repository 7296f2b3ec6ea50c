#pragma once

#include "engine/animation/Tween.h"
#include "lobby/cards/CardInfoPanel.h"

namespace ox
{

/// The level-up show. It takes the card window's place with the card as it was, and then brings in the new level, each
/// stat in turn, and the potential that has been unlocked. Its own `cardUpgradeEffect` is itself.
class CardUpgradeEffect : public CardInfoPanel
{
public:
    /// The flashes over the level and over the hero.
    Ref<Image> levelUpEffect;
    Ref<Image> unitEffect;
    /// The flashes of health, attack and magic.
    std::vector<Ref<Image>> statEffects;
    Ref<Button> confirmButton;

    /// The card has its new level already.
    void ShowUpgradeEffect(std::shared_ptr<const CardData> card);
    void OnClickSkip() { _sequence.Complete(); }
    void OnClickConfirm();

    void Bind(Binder& bind) override;

protected:
    void Awake() override { FormatGauge(); }

private:
    struct Stat
    {
        Ref<StatType> row;
        Ref<Image> flash;
        /// At card level 1.
        int base = 0;
    };

    /// In the order of their appearance.
    std::vector<Stat> Stats() const;
    /// The row of the potential that this level unlocks; null when there is none.
    Node* UnlockedPotential() const;

    void Rewind();
    void ShowNewLevel();
    Sequence LevelSequence();
    Sequence StatSequence();
    Sequence PotentialSequence(Node& row);
    Sequence ConfirmSequence();

    Tween _sequence;
};

} // namespace ox
