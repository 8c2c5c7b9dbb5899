// The open project's workspace beside the plain tools doing the same work: 10,000 empty workflow
// tasks against QtConcurrent::run with one QFutureWatcher each, the background load of a stored
// project of 20 raster layers against `gdalinfo -json` on the same 20 files, the snapshot of the
// orthophoto against gdal_translate to a 512 px PNG, and trimming a surface model against gdalwarp
// -cutline -crop_to_cutline. Figures on a shared machine are rough.
#include "common/storage/Project.h"
#include "core/ApplicationPaths.h"
#include "core/ApplicationSettings.h"
#include "core/StorageProvider.h"
#include "json_storage/JsonStorage.h"
#include "kwimage/ImageManager.h"
#include "kwproject/entities/Project.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/models/LayersListModel.h"
#include "kwproject/services/project/LayerService.h"
#include "kwproject/services/project/ProjectService.h"
#include "qtgenerics/services/BackgroundService.h"
#include "testing/SharedData.h"
#include "geometryio/TileTrimmer.h"
#include "kwimage/GeoTiffImage.h"
#include "kwproject/services/SnapshotService.h"

#include <benchmark/benchmark.h>
#include <gdal.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFutureWatcher>
#include <QTemporaryDir>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>
#include <cstdlib>
#include <memory>

namespace {

constexpr int kTasks = 10000;

void waitUntil(const std::function<bool()>& condition)
{
    while (!condition())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void BM_WorkflowEmptyTasks(benchmark::State& state)
{
    WorkflowsManager manager;
    for (auto _ : state) {
        bool done = false;
        auto workflow = manager.createWorkflow(nullptr, [&](const WorkflowReport&) { done = true; });
        for (int i = 0; i < kTasks; ++i)
            workflow->addTask({}, [](WorkflowTask&) { return true; });
        workflow->start();
        waitUntil([&] { return done; });
        if (workflow->report().succeeded != kTasks)
            state.SkipWithError("not every task ran");
    }
    state.SetItemsProcessed(state.iterations() * kTasks);
}

void BM_PlainConcurrentRunWithWatchers(benchmark::State& state)
{
    for (auto _ : state) {
        std::atomic_int finished{0};
        std::vector<std::unique_ptr<QFutureWatcher<bool>>> watchers;
        watchers.reserve(kTasks);
        for (int i = 0; i < kTasks; ++i) {
            auto watcher = std::make_unique<QFutureWatcher<bool>>();
            QObject::connect(watcher.get(), &QFutureWatcher<bool>::finished, [&finished] { ++finished; });
            watcher->setFuture(QtConcurrent::run([] { return true; }));
            watchers.push_back(std::move(watcher));
        }
        waitUntil([&] { return finished == kTasks; });
    }
    state.SetItemsProcessed(state.iterations() * kTasks);
}

// A storage with one project of 20 orthomosaic layers, each a copy of the shared orthophoto.
struct TwentyLayers {
    QTemporaryDir root;
    QUuid projectId;
    QStringList files;
    bool ready = false;

    TwentyLayers()
    {
        const auto ortho = tillora::testing::sharedData("webodm_fixtures/orthophoto.tif");
        if (!ortho)
            return;
        ApplicationSettings::instance()->setValue("Development", "CustomAppLocalDataFolder", root.path() + "/app");
        ApplicationSettings::instance()->setProjectsLocation(root.path() + "/projects");
        QDir().mkpath(ApplicationPaths::projectsDataPath());
        QDir().mkpath(ApplicationPaths::tempStoragePath());
        auto* storage = new json_storage::JsonStorage(1);
        QDir().mkpath(root.path() + "/app/DBS/user/DB/");
        if (!storage->open(root.path() + "/app/DBS/user/DB/"))
            return;
        StorageProvider::setStorage(storage);
        data::storage::Project record;
        record.setUuid(QUuid::createUuid());
        record.setName("Twenty layers");
        auto& layers = LayerService::instance();
        auto manager = std::make_shared<ImageManager>();
        for (int i = 0; i < 20; ++i) {
            std::unique_ptr<ImageLayer> layer(layers.createOrthomosaicLayer(QString("Layer %1").arg(i), manager, {}, {}));
            const QString path = ApplicationPaths::projectsDataPath() + layer->fileName();
            if (!QFile::copy(QString::fromStdString(ortho->string()), path))
                return;
            if (layers.loadLayerImage(layer.get(), path, manager) != application::LayerServiceErrorCode::NONE)
                return;
            layers.saveLayer(layer.get());
            record.addLayer(layer->id());
            files << path;
            manager->removeGeoTiffImage(layer->id());
        }
        storage->saveProject(record);
        projectId = record.uuid();
        ready = true;
    }
};

TwentyLayers& twentyLayers()
{
    static TwentyLayers fixture;
    return fixture;
}

void BM_ProjectLoadTwentyLayers(benchmark::State& state)
{
    TwentyLayers& fixture = twentyLayers();
    if (!fixture.ready) {
        state.SkipWithError("shared orthophoto missing");
        return;
    }
    QObject context;
    for (auto _ : state) {
        bool done = false;
        ProjectService::instance()->loadProject(fixture.projectId.toString(), application::ProjectState::DEFAULT, {},
                                                &context, [&done] { done = true; });
        waitUntil([&] { return done; });
        const auto project = ProjectService::instance()->currentProject();
        if (!project || project->layersModel()->layerCount() != 20)
            state.SkipWithError("the project did not open with 20 layers");
        state.PauseTiming();
        ProjectService::instance()->unloadCurrentProject();
        state.ResumeTiming();
    }
}

void BM_GdalinfoJsonTwentyFiles(benchmark::State& state)
{
    TwentyLayers& fixture = twentyLayers();
    if (!fixture.ready) {
        state.SkipWithError("shared orthophoto missing");
        return;
    }
    for (auto _ : state)
        for (const QString& file : fixture.files)
            if (std::system(("gdalinfo -json '" + file.toStdString() + "' >/dev/null 2>&1").c_str()) != 0)
                state.SkipWithError("gdalinfo failed");
}

// The field inside the surface model that the trimming test cuts to.
const std::vector<std::pair<double, double>> kField{
    {44.11905, -89.54190}, {44.11905, -89.54178}, {44.11870, -89.54176}, {44.11868, -89.54192}, {44.11905, -89.54190}};

void BM_TrimSurfaceModel(benchmark::State& state)
{
    const auto dsm = tillora::testing::sharedData("fieldimager_dsm/EX_DSM0.tif");
    if (!dsm) {
        state.SkipWithError("shared surface model missing");
        return;
    }
    corv::geometry::GeometryGroup<> group;
    corv::geometry::Geometry<> polygon;
    polygon.kind = corv::geometry::POLYGON;
    polygon.parts.resize(1);
    for (const auto& [lat, lon] : kField)
        polygon.parts[0].outer.push_back({lat, lon});
    group.push_back(std::move(polygon));
    QTemporaryDir out;
    for (auto _ : state)
        if (!corv::geometryio::trimImage((out.path() + "/cut.tif").toStdString(), dsm->string(), group, {}, false))
            state.SkipWithError("trim failed");
    state.SetBytesProcessed(state.iterations() * QFileInfo(QString::fromStdString(dsm->string())).size());
}

void BM_GdalwarpCutline(benchmark::State& state)
{
    const auto dsm = tillora::testing::sharedData("fieldimager_dsm/EX_DSM0.tif");
    if (!dsm) {
        state.SkipWithError("shared surface model missing");
        return;
    }
    QTemporaryDir out;
    QFile cutline(out.path() + "/cutline.geojson");
    cutline.open(QIODevice::WriteOnly);
    QString ring;
    for (const auto& [lat, lon] : kField)
        ring += QString("%1[%2,%3]").arg(ring.isEmpty() ? "" : ",").arg(lon, 0, 'f', 6).arg(lat, 0, 'f', 6);
    cutline.write(QString(R"({"type":"FeatureCollection","features":[{"type":"Feature","properties":{},"geometry":{"type":"Polygon","coordinates":[[%1]]}}]})")
                      .arg(ring).toUtf8());
    cutline.close();
    const std::string command = "gdalwarp -q -overwrite -cutline '" + cutline.fileName().toStdString() +
                                "' -crop_to_cutline '" + dsm->string() + "' '" + (out.path() + "/warped.tif").toStdString() +
                                "' >/dev/null 2>&1";
    for (auto _ : state)
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("gdalwarp failed");
    state.SetBytesProcessed(state.iterations() * QFileInfo(QString::fromStdString(dsm->string())).size());
}

void BM_SnapshotOfOrthophoto(benchmark::State& state)
{
    const auto ortho = tillora::testing::sharedData("webodm_fixtures/orthophoto.tif");
    auto image = std::make_shared<GeoTiffImage>();
    if (!ortho || !image->open(QString::fromStdString(ortho->string()))) {
        state.SkipWithError("shared orthophoto missing");
        return;
    }
    QTemporaryDir out;
    const SnapshotService::Task task{image, QUuid::createUuid(), out.path() + "/snapshot.png", {}};
    for (auto _ : state)
        if (!SnapshotService::renderSnapshot(task))
            state.SkipWithError("snapshot failed");
}

void BM_GdalTranslatePng(benchmark::State& state)
{
    const auto ortho = tillora::testing::sharedData("webodm_fixtures/orthophoto.tif");
    if (!ortho) {
        state.SkipWithError("shared orthophoto missing");
        return;
    }
    QTemporaryDir out;
    const std::string command = "gdal_translate -q -outsize 512 0 -of PNG '" + ortho->string() + "' '" +
                                (out.path() + "/snapshot.png").toStdString() + "' >/dev/null 2>&1";
    for (auto _ : state)
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("gdal_translate failed");
}

} // namespace

BENCHMARK(BM_SnapshotOfOrthophoto)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GdalTranslatePng)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TrimSurfaceModel)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GdalwarpCutline)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WorkflowEmptyTasks)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainConcurrentRunWithWatchers)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ProjectLoadTwentyLayers)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GdalinfoJsonTwentyFiles)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    GDALAllRegister();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ProjectService::instance()->unloadCurrentProject();
    qtgenerics::services::BackgroundService::instance()->stop();
    StorageProvider::setStorage(nullptr);
    return 0;
}
