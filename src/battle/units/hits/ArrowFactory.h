#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace ox
{

class Arrow;

/// Makes the battle's arrows, below its own node. That node lies at the board's origin.
class ArrowFactory : public Component
{
public:
    static inline Ref<ArrowFactory> Instance;

    /// Those in flight.
    const std::vector<Ref<Arrow>>& arrows() const { return _arrows; }

    /// From the template "Prefabs/<prefabName>"; logs an error and gives null when there is none.
    Arrow* Make(const std::string& prefabName);
    void NotifyDie(const Arrow& arrow);
    /// Removes the arrows in flight; they hit nothing.
    void Clear();

protected:
    void Awake() override { Instance = this; }

private:
    std::vector<Ref<Arrow>> _arrows;
};

} // namespace ox
