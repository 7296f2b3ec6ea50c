#pragma once

#include "engine/core/Callback.h"
#include "engine/graphics/Image.h"

#include <optional>
#include <vector>

namespace ox
{

/// Coins that scatter where a reward was given and then fly to this node.
class GetMoneyEffect : public Component
{
public:
    /// Copied for each coin. A caller may change its picture.
    Ref<Image> prefab;

    /// Where bursts start from now on, as a screen point; until it is set, the middle of the screen.
    void SetSpawnPos(Vec3 position);
    /// The next burst makes no coin.
    void SetSkip() { _skip = true; }
    /// Calls back when the last coin arrives, or at once when there is none.
    void Show(int count, Callback<> callback = {});

    void Bind(Binder& bind) override;

private:
    Image& RentCoin();
    void Fly(Vec2 scatter, Callback<> onArrival);

    /// Coins at rest.
    std::vector<Ref<Image>> _pool;
    std::optional<Vec2> _pos;
    bool _skip = false;
};

} // namespace ox
