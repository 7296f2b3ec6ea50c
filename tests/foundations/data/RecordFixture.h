#pragma once

#include "foundations/ContentFolder.h"
#include "support/EngineFixture.h"
#include "support/TableFixture.h"

#include <gmock/gmock.h>

namespace ox
{

/// A test with records and strings of its own.
class RecordFixture : public EngineFixture
{
protected:
    /// Makes these T's only records, and gives the last of them.
    template <class T>
    const T& Read(std::string_view records)
    {
        tables.Replace<T>(records);
        return *T::GetAll().back();
    }

    ContentFolder folder;
    TableFixture tables;
};

} // namespace ox
