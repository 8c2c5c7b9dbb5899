// GeoTIFF import into a layer (checked copy into the data folder, overviews) beside the plain
// `cp` + `gdaladdo -r average` of the same file. Size: IMPORT_BENCH_MB (default 256).
// Run: build/bench/import_geotiff_bench --benchmark_min_time=0.01
#include "BenchFiles.h"

#include "import/ImportGeoTiffBackend.h"
#include "ioimage/Library.h"
#include "kwimage/ImageManager.h"
#include "kwproject/models/ImageLayer.h"
#include "BenchRasters.h"

#include <benchmark/benchmark.h>
#include <gdal.h>
#include <ogr_srs_api.h>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

// Reaches the back end's data folder, which only the tests and the benchmark change.
struct ImportGeoTiffBackendDataFolder {
    static void set(ImportGeoTiffBackend& backend, const QString& folder) { backend.setDataFolder(folder); }
};

namespace {

// An uncompressed, tiled three-band Byte GeoTIFF of about `bytes`, with noisy content.
QString sourceFile(const QTemporaryDir& dir, qint64 bytes)
{
    const QString path = dir.filePath("source.tif");
    // An existing file is returned whatever size is asked for, so callers sharing a directory must
    // ask for the same size, as both benchmarks do.
    if (QFile::exists(path))
        return path;
    // Three bands of one byte take 3 * side * side bytes: 300,000,000 bytes give a side of 10,000.
    // The fraction is cut off, so the pixel data never exceeds the request.
    const int side = int(std::sqrt(double(bytes) / 3.0));
    const char* options[] = {"TILED=YES", "BLOCKXSIZE=256", "BLOCKYSIZE=256", nullptr};
    GDALDatasetH dataset = GDALCreate(GDALGetDriverByName("GTiff"), path.toUtf8().constData(), side, side, 3, GDT_Byte,
                                      const_cast<char**>(options));
    // GDAL order: x origin, pixel width, rotation, y origin, rotation, pixel height. The negative
    // height makes y fall with the row number; 10,000 pixels of 0.02 m span 200 m.
    double transform[6] = {480000.0, 0.02, 0.0, 4980000.0, 0.0, -0.02};
    GDALSetGeoTransform(dataset, transform);
    OGRSpatialReferenceH srs = OSRNewSpatialReference(nullptr);
    OSRImportFromEPSG(srs, 32615);
    GDALSetSpatialRef(dataset, srs);
    OSRDestroySpatialReference(srs);
    std::mt19937 random(7);
    std::vector<unsigned char> row(size_t(side) * 3);
    for (int y = 0; y < side; ++y) {
        for (auto& value : row)
            value = static_cast<unsigned char>(random() & 0xff);
        // The buffer is interleaved by pixel: steps of 3 between pixels, side * 3 between lines
        // and 1 between bands, so band b (from 0) of column x is row[3 * x + b].
        tillora::bench::checkRasterIO(
            GDALDatasetRasterIO(dataset, GF_Write, 0, y, side, 1, row.data(), side, 1, GDT_Byte, 3, nullptr, 3, side * 3, 1),
            "write the source raster");
    }
    // Closing flushes what GDAL still holds, so the file is complete before its path is handed
    // out.
    GDALClose(dataset);
    return path;
}

QTemporaryDir& workDir()
{
    static QTemporaryDir dir;
    return dir;
}

void BM_ImportGeoTiff(benchmark::State& state)
{
    const qint64 bytes = tillora::bench::megabytesFromEnv("IMPORT_BENCH_MB", 256);
    const QString source = sourceFile(workDir(), bytes);
    for (auto _ : state) {
        // Each import gets its own empty data folder. It is declared before the back end and so
        // outlives it, and its files are deleted when the iteration ends.
        QTemporaryDir data(workDir().filePath("data-XXXXXX"));
        auto images = std::make_shared<ImageManager>();
        ImportGeoTiffBackend backend(images, nullptr, "bench", true);
        ImportGeoTiffBackendDataFolder::set(backend, data.path());
        QEventLoop loop;
        ImageLayer* layer = nullptr;
        // Connected before the import starts so that the signal cannot be missed. quit() has no
        // effect on a loop that is not running, so finished has to arrive after exec() begins.
        QObject::connect(&backend, &ImportGeoTiffBackend::finished, &loop, [&](const ImportGeoTiffBackend::ImportGeoTiffResult& r) {
            layer = r.layer;
            loop.quit();
        });
        backend.importGeoTiff(source, {}, int(application::ImageLayerType::ORTHOMOSAIC), {}, -1);
        loop.exec();
        if (!layer)
            state.SkipWithError("the import failed");
        else {
            // The image is removed from the manager first, since its id is read from the layer,
            // which this function then deletes itself.
            images->removeGeoTiffImage(layer->id());
            delete layer;
        }
    }
    // Uses the real size of the file, which includes TIFF overhead and the rounding of the side,
    // rather than the requested size.
    state.SetBytesProcessed(int64_t(state.iterations()) * QFileInfo(source).size());
}
BENCHMARK(BM_ImportGeoTiff)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

void BM_CpAndGdaladdo(benchmark::State& state)
{
    const qint64 bytes = tillora::bench::megabytesFromEnv("IMPORT_BENCH_MB", 256);
    const QString source = sourceFile(workDir(), bytes);
    const QString copy = workDir().filePath("copy.tif");
    const std::string command = "cp '" + source.toStdString() + "' '" + copy.toStdString() +
                                "' && gdaladdo -q -ro -r average '" + copy.toStdString() + "' >/dev/null 2>&1";
    for (auto _ : state) {
        // Both files go before each run: gdaladdo would otherwise find the external overviews of
        // the previous copy. These removals are inside the timed loop.
        QFile::remove(copy);
        QFile::remove(copy + ".ovr");
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("cp or gdaladdo failed");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * QFileInfo(source).size());
}
BENCHMARK(BM_CpAndGdaladdo)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

} // namespace

int main(int argc, char** argv)
{
    // The QEventLoop in the import benchmark needs an application object, so this comes first. It
    // also takes Qt's own options out of argv before the benchmark library parses the rest.
    QCoreApplication application(argc, argv);
    kwarel::ioimage::initialize();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    kwarel::ioimage::deinitialize();
    return 0;
}
