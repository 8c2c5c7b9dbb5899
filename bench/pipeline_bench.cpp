// One whole run per workflow on the photos of a folder (brighton_beach by default, or the folder
// in TILLORA_PIPELINE_PHOTOS), stepped as the processing worker steps it, with 8 engine threads:
// wall time, peak resident memory and the laps of every state (the pipeline's stopwatch summary
// is logged when the run ends). Read beside bench/pipeline_colmap.sh on the same photos. The
// machine is shared with other builds: figures are rough.
// BM_FlightRun times one flight twice over, as 28 four-band multispectral captures
// ($TILLORA_EXTRA_DATA/garfield_msp, radiometry as the dataset report allows) and as the same
// flight's 28 RGB photos (garfield_rgb), standard and accurate, in the same run.
#include "pipeline/DatasetReport.h"
#include "pipeline/Pipeline.h"

#include "BenchMemory.h"
#include "BenchPipeline.h"
#include "testing/SharedData.h"
#include "utils/Config.h"
#include "utils/Log.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>

using namespace corv;
using namespace corv::pipeline;

namespace {

std::vector<std::string> photosIn(const std::filesystem::path& folder)
{
    std::vector<std::string> paths;
    if (folder.empty() || !std::filesystem::is_directory(folder)) return paths;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        auto extension = entry.path().extension().string();
        std::transform(extension.begin(), extension.end(), extension.begin(), ::tolower);
        if (extension == ".jpg" || extension == ".tif") paths.push_back(entry.path().string());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::vector<std::string> photos()
{
    std::filesystem::path folder;
    if (const char* chosen = std::getenv("TILLORA_PIPELINE_PHOTOS"); chosen && *chosen)
        folder = chosen;
    else if (const auto shared = tillora::testing::sharedData("brighton_beach"))
        folder = *shared;
    return photosIn(folder);
}

// One timed run of the workflow on the photos; the state it ended in and the peak resident memory.
// With `radiometryAsReported` the radiometric correction is switched on when the dataset report
// says it is possible, as the import screen does.
void timeRuns(benchmark::State& state, const std::vector<std::string>& paths, WorkflowType workflow,
              const std::string& name, bool radiometryAsReported)
{
    const auto work = std::filesystem::temp_directory_path() / ("pipeline_bench_" + name + "_" + toString(workflow));
    std::string finalState;
    double peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const Settings s = tillora::bench::freshPipelineSettings(work, workflow);
        const config::Config config = tillora::bench::pipelineConfig(s, 8);
        tillora::bench::resetPeakRss();
        state.ResumeTiming();
        {
            Pipeline pipeline(s, config, kwarel::sys::file::Path());
            pipeline.addImagePaths(paths, {});
            if (radiometryAsReported) {
                Settings reported = pipeline.settings();
                reported.radiometry.enabled = pipeline.datasetReport().radiometricCorrectionAvailable;
                pipeline.updateSettings(reported);
            }
            PipelineState current = pipeline.state();
            try {
                while (current != PipelineState::END && current != PipelineState::ERROR) current = pipeline.step();
            } catch (const std::exception& e) {
                CORV_LOG(log::Error) << e.what();
                current = PipelineState::ERROR;
            }
            finalState = toString(current);
        }
        peak = tillora::bench::statusMiB("VmHWM:");
    }
    state.counters["peak_rss_mib"] = peak;
    state.counters["photos"] = static_cast<double>(paths.size());
    state.SetLabel(name + " " + finalState);
    std::filesystem::remove_all(work);
}

void BM_PipelineRun(benchmark::State& state)
{
    tillora::bench::preparePipelineLibraries();
    const auto paths = photos();
    if (paths.empty()) {
        state.SkipWithError("no photos (brighton_beach or TILLORA_PIPELINE_PHOTOS)");
        return;
    }
    timeRuns(state, paths, static_cast<WorkflowType>(state.range(0)), "photos", false);
}

// range(0): 0 the multispectral captures, 1 the RGB photos of the same flight; range(1): workflow.
void BM_FlightRun(benchmark::State& state)
{
    tillora::bench::preparePipelineLibraries();
    const bool multispectral = state.range(0) == 0;
    const std::string name = multispectral ? "garfield_msp" : "garfield_rgb";
    const char* root = std::getenv("TILLORA_EXTRA_DATA");
    const auto paths = root && *root ? photosIn(std::filesystem::path(root) / name) : std::vector<std::string>{};
    if (paths.empty()) {
        state.SkipWithError(("no photos in $TILLORA_EXTRA_DATA/" + name).c_str());
        return;
    }
    timeRuns(state, paths, static_cast<WorkflowType>(state.range(1)), name, multispectral);
}
BENCHMARK(BM_PipelineRun)
    ->Arg(static_cast<int>(WorkflowType::Standard))
    ->Arg(static_cast<int>(WorkflowType::DetailedDsm))
    ->Arg(static_cast<int>(WorkflowType::Accurate))
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
BENCHMARK(BM_FlightRun)
    ->ArgsProduct({{0, 1}, {static_cast<int>(WorkflowType::Standard), static_cast<int>(WorkflowType::Accurate)}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
