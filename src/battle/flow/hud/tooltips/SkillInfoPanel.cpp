/*
 * Shows a skill's icon, name, description and, where there is a text for it, mana cost. Show also
 * remembers the caster, so that ShowRange can mark the skill's reach, and Hide hands the marks
 * back to the unit panel.
 */
#include "battle/flow/hud/tooltips/SkillInfoPanel.h"

#include "battle/board/Board.h"
#include "battle/flow/hud/tooltips/UnitInfoPanel.h"
#include "battle/units/GameUnit.h"
#include "engine/core/Format.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Binder.h"
#include "foundations/common/text/Localizer.h"

namespace ox
{

void SkillInfoPanel::Set(const ResourceSkill& resSkill, int mana, float matk)
{
    iconImage->sprite = resSkill.iconSprite();
    iconImage->SetNativeSize();
    nameText->text = resSkill.name();
    descText->text = resSkill.GetDesc(matk);
    if (manaText)
        manaText->text = Format("{0} {1}", L("Mana"), mana);
}

void SkillInfoPanel::Show(const ResourceSkill& resSkill, Vec2 pos, GameUnit& from)
{
    _from = from.ThisLife();
    SetActive(true);
    rectTransform().anchoredPosition = pos;
    rectTransform().SetAsLastSibling();
    Set(resSkill, from.resUnit->mana, static_cast<float>(from.GetMAtk()));
    ShowRange(true);
}

void SkillInfoPanel::Hide()
{
    // Hiding a closed panel must not touch the marks, which may belong to the unit panel by then.
    if (!IsActive())
        return;

    ShowRange(false);
    SetActive(false);
}

void SkillInfoPanel::ShowRange(bool show)
{
    // A request to show during a stage also ends in the second branch, which restores the attack
    // range if the unit panel is open and clears the marks if not.
    if (show && _from && !Board::Instance->isStageStarted())
        UnitInfoPanel::MarkRange(*_from, true);
    else if (UnitInfoPanel::Instance)
        UnitInfoPanel::Instance->ShowRange(UnitInfoPanel::Instance->IsActive(), false);
}

void SkillInfoPanel::Bind(Binder& bind)
{
    RectWidget::Bind(bind);
    bind.Field("iconImage", iconImage);
    bind.Field("nameText", nameText);
    bind.Field("descText", descText);
    bind.Optional("manaText", manaText);
}

} // namespace ox
