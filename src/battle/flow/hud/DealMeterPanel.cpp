/*
 * Keeps one row for each measured unit and orders the rows by the chosen value. `Run` matches the
 * rows to the units and turns on the refresh in `Update`; `Stop` takes a last reading and turns it
 * off. After that the rows hold their sums, so switching between dealt and taken still works on
 * the frozen numbers. Sliding the panel and moving its toggle button are separate from the
 * measuring.
 */
#include "battle/flow/hud/DealMeterPanel.h"

#include "battle/board/Board.h"
#include "battle/flow/hud/DealMeterItem.h"
#include "battle/units/GameUnit.h"
#include "engine/animation/Tweens.h"
#include "engine/graphics/Canvas.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "foundations/common/Collections.h"

namespace ox
{

namespace
{

constexpr float HiddenX = 240;
constexpr float SlideSeconds = 0.4f;
/// From the panel's top or bottom edge.
constexpr float ToggleMargin = 50;
constexpr float ToggleFadeOutSeconds = 0.2f;
constexpr float ToggleFadeInSeconds = 0.4f;

// In test mode the field's units are filtered by team, so that only the player's are ranked.
UnitList MeasuredUnits()
{
    const Board& board = *Board::Instance;
    if (board.isTestMode())
        return board.GetAllFieldUnits([](const GameUnit& unit) { return unit.team() == Constants::Team::Player; });
    return board.fieldUnits;
}

} // namespace

void DealMeterPanel::Awake()
{
    itemPrefab.HideOriginal();
    // No rows exist yet, so the `Refresh` within this call returns at once and only the mode and
    // its two buttons are set.
    ToDamaging();
}

void DealMeterPanel::Update()
{
    if (_run)
        Refresh();
}

void DealMeterPanel::Run()
{
    const UnitList units = MeasuredUnits();
    // Rows whose unit is no longer measured go first. The node is destroyed inside the test
    // because erasing the entry drops only the reference to the row.
    std::erase_if(_items, [&units](const Ref<DealMeterItem>& row) {
        const bool stale = !Utility::Contains(units, row->target);
        if (stale)
            row->node().Destroy();
        return stale;
    });
    for (const Ref<GameUnit>& unit : units)
        AddItem(*unit);
    _run = true;
}

void DealMeterPanel::Stop()
{
    // This must come before the flag is cleared, because `Refresh` samples the units only while
    // `_run` is set.
    Refresh();
    _run = false;
}

DealMeterItem& DealMeterPanel::AddItem(GameUnit& target)
{
    // A unit that already has a row gets it back with its sums zeroed by `Set`, so no unit is
    // listed twice.
    Ref<DealMeterItem> row = Utility::Find(_items, [&target](const auto& other) { return other->target == &target; });
    if (!row)
        row = _items.emplace_back(itemPrefab.InstantiateActive(layout.Get()).Get<DealMeterItem>());
    row->Set(target);
    return *row;
}

void DealMeterPanel::Refresh()
{
    if (_items.empty())
        return;

    if (_run)
        for (const Ref<DealMeterItem>& row : _items)
            row->Sample();

    const auto valueOf = [this](const Ref<DealMeterItem>& row) { return row->GetValue(_isDamage); };
    // Equal values keep their present order, so tied rows do not swap places from frame to frame.
    std::stable_sort(_items.begin(), _items.end(), [&](auto& a, auto& b) { return valueOf(a) > valueOf(b); });
    // After the sort the front row has the highest value, which fills the bar. The floor of 1
    // avoids dividing by zero before any damage: values of 300 and 150 give a full and a half bar,
    // two zeros give empty ones.
    const auto max = static_cast<float>(std::max(valueOf(_items.front()), 1));
    for (int rank = 0; rank < std::ssize(_items); ++rank)
    {
        _items[rank]->UpdateDamage(max, _isDamage);
        _items[rank]->node().SetSiblingIndex(rank);
    }
}

void DealMeterPanel::SetMode(bool isDamage)
{
    _isDamage = isDamage;
    // The button of the current mode is disabled, which leaves only the other one to press.
    damagingButton->interactable = !isDamage;
    damagedButton->interactable = isDamage;
    Refresh();
}

void DealMeterPanel::Slide(bool open)
{
    _opened = open;
    toggleArrow->node().localScale.x = open ? -1 : 1;
    // An earlier slide may still be running, and would pull the panel the other way.
    _openTweener.Kill();
    _openTweener = Tweens::MoveAnchoredX(rectTransform(), open ? 0 : HiddenX, SlideSeconds);
}

void DealMeterPanel::SetToggleButtonPos(bool bottom)
{
    CanvasGroup& group = toggleButton->node().GetOrAdd<CanvasGroup>();
    // Runs between the two fades, while the button is invisible, and reads the panel's height at
    // that moment. The jump itself is therefore not seen.
    const auto move = [this, bottom] {
        toggleButton->node().anchoredPosition = {0, bottom ? ToggleMargin : rectTransform().size().y - ToggleMargin};
    };
    _toggleBtnTweener.Kill();
    _toggleBtnTweener = Sequence(this)
                            .Append(Tweens::Fade(group, 0, ToggleFadeOutSeconds))
                            .AppendCallback(move)
                            .Append(Tweens::Fade(group, 1, ToggleFadeInSeconds));
}

void DealMeterPanel::Bind(Binder& bind)
{
    RectWidget::Bind(bind);
    bind.Field("layout", layout);
    bind.Field("itemPrefab", itemPrefab);
    bind.Field("damagingButton", damagingButton);
    bind.Field("damagedButton", damagedButton);
    bind.Field("toggleButton", toggleButton);
    bind.Field("toggleArrow", toggleArrow);
    bind.Handler("ToDamaging", &DealMeterPanel::ToDamaging);
    bind.Handler("ToDamaged", &DealMeterPanel::ToDamaged);
    bind.Handler("Toggle", &DealMeterPanel::Toggle);
}

} // namespace ox
