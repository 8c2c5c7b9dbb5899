/*
 * Checks the text searches on a short gdalinfo report with near misses in it, then on very long
 * inputs inside a small stack, and checks that exceptions leave that stack's thread.
 */
#include "testing/SmallStack.h"
#include "testing/TextScan.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace tillora::testing;

// Lines of a gdalinfo report as GDAL 3.6 prints them.
TEST(TextScan, GdalinfoReport)
{
    const std::string report = "Driver: GTiff/GeoTIFF\nSize is 106, 98\nBand 1 Block=106x1 Type=Byte, ColorInterp=Red\n"
                               "  Checksum=4711\nBand 2 Block=106x1 Type=Byte, ColorInterp=Alpha\n  Checksum=12\n"
                               "Band 3 Block=106x1 Type=Float32, ColorInterp=Gray\n    STATISTICS_MEAN=-1.5e+02\n"
                               "Band 4 Block=106x1 Type=ByteX\n";
    // Bands 1 and 2 count as Byte, while band 4 does not, because its type goes on after those
    // letters.
    EXPECT_EQ(gdalinfoSize(report), std::make_pair(106L, 98L));
    EXPECT_EQ(gdalinfoBandsOfType(report, "Byte"), 2);
    EXPECT_EQ(gdalinfoBandsOfType(report, "Float32"), 1);
    EXPECT_EQ(valuesAfter(report, "Checksum=", kDigits), (std::vector<std::string>{"4711", "12"}));
    EXPECT_EQ(numberAfter(report, "STATISTICS_MEAN="), -150.0);
    EXPECT_FALSE(numberAfter(report, "STATISTICS_STDDEV="));
    // The first line lacks the space after the comma and the second has no width, so neither gives
    // a size.
    EXPECT_FALSE(gdalinfoSize("Size is 106,98\nSize is x, 3"));
    EXPECT_EQ(lines("a\r\nb\n\nc"), (std::vector<std::string_view>{"a", "b", "", "c"}));
}

// Long reports are read in one pass, on a small stack too.
TEST(TextScan, LongTexts)
{
    const std::string digits(100000, '7');
    runOnSmallStack([&] {
        EXPECT_EQ(valueAfter("Checksum=" + digits + "\n", "Checksum=", kDigits), digits);
        // All the minus signs form one candidate, which does not parse as a number, so the result
        // is empty.
        EXPECT_FALSE(numberAfter("a (Real) = " + std::string(100000, '-'), "a (Real) = "));
        EXPECT_EQ(gdalinfoBandsOfType(std::string(100000, '\n') + "Band 1 Block=1x1 Type=Byte", "Byte"), 1);
    });
    // The exception is thrown on the other thread and must arrive here with its type unchanged.
    EXPECT_THROW(runOnSmallStack([] { throw std::logic_error("passed on"); }), std::logic_error);
}
