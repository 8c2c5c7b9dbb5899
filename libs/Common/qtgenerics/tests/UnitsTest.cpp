#include "qtgenerics/qthelpers/Units.h"

#include <gtest/gtest.h>

namespace {

using corv::qthelpers::pixelsToPoints;
using corv::qthelpers::pointsToPixels;

struct ConversionCase {
    int value;
    int dpi;
    int pixels; // pointsToPixels(value, dpi)
    int points; // pixelsToPoints(value, dpi)
};

TEST(Units, ConvertWithDpiRoundingHalfAwayFromZero)
{
    const ConversionCase cases[] = {
        {10, 300, 42, 2},   // 41.67 -> 42; 2.4 -> 2
        {42, 300, 175, 10}, // 10.08 -> 10
        {3, 36, 2, 6},      // 1.5 -> 2 (half away from zero)
        {-3, 36, -2, -6},   // -1.5 -> -2
        {1, 144, 2, 1},     // 0.5 -> 1
        {-1, 144, -2, -1},  // -0.5 -> -1
        {72, 72, 72, 72},
        {7, 0, 7, 7},       // no conversion
        {7, -96, 7, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " @ " << c.dpi);
        EXPECT_EQ(pointsToPixels(c.value, c.dpi), c.pixels);
        EXPECT_EQ(pixelsToPoints(c.value, c.dpi), c.points);
    }
}

TEST(Units, SizesAndMarginsConvertPerComponent)
{
    EXPECT_EQ(pointsToPixels(QSize(10, 72), 300), QSize(42, 300));
    EXPECT_EQ(pixelsToPoints(QSize(42, 300), 300), QSize(10, 72));
    EXPECT_EQ(pointsToPixels(QMargins(1, 2, 3, 4), 144), QMargins(2, 4, 6, 8));
    EXPECT_EQ(pointsToPixels(QMargins(1, 2, 3, 4), 0), QMargins(1, 2, 3, 4));
}

} // namespace
