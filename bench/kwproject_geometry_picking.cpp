// Picking on the map: the multi-point item's point index (build of 100,000 points, pick latency)
// and the map item picker's hover over 1,000 annotations, each beside a Boost.Geometry rtree
// built and queried with the same points and pointer positions.
#include "common/helpers/CoordinatesHelpers.h"
#include "kwproject/models/LayerItem.h"
#include "kwproject/models/MultiPointGeometryItem.h"
#include "kwmap/MapService.h"
#include "kwproject/services/MapItemPicker.h"

#include <benchmark/benchmark.h>
#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>

#include <QCoreApplication>

#include <memory>
#include <random>

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

// Gives the benchmarks a way to block until an item's point index is complete.
struct MultiPointGeometryItemTestAccess {
    static void waitForBuild(const MultiPointGeometryItem& item) { item.waitForBuild(); }
};

namespace {
using BoostPoint = bg::model::point<double, 2, bg::cs::cartesian>;
using BoostBox = bg::model::box<BoostPoint>;
using PointValue = std::pair<BoostPoint, int>;
using BoxValue = std::pair<BoostBox, int>;

constexpr double kZoom = 17.0;
const QGeoCoordinate kCentre(55.3, 9.1);

// Positions spread over about 3 x 3 km around the centre, the same for every run.
QList<QGeoCoordinate> randomPositions(unsigned seed, int count, double spread)
{
    // A fixed seed gives the same sequence on each run, so an index and its peer are measured on
    // equal input. The spread is in degrees to either side of the centre.
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> offset(-spread, spread);
    QList<QGeoCoordinate> result;
    result.reserve(count);
    for (int i = 0; i < count; ++i)
        result.append(QGeoCoordinate(kCentre.latitude() + offset(random), kCentre.longitude() + offset(random)));
    return result;
}

// Generated once and shared by the item and the Boost tree, so both index the same 100,000 points.
const QList<QGeoCoordinate>& points()
{
    static const QList<QGeoCoordinate> list = randomPositions(7, 100000, 0.014);
    return list;
}

// The spread of 0.015 degrees is slightly wider than the 0.014 of the points. About 13 percent of
// the positions, 1 - (14/15)², therefore fall outside the points' area and exercise the case with
// little or nothing to find.
const QList<QGeoCoordinate>& pointerPositions()
{
    static const QList<QGeoCoordinate> list = randomPositions(11, 1000, 0.015);
    return list;
}

// Each point is stored as a polygon with a single coordinate, because the geometry item takes its
// content as a list of polygons. The caller owns the returned item.
std::unique_ptr<GeometryItem> multiPoint()
{
    auto item = std::make_unique<GeometryItem>(application::GeometryType::MULTIPOINT);
    QList<QGeoPolygon> polygons;
    polygons.reserve(points().size());
    for (const QGeoCoordinate& p : points())
        polygons.append(QGeoPolygon(QList<QGeoCoordinate>{p}));
    item->setGeoPolygonsSilently(polygons);
    return item;
}

// The pick square of the item: (radius + 3) pixels around the pointer, in degrees.
BoostBox pickBox(const QGeoCoordinate& p, int radius)
{
    // With 256-pixel Web Mercator tiles, zoom 17 at latitude 55.3 is about 0.68 m per pixel, so a
    // radius of 6 becomes 9 pixels or about 6 m to each side.
    const double metres = (radius + 3) * helpers::geometry::metersPerPixel(p.latitude(), kZoom);
    const double dLat = metres / 111320.0;
    // A degree of longitude shrinks with the cosine of the latitude, to about 0.57 of a degree of
    // latitude here, so the box needs more degrees east to west for the same metres.
    const double dLon = metres / (111320.0 * std::cos(p.latitude() * M_PI / 180.0));
    // The box takes its minimum corner first, with longitude as x and latitude as y. The points
    // inserted into the trees must use the same order, or the queries would miss them.
    return {BoostPoint(p.longitude() - dLon, p.latitude() - dLat), BoostPoint(p.longitude() + dLon, p.latitude() + dLat)};
}

void BM_MultiPointIndexBuild(benchmark::State& state)
{
    // The source is prepared once; the loop times handing it to a new item and filling that item's
    // index.
    const auto source = multiPoint();
    for (auto _ : state) {
        MultiPointGeometryItem item;
        item.setGeometry(source.get());
        // Without this wait an iteration could end before the index is complete and report too
        // short a time.
        MultiPointGeometryItemTestAccess::waitForBuild(item);
        benchmark::DoNotOptimize(item.pointsCount());
    }
}
BENCHMARK(BM_MultiPointIndexBuild)->Unit(benchmark::kMillisecond);

void BM_MultiPointIndexBuildBoost(benchmark::State& state)
{
    for (auto _ : state) {
        // Points are inserted one at a time, with at most four entries in a node, so this measures
        // incremental building and not bulk loading. The ids follow the insertion order.
        bgi::rtree<PointValue, bgi::rstar<4>> tree;
        int id = 0;
        for (const QGeoCoordinate& p : points())
            tree.insert({BoostPoint(p.longitude(), p.latitude()), id++});
        benchmark::DoNotOptimize(tree.size());
    }
}
BENCHMARK(BM_MultiPointIndexBuildBoost)->Unit(benchmark::kMillisecond);

void BM_MultiPointPick(benchmark::State& state)
{
    const auto source = multiPoint();
    MultiPointGeometryItem item;
    // Must stay equal to the radius given to pickBox() in the Boost benchmark, or the two would
    // search areas of different size.
    item.setRadiusInPixels(6);
    item.setGeometry(source.get());
    MultiPointGeometryItemTestAccess::waitForBuild(item);
    // Lets Qt deliver the events queued on this thread before timing starts.
    QCoreApplication::processEvents();
    std::size_t i = 0;
    for (auto _ : state) {
        // The index wraps at the length of the list of positions: iteration 1000 uses position 0
        // again.
        const QGeoCoordinate& p = pointerPositions()[static_cast<qsizetype>(i++ % 1000)];
        benchmark::DoNotOptimize(item.onPositionChanged(kZoom, p));
    }
}
BENCHMARK(BM_MultiPointPick)->Unit(benchmark::kMicrosecond);

void BM_MultiPointPickBoost(benchmark::State& state)
{
    bgi::rtree<PointValue, bgi::rstar<4>> tree;
    int id = 0;
    for (const QGeoCoordinate& p : points())
        tree.insert({BoostPoint(p.longitude(), p.latitude()), id++});
    std::size_t i = 0;
    for (auto _ : state) {
        const QGeoCoordinate& p = pointerPositions()[static_cast<qsizetype>(i++ % 1000)];
        const BoostBox box = pickBox(p, 6);
        bool hit = false;
        // The query runs lazily through the iterator, so leaving at the first match avoids
        // collecting the rest. The answer is only whether some point lies in the square.
        for (auto it = tree.qbegin(bgi::intersects(box)); it != tree.qend(); ++it) {
            hit = true;
            break;
        }
        benchmark::DoNotOptimize(hit);
    }
}
BENCHMARK(BM_MultiPointPickBoost)->Unit(benchmark::kMicrosecond);

// 1,000 annotations: squares of 20 to 60 m (12 vertices each) over the same area.
struct Annotations {
    // Owns the layer items. The raw pointers in the other list have the same order and stay valid
    // only as long as this vector keeps the items.
    std::vector<std::unique_ptr<LayerItem>> items;
    QList<LayerItem*> pointers;
    Annotations()
    {
        std::mt19937 random(3);
        std::uniform_real_distribution<double> offset(-0.014, 0.014);
        std::uniform_real_distribution<double> side(20.0, 60.0);
        for (int i = 0; i < 1000; ++i) {
            const QGeoCoordinate corner(kCentre.latitude() + offset(random), kCentre.longitude() + offset(random));
            const double s = side(random);
            QList<QGeoCoordinate> ring;
            for (int k = 0; k < 12; ++k) {
                // Three vertices per side, at 0, 1/3 and 2/3 of its length, walking north, east,
                // south and then west; the start is not repeated at the end. With s = 30, k = 4
                // gives t = 10, a vertex 30 m north and 10 m east of the corner; k = 10 gives one
                // 20 m east of it.
                const double t = s * (k % 3) / 3.0;
                const QGeoCoordinate base = k < 3   ? corner.atDistanceAndAzimuth(t, 0)
                                            : k < 6 ? corner.atDistanceAndAzimuth(s, 0).atDistanceAndAzimuth(t, 90)
                                            : k < 9 ? corner.atDistanceAndAzimuth(s, 0)
                                                          .atDistanceAndAzimuth(s, 90)
                                                          .atDistanceAndAzimuth(t, 180)
                                                    : corner.atDistanceAndAzimuth(s, 90).atDistanceAndAzimuth(t, 270);
                ring.append(base);
            }
            auto item = std::make_unique<LayerItem>();
            auto* geometry = new GeometryItem(application::GeometryType::POLYGON);
            geometry->setGeoPolygonsSilently({QGeoPolygon(ring)});
            item->setGeometry(geometry);
            // The pointer is taken before the move; moving the unique_ptr passes on ownership but
            // leaves the item at its address.
            pointers.append(item.get());
            items.push_back(std::move(item));
        }
    }
};

const Annotations& annotations()
{
    static const Annotations set;
    return set;
}

void BM_PickerHover1000Annotations(benchmark::State& state)
{
    // The map is declared before the picker that points to it, so it is destroyed after it.
    MapService map;
    MapItemPicker picker(&map);
    const QList<LayerItem*> items = annotations().pointers;
    // Only the last two entries are filled: one answers true and the other supplies the items. The
    // lambda holds its own copy of the list, which is implicitly shared and so cheap to return.
    picker.setProjectAccess({{}, {}, {}, {}, [] { return true; }, [items] { return items; }});
    std::size_t i = 0;
    for (auto _ : state) {
        const QGeoCoordinate& p = pointerPositions()[static_cast<qsizetype>(i++ % 1000)];
        picker.processPositionChanged(kZoom, p);
        // The outcome of the hover is read back from the map, as the picker's call is used here
        // only for its effect.
        benchmark::DoNotOptimize(map.mapCursor());
    }
}
BENCHMARK(BM_PickerHover1000Annotations)->Unit(benchmark::kMicrosecond);

// The peer: an rtree of the annotations' boxes, queried with the pointer's 25-pixel box; the
// candidates' outlines are measured as the picker does.
void BM_PickerHover1000AnnotationsBoost(benchmark::State& state)
{
    const QList<LayerItem*> items = annotations().pointers;
    bgi::rtree<BoxValue, bgi::rstar<16>> tree;
    for (int k = 0; k < items.size(); ++k) {
        const QGeoRectangle r = items[k]->geometry()->geoBoundingBox();
        // The tree needs the south-west and north-east corners, while the rectangle offers top
        // left and bottom right, so each corner mixes values from both. The stored k leads back to
        // the item.
        tree.insert({BoostBox(BoostPoint(r.topLeft().longitude(), r.bottomRight().latitude()),
                              BoostPoint(r.bottomRight().longitude(), r.topLeft().latitude())),
                     k});
    }
    std::size_t i = 0;
    for (auto _ : state) {
        const QGeoCoordinate& p = pointerPositions()[static_cast<qsizetype>(i++ % 1000)];
        const BoostBox box = pickBox(p, 22); // 25 pixels
        // Stays infinite when no box is hit, so the comparison after the loop is then false.
        // Otherwise each candidate is measured, since the nearest outline can come last.
        double best = std::numeric_limits<double>::infinity();
        for (auto it = tree.qbegin(bgi::intersects(box)); it != tree.qend(); ++it) {
            const auto& polygon = items[it->second]->geometry()->geoPolygons().first();
            best = std::min(best, helpers::coordinates::squaredPixelDistanceToPath(p, polygon.perimeter(), kZoom, true));
        }
        benchmark::DoNotOptimize(best < 25.0);
    }
}
BENCHMARK(BM_PickerHover1000AnnotationsBoost)->Unit(benchmark::kMicrosecond);

} // namespace
