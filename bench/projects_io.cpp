// Project archives, the dashboard fill and a migrator, each beside the outside tool that does
// the same work on the same input:
//   export of a generated project        beside  zip -0 -r of the same tree
//   import of that archive               beside  unzip of the same archive
//   dashboard fill of 1,000 projects     beside  QJsonDocument parsing of the same entity file
//   multipolygon migrator on 100 files   beside  ogr2ogr rewriting the same files
//   projects_io_bench --benchmark_min_time=1
// TILLORA_BENCH_PROJECT_MB sets the project's data size (default 1024, in 32 files). The machine
// is shared and the page cache warm: compare figures of one run only.
#include "desktop_common/archives/ProjectArchives.h"
#include "export/project/ProjectExporter.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "kwproject/services/project/ProjectService.h"

#include "dashboard/Dashboard.h"

#include "migration/Migrators.h"

#include "core/ApplicationPaths.h"
#include "core/ApplicationSettings.h"
#include "core/StorageProvider.h"
#include "core/VectorFiles.h"
#include "json_storage/JsonStorage.h"

#include "common/storage/Layer.h"
#include "ioimage/gdal/GdalSetup.h"
#include "common/storage/Project.h"

#include "TestProduct.h"

#include "BenchFiles.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <random>

namespace {

using tillora::bench::megabytesFromEnv;
using tillora::bench::writeRandomFile;

// Runs a tool to its end and returns true only for exit code 0; a program that can't be started
// also gives false. An empty folder means the current one.
bool runTool(const QString& program, const QStringList& arguments, const QString& folder = {})
{
    QProcess process;
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.start(program, arguments);
    // -1 lifts the default limit of 30 seconds, which a large archive could exceed.
    return process.waitForFinished(-1) && process.exitCode() == 0;
}

// A layer file that loads as a map image (the import reads each one): a small georeferenced
// picture followed by random bytes up to the size.
void writeMapImage(const QString& path, qint64 size, std::uint32_t seed)
{
    // The random bytes go to a side file first, because gdal_create writes the picture to the path
    // itself.
    const QString tail = path + QStringLiteral(".tail");
    writeRandomFile(tail, size, seed);
    runTool(QStringLiteral("gdal_create"), {"-q", "-of", "GTiff", "-outsize", "4", "4", "-bands", "3", "-ot", "Byte",
                                           "-a_srs", "EPSG:4326", "-a_ullr", "10", "50", "10.0001", "49.9999", path});
    QFile out(path);
    QFile in(tail);
    if (out.open(QIODevice::Append) && in.open(QIODevice::ReadOnly)) {
        // Append mode gives the size of the picture already there. The copy starts at that offset
        // in the random file, so the total comes out at the wanted size: a picture of 500 bytes
        // and a size of 32 MiB take the random bytes from 500 on. If the picture is already
        // larger, nothing is added. A TIFF is read through offsets from its header, so the extra
        // bytes don't disturb it.
        const qint64 head = out.size();
        in.seek(std::min(head, in.size()));
        // Copying 1 MiB at a time keeps memory use small for large files.
        while (!in.atEnd())
            out.write(in.read(1 << 20));
    }
    QFile::remove(tail);
}

// A projects location with one project of generated rasters, in a JSON store.
struct Fixture {
    QTemporaryDir dir;
    qint64 bytes = megabytesFromEnv("TILLORA_BENCH_PROJECT_MB", 1024);
    // Not deleted by the fixture: the store is handed to StorageProvider. BM_DashboardFill1000
    // swaps the store and puts a new pointer here.
    json_storage::JsonStorage* storage = nullptr;
    QUuid project;

    Fixture()
    {
        // The import reads each layer file as a map image, as the program does after its start.
        kwarel::ioimage::gdal::initializeGdal();
        Product::setInstance(std::make_unique<TestProduct>());
        // The projects location must be set before projectsDataPath() is asked for, or the files
        // would go to a different place than this temporary folder.
        ApplicationSettings::instance()->setProjectsLocation(dir.path() + "/projects");
        QDir().mkpath(ApplicationPaths::projectsDataPath());
        storage = new json_storage::JsonStorage(0);
        storage->open(dir.path() + "/db/");
        StorageProvider::setStorage(storage);
        data::storage::Project record;
        record.setUuid(QUuid::createUuid());
        record.setName("Bench field");
        const int files = 32;
        for (int i = 0; i < files; ++i) {
            data::storage::Layer layer;
            layer.setUuid(QUuid::createUuid());
            layer.setLayerType(0);
            layer.setFileName(QStringLiteral("img_%1.tif").arg(data::storage::uuidToString(layer.uuid())));
            // Seeds run from 7 to 38, so the files differ from one another but are the same in
            // each run. By default each gets a thirty-second of 1024 MB, that is 32 MB.
            writeMapImage(ApplicationPaths::projectsDataPath() + layer.fileName(), bytes / files, 7 + i);
            storage->saveLayer(layer);
            // The project refers to its layers by id only, so each layer is stored on its own,
            // before the project.
            record.addLayer(layer.uuid());
        }
        storage->saveProject(record);
        project = record.uuid();
    }
};

// Generating the project is slow, so it happens once, on first use, before the timed loop of the
// benchmark that asks first.
Fixture& fixture()
{
    static Fixture f;
    return f;
}

// Exports the fixture's project into an emptied folder and returns the archive's path. The import
// and unzip benchmarks use it for their input too. Clearing the folder is part of the time in
// BM_ExportProject.
QString exportOnce(Fixture& f, const QString& folder)
{
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    ::ProjectFileList files =
        ProjectService::listProjectFiles(data::storage::uuidToString(f.project), true, false, 1 | 8, 0);
    files.projectName = QStringLiteral("Bench field");
    WorkflowTask task({}, WorkflowTask::SyncBody([](WorkflowTask&) { return true; }), 1, 1.0f);
    const auto [archivePath, status] = projectExporter::exportProjectArchive(files, folder, task, false);
    // Stops the whole program, because later benchmarks would otherwise measure a broken or absent
    // archive.
    if (status != application::Result::SUCCESS)
        std::abort();
    return archivePath;
}

void BM_ExportProject(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state)
        exportOnce(f, f.dir.path() + "/export");
    state.SetBytesProcessed(state.iterations() * f.bytes);
}

void BM_ZipStoreSameTree(benchmark::State& state)
{
    Fixture& f = fixture();
    const QString out = f.dir.path() + "/zip-out.zip";
    for (auto _ : state) {
        // zip updates an archive that already exists, so the old one goes first to make each pass
        // a full write.
        QFile::remove(out);
        // Run from the project location, so that the entries begin with Data. The migrator
        // benchmark puts its files into this same data folder; it is registered later, so they
        // don't add to the tree measured here.
        if (!runTool("zip", {"-0", "-r", "-q", out, "Data"}, ApplicationPaths::projectLocation()))
            state.SkipWithError("zip failed");
    }
    state.SetBytesProcessed(state.iterations() * f.bytes);
}

void BM_ImportProject(benchmark::State& state)
{
    Fixture& f = fixture();
    // Exported once before the loop, so only the import is timed.
    const QString archive = exportOnce(f, f.dir.path() + "/import-source");
    for (auto _ : state) {
        // Each pass unpacks into a new folder, which is deleted at the end of the pass, after the
        // timer has been resumed.
        QTemporaryDir unpack(f.dir.path() + "/unpack-XXXXXX");
        archiveService::OperationProgressInfo info([](float) { return true; });
        const projectsIO::ImportResult result = projectsIO::importArchive(*f.storage, archive, unpack.path(), {}, info);
        if (result.status != application::Result::SUCCESS) {
            const std::string why = ("import failed: " + result.error).toStdString();
            state.SkipWithError(why.c_str());
            break;
        }
        // The imported project is deleted with the clock stopped, so that imports don't pile up in
        // the store and on disk. The id comes from the import result, not from the fixture.
        state.PauseTiming();
        QStringList undeleted;
        ProjectService::deleteProject(result.projectId.toString(QUuid::WithBraces), QStringLiteral("Bench field"),
                                      ApplicationPaths::projectLocation(), undeleted);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * f.bytes);
}

void BM_UnzipSameArchive(benchmark::State& state)
{
    Fixture& f = fixture();
    const QString archive = exportOnce(f, f.dir.path() + "/import-source");
    for (auto _ : state) {
        QTemporaryDir out(f.dir.path() + "/unzip-XXXXXX");
        // -o overwrites without asking; a question would leave the tool waiting, as nobody answers
        // it and the wait has no limit.
        if (!runTool("unzip", {"-q", "-o", archive, "-d", out.path()}))
            state.SkipWithError("unzip failed");
    }
    state.SetBytesProcessed(state.iterations() * f.bytes);
}

// 1,000 stored projects in a store of their own.
struct ManyProjects {
    QTemporaryDir dir;
    json_storage::JsonStorage* storage = new json_storage::JsonStorage(0);
    ManyProjects()
    {
        storage->open(dir.path() + "/");
        for (int i = 0; i < 1000; ++i) {
            data::storage::Project project;
            project.setUuid(QUuid::createUuid());
            project.setName(QStringLiteral("Field %1").arg(i));
            project.setDescription("Drone survey");
            storage->saveProject(project);
        }
        // The store is closed and opened again after the last save, since the records are also
        // read from this folder by others: a second store in one benchmark and a plain file read
        // in the other.
        storage->close();
        storage->open(dir.path() + "/");
    }
};

void BM_DashboardFill1000(benchmark::State& state)
{
    // Called for its effects: it sets the product, the settings and the projects location that the
    // dashboard relies on. It must come before the swap below, because its constructor installs
    // its own store in StorageProvider.
    Fixture& f = fixture();
    (void)f;
    static ManyProjects many;
    StorageProvider::setStorage(nullptr);
    auto* storage = new json_storage::JsonStorage(0);
    storage->open(many.dir.path() + "/");
    StorageProvider::setStorage(storage);
    Dashboard dashboard;
    // Done once outside the loop, so only the filling of the model is timed.
    dashboard.initializeBackend();
    for (auto _ : state)
        dashboard.fillProjectModel();
    // Delivers events still queued by the fills while the store they came from is in place.
    QCoreApplication::processEvents();
    // Back to the archive fixture's store.
    StorageProvider::setStorage(nullptr);
    // Later benchmarks use the fixture's pointer directly as well as StorageProvider, so both must
    // be given the reopened store.
    fixture().storage = new json_storage::JsonStorage(0);
    fixture().storage->open(fixture().dir.path() + "/db/");
    StorageProvider::setStorage(fixture().storage);
}

void BM_ParseEntityFileWithQJsonDocument(benchmark::State& state)
{
    static ManyProjects many;
    QFile file(many.dir.path() + "/projects.json");
    file.open(QIODevice::ReadOnly);
    // Read only for the size shown as a counter. The loop opens and reads the file again, so
    // reading counts as part of the parse.
    const QByteArray bytes = file.readAll();
    for (auto _ : state) {
        QFile again(many.dir.path() + "/projects.json");
        again.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(QJsonDocument::fromJson(again.readAll()));
    }
    state.counters["bytes"] = double(bytes.size());
}

// 100 GeoJSON files, each with one two-part multipolygon and a few polygons.
QStringList writeMultiPolygonFiles(const QString& folder)
{
    QStringList names;
    QDir().mkpath(folder);
    for (int i = 0; i < 100; ++i) {
        corv::geometry::GeometryGroup<> group;
        corv::geometry::Geometry<> multi;
        multi.kind = corv::geometry::GeometryKind::MULTIPOLYGON;
        for (int p = 0; p < 2; ++p) {
            corv::geometry::GeometryPart<corv::coordinates::LatLng> part;
            // File i starts at longitude 9.0 + 0.01 * i. The second part begins 0.002 degrees on
            // and each part is 0.001 wide, so for file 0 they span 9.000 to 9.001 and 9.002 to
            // 9.003 and never touch. Points are latitude first, and the ring repeats its first
            // point.
            const double x = 9.0 + 0.01 * i + 0.002 * p, y = 55.0;
            part.outer = {{y, x}, {y + 0.001, x}, {y + 0.001, x + 0.001}, {y, x + 0.001}, {y, x}};
            multi.parts.push_back(part);
        }
        group.push_back(multi);
        for (int k = 0; k < 5; ++k) {
            corv::geometry::Geometry<> polygon = multi;
            polygon.kind = corv::geometry::GeometryKind::POLYGON;
            // A polygon has one part, so the copy drops the second along with its change of kind.
            // Each file ends up with six geometries.
            polygon.parts.resize(1);
            group.push_back(polygon);
        }
        const QString name = QStringLiteral("ann_%1.geojson").arg(i);
        fileService::writeGeoJson(folder + "/" + name, group);
        names << name;
    }
    return names;
}

void BM_MultiPolygonMigrator100Files(benchmark::State& state)
{
    Fixture& f = fixture();
    // Written to the project data folder because the layers below hold only a file name.
    QStringList names = writeMultiPolygonFiles(ApplicationPaths::projectsDataPath());
    data::storage::Project project;
    project.setUuid(QUuid::createUuid());
    project.setName("Many files");
    for (const QString& name : names) {
        data::storage::Layer layer;
        layer.setUuid(QUuid::createUuid());
        layer.setLayerType(0);
        layer.setAnnotationFileName(name);
        f.storage->saveLayer(layer);
        project.addLayer(layer.uuid());
    }
    f.storage->saveProject(project);
    migration::services::MultiPolygonGeometryMigrator migrator;
    for (auto _ : state) {
        QObject parent;
        bool finished = false;
        migrator.migrateIfNeeded(&parent, [&](bool) { finished = true; }, project.uuid());
        // The callback may come during the call or later. This check runs the event loop until it
        // does, for at most 600,000 ms, which is ten minutes.
        if (!QTest::qWaitFor([&] { return finished; }, 600000))
            state.SkipWithError("migration did not finish");
    }
    state.counters["files"] = 100;
}

void BM_Ogr2ogrRewrite100Files(benchmark::State& state)
{
    Fixture& f = fixture();
    const QString folder = f.dir.path() + "/ogr";
    const QStringList names = writeMultiPolygonFiles(folder);
    for (auto _ : state) {
        for (const QString& name : names) {
            const QString out = folder + "/out_" + name;
            // The output is removed first so that ogr2ogr always creates it. One process runs per
            // file, so 100 process starts are in each pass.
            QFile::remove(out);
            if (!runTool("ogr2ogr", {"-f", "GeoJSON", out, folder + "/" + name}))
                state.SkipWithError("ogr2ogr failed");
        }
    }
    state.counters["files"] = 100;
}

} // namespace

// Wall time is used throughout, because the work of child processes is missing from this process's
// CPU time. The order matters too: the benchmarks share one fixture, and some change its store or
// its data folder.
BENCHMARK(BM_ExportProject)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ZipStoreSameTree)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ImportProject)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_UnzipSameArchive)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DashboardFill1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ParseEntityFileWithQJsonDocument)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MultiPolygonMigrator100Files)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Ogr2ogrRewrite100Files)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The store and the product are released while the application object still exists, not during
    // static destruction after main.
    StorageProvider::setStorage(nullptr);
    Product::setInstance(nullptr);
    return 0;
}
