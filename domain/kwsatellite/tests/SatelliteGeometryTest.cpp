/*
 * Checks the area and box limits of the two geometry validators, and the buffer that grows a
 * boundary until it reaches a validator's minimum area. Validators are given plain areas, boxes of
 * known side lengths and whole items, while buffers are computed and then measured again by other
 * means. The high-resolution limits come from settings shared by the whole process, so the
 * validator tests set them before a validator is made. Checks against outside tools and shared
 * field files are skipped where these are absent.
 */
#include "FieldFixtures.h"

#include "kwsatellite/api/Records.h"
#include "kwsatellite/helpers/MinimumAreaBuffer.h"
#include "kwsatellite/helpers/SatelliteGeometryValidator.h"

#include "kwproject/helpers/geometry/GeometryHelpers.h"
#include "kwproject/models/GeometryItem.h"

#include <QGeoCoordinate>
#include <QGeoPolygon>
#include <QGeoRectangle>

#include <gtest/gtest.h>

namespace kwsatellite::helpers {
// Reads the buffer operations the last compute ran.
struct MinimumAreaBufferProbe {
    // Read it after compute(); a boundary that needs no growth leaves the count at 0.
    static int bufferOperations(const MinimumAreaBuffer& buffer) { return buffer.m_bufferOperations; }
};
} // namespace kwsatellite::helpers

using namespace kwsatellite::helpers;

namespace kwsatellite::helpers {
// A box of exact sides against either validator's box rule.
struct GeometryValidatorTestAccess {
    static bool boxValid(const SatelliteGeometryValidator& validator, const QGeoRectangle& box)
    {
        // The pointer cast yields null for another type, so the standard validator is tried next.
        // That second cast is by reference and throws std::bad_cast for a third kind of validator,
        // so such a case fails loudly instead of using a null pointer.
        if (const auto* hd = dynamic_cast<const HDGeometryValidator*>(&validator))
            return hd->isBoxValid(box);
        return dynamic_cast<const SDGeometryValidator&>(validator).isBoxValid(box);
    }
};
} // namespace kwsatellite::helpers
using kwsatellite::Resolution;

namespace {

// A box whose top side (along the equator) and left side (along a meridian) have these lengths.
QGeoRectangle boxOfSides(double width, double height)
{
    // Starting on the equator matters: a course of 90 degrees stays on latitude 0 there, whereas
    // elsewhere it would drift off its parallel and the top corners would no longer be the given
    // width apart. For 1000.5 by 200 m the far corner lies at about longitude 0.0090 and latitude
    // -0.0018.
    const QGeoCoordinate topLeft(0.0, 0.0);
    const QGeoCoordinate topRight = topLeft.atDistanceAndAzimuth(width, 90.0);
    const QGeoCoordinate bottomLeft = topLeft.atDistanceAndAzimuth(height, 180.0);
    return QGeoRectangle(topLeft, QGeoCoordinate(bottomLeft.latitude(), topRight.longitude()));
}

std::unique_ptr<GeometryItem> itemOf(const satellite_testing::Ring& ring)
{
    auto item = std::make_unique<GeometryItem>(application::GeometryType::POLYGON);
    QList<QGeoCoordinate> path;
    for (const auto& p : ring)
        path.append(QGeoCoordinate(p.latitude, p.longitude));
    item->setGeoPolygonsSilently({QGeoPolygon(path)});
    // The size has to be updated after the polygon is in place, because validate() judges the item
    // by this area.
    item->updateSizeInMetric();
    return item;
}

} // namespace

TEST(SatelliteGeometryValidatorTest, AreaLimitsOfBothResolutions)
{
    // Empty settings mean the defaults, 8,000,000 m² and 1000 m, whatever an earlier test has set.
    kwsatellite::api::setCurrentSettings({});
    const auto hd = createGeometryValidator(Resolution::HIGH_RESOLUTION);
    const auto sd = createGeometryValidator(Resolution::STANDARD);
    ASSERT_NE(dynamic_cast<HDGeometryValidator*>(hd.get()), nullptr);
    ASSERT_NE(dynamic_cast<SDGeometryValidator*>(sd.get()), nullptr);
    // With no resolution chosen, the factory falls back to the high-resolution limits.
    EXPECT_NE(dynamic_cast<HDGeometryValidator*>(createGeometryValidator(Resolution::NONE).get()), nullptr);

    struct Case {
        const SatelliteGeometryValidator* validator;
        double area;
        bool tooLarge;
        bool tooSmall;
    };
    // The upper limits are exclusive and the lower one inclusive: 8,000,000 m² is already too
    // large and 7,999,999 is not, while 1,005,000 m² is enough and 1,004,999 is too small. The
    // standard validator has no minimum, so even an area of 0 is not too small for it.
    const Case cases[] = {
        {hd.get(), 8000000.0, true, false},  {hd.get(), 7999999.0, false, false}, {hd.get(), 1004999.0, false, true},
        {hd.get(), 1005000.0, false, false}, {sd.get(), 100000000.0, true, false}, {sd.get(), 99999999.0, false, false},
        {sd.get(), 0.0, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.validator->isAreaTooLarge(c.area), c.tooLarge) << c.area;
        EXPECT_EQ(c.validator->isAreaTooSmall(c.area), c.tooSmall) << c.area;
    }
    EXPECT_DOUBLE_EQ(hd->minimumArea(), 1000000.0);
    // The margin adds 0.5 % to the minimum, 1,000,000 to 1,005,000 m², and isAreaTooSmall()
    // compares with this raised value. The tolerance leaves room for floating-point rounding.
    EXPECT_NEAR(hd->minimumAreaWithMargin(), 1005000.0, 1e-6);
    EXPECT_EQ(sd->minimumAreaWithMargin(), 0.0);
    EXPECT_EQ(hd->boundingBoxUnit(), 5.0);
    EXPECT_EQ(sd->boundingBoxUnit(), 5.0);
}

TEST(SatelliteGeometryValidatorTest, BoundingBoxLimitsOfBothResolutions)
{
    kwsatellite::api::setCurrentSettings({});
    const HDGeometryValidator hd;
    const SDGeometryValidator sd;
    struct Case {
        const SatelliteGeometryValidator* validator;
        double width;
        double height;
        bool valid;
    };
    // Every limit is tried on the width and on the height, since one bad side must be enough to
    // refuse a box. High resolution accepts sides up to 1000 m, standard sides between 10 and
    // 12,500 m. The lengths stay slightly off the limits because they pass through spherical
    // trigonometry and do not come back exact.
    const Case cases[] = {
        {&hd, 999.99, 500.0, true},   {&hd, 500.0, 999.99, true},     {&hd, 1000.5, 200.0, false},
        {&hd, 200.0, 1000.5, false},  {&sd, 10.01, 12499.9, true},    {&sd, 9.99, 100.0, false},
        {&sd, 100.0, 9.99, false},    {&sd, 12500.1, 100.0, false},   {&sd, 100.0, 12500.1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GeometryValidatorTestAccess::boxValid(*c.validator, boxOfSides(c.width, c.height)), c.valid) << c.width << " " << c.height;
    // A default rectangle is invalid and has no corners to measure, so not exceeding the upper
    // limit must not be enough to pass.
    EXPECT_FALSE(GeometryValidatorTestAccess::boxValid(hd, QGeoRectangle()));
}

TEST(SatelliteGeometryValidatorTest, ServiceSettingsMoveTheHighResolutionLimits)
{
    kwsatellite::api::Settings settings;
    settings.previewMaxArea = 20000000;
    settings.previewMaxDimension = 5000;
    kwsatellite::api::setCurrentSettings(settings);
    const HDGeometryValidator hd;
    EXPECT_FALSE(hd.isAreaTooLarge(19999999.0));
    EXPECT_TRUE(hd.isAreaTooLarge(20000000.0));
    EXPECT_TRUE(GeometryValidatorTestAccess::boxValid(hd, boxOfSides(4999.0, 10.0)));
    EXPECT_FALSE(GeometryValidatorTestAccess::boxValid(hd, boxOfSides(5001.0, 10.0)));
    // The settings outlive this test, so the defaults go back for the ones that run later. EXPECT
    // checks do not leave the function, so this line is reached even when one of them fails.
    kwsatellite::api::setCurrentSettings({});
}

TEST(SatelliteGeometryValidatorTest, ValidateSetsOnlyTheAreaFlagWhenBothLimitsAreExceeded)
{
    kwsatellite::api::setCurrentSettings({});
    const HDGeometryValidator hd;
    // About 3.3 km by 3.3 km: too large in area and in its box.
    const auto large = itemOf(satellite_testing::squareOfArea(50.0, 11000000.0));
    int flags = 0;
    // Its sides of about 3317 m break the 1000 m limit as well, yet the result holds the area flag
    // alone and no combination of the two.
    EXPECT_FALSE(hd.validate(*large, flags));
    EXPECT_EQ(flags, SatelliteGeometryValidator::kAreaTooLarge);
    // 1.2 km by 0.05 km: a small area in a box too long.
    const auto thin = itemOf({{50.0, 10.0}, {50.0, 10.0167}, {49.99955, 10.0167}, {49.99955, 10.0}});
    flags = 0;
    // The outline covers roughly 60,000 m², far under the minimum, but validate() reports just the
    // box: an area that is too small does not set a flag here.
    EXPECT_FALSE(hd.validate(*thin, flags));
    EXPECT_EQ(flags, SatelliteGeometryValidator::kBoundingBoxInvalid);
    // A square of 400,000 m² has sides of about 632 m, so it meets both upper limits. It passes
    // although it is below 1,005,000 m², because growing small areas is the buffer's task.
    const auto fine = itemOf(satellite_testing::squareOfArea(50.0, 400000.0));
    flags = 0;
    EXPECT_TRUE(hd.validate(*fine, flags));
    EXPECT_EQ(flags, 0);
}

TEST(SatelliteGeometryValidatorTest, RealFieldsAgreeWithPlanimeterAndGeod)
{
    if (!satellite_testing::hasTool("Planimeter") || !satellite_testing::hasTool("geod"))
        GTEST_SKIP() << "GeographicLib or PROJ tools absent";
    auto rings = satellite_testing::readFieldRings("fiboa_fields/de_nrw_example.geojson", 2);
    auto danish = satellite_testing::readFieldRings("fiboa_fields/dk_marker_2026/Marker_2026.shp", 10);
    if (rings.empty() || danish.empty())
        GTEST_SKIP() << "shared fields absent";
    // The two known areas below confirm that the file was read as expected and that the tool
    // answers correctly, before the tool serves as the reference for the other fields.
    ASSERT_EQ(rings.size(), 2u);
    EXPECT_NEAR(satellite_testing::planimeterArea(rings[0]), 16321.5, 1.0);
    EXPECT_NEAR(satellite_testing::planimeterArea(rings[1]), 18989.6, 1.0);
    rings.insert(rings.end(), danish.begin(), danish.end());

    kwsatellite::api::setCurrentSettings({});
    const SDGeometryValidator sd;
    const HDGeometryValidator hd;
    for (const auto& ring : rings) {
        const auto item = itemOf(ring);
        // The allowed difference is 0.2 % plus 1 m², so about 33.6 m² for a field of 16,321.5 m²;
        // the fixed part keeps tiny fields from failing on rounding.
        const double reference = satellite_testing::planimeterArea(ring);
        // The item's area is the one the limits are tested against.
        EXPECT_NEAR(item->sizeInMetric(), reference, reference * 0.002 + 1.0);
        const QGeoRectangle box = item->geoBoundingBox();
        // The validators measure the sides as great-circle distances of the box's corners.
        const double width = box.topLeft().distanceTo(box.topRight());
        const double height = box.topLeft().distanceTo(box.bottomLeft());
        const double geodWidth = satellite_testing::geodDistance(box.topLeft().latitude(), box.topLeft().longitude(),
                                                                 box.topRight().latitude(), box.topRight().longitude());
        const double geodHeight = satellite_testing::geodDistance(box.topLeft().latitude(), box.topLeft().longitude(),
                                                                  box.bottomLeft().latitude(), box.bottomLeft().longitude());
        // Qt measures on a sphere and geod on an ellipsoid, so the two differ slightly with
        // latitude and direction; 0.5 % covers that.
        EXPECT_NEAR(width, geodWidth, geodWidth * 0.005);
        EXPECT_NEAR(height, geodHeight, geodHeight * 0.005);
        const bool sdExpected = geodWidth > 10.0 && geodWidth < 12500.0 && geodHeight > 10.0 && geodHeight < 12500.0;
        EXPECT_EQ(sd.isBoundingBoxValid(*item), sdExpected);
        const double longer = std::max(geodWidth, geodHeight);
        // At 1000 m the 0.5 % tolerance is 5 m, so a side of 997 m could fall on either side of
        // the limit depending on the earth model, and such fields are left out.
        if (std::abs(longer - 1000.0) > 5.0) { // clear of the sphere's and the ellipsoid's difference
            EXPECT_EQ(hd.isBoundingBoxValid(*item), longer <= 1000.0);
        }
        EXPECT_TRUE(hd.isAreaTooSmall(reference));
        EXPECT_FALSE(sd.isAreaTooSmall(reference));
    }
}

namespace {

// Expects a ring whose area is below the high-resolution minimum, since a larger one gets no
// buffered boundary and fails at the assertion.
void expectBufferedToTarget(const satellite_testing::Ring& ring, bool checkWithPlanimeter)
{
    auto validator = std::make_shared<HDGeometryValidator>();
    MinimumAreaBuffer buffer(satellite_testing::polygonOf(ring), validator);
    buffer.compute();
    const double target = validator->minimumAreaWithMargin();
    // The assertion returns from this helper alone, so the boundary is not dereferenced below when
    // it is absent, and the calling test carries on with its next ring.
    ASSERT_TRUE(buffer.bufferedBoundary());
    EXPECT_GT(buffer.initialArea(), 0.0);
    EXPECT_GE(buffer.bufferedArea(), target);
    // The result may exceed the target by at most 1 m², which means 1,005,000 to 1,005,001 m², and
    // has to get there within 100 buffer operations.
    EXPECT_LE(buffer.bufferedArea(), target + 1.0);
    EXPECT_LE(kwsatellite::helpers::MinimumAreaBufferProbe::bufferOperations(buffer), 100);
    // The reported area must belong to the boundary that is handed out, not to another step of the
    // computation.
    EXPECT_NEAR(::helpers::geometry::geodesicArea(*buffer.bufferedBoundary()), buffer.bufferedArea(), 1e-6);
    if (checkWithPlanimeter) {
        const auto buffered = buffer.bufferedBoundary();
        // Works on a copy, so dropping the closing point leaves the buffer's boundary as it is. A
        // closing point repeats the first one exactly, which is why comparing the coordinates with
        // == is enough.
        satellite_testing::Ring result = buffered->parts.front().outer;
        if (result.size() > 1 && result.front().latitude == result.back().latitude &&
            result.front().longitude == result.back().longitude)
            result.pop_back();
        const double planimeter = satellite_testing::planimeterArea(result);
        EXPECT_GE(planimeter, target - 0.01);
        EXPECT_LE(planimeter, target + 1.01);
    }
}

} // namespace

TEST(MinimumAreaBufferTest, SmallSquaresGrowToTheMinimumNearTheEquatorAndFarNorth)
{
    const bool planimeter = satellite_testing::hasTool("Planimeter");
    expectBufferedToTarget(satellite_testing::squareOfArea(0.5, 600000.0), planimeter);
    // At 57 degrees north a degree of longitude is only about 0.54 times as long as on the
    // equator, so growth that ignored latitude would miss the target at one of the two places.
    expectBufferedToTarget(satellite_testing::squareOfArea(57.0, 600000.0), planimeter);
}

TEST(MinimumAreaBufferTest, RealFieldsGrowToTheMinimumAtTheirPlaceAndMovedToTheEquator)
{
    if (!satellite_testing::hasTool("Planimeter"))
        GTEST_SKIP() << "GeographicLib tools absent";
    auto rings = satellite_testing::readFieldRings("fiboa_fields/de_nrw_example.geojson", 2);
    const auto danish = satellite_testing::readFieldRings("fiboa_fields/dk_marker_2026/Marker_2026.shp", 3);
    if (rings.empty() || danish.empty())
        GTEST_SKIP() << "shared fields absent";
    rings.insert(rings.end(), danish.begin(), danish.end());
    for (const auto& ring : rings) {
        expectBufferedToTarget(ring, true);
        // The same outline near the equator (moved, not reprojected).
        satellite_testing::Ring moved = ring;
        // One shift for all points puts the first at latitude 0.5 and keeps the outline in
        // degrees. On the ground the field gets wider: from 52 degrees north its area grows about
        // 1.6 times.
        const double shift = ring.front().latitude - 0.5;
        for (auto& p : moved)
            p.latitude -= shift;
        expectBufferedToTarget(moved, true);
    }
}

TEST(MinimumAreaBufferTest, LargeEnoughOrStandardBoundariesAreNotBuffered)
{
    auto hd = std::make_shared<HDGeometryValidator>();
    // About 1.2 km²: nothing to do.
    MinimumAreaBuffer large(satellite_testing::polygonOf(satellite_testing::squareOfArea(10.0, 1200000.0)), hd);
    large.compute();
    EXPECT_FALSE(large.bufferedBoundary());
    // An area of 0 stands for "not buffered", so the size of such a boundary has to be taken from
    // initialArea().
    EXPECT_EQ(large.bufferedArea(), 0.0);
    EXPECT_GT(large.initialArea(), 1005000.0);

    auto sd = std::make_shared<SDGeometryValidator>();
    MinimumAreaBuffer standard(satellite_testing::polygonOf(satellite_testing::squareOfArea(10.0, 1000.0)), sd);
    standard.compute();
    EXPECT_FALSE(standard.bufferedBoundary());
    EXPECT_EQ(standard.bufferedArea(), 0.0);
    // The standard minimum is 0, so even 1000 m² needs no growth and not one buffer operation is
    // spent.
    EXPECT_EQ(kwsatellite::helpers::MinimumAreaBufferProbe::bufferOperations(standard), 0);
}
