#pragma once

#include "engine/core/Callback.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "foundations/data/CardData.h"

#include <memory>
#include <vector>

namespace ox
{

class ConditionalImage;
class Gauge;
class ResourceUnit;

/// A hero card: picture, name, level, experience and synergies. The template "Cards/UnitCard" lays it out. It redraws
/// itself whenever a card or the deck changes.
class UnitCard : public Component
{
public:
    using ClickCallback = Callback<UnitCard&>;

    /// Absent from a view that shows the hero in another way.
    Ref<Image> unitSprite;
    Ref<Text> nameText;
    Ref<Text> levelText;
    Ref<Node> levelBox;
    Ref<Gauge> expGauge;
    /// Takes a `CardParts::GaugeLook`.
    Ref<ConditionalImage> gaugeCond;
    /// Shown while it holds no card.
    Ref<Node> emptyObject;
    /// Copied for each synergy; optional.
    Ref<Image> synergyIcon;

    /// Null while it holds no card.
    std::shared_ptr<const CardData> cardData;

    bool Holds(int unitId) const { return cardData && cardData->unitId == unitId; }

    /// `usingCard` marks a card of the collection whose hero is in the deck. A card of an unknown hero counts as none.
    virtual void Set(std::shared_ptr<const CardData> card, ClickCallback onClick = {}, bool own = true,
                     bool usingCard = false);
    virtual void Reload();
    void OnClick() { _onClickCallback(*this); }

    void Bind(Binder& bind) override;

protected:
    void Awake() override { Prepare(); }

    /// Keeps what `Set` was given. Returns the hero's record; null for no card.
    const ResourceUnit* Take(std::shared_ptr<const CardData> card, ClickCallback onClick, bool own, bool usingCard);

    bool _usingCard = false;
    bool _ownCard = true;

private:
    /// Runs once, at creation or at the first `Set` of a view that has never been active.
    void Prepare();

    std::vector<Ref<Image>> _synergyIcons;
    ClickCallback _onClickCallback;
    bool _awaked = false;
};

} // namespace ox
