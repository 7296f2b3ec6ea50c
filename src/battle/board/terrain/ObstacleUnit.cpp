/*
 * Places a barricade on its cell and gives it a picture, which hangs below it as a child node and
 * flashes when it appears.
 */
#include "battle/board/terrain/ObstacleUnit.h"

#include "battle/board/grid/GridObject.h"
#include "engine/scene/Binder.h"
#include "foundations/common/Nodes.h"
#include "foundations/common/SimpleAssetDB.h"
#include "foundations/ui/sprites/SpriteFlash.h"

namespace ox
{
namespace
{

constexpr float FlashSeconds = 0.75f;

} // namespace

void ObstacleUnit::Init(int /*id*/, Vec2 pos, std::string_view prefab)
{
    tilePos = GridMap::GetTilePosition(pos);
    SetPosition(pos);
    SetPrefab(prefab);
}

void ObstacleUnit::SetPrefab(std::string_view prefabName)
{
    // The old picture goes before the new one is looked up, so an unknown name leaves the
    // barricade on its cell without a picture.
    if (unitPrefab)
        unitPrefab->Destroy();
    const Prefab picture = SimpleAssetDB::GetPrefab(prefabName);
    if (!picture)
        return;

    unitPrefab = &picture.InstantiateActive(&node());
    unitPrefab->SetLocalPosition(Vec3(0));
    if (auto* sprite = Utility::Get<SpriteRenderer>(*unitPrefab, "Sprite"))
    {
        // The flash is bound anew each time, as the sprite it had before went with the old
        // picture.
        spriteFlash->Init(*sprite);
        spriteFlash->FlashTween(Color::White(), FlashSeconds);
    }
}

void ObstacleUnit::Bind(Binder& bind)
{
    bind.Field("gridObj", gridObj);
    bind.Field("spriteFlash", spriteFlash);
}

} // namespace ox
