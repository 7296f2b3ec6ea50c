/*
 * Fills one hero card view and keeps it current. Set stores the card through Take and draws the
 * name and portrait; Reload draws what can change later, and also runs from the GameManager
 * callbacks that Prepare subscribes to. Without a card, or with an unknown hero, cardData is null
 * and emptyObject shows.
 */
#include "lobby/cards/UnitCard.h"

#include "account/player/GameManager.h"
#include "engine/core/Format.h"
#include "engine/scene/Binder.h"
#include "foundations/data/ResourceUnit.h"
#include "foundations/ui/displays/Conditional.h"
#include "foundations/ui/displays/Gauge.h"
#include "lobby/cards/CardParts.h"

namespace ox
{

void UnitCard::Prepare()
{
    if (std::exchange(_awaked, true))
        return;

    using enum GameManager::CallbackType;
    for (const auto change : {CardExp, CardLevelUp, DeckChange})
        GameManager::Get().Subscribe(change, this, [this] { Reload(); });

    // Experience of 3 with a need of 8 reads "3/8"; a need of 0 reads "MAX".
    expGauge->SetTextFormatFunc([](int exp, int need) { return need > 0 ? Format("{0}/{1}", exp, need) : "MAX"; });
    if (synergyIcon)
        synergyIcon->SetActive(false);
}

const ResourceUnit* UnitCard::Take(std::shared_ptr<const CardData> card, ClickCallback onClick, bool own,
                                   bool usingCard)
{
    Prepare();
    const ResourceUnit* resUnit = card ? ResourceUnit::Get(card->unitId) : nullptr;
    cardData = resUnit ? std::move(card) : nullptr;
    _ownCard = own;
    _usingCard = usingCard;
    emptyObject->SetActive(!cardData);

    if (resUnit)
    {
        // An empty card keeps its earlier callback, so a tap on it can arrive with a null
        // cardData.
        _onClickCallback = std::move(onClick);
        nameText->text = resUnit->name();
        // Forced, so that a newly set card starts at its own amount; the unforced call in Reload
        // is there to animate later changes.
        CardParts::ShowExp(*expGauge, *gaugeCond, *cardData, true);
    }
    return resUnit;
}

void UnitCard::Set(std::shared_ptr<const CardData> card, ClickCallback onClick, bool own, bool usingCard)
{
    if (const ResourceUnit* resUnit = Take(std::move(card), std::move(onClick), own, usingCard))
        CardParts::ShowPortrait(*unitSprite, *resUnit, own);
    Reload();
}

void UnitCard::Reload()
{
    // Comes before the null check, so it runs for an empty card too.
    if (synergyIcon)
        CardParts::ShowSynergies(_synergyIcons, *synergyIcon, cardData ? ResourceUnit::Get(cardData->unitId) : nullptr);
    if (!cardData)
        return;

    levelBox->SetActive(_ownCard);
    expGauge->SetActive(_ownCard);
    levelText->text = ToString(cardData->level);
    CardParts::ShowExp(*expGauge, *gaugeCond, *cardData, false);
}

void UnitCard::Bind(Binder& bind)
{
    bind.Optional("unitSprite", unitSprite);
    bind.Field("nameText", nameText);
    bind.Field("levelText", levelText);
    bind.Field("levelBox", levelBox);
    bind.Field("expGauge", expGauge);
    bind.Field("gaugeCond", gaugeCond);
    bind.Field("emptyObject", emptyObject);
    bind.Optional("synergyIcon", synergyIcon);
    bind.Handler("OnClick", &UnitCard::OnClick);
}

} // namespace ox
