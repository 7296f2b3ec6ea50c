/*
 * Draws a random item that is useful at this point of a run. PickRandomItem draws a type by
 * weight, collects the items of that type and tier that SuitsRun accepts, and picks one of them;
 * an empty type loses its weight and the draw is repeated. The three single-type methods use the
 * same path through PickOfType, with one weight set.
 */
#include "foundations/common/Collections.h"
#include "foundations/data/ResourceItem.h"

#include <array>

namespace ox
{
namespace
{

using Type = ResourceItem::Type;
/// A weight for each type of item.
using TypeWeights = std::array<int, 3>;

// Both the upper limit of the lives that the heal rule covers and the value at which no heal is
// offered.
constexpr int FullLives = 3;
/// Food of tiers 1 to 3 is offered while the field holds fewer units than this.
constexpr std::array FieldSizeLimitByFoodTier{5, 6, 7};
/// Level-ups come at tier 1 up to this stage, and at tier 2 after it.
constexpr int LastEarlyStage = 10;

// The first rule that applies decides, and an item that none applies to is accepted.
bool SuitsRun(const ResourceItem& item, const RunFacts& run)
{
    const bool levelsUp = item.HasValue("RandomLevelUp");
    if (levelsUp && run.fieldUnitCount == 0)
        return false;
    // The limit is compared with the field's capacity, not with the units on it: tier 1 food is
    // offered up to a capacity of 4, tier 3 up to 6. Food of a higher tier is not limited here.
    if (item.HasValue("Food") && item.tier >= 1 && item.tier <= std::ssize(FieldSizeLimitByFoodTier))
        return run.maxUnitCount < FieldSizeLimitByFoodTier[item.tier - 1];
    // A heal's tier is the number of lives that are missing.
    if (item.HasValue("Heal") && run.life >= 1 && run.life <= FullLives)
        return run.life < FullLives && item.tier == FullLives - run.life;
    // At stage 10 the tier 1 level-up is offered, at stage 11 the tier 2 one. Other tiers are
    // offered at any stage.
    if (levelsUp && (item.tier == 1 || item.tier == 2))
        return item.tier == (run.stage > LastEarlyStage ? 2 : 1);
    return true;
}

// The weights are a local array, so zeroing them during the draw touches nothing of the caller's.
const ResourceItem* PickOfType(Type type, const RunFacts& run, int tier, std::span<const int> excepts = {})
{
    TypeWeights weights{};
    weights[static_cast<int>(type)] = 1;
    return ResourceItem::PickRandomItem(run, tier, weights, false, excepts);
}

} // namespace

const ResourceItem* ResourceItem::PickRandomItem(const RunFacts& run, int tier, std::span<int> equipInstantRatio,
                                                 bool only1TierEquip, std::span<const int> excepts)
{
    // The index of a weight is the number of its Type, so this array must keep the order and
    // length of that enum.
    TypeWeights evenWeights{1, 1, 1};
    const std::span<int> weights = equipInstantRatio.empty() ? evenWeights : equipInstantRatio;

    // A negative draw ends the loop. Each failed pass zeroes the weight just drawn, so the draws
    // run out after at most one failure for each type.
    for (int drawn = Utility::GetWeightedRandom(weights); drawn >= 0; drawn = Utility::GetWeightedRandom(weights))
    {
        const std::vector<const ResourceItem*> candidates = GetAll([&](const ResourceItem& item) {
            if (item.tier != tier || item.type != static_cast<Type>(drawn) || Utility::Contains(excepts, item.id))
                return false;
            // With the flag set, equipment skips SuitsRun and passes at tier 1; at tier 2 it has
            // no candidates and the draw moves on to the other types.
            return item.type == Type::Equip && only1TierEquip ? tier == 1 : SuitsRun(item, run);
        });
        if (!candidates.empty())
            return Utility::Pick(candidates);
        weights[drawn] = 0;
    }
    return nullptr;
}

const ResourceItem* ResourceItem::PickRandomEquip(const RunFacts& run, int tier, std::span<const int> excepts)
{
    return PickOfType(Type::Equip, run, tier, excepts);
}

const ResourceItem* ResourceItem::PickRandomInstant(const RunFacts& run, int tier)
{
    return PickOfType(Type::Instant, run, tier);
}

const ResourceItem* ResourceItem::PickRandomTileBuff(const RunFacts& run, int tier)
{
    return PickOfType(Type::TileBuff, run, tier);
}

} // namespace ox
