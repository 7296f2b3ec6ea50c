#pragma once

#include "foundations/data/RecordTable.h"

#include <functional>
#include <vector>

namespace ox
{

/// The base of a record type, and its table. T names its `FileName` and its `Tag`.
/// A loaded table never changes and needs no engine, so any thread may read it.
template <class T>
class ResourceBase : public ResourceRecord
{
public:
    using Filter = std::function<bool(const T&)>;

    /// Null when there is no such record.
    static const T* Get(int id) { return static_cast<const T*>(table().Find(id)); }

    /// In file order.
    static std::vector<const T*> GetAll(const Filter& accepts = {})
    {
        std::vector<const T*> selected;
        for (const auto& record : table().records())
            if (!accepts || accepts(static_cast<const T&>(*record)))
                selected.push_back(static_cast<const T*>(record.get()));
        return selected;
    }

    static std::vector<int> GetAllID(const Filter& accepts = {})
    {
        std::vector<int> ids;
        for (const T* record : GetAll(accepts))
            ids.push_back(record->id);
        return ids;
    }

    static int Count() { return static_cast<int>(table().records().size()); }

    /// Loads this table alone; `ResourceManager` loads them all. The callback runs only if the file was read now.
    static void Load(const std::function<void()>& callback = {})
    {
        if (table().Load() && callback)
            callback();
    }

    static RecordTable& table()
    {
        static RecordTable table(T::FileName, T::Tag,
                                 []() -> std::unique_ptr<ResourceRecord> { return std::make_unique<T>(); });
        return table;
    }

protected:
    /// The record that an element inherits from. Only those earlier in the file can be found.
    static const T* FindParent(XmlElement element) { return static_cast<const T*>(table().FindParent(element)); }
};

} // namespace ox
