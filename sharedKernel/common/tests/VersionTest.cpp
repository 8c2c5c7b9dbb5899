/*
 * Tests how Version is parsed from text, compared and printed. A text that does not begin with
 * three dotted numbers gives 0.0.0, the same value as a genuine "0.0.0".
 */
#include "common/Version.h"

#include <gtest/gtest.h>

using common::Version;

TEST(Version, Parsing)
{
    struct Case {
        const char* text;
        Version expected;
    };
    // Anything after the third number is ignored, so "2.13.60abc" gives patch 60. The first number
    // in "12345678901.0.0" exceeds a 32-bit int, and the whole version becomes zero, not just that
    // part.
    const Case cases[] = {
        {"2.13.6", {2, 13, 6}},
        {"10.0.1 beta build", {10, 0, 1}},
        {"0.0.0-dev", {0, 0, 0}},
        {"v2.13.6", {0, 0, 0}},
        {"2.13", {0, 0, 0}},
        {"12345678901.0.0", {0, 0, 0}},
        {"", {0, 0, 0}},
        {"2.13.6.7", {2, 13, 6}},
        {"2.13.60abc", {2, 13, 60}},
        {"2.13.x", {0, 0, 0}},
        {"2..3", {0, 0, 0}},
        {"\xD9\xA2.1.1", {0, 0, 0}}, // an Arabic-Indic two is no ASCII digit
    };
    for (const Case& c : cases) {
        const Version parsed = Version::fromString(c.text);
        EXPECT_EQ(parsed.major, c.expected.major) << c.text;
        EXPECT_EQ(parsed.minor, c.expected.minor) << c.text;
        EXPECT_EQ(parsed.patch, c.expected.patch) << c.text;
    }
}

TEST(Version, ComparisonAndText)
{
    // The extra parentheses keep the commas in the braces from splitting the macro's argument.
    EXPECT_TRUE((Version{2, 13, 6} > Version{2, 13, 5}));
    EXPECT_TRUE((Version{3, 0, 0} > Version{2, 99, 99}));
    EXPECT_FALSE((Version{2, 13, 6} > Version{2, 13, 6}));
    EXPECT_FALSE((Version{2, 13, 5} > Version{2, 13, 6}));
    EXPECT_EQ((Version{2, 0, 10}.toString()), QStringLiteral("2.0.10"));
}
