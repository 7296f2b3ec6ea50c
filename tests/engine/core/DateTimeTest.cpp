/*
 * Checks reading and printing of dates under a fixed local zone, so that the results do not depend
 * on the machine.
 */
#include "engine/core/DateTime.h"

#include <gtest/gtest.h>

#include <ctime>

namespace ox
{
namespace
{
/// Runs nine hours ahead of UTC.
class DateTimeTest : public testing::Test
{
protected:
    DateTimeTest()
    {
        // POSIX counts zones westward, so -9 means nine hours ahead. The C library takes the
        // change up in tzset.
        setenv("TZ", "KST-9", 1);
        tzset();
    }

    ~DateTimeTest() override
    {
        unsetenv("TZ");
        tzset();
    }
};
} // namespace

TEST_F(DateTimeTest, ReadsIsoWithAndWithoutAZone)
{
    // Fractions are cut to milliseconds, not rounded. A text without a zone is local, so a bare
    // date is local midnight, 15:00 UTC the day before.
    const std::pair<const char*, const char*> cases[] = {
        {"2024-02-29T23:59:58Z", "2024-02-29T23:59:58.000Z"},
        {"2024-03-01T08:00:00.1239999+09:00", "2024-02-29T23:00:00.123Z"},
        {"2024-03-01T08:00:00.5-0130", "2024-03-01T09:30:00.500Z"},
        {"2024-03-01 08:00:00", "2024-02-29T23:00:00.000Z"},
        {"2024-03-01", "2024-02-29T15:00:00.000Z"},
    };
    // A failed parse shows up as 1970 in the comparison instead of throwing.
    for (const auto& [text, iso] : cases)
        EXPECT_EQ(DateTime::Parse(text).value_or(DateTime()).ToIso(), iso) << text;

    for (const char* text : {"", "soon", "2023-02-29", "2024-03-01T25:00:00Z", "2024-03-01T08:00:Z", "2024-03-01x"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
}

TEST_F(DateTimeTest, PrintsLocalTimeAndTheEarliestDate)
{
    EXPECT_EQ(DateTime().ToLocalText(), "1970-01-01 09:00:00");
    EXPECT_EQ(DateTime::Min().ToIso(), "0001-01-01T00:00:00.000Z");
    EXPECT_EQ(DateTime::Parse(DateTime::Min().ToIso()), DateTime::Min());
}
} // namespace ox
