// CPU cost of the scene-graph map items beside peers on the same data. Rough figures: the
// machine is shared while it runs.
//   Fields/*  : 100 real fields (QGeoPolygon list) to node buffers (convert, triangulate,
//               borders, validate, write) beside GEOSConstrainedDelaunayTriangulation +
//               GEOSisValid on the same rings.
//   Drag/*    : one vertex of the largest field moved (every body fill filled again, the moved
//               one triangulated, the others' triangles reused; nodes rewritten) beside GEOS
//               triangulating that polygon once.
//   Pan/*     : 100,000 points, one pan step (cluster query and vertex rewrite) beside a
//               Boost.Geometry R-tree box query of the same view over the same points.
#include "FieldPolygons.h"
#include "PolygonShapeGeometryContainerTestAccess.h"

#include "common/helpers/CoordinatesHelpers.h"
#include "mapwidgets/ShapeGeometries.h"
#include "spatial/RTree.h"
#include "testing/SharedData.h"

#include <benchmark/benchmark.h>
#include <geos_c.h>

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/index/rtree.hpp>

#include <QSGGeometry>

#include <cmath>
#include <random>

using namespace mapwidgets;

namespace {

const QList<QGeoPolygon>& fields()
{
    static const QList<QGeoPolygon> polygons = [] {
        const auto path = tillora::testing::sharedData("fiboa_fields/dk_marker_2026/Marker_2026.shp");
        return path ? tillora::testing::readFieldPolygons(*path) : QList<QGeoPolygon>();
    }();
    return polygons;
}

int largestField()
{
    int best = 0;
    double area = 0;
    for (int i = 0; i < fields().size(); ++i) {
        const QSizeF size = helpers::coordinates::geoRectangleSizeInMeters(fields()[i].boundingGeoRectangle());
        if (size.width() * size.height() > area) {
            area = size.width() * size.height();
            best = i;
        }
    }
    return best;
}

void showAll(PolygonShapeGeometryContainer& container)
{
    container.setViewportSize({1920, 1080});
    container.setZoomLevel(8);
    container.setVisibleRegion(container.bounds());
    container.updateGeometries();
}

struct NodeBuffers {
    QSGGeometry fill{MapPolygonFillingGeometry::attributes(), 0, 0, QSGGeometry::UnsignedIntType};
    QSGGeometry borders{MapPolygonBorderGeometry::attributes(), 0, 0, QSGGeometry::UnsignedIntType};
    void write(PolygonShapeGeometryContainer& container, bool force)
    {
        container.updateRenderGeometry<MapPolygonFillingGeometry>(&fill, force, 0);
        container.updateRenderGeometry<MapPolygonBordersGeometry>(&borders, force, 0);
    }
};

struct Geos {
    GEOSContextHandle_t handle = GEOS_init_r();
    ~Geos() { GEOS_finish_r(handle); }
    GEOSGeometry* ring(const std::vector<QPointF>& points) const
    {
        GEOSCoordSequence* s = GEOSCoordSeq_create_r(handle, unsigned(points.size() + 1), 2);
        for (unsigned i = 0; i <= points.size(); ++i)
            GEOSCoordSeq_setXY_r(handle, s, i, points[i % points.size()].x(), points[i % points.size()].y());
        return GEOSGeom_createLinearRing_r(handle, s);
    }
    GEOSGeometry* polygon(const data::geometry::Polygon& p) const
    {
        std::vector<GEOSGeometry*> holes;
        for (int i = 0; i < p.holeCount(); ++i)
            holes.push_back(ring(p.ring(i)));
        return GEOSGeom_createPolygon_r(handle, ring(p.ring(-1)), holes.data(), unsigned(holes.size()));
    }
};

void Fields_ToNodeBuffers(benchmark::State& state)
{
    if (fields().isEmpty()) {
        state.SkipWithError("shared data absent");
        return;
    }
    for (auto _ : state) {
        PolygonShapeGeometryContainer container;
        container.setCurrentIndex(0); // the edited field is validated against the others
        container.setGeoPolygons(fields());
        showAll(container);
        NodeBuffers buffers;
        buffers.write(container, true);
        benchmark::DoNotOptimize(buffers.fill.vertexCount());
    }
}
BENCHMARK(Fields_ToNodeBuffers)->Unit(benchmark::kMillisecond);

void Fields_GeosTriangulateAndValidate(benchmark::State& state)
{
    if (fields().isEmpty()) {
        state.SkipWithError("shared data absent");
        return;
    }
    PolygonShapeGeometryContainer container;
    container.setGeoPolygons(fields());
    showAll(container);
    Geos geos;
    for (auto _ : state) {
        for (const auto& polygon : mapwidgets::PolygonShapeGeometryContainerTestAccess::polygons(container)) {
            GEOSGeometry* g = geos.polygon(polygon);
            GEOSGeometry* triangles = GEOSConstrainedDelaunayTriangulation_r(geos.handle, g);
            benchmark::DoNotOptimize(GEOSisValid_r(geos.handle, g));
            GEOSGeom_destroy_r(geos.handle, triangles);
            GEOSGeom_destroy_r(geos.handle, g);
        }
    }
}
BENCHMARK(Fields_GeosTriangulateAndValidate)->Unit(benchmark::kMillisecond);

void Drag_OneVertexOfLargestField(benchmark::State& state)
{
    if (fields().isEmpty()) {
        state.SkipWithError("shared data absent");
        return;
    }
    const int index = largestField();
    PolygonShapeGeometryContainer container;
    container.setCurrentIndex(index);
    QList<QGeoPolygon> polygons = fields();
    container.setGeoPolygons(polygons);
    showAll(container);
    NodeBuffers others, edited;
    others.write(container, true);
    container.setCurrentGeometryMode(1);
    edited.write(container, true);
    container.setCurrentGeometryMode(0);
    const QGeoCoordinate start = polygons[index].coordinateAt(1);
    int step = 0;
    for (auto _ : state) {
        // The drag moves the vertex a metre further each time: one exterior point changes.
        polygons[index].replaceCoordinate(1, start.atDistanceAndAzimuth((++step % 50) * 1.0, 45));
        container.setGeoPolygons(polygons);
        container.updateGeometries();
        others.write(container, false);
        container.setCurrentGeometryMode(1);
        edited.write(container, false);
        container.setCurrentGeometryMode(0);
        benchmark::DoNotOptimize(edited.borders.vertexCount());
    }
    state.counters["vertices"] = double(polygons[index].perimeter().size());
}
BENCHMARK(Drag_OneVertexOfLargestField)->Unit(benchmark::kMicrosecond);

void Drag_GeosTriangulateLargestField(benchmark::State& state)
{
    if (fields().isEmpty()) {
        state.SkipWithError("shared data absent");
        return;
    }
    PolygonShapeGeometryContainer container;
    container.setGeoPolygons(fields());
    showAll(container);
    Geos geos;
    GEOSGeometry* g = geos.polygon(mapwidgets::PolygonShapeGeometryContainerTestAccess::polygons(container)[std::size_t(largestField())]);
    for (auto _ : state) {
        GEOSGeometry* triangles = GEOSConstrainedDelaunayTriangulation_r(geos.handle, g);
        benchmark::DoNotOptimize(triangles);
        GEOSGeom_destroy_r(geos.handle, triangles);
    }
    GEOSGeom_destroy_r(geos.handle, g);
}
BENCHMARK(Drag_GeosTriangulateLargestField)->Unit(benchmark::kMicrosecond);

// 100,000 points over a 20 km square around (56.0, 9.5); the view is 1920 x 1080 pixels at
// zoom 14 and every step pans it by 40 pixels eastwards (and back after 50 steps).
constexpr int PointCount = 100000;
const QGeoCoordinate PointCentre(56.0, 9.5);
constexpr double Zoom = 14;

std::vector<QGeoCoordinate> randomPoints()
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> lat(55.91, 56.09), lon(9.34, 9.66);
    std::vector<QGeoCoordinate> points;
    points.reserve(PointCount);
    for (int i = 0; i < PointCount; ++i)
        points.emplace_back(lat(random), lon(random));
    return points;
}

QGeoRectangle viewAt(int step)
{
    const double world = std::pow(2.0, Zoom + 8);
    const auto m = helpers::coordinates::toMercator(helpers::coordinates::toPoint(PointCentre));
    const double cx = m.x + (step % 50) * 40.0 / world;
    const auto toGeo = [](double x, double y) {
        return QGeoCoordinate(std::atan(std::sinh(M_PI * (1 - 2 * y))) * 180 / M_PI, x * 360 - 180);
    };
    return QGeoRectangle(toGeo(cx - 960 / world, m.y - 540 / world), toGeo(cx + 960 / world, m.y + 540 / world));
}

void Pan_ClusterQueryAndVertexRewrite(benchmark::State& state)
{
    auto tree = std::make_shared<helpers::trees::RTree>();
    const auto points = randomPoints();
    for (int i = 0; i < PointCount; ++i)
        tree->insert(points[std::size_t(i)], i);
    MapPointShapeGeometryContainer container;
    container.setMultiPointTree(tree);
    container.setClusterDiameter(6);
    container.setViewportSize({1920, 1080});
    container.setZoomLevel(Zoom);
    container.setVisibleRegion(viewAt(0));
    container.updateGeometries();
    QSGGeometry buffer(MapPointGeometry::attributes(), 0, 0, QSGGeometry::UnsignedIntType);
    container.updateRenderGeometry<MapPointGeometry>(&buffer, true, 1);
    int step = 0;
    for (auto _ : state) {
        container.setVisibleRegion(viewAt(++step));
        container.updateGeometries();
        container.updateRenderGeometry<MapPointGeometry>(&buffer, false, 1);
        benchmark::DoNotOptimize(buffer.vertexCount());
    }
    state.counters["marks"] = double(container.shapes().size());
}
BENCHMARK(Pan_ClusterQueryAndVertexRewrite)->Unit(benchmark::kMicrosecond);

// The part of a pan step spent in the clustered R-tree query alone, at the tree's default of 4
// values per node and at Boost's 16 beside it.
void Pan_ClusteredQueryOnly(benchmark::State& state)
{
    helpers::trees::RTree tree(unsigned(state.range(0)));
    const auto points = randomPoints();
    for (int i = 0; i < PointCount; ++i)
        tree.insert(points[std::size_t(i)], i);
    const double distance = 12 * metersPerPixel(float(PointCentre.latitude()), float(Zoom));
    int step = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(tree.clusteredObjects(viewAt(++step), distance).size());
}
BENCHMARK(Pan_ClusteredQueryOnly)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);

// The same query into a reused buffer of plain numbers, as the point container runs it: what is
// left is the walk over the nodes.
void Pan_ClusteredQueryPlain(benchmark::State& state)
{
    helpers::trees::RTree tree;
    const auto points = randomPoints();
    for (int i = 0; i < PointCount; ++i)
        tree.insert(points[std::size_t(i)], i);
    const double distance = 12 * metersPerPixel(float(PointCentre.latitude()), float(Zoom));
    std::vector<helpers::trees::RTree::PlainObject> out;
    int step = 0;
    for (auto _ : state) {
        tree.clusteredObjects(viewAt(++step), distance, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["values"] = double(out.size());
}
BENCHMARK(Pan_ClusteredQueryPlain)->Unit(benchmark::kMicrosecond);

// The peer: a Boost.Geometry R-tree over the same points, queried with the same views. With
// `asObjects` its hits are also handed out as the tree's (coordinate, id) list, which shows what
// that result format alone costs (one shared coordinate object per point).
void boostViewQueries(benchmark::State& state, bool asObjects)
{
    namespace bg = boost::geometry;
    namespace bgi = boost::geometry::index;
    using Point = bg::model::point<double, 2, bg::cs::cartesian>;
    using Value = std::pair<Point, int>;
    const auto points = randomPoints();
    std::vector<Value> values;
    values.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i)
        values.emplace_back(Point(points[i].longitude(), points[i].latitude()), int(i));
    bgi::rtree<Value, bgi::rstar<16>> tree(values.begin(), values.end());
    std::vector<Value> found;
    int step = 0;
    for (auto _ : state) {
        const QGeoRectangle view = viewAt(++step);
        const bg::model::box<Point> box(Point(view.topLeft().longitude(), view.bottomRight().latitude()),
                                        Point(view.bottomRight().longitude(), view.topLeft().latitude()));
        found.clear();
        tree.query(bgi::intersects(box), std::back_inserter(found));
        benchmark::DoNotOptimize(found.data());
        if (asObjects) {
            QList<helpers::trees::RTree::Object> objects;
            for (const Value& value : found)
                objects.append({QGeoCoordinate(value.first.get<1>(), value.first.get<0>()), value.second});
            benchmark::DoNotOptimize(objects.data());
        }
    }
    state.counters["found"] = double(found.size());
}

void Pan_BoostRtreeBoxQuery(benchmark::State& state) { boostViewQueries(state, false); }
BENCHMARK(Pan_BoostRtreeBoxQuery)->Unit(benchmark::kMicrosecond);

void Pan_BoostRtreeQueryToObjectList(benchmark::State& state) { boostViewQueries(state, true); }
BENCHMARK(Pan_BoostRtreeQueryToObjectList)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
