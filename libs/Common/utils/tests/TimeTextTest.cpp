#include "utils/TimeText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

using namespace corv::utils;

TEST(TimeText, ExifTextRoundTripsInUtc)
{
    const int64_t seconds = parseTime("2021:06:30 14:05:09", "%Y:%m:%d %T", true);
    EXPECT_EQ(seconds, 1625061909);  // date -u -d '2021-06-30 14:05:09' +%s
    EXPECT_EQ(formatExifTime(seconds, true), "2021:06:30 14:05:09");
    EXPECT_EQ(parseExifDateAndTime("2021:06:30", 14, 5, 9), seconds);
}

TEST(TimeText, MismatchGivesMinusOne)
{
    EXPECT_EQ(parseTime("2021-06-30", "%Y:%m:%d", true), -1);
    EXPECT_EQ(parseExifDateAndTime("garbage", 1, 2, 3), -1);
}

TEST(TimeText, FormatIsLocaleIndependent)
{
    EXPECT_EQ(formatTime(0, "%Y-%m-%d", true), "1970-01-01");
}

// Local times are read as standard time but printed with the zone's daylight saving: a summer
// time comes out an hour later than the text read.
TEST(TimeText, LocalTimesAreReadAsStandardTime)
{
    const char* previous = std::getenv("TZ");
    const std::string saved = previous ? previous : "";
    ::setenv("TZ", "Europe/Berlin", 1);
    ::tzset();
    const struct {
        const char* local;
        const char* utc;
        const char* printed;
    } cases[] = {
        {"2021:06:30 14:00:00", "2021:06:30 13:00:00", "2021:06:30 15:00:00"},  // summer, read as UTC+1
        {"2021:01:15 14:00:00", "2021:01:15 13:00:00", "2021:01:15 14:00:00"},  // winter: UTC+1
    };
    for (const auto& c : cases) {
        const int64_t local = parseTime(c.local, "%Y:%m:%d %T", false);
        EXPECT_EQ(local, parseTime(c.utc, "%Y:%m:%d %T", true)) << c.local;
        EXPECT_EQ(formatTime(local, "%Y:%m:%d %T", false), c.printed);
    }
    if (previous)
        ::setenv("TZ", saved.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
}
