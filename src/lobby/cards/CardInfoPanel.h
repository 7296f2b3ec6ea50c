#pragma once

#include "engine/core/Task.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "foundations/data/CardData.h"
#include "foundations/ui/windows/PopupManager.h"

#include <memory>
#include <vector>

namespace ox
{

class Button;
class CardUpgradeEffect;
class ConditionalImage;
class Gauge;
class Price;
class ResourceUnit;
class SkillInfoPanel;
class StatType;

/// The card window: a hero's level, stats, skill and potentials, and the button that buys the next level.
class CardInfoPanel : public Component, public IClosable
{
public:
    Ref<Image> unitSprite;
    Ref<Text> nameText;
    Ref<Text> subnameText;
    Ref<Text> levelText;
    Ref<Node> levelBox;
    Ref<Gauge> expGauge;
    /// Takes a `CardParts::GaugeLook`.
    Ref<ConditionalImage> gauge;
    Ref<StatType> atkBox;
    Ref<StatType> matkBox;
    Ref<StatType> hpBox;
    /// A row for each potential: the parent of its two texts.
    std::vector<Ref<Text>> potentialLevel;
    std::vector<Ref<Text>> potentialOption;
    /// The card window's content, which makes way for the level-up show.
    Ref<CanvasGroup> main;
    Ref<CardUpgradeEffect> cardUpgradeEffect;

    // The level-up show has none of these.
    Ref<StatType> atkSpeedBox;
    Ref<SkillInfoPanel> skillInfoPanel;
    /// Shown for a hero that the player does not own.
    Ref<Node> noUnitBox;
    Ref<Button> upgradeButton;
    Ref<Price> levelUpPrice;
    /// Keeps a tap that just misses the upgrade button from closing the window.
    Ref<Node> closeBlock;

    const ResourceUnit* resUnit = nullptr;
    std::shared_ptr<const CardData> cardData;

    /// Does nothing for a card of an unknown hero.
    void Show(std::shared_ptr<const CardData> card, bool own);
    /// With `levelUp` it hands over to the level-up show, which has it redrawn when it ends.
    void Reload(bool levelUp = false);
    void ReloadLevelUp() { Reload(true); }
    /// Refused from the tap on the upgrade button until the show has been confirmed.
    void Hide();
    void Close() override;

    void OnClickUpgrade();
    /// In development mode: grants the hero, or some experience.
    Task<> OnDevClick();

    void Bind(Binder& bind) override;

protected:
    void Awake() override;

    /// Draws what the window and the show have in common. False for a card of an unknown hero.
    bool Present(std::shared_ptr<const CardData> card, bool own);
    void FormatGauge();

private:
    void ShowLevel();
    void ShowStats();
    void ShowStat(StatType& row, int base, const std::string& format) const;
    void ShowPotentials();
    void ShowSkill();
    void ShowUpgradeOffer(bool shown);
    bool IsUpgrading() const;

    bool _ownCard = false;
    /// An upgrade is waiting for its answer.
    bool _loading = false;
};

} // namespace ox
