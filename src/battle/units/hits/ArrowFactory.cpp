/*
 * Creates arrows from prefabs and lists each one until it reports its end through NotifyDie or
 * Clear removes them all.
 */
#include "battle/units/hits/ArrowFactory.h"

#include "battle/units/hits/Arrow.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "foundations/common/SimpleAssetDB.h"

#include <utility>

namespace ox
{

Arrow* ArrowFactory::Make(const std::string& prefabName)
{
    const Prefab prefab = SimpleAssetDB::GetPrefab(prefabName);
    Arrow* arrow = prefab ? prefab.InstantiateActive(&node()).Get<Arrow>() : nullptr;
    if (arrow)
        _arrows.push_back(arrow);
    else
        Log::Error("Can't find arrow prefab: {}", prefabName);
    return arrow;
}

void ArrowFactory::NotifyDie(const Arrow& arrow)
{
    std::erase(_arrows, &arrow);
}

void ArrowFactory::Clear()
{
    // The list is emptied first, so a NotifyDie during the loop cannot disturb it. Die is
    // bypassed, so no complete callback is called from here.
    for (const Ref<Arrow>& arrow : std::exchange(_arrows, {}))
    {
        if (!arrow)
            continue;
        arrow->SetActive(false);
        arrow->node().Destroy();
    }
}

} // namespace ox
