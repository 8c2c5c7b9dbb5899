/*
 * Compares agIndex::rectangleIntersectsGeometries with OGR on real field outlines. A Python script
 * prints the fields' rings, random rectangles and OGR's answer for each rectangle as tagged text
 * lines; the test parses them into polygon groups and rectangles, then asks the same question of
 * our function. The script's print formats and the parser below depend on each other and must
 * change together.
 */
#include "agIndex/GeometryRaster.h"

#include "IndexTestData.h"
#include "testing/SharedData.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

using namespace corv;

// rectangleIntersectsGeometries against OGR's Intersects on the Danish field register sample,
// rectangles where a touch or a hole's edge would decide left out.
TEST(RectangleIntersectsOgr, DanishFieldsAgreeWithOgr)
{
    TILLORA_REQUIRE_SHARED_DATA(fields, "fiboa_fields/dk_marker_2026/Marker_2026.shp");
    if (!agindex_test::hasNumpy())
        GTEST_SKIP() << "python-gdal is not installed";
    // Prints "P feature ring lat lon ..." in WGS 84 and "R feature x1 y1 x2 y2 answer" in the
    // layer's own units. The fixed seed repeats the same rectangles on each run. Rectangles with a
    // boundary within 0.01 of the field's are drawn again, so the rounding of printed coordinates
    // cannot turn an answer.
    const std::string script = R"(
import random
from osgeo import ogr, osr
ds = ogr.Open(')" + fields.string() + R"(')
layer = ds.GetLayer()
wgs = osr.SpatialReference(); wgs.ImportFromEPSG(4326); wgs.SetAxisMappingStrategy(osr.OAMS_TRADITIONAL_GIS_ORDER)
native = layer.GetSpatialRef(); native.SetAxisMappingStrategy(osr.OAMS_TRADITIONAL_GIS_ORDER)
to_wgs = osr.CoordinateTransformation(native, wgs)
random.seed(7)
for i, feature in enumerate(layer):
    g = feature.GetGeometryRef()
    w = g.Clone(); w.Transform(to_wgs)
    for k in range(w.GetGeometryCount()):
        ring = w.GetGeometryRef(k)
        print('P', i, k, ' '.join('%.12f %.12f' % (ring.GetY(j), ring.GetX(j)) for j in range(ring.GetPointCount())))
    minx, maxx, miny, maxy = g.GetEnvelope()
    dx, dy = maxx - minx, maxy - miny
    holes = [g.GetGeometryRef(k) for k in range(1, g.GetGeometryCount())]
    n = 0
    while n < 30:
        x1 = random.uniform(minx - dx / 2, maxx + dx / 2); y1 = random.uniform(miny - dy / 2, maxy + dy / 2)
        x2 = x1 + random.uniform(1, dx / 2); y2 = y1 + random.uniform(1, dy / 2)
        r = ogr.CreateGeometryFromWkt('POLYGON((%f %f,%f %f,%f %f,%f %f,%f %f))' % (x1, y1, x1, y2, x2, y2, x2, y1, x1, y1))
        if g.Touches(r) or g.Boundary().Distance(r.Boundary()) < 0.01:
            continue
        if any(h.Intersects(r.Boundary()) for h in holes):
            continue
        print('R', i, '%f %f %f %f' % (x1, y1, x2, y2), 1 if g.Intersects(r) else 0)
        n += 1
print('WKT', native.ExportToWkt().replace('\n', ''))
)";
    const std::string output = agindex_test::python(script);
    std::map<int, geometry::GeometryGroup<coordinates::LatLng>> groups;
    // a is the corner with the smaller coordinates and b the one with the larger, since the script
    // adds positive sizes to x1 and y1.
    struct Rectangle {
        int feature;
        Eigen::Vector2d a, b;
        int expected;
    };
    std::vector<Rectangle> rectangles;
    std::string wkt;
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream in(line);
        std::string tag;
        in >> tag;
        if (tag == "P") {
            int feature = 0, ringIndex = 0;
            in >> feature >> ringIndex;
            auto& group = groups[feature];
            // Rings of one feature come on separate lines, so the first one creates the single
            // polygon and later ones add to it.
            if (group.empty()) {
                group.resize(1);
                group[0].kind = geometry::POLYGON;
                group[0].parts.resize(1);
            }
            std::vector<coordinates::LatLng> ring;
            double lat = 0, lon = 0;
            while (in >> lat >> lon)
                ring.push_back({lat, lon});
            // OGR lists the outer ring first; the rings after it are holes.
            if (ringIndex == 0)
                group[0].parts[0].outer = ring;
            else
                group[0].parts[0].holes.push_back(ring);
        } else if (tag == "R") {
            Rectangle r;
            in >> r.feature >> r.a.x() >> r.a.y() >> r.b.x() >> r.b.y() >> r.expected;
            rectangles.push_back(r);
        } else if (tag == "WKT") {
            std::getline(in, wkt);
        }
    }
    // The script's error output is merged into its standard output, so a Python traceback shows up
    // in this message.
    ASSERT_EQ(groups.size(), 100u) << output.substr(0, 2000);
    // 100 fields with 30 accepted rectangles each.
    ASSERT_EQ(rectangles.size(), 3000u);
    // Rectangles stay in the layer's coordinates while the fields are in latitude and longitude,
    // so this has to be the layer's system for the two to meet.
    const coordinates::ProjectedCoordinates projection("EPSG:25832");
    int intersecting = 0;
    for (const auto& r : rectangles) {
        const bool ours = agIndex::rectangleIntersectsGeometries(r.a, r.b, projection, groups.at(r.feature));
        EXPECT_EQ(ours, r.expected == 1) << "feature " << r.feature << " rectangle " << r.a.transpose() << " "
                                         << r.b.transpose();
        // expected is 0 or 1, so the sum counts OGR's positive answers.
        intersecting += r.expected;
    }
    // Both answers occur often enough to matter.
    EXPECT_GT(intersecting, 100);
    EXPECT_LT(intersecting, 2900);
}
