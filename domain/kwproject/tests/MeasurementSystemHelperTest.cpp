// Display units in both measurement systems: unit choices at their thresholds, rounding, ranges,
// the map scale bar, legends, coordinates and a local distance checked against geod.
#include "kwproject/helpers/MeasurementSystemHelper.h"

#include "core/ApplicationSettings.h"
#include "localization/LocalizationSettings.h"

#include <QLocale>
#include <QProcess>

#include <gtest/gtest.h>

using application::MeasurementSystem;
using H = MeasurementSystemHelper;

namespace {

// The measurement system lives in a shared settings object, so it is saved before each test and
// put back afterwards. Without that, a test ending in imperial units would change the results of
// later ones.
class MeasurementSystemHelperTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The C locale fixes the decimal point, so expected texts such as "0.150 ha" do not depend
        // on the machine.
        QLocale::setDefault(QLocale::c());
        previous = localization::common::LocalizationSettings::instance()->defaultMeasurementSystem();
    }
    void TearDown() override { use(previous); }
    static void use(MeasurementSystem system) { localization::common::LocalizationSettings::instance()->setDefaultMeasurementSystem(system); }
    MeasurementSystem previous = MeasurementSystem::METRIC;
    H* helper = H::instance();
};

} // namespace

TEST_F(MeasurementSystemHelperTest, UnitsChosenAtTheirThresholds)
{
    use(MeasurementSystem::METRIC);
    EXPECT_EQ(helper->areaToString(1000), QString("1000.000 m\u00B2"));
    EXPECT_EQ(helper->areaToString(1500), QString("0.150 ha"));
    // The nearest double to 0.15 lies just below it, so one decimal gives 0.1 and not 0.2. The
    // last argument leaves out the unit.
    EXPECT_EQ(helper->areaToString(1500, 1, false), QString("0.1"));
    EXPECT_EQ(H::lengthUnitFor(0.999), H::Centimeters);
    EXPECT_EQ(H::lengthUnitFor(1), H::Meters);
    EXPECT_EQ(H::lengthUnitFor(1000), H::Kilometers);
    // A half is rounded up here; rounding to the even neighbour would give 2.
    EXPECT_EQ(helper->lengthToString(2.5, 0), QString("3 m"));
    // Both ends share one unit, although 0.5 m alone is below the metre threshold.
    EXPECT_EQ(helper->lengthRangeWithOptimalUnit(0.5, 1.4), QString("0.5 - 1 m"));
    // Both ends round to 1, so the range shrinks to a single value.
    EXPECT_EQ(helper->lengthRangeWithOptimalUnit(1.2, 1.4), QString("1 m"));
    EXPECT_EQ(helper->lengthWithOptimalUnit(0.05), QString("5 cm"));
    EXPECT_EQ(helper->gsdToString(0.0213, 2), QString("2.13 cm/px"));
    EXPECT_EQ(helper->areaUnitText(), "ha");
    // A rate per square metre becomes one per hectare: 0.0125 x 10000 = 125. The next line goes
    // the other way.
    EXPECT_DOUBLE_EQ(helper->ratePerArea(0.0125, 3), 125.0);
    EXPECT_DOUBLE_EQ(helper->rateToUnitsPerArea(125.0), 0.0125);
    EXPECT_EQ(helper->pixelsSizeToString(QSize(4000, 3000)), QString("4000 x 3000 pixels"));

    use(MeasurementSystem::IMPERIAL);
    // The two areas differ by about 6e-12 square metres and lie on either side of a quarter acre.
    // The threshold itself already counts as acres.
    EXPECT_EQ(H::areaUnitFor(1011.7141055883942), H::SQUARE_FEET);
    EXPECT_EQ(H::areaUnitFor(1011.7141055884), H::ACRES);
    // Exactly one mile already counts as miles, while 0.3 m is just short of a foot (0.3048 m) and
    // falls to inches.
    EXPECT_EQ(H::lengthUnitFor(1609.344), H::Miles);
    EXPECT_EQ(H::lengthUnitFor(0.3), H::Inches);
    EXPECT_EQ(helper->lengthToString(3.048, 1), QString("10.0 ft"));
    EXPECT_EQ(helper->areaUnitText(), "ac");
    EXPECT_EQ(helper->gsdUnitText(), "in/px");
    // An acre is about 4046.856 square metres. The tight tolerance passes only if the result was
    // rounded to the two decimals asked for.
    EXPECT_NEAR(helper->ratePerArea(1.0, 2), 4046.86, 1e-9);
    // Displayed areas sum to displayed totals.
    const double shown = H::roundAreaToDisplayed(5000.0, true);
    EXPECT_NEAR(H::squareMetersToAcres(shown), 1.236, 1e-12);
}

TEST_F(MeasurementSystemHelperTest, ScaleBarLegendsAndCoordinates)
{
    use(MeasurementSystem::METRIC);
    // At the equator and zoom 10 a pixel is 152.87 m; 100 pixels ask for the 20 km bar.
    const QVariantList bar = helper->computeScaleBarParameters(0.0f, 10.0f, 100);
    ASSERT_EQ(bar.size(), 2);
    EXPECT_EQ(bar[0].toString(), "20 km");
    const double m = helper->lengthPerMapPixelAtLatitudeAndZoomLevel(0.0f, 10.0f);
    EXPECT_NEAR(m, 152.8740565, 1e-6);
    // The second entry is how many pixels the bar is longer than the 100 asked for: 20000 /
    // 152.874 is about 130.8, so about 30.8.
    EXPECT_NEAR(bar[1].toDouble(), (20000.0 - 100 * m) / m, 1e-9);
    // At zoom 0, 100 pixels span about 15,654 km, but the bar stops at 2000 km.
    EXPECT_EQ(helper->computeScaleBarParameters(0.0f, 0.0f, 100, 1.0, 1e9)[0].toString(), "2000 km");
    use(MeasurementSystem::IMPERIAL);
    EXPECT_EQ(helper->computeScaleBarParameters(0.0f, 0.0f, 100, 1.0, 11.0)[0].toString(), "0.5 mi");

    // Large values are cut to three significant digits; the extra flag on the next call keeps the
    // plain decimals.
    EXPECT_EQ(helper->formatLegendValue(123456, application::LegendType::NONE), QString("1.23e+05"));
    EXPECT_EQ(helper->formatLegendValue(123456, application::LegendType::NONE, true), QString("123456.000"));
    // Legend values come in metres and are converted to the current system: 3.048 / 0.3048 = 10
    // feet. The reverse call below turns 10 feet back into 3.048.
    EXPECT_EQ(helper->formatLegendValue(3.048, application::LegendType::LENGTH), QString("10.000 ft"));
    // Only a large positive value switches to 'g'; a large negative one keeps its decimals.
    EXPECT_EQ(helper->formatLegendValue(-12345, application::LegendType::NONE), QString("-12345.000"));
    EXPECT_EQ(helper->formatLegendValue(9999.4, application::LegendType::NONE), QString("9999.400"));
    EXPECT_DOUBLE_EQ(helper->legendValueFromMeasurementUnits(10.0, application::LegendType::LENGTH), 3.048);

    const QGeoCoordinate point(46.8423, -91.9943, 300.0);
    EXPECT_EQ(helper->formatLatLong(point), QString("46.8423000, -91.9943000"));
    auto* settings = ApplicationSettings::instance();
    // The coordinate format is a shared setting too, so it is remembered here and restored at the
    // end of the test.
    const auto format = settings->coordinatesFormat();
    settings->setCoordinatesFormat(application::CoordinatesFormat::PLUS_CODE);
    // With PLUS_CODE selected, the text is the one in degrees, minutes and seconds.
    EXPECT_EQ(helper->formatCoord(point), helper->formatDMSCoord(point));
    EXPECT_TRUE(helper->formatCoord(point).contains("N"));
    settings->setCoordinatesFormat(application::CoordinatesFormat::DECIMAL_DEGREES);
    EXPECT_EQ(helper->formatCoord(point), helper->formatLatLong(point));
    settings->setCoordinatesFormat(format);
}

TEST_F(MeasurementSystemHelperTest, LocalDistanceBesideGeod)
{
    const QGeoCoordinate a(46.8423, -91.9943);
    const QGeoCoordinate b(46.8430, -91.9933);
    QProcess geod;
    // The option -I asks for the inverse problem, from two points to azimuths and distance. The
    // distance is the third field of the output, which is why field 2, counted from 0, is read
    // below.
    geod.start("geod", {"-I", "+ellps=WGS84", "-f", "%.6f"});
    if (!geod.waitForStarted(5000))
        GTEST_SKIP() << "geod is not installed";
    geod.write("46.8423 -91.9943 46.8430 -91.9933\n");
    // Closing the input tells geod that no more lines follow, so it can finish. Otherwise the wait
    // below would run into its timeout.
    geod.closeWriteChannel();
    ASSERT_TRUE(geod.waitForFinished(10000));
    const double expected = QString::fromLocal8Bit(geod.readAllStandardOutput()).simplified().section(' ', 2, 2).toDouble();
    // Output that is not a number parses as 0, which would also make the tolerance below 0. The
    // points are about 109 m apart, so this bound catches that case.
    ASSERT_GT(expected, 100.0);
    // The local system is a transverse Mercator grid: its scale (0.9996 near the zone's central
    // meridian) keeps grid lengths within 0.05 % of the ellipsoid's.
    EXPECT_NEAR(helper->distanceInLocalCoordinates(a, b), expected, expected * 0.0005);
    EXPECT_EQ(H::pathLengthInLocalCoordinates({}), 0.0);
}
