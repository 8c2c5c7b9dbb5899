#include "kwmapview/MapCamera.h"

#include "testing/Command.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>

namespace {

// EPSG:3857 metres of a coordinate from cs2cs (lat lon order in, x y out).
std::optional<QPointF> cs2cs(const QGeoCoordinate& c)
{
    std::ostringstream command;
    command.precision(15);
    command << "echo " << c.latitude() << " " << c.longitude() << " | cs2cs -f %.6f EPSG:4326 EPSG:3857";
    const auto out = tillora::testing::runCommandChecked(command.str());
    double x, y;
    if (!out || std::sscanf(out->c_str(), "%lf %lf", &x, &y) != 2)
        return std::nullopt;
    return QPointF(x, y);
}

} // namespace

TEST(MapCamera, ContractAgainstCs2cs)
{
    if (!tillora::testing::hasCommand("cs2cs")) GTEST_SKIP();
    const QGeoCoordinate centre(46.8426906666667, -91.9944272777778);
    const QGeoCoordinate point(46.8433, -91.9921);
    const auto mc = cs2cs(centre), mp = cs2cs(point);
    ASSERT_TRUE(mc && mp);
    for (const double bearing : {0.0, 30.0}) {
        MapCamera camera{centre, 17.5, bearing, QSizeF(800, 600)};
        // Metres to map pixels: the world is 2 x 20037508.34 m and 2^(zoom + 8) pixels wide.
        const double k = std::exp2(17.5 + 8) / (2 * 20037508.342789244);
        const double dx = (mp->x() - mc->x()) * k, dy = -(mp->y() - mc->y()) * k;
        const double b = bearing * M_PI / 180;
        const QPointF expected(400 + dx * std::cos(b) + dy * std::sin(b), 300 - dx * std::sin(b) + dy * std::cos(b));
        const QPointF got = camera.fromCoordinate(point);
        EXPECT_NEAR(got.x(), expected.x(), 1e-3) << bearing;
        EXPECT_NEAR(got.y(), expected.y(), 1e-3) << bearing;
        const QGeoCoordinate back = camera.toCoordinate(got);
        EXPECT_NEAR(back.latitude(), point.latitude(), 1e-9);
        EXPECT_NEAR(back.longitude(), point.longitude(), 1e-9);
        EXPECT_NEAR(camera.fromCoordinate(centre).x(), 400, 1e-9);
    }
    // Bearing 90: east points up.
    MapCamera east{centre, 17.5, 90, QSizeF(800, 600)};
    const QPointF p = east.fromCoordinate(QGeoCoordinate(centre.latitude(), centre.longitude() + 0.001));
    EXPECT_NEAR(p.x(), 400, 1e-6);
    EXPECT_LT(p.y(), 300);
}
