/*
 * Pins the number, unit, matrix and image helpers of utils to worked values. Stored rates are per
 * square metre, and the active measurement system decides whether they are shown per hectare or
 * per acre, so tests that depend on it hold a MeasurementSystemScope while they run. The other
 * tests cover texts for missing values, the column order of the transform matrix and the reading
 * of zone grids.
 */
#include "targeted_operations/helpers/utils.h"

#include "TestEnvironment.h"

#include "utils/Log.h"

#include <QImage>

#include <sstream>

#include <gtest/gtest.h>

using application::MeasurementSystem;
using tops::common::PrescriptionUnit;

namespace {

struct RateCase {
    MeasurementSystem system;
    PrescriptionUnit unit;
    double perSquareMeter;
    int precision;
    double perArea;
};

TEST(TopsUtilsTest, RatesPerAreaInBothMeasurementSystems)
{
    // Per hectare means times 10,000: 0.00001 m³/m² is 0.1 m³/ha, shown as 100 l/ha, or 10.69
    // gal/ac. A weight of 0.01 kg/m² gives 100 kg/ha or 89.22 lb/ac. Five pieces per m² on an acre
    // of about 4046.86 m² give 20234.28, rounded to 20234 at precision 0.
    const RateCase cases[] = {
        {MeasurementSystem::METRIC, PrescriptionUnit::VOLUME, 0.00001, 2, 100.0},
        {MeasurementSystem::IMPERIAL, PrescriptionUnit::VOLUME, 0.00001, 2, 10.69},
        {MeasurementSystem::METRIC, PrescriptionUnit::WEIGHT, 0.01, 2, 100.0},
        {MeasurementSystem::IMPERIAL, PrescriptionUnit::WEIGHT, 0.01, 2, 89.22},
        {MeasurementSystem::METRIC, PrescriptionUnit::PIECES, 5, 0, 50000},
        {MeasurementSystem::IMPERIAL, PrescriptionUnit::PIECES, 5, 0, 20234},
    };
    for (const auto& c : cases) {
        tops_test::MeasurementSystemScope scope(c.system);
        EXPECT_DOUBLE_EQ(utils::ratePerArea(c.unit, c.perSquareMeter, c.precision), c.perArea)
            << static_cast<int>(c.unit) << " " << static_cast<int>(c.system);
        // The inverse gives the stored rate back up to the rounding of the displayed value.
        EXPECT_NEAR(utils::ratePerSquareMeter(c.unit, utils::ratePerArea(c.unit, c.perSquareMeter, 8)),
                    c.perSquareMeter, c.perSquareMeter * 1e-6);
    }
    tops_test::MeasurementSystemScope metric(MeasurementSystem::METRIC);
    EXPECT_DOUBLE_EQ(utils::ratePerSquareMeter(PrescriptionUnit::WEIGHT, 100), 0.01);
    EXPECT_EQ(utils::unitPerAreaCode(PrescriptionUnit::VOLUME), "l/ha");
    tops_test::MeasurementSystemScope imperial(MeasurementSystem::IMPERIAL);
    EXPECT_EQ(utils::unitPerAreaCode(PrescriptionUnit::WEIGHT), "lb/ac");
}

TEST(TopsUtilsTest, NumberTexts)
{
    // Large positive numbers keep six significant digits, so 123456.789 loses its decimals and
    // 12345.678 keeps one; a seventh digit switches to exponent notation.
    EXPECT_EQ(utils::formatNumber(123456.789, 2), "123,457");
    EXPECT_EQ(utils::formatNumber(12345.678, 2), "12,345.7");
    EXPECT_EQ(utils::formatNumber(12.345, 2), "12.35");
    EXPECT_TRUE(utils::formatNumber(1234567, 2).contains(QLatin1Char('e'), Qt::CaseInsensitive));
    EXPECT_EQ(utils::formatNumber(-123456.789, 2), "-123,456.79");
    // The flag drops trailing zeros after the decimal point only: 12.00 becomes 12, but 100 keeps
    // its zeros.
    EXPECT_EQ(utils::formatFixed(12.5, true, 2), "12.5");
    EXPECT_EQ(utils::formatFixed(12.0, true, 2), "12");
    EXPECT_EQ(utils::formatFixed(100, true, 0), "100");
    EXPECT_EQ(utils::formatFixed(12.5, false, 2), "12.50");
    // A zero denominator yields noValue, which the formatters turn into a dash. The equality check
    // also means noValue can't be NaN.
    EXPECT_EQ(utils::percentage(5, 0), utils::noValue);
    EXPECT_EQ(utils::formatValue(utils::percentage(5, 0), 2, true), "-");
    EXPECT_EQ(utils::formatValue(utils::percentage(1, 4), 2, true), "25.00%");
    EXPECT_EQ(utils::deviationString(1.1, 1.0, true), "+10.00%");
    EXPECT_EQ(utils::deviationString(0.9, 1.0, false), "-10.00");
    EXPECT_EQ(utils::deviationString(utils::noValue, 1.0, true), "-");
    EXPECT_EQ(utils::deviationString(1.0, 0.0, true), "-");
    tops_test::MeasurementSystemScope imperial(MeasurementSystem::IMPERIAL);
    EXPECT_EQ(utils::formatLength(3.048, 2, false), "10.00");
    EXPECT_EQ(utils::formatLength(utils::noValue, 2, false), "-");
}

TEST(TopsUtilsTest, TransformMatrixListRoundTrip)
{
    // GDAL geotransform (500000, 2, 0, 6000000, 0, -2) stored column by column.
    const QList<double> list{2, 0, 0, 0, -2, 0, 500000, 6000000, 1};
    // Element (row, column) comes from list position row + 3 * column, so (1, 2) is entry 7, the
    // northing 6000000.
    const auto matrix = utils::listToTransformMatrix(list);
    EXPECT_EQ(matrix(0, 0), 2);
    EXPECT_EQ(matrix(1, 1), -2);
    EXPECT_EQ(matrix(0, 2), 500000);
    EXPECT_EQ(matrix(1, 2), 6000000);
    EXPECT_EQ(utils::transformMatrixToList(matrix), list);
    // Any other length gives the empty matrix and says so at WARNING through the program's log.
    std::ostringstream log;
    corv::utils::logToConsole();
    corv::utils::setLogConsoleStream(&log);
    const auto invalid = utils::listToTransformMatrix({1, 2, 3, 4, 5, 6, 7, 8});
    // Detach the stream before the local log is destroyed, or the logger would keep a dangling
    // pointer.
    corv::utils::setLogConsoleStream(nullptr);
    EXPECT_EQ(invalid, utils::TransformMatrix{});
    EXPECT_NE(log.str().find("WARNING: utils::listToTransformMatrix: Invalid input"), std::string::npos) << log.str();
}

TEST(TopsUtilsTest, OlderRgbZoneGridsReadByTheirRedChannel)
{
    QImage rgb(3, 1, QImage::Format_RGB32);
    // The channels differ on purpose: a conversion by brightness would turn this pixel into about
    // 101 instead of 1.
    rgb.setPixel(0, 0, qRgb(1, 200, 9));
    rgb.setPixel(1, 0, qRgb(251, 0, 0));
    rgb.setPixel(2, 0, qRgb(250, 7, 7));
    const QImage gray = utils::toZoneGridFormat(rgb);
    ASSERT_EQ(gray.format(), QImage::Format_Grayscale8);
    EXPECT_EQ(gray.constScanLine(0)[0], 1);
    EXPECT_EQ(gray.constScanLine(0)[1], 251);
    EXPECT_EQ(gray.constScanLine(0)[2], 250);
    // An unreadable file gives a null image, not a missing one.
    const auto missing = utils::loadZoneGridImage("/nonexistent/zone.png");
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(missing->isNull());
}

} // namespace
