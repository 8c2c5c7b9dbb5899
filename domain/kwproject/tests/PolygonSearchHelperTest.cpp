#include "kwproject/helpers/PolygonSearchHelper.h"
#include "kwproject/models/EditableGeometryItem.h"

#include "common/helpers/CoordinatesHelpers.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <cmath>

using core::helpers::PolygonSearchHelper;

namespace core::helpers {
struct PolygonSearchHelperAccess {
    static void waitForUpdates(const PolygonSearchHelper& helper) { helper.waitForUpdates(); }
};
} // namespace core::helpers

namespace {

constexpr double kLat = 55.5;
constexpr double kLon = 9.5;
const double kMetresPerDegreeLat = 111320.0;
const double kMetresPerDegreeLon = 111320.0 * std::cos(kLat * M_PI / 180.0);

QGeoCoordinate at(double northMetres, double eastMetres)
{
    return QGeoCoordinate(kLat + northMetres / kMetresPerDegreeLat, kLon + eastMetres / kMetresPerDegreeLon);
}

// A square of the given side, south-west corner at (north, east) metres from the origin.
QGeoPolygon square(double north, double east, double side)
{
    return QGeoPolygon({at(north + side, east), at(north + side, east + side), at(north, east + side), at(north, east)});
}

std::unique_ptr<EditableGeometryItem> item(QList<QGeoPolygon> polygons)
{
    GeometryItem source(application::GeometryType::MULTIPOLYGON);
    source.setGeoPolygonsSilently(std::move(polygons));
    return std::make_unique<EditableGeometryItem>(source);
}

void settle(PolygonSearchHelper& helper)
{
    QCoreApplication::processEvents();
    core::helpers::PolygonSearchHelperAccess::waitForUpdates(helper);
}

} // namespace

TEST(PolygonSearchHelperTest, EmptyItemFindsNothing)
{
    auto empty = item({});
    PolygonSearchHelper helper(empty.get());
    helper.init();
    settle(helper);
    EXPECT_EQ(helper.search(at(0, 0), 19), std::make_pair(-1, -1));
    PolygonSearchHelper none(nullptr);
    none.init();
    EXPECT_EQ(none.search(at(0, 0), 19), std::make_pair(-1, -1));
}

TEST(PolygonSearchHelperTest, OutlinesHolesAndTolerance)
{
    QGeoPolygon field = square(0, 0, 100);
    field.addHole(square(40, 40, 20).perimeter());
    auto shape = item({square(200, 0, 50), field, QGeoPolygon({at(300, 0), at(300, 10)})});
    PolygonSearchHelper helper(shape.get());
    helper.init();
    settle(helper);

    // At zoom 19 a pixel is about 0.17 m here: 6 pixels are about 1 m.
    EXPECT_EQ(helper.search(at(50, -0.5), 19), std::make_pair(1, -1));
    EXPECT_EQ(helper.search(at(50, -3.0), 19), std::make_pair(-1, -1));
    // 3 m is under 6 pixels at zoom 16 (1.35 m per pixel) and not at zoom 18 (0.34 m per pixel).
    EXPECT_EQ(helper.search(at(50, -3.0), 16), std::make_pair(1, -1));
    EXPECT_EQ(helper.search(at(50, -3.0), 18), std::make_pair(-1, -1));
    // On the hole's ring, far from the outer one.
    EXPECT_EQ(helper.search(at(50, 40.3), 19), std::make_pair(1, 0));
    // Deep inside.
    EXPECT_EQ(helper.search(at(20, 20), 19), std::make_pair(-1, -1));
    // Fewer than 3 vertices: never found.
    EXPECT_EQ(helper.search(at(300, 5), 19), std::make_pair(-1, -1));
}

TEST(PolygonSearchHelperTest, FollowsMovesAndEdits)
{
    auto shape = item({square(0, 0, 100), square(200, 0, 50), square(400, 0, 50)});
    PolygonSearchHelper helper(shape.get());
    helper.init();
    settle(helper);

    // Moving the whole item 30 m north.
    shape->movePoints(30.0 / kMetresPerDegreeLat, 0.0);
    EXPECT_EQ(helper.search(at(0, 50), 19), std::make_pair(-1, -1));
    EXPECT_EQ(helper.search(at(30, 50), 19), std::make_pair(0, -1));

    // Moving polygon 2 by 20 m east: its old west edge is gone.
    shape->movePoints(0.0, 20.0 / kMetresPerDegreeLon, 2, -1);
    settle(helper);
    EXPECT_EQ(helper.search(at(455, 0), 19), std::make_pair(-1, -1));
    EXPECT_EQ(helper.search(at(455, 20), 19), std::make_pair(2, -1));
}

TEST(PolygonSearchHelperTest, AgreesWithAnExhaustiveSearch)
{
    // 400 fields of 30 m with 10 m gaps; every click is compared with a test of every outline.
    QList<QGeoPolygon> fields;
    for (int row = 0; row < 20; ++row)
        for (int col = 0; col < 20; ++col)
            fields.append(square(row * 40.0, col * 40.0, 30.0));
    auto shape = item(fields);
    PolygonSearchHelper helper(shape.get());
    helper.init();
    settle(helper);
    QRandomGenerator random(7);
    int hits = 0;
    for (int i = 0; i < 2000; ++i) {
        const QGeoCoordinate click = at(random.bounded(800.0), random.bounded(800.0));
        int expected = -1;
        for (int k = 0; k < fields.size() && expected < 0; ++k)
            if (helpers::coordinates::squaredPixelDistanceToPath(click, fields.at(k).perimeter(), 17, true) < 36.0)
                expected = k;
        const auto found = helper.search(click, 17);
        EXPECT_EQ(found.first, expected) << i;
        hits += expected >= 0;
    }
    EXPECT_GT(hits, 100);
}
