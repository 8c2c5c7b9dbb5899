// Polygon operations on the 100 Danish fields beside GEOS through OGR on the same polygons, and
// the size of a 99-polygon geometry item beside OGR transforming to UTM plus GEOS areas.
#include "geometryio/ShapeFileWrapper.h"
#include "kwproject/helpers/geometry/PolygonHelpers.h"
#include "kwproject/helpers/geometry/PolygonHelpers.h"
#include "kwproject/models/GeometryItem.h"
#include "OgrPolygons.h"
#include "testing/SharedData.h"

#include <benchmark/benchmark.h>
#include <ogr_geometry.h>
#include <ogr_spatialref.h>

#include <QCoreApplication>

#include <memory>

using core::helpers::GeometryRecord;
using corv::coordinates::LatLng;

namespace {
// The shapefile is read on the first call and kept for the whole run, so later calls only return a
// reference. With no shared data the list stays empty, and haveData() turns that into a skipped
// benchmark.
const QList<GeometryRecord>& fields()
{
    static const QList<GeometryRecord> list = [] {
        QList<GeometryRecord> result;
        if (const auto file = tillora::testing::sharedData("fiboa_fields/dk_marker_2026/Marker_2026.shp"))
            for (const auto& record : corv::geometryio::readVectorFile(file->string()))
                result.append(record);
        return result;
    }();
    return list;
}

std::unique_ptr<OGRMultiPolygon> toOgr(const GeometryRecord& record) { return toOgrMultiPolygon(record); }

// Half of the fields against the other half.
GeometryRecord merged(int from, int to)
{
    // The range is half open and clamped to the number of fields: merged(0, 50) takes fields 0 to
    // 49, and merged(0, 99) leaves out the last of 100. Parts are appended as they are and not
    // united, so parts of different fields stay separate polygons.
    GeometryRecord all;
    all.kind = corv::geometry::MULTIPOLYGON;
    for (int i = from; i < to && i < fields().size(); ++i)
        all.parts.insert(all.parts.end(), fields()[i].parts.begin(), fields()[i].parts.end());
    return all;
}

// Calling this before the timed loop also loads the fields outside the measurement.
// SkipWithError() does not leave the benchmark function, so a caller must return when this gives
// false; fields().front() on an empty list would be undefined.
bool haveData(benchmark::State& state)
{
    if (fields().size() == 100)
        return true;
    state.SkipWithError("shared data fiboa_fields/dk_marker_2026 is not present");
    return false;
}

void BM_UniteFields(benchmark::State& state)
{
    if (!haveData(state))
        return;
    const QList<GeometryRecord> rest(fields().begin() + 1, fields().end());
    for (auto _ : state) {
        // The union is written into this record, so each iteration starts from a new copy of the
        // first field. The cost of the copy is part of the measured time.
        GeometryRecord united = fields().front();
        core::helpers::uniteGeometries(united, rest);
        benchmark::DoNotOptimize(united);
    }
}
BENCHMARK(BM_UniteFields)->Unit(benchmark::kMillisecond);

void BM_UniteFieldsGeos(benchmark::State& state)
{
    if (!haveData(state))
        return;
    // The conversion to OGR happens once, before timing, so the loop measures the unions and the
    // clone of the first field.
    std::vector<std::unique_ptr<OGRMultiPolygon>> ogr;
    for (const GeometryRecord& field : fields())
        ogr.push_back(toOgr(field));
    for (auto _ : state) {
        // Union() returns a new geometry that the caller owns. The argument of reset() is
        // evaluated before the old geometry is freed, so the running result can be its own input
        // for 99 unions in a row.
        std::unique_ptr<OGRGeometry> united(ogr.front()->clone());
        for (std::size_t i = 1; i < ogr.size(); ++i)
            united.reset(united->Union(ogr[i].get()));
        benchmark::DoNotOptimize(united);
    }
}
BENCHMARK(BM_UniteFieldsGeos)->Unit(benchmark::kMillisecond);

void BM_ClipAndSubtractFields(benchmark::State& state)
{
    if (!haveData(state))
        return;
    const GeometryRecord first = merged(0, 50), second = merged(50, 100);
    for (auto _ : state) {
        benchmark::DoNotOptimize(core::helpers::clipGeometry(first, second));
        benchmark::DoNotOptimize(core::helpers::subtractGeometries(first, {second}));
    }
}
BENCHMARK(BM_ClipAndSubtractFields)->Unit(benchmark::kMillisecond);

void BM_ClipAndSubtractFieldsGeos(benchmark::State& state)
{
    if (!haveData(state))
        return;
    const auto first = toOgr(merged(0, 50)), second = toOgr(merged(50, 100));
    for (auto _ : state) {
        // Both results are new geometries, and freeing them at the end of the iteration counts
        // towards its time.
        std::unique_ptr<OGRGeometry> cut(first->Intersection(second.get()));
        std::unique_ptr<OGRGeometry> rest(first->Difference(second.get()));
        benchmark::DoNotOptimize(cut);
        benchmark::DoNotOptimize(rest);
    }
}
BENCHMARK(BM_ClipAndSubtractFieldsGeos)->Unit(benchmark::kMillisecond);

// GUI-thread time to size a 99-polygon item.
void BM_SizeOf99Polygons(benchmark::State& state)
{
    if (!haveData(state))
        return;
    const GeometryRecord all = merged(0, 99);
    for (auto _ : state) {
        // A new item is built in each iteration, so no size computed earlier can be reused.
        std::unique_ptr<GeometryItem> item(GeometryItem::fromGeometry(all));
        benchmark::DoNotOptimize(item->sizeInMetric());
    }
}
BENCHMARK(BM_SizeOf99Polygons)->Unit(benchmark::kMillisecond);

void BM_SizeOf99PolygonsOgr(benchmark::State& state)
{
    if (!haveData(state))
        return;
    const auto all = toOgr(merged(0, 99));
    OGRSpatialReference wgs84, utm;
    wgs84.SetWellKnownGeogCS("WGS84");
    // This order makes x the longitude and y the latitude; without it OGR could follow the
    // latitude-first order of the authority.
    wgs84.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    utm.importFromEPSG(32632);
    utm.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    for (auto _ : state) {
        std::unique_ptr<OGRCoordinateTransformation> transform(OGRCreateCoordinateTransformation(&wgs84, &utm));
        // transform() changes the geometry in place, so it works on a clone and the source stays
        // in degrees for the next iteration.
        std::unique_ptr<OGRGeometry> projected(all->clone());
        projected->transform(transform.get());
        double area = 0;
        // get_Area() of a polygon already subtracts its holes, so the sum is the net area in
        // square metres of UTM zone 32N.
        for (const auto* polygon : *projected->toMultiPolygon())
            area += polygon->get_Area();
        benchmark::DoNotOptimize(area);
    }
}
BENCHMARK(BM_SizeOf99PolygonsOgr)->Unit(benchmark::kMillisecond);
// A 10,000-vertex ring to Web Mercator, vertex by vertex, beside one OGR transformation of the
// whole array.
void BM_RingToWebMercator(benchmark::State& state)
{
    GeometryRecord ring;
    ring.kind = corv::geometry::POLYGON;
    ring.parts.emplace_back();
    // The angle grows by 0.001 radians per vertex up to 9.999, about 1.6 turns. Vertex 0 is at
    // latitude 55.5, longitude 9.51.
    for (int i = 0; i < 10000; ++i)
        ring.parts[0].outer.push_back(LatLng{55.5 + 0.01 * std::sin(i * 1e-3), 9.5 + 0.01 * std::cos(i * 1e-3)});
    for (auto _ : state)
        benchmark::DoNotOptimize(core::helpers::outerRingToWebMercator(ring));
}
BENCHMARK(BM_RingToWebMercator)->Unit(benchmark::kMicrosecond);

void BM_RingToWebMercatorOgrArray(benchmark::State& state)
{
    std::vector<double> xs(10000), ys(10000);
    OGRSpatialReference wgs84, mercator;
    wgs84.SetWellKnownGeogCS("WGS84");
    mercator.importFromEPSG(3857);
    wgs84.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    mercator.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    std::unique_ptr<OGRCoordinateTransformation> transform(OGRCreateCoordinateTransformation(&wgs84, &mercator));
    for (auto _ : state) {
        // Transform() overwrites the arrays with metres, so they are refilled with degrees each
        // time; otherwise the second iteration would project projected values. The refill is timed
        // as well.
        for (int i = 0; i < 10000; ++i) {
            xs[i] = 9.5 + 0.01 * std::cos(i * 1e-3);
            ys[i] = 55.5 + 0.01 * std::sin(i * 1e-3);
        }
        transform->Transform(10000, xs.data(), ys.data());
        benchmark::DoNotOptimize(xs.data());
    }
}
BENCHMARK(BM_RingToWebMercatorOgrArray)->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char** argv)
{
    // The application object comes first, so it exists while benchmarks create Qt-based items.
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
