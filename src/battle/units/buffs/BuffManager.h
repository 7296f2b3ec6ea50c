#pragma once

#include "battle/units/buffs/Buff.h"
#include "engine/core/Callback.h"

#include <functional>

namespace ox
{

/// What a unit's buffs add up to. The percentages are shares: 0.25 is 25 %.
struct BuffTotals
{
    /// Hit points added after, and before, the scaling by level.
    int hp = 0;
    int baseHp = 0;
    float hpPer = 0;
    /// The shield at the start of a battle: flat, and as a share of the maximum hit points.
    int shield = 0;
    float shieldPer = 0;
    /// The share of the mana bar that a reset leaves filled.
    float manaPer = 0;
    float gainManaPer = 1;
    float moveSpeedPer = 1;
    float attackSpeedPer = 0;
    int atk = 0;
    int matk = 0;
    int atkCount = 0;
    float atkPer = 0;
    float matkPer = 0;
    /// Cells.
    int range = 0;
    /// The share of its damage that the unit heals by: of skills, and of all other hits.
    float skillDrain = 0;
    float drain = 0;
    /// While above 0, the skill that the unit attacks with.
    int attackSkill = -1;

    bool operator==(const BuffTotals&) const = default;
};

/// The buffs that one unit holds, and their totals.
class BuffManager : public BuffTotals
{
public:
    using OnAdded = Callback<const Buff&>;
    using OnRemoved = Callback<const Buff&>;

    /// Oldest first.
    std::vector<std::shared_ptr<Buff>> units;

    /// Also told of a buff that only renewed another.
    void SetOnAdded(OnAdded callback) { _addedCallback = std::move(callback); }
    /// Told before the buff is reverted.
    void SetOnRemoved(OnRemoved callback) { _removedCallback = std::move(callback); }

    void Add(Buff buff);
    /// Nothing when it is not held.
    void Remove(const Buff& buff);
    /// Every buff of that type.
    void Remove(std::string_view type);
    void RemoveSkill(int id);
    /// With `once`, only the oldest buff of that item.
    void RemoveItem(int id, bool once);
    void Clear();
    /// One frame: the buffs tick, and those whose time is up go.
    void Update();

    bool Has(std::string_view type) const { return Get(type) != nullptr; }
    /// The oldest of that type; null when there is none.
    Buff* Get(std::string_view type) const;
    int GetSkillCount(int id) const;
    bool HasSkill(int id) const { return GetSkillCount(id) > 0; }
    /// Over the unscaled values of every buff's item or record.
    int GetValueIntSum(std::string_view key) const;
    float GetValueFloatSum(std::string_view key) const;

private:
    void RemoveIf(const std::function<bool(const Buff&)>& matches);

    OnAdded _addedCallback;
    OnRemoved _removedCallback;
};

} // namespace ox
