// Speed of the tool pages' area computation: the union of 100 ticked Danish register fields minus
// 20 ticked obstacles, beside the same union and difference through python-gdal's ExecuteSQL with
// the SQLite dialect, timed inside the Python process (the counter "peer_ms", one run each).
// Needs the shared data, ogr2ogr and python3-gdal; run with --benchmark_min_time=0.5.
// Also a brush stroke of 1,000 cells by mouse events over the zone grid's mouse area, each event
// reaching a real toolbar service (time per cell), and a burst of 200 zonation setting changes over
// an 8,000 x 8,000 index layer (TILLORA_BENCH_ZONATION_SIZE) beside one update's time: the number of
// updates that ran and the time to the last result.
#include "tellan/controllers/BoundariesObstaclesController.h"
#include "tellan/controllers/MultiStateControllers.h"
#include "tellan/controllers/TopsMouseArea.h"
#include "tellan/controllers/ZonationSettingsController.h"

#include "BoundaryItemsFixture.h"
#include "OperationLayerFixture.h"
#include "targeted_operations/services/TOpsGridRenderBackend.h"
#include "targeted_operations/services/OperationModule.h"
#include "targeted_operations/services/TOperationToolbarService.h"
#include "targeted_operations/TOpsSettings.h"
#include "targeted_operations/services/CreateOperationBackend.h"
#include "targeted_operations/services/TOperationBackend.h"
#include "targeted_operations/services/TOperationService.h"
#include "kwimage/ColorMapData.h"
#include "kwimage/ImageManager.h"
#include "kwproject/models/BoundaryLayer.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/services/project/LayerService.h"

#include <cpl_string.h>
#include <gdal.h>
#include "targeted_operations/services/ZonesGridImageManager.h"

#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QTest>

#include "core/VectorFiles.h"
#include "kwproject/models/GeometryItem.h"
#include "kwproject/models/LayerItem.h"
#include "kwproject/models/LayerItemsModel.h"
#include "kwproject/models/VisualGeometryTypes.h"
#include "testing/Command.h"
#include "testing/SharedData.h"
#include "testing/TempDir.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>

#include "ZonationSettingsControllerTestAccess.h"


namespace {

// Holds the prepared fields and controller for the area benchmark. The controller is declared
// after the items it is given as a raw pointer, so it is destroyed before them.
struct Farm {
    tillora::testing::TempDir dir;
    std::unique_ptr<LayerItemsModel> items = std::make_unique<LayerItemsModel>();
    std::unique_ptr<tellan::controllers::BoundariesObstaclesController> controller;
    // Stays at -1 until the Python peer prints a number that parses, so a negative peer_ms in the
    // results means there is no peer time.
    double peerMilliseconds = -1;
    std::string error;
};


// Fills the farm in place and reports failure through its error text. An early return leaves the
// controller null, which the benchmark takes as the sign to skip. A failed peer timing does not
// return early, so the area computation can still be measured without it.
void prepare(Farm& f)
{
    {
        const auto fields = tillora::testing::sharedData("fiboa_fields/dk_marker_2026/Marker_2026.shp");
        if (!fields) {
            f.error = "shared data missing";
            return;
        }
        // Each field is written twice: in UTM to a GeoPackage for the SQL peer, and in WGS 84 to a
        // shapefile for the import below. The first 20 fields also yield an obstacle, a 30 m
        // square around the centroid (15 m to each side). The shapefile handles are dropped before
        // the SQL runs, which flushes them to disk. The script prints one number, the mean
        // milliseconds of 20 queries.
        const std::string script = f.dir.writeFile("prepare.py", R"(
import sys, time
from osgeo import ogr, osr
ogr.UseExceptions()
src = ogr.Open(sys.argv[1]); out = sys.argv[2]
layer = src.GetLayer(0)
utm = osr.SpatialReference(); utm.ImportFromEPSG(25832); utm.SetAxisMappingStrategy(osr.OAMS_TRADITIONAL_GIS_ORDER)
wgs = osr.SpatialReference(); wgs.ImportFromEPSG(4326); wgs.SetAxisMappingStrategy(osr.OAMS_TRADITIONAL_GIS_ORDER)
to_wgs = osr.CoordinateTransformation(utm, wgs)
ref = ogr.GetDriverByName('GPKG').CreateDataSource(out + '/ref.gpkg')
fl = ref.CreateLayer('fields', utm, ogr.wkbPolygon); ol = ref.CreateLayer('obstacles', utm, ogr.wkbPolygon)
shp = ogr.GetDriverByName('ESRI Shapefile')
fds = shp.CreateDataSource(out + '/fields.shp'); fw = fds.CreateLayer('fields', wgs, ogr.wkbPolygon)
ods = shp.CreateDataSource(out + '/obstacles.shp'); ow = ods.CreateLayer('obstacles', wgs, ogr.wkbPolygon)
n = 0
for f in layer:
    g = f.GetGeometryRef().Clone()
    for target, geometry in ((fl, g.Clone()), (fw, g.Clone())):
        if target is fw: geometry.AssignSpatialReference(utm); geometry.Transform(to_wgs)
        o = ogr.Feature(target.GetLayerDefn()); o.SetGeometry(geometry); target.CreateFeature(o)
    if n < 20:
        c = g.Centroid(); x, y = c.GetX(), c.GetY()
        r = ogr.Geometry(ogr.wkbLinearRing)
        for px, py in ((x-15, y-15), (x-15, y+15), (x+15, y+15), (x+15, y-15), (x-15, y-15)): r.AddPoint_2D(px, py)
        p = ogr.Geometry(ogr.wkbPolygon); p.AddGeometry(r)
        for target, geometry in ((ol, p.Clone()), (ow, p.Clone())):
            if target is ow: geometry.AssignSpatialReference(utm); geometry.Transform(to_wgs)
            o = ogr.Feature(target.GetLayerDefn()); o.SetGeometry(geometry); target.CreateFeature(o)
    n += 1
fds = None; ods = None
sql = 'SELECT ST_Area(ST_Difference(ST_Union(f.geom), (SELECT ST_Union(geom) FROM obstacles))) AS a FROM fields f'
runs = 20
start = time.perf_counter()
for i in range(runs):
    result = ref.ExecuteSQL(sql, dialect='SQLite'); result.GetNextFeature(); ref.ReleaseResultSet(result)
print('%.4f' % ((time.perf_counter() - start) * 1000.0 / runs))
)");
        const std::string out = f.dir.path().string();
        const std::string printed = tillora::testing::runCommand("/usr/bin/python3 " + script + " " + fields->string() +
                                                                 " " + out + " 2>/dev/null");
        try {
            // stod reads the leading number and ignores the newline after it, so "12.5000" plus a
            // newline gives 12.5. Empty or non-numeric output throws and ends in the catch below.
            f.peerMilliseconds = std::stod(printed);
        } catch (...) {
            f.error = "python3-gdal peer did not run";
        }
        using geometry::VisualGeometryType;
        // The counts must match exactly, so both sides work on the same 100 fields and 20
        // obstacles. If the field count differs, the obstacles are not imported at all.
        if (boundarytest::importShapefile(f.items.get(), out + "/fields.shp", VisualGeometryType::BOUNDARY) != 100 ||
            boundarytest::importShapefile(f.items.get(), out + "/obstacles.shp", VisualGeometryType::OBSTACLE) != 20) {
            f.error = "fields not imported";
            return;
        }
        // Built after both imports have succeeded, so a non-null controller implies a complete set
        // of items.
        f.controller = std::make_unique<tellan::controllers::BoundariesObstaclesController>(f.items.get(), nullptr,
                                                                                            nullptr, nullptr);
        // Everything is ticked because the benchmark measures the geometry of checked items; the
        // peer's SQL likewise takes all fields and obstacles.
        f.controller->boundariesModel()->checkAll();
        f.controller->obstaclesModel()->checkAll();
    }
}

// Builds the farm on first use and returns the same one afterwards. The library may call a
// benchmark function several times while it looks for an iteration count, and the import and the
// Python run must not be repeated each time.
Farm& farm()
{
    static Farm made;
    // The comma expression runs prepare for its effect and yields true; as the initializer of a
    // static it is evaluated once, after the farm itself is constructed.
    static const bool prepared = (prepare(made), true);
    (void)prepared;
    return made;
}

void BM_CheckedAreaGeometries(benchmark::State& state)
{
    Farm& f = farm();
    if (!f.controller) {
        state.SkipWithError(f.error.c_str());
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(f.controller->checkedAreaGeometries());
    // A copy of the one measurement made during setup, not a time taken in this loop.
    state.counters["peer_ms"] = f.peerMilliseconds;
}
BENCHMARK(BM_CheckedAreaGeometries)->Unit(benchmark::kMillisecond);

void BM_BrushStrokeOf1000Cells(benchmark::State& state)
{
    using namespace tops_test;
    // The graphics API has to be chosen before the first Quick window is created; the software
    // renderer needs no GPU.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    ProjectsLocation location;
    tops::services::ShaderTextureImageProvider provider{QStringLiteral("tops_bench_provider")};
    auto record = operationRecord(80);
    OperationLayer layer(*record, nullptr);
    const auto grid = smallGrid(2.0, 80);
    auto manager = std::make_shared<tops::services::ZonesGridImageManager>(nullptr, &layer, grid, provider);
    manager->updateZoneImageSource();
    // Lets the first zone image finish, so that its background work does not overlap the first
    // timed stroke.
    manager->waitForIdle();
    tops::services::TOperationToolbarService toolbar(&layer, manager, nullptr);
    toolbar.setAction(tops::common::ToolbarAction::BRUSH);
    toolbar.setBrushSize(1);
    // Used as the count along one side: the far corner below is taken at (cells, cells). The
    // stroke needs a 32 x 32 corner, hence the minimum of 32.
    const int cells = int(grid->numberOfCells());
    if (cells < 32) {
        state.SkipWithError("grid too small");
        return;
    }
    const auto a = grid->pixelToGeoCoordinate(0, 0), b = grid->pixelToGeoCoordinate(cells, cells);
    tops::services::TOpsGridRenderBackend render(grid, QGeoRectangle(QGeoCoordinate(a.latitude, a.longitude),
                                                              QGeoCoordinate(b.latitude, b.longitude)),
                                          QGeoCoordinate(a.latitude, a.longitude), 20.0);
    const QSizeF cell = render.cellSizeInPixels();
    QQuickWindow window;
    // Room for 32 x 32 cells, with 4 spare pixels to make up for the fraction lost when the size
    // is cut to an integer. Mouse positions for the last row and column must still fall inside the
    // window.
    window.resize(int(cell.width() * 32) + 4, int(cell.height() * 32) + 4);
    auto* area = new tellan::entities::TopsMouseArea(window.contentItem());
    area->setSize(window.size());
    area->setGridRenderBackend(&render);
    area->setToolbarService(&toolbar);
    area->setHotkeysEnabled(true);
    window.show();
    (void)QTest::qWaitForWindowExposed(&window, 200);
    QSignalSpy painted(&toolbar, &tops::services::TOperationToolbarService::brushToolUsed);
    // Maps a cell to the pixel at its centre, which keeps rounding from moving the event into a
    // neighbour. With cells 10 pixels wide, column 3 gives x = 35.
    const auto at = [&cell](int column, int row) {
        return QPoint(int((column + 0.5) * cell.width()), int((row + 0.5) * cell.height()));
    };
    double paintingMs = 0;
    for (auto _ : state) {
        // Cleared for each stroke, so the count reported at the end is that of the last stroke
        // alone.
        painted.clear();
        const auto start = std::chrono::steady_clock::now();
        QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, at(0, 0));
        // A serpentine over 1,000 distinct cells of the 32 x 32 corner.
        for (int i = 1; i < 1000; ++i) {
            // Even rows run left to right and odd rows right to left, so each move goes to an
            // adjacent cell. For example i = 31 is column 31 of row 0, i = 32 is column 31 of row
            // 1 and i = 33 is column 30 of row 1.
            const int row = i / 32, column = row % 2 ? 31 - i % 32 : i % 32;
            QTest::mouseMove(&window, at(column, row), 0);
        }
        QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, at(8, 31));
        paintingMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        // The wait for the image work is left out of the reported time, but it must happen before
        // the next stroke so that strokes do not compete with leftovers of the one before.
        state.PauseTiming();
        manager->waitForIdle();
        state.ResumeTiming();
    }
    state.counters["cells_painted"] = double(painted.count());
    // The sum covers all iterations, so it is divided by 1,000 cells times the iteration count.
    state.counters["ms_per_cell"] = paintingMs / (1000.0 * double(state.iterations()));
}
BENCHMARK(BM_BrushStrokeOf1000Cells)->Unit(benchmark::kMillisecond)->Iterations(3);


// An index field of `side` x `side` float pixels of 0.1 m in UTM 32N, values about 0.2 to 0.8.
bool writeIndexLayer(const QString& file, int side)
{
    // Starting from a null list allocates a new one, which the caller owns; it is freed as soon as
    // the dataset has been created.
    char** options = CSLSetNameValue(nullptr, "TILED", "YES");
    GDALDatasetH ds = GDALCreate(GDALGetDriverByName("GTiff"), file.toUtf8().constData(), side, side, 1, GDT_Float32,
                                 options);
    CSLDestroy(options);
    if (!ds)
        return false;
    // North-up transform: the row step is negative, so y falls as rows go down. Pixel (10, 20)
    // lies at x = 500001, y = 5999998.
    double geo[6] = {500000.0, 0.1, 0.0, 6000000.0, 0.0, -0.1};
    GDALSetGeoTransform(ds, geo);
    GDALSetProjection(ds, tops_test::utm32NWkt().toUtf8().constData());
    // One row is reused for the whole raster. At side 8,000 that is 32 kB, against 256 MB for all
    // the pixels.
    std::vector<float> row(static_cast<std::size_t>(side));
    for (int y = 0; y < side; ++y) {
        // The wave spans 0.25 to 0.75 and the repeating term adds 0 to 0.12, so values stay
        // between 0.25 and 0.87.
        for (int x = 0; x < side; ++x)
            row[static_cast<std::size_t>(x)] =
                0.5f + 0.25f * std::sin(float(x) * 0.002f) * std::cos(float(y) * 0.003f) + 0.03f * float((x * 7 + y * 13) % 5);
        if (GDALRasterIO(GDALGetRasterBand(ds, 1), GF_Write, 0, y, side, 1, row.data(), side, 1, GDT_Float32, 0, 0) !=
            CE_None) {
            GDALClose(ds);
            return false;
        }
    }
    // Closing flushes the remaining tiles, so the file is complete before it is opened as a layer.
    GDALClose(ds);
    return true;
}

void BM_ZonationBurstOf200Changes(benchmark::State& state)
{
    using namespace tops_test;
    using tops::common::CreateOperationPageState;
    const char* sizeText = std::getenv("TILLORA_BENCH_ZONATION_SIZE");
    // Sizes below 512 are raised to 512, and so is text that is not a number, since atoi gives 0
    // for it. With the variable unset the side is 8,000.
    const int side = sizeText ? std::max(512, std::atoi(sizeText)) : 8000;
    GDALAllRegister();
    ProjectsLocation location;
    OpenProject open{location};
    std::shared_ptr<Project>& project = open.project;
    operation::OperationModule module;
    tops::services::ShaderTextureImageProvider provider{QStringLiteral("tops_bench_zonation_provider")};
    tops::services::TOperationService service{provider};
    const double previousCellSize = tops::common::TOpsSettings::instance()->cellSize();
    tops::common::TOpsSettings::instance()->setCellSize(2.0);
    // The cell size belongs to a shared settings instance, so it would outlast this benchmark. The
    // destructor puts the old value back on each way out, including the early returns after a
    // skip.
    const struct Restore {
        double cellSize;
        ~Restore() { tops::common::TOpsSettings::instance()->setCellSize(cellSize); }
    } restore{previousCellSize};

    const QString data = ApplicationPaths::projectsDataPath();
    if (!writeIndexLayer(data + "index.tif", side)) {
        state.SkipWithError("index layer not written");
        return;
    }
    data::storage::Layer record;
    record.setUuid(QUuid::createUuid());
    record.setDisplayName(QStringLiteral("Index"));
    record.setLayerType(static_cast<int>(application::LayerType::IMAGE));
    record.setImageType(static_cast<int>(application::ImageLayerType::DSM));
    record.setFileName(QStringLiteral("index.tif"));
    // This range takes in all the values that writeIndexLayer produces.
    record.setColorMapRange(0.2, 0.9);
    auto* base = qobject_cast<ImageLayer*>(LayerService::instance().createLayer(data, record, project->imageManager()).layer);
    if (!base) {
        state.SkipWithError("index layer not opened");
        return;
    }
    project->addLayer(base);
    project->setSelectedLayer(base->id());
    const auto image = project->imageManager()->geoTiffImage(base->id());
    const auto transform = image->geoImageTransform();
    project->createBoundaryBackend();
    auto* items = qobject_cast<LayerItemsModel*>(project->boundaryLayer()->layerItemsModel());
    // The field is inset by 2 percent on each side; at side 8,000 it reaches from pixel 160 to
    // pixel 7,840.
    boundarytest::addPixelRectangle(items, transform, side * 0.02, side * 0.02, side * 0.98, side * 0.98,
                                    QStringLiteral("Field"));

    // The sidebar's two controllers over the creation wizard, walked to the zonation panel.
    project->setProjectState(application::ProjectState::TARGETED_OPERATION);
    // A guarded pointer, because the waits below process events during which the wizard could be
    // deleted; the wait condition tests it before use.
    QPointer<tops::services::CreateOperationBackend> wizard =
        qobject_cast<tops::services::CreateOperationBackend*>(service.createOperationBackend());
    tellan::controllers::CreateOperationController creation;
    creation.setBackend(wizard);
    tellan::controllers::ZonationSettingsController zonation;
    zonation.setCreationBackend(wizard);
    zonation.setBoundariesObstaclesController(creation.boundariesObstaclesController());
    creation.setFillingType(tops::common::OperationFillingType::ZONATION);
    wizard->goToNextState();
    wizard->goToNextState();
    // The layer appears some time after the step that requests it, so this waits up to ten
    // minutes. The grid setup handler is fetched afterwards because it comes from the operation
    // back end checked here.
    if (!waitFor([&] { return wizard && wizard->operationLayer(); }, 600000) || !wizard->tOperationBackend()) {
        state.SkipWithError("operation layer not created");
        return;
    }
    zonation.setGridSetupHandler(wizard->tOperationBackend()->gridSetupHandler());
    zonation.setColorMapData(base->colorMapData());
    wizard->setLayerName(QStringLiteral("Zones"));
    wizard->goToNextState(); // grid
    wizard->goToNextState(); // histogram
    // Attached before the step that starts the first computation, so its success signal cannot be
    // missed.
    QSignalSpy succeeded(&zonation, &tellan::controllers::ZonationSettingsController::calculationSucceeded);
    const auto precalculationStart = std::chrono::steady_clock::now();
    wizard->goToNextState(); // exclusion, after the first computation
    if (!waitFor([&] { return succeeded.count() > 0; }, 600000)) {
        state.SkipWithError("precalculation did not end");
        return;
    }
    const double precalculationMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - precalculationStart).count();
    wizard->goToNextState(); // zonation panel
    // The spy is not cleared after the first computation, so the panel's own result is the second
    // signal.
    if (!waitFor([&] { return succeeded.count() > 1; }, 600000)) {
        state.SkipWithError("zonation panel did not open");
        return;
    }
    // Waits until pending updates are done and the ranges fit the requested zone count: 5 zones
    // are settled at 6 entries. The size check keeps a result for another count from passing as
    // the one awaited.
    const auto settle = [&zonation](unsigned zones) {
        return waitFor([&] {
            tellan::controllers::ZonationSettingsControllerTestAccess::waitForUpdates(zonation);
            return zonation.ranges().size() == int(zones) + 1;
        }, 600000);
    };
    using Clock = std::chrono::steady_clock;
    const auto ms = [](Clock::time_point from) {
        return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
    };
    // One update: a single change and its result, three times.
    double singleMs = 0;
    // Neighbouring values differ, so the ranges left by one change cannot satisfy the wait for the
    // next.
    const unsigned singles[] = {3, 4, 3};
    for (unsigned zones : singles) {
        const auto start = Clock::now();
        zonation.setNumberOfRates(zones);
        if (!settle(zones)) {
            state.SkipWithError("single update did not end");
            return;
        }
        singleMs += ms(start) / 3.0;
    }
    double burstMs = 0;
    int updates = 0;
    for (auto _ : state) {
        // The counter runs on across iterations, so the updates of this burst are found as a
        // difference.
        const int before = tellan::controllers::ZonationSettingsControllerTestAccess::updatesRun(zonation);
        const auto start = Clock::now();
        // The calls alternate between 2 and 6 zones without waiting for results. The closing
        // request for 5 differs from both, so settle needs 6 entries, where 2 zones would give 3
        // and 6 zones would give 7.
        for (int i = 0; i < 200; ++i)
            zonation.setNumberOfRates(i % 2 ? 6u : 2u);
        zonation.setNumberOfRates(5);
        if (!settle(5)) {
            state.SkipWithError("burst did not end");
            return;
        }
        burstMs = ms(start);
        updates = tellan::controllers::ZonationSettingsControllerTestAccess::updatesRun(zonation) - before;
        // Hands the measured burst to the library, which uses it because the registration asks for
        // manual time. The reset to 4 zones below therefore does not count.
        state.SetIterationTime(burstMs / 1000.0);
        // The next iteration starts from another value.
        zonation.setNumberOfRates(4);
        settle(4);
    }
    state.counters["precalculation_ms"] = precalculationMs;
    state.counters["single_update_ms"] = singleMs;
    state.counters["burst_ms"] = burstMs;
    // How many single updates the burst cost: 300 ms against a mean of 100 ms gives 3. The test
    // avoids a division by zero.
    state.counters["burst_over_single"] = singleMs > 0 ? burstMs / singleMs : 0;
    state.counters["updates_run"] = updates;
    // No update may still be running when the controllers, the service and the project go out of
    // scope.
    tellan::controllers::ZonationSettingsControllerTestAccess::waitForUpdates(zonation);
}
BENCHMARK(BM_ZonationBurstOf200Changes)->Unit(benchmark::kMillisecond)->Iterations(2)->UseManualTime();

} // namespace

int main(int argc, char** argv)
{
    // Must be set before the application object is constructed, because that is when Qt loads its
    // platform plugin. Offscreen lets the windows and mouse events work without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
