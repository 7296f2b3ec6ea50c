#pragma once

#include "foundations/data/ResourceManager.h"

#include <string>
#include <string_view>

namespace ox
{

/// Gives a test records of its own for as long as it lives. A later `ResourceManager::Load` leaves them alone.
/// Fill it before anything holds a record or starts a server, and let it outlive both.
///
///     tables.Replace<ResourceUnit>(R"(<Unit ID="1"><Hp>50</Hp></Unit>)");
class TableFixture
{
public:
    TableFixture() = default;
    TableFixture(const TableFixture&) = delete;
    TableFixture& operator=(const TableFixture&) = delete;
    ~TableFixture() { ResourceManager::Unload(); }

    /// Makes these the only records of T's table.
    template <class T>
    void Replace(std::string_view records)
    {
        T::table().Unload();
        Add<T>(records);
    }

    /// Adds records, with ids of their own, to those that T's table has or that the content folder gives it.
    template <class T>
    void Extend(std::string_view records)
    {
        T::Load();
        Add<T>(records);
    }

private:
    template <class T>
    void Add(std::string_view records)
    {
        T::table().Add("<Records>" + std::string(records) + "</Records>");
    }
};

} // namespace ox
