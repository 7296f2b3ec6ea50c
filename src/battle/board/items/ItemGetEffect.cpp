/*
 * Flies a dropped item's icon up while it flashes, then bursts and fades it. Init starts two
 * tweens side by side: the move ends in Burst, and the flash ends by destroying the node.
 */
#include "battle/board/items/ItemGetEffect.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/Binder.h"
#include "foundations/common/SimpleAssetDB.h"
#include "foundations/data/ResourceItem.h"
#include "foundations/ui/sprites/SpriteFlash.h"

namespace ox
{
namespace
{

constexpr float FlightDistance = 30;
constexpr float FlightSeconds = 0.7f;
constexpr float FadeSeconds = 0.3f;
constexpr Vec3 BurstOffset{0, 15, -1};

} // namespace

void ItemGetEffect::Init(int itemID, int x)
{
    if (const ResourceItem* resItem = ResourceItem::Get(itemID))
        spriteRenderer->sprite = resItem->iconSprite();
    spriteFlash->Init(*spriteRenderer);

    // With x = 1 the goal lies 30 to the right and 30 above the start; with x = 0 it is just 30
    // above.
    const Vec2 goal = Vec2(node().localPosition()) + FlightDistance * Vec2(x, 1);
    Tweens::MoveLocal(node(), goal, FlightSeconds).SetEase(Ease::OutExpo).OnComplete(this, [this] { Burst(); });
    // Lasts 0.7 + 0.3 = 1 second, flight and fade together, so that the node outlives the fade
    // that Burst starts.
    spriteFlash->FlashTween(Color::White(), FlightSeconds + FadeSeconds, 0, {this, [this] { node().Destroy(); }});
}

void ItemGetEffect::Bind(Binder& bind)
{
    bind.Field("spriteRenderer", spriteRenderer);
    bind.Field("spriteFlash", spriteFlash);
}

void ItemGetEffect::Burst()
{
    if (const Prefab burst = SimpleAssetDB::GetPrefab("Fx_SpawnBoom"))
        burst.InstantiateActive(&node()).SetLocalPosition(BurstOffset);
    Tweens::Fade(*spriteRenderer, 0, FadeSeconds);
}

} // namespace ox
