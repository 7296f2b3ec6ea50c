/*
 * Fills the tooltip from one item and sizes it to what the item has to tell. Show writes the icon,
 * the name, the option rows, the main stat and the tier in that order, and only then lets the
 * fitter and the border work on the finished rows. The tier comes last because its box takes its
 * width from whether the stat box was left active. The overload with a world point fills the panel
 * first and places it afterwards, since keeping it on the screen depends on its size.
 */
#include "battle/flow/hud/tooltips/ItemInfoPanel.h"

#include "battle/flow/hud/tooltips/ItemInfoOptionBox.h"
#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Binder.h"
#include "foundations/common/Colors.h"
#include "foundations/common/Rects.h"
#include "foundations/common/SimpleAssetDB.h"
#include "foundations/common/text/Localizer.h"
#include "foundations/data/ResourceItem.h"
#include "foundations/ui/displays/Conditional.h"
#include "foundations/ui/layout/Border.h"
#include "foundations/ui/layout/Fitters.h"

#include <algorithm>
#include <array>

namespace ox
{

namespace
{

/// A stat that can head an item's tooltip.
struct MainStat
{
    std::string_view key;
    /// The random option that adds to it.
    std::string_view addedKey;
    std::string_view sprite;
    // Written straight after the number, so a value of 12 reads "12%" or plain "12".
    std::string_view unit;
};

/// The first that an item has is shown.
constexpr std::array<MainStat, 4> MainStats{{
    {"Atk", "AddAtk", "StatIcon_01", ""},
    {"MAtkPer", "AddMAtkPer", "StatIcon_02", "%"},
    {"AtkSpeedPer", "AddAtkSpeedPer", "StatIcon_03", "%"},
    {"Shield", "AddShield", "StatIcon_04", ""},
}};

/// From the piece to the panel's corner, in world units.
constexpr Vec2 CornerOffset{5, -18};
constexpr float WeaponTiltDegrees = 45;
/// Beside the stat, and without one.
constexpr Vec2 NarrowTierBox{107, 36};
constexpr Vec2 WideTierBox{216, 36};
/// What the panel needs around its rows, for the note on an enemy's items besides, and for a single row.
constexpr float FrameHeight = 110;
constexpr float EnemyNoteHeight = 30;
constexpr float RowHeight = 37;

} // namespace

// The angle is written for every item, not just for weapons, because an image that showed a weapon
// before would otherwise stay tilted.
void ItemInfoPanel::ShowIcon(Image& image, const ResourceItem& item)
{
    image.sprite = item.iconSprite();
    image.SetNativeSize();
    image.node().localRotation = item.isWeapon() ? WeaponTiltDegrees : 0;
}

int ItemInfoPanel::GetFrame(const ResourceItem& item)
{
    // An item without a "ShowTier" value counts as showing its tier.
    return item.GetValueBool("ShowTier", true) ? item.tier : 0;
}

void ItemInfoPanel::Show(const ItemPtr& item)
{
    ShowIcon(*iconImage, *item->resItem);
    nameText->text = item->resItem->name();
    ShowOptions(*item);
    ShowMainStat(*item);
    ShowTier(*item);

    if (fitter)
        fitter->Fit();
    if (border)
        border->Reload();
    rectTransform().SetAsLastSibling();
    SetActive(true);
}

void ItemInfoPanel::Show(const ItemPtr& item, Vec2 worldPos, Vec2 offset)
{
    Show(item);
    // The corner offset is added before the camera's conversion and the caller's offset after it,
    // so the first is in world units and the second in canvas units.
    const Vec2 corner = Utility::ScaleResolution(Camera::MainView().Point(worldPos + CornerOffset)) + offset;
    rectTransform().anchoredPosition = Utility::ClampResolution(corner, rectTransform().size());
}

void ItemInfoPanel::SetEnemyDesc(bool shown)
{
    if (enemyDesc)
        enemyDesc->SetActive(shown);
    if (!border)
        return;

    // With the note the border is 110 + 30 = 140 and the least height 140 + 37 = 177; without it
    // they are 110 and 147.
    border->border.y = FrameHeight + (shown ? EnemyNoteHeight : 0);
    border->minSize = {0, border->border.y + RowHeight};
    border->Reload();
}

/// Equipment lists its random options; any other item tells what it does.
void ItemInfoPanel::ShowOptions(Item& item)
{
    std::size_t used = 0;
    // Rows are taken in order, and text beyond the last row is dropped.
    const auto addRow = [&](std::string text, bool flashes) {
        if (used < options.size())
            options[used++]->Set(std::move(text), flashes);
    };

    // Tile buffs too: they have no options, and their tooltip would say nothing of what they do.
    if (item.resItem->type != ResourceItem::Type::Equip)
        addRow(item.GetDesc(), false);
    // HasEffect is asked only when the panel lets options flash at all.
    for (Item::Option& option : item.options)
        if (option.isRandomOption)
            addRow(option.GetDesc(option.valueAdded ? Colors::buffed : Colors::white),
                   showOptionEffect && option.HasEffect());

    // Rows left over from an earlier item are hidden here.
    for (std::size_t i = 0; i < options.size(); ++i)
        options[i]->SetActive(i < used);
}

void ItemInfoPanel::ShowMainStat(const Item& item)
{
    // Only the base value counts: an item with nothing but the added option for a stat does not
    // show that stat.
    const auto stat = std::ranges::find_if(MainStats, [&](const MainStat& it) { return item.GetValueInt(it.key) > 0; });
    if (stat == MainStats.end())
    {
        statBox->SetActive(false);
        return;
    }

    const int added = item.GetValueInt(stat->addedKey, 0);
    // The ratio scales the base and the addition together: 30 with 10 added at a ratio of 0.5
    // gives 20.
    const int value = RoundToInt(item.ratio * static_cast<float>(item.GetValueInt(stat->key) + added));
    // A small ratio can round a positive stat down to 0, and then the box is hidden after all.
    statBox->SetActive(value > 0);
    statImage->sprite = SimpleAssetDB::GetSprite(stat->sprite);
    statText->text = Format("{0}{1}", value, stat->unit);
    // Weakness comes before the raise, so a stat with an addition still takes -1 while the ratio
    // is below 1.
    statTextColor->SetValue(item.ratio < 1 ? -1 : added > 0 ? 1 : 0);
}

void ItemInfoPanel::ShowTier(const Item& item)
{
    const int frame = GetFrame(*item.resItem);
    frameImage->SetValue(frame);
    tierText->text = frame > 0 ? Format("{0}{1}", frame, L("Tier")) : L("SpecialItem");
    tierBox->sizeDelta = statBox->IsActive() ? NarrowTierBox : WideTierBox;
}

void ItemInfoPanel::Bind(Binder& bind)
{
    RectWidget::Bind(bind);
    bind.Field("iconImage", iconImage);
    bind.Field("nameText", nameText);
    bind.Field("frameImage", frameImage);
    bind.Field("tierBox", tierBox);
    bind.Field("tierText", tierText);
    bind.Field("statBox", statBox);
    bind.Field("statImage", statImage);
    bind.Field("statText", statText);
    bind.Field("statTextColor", statTextColor);
    bind.Field("options", options);
    bind.Field("showOptionEffect", showOptionEffect);
    bind.Optional("enemyDesc", enemyDesc);
    bind.Optional("fitter", fitter);
    bind.Optional("border", border);
}

} // namespace ox
