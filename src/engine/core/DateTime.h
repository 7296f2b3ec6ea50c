#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ox
{
/// A length of time, which may be negative.
struct TimeSpan
{
    std::int64_t milliseconds = 0;

    static constexpr TimeSpan FromSeconds(double seconds) { return {static_cast<std::int64_t>(seconds * 1000)}; }
    static constexpr TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static constexpr TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static constexpr TimeSpan FromDays(double days) { return FromHours(days * 24); }

    constexpr double totalSeconds() const { return static_cast<double>(milliseconds) / 1000; }
    constexpr double totalMinutes() const { return totalSeconds() / 60; }
    constexpr double totalHours() const { return totalMinutes() / 60; }

    /// Whole days, then the hours within the day, and so on. Each has the sign of the span.
    constexpr int days() const { return static_cast<int>(milliseconds / 86'400'000); }
    constexpr int hours() const { return static_cast<int>(milliseconds / 3'600'000 % 24); }
    constexpr int minutes() const { return static_cast<int>(milliseconds / 60'000 % 60); }
    constexpr int seconds() const { return static_cast<int>(milliseconds / 1000 % 60); }

    constexpr TimeSpan operator+(TimeSpan other) const { return {milliseconds + other.milliseconds}; }
    constexpr TimeSpan operator-(TimeSpan other) const { return {milliseconds - other.milliseconds}; }
    constexpr TimeSpan operator-() const { return {-milliseconds}; }
    constexpr TimeSpan operator*(std::int64_t times) const { return {milliseconds * times}; }
    constexpr auto operator<=>(const TimeSpan&) const = default;
};

/// A date and time of day as a calendar and a clock show it. Months and days count from 1.
struct CalendarTime
{
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
};

/// A moment in time. It has no zone: one comes in only when it is read from or turned into text.
struct DateTime
{
    /// Since 1970-01-01 00:00 UTC.
    std::int64_t milliseconds = 0;

    /// The wall clock's time.
    static DateTime Now();
    /// The earliest date: the start of year 1.
    static constexpr DateTime Min() { return {-62'135'596'800'000}; }
    /// Reads ISO 8601: a date, then optionally "T" or a blank and a time, then optionally "Z" or an offset.
    /// Without a zone it is the device's local time.
    static std::optional<DateTime> Parse(std::string_view text);

    /// "2024-03-09T17:05:00.000Z"
    std::string ToIso() const;
    /// "2024-03-09 18:05:00" in the device's zone, for the player to read.
    std::string ToLocalText() const;
    CalendarTime utc() const;
    CalendarTime local() const;

    constexpr DateTime operator+(TimeSpan span) const { return {milliseconds + span.milliseconds}; }
    constexpr DateTime operator-(TimeSpan span) const { return {milliseconds - span.milliseconds}; }
    constexpr TimeSpan operator-(DateTime other) const { return {milliseconds - other.milliseconds}; }
    constexpr auto operator<=>(const DateTime&) const = default;
};

/// Where DateTime::Now comes from: the system's clock, unless it is set by hand. Safe on any thread.
namespace WallClock
{
/// Stops the clock at `now`; from then on only Set and Advance move it.
void Set(DateTime now);
void Advance(TimeSpan span);
/// Goes back to the system's clock.
void Release();
} // namespace WallClock
} // namespace ox
