/*
 * Reads, formats and supplies moments, held as milliseconds since 1970 in UTC. Parse brings a text
 * to one form and tries layouts in turn, those with a zone first, and treats a text without a zone
 * as the device's local time. Calendar fields come from utc, and local shifts the moment by the
 * zone's offset before asking utc. WallClock replaces the time that Now returns, for all threads,
 * until it is released.
 */
#include "engine/core/DateTime.h"

#include "engine/core/Format.h"

#include <date/date.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <ctime>
#include <limits>
#include <sstream>

namespace ox
{
namespace
{
using Moment = date::sys_time<std::chrono::milliseconds>;

// Marks that no time is set by hand, so this one value cannot serve as a set time.
constexpr std::int64_t FollowSystem = std::numeric_limits<std::int64_t>::min();
std::atomic<std::int64_t> handSetTime = FollowSystem;

/// How far the device's zone is ahead of UTC at that moment.
TimeSpan LocalOffset(DateTime moment)
{
    const std::time_t seconds = moment.milliseconds / 1000;
    std::tm fields{};
    localtime_r(&seconds, &fields);
    return TimeSpan::FromSeconds(static_cast<double>(fields.tm_gmtoff));
}

/// Reads the whole text in one layout.
std::optional<DateTime> ParseAs(const std::string& text, const char* layout)
{
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    Moment moment;
    date::from_stream(stream, layout, moment);
    // Characters left over mean the wrong layout: "%F" alone would otherwise accept
    // "2024-05-01T10:00" and drop the time.
    if (stream.fail() || stream.rdbuf()->in_avail() > 0)
        return std::nullopt;
    return DateTime{moment.time_since_epoch().count()};
}

/// Brings the accepted variants to one form: "T" before the time, at most three decimals, the zone as an offset.
std::string Normalise(std::string_view original)
{
    std::string text = Replace(Replace(Trim(original), " ", "T"), "Z", "+00:00");
    if (const std::size_t point = text.find('.'); point != text.npos)
    {
        // Without a following character the digits run to the end of the text. "2024-05-01
        // 10:00:00.123456Z" has six, loses the last three and becomes
        // "2024-05-01T10:00:00.123+00:00".
        const std::size_t digits = std::min(text.find_first_not_of("0123456789", point + 1), text.size()) - point - 1;
        if (digits > 3)
            text.erase(point + 4, digits - 3);
    }
    return text;
}

/// Screens read the same few dates in every frame, and parsing takes streams and locales. What a text with its zone
/// means never changes, so the last few are remembered, on each thread.
class RecentDates
{
public:
    const DateTime* Find(std::string_view text) const
    {
        // Unused entries hold an empty text, so an empty search would match one and return a date
        // that was never parsed.
        if (text.empty())
            return nullptr;
        const auto known = std::ranges::find(_dates, text, &Entry::text);
        return known != _dates.end() ? &known->date : nullptr;
    }

    void Add(std::string_view text, DateTime date)
    {
        // Overwrites the oldest of the eight entries in turn. Parse adds a text only after Find
        // has missed it, so none is held twice.
        _dates[_next] = {std::string(text), date};
        _next = (_next + 1) % _dates.size();
    }

private:
    struct Entry
    {
        std::string text;
        DateTime date;
    };

    std::array<Entry, 8> _dates;
    std::size_t _next = 0;
};

} // namespace

DateTime DateTime::Now()
{
    // Reads the atomic once, so a release on another thread cannot slip in between the test and
    // the return.
    if (const std::int64_t time = handSetTime; time != FollowSystem)
        return {time};
    return {date::floor<std::chrono::milliseconds>(std::chrono::system_clock::now()).time_since_epoch().count()};
}

std::optional<DateTime> DateTime::Parse(std::string_view text)
{
    thread_local RecentDates recent;
    if (const DateTime* known = recent.Find(text))
        return *known;
    const std::string normal = Normalise(text);
    for (const char* layout : {"%FT%T%Ez", "%FT%T%z", "%FT%R%Ez"})
        if (const auto moment = ParseAs(normal, layout))
        {
            // Stored under the original text, so a repeated one also skips Normalise.
            recent.Add(text, *moment);
            return moment;
        }
    // Local times are not remembered, as their meaning depends on the device's zone. The offset is
    // looked up twice because the first lookup takes the local time for UTC. Say the zone goes
    // from +2 to +1 at 01:00 UTC and the text says 01:30 that day: the first offset is +1, giving
    // 00:30 UTC, where +2 still holds, so the result is 23:30 UTC the day before.
    for (const char* layout : {"%FT%T", "%FT%R", "%F"})
        if (const auto shown = ParseAs(normal, layout))
            return *shown - LocalOffset(*shown - LocalOffset(*shown));
    return std::nullopt;
}

std::string DateTime::ToIso() const
{
    const CalendarTime t = utc();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", t.year, t.month, t.day, t.hour, t.minute, t.second,
                       t.millisecond);
}

std::string DateTime::ToLocalText() const
{
    const CalendarTime t = local();
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

CalendarTime DateTime::utc() const
{
    const Moment moment{std::chrono::milliseconds(milliseconds)};
    // Rounding down, not towards zero, keeps moments before 1970 on the right day: -1 ms is
    // 23:59:59.999 on 31 December 1969.
    const auto midnight = date::floor<date::days>(moment);
    const date::year_month_day day(midnight);
    const TimeSpan time{(moment - midnight).count()};
    return {.year = static_cast<int>(day.year()),
            .month = static_cast<int>(static_cast<unsigned>(day.month())),
            .day = static_cast<int>(static_cast<unsigned>(day.day())),
            .hour = time.hours(),
            .minute = time.minutes(),
            .second = time.seconds(),
            .millisecond = static_cast<int>(time.milliseconds % 1000)};
}

CalendarTime DateTime::local() const
{
    // The shifted value is no real moment; it only makes utc yield the local fields.
    return (*this + LocalOffset(*this)).utc();
}

void WallClock::Set(DateTime now)
{
    handSetTime = now.milliseconds;
}

void WallClock::Advance(TimeSpan span)
{
    // This also stops a clock that was following the system: Now then returns the same time until
    // the next Set, Advance or Release.
    Set(DateTime::Now() + span);
}

void WallClock::Release()
{
    handSetTime = FollowSystem;
}
} // namespace ox
