#pragma once

#include "engine/core/Color.h"
#include "engine/core/JsonFields.h"
#include "foundations/common/Constants.h"
#include "foundations/data/IResourceValue.h"

#include <memory>
#include <string>
#include <vector>

namespace ox
{

class ResourceItem;

/// One item of a run: its record's fixed options, and random ones of its own. Only the first option of a key counts.
class Item final : public IResourceValue
{
public:
    /// As a source of values, it answers with its own whatever the key.
    struct Option final : IResourceValue
    {
        Option() = default;
        Option(std::string key, std::string value, bool isRandomOption = false, bool alreadyEffected = false);

        std::string key;
        std::string value;
        bool isRandomOption = false;
        /// The tooltip has already played its appearance.
        bool alreadyEffected = false;
        /// It is the sum of merged options.
        bool valueAdded = false;
        OX_JSON_FIELDS(key, value, isRandomOption, alreadyEffected, valueAdded)

        int GetValueInt(std::string_view, int = -1) const override;
        float GetValueFloat(std::string_view, float = -1) const override;
        std::string GetValueText(std::string_view, std::string_view = {}) const override { return value; }
        bool GetValueBool(std::string_view, bool = false) const override;
        bool HasValue(std::string_view wanted) const override { return key == wanted; }

        /// Its line in a tooltip.
        std::string GetDesc(Color color) const;
        /// True once: its appearance is still to be played.
        bool HasEffect();

    private:
        friend class Item;
        /// It reads "Atk" in place of "MAtkPer".
        bool _matkSwapped = false;
    };

    Item() = default;
    /// Rolls the random options. With an unknown id it stays without a record.
    explicit Item(int id, bool alreadyEffected = false);

    const ResourceItem* resItem = nullptr;
    std::vector<Option> options;
    /// The share of its values that its holder gets.
    float ratio = 1;

    int GetValueInt(std::string_view key, int fallback = -1) const override;
    float GetValueFloat(std::string_view key, float fallback = -1) const override;
    std::string GetValueText(std::string_view key, std::string_view fallback = {}) const override;
    bool GetValueBool(std::string_view key, bool fallback = false) const override;
    bool HasValue(std::string_view key) const override { return GetOption(key) != nullptr; }
    std::string GetValue(std::string_view key) const { return GetValueText(key); }

    /// Null when there is none.
    const Option* GetOption(std::string_view key) const;
    std::vector<Option> GetRandomOptions() const;
    /// The options as a saved run keeps them: without the magic swap.
    std::vector<Option> GetSavedOptions() const;
    void RemoveOption(std::string_view key);
    void ChangeKey(std::string_view target, std::string newKey);
    /// Appends an option. One of the same key and kind is summed into it, if both are numbers or both truth values.
    void AddOrMergeValue(std::string key, std::string value, bool isRandomOption, bool alreadyEffected);
    /// On a hero without a skill, a magic bonus counts as an attack bonus.
    void SetMAtkSwap(bool swapped);
    void SetRatio(float value) { ratio = value; }

    /// Two pieces of the same equipment merge, unless it is of the highest tier.
    bool CanMergeWith(const Item& other) const;
    /// Becomes the next tier, with the random options of both. The board hears of the player's merges.
    void MergeWith(const Item& other, Constants::Team holder = Constants::Team::Player);

    std::string GetDesc() const;

private:
    std::vector<Option>::iterator Find(std::string_view key);
    bool IsMAtkSwapped() const;
    void DrawRandomOption(const ResourceItem& table, bool alreadyEffected);
};

/// An item passes between heroes, the bench, offers and tooltips.
using ItemPtr = std::shared_ptr<Item>;

} // namespace ox
