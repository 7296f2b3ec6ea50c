/*
 * Holds the level rules and drawing steps that card displays share, as functions that keep no
 * state. IsMaxLevel and IsReady judge a card, and ShowExp turns their answers into a gauge and its
 * look. A gauge needs LabelExp first for its text to follow.
 */
#include "lobby/cards/CardParts.h"

#include "account/player/GameManager.h"
#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "engine/scene/Prefab.h"
#include "foundations/common/Collections.h"
#include "foundations/common/Constants.h"
#include "foundations/common/Rects.h"
#include "foundations/common/text/Localizer.h"
#include "foundations/data/ResourceSynergy.h"
#include "foundations/data/ResourceUnit.h"
#include "foundations/ui/displays/Conditional.h"
#include "foundations/ui/displays/Gauge.h"

namespace ox::CardParts
{

bool IsMaxLevel(const CardData& card)
{
    return card.level >= Constants::UnitMaxLv;
}

bool IsReady(const CardData& card)
{
    // The highest level is ruled out first, so no needed experience is looked up for it.
    return !IsMaxLevel(card) && card.exp >= Constants::GetUnitNeedExp(card.level);
}

void ShowPortrait(Image& image, const ResourceUnit& resUnit, bool own)
{
    image.sprite = resUnit.sprite();
    image.grayscale = !own;
    image.node().anchoredPosition.y = resUnit.GetValueFloat("SpriteOffset", 0);
    Utility::MakeOriginSize(image);
}

void LabelExp(Gauge& gauge)
{
    gauge.SetTextFormatFunc([](int exp, int need) { return need > 0 ? Format("{0}/{1}", exp, need) : L("MaxLevel"); });
}

void ShowExp(Gauge& gauge, ConditionalImage& look, const CardData& card, bool force)
{
    if (IsMaxLevel(card))
    {
        // A need of 0 is what makes LabelExp's text read "MaxLevel" instead of a fraction.
        gauge.Set(1, 0, force);
        return;
    }
    gauge.Set(card.exp, Constants::GetUnitNeedExp(card.level), force);
    look.SetValue(IsReady(card) ? Ready : Collecting);
}

void ShowSynergies(std::vector<Ref<Image>>& icons, Image& original, const ResourceUnit* resUnit)
{
    // The list is emptied before the old icons go, so it holds none of them afterwards, even when
    // there is no hero to draw.
    for (const auto& icon : std::exchange(icons, {}))
        icon->node().Destroy();
    if (!resUnit)
        return;

    for (const ResourceSynergy* synergy : GameManager::Get().GetSynergies())
    {
        if (!Utility::Contains(synergy->units, resUnit->id))
            continue;
        icons.push_back(Prefab(&original.node()).InstantiateActive(original.node().parent()).Get<Image>());
        icons.back()->sprite = synergy->sprite();
    }
}

} // namespace ox::CardParts
