#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

#include <string_view>
#include <vector>

namespace ox
{

/// Banks of fog that drift across the board for ever.
class FogManager : public Component
{
public:
    Prefab fogPrefab;
    /// The height of the lowest bank.
    float startY = 0;
    int fogCount = 0;
    /// The least and the most: world units a second, and world units between two banks.
    Vec2 speedRange{0};
    Vec2 yGapRange{90, 140};

    void Show(std::string_view fogPrefabName);
    /// Replaces the banks by new ones.
    void Init();

    void Bind(Binder& bind) override;

protected:
    void Awake() override;
    void Update() override;

private:
    struct FogData
    {
        Ref<Node> node;
        /// Negative drifts left.
        float speed = 0;
    };

    std::vector<FogData> _fogs;
};

} // namespace ox
