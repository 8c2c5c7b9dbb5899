// Plant counting's tile cutting and pixel visibility, beside GDAL's command-line tools:
//   BM_CutAllTiles          every 1280-pixel tile (stride 640) of a 12,800 x 12,800 RGB GeoTIFF,
//                           data TIFF and rendered PNG, hashed;
//   BM_CutAllDataTiffs      the same tiles' data TIFFs alone (read, pad, write, hash) on the
//                           generator's number of threads;
//   BM_GdalRetile           gdal_retile.py -ps 1280 1280 -overlap 640 on the same file (data tiles only);
//   BM_TileStep/<step>      one tile's steps alone, one thread: 0 read the window, 1 pad it to a full
//                           tile, 2 render it, 3 save the PNG, 4 write the data TIFF, 5 hash both;
//   BM_VisiblePixel         one visibility check (reader opened, one pixel read and rendered);
//   BM_GdalLocationInfo     gdallocationinfo of one pixel (a process per pixel).
// The machine is shared: figures are rough.
#include "ioimage/Library.h"
#include "imageio/Io.h"
#include "imageio/TiffReader.h"
#include "plant_counting/LayerPatch.h"
#include "plant_counting/duzuz_uvo/DuzuzUvoTileGenerator.h"
#include "../domain/plant_counting/tests/DuzuzUvoTileGeneratorTestAccess.h"

#include "BenchRasters.h"

#include <benchmark/benchmark.h>
#include <cpl_string.h>
#include <gdal.h>
#include <ogr_srs_api.h>

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QThread>
#include <QStandardPaths>

#include <atomic>
#include <filesystem>
#include <thread>
#include <vector>

using namespace plant_counting;
using namespace plant_counting::duzuz_uvo;

namespace {

// Side of the square raster in pixels. It bounds the tile assignment and wraps the pixel
// coordinates of the single-pixel benchmarks, so the raster on disk must have this side.
constexpr int Size = 12800;

// Returns a path inside one folder shared by all benchmarks here, creating the folder when needed.
// Names must differ between benchmarks, since several of them wipe their output folder before
// writing. Nothing is deleted at the end of a run.
std::string scratch(const std::string& name)
{
    const auto dir = std::filesystem::temp_directory_path() / "tillora_plant_counting_bench";
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

// Writes the raster on the first call and returns the existing file afterwards, also in later
// runs. The file is recognised by its name alone, so after a change of Size or of the writer's
// arguments the old file has to be deleted by hand.
std::string largeRaster()
{
    const std::string path = scratch("rgb_12800.tif");
    // Registered ahead of the early return, so GDAL has its drivers whether the raster is written
    // now or found on disk.
    GDALAllRegister();
    if (std::filesystem::exists(path))
        return path;
    tillora::bench::writeSyntheticRgbGeoTiff(path, Size, 500000.0, 5000000.0, 0.02, false);
    return path;
}

// One circle in every tile: the generator cuts all of them.
CircleLabelMap everyTile()
{
    CircleLabelMap labels;
    // Centres run 320, 960, ... 12480 on both axes, 20 per axis and 400 circles in all. The last
    // field alternates by column: x = 320 gives 0 and true, x = 960 gives 1 and false.
    for (int y = 320; y < Size; y += 640)
        for (int x = 320; x < Size; x += 640)
            labels[{x, y}] = CircleLabel{{x, y}, {}, 8, (x / 640) % 2 == 0};
    return labels;
}

void BM_CutAllTiles(benchmark::State& state)
{
    const QString raster = QString::fromStdString(largeRaster());
    const CircleLabelMap labels = everyTile();
    const QString out = QString::fromStdString(scratch("tiles"));
    // The raster and the labels are ready before the loop; clearing old tiles, assigning circles,
    // cutting and hashing all count in the measured time.
    for (auto _ : state) {
        QDir(out).removeRecursively();
        DuzuzUvoTileGenerator generator(nullptr, 750, nullptr);
        generator.assignCirclesToTiles(labels, Size, Size);
        // Extraction takes an id for each tile, so every key the assignment produced gets a fresh
        // one; this must follow assignCirclesToTiles.
        QHash<TileKey, QUuid> ids;
        for (auto it = DuzuzUvoTileGeneratorTestAccess::tileCircles(generator).cbegin(); it != DuzuzUvoTileGeneratorTestAccess::tileCircles(generator).cend(); ++it)
            ids.insert(it.key(), QUuid::createUuid());
        if (!DuzuzUvoTileGeneratorTestAccess::extractTiles(generator, LayerRendering{}, raster, out, ids, nullptr))
            state.SkipWithError("extraction failed");
        for (auto it = DuzuzUvoTileGeneratorTestAccess::tileFiles(generator).cbegin(); it != DuzuzUvoTileGeneratorTestAccess::tileFiles(generator).cend(); ++it) {
            benchmark::DoNotOptimize(DuzuzUvoTileGeneratorTestAccess::fileSha256Base64(it->tiffPath));
            benchmark::DoNotOptimize(DuzuzUvoTileGeneratorTestAccess::fileSha256Base64(it->pngPath));
        }
        state.counters["tiles"] = static_cast<double>(DuzuzUvoTileGeneratorTestAccess::tileFiles(generator).size());
    }
}
BENCHMARK(BM_CutAllTiles)->Unit(benchmark::kSecond)->Iterations(1);

// The data-TIFF part of the cutting alone (the PNG rendering left out), on as many threads as the
// generator uses: each worker reads with its own reader, pads, writes and hashes its tiles.
void BM_CutAllDataTiffs(benchmark::State& state)
{
    const std::string path = largeRaster();
    const std::string out = scratch("data_tiffs");
    DuzuzUvoTileGenerator generator(nullptr, 750, nullptr);
    generator.assignCirclesToTiles(everyTile(), Size, Size);
    // A list instead of the map's keys, so that workers can pick a tile by its index.
    const QList<TileKey> tiles = DuzuzUvoTileGeneratorTestAccess::tileCircles(generator).keys();
    for (auto _ : state) {
        std::filesystem::remove_all(out);
        std::filesystem::create_directories(out);
        // next hands out tile indices: the atomic increment gives each index to one worker only.
        // With 3 tiles and 2 workers, 0, 1 and 2 are each drawn once, then the workers draw 3 and
        // 4 and stop.
        std::atomic<int> next{0}, written{0};
        const auto work = [&] {
            corv::imageio::GeoTiffReader reader(path);
            for (int i = next++; i < tiles.size(); i = next++) {
                const TileKey tile = tiles.at(i);
                // Row comes before column in this call, hence y ahead of x.
                const auto window = reader.readGeolocated(tile.y, tile.x, DuzuzUvoTileGeneratorTestAccess::kTileSize,
                                                          DuzuzUvoTileGeneratorTestAccess::kTileSize, 1.0);
                const auto padded = DuzuzUvoTileGeneratorTestAccess::padTileImage(*window->image());
                // Named after the tile's index, so no two workers write the same file.
                const std::string file = out + "/" + std::to_string(i) + ".tif";
                // Only successful writes are counted; a tiles figure below the number of keys
                // means that some failed.
                if (corv::imageio::writeImage(*padded, file))
                    ++written;
                benchmark::DoNotOptimize(DuzuzUvoTileGeneratorTestAccess::fileSha256Base64(QString::fromStdString(file)));
            }
        };
        std::vector<std::thread> workers;
        // Counting starts at 1 because the calling thread works too: 8 ideal threads mean 7
        // started here. With a count of 1 or less none is started and the caller cuts everything.
        for (int w = 1; w < std::max(1, QThread::idealThreadCount()); ++w)
            workers.emplace_back(work);
        work();
        // The workers hold references to next, written and out, so they must end before the count
        // is read and the iteration's variables go away.
        for (auto& worker : workers)
            worker.join();
        state.counters["tiles"] = written.load();
    }
}
BENCHMARK(BM_CutAllDataTiffs)->Unit(benchmark::kSecond)->Iterations(1);

void BM_TileStep(benchmark::State& state)
{
    const std::string path = largeRaster();
    const int step = static_cast<int>(state.range(0));
    corv::imageio::GeoTiffReader reader(path);
    // This window ends at pixel 1920 on both axes, well inside the raster, so it is a complete
    // tile and not one cut off at the edge.
    const auto window = reader.readGeolocated(640, 640, DuzuzUvoTileGeneratorTestAccess::kTileSize, DuzuzUvoTileGeneratorTestAccess::kTileSize, 1.0);
    const auto padded = DuzuzUvoTileGeneratorTestAccess::padTileImage(*window->image());
    // A tile without alpha band: the generator saves its colours only.
    const QImage rendered = renderLayerPatch(*padded, LayerRendering{}).convertToFormat(QImage::Format_RGB888);
    const QString png = QString::fromStdString(scratch("step.png"));
    const QString tiff = QString::fromStdString(scratch("step.tif"));
    // Both files are written once before timing, because step 5 hashes them and the size counters
    // need them whichever step runs.
    rendered.save(png, "PNG");
    corv::imageio::writeImage(*padded, tiff.toStdString());
    for (auto _ : state) {
        switch (step) {
        case 0: benchmark::DoNotOptimize(reader.readGeolocated(640, 640, 1280, 1280, 1.0)); break;
        case 1: benchmark::DoNotOptimize(DuzuzUvoTileGeneratorTestAccess::padTileImage(*window->image())); break;
        // The conversion to RGB888 done in the setup is not part of this figure.
        case 2: benchmark::DoNotOptimize(renderLayerPatch(*padded, LayerRendering{})); break;
        case 3: benchmark::DoNotOptimize(rendered.save(png, "PNG")); break;
        case 4: benchmark::DoNotOptimize(corv::imageio::writeImage(*padded, tiff.toStdString())); break;
        default:
            benchmark::DoNotOptimize(DuzuzUvoTileGeneratorTestAccess::fileSha256Base64(tiff));
            benchmark::DoNotOptimize(DuzuzUvoTileGeneratorTestAccess::fileSha256Base64(png));
        }
    }
    state.counters["png_MB"] = static_cast<double>(QFileInfo(png).size()) / 1e6;
    state.counters["tiff_MB"] = static_cast<double>(QFileInfo(tiff).size()) / 1e6;
}
BENCHMARK(BM_TileStep)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_GdalRetile(benchmark::State& state)
{
    const std::string path = largeRaster();
    const QString tool = QStandardPaths::findExecutable("gdal_retile.py");
    if (tool.isEmpty()) {
        state.SkipWithError("gdal_retile.py not installed");
        return;
    }
    const QString out = QString::fromStdString(scratch("retile"));
    for (auto _ : state) {
        QDir(out).removeRecursively();
        // gdal_retile.py expects its target folder to exist, and the line above has just removed
        // it.
        QDir().mkpath(out);
        QProcess process;
        process.start(tool, {"-q", "-ps", "1280", "1280", "-overlap", "640", "-targetDir", out, QString::fromStdString(path)});
        // A negative timeout waits without limit; Qt's default of 30 seconds could cut a long
        // retiling short.
        process.waitForFinished(-1);
        state.counters["tiles"] = static_cast<double>(QDir(out).entryList({"*.tif"}, QDir::Files).size());
    }
}
BENCHMARK(BM_GdalRetile)->Unit(benchmark::kSecond)->Iterations(1);

void BM_VisiblePixel(benchmark::State& state)
{
    const std::string path = largeRaster();
    LayerRendering rendering;
    // 64 bits wide because of the products below: in a 32-bit int, i * 104729 would overflow from
    // i = 20506 on.
    std::int64_t i = 0;
    for (auto _ : state) {
        // Opened anew for each pixel, since a visibility check pays for opening the file as well.
        corv::imageio::GeoTiffReader reader(path);
        // Both multipliers share no factor with 12800, so rows and columns each take every value
        // before repeating, and reads jump about the raster. For i = 1 this is row 7919, column
        // 2329.
        const auto window = reader.readGeolocated((i * 7919) % Size, (i * 104729) % Size, 1, 1, 1.0);
        const QImage rendered = renderLayerPatch(*window->image(), rendering);
        benchmark::DoNotOptimize(qAlpha(rendered.pixel(0, 0)) != 0);
        ++i;
    }
}
BENCHMARK(BM_VisiblePixel)->Unit(benchmark::kMicrosecond);

void BM_GdalLocationInfo(benchmark::State& state)
{
    const std::string path = largeRaster();
    const QString tool = QStandardPaths::findExecutable("gdallocationinfo");
    if (tool.isEmpty()) {
        state.SkipWithError("gdallocationinfo not installed");
        return;
    }
    std::int64_t i = 0;
    for (auto _ : state) {
        QProcess process;
        // The tool takes column before row, so the multipliers are swapped against BM_VisiblePixel
        // and both visit the same pixels in the same order.
        process.start(tool, {"-valonly", QString::fromStdString(path), QString::number((i * 104729) % Size),
                             QString::number((i * 7919) % Size)});
        process.waitForFinished(-1);
        benchmark::DoNotOptimize(process.readAllStandardOutput());
        ++i;
    }
}
BENCHMARK(BM_GdalLocationInfo)->Unit(benchmark::kMicrosecond)->Iterations(50);

} // namespace

int main(int argc, char** argv)
{
    // Qt takes its own arguments out of argv first, then the benchmark library reads the rest. The
    // object must outlive the benchmarks, which render images.
    QGuiApplication app(argc, argv);
    kwarel::ioimage::initialize();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Comes after the last benchmark, when the readers, all local to the benchmark functions, are
    // gone.
    kwarel::ioimage::deinitialize();
    return 0;
}
