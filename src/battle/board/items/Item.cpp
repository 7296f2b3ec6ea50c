/*
 * Holds an item's options, fixed ones from its table and random ones it has drawn, and fuses two
 * equal items into the next tier. Nearly all changes go through `AddOrMergeValue`, which sums
 * options of the same key and kind where it can, while lookups take the first option with a key.
 * The magic attack option can be disguised as plain attack for a time; saving and merging first
 * undo that, so the real key is what is stored and summed.
 */
#include "battle/board/items/Item.h"

#include "battle/board/Board.h"
#include "engine/core/Format.h"
#include "foundations/common/Collections.h"
#include "foundations/common/text/TextFormats.h"
#include "foundations/data/ResourceItem.h"
#include "foundations/data/ResourceSkill.h"

#include <utility>

namespace ox
{
namespace
{

constexpr const char* MagicKey = "MAtkPer";
constexpr const char* AttackKey = "Atk";

/// Numbers add up and truth values are or-ed. Anything else has no sum.
std::optional<std::string> Sum(std::string_view a, std::string_view b)
{
    // Numbers are tried first, and both sides must parse the same way: "2" and "3" give 5, but "2"
    // and "true" give no sum.
    if (const auto x = ParseFloat(a), y = ParseFloat(b); x && y)
        return ToString(*x + *y);
    if (const auto x = ParseBool(a), y = ParseBool(b); x && y)
        return *x || *y ? "true" : "false";
    return std::nullopt;
}

Item::Option WithKey(const Item::Option& option, std::string key)
{
    // Just the key, value and kind carry over. The other flags return to their defaults, so a
    // caller that needs one must set it afterwards.
    return {std::move(key), option.value, option.isRandomOption};
}

} // namespace

Item::Option::Option(std::string key, std::string value, bool isRandomOption, bool alreadyEffected)
    : key(std::move(key)), value(std::move(value)), isRandomOption(isRandomOption), alreadyEffected(alreadyEffected)
{
}

// The key and fallback are ignored, here and in the two getters below: an option answers with its
// own value.
int Item::Option::GetValueInt(std::string_view, int) const
{
    return Utility::ToInt(value);
}

float Item::Option::GetValueFloat(std::string_view, float) const
{
    return Utility::ToFloat(value);
}

bool Item::Option::GetValueBool(std::string_view, bool) const
{
    return Utility::ToBool(value);
}

std::string Item::Option::GetDesc(Color color) const
{
    return ResourceItem::GetDesc("", *this, color);
}

bool Item::Option::HasEffect()
{
    // Asking uses the effect up: the first call on a fresh option returns true, later ones false.
    return !std::exchange(alreadyEffected, true);
}

Item::Item(int id, bool alreadyEffected) : resItem(ResourceItem::Get(id))
{
    // An unknown id leaves the item without options; it then has no description and cannot merge.
    if (!resItem)
        return;
    for (const FreeValue& fixed : resItem->values)
        options.emplace_back(fixed.key, fixed.value);

    // Only the first roll is of the item's own tier, as if it had been merged from the tier below.
    const ResourceItem* lower = ResourceItem::Get(id - 1);
    // With three rolls, the first draws from this item's table and the other two from the lower
    // one, or from this one if the lower tier has no rolls. Rolls of the same key may add up, so
    // there can be fewer options than rolls.
    const bool lowerRolls = lower && lower->randomOptionCount > 0;
    for (int roll = 0; roll < resItem->randomOptionCount; ++roll)
        DrawRandomOption(roll > 0 && lowerRolls ? *lower : *resItem, alreadyEffected);
}

int Item::GetValueInt(std::string_view key, int fallback) const
{
    const Option* option = GetOption(key);
    return option ? option->GetValueInt(key) : fallback;
}

float Item::GetValueFloat(std::string_view key, float fallback) const
{
    const Option* option = GetOption(key);
    return option ? option->GetValueFloat(key) : fallback;
}

std::string Item::GetValueText(std::string_view key, std::string_view fallback) const
{
    const Option* option = GetOption(key);
    return option ? option->value : std::string(fallback);
}

bool Item::GetValueBool(std::string_view key, bool fallback) const
{
    const Option* option = GetOption(key);
    return option ? option->GetValueBool(key) : fallback;
}

const Item::Option* Item::GetOption(std::string_view key) const
{
    const auto found = std::find_if(options.begin(), options.end(), [key](const Option& o) { return o.key == key; });
    return found == options.end() ? nullptr : &*found;
}

std::vector<Item::Option> Item::GetRandomOptions() const
{
    std::vector<Option> rolled = options;
    std::erase_if(rolled, [](const Option& option) { return !option.isRandomOption; });
    return rolled;
}

std::vector<Item::Option> Item::GetSavedOptions() const
{
    std::vector<Option> saved = options;
    // The swap is undone in the copy alone; the item itself stays swapped, and the other flags are
    // kept.
    for (Option& option : saved)
        if (std::exchange(option._matkSwapped, false))
            option.key = MagicKey;
    return saved;
}

void Item::RemoveOption(std::string_view key)
{
    if (const auto found = Find(key); found != options.end())
        options.erase(found);
}

void Item::ChangeKey(std::string_view target, std::string newKey)
{
    // The renamed option is not summed with one that already has the new key.
    if (const auto found = Find(target); found != options.end())
        *found = WithKey(*found, std::move(newKey));
}

void Item::AddOrMergeValue(std::string key, std::string value, bool isRandomOption, bool alreadyEffected)
{
    Option added(std::move(key), std::move(value), isRandomOption, alreadyEffected);
    // Only the first option with this key is considered. A fixed and a random one stay apart, as
    // do values without a sum, so a key can occur twice.
    if (const auto old = Find(added.key); old != options.end() && old->isRandomOption == isRandomOption)
    {
        if (auto sum = Sum(added.value, old->value))
        {
            added.value = std::move(*sum);
            added.valueAdded = true;
            // The sum goes to the end of the list and takes its `alreadyEffected` from the added
            // option, not from the old one.
            options.erase(old);
        }
    }
    options.push_back(std::move(added));
}

void Item::SetMAtkSwap(bool swapped)
{
    if (!swapped)
    {
        // `WithKey` also drops the swap flag, so a second call changes nothing.
        for (Option& option : options)
            if (option._matkSwapped)
                option = WithKey(option, MagicKey);
    }
    else if (const auto magic = Find(MagicKey); magic != options.end() && !IsMAtkSwapped())
    {
        *magic = WithKey(*magic, AttackKey);
        // Set after the assignment, which would otherwise overwrite it. The option is not summed
        // with an existing "Atk", because it could not be told apart again when swapping back.
        magic->_matkSwapped = true;
    }
}

bool Item::CanMergeWith(const Item& other) const
{
    // The last condition demands a next tier, which lets `MergeWith` dereference it without a
    // check.
    return &other != this && resItem && resItem == other.resItem && resItem->type == ResourceItem::Type::Equip &&
           ResourceItem::Get(resItem->id + 1);
}

void Item::MergeWith(const Item& other, Constants::Team holder)
{
    if (!CanMergeWith(other))
        return;

    const ResourceItem& next = *ResourceItem::Get(resItem->id + 1);
    const bool wasSwapped = IsMAtkSwapped();
    // Under its borrowed key, the magic option could be summed with real attack from the other
    // item.
    SetMAtkSwap(false);

    // The fixed options of the old tier are dropped, since those of the next tier replace them
    // below.
    options = GetRandomOptions();
    for (const Option& option : other.GetSavedOptions())
        if (option.isRandomOption)
            AddOrMergeValue(option.key, option.value, true, option.alreadyEffected);
    for (const FreeValue& fixed : next.values)
        AddOrMergeValue(fixed.key, fixed.value, false, false);
    // Both items' rolls count as made, even where they were summed. From one roll each to a tier
    // with three, one more is drawn; to a tier with two, none.
    for (int rolls = 2 * resItem->randomOptionCount; rolls < next.randomOptionCount; ++rolls)
        DrawRandomOption(next, false);
    // Not earlier, because the loop above still needs the old tier's roll count.
    resItem = &next;

    // Restored last, so that the summed magic option is the one that is swapped. Only this item's
    // earlier state counts, not the other's.
    SetMAtkSwap(wasSwapped);
    // Only the player's fusions are reported: an enemy's would count towards the player's missions.
    if (holder == Constants::Team::Player && Board::Instance)
        Board::Instance->HandleItemMerged(*this);
}

std::string Item::GetDesc() const
{
    if (!resItem)
        return {};

    std::string text = ResourceItem::GetDesc(resItem->desc(), *this, Color::Clear());
    for (const Option& option : options)
    {
        if (option.key.find("Debuff") == std::string::npos)
            continue;
        // The value of such an option is a skill id; ids without a skill add no line.
        if (const ResourceSkill* debuff = ResourceSkill::Get(Utility::ToInt(option.value)))
            text += (text.empty() ? "" : "\n") + debuff->GetDesc(0);
    }
    return text;
}

std::vector<Item::Option>::iterator Item::Find(std::string_view key)
{
    const Option* option = GetOption(key);
    // Turns the pointer from `GetOption` into an iterator, so both searches agree on the first
    // match. Adding or erasing options may invalidate it.
    return option ? options.begin() + (option - options.data()) : options.end();
}

bool Item::IsMAtkSwapped() const
{
    return std::ranges::any_of(options, &Option::_matkSwapped);
}

void Item::DrawRandomOption(const ResourceItem& table, bool alreadyEffected)
{
    // An empty table draws nothing, so an item may end up with fewer rolls than its count.
    if (table.randomOptions.empty())
        return;
    const FreeValue drawn = Utility::Pick(table.randomOptions);
    AddOrMergeValue(drawn.key, drawn.value, true, alreadyEffected);
}

} // namespace ox
