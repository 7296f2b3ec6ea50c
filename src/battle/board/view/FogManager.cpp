/*
 * Stacks banks of fog at random gaps and lets them drift sideways without end. Show picks the
 * prefab and Init builds the banks from it; Update moves them and wraps them round at the edges.
 * The sign of a bank's speed is the only record of its direction.
 */
#include "battle/board/view/FogManager.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Binder.h"
#include "foundations/common/SimpleAssetDB.h"

namespace ox
{
namespace
{

/// A bank starts at one edge. When it reaches the other, it jumps back by the band's width.
constexpr float EdgeX = 310;
constexpr float BandWidth = 700;
constexpr float FogZ = -100;

} // namespace

void FogManager::Show(std::string_view fogPrefabName)
{
    SetActive(true);
    fogPrefab = SimpleAssetDB::GetPrefab(fogPrefabName);
    Init();
}

void FogManager::Init()
{
    // The old banks go even when there is no new prefab, so an unknown name clears the fog.
    for (const FogData& fog : _fogs)
        fog.node->Destroy();
    _fogs.clear();
    if (!fogPrefab)
        return;

    RandomStream& random = Random::Visual();
    float y = startY;
    for (int i = 0; i < fogCount; ++i)
    {
        const float heading = random.Range(0, 2) == 0 ? 1.0f : -1.0f;
        Node& fog = fogPrefab.InstantiateActive(&node());
        fog.SetLocalPosition(Vec3(-heading * EdgeX, y, FogZ));
        // speedRange must be positive, or the sign would no longer match the edge where the bank
        // starts.
        _fogs.push_back({&fog, heading * random.Range(speedRange.x, speedRange.y)});
        y += random.Range(yGapRange.x, yGapRange.y);
    }
}

void FogManager::Bind(Binder& bind)
{
    bind.Optional("fogPrefab", fogPrefab);
    bind.Field("startY", startY);
    bind.Field("fogCount", fogCount);
    bind.Field("speedRange", speedRange);
    bind.Field("yGapRange", yGapRange);
}

void FogManager::Awake()
{
    fogPrefab.HideOriginal();
}

void FogManager::Update()
{
    for (const FogData& fog : _fogs)
    {
        const float heading = fog.speed > 0 ? 1.0f : -1.0f;
        float& x = fog.node->anchoredPosition.x;
        x += fog.speed * Time::deltaTime();
        // Multiplying by the heading lets one test serve both edges. A bank drifting right jumps
        // from 310 to -390, one drifting left from -310 to 390.
        if (x * heading >= EdgeX)
            x -= heading * BandWidth;
    }
}

} // namespace ox
