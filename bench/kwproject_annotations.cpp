// The annotation back end beside ogr2ogr doing the same file work: importing the 100 Danish fields
// as annotations (read, reprojected to WGS 84, items built on a worker, added to the model and
// written to the layer's "ann_*.geojson") against ogr2ogr reprojecting the shapefile to GeoJSON;
// exploding one 100-part multipolygon annotation into single polygons (saved) against
// ogr2ogr -explodecollections on the same multipolygon. The peer runs as its own process, so
// its figures include process start-up. Figures on a shared machine are rough.
#include "core/ApplicationPaths.h"
#include "core/ApplicationSettings.h"
#include "core/BusyStateController.h"
#include "core/StorageProvider.h"
#include "geometryio/ShapeFileWrapper.h"
#include "json_storage/JsonStorage.h"
#include "kwmap/MapService.h"
#include "kwproject/helpers/LayerItemsFiles.h"
#include "kwproject/models/AbstractLayer.h"
#include "kwproject/models/AnnotationModel.h"
#include "kwproject/services/AnnotationBackend.h"
#include "kwproject/services/LayerItemsController.h"
#include "LayerTestSupport.h"
#include "testing/SharedData.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QUrl>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace {

// The folder is created on first use and deleted with its content during static destruction, after
// main has returned.
QTemporaryDir& workFolder()
{
    static QTemporaryDir folder;
    return folder;
}

std::string work(const std::string& name)
{
    return (workFolder().path() + "/").toStdString() + name;
}

// Returns the status from std::system, 0 on success. The redirection is appended to the text, so
// in a chain of commands it would silence just the last one.
int run(const std::string& command)
{
    return std::system((command + " >/dev/null 2>&1").c_str());
}

// An empty result means the shared data is absent; callers then skip their benchmark with a
// message instead of failing the program.
std::optional<std::string> danishFields()
{
    if (const auto file = tillora::testing::sharedData("fiboa_fields/dk_marker_2026/Marker_2026.shp"))
        return file->string();
    return std::nullopt;
}

// A projects data folder and a project store below the work folder, set up once.
void prepareProjectFolder()
{
    // The static makes the set-up run once per process, however many benchmarks call it. The
    // settings are pointed into the work folder before any path is asked for.
    static const bool ready = [] {
        const QString root = workFolder().path();
        ApplicationSettings::instance()->setValue("Development", "CustomAppLocalDataFolder", root + "/app");
        ApplicationSettings::instance()->setProjectsLocation(root + "/projects");
        QDir().mkpath(ApplicationPaths::projectsDataPath());
        QDir().mkpath(ApplicationPaths::tempStoragePath());
        const QString db = root + "/app/DBS/user/DB/";
        QDir().mkpath(db);
        auto* storage = new json_storage::JsonStorage(1);
        if (!storage->open(db)) {
            // The storage has not been handed to the provider at this point, so it is deleted here
            // when it cannot be opened.
            delete storage;
            return false;
        }
        StorageProvider::setStorage(storage);
        return true;
    }();
    (void)ready;
}

// One image layer with its annotation back end in annotate mode.
struct AnnotationLayer {
    // The order matters: the model comes from the controller, and the back end is given its
    // controller before it is told of the change to ANNOTATE and enters that mode. controller and
    // model are plain pointers into objects held elsewhere.
    AnnotationLayer()
    {
        controller = layer.ownLayerItemsControllerPointer().get();
        model = qobject_cast<AnnotationModel*>(controller->loadItemsModel());
        backend = std::make_unique<AnnotationBackend>(&busy, &map, nullptr);
        backend->setLayerItemsController(controller);
        backend->onProjectStateChanged(application::ProjectState::DEFAULT, application::ProjectState::ANNOTATE);
        backend->enterAnnotateMode();
    }
    // The back end holds pointers to busy, map and the controller, so it goes first. Its place as
    // last member gives the same order; keep both if members are added.
    ~AnnotationLayer() { backend.reset(); }

    BusyStateController busy{0};
    MapService map;
    layer_testing::PlainLayer layer{application::LayerType::IMAGE, QString()};
    LayerItemsController* controller = nullptr;
    AnnotationModel* model = nullptr;
    std::unique_ptr<AnnotationBackend> backend;
};

// Times the import alone. Building a fresh layer, checking the row count and tearing the layer
// down happen with the clock stopped, so every round imports into a new layer.
void BM_AnnotationImportDanishFields(benchmark::State& state)
{
    const auto source = danishFields();
    if (!source) {
        state.SkipWithError("shared data fiboa_fields/dk_marker_2026 is not present");
        return;
    }
    prepareProjectFolder();
    const QUrl url = QUrl::fromLocalFile(QString::fromStdString(*source));
    for (auto _ : state) {
        state.PauseTiming();
        auto target = std::make_unique<AnnotationLayer>();
        state.ResumeTiming();
        target->backend->importAnnotationsSync(url);
        state.PauseTiming();
        // The count is read straight after the call, which relies on importAnnotationsSync
        // returning once the model is filled. A wrong count ends the benchmark with an error
        // instead of reporting a time for incomplete work.
        if (target->model->rowCount() != 100) {
            state.SkipWithError("the import did not give 100 annotations");
            return;
        }
        target.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AnnotationImportDanishFields)->Unit(benchmark::kMillisecond)->UseRealTime();

// ogr2ogr with the given options from the source into a fresh output file of the work folder.
void runOgr2ogr(benchmark::State& state, const std::optional<std::string>& source, const std::string& options,
                const std::string& outputName)
{
    // Reached with an empty source when the shared data is missing, or when the merged file could
    // not be made.
    if (!source) {
        state.SkipWithError("shared data fiboa_fields/dk_marker_2026 is not present");
        return;
    }
    const std::string output = work(outputName);
    for (auto _ : state) {
        // ogr2ogr does not overwrite an existing GeoJSON file, so the output of the previous round
        // is deleted first. This small step is inside the measured time.
        std::remove(output.c_str());
        // The destination comes before the source in ogr2ogr's arguments. Both paths are quoted,
        // while options is left bare so that the shell splits it into separate arguments.
        if (run("ogr2ogr -f GeoJSON " + options + " '" + output + "' '" + *source + "'") != 0) {
            state.SkipWithError("ogr2ogr failed");
            return;
        }
    }
}

void BM_AnnotationImportDanishFieldsOgr2ogr(benchmark::State& state)
{
    runOgr2ogr(state, danishFields(), "-t_srs EPSG:4326", "peer_fields.geojson");
}
BENCHMARK(BM_AnnotationImportDanishFieldsOgr2ogr)->Unit(benchmark::kMillisecond)->UseRealTime();

// The 100 fields as one multipolygon feature in a GeoJSON file (WGS 84).
std::optional<QString> mergedFieldsFile()
{
    // Built on the first call and kept, including an empty result, so both explode benchmarks work
    // from the same file and a failed attempt is not repeated.
    static const std::optional<QString> path = []() -> std::optional<QString> {
        const auto source = danishFields();
        if (!source)
            return std::nullopt;
        corv::geometry::Geometry<> merged;
        merged.kind = corv::geometry::MULTIPOLYGON;
        // The parts of all fields are appended to one list, so a field with several parts adds
        // several polygons. The fields' own attributes are dropped; the merged feature has just a
        // name.
        for (const auto& field : corv::geometryio::readVectorFile(*source))
            merged.parts.insert(merged.parts.end(), field.parts.begin(), field.parts.end());
        merged.attributes["name"] = corv::geometry::AttributeValue("Marker");
        helpers::layerItems::Features features;
        features.push_back(std::move(merged));
        const QString file = QString::fromStdString(work("merged_fields.geojson"));
        if (!helpers::layerItems::writeLayerItemsFile(features, file))
            return std::nullopt;
        return file;
    }();
    return path;
}

// Every round imports the merged file into a fresh layer, because exploding changes the model. The
// import is not timed; opening the annotation for editing and exploding it are.
void BM_AnnotationExplode100Parts(benchmark::State& state)
{
    const auto merged = mergedFieldsFile();
    if (!merged) {
        state.SkipWithError("shared data fiboa_fields/dk_marker_2026 is not present");
        return;
    }
    prepareProjectFolder();
    for (auto _ : state) {
        state.PauseTiming();
        auto target = std::make_unique<AnnotationLayer>();
        target->backend->importAnnotationsSync(QUrl::fromLocalFile(*merged));
        if (target->model->rowCount() != 1) {
            state.SkipWithError("the merged file did not give one annotation");
            return;
        }
        // The check above guarantees one row, so first() has an element to return.
        const QUuid id = target->model->layerItems().first()->id();
        state.ResumeTiming();
        // explodeAnnotation takes no id, so the annotation has to be put into editing first.
        target->backend->editAnnotationStart(id);
        target->backend->explodeAnnotation();
        state.PauseTiming();
        if (target->model->rowCount() <= 100) {
            state.SkipWithError("the multipolygon was not exploded");
            return;
        }
        target.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AnnotationExplode100Parts)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AnnotationExplode100PartsOgr2ogr(benchmark::State& state)
{
    // Converts the path to the string type runOgr2ogr expects and passes an empty optional on,
    // which makes it skip.
    const auto merged = mergedFieldsFile();
    runOgr2ogr(state, merged ? std::optional<std::string>(merged->toStdString()) : std::nullopt, "-explodecollections",
               "peer_exploded.geojson");
}
BENCHMARK(BM_AnnotationExplode100PartsOgr2ogr)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // The application object must exist before the benchmarks run, as the back end uses Qt objects
    // and a worker. Qt removes its own options from argc and argv before the benchmark library
    // parses the rest.
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Takes the storage out of the provider while the application object and the work folder still
    // exist; the folder goes later, with the statics.
    StorageProvider::setStorage(nullptr);
    return 0;
}
