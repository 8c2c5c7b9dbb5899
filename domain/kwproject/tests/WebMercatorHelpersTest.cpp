/*
 * Checks the conversion between latitude and longitude in degrees and Web Mercator metres, and the
 * buffering of outlines that builds on it. Points are compared with a closed formula, with a fixed
 * number and, where the tool is installed, with the output of cs2cs. Buffering is tried first on
 * bare rings in metres, where the expected area can be worked out by hand, and then on whole
 * records in degrees, where holes and further geometries must drop out.
 */
#include "kwproject/helpers/geometry/PolygonHelpers.h"

#include <boost/geometry.hpp>

#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <cmath>

using namespace core::helpers;
namespace bg = boost::geometry;

TEST(WebMercatorHelpersTest, PointsConvertBothWays)
{
    const BoostPoint origin = toWebMercator(0, 0);
    EXPECT_NEAR(origin.x(), 0.0, 1e-6);
    EXPECT_NEAR(origin.y(), 0.0, 1e-6);
    const BoostPoint edge = toWebMercator(0, 180);
    // Longitude 180 is half the equator away from the origin: pi times the earth radius of 6378137
    // m gives 20037508.34 m.
    EXPECT_NEAR(edge.x(), M_PI * 6378137.0, 1e-6);
    EXPECT_NEAR(edge.x(), 20037508.342789, 1e-6); // cs2cs EPSG:4326 EPSG:3857 "0 180"
    EXPECT_NEAR(edge.y(), 0.0, 1e-6);

    const BoostPoint field = toWebMercator(55.5, 9.5);
    const auto back = fromWebMercator(field.x(), field.y());
    ASSERT_TRUE(back);
    EXPECT_NEAR(back->latitude, 55.5, 1e-9);
    EXPECT_NEAR(back->longitude, 9.5, 1e-9);
}

TEST(WebMercatorHelpersTest, PointsAgreeWithCs2cs)
{
    const QString cs2cs = QStandardPaths::findExecutable(QStringLiteral("cs2cs"));
    if (cs2cs.isEmpty())
        GTEST_SKIP() << "cs2cs is not installed";
    QProcess process;
    // EPSG:4326 takes latitude first, which is why the input below reads "55.5 9.5". Six decimals
    // keep the rounding of the output well under the tolerance of 1e-5.
    process.start(cs2cs, {QStringLiteral("-f"), QStringLiteral("%.6f"), QStringLiteral("EPSG:4326"),
                          QStringLiteral("EPSG:3857")});
    process.write("55.5 9.5\n");
    // cs2cs reads until its input ends, so without closing the channel the process would not
    // finish and the wait would time out.
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(30000));
    const QStringList values = QString::fromUtf8(process.readAllStandardOutput()).simplified().split(QLatin1Char(' '));
    ASSERT_GE(values.size(), 2);
    const BoostPoint point = toWebMercator(55.5, 9.5);
    EXPECT_NEAR(point.x(), values[0].toDouble(), 1e-5);
    EXPECT_NEAR(point.y(), values[1].toDouble(), 1e-5);
}

TEST(WebMercatorHelpersTest, SquareBuffersToTheLargerSquareWhicheverWayItRuns)
{
    // The ring is left open, without repeating its first point, while the buffered ring is
    // expected to come back closed.
    const WebMercatorRing clockwise = {BoostPoint(0, 0), BoostPoint(0, 100), BoostPoint(100, 100), BoostPoint(100, 0)};
    WebMercatorRing counter(clockwise.rbegin(), clockwise.rend());
    for (const WebMercatorRing& ring : {clockwise, counter}) {
        const auto buffered = bufferRing(ring, 10);
        ASSERT_EQ(buffered.size(), 1u);
        BoostPolygon polygon;
        polygon.outer().assign(buffered[0].begin(), buffered[0].end());
        // Each side grows by 10 at both ends, 100 + 2 * 10 = 120, and 120 * 120 = 14400. Rounded
        // corners would give only about 14314, so the corners must stay square.
        EXPECT_NEAR(bg::area(polygon), 14400.0, 1e-6); // clockwise gives a positive area
        EXPECT_TRUE(bg::equals(buffered[0].front(), buffered[0].back()));
    }
    EXPECT_TRUE(bufferRing({}, 10).empty());
}

TEST(WebMercatorHelpersTest, GeometryBuffersIgnoreHolesAndLaterGeometries)
{
    auto squareGeometry = [](double lat, double lng, double d, bool withHole) {
        GeometryRecord record;
        record.kind = corv::geometry::POLYGON;
        record.parts.push_back({{{lat, lng}, {lat + d, lng}, {lat + d, lng + d}, {lat, lng + d}, {lat, lng}}, {}});
        if (withHole)
            record.parts[0].holes.push_back({{lat + d / 4, lng + d / 4},
                                             {lat + d / 2, lng + d / 4},
                                             {lat + d / 2, lng + d / 2},
                                             {lat + d / 4, lng + d / 4}});
        return record;
    };
    const auto buffered = bufferOuterRings(squareGeometry(55.5, 9.5, 0.001, true), 10);
    ASSERT_TRUE(buffered);
    EXPECT_EQ(buffered->kind, corv::geometry::POLYGON);
    EXPECT_TRUE(buffered->parts[0].holes.empty());
    // The input's southern edge lies at 55.5, so a first point south of it shows that the outline
    // grew outwards.
    EXPECT_LT(buffered->parts[0].outer.front().latitude, 55.5);

    // The squares lie half a degree apart, much too far for a buffer of 5 m to join them, so a
    // single result means that one was left out.
    const auto list = bufferGeometries({squareGeometry(55.5, 9.5, 0.001, false), squareGeometry(56, 9.5, 0.001, false)}, 5);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->size(), 1);
    EXPECT_FALSE(bufferGeometries({}, 5));
    EXPECT_FALSE(bufferOuterRings(GeometryRecord{}, 5));
    EXPECT_TRUE(outerRingToWebMercator(GeometryRecord{}).empty());
}
