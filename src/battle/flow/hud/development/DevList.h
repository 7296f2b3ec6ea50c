#pragma once

#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace ox
{

class Dropdown;
class ResourceRecord;

/// A dropdown of the development tools whose options are table records.
class DevList
{
public:
    enum class Label
    {
        Name,
        IdAndName,
    };

    Ref<Dropdown> dropdown;

    template <class Record>
    void Fill(const std::vector<const Record*>& records, Label label)
    {
        SetRecords({records.begin(), records.end()}, label);
    }
    /// Tells no listener. An id that is not listed selects the first option.
    void Select(int id);
    /// -1 while the list is empty.
    int selectedId() const;

private:
    void SetRecords(const std::vector<const ResourceRecord*>& records, Label label);

    std::vector<int> _ids;
};

} // namespace ox
