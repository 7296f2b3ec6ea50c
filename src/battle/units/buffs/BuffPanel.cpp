/*
 * Keeps the row of buff icons over a unit and animates the row as a whole. AddBuff renews a shown
 * icon or creates one from the prefab; an icon leaves through RemoveBuff, called from outside,
 * from Clear or by its own countdown. View mode and the equip flight both change the scale and the
 * layout's alignment of this same node.
 */
#include "battle/units/buffs/BuffPanel.h"

#include "battle/board/items/Item.h"
#include "battle/units/buffs/Buff.h"
#include "battle/units/buffs/BuffIcon.h"
#include "engine/animation/Tweens.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Layout.h"
#include "foundations/data/ResourceItem.h"

#include <algorithm>

namespace ox
{

namespace
{

constexpr float WeaponTiltDegrees = 45;
constexpr Vec2 UpperLeft{0, 1};
constexpr Vec2 UpperCenter{0.5f, 1};

constexpr float ViewModeScale = 1.2f;
constexpr float ViewModeFillAlpha = 0.7f;
constexpr int ViewModeSortingOrder = 2;

constexpr float FlightScale = 5;
/// Where the flight starts, above the middle of the screen.
constexpr Vec2 FlightStart{0, 100};
constexpr float FlightDelaySeconds = 0.5f;
constexpr float FlightSeconds = 1;
constexpr float CenteredSeconds = 2.5f;
constexpr float FadeInSeconds = 0.5f;
constexpr float FrameDelaySeconds = 1.2f;

// Made transparent at once, so that an image whose fade is delayed stays hidden until then.
Tween FadeIn(Image& image)
{
    image.color.a = 0;
    return Tweens::Fade(image, 1, FadeInSeconds);
}

} // namespace

void BuffPanel::AddBuff(Team team, const Buff& buff)
{
    // The maximum of -1 means that the icon runs no countdown; it stays until it is removed by a
    // call.
    AddBuff(team, buff.type, buff.icon, buff.time, -1, buff.overlap, buff.infinite, buff.item.get());
}

void BuffPanel::AddBuff(Team team, const std::string& type, Picture icon, float time, float maxTime, bool overlap,
                        bool infinite, const Item* item)
{
    using Entrance = BuffIcon::Entrance;
    // Finds the first icon of the type. It is reused unless the buff stacks, and then plays no
    // entrance.
    const auto same = std::ranges::find_if(_buffs, [&](const auto& shown) { return shown->type == type; });
    if (!overlap && same != _buffs.end())
    {
        (*same)->Set(*this, type, icon, time, maxTime, Entrance::None, 0);
        return;
    }

    const Entrance entrance = team == Team::Player  ? Entrance::Pop
                              : team == Team::Enemy ? Entrance::Turn
                                                    : Entrance::None;
    const Ref<BuffIcon> added = buffPrefab.InstantiateActive(&node()).Get<BuffIcon>();
    added->Set(*this, type, icon, time, maxTime, entrance, item && item->resItem->isWeapon() ? WeaponTiltDegrees : 0);
    // A buff without an end has no remaining time to show.
    added->remainImage->SetActive(!infinite);
    _buffs.push_back(added);
}

void BuffPanel::RemoveBuff(Picture icon)
{
    // The picture is the only key. Of two icons with the same one the older goes, which looks the
    // same on screen.
    const auto found =
        std::ranges::find_if(_buffs, [icon](const auto& shown) { return shown->iconImage->sprite == icon; });
    if (found == _buffs.end())
        return;
    // It leaves the layout now, and the scene at the end of the frame.
    (*found)->SetActive(false);
    (*found)->node().Destroy();
    _buffs.erase(found);
}

void BuffPanel::Clear()
{
    // Ends because each pass removes an icon: the picture comes from the first one, so the search
    // finds that one at the latest.
    while (!_buffs.empty())
        RemoveBuff(_buffs.front()->iconImage->sprite);
}

void BuffPanel::SetViewMode(bool set)
{
    // Reaches the icons present at this call. Switching off sets fixed values and does not bring
    // back earlier ones.
    for (const Ref<BuffIcon>& icon : _buffs)
        icon->backgroundFill->color.a = set ? ViewModeFillAlpha : 0;
    node().localScale = Vec2(set ? ViewModeScale : 1);
    gridLayoutGroup->columns = set ? 1 : 0;
    gridLayoutGroup->alignment = set ? UpperCenter : UpperLeft;
    canvas->sortingOrder = set ? ViewModeSortingOrder : 0;
}

void BuffPanel::EquipEffect()
{
    // Ends a flight that is still under way, so that the position read next is the resting place
    // and not a point along the path.
    _flight.Complete();
    const Vec2 home = node().anchoredPosition;
    node().SetPosition(Screen::ToSpaceOf(node(), Screen::size() / 2.0f) + FlightStart);
    node().localScale = Vec2(FlightScale);
    gridLayoutGroup->alignment = UpperCenter;

    // Scale and place run together from 0.5 to 1.5 seconds. The row stays centred until 2.5
    // seconds and then aligns to the upper left again.
    _flight = Sequence(this)
                  .Insert(FlightDelaySeconds, Tweens::Scale(node(), 1, FlightSeconds))
                  .Insert(FlightDelaySeconds, Tweens::MoveAnchored(node(), home, FlightSeconds))
                  .InsertCallback(CenteredSeconds, [this] { gridLayoutGroup->alignment = UpperLeft; });
    for (const Ref<BuffIcon>& icon : _buffs)
    {
        FadeIn(*icon->iconImage);
        // The backgrounds follow from 1.2 to 1.7 seconds, while the pictures are fully visible
        // after 0.5.
        FadeIn(*icon->background).SetDelay(FrameDelaySeconds);
    }
}

void BuffPanel::Bind(Binder& bind)
{
    bind.Field("gridLayoutGroup", gridLayoutGroup);
    bind.Field("canvas", canvas);
    bind.Field("canvasGroup", canvasGroup);
    bind.Field("buffPrefab", buffPrefab);
}

} // namespace ox
