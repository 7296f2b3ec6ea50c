#pragma once

#include "engine/scene/Component.h"

namespace ox
{

/// The rankings.
class RankingTab : public Component
{
public:
    void Init() {}
    void Reload() {}
};

} // namespace ox
