/*
 * Pins down which texts the number helpers accept and how sizes are worded. A refused text shows
 * up differently in each parser: NaN from parseDouble, a result that tests false from
 * parseFiniteDouble, an empty vector from parseDoubles, an exception from classicStod. One test
 * changes the process-wide C locale and has to put it back.
 */
#include "utils/Numbers.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

#include <clocale>
#include <cmath>

using namespace corv::utils;

TEST(NumbersTest, ParseDoubleIsStrict)
{
    struct Case {
        const char* text;
        double expected;  // NaN: must fail
    };
    const double nan = std::nan("");
    const Case cases[] = {
        {" 2.5e3 \t", 2500.0}, {"+7", 7.0},   {"-1.5", -1.5}, {"+-7", nan}, {"7x", nan}, {"", nan},
        {"   ", nan},          {"inf", nan},  {"nan", nan},   {"1e999", nan}, {"0x10", nan}, {"+", nan},
        {"1,5", nan},          {".5", 0.5},   {"1e-3", 1e-3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const double value = parseDouble(c.text);
        // NaN compares unequal even to itself, so a refused text needs isnan instead of an
        // equality check.
        if (std::isnan(c.expected)) {
            EXPECT_TRUE(std::isnan(value));
        } else {
            EXPECT_DOUBLE_EQ(value, c.expected);
        }
    }
}

TEST(NumbersTest, ParseFiniteDoubleSkipsNoWhiteSpace)
{
    EXPECT_EQ(parseFiniteDouble("2.5"), 2.5);
    EXPECT_EQ(parseFiniteDouble("+3"), 3.0);
    EXPECT_FALSE(parseFiniteDouble(" 2.5"));
    EXPECT_FALSE(parseFiniteDouble(""));
    EXPECT_FALSE(parseFiniteDouble("inf"));
    EXPECT_FALSE(parseFiniteDouble("1e400"));
}

TEST(NumbersTest, ParseDoublesFailsAsAWhole)
{
    EXPECT_EQ(parseDoubles({"1", "2.5"}), (std::vector<double>{1.0, 2.5}));
    EXPECT_TRUE(parseDoubles({"1", "x", "3"}).empty());
    EXPECT_TRUE(parseDoubles({}).empty());
}

TEST(NumbersTest, FuzzyEqualTreatsNaNAsEqualOnlyToNaN)
{
    const double nan = std::nan("");
    EXPECT_TRUE(fuzzyEqual(nan, nan, 1e-6));
    EXPECT_FALSE(fuzzyEqual(nan, 1.0, 1e-6));
    EXPECT_TRUE(fuzzyEqual(1.0, 1.0 + 1e-7, 1e-6));
    EXPECT_FALSE(fuzzyEqual(1.0, 1.1, 1e-6));
}

TEST(NumbersTest, FormatByteSize)
{
    EXPECT_EQ(formatByteSize(1023), "1023 B");
    EXPECT_EQ(formatByteSize(1024), "1.00 kB");
    EXPECT_EQ(formatByteSize(1536), "1.50 kB");
    // 5LL << 40 is 5 * 1024^4 bytes. The next case, 2^51, is 2^11 of that unit: TB is the last
    // step, so the number grows to 2048.00 instead.
    EXPECT_EQ(formatByteSize(5LL << 40), "5.00 TB");
    EXPECT_EQ(formatByteSize(1LL << 51), "2048.00 TB");
    EXPECT_EQ(formatByteSize(-1), "unknown");
    EXPECT_EQ(formatFileSize(500), "500 B");
    EXPECT_EQ(byteSizeText(1536), "1.50 KB");
    EXPECT_EQ(byteSizeText(-5), "unknown");
}

TEST(NumbersTest, ResultsDoNotDependOnTheCLocale)
{
    // Both locales write a decimal comma. setlocale returns null and changes nothing when a locale
    // is not installed, hence the second attempt.
    const char* changed = std::setlocale(LC_ALL, "de_DE.UTF-8");
    if (changed == nullptr) changed = std::setlocale(LC_ALL, "fr_FR.UTF-8");
    EXPECT_EQ(formatByteSize(1536), "1.50 kB");
    EXPECT_DOUBLE_EQ(parseDouble("1.5"), 1.5);
    EXPECT_DOUBLE_EQ(classicStod("0.55"), 0.55);
    EXPECT_EQ(classicFixed(0.55, 6), "0.550000");
    EXPECT_EQ(classicFixed(-1234.5, 1), "-1234.5");
    // std::stod follows the C locale, so the comparison in the next test relies on this reset.
    std::setlocale(LC_ALL, "C");
}

TEST(NumbersTest, ClassicStodReadsAsStodDoesInTheClassicLocale)
{
    for (const char* text : {"0.55", " 1.5x", "+2", "-3e2", "\t7"})
        EXPECT_DOUBLE_EQ(classicStod(text), std::stod(text)) << text;
    for (const char* text : {"", "abc", "+-1", ",5"})
        EXPECT_THROW(classicStod(text), std::invalid_argument) << text;
    EXPECT_THROW(classicStod("1e999"), std::out_of_range);
}
