/*
 * Keeps a dropdown's options and `_ids` in the same order, so that a position translates to a
 * record id and back. With ids 100 and 205, option 1 stands for 205. The list has to be filled
 * before an id can be selected.
 */
#include "battle/flow/hud/development/DevList.h"

#include "engine/core/Format.h"
#include "engine/ui/Dropdown.h"
#include "foundations/common/Collections.h"
#include "foundations/data/ResourceRecord.h"

namespace ox
{

void DevList::SetRecords(const std::vector<const ResourceRecord*>& records, Label label)
{
    _ids.clear();
    std::vector<std::string> options;
    for (const ResourceRecord* record : records)
    {
        _ids.push_back(record->id);
        options.push_back(label == Label::Name ? record->name() : Format("{0}:{1}", record->id, record->name()));
    }
    dropdown->SetOptions(std::move(options));
}

void DevList::Select(int id)
{
    dropdown->SetValueWithoutNotify(Utility::GetIndex(_ids, id));
}

int DevList::selectedId() const
{
    return _ids.empty() ? -1 : _ids.at(dropdown->value());
}

} // namespace ox
