// The scan of drone photos into the processing pipeline's captures (metadata of every file,
// captures, cameras and the dataset report) beside `exiftool -n -json` over the same files, on
// the shared brighton_beach (18 JPEG) and micasense_rededge (10 TIFF) photos. Skips without them.
// Run: TILLORA_SHARED_DATA=/work/shared/data build/bench/import_scan_bench
#include "import/CorvinaPipeline.h"
#include "import/DatasetChecks.h"
#include "ioimage/Library.h"
#include "srs/ProjEnvironment.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Sorted by name, so both benchmarks of a dataset get the same files in the same order. A missing
// folder gives an empty list, which the callers turn into a skip.
QStringList photos(const char* dataset)
{
    // An unset and an empty variable both take the default folder; testing root first keeps a null
    // pointer from being dereferenced.
    const char* root = std::getenv("TILLORA_SHARED_DATA");
    const QDir folder(QString::fromUtf8(root && *root ? root : "/work/shared/data") + "/" + dataset);
    QStringList files;
    for (const QString& name : folder.entryList({"*.JPG", "*.jpg", "*.tif", "*.TIF"}, QDir::Files, QDir::Name))
        files.append(folder.filePath(name));
    return files;
}

void BM_ScanIntoPipeline(benchmark::State& state, const char* dataset)
{
    const QStringList files = photos(dataset);
    if (files.isEmpty()) {
        state.SkipWithError("the shared photos are absent");
        return;
    }
    const auto factory = import::corvinaPipelineFactory();
    int captures = 0;
    for (auto _ : state) {
        // Each pass gets its own pipeline, so images added by one pass are not there in the next.
        // Creating it is part of the measured time.
        auto pipeline = factory(corv::config::Config(), QString());
        // SkipWithError does not leave the loop by itself, hence the return.
        if (!pipeline) {
            state.SkipWithError("no pipeline");
            return;
        }
        pipeline->addImagePaths(files, [](float) { return true; });
        captures = import::checks::validCaptureCount(pipeline->datasetReport());
    }
    state.counters["captures"] = captures;
    // kIsRate divides by the elapsed time: 18 photos over 10 passes in 2 s give 90 photos/s.
    state.counters["photos/s"] = benchmark::Counter(double(files.size()) * double(state.iterations()),
                                                    benchmark::Counter::kIsRate);
}

// Each pass starts a shell and an exiftool process for the whole file list, so their start-up is
// part of the figure.
void BM_ExiftoolJson(benchmark::State& state, const char* dataset)
{
    const QStringList files = photos(dataset);
    if (files.isEmpty()) {
        state.SkipWithError("the shared photos are absent");
        return;
    }
    std::string command = "exiftool -n -json -q";
    // The quotes keep a path with spaces as one argument.
    for (const QString& file : files)
        command += " '" + file.toStdString() + "'";
    command += " >/dev/null 2>&1";
    for (auto _ : state)
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("exiftool failed");
            return;
        }
    state.counters["photos/s"] = benchmark::Counter(double(files.size()) * double(state.iterations()),
                                                    benchmark::Counter::kIsRate);
}

// Wall time is needed for a fair pair: exiftool works in a child process, whose CPU time the
// benchmark's own CPU clock leaves out.
BENCHMARK_CAPTURE(BM_ScanIntoPipeline, brighton_beach, "brighton_beach")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ExiftoolJson, brighton_beach, "brighton_beach")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ScanIntoPipeline, micasense_rededge, "micasense_rededge")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ExiftoolJson, micasense_rededge, "micasense_rededge")->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    kwarel::ioimage::initialize();
    // PROJ's database, as the application finds it: the captures keep their GPS positions.
    const char* projData = std::getenv("PROJ_DATA");
    kwarel::srs::setProjSearchPaths(std::vector<std::string>{projData && *projData ? projData : "/usr/share/proj"});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The image library stays initialised until the last benchmark has run.
    kwarel::ioimage::deinitialize();
    return 0;
}
