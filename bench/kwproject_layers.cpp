// Layer services beside the GDAL tools and a Boost.Geometry R-tree doing the same work:
// items files of 1000 polygons against ogr2ogr converting them, outline search per click against
// an R-tree query with a distance test, whole-raster statistics against gdalinfo -stats, 1000
// point read-outs against one gdallocationinfo process. Figures on a shared machine are rough.
#include "agIndex/files/IndexStatistics.h"
#include "common/helpers/CoordinatesHelpers.h"
#include "kwproject/DynamicMapImageRequester.h"
#include "kwproject/helpers/LayerItemsFiles.h"
#include "kwproject/helpers/PolygonSearchHelper.h"
#include "kwproject/models/EditableGeometryItem.h"
#include "testing/SharedData.h"

#include <benchmark/benchmark.h>
#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <gdal.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGeoRectangle>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

// The benchmark waits for the index to be filled before it clicks.
namespace core::helpers {
// Gives the benchmark a way to block until the helper has worked through its updates.
struct PolygonSearchHelperAccess {
    static void waitForUpdates(const PolygonSearchHelper& helper) { helper.waitForUpdates(); }
};
} // namespace core::helpers

namespace {

// South-west corner of the synthetic field grid, and the factors that turn metres into degrees
// there. At this latitude a degree of longitude is about 63 km against 111.32 km for latitude. The
// factor for longitude is fixed for kLat, which is accurate enough over the grid's 1.6 km.
constexpr double kLat = 55.5;
constexpr double kLon = 9.5;
const double kLatPerMetre = 1.0 / 111320.0;
const double kLonPerMetre = 1.0 / (111320.0 * std::cos(kLat * M_PI / 180.0));

// Created on first use and deleted with its content at program exit; the generated rasters, items
// files and outputs of the tools all go here.
QTemporaryDir& workFolder()
{
    static QTemporaryDir folder;
    return folder;
}

std::string work(const std::string& name)
{
    return (workFolder().path() + "/").toStdString() + name;
}

// 1000 squares of 30 m on a grid, each with a 10 m hole.
helpers::layerItems::Features thousandPolygons()
{
    helpers::layerItems::Features features;
    for (int i = 0; i < 1000; ++i) {
        // The integer division is intended: it gives the row, and the remainder gives the column,
        // for 25 rows of 40. With i = 41 the square starts 40 m north and 40 m east of the origin.
        // Squares of 30 m at a spacing of 40 m leave gaps of 10 m.
        const double north = (i / 40) * 40.0;
        const double east = (i % 40) * 40.0;
        const auto at = [&](double n, double e) {
            return corv::coordinates::LatLng{kLat + (north + n) * kLatPerMetre, kLon + (east + e) * kLonPerMetre};
        };
        corv::geometry::Geometry<> feature;
        feature.kind = corv::geometry::POLYGON;
        feature.parts.resize(1);
        // Both rings repeat their first vertex at the end. The outline runs clockwise from the
        // north-west corner and the hole runs the other way.
        feature.parts[0].outer = {at(30, 0), at(30, 30), at(0, 30), at(0, 0), at(30, 0)};
        feature.parts[0].holes = {{at(20, 10), at(10, 10), at(10, 20), at(20, 20), at(20, 10)}};
        feature.attributes["name"] = corv::geometry::AttributeValue("field " + std::to_string(i));
        feature.attributes["creationDate"] = corv::geometry::AttributeValue("2024-05-17T09:41:03Z");
        feature.attributes["color"] = corv::geometry::AttributeValue("#12ab34");
        feature.attributes["visualType"] = corv::geometry::AttributeValue("BOUNDARY");
        features.push_back(std::move(feature));
    }
    return features;
}

// Runs the command through the shell, so callers can set environment variables in front of it or
// redirect its input. The result is zero on success, and callers treat other values as failure.
// The measured time includes starting the shell and the tool.
int run(const std::string& command)
{
    return std::system((command + " >/dev/null 2>&1").c_str());
}

void BM_ItemsFileSaveAndLoad(benchmark::State& state, const char* suffix)
{
    const auto features = thousandPolygons();
    const QString path = QString::fromStdString(work(std::string("items.") + suffix));
    for (auto _ : state) {
        // Removes the file of the previous iteration so that each save creates a new one. On the
        // first iteration there is nothing to remove, and the result is ignored.
        QFile::remove(path);
        if (!helpers::layerItems::writeLayerItemsFile(features, path)) {
            state.SkipWithError("write failed");
            return;
        }
        auto result = LayerItemsImportManager::importFile(path, nullptr, geometry::VisualGeometryType::BOUNDARY);
        benchmark::DoNotOptimize(result.first.size());
        // The import returns raw pointers that belong to the caller; without this each iteration
        // would leave its items in memory.
        qDeleteAll(result.first);
    }
}
BENCHMARK_CAPTURE(BM_ItemsFileSaveAndLoad, geojson, "geojson")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ItemsFileSaveAndLoad, zip, "zip")->Unit(benchmark::kMillisecond)->UseRealTime();

// ogr2ogr converting the same items file (read and write in one process).
void BM_ItemsFileOgr2ogr(benchmark::State& state, const char* suffix)
{
    // The source is written once, before timing, so the loop covers only the conversion.
    const auto features = thousandPolygons();
    const std::string source = work(std::string("peer_source.") + suffix);
    helpers::layerItems::writeLayerItemsFile(features, QString::fromStdString(source));
    const bool zipped = std::string(suffix) == "zip";
    // GDAL reads inside an archive through the /vsizip/ prefix. The path after it is absolute,
    // which gives a double slash that GDAL expects for absolute paths.
    const std::string input = zipped ? "/vsizip/" + source : source;
    // The shapefile driver writes one zipped dataset when the name ends in .shp.zip, so the zip
    // case also compresses its output.
    const std::string output = work(std::string("peer_out.") + (zipped ? "shp.zip" : "geojson"));
    const std::string format = zipped ? "ESRI Shapefile" : "GeoJSON";
    for (auto _ : state) {
        // Clears the earlier output, so that each run converts into a new file and does not meet
        // an existing dataset.
        std::remove(output.c_str());
        if (run("ogr2ogr -f '" + format + "' '" + output + "' '" + input + "'") != 0) {
            state.SkipWithError("ogr2ogr failed");
            return;
        }
    }
}
// The work happens in a child process, whose CPU time is not charged to the benchmark thread, so
// wall-clock time is the figure to use.
BENCHMARK_CAPTURE(BM_ItemsFileOgr2ogr, geojson, "geojson")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ItemsFileOgr2ogr, zip, "zip")->Unit(benchmark::kMillisecond)->UseRealTime();

// The same squares as Qt polygons, each with its one hole, which makes 2000 rings to search. Both
// search benchmarks start from this list.
QList<QGeoPolygon> searchPolygons()
{
    QList<QGeoPolygon> polygons;
    for (const auto& feature : thousandPolygons()) {
        QList<QGeoCoordinate> outer;
        for (const auto& p : feature.parts[0].outer)
            outer.append(QGeoCoordinate(p.latitude, p.longitude));
        QGeoPolygon polygon(outer);
        QList<QGeoCoordinate> hole;
        for (const auto& p : feature.parts[0].holes[0])
            hole.append(QGeoCoordinate(p.latitude, p.longitude));
        polygon.addHole(hole);
        polygons.append(polygon);
    }
    return polygons;
}

std::vector<QGeoCoordinate> clicks()
{
    QRandomGenerator random(3);
    std::vector<QGeoCoordinate> result;
    // The clicks spread over 1000 m by 1600 m, which matches the grid's extent of 990 m by 1590 m.
    // They therefore fall on outlines, inside squares, in holes and in the gaps. The fixed seed
    // gives both searches the same clicks.
    for (int i = 0; i < 1000; ++i)
        result.emplace_back(kLat + random.bounded(1000.0) * kLatPerMetre, kLon + random.bounded(1600.0) * kLonPerMetre);
    return result;
}

void BM_PolygonSearchPerClick(benchmark::State& state)
{
    GeometryItem source(application::GeometryType::MULTIPOLYGON);
    source.setGeoPolygonsSilently(searchPolygons());
    // The helper keeps working with this item through a pointer, so the item is declared first and
    // destroyed last.
    EditableGeometryItem item(source);
    core::helpers::PolygonSearchHelper helper(&item);
    helper.init();
    // Filling the index is kept out of the timing, and the clicks must not start on a partly
    // filled one.
    core::helpers::PolygonSearchHelperAccess::waitForUpdates(helper);
    const auto points = clicks();
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(helper.search(points[i++ % points.size()], 18));
}
BENCHMARK(BM_PolygonSearchPerClick)->Unit(benchmark::kMicrosecond);

namespace bg = boost::geometry;
using BgPoint = bg::model::point<double, 2, bg::cs::cartesian>;
using BgBox = bg::model::box<BgPoint>;
using BgRing = bg::model::ring<BgPoint>;

// An R-tree of ring boxes, then the same 6-pixel distance test on the rings the query returns.
void BM_PolygonSearchRtree(benchmark::State& state)
{
    std::vector<std::pair<BgBox, std::size_t>> boxes;
    std::vector<QList<QGeoCoordinate>> rings;
    for (const QGeoPolygon& polygon : searchPolygons()) {
        // Index -1 stands for the outline and 0 upwards for the holes, so one loop handles every
        // ring of a polygon.
        for (int ring = -1; ring < polygon.holesCount(); ++ring) {
            const QList<QGeoCoordinate> path = ring < 0 ? polygon.perimeter() : polygon.holePath(ring);
            // An inverse box has its minimum above its maximum, so the first expand() sets it to
            // that vertex. Starting from a zeroed box would stretch each one to the origin.
            BgBox box = bg::make_inverse<BgBox>();
            for (const QGeoCoordinate& c : path)
                bg::expand(box, BgPoint(c.longitude(), c.latitude()));
            // The size of the list before the push is the index the ring is about to get, so this
            // line must stay ahead of the next one.
            boxes.emplace_back(box, rings.size());
            rings.push_back(path);
        }
    }
    // Building from a range packs the tree in bulk, which differs from inserting the boxes one at
    // a time.
    bg::index::rtree<std::pair<BgBox, std::size_t>, bg::index::quadratic<16>> tree(boxes.begin(), boxes.end());
    const auto points = clicks();
    std::size_t i = 0;
    // The box query must reach at least as far as the distance test. At zoom 18 and this latitude
    // a pixel is about 0.34 m, so 6 pixels are about 2 m and the 10 m margin covers them.
    const double marginLat = 10 * kLatPerMetre, marginLon = 10 * kLonPerMetre;
    for (auto _ : state) {
        const QGeoCoordinate& q = points[i++ % points.size()];
        const BgBox query(BgPoint(q.longitude() - marginLon, q.latitude() - marginLat),
                          BgPoint(q.longitude() + marginLon, q.latitude() + marginLat));
        std::vector<std::pair<BgBox, std::size_t>> found;
        tree.query(bg::index::intersects(query), std::back_inserter(found));
        int hit = -1;
        // The distance is squared, so the limit is 36 for 6 pixels. The first ring within it ends
        // the loop, and that need not be the nearest one; -1 means no hit.
        for (const auto& [box, index] : found)
            if (helpers::coordinates::squaredPixelDistanceToPath(q, rings[index], 18, true) < 36.0) {
                hit = static_cast<int>(index);
                break;
            }
        benchmark::DoNotOptimize(hit);
    }
}
BENCHMARK(BM_PolygonSearchRtree)->Unit(benchmark::kMicrosecond);

// An 8192 x 8192 float raster resampled from the surface model, built once.
std::string bigRaster()
{
    // The result is kept for the whole run, including an empty path when the source is absent or
    // the conversion fails. Callers must test for the empty path; a failure is not tried again.
    static const std::string path = [] {
        const auto dsm = tillora::testing::sharedData("fieldimager_dsm/EX_DSM0.tif");
        if (!dsm)
            return std::string();
        const std::string out = work("dsm_8192.tif");
        if (run("gdal_translate -q -outsize 8192 8192 -r bilinear -co TILED=YES '" + dsm->string() + "' '" + out +
                "'") != 0)
            return std::string();
        return out;
    }();
    return path;
}

void BM_WholeRasterStatistics(benchmark::State& state)
{
    // The raster is made here on the first call, before the timed loop.
    const std::string path = bigRaster();
    if (path.empty()) {
        state.SkipWithError("no raster");
        return;
    }
    for (auto _ : state) {
        const auto statistics = corv::agIndex::computeStatistics(path, {}, {}, corv::image::DimensionsT(0, 0), {},
                                                                 corv::imageio::ThreadCounts{1, 0});
        benchmark::DoNotOptimize(statistics.mean);
    }
}
BENCHMARK(BM_WholeRasterStatistics)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WholeRasterGdalinfoStats(benchmark::State& state)
{
    const std::string path = bigRaster();
    if (path.empty()) {
        state.SkipWithError("no raster");
        return;
    }
    // With PAM enabled gdalinfo would store the statistics in a side file, and later iterations
    // could read them from there and not compute them.
    for (auto _ : state)
        if (run("GDAL_PAM_ENABLED=NO gdalinfo -stats '" + path + "'") != 0) {
            state.SkipWithError("gdalinfo failed");
            return;
        }
}
BENCHMARK(BM_WholeRasterGdalinfoStats)->Unit(benchmark::kMillisecond)->UseRealTime();

std::vector<corv::coordinates::LatLng> dsmPoints()
{
    // Inside EX_DSM0 (centre 44d07'07.91"N, 89d32'30.63"W; about 19 m x 68 m).
    QRandomGenerator random(5);
    std::vector<corv::coordinates::LatLng> points;
    // Degrees, minutes and seconds become decimal degrees: 44 + 7/60 + 7.91/3600 is about
    // 44.11886. Western longitude is negative.
    const double lat = 44.0 + 7.0 / 60 + 7.91 / 3600;
    const double lon = -(89.0 + 32.0 / 60 + 30.63 / 3600);
    for (int i = 0; i < 1000; ++i)
        points.push_back({lat + (random.bounded(40.0) - 20.0) / 111320.0,
                          lon + (random.bounded(10.0) - 5.0) / (111320.0 * std::cos(lat * M_PI / 180))});
    return points;
}

void BM_ValueReadout1000(benchmark::State& state)
{
    const auto dsm = tillora::testing::sharedData("fieldimager_dsm/EX_DSM0.tif");
    if (!dsm) {
        state.SkipWithError("no data");
        return;
    }
    const auto points = dsmPoints();
    for (auto _ : state) {
        // The reader is opened in each iteration, so the cost of opening the file counts here as
        // it does for the tool.
        corv::imageio::GeoTiffReader reader(dsm->string());
        for (const auto& point : points)
            benchmark::DoNotOptimize(corv::agIndex::valueAtPoint(reader, point, 0.0));
    }
}
BENCHMARK(BM_ValueReadout1000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ValueReadout1000Gdallocationinfo(benchmark::State& state)
{
    const auto dsm = tillora::testing::sharedData("fieldimager_dsm/EX_DSM0.tif");
    if (!dsm) {
        state.SkipWithError("no data");
        return;
    }
    const std::string input = work("points.txt");
    {
        // The enclosing block closes the stream, which flushes the points to disk before the
        // command reads them.
        std::ofstream out(input);
        // The default of six significant digits would round to 0.0001 degrees, about 11 m in
        // latitude, and move points off this narrow raster. Twelve digits keep the error far below
        // a pixel.
        out.precision(12);
        for (const auto& point : dsmPoints())
            out << point.longitude << ' ' << point.latitude << '\n';
    }
    // One process answers all 1000 points from its standard input, so its start-up cost is spread
    // over them.
    for (auto _ : state)
        if (run("gdallocationinfo -valonly -wgs84 '" + dsm->string() + "' < '" + input + "'") != 0) {
            state.SkipWithError("gdallocationinfo failed");
            return;
        }
}
BENCHMARK(BM_ValueReadout1000Gdallocationinfo)->Unit(benchmark::kMillisecond)->UseRealTime();

// A 1920 x 1080 view around the surface model's centre at a zoom level.
QGeoRectangle viewAt(double zoom)
{
    const double lat = 44.0 + 7.0 / 60 + 7.91 / 3600;
    const double lon = -(89.0 + 32.0 / 60 + 30.63 / 3600);
    // The constant is the size of a pixel in metres at the equator at zoom 0 with 256-pixel tiles;
    // it halves with each level and shrinks with the cosine of the latitude. At zoom 21 a pixel is
    // about 0.054 m here and the view covers about 103 m by 58 m; at zoom 23 each side is a
    // quarter of that.
    const double metresPerPixel = 156543.03392804097 * std::cos(lat * M_PI / 180) / std::pow(2.0, zoom);
    const double halfHeight = 540 * metresPerPixel / 111320.0;
    const double halfWidth = 960 * metresPerPixel / (111320.0 * std::cos(lat * M_PI / 180));
    return QGeoRectangle(QGeoCoordinate(lat + halfHeight, lon - halfWidth), QGeoCoordinate(lat - halfHeight, lon + halfWidth));
}

// Opens a copy in the work folder, once for the whole run, and shares it between both map image
// benchmarks. The result is null when the data is absent or the file does not open, and callers
// skip on that.
std::shared_ptr<GeoTiffImage> requesterImage()
{
    static std::shared_ptr<GeoTiffImage> image = []() -> std::shared_ptr<GeoTiffImage> {
        const auto dsm = tillora::testing::sharedData("fieldimager_dsm/EX_DSM0.tif");
        if (!dsm)
            return nullptr;
        const QString copy = workFolder().path() + "/dsm_requester.tif";
        QFile::copy(QString::fromStdString(dsm->string()), copy);
        auto opened = std::make_shared<GeoTiffImage>();
        return opened->open(copy) ? opened : nullptr;
    }();
    return image;
}

void BM_MapImageRequest(benchmark::State& state)
{
    auto image = requesterImage();
    if (!image) {
        state.SkipWithError("no raster");
        return;
    }
    const double zoom = static_cast<double>(state.range(0));
    const QGeoRectangle view = viewAt(zoom);
    DynamicMapImageRequester requester;
    bool done = false;
    // Connected before the first request, so that no answer can arrive unnoticed.
    QObject::connect(&requester, &DynamicMapImageRequester::updateMapImageDone, [&] { done = true; });
    const QUuid id = QUuid::createUuid();
    for (auto _ : state) {
        // Must be reset before the request; a flag left over from the previous iteration would end
        // the wait at once.
        done = false;
        requester.requestUpdateMapImage(image, id, view, zoom, true, {}, {}, false, {});
        QElapsedTimer waited;
        waited.start();
        // No event loop runs in this program, so events are pumped by hand, for up to 1 ms per
        // call. The limit of 30 seconds turns a lost answer into a reported error and not an
        // endless wait.
        while (!done && waited.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        if (!done) {
            state.SkipWithError("no answer");
            return;
        }
    }
}
// The arguments are the zoom levels, which the benchmark reads back through state.range(0).
BENCHMARK(BM_MapImageRequest)->Arg(21)->Arg(23)->Unit(benchmark::kMillisecond)->UseRealTime();

// gdal_translate reading the same window into an image of the same size.
void BM_MapImageGdalTranslate(benchmark::State& state)
{
    auto image = requesterImage();
    if (!image) {
        state.SkipWithError("no raster");
        return;
    }
    const double zoom = static_cast<double>(state.range(0));
    const QGeoRectangle view = viewAt(zoom);
    // The view is widened by a fifth of its size on each side, 1.4 times in each direction and so
    // 1.96 times the area.
    const double dLat = view.height() * 0.2;
    const double dLon = view.width() * 0.2;
    const auto window = image->readInfo(
        {view.topLeft().latitude() + dLat, view.topLeft().longitude() - dLon},
        {view.bottomRight().latitude() - dLat, view.bottomRight().longitude() + dLon}, zoom);
    // The window is counted in source pixels and divided by its scale to get the output size. At
    // least one pixel is kept: a width of 3 at a scale of 4 would otherwise be cut to 0.
    const auto width = static_cast<long>(std::max<double>(1, window.width / window.scale));
    const auto height = static_cast<long>(std::max<double>(1, window.height / window.scale));
    std::ostringstream command;
    // The command is put together once, before timing; each iteration writes over the same output
    // file.
    command << "gdal_translate -q -srcwin " << window.left << ' ' << window.top << ' ' << window.width << ' '
            << window.height << " -outsize " << width << ' ' << height << " '"
            << image->sourcePath().toStdString() << "' '" << work("window.tif") << "'";
    for (auto _ : state)
        if (run(command.str()) != 0) {
            state.SkipWithError("gdal_translate failed");
            return;
        }
}
BENCHMARK(BM_MapImageGdalTranslate)->Arg(21)->Arg(23)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    // Drivers must be registered before a benchmark opens a raster through GDAL in this process.
    // The command line tools register their own.
    GDALAllRegister();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
