// Speed of the tool pages' area computation: the union of 100 ticked Danish register fields minus
// 20 ticked obstacles, beside the same union and difference through python-gdal's ExecuteSQL with
// the SQLite dialect, timed inside the Python process (the counter "peer_ms", one run each).
// Needs the shared data, ogr2ogr and python3-gdal; run with --benchmark_min_time=0.5.
// Also a brush stroke of 1,000 cells by mouse events over the zone grid's mouse area, each event
// reaching a real toolbar service (time per cell).
#include "tellan/controllers/BoundariesObstaclesController.h"
#include "tellan/controllers/TopsMouseArea.h"

#include "OperationLayerFixture.h"
#include "kwimage/GridRenderBackend.h"
#include "targeted_operations/services/OperationModule.h"
#include "targeted_operations/services/TOperationToolbarService.h"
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
#include <string>

namespace {

struct Farm {
    tillora::testing::TempDir dir;
    std::unique_ptr<LayerItemsModel> items = std::make_unique<LayerItemsModel>();
    std::unique_ptr<tellan::controllers::BoundariesObstaclesController> controller;
    double peerMilliseconds = -1;
    std::string error;
};

int import(LayerItemsModel& items, const std::string& path, geometry::VisualGeometryType type)
{
    core::geometry::GeometryGroup group;
    if (fileService::readShapefile(QString::fromStdString(path), group, true).result != application::Result::SUCCESS)
        return -1;
    for (const auto& feature : group) {
        corv::geometry::Geometry<> record;
        record.kind = corv::geometry::POLYGON;
        for (const auto& part : feature.parts)
            record.parts.push_back({part.outer, part.holes});
        GeometryItem* shape = GeometryItem::fromGeometry(record);
        if (!shape)
            continue;
        shape->setVisualType(type);
        auto* item = new LayerItem;
        item->setGeometry(shape);
        items.addItem(item);
    }
    return int(group.size());
}

void prepare(Farm& f)
{
    {
        const auto fields = tillora::testing::sharedData("fiboa_fields/dk_marker_2026/Marker_2026.shp");
        if (!fields) {
            f.error = "shared data missing";
            return;
        }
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
            f.peerMilliseconds = std::stod(printed);
        } catch (...) {
            f.error = "python3-gdal peer did not run";
        }
        if (import(*f.items, out + "/fields.shp", geometry::VisualGeometryType::BOUNDARY) != 100 ||
            import(*f.items, out + "/obstacles.shp", geometry::VisualGeometryType::OBSTACLE) != 20) {
            f.error = "fields not imported";
            return;
        }
        f.controller = std::make_unique<tellan::controllers::BoundariesObstaclesController>(f.items.get(), nullptr,
                                                                                            nullptr, nullptr);
        f.controller->boundariesModel()->checkAll();
        f.controller->obstaclesModel()->checkAll();
    }
}

Farm& farm()
{
    static Farm made;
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
    state.counters["peer_ms"] = f.peerMilliseconds;
}
BENCHMARK(BM_CheckedAreaGeometries)->Unit(benchmark::kMillisecond);

void BM_BrushStrokeOf1000Cells(benchmark::State& state)
{
    using namespace tops_test;
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    ProjectsLocation location;
    tops::services::ShaderTextureImageProvider provider{QStringLiteral("tops_bench_provider")};
    auto record = operationRecord(80);
    OperationLayer layer(*record, nullptr);
    const auto grid = smallGrid(2.0, 80);
    auto manager = std::make_shared<tops::services::ZonesGridImageManager>(nullptr, &layer, grid, provider);
    manager->updateZoneImageSource();
    manager->waitForIdle();
    tops::services::TOperationToolbarService toolbar(&layer, manager, nullptr);
    toolbar.setAction(tops::common::ToolbarAction::BRUSH);
    toolbar.setBrushSize(1);
    const int cells = int(grid->numberOfCells());
    if (cells < 32) {
        state.SkipWithError("grid too small");
        return;
    }
    const auto a = grid->pixelToGeoCoordinate(0, 0), b = grid->pixelToGeoCoordinate(cells, cells);
    corv::image::GridRenderBackend render(grid, QGeoRectangle(QGeoCoordinate(a.latitude, a.longitude),
                                                              QGeoCoordinate(b.latitude, b.longitude)),
                                          QGeoCoordinate(a.latitude, a.longitude), 20.0);
    const QSizeF cell = render.cellSizeInPixels();
    QQuickWindow window;
    window.resize(int(cell.width() * 32) + 4, int(cell.height() * 32) + 4);
    auto* area = new tellan::entities::TopsMouseArea(window.contentItem());
    area->setSize(window.size());
    area->setGridRenderBackend(&render);
    area->setToolbarService(&toolbar);
    area->setHotkeysEnabled(true);
    window.show();
    (void)QTest::qWaitForWindowExposed(&window, 200);
    QSignalSpy painted(&toolbar, &tops::services::TOperationToolbarService::brushToolUsed);
    const auto at = [&cell](int column, int row) {
        return QPoint(int((column + 0.5) * cell.width()), int((row + 0.5) * cell.height()));
    };
    double paintingMs = 0;
    for (auto _ : state) {
        painted.clear();
        const auto start = std::chrono::steady_clock::now();
        QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, at(0, 0));
        // A serpentine over 1,000 distinct cells of the 32 x 32 corner.
        for (int i = 1; i < 1000; ++i) {
            const int row = i / 32, column = row % 2 ? 31 - i % 32 : i % 32;
            QTest::mouseMove(&window, at(column, row), 0);
        }
        QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, at(8, 31));
        paintingMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        manager->waitForIdle();
        state.ResumeTiming();
    }
    state.counters["cells_painted"] = double(painted.count());
    state.counters["ms_per_cell"] = paintingMs / (1000.0 * double(state.iterations()));
}
BENCHMARK(BM_BrushStrokeOf1000Cells)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
