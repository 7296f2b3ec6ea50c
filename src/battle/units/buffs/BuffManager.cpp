/*
 * Owns the buffs of a unit and keeps their order, while the buffs themselves write to the totals
 * that this class inherits. Adding lists a buff, initialises it and then reports it; removing
 * takes it off the list, reports it and then disposes of it. The bulk removals all go through the
 * single Remove.
 */
#include "battle/units/buffs/BuffManager.h"

#include "battle/board/items/Item.h"
#include "foundations/data/ResourceItem.h"

#include <algorithm>

namespace ox
{

namespace
{

// A buff made from a skill but given another type does not match, so RemoveSkill and GetSkillCount
// pass it over.
bool IsOfSkill(const Buff& buff, int id)
{
    return buff.type == BuffType::Skill && buff.resSkill && buff.resSkill->id == id;
}

} // namespace

void BuffManager::Add(Buff buff)
{
    if (Buff* held = buff.overlap ? nullptr : Get(buff.type))
    {
        // The held buff keeps its own values and cause; those of the new one are dropped without
        // having touched the totals.
        held->time = buff.time;
        _addedCallback(buff);
        return;
    }
    const auto added = std::make_shared<Buff>(std::move(buff));
    // Listed before Init, which may sum a value over the holder's buffs and has to find this one
    // among them.
    units.push_back(added);
    added->Init();
    _addedCallback(*added);
}

void BuffManager::Remove(const Buff& buff)
{
    const auto found = std::ranges::find_if(units, [&](const auto& held) { return held.get() == &buff; });
    if (found == units.end())
        return;
    // Keeps the buff alive past the erase, as the list may have been its last owner and the
    // parameter refers to the same object.
    const std::shared_ptr<Buff> removed = *found;
    // Erased before Dispose, which adds up the shares of the listed buffs and would otherwise
    // count this one.
    units.erase(found);
    _removedCallback(*removed);
    removed->Dispose();
}

void BuffManager::RemoveIf(const std::function<bool(const Buff&)>& matches)
{
    // Walks a copy, because Remove erases from the list itself. A buff that has gone in the
    // meantime is ignored there.
    for (const auto& buff : std::vector(units))
        if (matches(*buff))
            Remove(*buff);
}

void BuffManager::Remove(std::string_view type)
{
    RemoveIf([type](const Buff& buff) { return buff.type == type; });
}

void BuffManager::RemoveSkill(int id)
{
    RemoveIf([id](const Buff& buff) { return IsOfSkill(buff, id); });
}

void BuffManager::RemoveItem(int id, bool once)
{
    const auto isOfItem = [id](const Buff& buff) {
        return buff.type == BuffType::Item && buff.item->resItem->id == id;
    };
    int found = 0;
    // The count rises only for buffs of that item: of three, the first makes it 1 and goes, and
    // with once set the others, at 2 and 3, stay.
    RemoveIf([&](const Buff& buff) { return isOfItem(buff) && (++found == 1 || !once); });
}

void BuffManager::Clear()
{
    RemoveIf([](const Buff&) { return true; });
}

/// A tick may add buffs, or kill the holder and so remove some, the ticking one included.
void BuffManager::Update()
{
    for (std::size_t index = 0; index < units.size();)
    {
        // A pointer of its own, so that the buff survives its removal during the tick.
        const std::shared_ptr<Buff> buff = units[index];
        buff->Update();
        if (buff->time <= 0 && !buff->infinite)
            Remove(*buff);
        // Moves on only if the buff still stands here. When B of A, B, C goes, C slides to index 1
        // and is handled next instead of being skipped.
        if (index < units.size() && units[index] == buff)
            ++index;
    }
}

Buff* BuffManager::Get(std::string_view type) const
{
    const auto found = std::ranges::find(units, type, &Buff::type);
    return found != units.end() ? found->get() : nullptr;
}

int BuffManager::GetSkillCount(int id) const
{
    return static_cast<int>(std::ranges::count_if(units, [id](const auto& buff) { return IsOfSkill(*buff, id); }));
}

int BuffManager::GetValueIntSum(std::string_view key) const
{
    int sum = 0;
    for (const auto& buff : units)
        sum += buff->GetValueInt(key);
    return sum;
}

float BuffManager::GetValueFloatSum(std::string_view key) const
{
    float sum = 0;
    for (const auto& buff : units)
        sum += buff->GetValueFloat(key);
    return sum;
}

} // namespace ox
