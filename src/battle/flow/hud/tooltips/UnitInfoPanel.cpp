/*
 * Shows a unit's identity, stats, skill and items, and rewrites them at intervals while the panel
 * is open. Show sets the target, places the panel and marks the attack range before the first
 * Reload; Update then counts down to the next Reload, or hides the panel once the target is gone.
 * The range marks live on the board's field grid and are shared with the skill tooltip, which asks
 * this panel to restore them when it closes.
 */
#include "battle/flow/hud/tooltips/UnitInfoPanel.h"

#include "battle/board/Board.h"
#include "battle/board/grid/GridObject.h"
#include "battle/board/grid/UnitGrid.h"
#include "battle/flow/hud/MainUI.h"
#include "battle/flow/hud/UnitPictures.h"
#include "battle/flow/hud/tooltips/ItemInfoPanel.h"
#include "battle/flow/hud/tooltips/SkillInfoPanel.h"
#include "battle/units/GameUnit.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Layout.h"
#include "foundations/common/Colors.h"
#include "foundations/common/text/Localizer.h"
#include "foundations/common/text/TextFormats.h"
#include "foundations/ui/displays/Conditional.h"
#include "foundations/ui/displays/Gauge.h"

#include <algorithm>

namespace ox
{

namespace
{

constexpr float RefreshSeconds = 0.5f;
constexpr Vec2 SizeWithSkill{336, 544};
constexpr Vec2 SizeWithoutSkill{336, 302};
/// Of the panel and the items beside it together.
constexpr float WidthWithItems = 686;
constexpr float PortraitY = -20;

/// From 0: every second level begins a new one.
int TierOf(const GameUnit& unit)
{
    // Levels 1 and 2 give 0, levels 3 and 4 give 1, and level 7 gives 3.
    return (unit.level() - 1) / 2;
}

std::string FormatHp(int hp, int shield)
{
    return shield > 0 ? Format("{0} <color=#FFFFFF>({1})</color>", hp, shield) : ToString(hp);
}

} // namespace

void UnitInfoPanel::MarkRange(const GameUnit& unit, bool skill)
{
    // A unit that stands on any other grid is left unmarked.
    UnitGrid& field = *Board::Instance->fieldGrid;
    if (unit.gridObj->parentGrid == &field)
        field.SetFocus(unit.gridObj->tilePos, &unit, skill);
}

void UnitInfoPanel::Show(GameUnit& target, Vec2 pos)
{
    _target = target.ThisLife();
    SetActive(true);
    Node& panel = rectTransform();
    // Only x is replaced: in a parent 1280 wide it becomes (1280 - 686) / 2 = 297, while y stays
    // as the caller gave it.
    if (!target.items.empty())
        pos.x = (panel.parent()->size().x - WidthWithItems) / 2;
    panel.anchoredPosition = pos;
    panel.SetAsLastSibling();

    // This reads the target, so it has to come after the target is set.
    ShowRange(true, false);
    mpGauge->SetTextFormatFunc([](int mana, int maxMana) { return Format("{0} / {1}", mana, maxMana); });
    Reload();
}

void UnitInfoPanel::Hide()
{
    if (!IsActive())
        return;

    // Without a target and with the panel inactive, the skill tooltip's own Hide, which calls back
    // into ShowRange below, can only clear the marks and not set them again.
    _target = nullptr;
    ShowRange(false, false);
    SetActive(false);
    MainUI::Instance->itemInfoPanel->Hide();
    MainUI::Instance->skillInfoPanel->Hide();
}

void UnitInfoPanel::Update()
{
    // The unit has been merged away, sold or cleared off the board.
    if (!_target || !_target->IsActive())
    {
        Hide();
        return;
    }

    _timeLimit -= Time::deltaTime();
    if (_timeLimit <= 0)
        Reload();
}

void UnitInfoPanel::Reload()
{
    if (!_target || !_target->resUnit)
        return;

    // A Reload from elsewhere restarts the wait too, so the next refresh comes half a second after
    // the latest one.
    _timeLimit = RefreshSeconds;
    ShowIdentity();
    ShowStats();
    ShowSkill();
    ShowItems();
}

void UnitInfoPanel::ShowRange(bool show, bool skill)
{
    // Asking to show while a stage runs clears the marks instead of leaving them.
    if (show && _target && !Board::Instance->isStageStarted())
        MarkRange(*_target, skill);
    else
        Board::Instance->fieldGrid->ClearFocus();
}

void UnitInfoPanel::ShowIdentity()
{
    const GameUnit& unit = *_target;
    nameText->text = unit.resUnit->name();
    levelText->text = ToString(unit.level());
    // TierOf counts from 0 and the group from 1.
    tierCondGroup->SetValue(TierOf(unit) + 1);
    ShowPortrait(*unitImage, *unit.resUnit, PortraitY);

    // The final boss is painted black until the stage starts. The colour is written for every
    // unit, as the same image serves the next target.
    const bool isSecret = unit.finalBoss() && !Board::Instance->isStageStarted();
    unitImage->color = isSecret ? Colors::black : Colors::white;
}

void UnitInfoPanel::ShowStats()
{
    const GameUnit& unit = *_target;
    const int hits = unit.GetAtkCount();
    // Several hits read as "50 X 2"; a single hit is just the number.
    atkText->text = hits > 1 ? Format("{0} X {1}", unit.GetAtk(), hits) : ToString(unit.GetAtk());
    matkText->text = ToString(unit.resSkill ? unit.GetMAtk() : 0);
    // The interval is turned into attacks per second: 0.8 becomes 1.25.
    atkSpeedText->text = Format("{0:0.00}", 1 / unit.attackInterval());

    // The gauge passes only the hit points and their maximum, so the shield is captured by value.
    // The function is therefore set anew at each refresh, or the text would keep an old shield.
    hpGauge->SetTextFormatFunc([shield = unit.shield](int hp, int) { return FormatHp(hp, shield); });
    hpGauge->SetShieldValue(unit.shield);
    hpGauge->Set(unit.hp, unit.maxHp, true);
    mpGauge->Set(unit.mana, unit.maxMana, true);
}

void UnitInfoPanel::ShowSkill()
{
    const ResourceSkill* skill = _target->resSkill;
    rectTransform().sizeDelta = skill ? SizeWithSkill : SizeWithoutSkill;
    skillArea->SetActive(skill != nullptr);
    if (!skill)
        return;

    skillIconImage->sprite = skill->iconSprite();
    skillIconImage->SetNativeSize();
    skillNameText->text = skill->name();
    skillDescText->text = skill->GetDesc(static_cast<float>(_target->GetMAtk()));

    // The last digit of a skill's id is its tier, which an item may raise above the unit's own.
    const int tier = skill->id % 10;
    // A skill whose id ends in 2 is named tier 3. On a unit of level 3, for which TierOf gives 1,
    // it is coloured as raised; on one of level 5 it is not.
    const std::string tierName = Format("{0}{1}", tier + 1, L("Tier"));
    skillTierText->text = tier > TierOf(*_target) ? Utility::Coloring(tierName, Colors::buffed) : tierName;
}

void UnitInfoPanel::ShowItems()
{
    const GameUnit& unit = *_target;
    // Panels without an item are hidden, and items beyond the last panel are not shown.
    for (std::size_t i = 0; i < itemInfoPanels.size(); ++i)
    {
        if (i >= unit.items.size())
        {
            itemInfoPanels[i]->Hide();
            continue;
        }
        // Show puts each panel last among its siblings, so going through the items in order keeps
        // the column in that order too.
        itemInfoPanels[i]->Show(unit.items[i]);
        // Bosses on the enemy team go without the note.
        itemInfoPanels[i]->SetEnemyDesc(unit.team() == Constants::Team::Enemy && unit.boss() == GameUnit::NoBoss);
    }

    // A column that would run off the foot of the screen rises instead.
    Layout::Rebuild(*itemColumn);
    // The height is read after the rebuild, since the items have just changed it. A column 700
    // high beside a panel at y 600 rises by 100; one 500 high stays at 0.
    itemColumn->anchoredPosition.y = std::max(itemColumn->size().y - rectTransform().anchoredPosition.y, 0.0f);
}

void UnitInfoPanel::Bind(Binder& bind)
{
    RectWidget::Bind(bind);
    bind.Field("nameText", nameText);
    bind.Field("levelText", levelText);
    bind.Field("unitImage", unitImage);
    bind.Field("tierCondGroup", tierCondGroup);
    bind.Field("atkText", atkText);
    bind.Field("matkText", matkText);
    bind.Field("atkSpeedText", atkSpeedText);
    bind.Field("hpGauge", hpGauge);
    bind.Field("mpGauge", mpGauge);
    bind.Field("skillArea", skillArea);
    bind.Field("skillIconImage", skillIconImage);
    bind.Field("skillNameText", skillNameText);
    bind.Field("skillTierText", skillTierText);
    bind.Field("skillDescText", skillDescText);
    bind.Field("itemColumn", itemColumn);
    bind.Field("itemInfoPanels", itemInfoPanels);
    bind.Handler("OnClickSkillArea", &UnitInfoPanel::OnClickSkillArea);
}

} // namespace ox
