#pragma once

#include "battle/units/GameUnit.h"

namespace ox
{

/// A barricade: it holds one cell, and does nothing else.
class ObstacleUnit : public GameUnit
{
public:
    using GameUnit::Init;
    /// At a world point, with the picture of the template "Prefabs/<prefab>". All barricades are alike, whatever the
    /// id.
    void Init(int id, Vec2 pos, std::string_view prefab);
    void SetPrefab(std::string_view prefabName);
    const std::vector<Vec2Int>& GetTileSize() const override { return ZeroTileSize; }

    void Bind(Binder& bind) override;
};

} // namespace ox
