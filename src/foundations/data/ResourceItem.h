#pragma once

#include "engine/core/Color.h"
#include "engine/graphics/Picture.h"
#include "foundations/data/FreeValues.h"
#include "foundations/data/RangeInfo.h"
#include "foundations/data/ResourceBase.h"

#include <optional>
#include <span>

namespace ox
{

/// What the item picker must know of the run, so that it offers nothing useless.
struct RunFacts
{
    /// The player's units on the field.
    int fieldUnitCount = 0;
    /// How many the field may hold.
    int maxUnitCount = 0;
    int life = 0;
    int stage = 0;
};

/// An item of a run: equipment, something that acts at once, or a buff laid on board cells.
class ResourceItem : public ResourceBase<ResourceItem>, public FreeValues
{
public:
    static constexpr std::string_view FileName = "Items";
    static constexpr std::string_view Tag = "Item";

    enum class Type
    {
        Equip,
        Instant,
        TileBuff,
    };

    Type type{};
    /// From 1 to 4.
    int tier = 1;
    std::string spriteName;
    /// The cells that a tile buff covers around the one it is dropped on; absent for other items.
    std::optional<RangeInfo> range;
    /// How many of the `randomOptions` a new piece of equipment rolls. A key may occur there more than once.
    int randomOptionCount = 0;
    std::vector<FreeValue> randomOptions;

    Picture iconSprite() const { return Picture::Find("ItemIcons/" + spriteName); }
    bool isWeapon() const { return type == Type::Equip && !HasValue("Shield"); }
    /// The text that stands above the stat lines.
    std::string desc() const;
    std::string GetDesc() const { return GetDesc(desc(), *this, Color::Clear()); }
    /// `desc` followed by a line for each stat that `target` has, with the numbers in `color`.
    static std::string GetDesc(std::string desc, const IResourceValue& target, Color color);

    /// Draws a type by its weight (in the order of `Type`; none given means all alike), then an item of that type and
    /// tier that suits the run. A type with nothing to offer has its weight set to 0, in the caller's array, and the
    /// draw is repeated. Null when nothing is left. With `only1TierEquip`, equipment comes at tier 1 alone.
    static const ResourceItem* PickRandomItem(const RunFacts& run, int tier, std::span<int> equipInstantRatio = {},
                                              bool only1TierEquip = false, std::span<const int> excepts = {});
    static const ResourceItem* PickRandomEquip(const RunFacts& run, int tier, std::span<const int> excepts = {});
    static const ResourceItem* PickRandomInstant(const RunFacts& run, int tier);
    static const ResourceItem* PickRandomTileBuff(const RunFacts& run, int tier);

    void Init(XmlElement element) override;

private:
    std::string _descKey;
};

} // namespace ox
