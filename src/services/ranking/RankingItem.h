#pragma once

#include "engine/graphics/Text.h"
#include "foundations/ui/displays/Conditional.h"

namespace ox
{

/// One place in a ranking.
class RankingItem : public Component
{
public:
    Ref<Text> numText;
    Ref<Text> nameText;
    Ref<Text> scoreText;
    /// Told the rank, for the medals of the first three.
    Ref<ConditionalRoot> medal;

    /// A rank below 0 is no record. `my` marks the row as the player's.
    void Set(int num, std::string name, int score, bool my);

    void Bind(Binder& bind) override;
};

} // namespace ox
