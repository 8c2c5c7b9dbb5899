// The open project's workspace beside the plain tools doing the same work: 10,000 empty workflow
// tasks against QtConcurrent::run with one QFutureWatcher each, the background load of a stored
// project of 20 and of 50 raster layers against `gdalinfo -json` on the same files, the snapshot of the
// orthophoto against gdal_translate to a 512 px PNG, and trimming a surface model against gdalwarp
// -cutline -crop_to_cutline, and copying a 1 GiB legacy project folder into the storage against cp
// -r of the same tree. Figures on a shared machine are rough.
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
#include "kwproject/services/project/ProjectImportService.h"
#include "kwproject/services/project/ProjectService.h"
#include "core/FileService.h"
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
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>
#include <map>
#include <cstdlib>
#include <memory>

// The rendering of one snapshot alone, as the service runs it on its pool thread.
struct SnapshotServiceAccess {
    static bool render(const std::shared_ptr<GeoTiffImage>& image, const QString& path)
    {
        return SnapshotService::renderSnapshot({image, QUuid::createUuid(), path, {}});
    }
};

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

// One storage with a project of 20 and one of 50 orthomosaic layers, each layer a copy of the
// shared orthophoto.
struct StoredLayers {
    QUuid projectId;
    QStringList files;
    bool ready = false;
};

struct StoredProjects {
    QTemporaryDir root;
    std::map<int, StoredLayers> projects;

    StoredProjects()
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
        for (int count : {20, 50})
            projects[count] = make(*storage, count, QString::fromStdString(ortho->string()));
    }

    static StoredLayers make(interfaces::storage::DataStorageInterface& storage, int count, const QString& raster)
    {
        StoredLayers made;
        data::storage::Project record;
        record.setUuid(QUuid::createUuid());
        record.setName(QString("%1 layers").arg(count));
        auto& layers = LayerService::instance();
        auto manager = std::make_shared<ImageManager>();
        for (int i = 0; i < count; ++i) {
            std::unique_ptr<ImageLayer> layer(layers.createOrthomosaicLayer(QString("Layer %1").arg(i), manager, {}, {}));
            const QString path = ApplicationPaths::projectsDataPath() + layer->fileName();
            if (!QFile::copy(raster, path))
                return made;
            if (layers.loadLayerImage(layer.get(), path, manager) != application::LayerServiceErrorCode::NONE)
                return made;
            layers.saveLayer(layer.get());
            record.addLayer(layer->id());
            made.files << path;
            manager->removeGeoTiffImage(layer->id());
        }
        storage.saveProject(record);
        made.projectId = record.uuid();
        made.ready = true;
        return made;
    }
};

StoredLayers& storedLayers(int count)
{
    static StoredProjects fixture;
    return fixture.projects[count];
}

// The background load of a stored project of range(0) layers (20 for the project model, 50 for
// the shell's project opening).
void BM_ProjectLoadLayers(benchmark::State& state)
{
    const int count = int(state.range(0));
    StoredLayers& fixture = storedLayers(count);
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
        if (!project || project->layersModel()->layerCount() != count)
            state.SkipWithError("the project did not open with all its layers");
        state.PauseTiming();
        ProjectService::instance()->unloadCurrentProject();
        state.ResumeTiming();
    }
}

void BM_GdalinfoJsonFiles(benchmark::State& state)
{
    StoredLayers& fixture = storedLayers(int(state.range(0)));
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
    const QString path = out.path() + "/snapshot.png";
    for (auto _ : state)
        if (!SnapshotServiceAccess::render(image, path))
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

// A legacy project folder of 1 GiB: eight 128 MiB layer files named by its project file.
struct LegacyFolder {
    QTemporaryDir root;
    QString projectFile;
    qint64 bytes = 0;
    bool ready = false;

    LegacyFolder()
    {
        const QString folder = root.path() + "/legacy/Big field";
        QDir().mkpath(folder + "/Data");
        QByteArray block(128 << 20, Qt::Uninitialized);
        auto* words = reinterpret_cast<quint32*>(block.data());
        QRandomGenerator(7).fillRange(words, block.size() / 4);
        QJsonArray layers;
        for (int i = 0; i < 8; ++i) {
            const QString name = QString("layer%1.tif").arg(i);
            QFile file(folder + "/Data/" + name);
            if (!file.open(QIODevice::WriteOnly) || file.write(block) != block.size())
                return;
            bytes += block.size();
            layers.append(QJsonObject{{"uuid", QUuid::createUuid().toString(QUuid::WithoutBraces)},
                                      {"displayName", name}, {"fileName", name}, {"layerType", 0}});
        }
        projectFile = folder + "/Big field.kwf";
        QFile file(projectFile);
        ready = file.open(QIODevice::WriteOnly) &&
                file.write(QJsonDocument(QJsonObject{{"version", 20}, {"name", "Big field"}, {"layers", layers}}).toJson()) > 0;
    }
};

LegacyFolder& legacyFolder()
{
    static LegacyFolder fixture;
    return fixture;
}

// The import of a legacy project folder (copy mode) with the copy the projects service uses.
void BM_LegacyMigrationCopy(benchmark::State& state)
{
    storedLayers(20);  // the storage and projects location
    LegacyFolder& legacy = legacyFolder();
    if (!legacy.ready) {
        state.SkipWithError("could not write the legacy folder");
        return;
    }
    for (auto _ : state) {
        const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        ProjectImportService import(ApplicationPaths::projectLocation(), "Big field " + id, id,
                                    ProjectImportService::ImportMode::Import, &fileService::copyFile);
        if (import.importLocalProject(legacy.projectFile, false) != ProjectImportService::ProjectImportStatus::Success)
            state.SkipWithError("the import failed");
        state.PauseTiming();
        for (const QString& name : QDir(ApplicationPaths::projectsDataPath()).entryList({"img_*.tif"}, QDir::Files))
            if (QFileInfo(ApplicationPaths::projectsDataPath() + name).size() == (128 << 20))
                QFile::remove(ApplicationPaths::projectsDataPath() + name);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * legacy.bytes);
}

void BM_CpLegacyTree(benchmark::State& state)
{
    LegacyFolder& legacy = legacyFolder();
    if (!legacy.ready) {
        state.SkipWithError("could not write the legacy folder");
        return;
    }
    const QString source = QFileInfo(legacy.projectFile).absolutePath();
    const QString target = legacy.root.path() + "/copy";
    for (auto _ : state) {
        if (std::system(("cp -r '" + source.toStdString() + "' '" + target.toStdString() + "'").c_str()) != 0)
            state.SkipWithError("cp failed");
        state.PauseTiming();
        QDir(target).removeRecursively();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * legacy.bytes);
}

BENCHMARK(BM_SnapshotOfOrthophoto)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GdalTranslatePng)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TrimSurfaceModel)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GdalwarpCutline)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WorkflowEmptyTasks)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainConcurrentRunWithWatchers)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ProjectLoadLayers)->Arg(20)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GdalinfoJsonFiles)->Arg(20)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LegacyMigrationCopy)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CpLegacyTree)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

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
