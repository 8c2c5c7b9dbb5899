// Zone grid work beside its peers on the same grid: the fill tool against OpenCV's floodFill,
// the expansion against cv::dilate, the denoise against cv::medianBlur, the zone grid PNG save
// and load against gdal_translate -of PNG, and the zone cell count against a byte histogram; the
// fill, a brush cell and undo also through the zone grid image manager (queued to published).
// The grid has TILLORA_BENCH_GRID_SIZE cells a side (10240 by default). Figures on a shared
// machine are rough.
#include "../domain/targeted_operations/tests/ZonesGridImageHistoryTestAccess.h"
#include "targeted_operations/entities/OperationLayer.h"
#include "targeted_operations/helpers/utils.h"

#include <opencv2/core/mat.hpp>
#include "targeted_operations/helpers/ZoneGridOperations.h"
#include "targeted_operations/services/OperationModule.h"
#include "targeted_operations/services/ZoneGridFile.h"
#include "targeted_operations/services/ZonesGridImageHistory.h"
#include "targeted_operations/services/ZonesGridImageManager.h"

#include "core/ApplicationPaths.h"
#include "core/ApplicationSettings.h"

#include <benchmark/benchmark.h>
#include <opencv2/imgproc.hpp>

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QThread>

#include <ogr_spatialref.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>

namespace {

int side()
{
    const char* text = std::getenv("TILLORA_BENCH_GRID_SIZE");
    return text ? std::max(64, std::atoi(text)) : 10240;
}

// Blocks of 64 x 64 cells in zones 1 to 4 with random empty and outside cells sprinkled over it.
const QImage& zoneGrid()
{
    static const QImage grid = [] {
        const int n = side();
        QImage image(n, n, QImage::Format_Grayscale8);
        std::mt19937 random(11);
        for (int y = 0; y < n; ++y) {
            uchar* line = image.scanLine(y);
            for (int x = 0; x < n; ++x) {
                const std::uint32_t r = random() % 100;
                line[x] = r < 2 ? 0 : r < 5 ? 251 : static_cast<uchar>(1 + ((x / 64 + y / 64) % 4));
            }
        }
        // One large connected region for the fill: the first quarter of the rows in zone 5.
        for (int y = 0; y < n / 4; ++y)
            std::fill(image.scanLine(y), image.scanLine(y) + n, uchar(5));
        return image;
    }();
    return grid;
}

cv::Mat matOf(QImage& image)
{
    return utils::imageAsMat(image);
}

const std::string& folder()
{
    static const std::string path = [] {
        auto p = std::filesystem::temp_directory_path() / ("tops_bench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(p);
        return p.string();
    }();
    return path;
}

void BM_Fill(benchmark::State& state)
{
    for (auto _ : state) {
        QImage image = zoneGrid().copy(); // an operation works on its own copy, as the manager's queue does
        tops::helpers::fill(image, {0, 0}, 6);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_Fill)->Unit(benchmark::kMillisecond);

void BM_OpenCvFloodFill(benchmark::State& state)
{
    for (auto _ : state) {
        QImage image = zoneGrid().copy();
        cv::Mat mat = matOf(image);
        cv::floodFill(mat, cv::Point(0, 0), cv::Scalar(6), nullptr, cv::Scalar(0), cv::Scalar(0), 4);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_OpenCvFloodFill)->Unit(benchmark::kMillisecond);

void BM_Brush(benchmark::State& state)
{
    QImage image = zoneGrid().copy();
    int i = 0;
    for (auto _ : state) {
        tops::helpers::brush(image, {(i * 37) % image.width(), (i * 91) % image.height()}, 3, 25);
        ++i;
    }
}
BENCHMARK(BM_Brush)->Unit(benchmark::kMicrosecond);

void BM_Expand(benchmark::State& state)
{
    for (auto _ : state) {
        QImage image = zoneGrid().copy();
        tops::helpers::expand(image, 2);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_Expand)->Unit(benchmark::kMillisecond);

void BM_OpenCvDilate(benchmark::State& state)
{
    for (auto _ : state) {
        QImage image = zoneGrid().copy();
        cv::Mat mat = matOf(image), dilated;
        cv::dilate(mat == 2, dilated, cv::Mat::ones(3, 3, CV_8U));
        mat.setTo(2, dilated & (mat == 251));
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_OpenCvDilate)->Unit(benchmark::kMillisecond);

void BM_Denoise(benchmark::State& state)
{
    for (auto _ : state) {
        QImage image = zoneGrid().copy();
        tops::helpers::denoise(image, 2);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_Denoise)->Unit(benchmark::kMillisecond);

void BM_OpenCvMedianBlur(benchmark::State& state)
{
    for (auto _ : state) {
        QImage image = zoneGrid().copy();
        cv::Mat mat = matOf(image), median;
        cv::medianBlur(mat, median, 3);
        benchmark::DoNotOptimize(median.data);
    }
}
BENCHMARK(BM_OpenCvMedianBlur)->Unit(benchmark::kMillisecond);

void BM_ZoneCellCount(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(tops::helpers::zoneCellCounts(zoneGrid()));
}
BENCHMARK(BM_ZoneCellCount)->Unit(benchmark::kMillisecond);

void BM_OpenCvHistogram(benchmark::State& state)
{
    QImage image = zoneGrid().copy();
    cv::Mat mat = matOf(image);
    const int channels[] = {0};
    const int bins[] = {256};
    const float range[] = {0, 256};
    const float* ranges[] = {range};
    for (auto _ : state) {
        cv::Mat hist;
        cv::calcHist(&mat, 1, channels, cv::Mat(), hist, 1, bins, ranges);
        benchmark::DoNotOptimize(hist.data);
    }
}
BENCHMARK(BM_OpenCvHistogram)->Unit(benchmark::kMillisecond);

void BM_ZoneGridSaveAndLoad(benchmark::State& state)
{
    const QString path = QString::fromStdString(folder()) + "/tops_zgf_bench.png";
    for (auto _ : state) {
        if (!tops::services::zonegridfile::save(zoneGrid(), path))
            state.SkipWithError("save failed");
        const auto loaded = tops::services::zonegridfile::load(path, side());
        if (loaded.status != tops::services::zonegridfile::LoadStatus::Loaded)
            state.SkipWithError("load failed");
    }
}
BENCHMARK(BM_ZoneGridSaveAndLoad)->Unit(benchmark::kMillisecond)->Iterations(3);

// gdal_translate of the same grid to PNG and back to a raw raster: the peer's write and read.
void BM_GdalTranslatePng(benchmark::State& state)
{
    const QString png = QString::fromStdString(folder()) + "/tops_zgf_bench.png";
    tops::services::zonegridfile::save(zoneGrid(), png);
    const QString source = QString::fromStdString(folder()) + "/source.tif";
    QProcess::execute("gdal_translate", {"-q", "-of", "GTiff", png, source});
    for (auto _ : state) {
        const int out = QProcess::execute("gdal_translate", {"-q", "-of", "PNG", source,
                                                             QString::fromStdString(folder()) + "/gdal.png"});
        const int back = QProcess::execute("gdal_translate", {"-q", "-of", "ENVI",
                                                              QString::fromStdString(folder()) + "/gdal.png",
                                                              QString::fromStdString(folder()) + "/back.raw"});
        if (out != 0 || back != 0)
            state.SkipWithError("gdal_translate is not available");
    }
}
BENCHMARK(BM_GdalTranslatePng)->Unit(benchmark::kMillisecond)->Iterations(3);

// The zone grid image manager of an operation layer whose grid has the benchmark's side: a square
// raster of 1 m pixels whose diagonal gives that many 1 m cells.
struct ManagedGrid {
    ManagedGrid()
    {
        ApplicationSettings::instance()->setProjectsLocation(QString::fromStdString(folder()) + "/projects");
        QDir().mkpath(ApplicationPaths::projectsDataPath());
        OGRSpatialReference utm;
        utm.importFromEPSG(32632);
        char* wkt = nullptr;
        utm.exportToWkt(&wkt);
        int pixels = static_cast<int>(side() / 1.41421356);
        const auto cellsOver = [](int side) {
            Eigen::Matrix3d m;
            m << 1.0, 0, 500000.0, 0, -1.0, 5000000.0, 0, 0, 1;
            return corv::image::GridDefinition(corv::geoimage::GeoImageTransformUnits("EPSG:32632", m, side, side), 1.0)
                .numberOfCells();
        };
        while (cellsOver(pixels) > side())
            --pixels;
        data::storage::Layer record;
        record.setUuid(QUuid::createUuid());
        record.setLayerType(static_cast<int>(application::LayerType::TARGETED_OPERATION));
        record.setImageType(static_cast<int>(application::ImageLayerType::EMPTY));
        auto& info = record.targetedOperationsSettings().geoImageInfo();
        info.setWkt(QString::fromUtf8(wkt));
        info.setRows(pixels);
        info.setCols(pixels);
        info.setTransform({1, 0, 0, 0, -1, 0, 500000, 6000000, 1});
        CPLFree(wkt);
        layer = std::make_unique<OperationLayer>(record, nullptr);
        grid = std::make_shared<corv::image::GridDefinition>(layer->geoImageTransform(), 1.0);
        const QImage& source = zoneGrid();
        if (source.width() == grid->numberOfCells())
            tops::services::zonegridfile::save(source, zoneGridFilePath(layer.get()));
        layer->record().targetedOperationsSettings().setZonesGridFileName(zoneGridFileName(layer->id()));
        manager = std::make_unique<tops::services::ZonesGridImageManager>(
            nullptr, layer.get(), grid, zoneImages);
        manager->updateZoneImageSource();
        manager->waitForIdle();
    }
    std::unique_ptr<OperationLayer> layer;
    std::shared_ptr<const corv::image::GridDefinition> grid;
    tops::services::ShaderTextureImageProvider zoneImages{QStringLiteral("tops_image_provider")};
    std::unique_ptr<tops::services::ZonesGridImageManager> manager;
};

ManagedGrid& managedGrid()
{
    static ManagedGrid grid;
    return grid;
}

// From handing the fill to the manager until its result is the published image.
void BM_ManagerFillQueuedToPublished(benchmark::State& state)
{
    auto& managed = managedGrid();
    std::uint8_t value = 6;
    for (auto _ : state) {
        value = value == 6 ? 5 : 6; // fill back and forth over the same region
        managed.manager->apply([value](QImage& image) { tops::helpers::fill(image, {0, 0}, value); },
                               tops::services::ZonesGridImageManager::OperationOnly);
        while (managed.manager->isApplying())
            QThread::usleep(50);
    }
    managed.manager->waitForIdle();
}
BENCHMARK(BM_ManagerFillQueuedToPublished)->Unit(benchmark::kMillisecond)->UseRealTime();

// One brush stroke cell through the manager (the copy of the grid dominates).
void BM_ManagerBrushLatency(benchmark::State& state)
{
    auto& managed = managedGrid();
    int x = 0;
    for (auto _ : state) {
        x = (x + 7) % side();
        managed.manager->apply([x](QImage& image) { tops::helpers::brush(image, {x, side() / 2}, 3, 5); },
                               tops::services::ZonesGridImageManager::OperationOnly);
        while (managed.manager->isApplying())
            QThread::usleep(50);
    }
    managed.manager->waitForIdle();
}
BENCHMARK(BM_ManagerBrushLatency)->Unit(benchmark::kMillisecond)->UseRealTime();

// Undo: from the call until the previous state is the published image.
void BM_UndoLatency(benchmark::State& state)
{
    auto& managed = managedGrid();
    auto* history = managed.manager->history();
    for (auto _ : state) {
        state.PauseTiming();
        // Changes until at least two recorded steps exist (the first change may replace the
        // loaded image while that one still waits for its debounce).
        std::uint8_t value = 3;
        do {
            value = value == 3 ? 4 : 3;
            managed.manager->apply([value](QImage& image) { image.scanLine(1)[1] = value; },
                                   tops::services::ZonesGridImageManager::OperationOnly);
            managed.manager->waitForIdle();
            do {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
                tops::services::ZonesGridImageHistoryTestAccess::waitForIdle(*history);
            } while (tops::services::ZonesGridImageHistoryTestAccess::hasPendingStep(*history));
            QCoreApplication::processEvents(QEventLoop::AllEvents, 30);
            tops::services::ZonesGridImageHistoryTestAccess::waitForIdle(*history);
        } while (history->numberOfOperations() < 2 || tops::services::ZonesGridImageHistoryTestAccess::hasPendingStep(*history));
        state.ResumeTiming();
        if (!history->undo())
            state.SkipWithError("undo refused");
        while (managed.manager->isApplying())
            QThread::usleep(50);
    }
    managed.manager->waitForIdle();
}
BENCHMARK(BM_UndoLatency)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    tops::services::ZonesGridImageHistoryTestAccess::setDefaultDebounceInterval(20);
    benchmark::Initialize(&argc, argv);
    zoneGrid(); // made once before timing starts
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ApplicationSettings::instance()->setProjectsLocation({});
    std::filesystem::remove_all(folder());
    return 0;
}
