// File exports beside the GDAL tools doing the same work on the same real surface model
// (fieldimager_dsm/EX_DSM1.tif, 608 x 2193 Float32): XYZ points at 0.05 m against
// gdal_translate -of XYZ of the same grid, and the layer data copy at full and half size against
// gdal_translate -co TILED=YES -co COMPRESS=LZW (-outsize 50%), and a project folder export of
// 256 MiB of data files against cp -r of the same tree (MB/s in the counters). The outside tools
// run as processes, so their figures include start-up. Figures on a shared machine are rough.
#include "export/layers/LayerFiles.h"
#include "export/project/ProjectFolderExport.h"
#include "export/xyz/XyzPoints.h"
#include "testing/SharedData.h"

#include <benchmark/benchmark.h>
#include <gdal.h>

#include <QJsonObject>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

std::filesystem::path folder()
{
    static const std::filesystem::path path = [] {
        auto p = std::filesystem::temp_directory_path() / ("export_files_bench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(p);
        return p;
    }();
    return path;
}

// A private copy of the surface model, or empty when the shared data is absent.
std::string dsm()
{
    static const std::string path = []() -> std::string {
        GDALAllRegister();
        const auto shared = tillora::testing::sharedData("fieldimager_dsm/EX_DSM1.tif");
        if (!shared)
            return {};
        const auto copy = folder() / "dsm.tif";
        std::filesystem::copy_file(*shared, copy, std::filesystem::copy_options::overwrite_existing);
        return copy.string();
    }();
    return path;
}

void run(benchmark::State& state, const std::string& command)
{
    if (std::system(command.c_str()) != 0)
        state.SkipWithError("tool failed");
}

void BM_XyzPoints(benchmark::State& state)
{
    if (dsm().empty())
        return state.SkipWithError("shared data missing");
    const QString layer = QString::fromStdString(dsm());
    const QString out = QString::fromStdString((folder() / "points.xyz.txt").string());
    for (auto _ : state) {
        const auto range = exportXyz::valueRange(layer, {});
        if (!range || !exportXyz::writeXyzPoints(layer, out, true, 0.05, *range, {}))
            state.SkipWithError("export failed");
    }
}
BENCHMARK(BM_XyzPoints)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GdalTranslateXyz(benchmark::State& state)
{
    if (dsm().empty())
        return state.SkipWithError("shared data missing");
    const std::string out = (folder() / "gdal.xyz").string();
    for (auto _ : state)
        run(state, "gdal_translate -q -r nearest -tr 0.05 0.05 -of XYZ '" + dsm() + "' '" + out + "'");
}
BENCHMARK(BM_GdalTranslateXyz)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LayerDataCopy(benchmark::State& state)
{
    if (dsm().empty())
        return state.SkipWithError("shared data missing");
    const auto scale = state.range(0) == 2 ? application::exports::ImageScale::SCALE_50
                                           : application::exports::ImageScale::SCALE_100;
    const QString out = QString::fromStdString((folder() / "layer.data.tif").string());
    for (auto _ : state)
        if (!exportLayers::exportRawFile(QString::fromStdString(dsm()), out, {}, scale,
                                         application::exports::OverviewsType::NONE))
            state.SkipWithError("export failed");
}
BENCHMARK(BM_LayerDataCopy)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GdalTranslateTiledLzw(benchmark::State& state)
{
    if (dsm().empty())
        return state.SkipWithError("shared data missing");
    const std::string out = (folder() / "gdal.tif").string();
    const std::string size = state.range(0) == 2 ? " -outsize 50% 50%" : "";
    for (auto _ : state)
        run(state, "gdal_translate -q -co TILED=YES -co COMPRESS=LZW" + size + " '" + dsm() + "' '" + out + "'");
}
BENCHMARK(BM_GdalTranslateTiledLzw)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

// 16 data files of 16 MiB below a projects data folder, made once.
constexpr qint64 kProjectBytes = qint64(256) << 20;
QStringList projectFiles()
{
    static const QStringList files = [] {
        QStringList names;
        const std::string block(1 << 20, 'd');
        for (int i = 0; i < 16; ++i) {
            const auto path = folder() / "projects" / "p1" / ("layer" + std::to_string(i) + ".tif");
            std::filesystem::create_directories(path.parent_path());
            FILE* f = std::fopen(path.string().c_str(), "wb");
            for (int k = 0; k < 16 && f; ++k)
                std::fwrite(block.data(), 1, block.size(), f);
            if (f)
                std::fclose(f);
            names << QString::fromStdString("p1/layer" + std::to_string(i) + ".tif");
        }
        return names;
    }();
    return files;
}

void BM_ProjectFolderExport(benchmark::State& state)
{
    const projectExporter::ProjectFiles project{"Farm", projectFiles(), QJsonObject{{"name", "Farm"}}};
    const QString root = QString::fromStdString((folder() / "projects").string()) + "/";
    const QString out = QString::fromStdString((folder() / "project-out").string());
    for (auto _ : state) {
        std::filesystem::remove_all(out.toStdString());
        std::filesystem::create_directories(out.toStdString());
        if (projectExporter::exportProjectFiles(project, root, out, ".kwf", {}) != application::Result::SUCCESS)
            state.SkipWithError("export failed");
    }
    state.counters["MB/s"] = benchmark::Counter(double(kProjectBytes) / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ProjectFolderExport)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_CpR(benchmark::State& state)
{
    projectFiles();
    const std::string out = (folder() / "cp-out").string();
    for (auto _ : state) {
        std::filesystem::remove_all(out);
        run(state, "cp -r '" + (folder() / "projects").string() + "' '" + out + "'");
    }
    state.counters["MB/s"] = benchmark::Counter(double(kProjectBytes) / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_CpR)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

BENCHMARK_MAIN();
