/*
 * Shows one owned hero with level and experience, and passes a click on to the panel.
 */
#include "services/experience/SelectExpItem.h"

#include "account/player/GameManager.h"
#include "engine/core/Format.h"
#include "engine/scene/Binder.h"
#include "foundations/common/Constants.h"
#include "foundations/data/ResourceUnit.h"
#include "lobby/bars/Gauges.h"
#include "services/experience/SelectExpPanel.h"

namespace ox
{

void SelectExpItem::Set(SelectExpPanel& panel, int unitID)
{
    _panel = &panel;
    _unitID = unitID;
    // The card is used without a test, so the hero must be owned; the panel lists only such
    // heroes.
    const auto card = GameManager::Get().GetCard(unitID);
    unitSprite->sprite = ResourceUnit::Get(unitID)->sprite();
    unitSprite->SetNativeSize();
    levelText->text = ToString(card->level);
    ShowCount(*expGauge, card->exp, Constants::GetUnitNeedExp(card->level), true);
    SetSelected(false);
}

void SelectExpItem::OnClick()
{
    // The row does not mark itself: the panel does, as it must also unmark the row chosen before.
    _panel->SetSelect(*this);
}

void SelectExpItem::Bind(Binder& bind)
{
    bind.Field("unitSprite", unitSprite);
    bind.Field("levelText", levelText);
    bind.Field("expGauge", expGauge);
    bind.Field("selected", selected);
    bind.Handler("OnClick", &SelectExpItem::OnClick);
}

} // namespace ox
