#pragma once

#include "engine/core/JsonRecord.h"
#include "engine/core/Random.h"
#include "server/Account.h"
#include "server/Refusal.h"
#include "server/Request.h"
#include "server/Store.h"
#include "server/Tuning.h"

namespace ox::server
{

/// One request being served, and all that its rules may draw on.
struct Call
{
    /// Refuses the call when the body is not such a record.
    template <class Record>
    Record Body() const
    {
        std::optional<Record> record = FromJson<Record>(request.body);
        Require(record.has_value(), Refusal::BadRequest);
        return std::move(*record);
    }

    /// The beginning of the server's present day.
    DateTime today() const
    {
        constexpr std::int64_t Day = TimeSpan::FromDays(1).milliseconds;
        return now - TimeSpan{(now - tuning.dayStart).milliseconds % Day};
    }

    const Request& request;
    Store& store;
    const Tuning& tuning;
    RandomStream& random;
    DateTime now = DateTime::Now();
    /// Set when a deal's answer is that of an earlier sending under its key, from the record.
    bool replayed = false;
};

} // namespace ox::server
