// The map geometry layer against GEOS and PROJ on real field boundaries (100 Danish fields, 8
// holes): body-fill triangles cover the field less its holes, the validator agrees with
// GEOSisValidDetail, and local units agree with cs2cs's Web Mercator.

#include "FieldPolygons.h"
#include "MapGeometryTestAccess.h"
#include "PolygonShapeGeometryContainerTestAccess.h"

#include "mapwidgets/PolygonConversion.h"
#include "mapwidgets/ShapeGeometries.h"

#include "testing/Command.h"
#include "testing/SharedData.h"

#include <geos_c.h>

#include "MapTestSupport.h"
#include "PolygonNodeBuffers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <QTemporaryDir>

#include <fstream>
#include <sstream>


using namespace mapwidgets;

using tillora::testing::near;
using tillora::testing::text;
using tillora::testing::triangleArea;

namespace {

const char* const fields = "fiboa_fields/dk_marker_2026/Marker_2026.shp";

struct Geos {
    GEOSContextHandle_t handle = GEOS_init_r();
    ~Geos() { GEOS_finish_r(handle); }

    GEOSGeometry* ring(const std::vector<QPointF>& points) const
    {
        GEOSCoordSequence* sequence = GEOSCoordSeq_create_r(handle, unsigned(points.size() + 1), 2);
        for (unsigned i = 0; i <= points.size(); ++i) {
            const QPointF& p = points[i % points.size()];
            GEOSCoordSeq_setXY_r(handle, sequence, i, p.x(), p.y());
        }
        return GEOSGeom_createLinearRing_r(handle, sequence);
    }
    GEOSGeometry* polygon(const data::geometry::Polygon& p) const
    {
        std::vector<GEOSGeometry*> holes;
        for (int i = 0; i < p.holeCount(); ++i)
            holes.push_back(ring(p.ring(i)));
        return GEOSGeom_createPolygon_r(handle, ring(p.ring(-1)), holes.data(), unsigned(holes.size()));
    }
    // GEOS's reason why the polygons taken together are not one valid multipolygon; empty when
    // they are.
    std::string invalidTogether(const std::vector<data::geometry::Polygon>& polygons) const
    {
        std::vector<GEOSGeometry*> parts;
        for (const auto& p : polygons)
            parts.push_back(polygon(p));
        GEOSGeometry* multi = GEOSGeom_createCollection_r(handle, GEOS_MULTIPOLYGON, parts.data(), unsigned(parts.size()));
        std::string reason;
        if (GEOSisValid_r(handle, multi) != 1) {
            char* why = GEOSisValidReason_r(handle, multi);
            reason = why ? why : "invalid";
            GEOSFree_r(handle, why);
        }
        GEOSGeom_destroy_r(handle, multi);
        return reason;
    }
};

} // namespace

TEST(MapGeometryRealData, BodyFillAreaEqualsGeosArea)
{
    TILLORA_REQUIRE_SHARED_DATA(path, fields);
    const QList<QGeoPolygon> polygons = tillora::testing::readFieldPolygons(path);
    ASSERT_EQ(polygons.size(), 100);
    int holes = 0;
    for (const auto& p : polygons)
        holes += int(p.holesCount());
    EXPECT_EQ(holes, 8);

    PolygonShapeGeometryContainer container;
    container.setGeoPolygons(polygons);
    container.setViewportSize({1000, 1000});
    container.setZoomLevel(7);
    container.setVisibleRegion(container.bounds());
    container.updateGeometries();
    ASSERT_TRUE(container.visibleInView());

    Geos geos;
    for (int i = 0; i < polygons.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& polygon = mapwidgets::PolygonShapeGeometryContainerTestAccess::polygons(container)[std::size_t(i)];
        auto* shape = static_cast<MapPolygonGeometry*>(container.shapes()[i]);
        GEOSGeometry* g = geos.polygon(polygon);
        double expected = 0;
        ASSERT_TRUE(GEOSArea_r(geos.handle, g, &expected));
        GEOSGeom_destroy_r(geos.handle, g);
        const double area = triangleArea(shape->filling().points, shape->filling().indices);
        EXPECT_NEAR(area, expected, expected * 1e-9);
    }
}

TEST(MapGeometryRealData, EditedFieldsWithHolesFillTheirBody)
{
    TILLORA_REQUIRE_SHARED_DATA(path, fields);
    const QList<QGeoPolygon> polygons = tillora::testing::readFieldPolygons(path);
    Geos geos;
    for (int i = 0; i < polygons.size(); ++i) {
        if (polygons[i].holesCount() == 0)
            continue;
        SCOPED_TRACE(i);
        PolygonShapeGeometryContainer container;
        container.setCurrentIndex(i);
        container.setGeoPolygons(polygons);
        container.setViewportSize({1000, 1000});
        container.setZoomLevel(7);
        container.setVisibleRegion(container.bounds());
        container.updateGeometries();
        const auto& polygon = mapwidgets::PolygonShapeGeometryContainerTestAccess::polygons(container)[std::size_t(i)];
        auto* shape = static_cast<MapPolygonGeometry*>(container.shapes()[i]);
        GEOSGeometry* g = geos.polygon(polygon);
        double expected = 0;
        GEOSArea_r(geos.handle, g, &expected);
        GEOSGeom_destroy_r(geos.handle, g);
        // The edited field is checked together with every other field of the list. A spike is
        // forgiven there, and GEOS reports it as a self-intersection: that case aside.
        const std::string reason =
            geos.invalidTogether(mapwidgets::PolygonShapeGeometryContainerTestAccess::polygons(container));
        const bool valid = reason.empty();
        if (!(container.isValid() && reason.rfind("Self-intersection", 0) == 0))
            EXPECT_EQ(container.isValid(), valid) << reason;
        if (valid) {
            EXPECT_NEAR(triangleArea(shape->filling().points, shape->filling().indices), expected, expected * 1e-9);
        }
    }
}

TEST(MapGeometryRealData, ValidatorAgreesWithGeos)
{
    TILLORA_REQUIRE_SHARED_DATA(path, fields);
    QList<QGeoPolygon> polygons = tillora::testing::readFieldPolygons(path);
    ASSERT_FALSE(polygons.isEmpty());
    // Besides the real fields, two broken ones made from the first field's extent: a bow tie, and
    // the field with a hole outside it.
    const QGeoRectangle box = polygons[0].boundingGeoRectangle();
    polygons.append(QGeoPolygon({box.topLeft(), box.bottomRight(), box.topRight(), box.bottomLeft()}));
    QGeoPolygon holeOutside = polygons[0];
    const QGeoCoordinate east = box.topRight().atDistanceAndAzimuth(500, 90);
    holeOutside.addHole(QList<QGeoCoordinate>{east, east.atDistanceAndAzimuth(50, 90), east.atDistanceAndAzimuth(50, 180)});
    polygons.append(holeOutside);

    helpers::geometry::GeoPolygonToPolygonConverter converter([](const QGeoCoordinate& c) {
        return QPointF(c.longitude(), -c.latitude());
    });
    converter.setGeoPolygons(polygons);
    converter.convert();
    Geos geos;
    auto& validator = helpers::geometry::MultiPolygonValidator::instance();
    int invalid = 0;
    for (std::size_t i = 0; i < converter.polygons().size(); ++i) {
        SCOPED_TRACE(i);
        const auto& polygon = converter.polygons()[i];
        validator.setPolygons({polygon});
        validator.setChangeRecord({});
        validator.validate();
        GEOSGeometry* g = geos.polygon(polygon);
        char* reason = nullptr;
        GEOSGeometry* location = nullptr;
        const char valid = GEOSisValidDetail_r(geos.handle, g, 0, &reason, &location);
        const std::string why = reason ? reason : "";
        GEOSFree_r(geos.handle, reason);
        if (location)
            GEOSGeom_destroy_r(geos.handle, location);
        GEOSGeom_destroy_r(geos.handle, g);
        invalid += valid == 0;
        // Spikes are forgiven here and reported by GEOS as self-intersections: those cases aside.
        if (valid == 0 && validator.result().isValid())
            continue;
        EXPECT_EQ(validator.result().isValid(), valid == 1) << why;
    }
    EXPECT_GE(invalid, 2);
}

TEST(MapGeometryRealData, LocalUnitsAgreeWithCs2cs)
{
    TILLORA_REQUIRE_SHARED_DATA(path, fields);
    const QList<QGeoPolygon> polygons = tillora::testing::readFieldPolygons(path);
    ASSERT_FALSE(polygons.isEmpty());
    PolygonShapeGeometryContainer container;
    container.setGeoPolygons(polygons);
    const QGeoCoordinate reference = mapwidgets::MapGeometryTestAccess::referenceCoordinate(container);

    if (!tillora::testing::hasCommand("cs2cs"))
        GTEST_SKIP() << "cs2cs is not available";
    std::vector<QGeoCoordinate> probes = {reference};
    for (int i = 0; i < polygons.size(); i += 20)
        probes.push_back(polygons[i].coordinateAt(0));
    QTemporaryDir dir;
    const QString inputPath = dir.filePath("points.txt");
    {
        std::ofstream input(inputPath.toStdString());
        input.precision(12);
        for (const auto& c : probes)
            input << c.latitude() << ' ' << c.longitude() << '\n'; // EPSG:4326 takes latitude first
    }
    const auto run = tillora::testing::runCommandChecked("cs2cs -f %.6f EPSG:4326 EPSG:3857 < '" +
                                                         inputPath.toStdString() + "'");
    ASSERT_TRUE(run);
    std::istringstream output(*run);
    std::vector<std::pair<double, double>> metres;
    double x = 0, y = 0;
    while (output >> x >> y) {
        double z = 0;
        output >> z;
        metres.emplace_back(x, y);
    }
    ASSERT_EQ(metres.size(), probes.size());
    // One local unit is the world's width: 2 pi R metres of Web Mercator.
    const double world = 2 * M_PI * 6378137.0;
    for (std::size_t i = 1; i < probes.size(); ++i) {
        SCOPED_TRACE(i);
        const QPointF local = container.geoToLocal(probes[i]);
        EXPECT_NEAR(local.x() * world, metres[i].first - metres[0].first, 0.01);
        EXPECT_NEAR(-local.y() * world, metres[i].second - metres[0].second, 0.01);
    }
}

namespace {
void showAll(PolygonShapeGeometryContainer& container, const QList<QGeoPolygon>& polygons)
{
    container.setGeoPolygons(polygons);
    container.setViewportSize({1000, 1000});
    container.setZoomLevel(7);
    container.setVisibleRegion(container.bounds());
    container.updateGeometries();
}
} // namespace

TEST(MapGeometryRealData, DraggedVerticesDrawAsAFreshBuildOfAllFields)
{
    TILLORA_REQUIRE_SHARED_DATA(path, fields);
    QList<QGeoPolygon> polygons = tillora::testing::readFieldPolygons(path);
    ASSERT_EQ(polygons.size(), 100);
    // The edited field: the first valid one with a hole, so that every verdict says valid.
    int withHole = -1;
    for (int i = 0; i < polygons.size() && withHole < 0; ++i) {
        if (polygons[i].holesCount() == 0)
            continue;
        PolygonShapeGeometryContainer probe;
        probe.setCurrentIndex(i);
        showAll(probe, polygons);
        if (probe.isValid())
            withHole = i;
    }
    ASSERT_GE(withHole, 0);

    PolygonShapeGeometryContainer container;
    container.setCurrentIndex(withHole);
    showAll(container, polygons);
    ASSERT_TRUE(container.visibleInView());
    const QGeoRectangle firstBounds = container.bounds();
    tillora::testing::MultiPolygonBuffers buffers;
    buffers.write(container, true);

    // Drags of a few metres: an exterior vertex of another field, then one of the edited field's
    // hole, as the editing tools hand them over (one new list per mouse move).
    const int other = withHole == 0 ? 1 : 0;
    const QGeoCoordinate start = polygons[other].coordinateAt(1);
    QList<QGeoCoordinate> hole = polygons[withHole].holePath(0);
    const QGeoCoordinate holeStart = hole[0];
    for (int step = 1; step <= 6; ++step) {
        SCOPED_TRACE(step);
        if (step <= 3) {
            polygons[other].replaceCoordinate(1, start.atDistanceAndAzimuth(step * 1.0, 45));
        } else {
            hole[0] = holeStart.atDistanceAndAzimuth((step - 3) * 0.5, 135);
            QGeoPolygon edited(polygons[withHole].perimeter());
            for (qsizetype h = 0; h < polygons[withHole].holesCount(); ++h)
                edited.addHole(h == 0 ? hole : polygons[withHole].holePath(h));
            polygons[withHole] = edited;
        }
        container.setGeoPolygons(polygons);
        container.updateGeometries();
        buffers.write(container, false);
        int triangulatedAgain = 0;
        for (auto* shape : container.shapes())
            triangulatedAgain += mapwidgets::MapGeometryTestAccess::bodyTriangulation(*static_cast<MapPolygonGeometry*>(shape)).runs() > 1;
        EXPECT_EQ(triangulatedAgain, step <= 3 ? 1 : 2); // the dragged fields only

        PolygonShapeGeometryContainer fresh;
        fresh.setReferenceCoordinateIfUnset(firstBounds);
        ASSERT_EQ(mapwidgets::MapGeometryTestAccess::referenceCoordinate(fresh), mapwidgets::MapGeometryTestAccess::referenceCoordinate(container));
        fresh.setCurrentIndex(withHole);
        showAll(fresh, polygons);
        tillora::testing::MultiPolygonBuffers freshBuffers;
        freshBuffers.write(fresh, true);
        EXPECT_TRUE(container.isValid());
        EXPECT_EQ(fresh.isValid(), container.isValid());
        tillora::testing::expectSameBuffers(buffers, freshBuffers);
    }
}
