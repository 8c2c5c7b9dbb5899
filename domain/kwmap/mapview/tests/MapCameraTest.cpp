/*
 * Checks the map camera's projection against two independent references, the cs2cs tool and Qt 5's
 * own map, and the tile fetcher's URL building against fixed strings. The camera tests compare
 * both directions, coordinate to pixel and pixel to coordinate, at bearings 0 and 30. Each needs
 * an external program and is skipped where that is missing. The fetcher test only builds and masks
 * text, so it sends no request.
 */
#include "kwmapview/MapCamera.h"
#include "kwmapview/TileFetcher.h"

#include "testing/Command.h"
#include "testing/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace {

// EPSG:3857 metres of a coordinate from cs2cs (lat lon order in, x y out).
std::optional<QPointF> cs2cs(const QGeoCoordinate& c)
{
    std::ostringstream command;
    // The default of 6 digits would shorten 46.8426906666667 to 46.8427, about a metre off and far
    // beyond the tolerance of the test.
    command.precision(15);
    command << "echo " << c.latitude() << " " << c.longitude() << " | cs2cs -f %.6f EPSG:4326 EPSG:3857";
    const auto out = tillora::testing::runCommandChecked(command.str());
    double x, y;
    // Both numbers must be read; a failed command or an error text yields nullopt, which the
    // caller asserts on.
    if (!out || std::sscanf(out->c_str(), "%lf %lf", &x, &y) != 2)
        return std::nullopt;
    return QPointF(x, y);
}

} // namespace

// Computes the expected pixel by hand from projected metres, using none of the camera's code, and
// then checks that the camera's own result leads back to the coordinate.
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
        // Northing grows upwards and pixel rows grow downwards, hence the minus sign.
        const double dx = (mp->x() - mc->x()) * k, dy = -(mp->y() - mc->y()) * k;
        const double b = bearing * M_PI / 180;
        // The map turns against the bearing about the view centre (400, 300). At 90 degrees an
        // eastward dx would give y = 300 - dx, a point above the centre.
        const QPointF expected(400 + dx * std::cos(b) + dy * std::sin(b), 300 - dx * std::sin(b) + dy * std::cos(b));
        const QPointF got = camera.fromCoordinate(point);
        EXPECT_NEAR(got.x(), expected.x(), 1e-3) << bearing;
        EXPECT_NEAR(got.y(), expected.y(), 1e-3) << bearing;
        const QGeoCoordinate back = camera.toCoordinate(got);
        EXPECT_NEAR(back.latitude(), point.latitude(), 1e-9);
        EXPECT_NEAR(back.longitude(), point.longitude(), 1e-9);
        // The centre must stay in the middle of the view whatever the bearing.
        EXPECT_NEAR(camera.fromCoordinate(centre).x(), 400, 1e-9);
    }
    // Bearing 90: east points up.
    MapCamera east{centre, 17.5, 90, QSizeF(800, 600)};
    const QPointF p = east.fromCoordinate(QGeoCoordinate(centre.latitude(), centre.longitude() + 0.001));
    // A point due east keeps its column and moves to a smaller row, which fixes the direction of
    // the turn and not just its size.
    EXPECT_NEAR(p.x(), 400, 1e-6);
    EXPECT_LT(p.y(), 300);
}

namespace {

// Qt 5.15's QtLocation Map (itemsoverlay plugin) run by Qt 5's qmltestrunner: the reference for
// fromCoordinate and toCoordinate on an 800 x 600 view at zoom 17.5.
const char* kReference = R"(import QtQuick 2.0
import QtTest 1.0
import QtLocation 5.15
import QtPositioning 5.15
Item {
    width: 800; height: 600
    Map {
        id: map
        anchors.fill: parent
        plugin: Plugin { name: "itemsoverlay" }
        center: QtPositioning.coordinate(46.8426906666667, -91.9944272777778)
        zoomLevel: 17.5
    }
    TestCase {
        name: "contract"
        when: windowShown
        function test_points() {
            var points = [[46.8433, -91.9921], [46.8400, -91.9990], [46.8426906666667, -91.9944272777778]];
            var bearings = [0, 30];
            for (var b = 0; b < bearings.length; ++b) {
                map.bearing = bearings[b];
                for (var i = 0; i < points.length; ++i) {
                    var s = map.fromCoordinate(QtPositioning.coordinate(points[i][0], points[i][1]), false);
                    console.log("FROM " + bearings[b] + " " + points[i][0] + " " + points[i][1] + " " + s.x + " " + s.y);
                }
                var c = map.toCoordinate(Qt.point(100, 50), false);
                console.log("TO " + bearings[b] + " " + c.latitude + " " + c.longitude + " " + map.width + " " + map.height);
            }
        }
    }
}
)";

} // namespace

// Runs the QML above in a separate process and compares each line it prints with the camera's
// answer for the same input.
TEST(MapCamera, MatchesQtLocationMap)
{
    const std::string runner = "/usr/lib/qt5/bin/qmltestrunner";
    if (!std::filesystem::exists(runner) || !std::getenv("DISPLAY"))
        GTEST_SKIP() << "Qt 5 qmltestrunner or display missing";
    tillora::testing::TempDir dir;
    const auto file = dir.writeFile("tst_contract.qml", kReference);
    // Standard error is merged in, so that the printed lines are found on whichever stream they
    // come.
    const std::string out = tillora::testing::runCommand("cd " + dir.path().string() + " && QT_QPA_PLATFORM=xcb " +
                                                         runner + " -input tst_contract.qml 2>&1");
    // Counts the comparisons, because a runner that fails to start prints no matching line and the
    // loop alone would then pass.
    int compared = 0;
    std::istringstream lines(out);
    std::string line;
    const QGeoCoordinate centre(46.8426906666667, -91.9944272777778);
    while (std::getline(lines, line)) {
        // For a FROM line a and b are the coordinate and c and d the pixel; for a TO line a and b
        // are the resulting coordinate.
        double bearing, a, b, c, d;
        const auto from = line.find("qml: FROM ");
        const auto to = line.find("qml: TO ");
        // The offset 10 is the length of "qml: FROM ", and the 8 further down that of "qml: TO ".
        // A line that does not hold all its numbers is not counted.
        if (from != std::string::npos &&
            std::sscanf(line.c_str() + from + 10, "%lf %lf %lf %lf %lf", &bearing, &a, &b, &c, &d) == 5) {
            const MapCamera camera{centre, 17.5, bearing, QSizeF(800, 600)};
            const QPointF ours = camera.fromCoordinate(QGeoCoordinate(a, b));
            EXPECT_NEAR(ours.x(), c, 1e-3) << line;
            EXPECT_NEAR(ours.y(), d, 1e-3) << line;
            ++compared;
        } else if (to != std::string::npos &&
                   std::sscanf(line.c_str() + to + 8, "%lf %lf %lf", &bearing, &a, &b) == 3) {
            // The TO line also ends with the map's size, which is not read; the view is taken as
            // 800 x 600.
            const MapCamera camera{centre, 17.5, bearing, QSizeF(800, 600)};
            const QGeoCoordinate ours = camera.toCoordinate(QPointF(100, 50));
            EXPECT_NEAR(ours.latitude(), a, 1e-8) << line;
            EXPECT_NEAR(ours.longitude(), b, 1e-8) << line;
            ++compared;
        }
    }
    // Two bearings with three points and one pixel each make 8. On a mismatch the runner's whole
    // output is shown.
    EXPECT_EQ(compared, 8) << out;
}

TEST(TileFetcher, UrlPlaceholders)
{
    TileFetcher fetcher;
    EXPECT_TRUE(fetcher.tileUrl({3, 5, 2}).isEmpty()); // no template, no request
    fetcher.setApiKey("s3cret");
    fetcher.setHighDpi(true);
    fetcher.setUrlTemplate("https://{s}.t.example/{z}/{x}/{y}{r}.png?key={key}&q={q}&ty={-y}");
    const QUrl url = fetcher.tileUrl({3, 5, 2});
    // Column 5 is 101 and row 2 is 010 in binary, which gives the quadkey 121. The flipped row is
    // 8 - 1 - 2 = 5, and high DPI turns {r} into @2x.
    EXPECT_EQ(url.toString().toStdString(), "https://a.t.example/3/5/2@2x.png?key=s3cret&q=121&ty=5");
    EXPECT_FALSE(TileFetcher::maskedUrl(url).contains("s3cret"));
    // Qt's text for a failed HTTP reply quotes the request URL: logged masked.
    const QString error = fetcher.maskedText(
        "Error transferring " + url.toString() + " - server replied: Not Found", url);
    // The key must be gone while the server's reason stays readable.
    EXPECT_FALSE(error.contains("s3cret")) << error.toStdString();
    EXPECT_TRUE(error.contains("server replied: Not Found")) << error.toStdString();
    fetcher.setUrlTemplate("https://wms.example/?bbox={bbox-epsg-3857}");
    // At level 1 tile 0/0 is the north-west quarter of the world, so its south and east edges are
    // both 0.
    EXPECT_EQ(fetcher.tileUrl({1, 0, 0}).toString().toStdString(),
              "https://wms.example/?bbox=-20037508.342789,0.000000,0.000000,20037508.342789");
}
