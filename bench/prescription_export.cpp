// Prescription export beside its peers on the same zones: the ISO 11783 TaskData of a 500 ha
// field at 1 m cells against the npm isoxml package making its grid from the zones as GeoJSON;
// the rate GeoTIFF of a 10,000 x 10,000 raster (reprojected, with world file) against
// gdal_rasterize of the zone polygons followed by gdalwarp -t_srs EPSG:4326; and the rate
// shapefile of 7 zones with about 20,000 polygons against ogr2ogr writing the same features
// from GeoJSON. Figures on a shared machine are rough.
#include "targeted_operations/entities/export/GenericShapefileGenerator.h"
#include "targeted_operations/entities/export/IsoxmlGenerator.h"
#include "targeted_operations/entities/export/TOpsGeotiffGenerator.h"

#include "core/VectorFiles.h"
#include "kwimage/GridDefinition.h"
#include "kwproject/helpers/Workflow/Workflow.h"

#include <benchmark/benchmark.h>
#include <gdal.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <array>
#include <chrono>
#include <cstdio>

using namespace tops::entities;
using namespace tops::common;

namespace {

// Runs the command through the shell and returns its standard output and error together. Lines
// longer than the buffer arrive in pieces and are joined again. The result is empty if the pipe
// can't be opened, and the exit status is not reported, so callers judge by the text or by the
// files made.
std::string run(const std::string& command)
{
    std::string out;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return out;
    std::array<char, 4096> buffer{};
    while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe))
        out += buffer.data();
    pclose(pipe);
    return out;
}

// Single quotes keep spaces and dollar signs from the shell. A quote inside the path is not
// escaped, so paths must hold none.
QString quoted(const QString& path) { return QLatin1Char('\'') + path + QLatin1Char('\''); }

// A square field of `side` metres in the middle of a UTM 32N raster, with 7 zone strips.
struct Field {
    corv::geoimage::GeoImageTransformUnits raster;
    std::shared_ptr<const corv::image::GridDefinition> grid;
    std::shared_ptr<QImage> zones;
    OperationLayerSnapshot layer;
    // First and end cell of the square, the same for columns and rows, counted in grid cells and
    // not in raster pixels.
    double c0 = 0, c1 = 0;

    // The transform puts the raster's top left corner at easting 500000, northing 5500000, with
    // rows running south. BM_GdalRasterizeWarp10k repeats this corner in its command line, so the
    // two must change together.
    Field(double pixel, std::int64_t pixels, double cellSize, double side)
        : raster("EPSG:32632",
                 (Eigen::Matrix3d() << pixel, 0, 500000.0, 0, -pixel, 5500000.0, 0, 0, 1).finished(), pixels, pixels)
    {
        grid = std::make_shared<corv::image::GridDefinition>(raster, cellSize);
        const int n = grid->numberOfCells();
        // Centres the square in the grid. With 2400 cells a side and a 2240 m square of 1 m cells,
        // middle is 1200 and half is 1120, so c0 = 80 and c1 = 2320.
        const double middle = n / 2.0, half = side / cellSize / 2.0;
        c0 = middle - half;
        c1 = middle + half;
        zones = std::make_shared<QImage>(n, n, QImage::Format_Grayscale8);
        zones->fill(0);
        // Cells outside the square keep 0, and those inside get 1 to 7 by column. For c0 = 80 and
        // c1 = 2320, column 80 gives 1, column 400 gives 7 * 320 / 2240 = 1 and so zone 2, and the
        // last column, 2319, gives 6.99, cut to 6, and so zone 7. Going through scanLine allows
        // for padding at the end of image rows.
        for (int r = static_cast<int>(c0); r < static_cast<int>(c1); ++r)
            for (int c = static_cast<int>(c0); c < static_cast<int>(c1); ++c)
                zones->scanLine(r)[c] = static_cast<uchar>(1 + static_cast<int>(7 * (c - c0) / (c1 - c0)));
        layer.name = QStringLiteral("Field");
        layer.boundaries = {rectangle(c0, c0, c1, c1)};
        // Rate entries are numbered 0 to 6, while the zone pixels hold 1 to 7.
        for (int i = 0; i < 7; ++i)
            layer.rates.append({i, 0.00001 * (i + 1)});
        layer.raster = raster;
    }
    // Takes column and row bounds in cells, fractions allowed, and returns a polygon in geographic
    // coordinates. The first corner is repeated as the fifth point to close the ring.
    corv::geometry::Geometry<> rectangle(double a0, double b0, double a1, double b1) const
    {
        corv::geometry::Geometry<> g;
        g.kind = corv::geometry::POLYGON;
        g.parts.emplace_back();
        for (auto [c, r] : std::array<std::pair<double, double>, 5>{{{a0, b0}, {a1, b0}, {a1, b1}, {a0, b1}, {a0, b0}}})
            g.parts[0].outer.push_back(grid->pixelToGeoCoordinate(c, r));
        return g;
    }
    // Each call makes new export data, but the zone image and the grid are shared through their
    // pointers. The writers get a bare pointer to the result, so callers keep it alive longer than
    // the writer.
    std::unique_ptr<TOpsExportData> data(int type, double isoCell = 1.0) const
    {
        return std::make_unique<TOpsExportData>(QStringLiteral("Bench"), nullptr, nullptr, zones, grid, type, QString(),
                                                ExportOptions{}, isoCell, QString(), QString(), QString(), QString(),
                                                layer);
    }
};

// A writer's paths, as its constructor and setOutputFolder make them.
ExportPaths pathsOf(const TOpsExportData& data, const QString& folder)
{
    return {data.exportType, folder, data.projectName, data.layer.name};
}

// Does one complete export: the folder is set and prepared first, as the writer needs both before
// it starts. The outcome arrives through the task's finished signal, and the result stays false if
// that signal has not come by the time generate returns.
bool generate(TOpsExportBase& writer, const TOpsExportData& data, const QString& folder)
{
    writer.setOutputFolder(folder);
    if (!prepareFolders(pathsOf(data, folder)))
        return false;
    // The task's own body does nothing. It exists for the writer to report to.
    WorkflowTask task({}, WorkflowTask::makeBody([](WorkflowTask&) {}), 1, 1.0f);
    bool result = false;
    QObject::connect(&task, &WorkflowTask::finished, [&](bool ok) { result = ok; });
    writer.generate(task);
    return result;
}

// Kept for the whole run, so both TaskData benchmarks use the same zones and neither times the
// building of them.
const Field& isoField()
{
    static const Field field(1.0, 2400, 1.0, 2240.0); // 2240 m square: 501.8 ha
    return field;
}

void BM_TaskDataGrid500ha(benchmark::State& state)
{
    const Field& field = isoField();
    auto data = field.data(ISOXML);
    QTemporaryDir dir;
    for (auto _ : state) {
        // A new writer for each pass, so its construction is timed along with the export. The
        // export data and the folder are reused.
        IsoxmlGenerator writer(data.get());
        if (!generate(writer, *data, dir.path()))
            state.SkipWithError("TaskData export failed");
    }
}
BENCHMARK(BM_TaskDataGrid500ha)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_NpmIsoxmlGrid500ha(benchmark::State& state)
{
    // The package folder is fixed at build time. Checking it first turns a missing install into a
    // skipped benchmark with a hint.
    if (!QFile::exists(QStringLiteral(TOPS_BENCH_ISOXML_MODULES) + "/isoxml/package.json")) {
        state.SkipWithError("run the targeted-operations tests first: they install the npm isoxml package");
        return;
    }
    const Field& field = isoField();
    QTemporaryDir dir;
    QJsonArray features;
    for (int k = 0; k < 7; ++k) {
        // Strip edges fall where the zone image changes value: for k = 1, 80 + 2240 / 7 = 400, the
        // first column of zone 2.
        const double a0 = field.c0 + k * (field.c1 - field.c0) / 7, a1 = field.c0 + (k + 1) * (field.c1 - field.c0) / 7;
        QJsonArray ring;
        const auto strip = field.rectangle(a0, field.c0, a1, field.c1);
        // GeoJSON wants longitude before latitude.
        for (const auto& p : strip.parts[0].outer)
            ring.append(QJsonArray{p.longitude, p.latitude});
        features.append(QJsonObject{{"type", "Feature"},
                                    {"properties", QJsonObject{{"rate", 100000 * (k + 1)}}},
                                    {"geometry", QJsonObject{{"type", "Polygon"}, {"coordinates", QJsonArray{ring}}}}});
    }
    QFile zones(dir.path() + "/zones.geojson");
    zones.open(QIODevice::WriteOnly);
    zones.write(QJsonDocument(QJsonObject{{"type", "FeatureCollection"}, {"features", features}}).toJson());
    // Closing flushes the file, which node opens by name later.
    zones.close();
    const std::string command = "node " + quoted(QStringLiteral(TOPS_BENCH_ISOXML_SCRIPT)).toStdString() + " " +
                                quoted(QStringLiteral(TOPS_BENCH_ISOXML_MODULES)).toStdString() + " " +
                                quoted(zones.fileName()).toStdString();
    for (auto _ : state) {
        // Error text is mixed into the captured output, so a failing script yields something that
        // doesn't parse as an object with "ms", and the benchmark is skipped.
        const QJsonObject out = QJsonDocument::fromJson(QByteArray::fromStdString(run(command))).object();
        if (!out.contains("ms")) {
            state.SkipWithError("the isoxml peer failed");
            return;
        }
        // The script reports its own time in milliseconds and the benchmark takes seconds. Node's
        // start is thus counted only if the script counts it.
        state.SetIterationTime(out["ms"].toDouble() / 1000.0);
        state.counters["cells"] = out["cells"].toDouble();
    }
}
BENCHMARK(BM_NpmIsoxmlGrid500ha)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

// The raster is 10,000 x 0.9 = 9000 m wide, and a 9 m cell covers 10 x 10 pixels. The 8100 m
// square leaves a margin of 450 m on each side.
const Field& rasterField()
{
    static const Field field(0.9, 10000, 9.0, 8100.0);
    return field;
}

void BM_RateGeotiff10k(benchmark::State& state)
{
    auto data = rasterField().data(DJI_GEOTIFF);
    QTemporaryDir dir;
    for (auto _ : state) {
        TOpsGeotiffGenerator writer(data.get());
        if (!generate(writer, *data, dir.path()))
            state.SkipWithError("GeoTIFF export failed");
    }
}
BENCHMARK(BM_RateGeotiff10k)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_GdalRasterizeWarp10k(benchmark::State& state)
{
    const Field& field = rasterField();
    QTemporaryDir dir;
    // The zone polygons with their rates, as the rate shapefile writer makes them, in UTM.
    auto data = field.data(GENERIC_SHAPEFILE);
    // Everything from here to the command strings is preparation and stays outside the clock.
    JohnDeereShapefileGenerator writer(data.get());
    generate(writer, *data, dir.path());
    const QString zones = prescriptionShapefilePath(pathsOf(*data, dir.path()));
    const QString utm = dir.path() + "/zones_utm.shp";
    // Takes the polygons back to the raster's own system, since the extent and pixel size given to
    // gdal_rasterize are in UTM metres.
    run(("ogr2ogr -t_srs EPSG:32632 " + quoted(utm) + " " + quoted(zones)).toStdString());
    // The extent repeats rasterField: 500000 + 9000 = 509000 and 5500000 - 9000 = 5491000, which
    // at 0.9 m gives 10,000 x 10,000 pixels. A change to that field must be made here too.
    const std::string rasterize = ("gdal_rasterize -q -a rate -a_nodata 0 -init 0 -te 500000 5491000 509000 5500000 "
                                   "-tr 0.9 0.9 -ot Float32 -co TILED=YES -co COMPRESS=LZW -co PREDICTOR=3 " +
                                   quoted(utm) + " " + quoted(dir.path() + "/rates.tif"))
                                      .toStdString();
    const std::string warp = ("gdalwarp -q -overwrite -t_srs EPSG:4326 -multi -wo NUM_THREADS=ALL_CPUS " +
                              quoted(dir.path() + "/rates.tif") + " " + quoted(dir.path() + "/rates_4326.tif"))
                                 .toStdString();
    for (auto _ : state) {
        // Removed before the clock starts, so that each pass creates the raster anew. The warped
        // file is left to gdalwarp's own -overwrite.
        QFile::remove(dir.path() + "/rates.tif");
        const auto start = std::chrono::steady_clock::now();
        run(rasterize);
        run(warp);
        // Covers both tools, with the start of their processes.
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(BM_GdalRasterizeWarp10k)->Unit(benchmark::kMillisecond)->Iterations(2)->UseManualTime();

// 7 zones in about 20,000 separate blocks of 2 x 2 cells.
const Field& blocksField()
{
    static const Field field = [] {
        Field f(0.1, 6000, 1.0, 440.0);
        // Clears the seven strips that the constructor drew; only the blocks below should remain.
        f.zones->fill(0);
        int block = 0;
        const int start = static_cast<int>(f.c0);
        // 142 x 142 = 20,164 blocks at a step of 3 cells, which leaves one empty cell between
        // neighbours so that blocks of one zone can't merge into one polygon. From cell 80, the
        // last block starts at 80 + 141 * 3 = 503 and ends with cell 504.
        for (int by = 0; by < 142; ++by)
            for (int bx = 0; bx < 142; ++bx, ++block)
                for (int r = 0; r < 2; ++r)
                    for (int c = 0; c < 2; ++c)
                        f.zones->scanLine(start + by * 3 + r)[start + bx * 3 + c] = static_cast<uchar>(1 + block % 7);
        // Replaces the constructor's boundary with one around the blocks: for start = 80 it runs
        // from 79 to 510, past the last block.
        f.layer.boundaries = {f.rectangle(start - 1, start - 1, start + 430, start + 430)};
        return f;
    }();
    return field;
}

void BM_RateShapefile20kPolygons(benchmark::State& state)
{
    auto data = blocksField().data(JOHNDEERE_SHAPEFILE);
    QTemporaryDir dir;
    for (auto _ : state) {
        JohnDeereShapefileGenerator writer(data.get());
        if (!generate(writer, *data, dir.path()))
            state.SkipWithError("shapefile export failed");
    }
}
BENCHMARK(BM_RateShapefile20kPolygons)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Ogr2ogrShapefile20kPolygons(benchmark::State& state)
{
    auto data = blocksField().data(JOHNDEERE_SHAPEFILE);
    QTemporaryDir dir;
    JohnDeereShapefileGenerator writer(data.get());
    generate(writer, *data, dir.path());
    const QString geojson = dir.path() + "/zones.geojson";
    // The peer's input comes from this program's own shapefile, so both sides write the same
    // features. The conversion to GeoJSON is not timed.
    run(("ogr2ogr -f GeoJSON " + quoted(geojson) + " " + quoted(prescriptionShapefilePath(pathsOf(*data, dir.path()))))
            .toStdString());
    // -overwrite is needed because each pass writes the same peer.shp.
    const std::string command =
        ("ogr2ogr -overwrite -f 'ESRI Shapefile' " + quoted(dir.path() + "/peer.shp") + " " + quoted(geojson)).toStdString();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        run(command);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(BM_Ogr2ogrShapefile20kPolygons)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

} // namespace

int main(int argc, char** argv)
{
    // Qt reads this variable while the application object is built, so it must be set before. It
    // lets the program run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // GDAL finds no driver until they are registered. The fields and writers are created inside
    // the benchmarks, so after this.
    GDALAllRegister();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
