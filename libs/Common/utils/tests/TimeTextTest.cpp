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

TEST(TimeText, LocalTimesAreReadAsStandardTime)
{
    const char* previous = std::getenv("TZ");
    const std::string saved = previous ? previous : "";
    ::setenv("TZ", "Europe/Berlin", 1);
    ::tzset();
    const int64_t summer = parseTime("2021:06:30 14:00:00", "%Y:%m:%d %T", false);
    // Standard time is UTC+1: 13:00 UTC, one hour later than the daylight-aware 12:00 UTC.
    EXPECT_EQ(summer, parseTime("2021:06:30 13:00:00", "%Y:%m:%d %T", true));
    EXPECT_EQ(formatTime(summer, "%H:%M", false), "15:00");
    if (previous)
        ::setenv("TZ", saved.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
}
