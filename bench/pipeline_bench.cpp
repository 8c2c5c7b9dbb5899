// One whole run per workflow on the photos of a folder (brighton_beach by default, or the folder
// in TILLORA_PIPELINE_PHOTOS), stepped as the processing worker steps it, with 8 engine threads:
// wall time, peak resident memory and the laps of every state (the pipeline's stopwatch summary
// is logged when the run ends). Read beside bench/pipeline_colmap.sh on the same photos. The
// machine is shared with other builds: figures are rough.
#include "pipeline/Pipeline.h"

#include "BenchMemory.h"
#include "ioimage/Library.h"
#include "srs/ProjEnvironment.h"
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

std::vector<std::string> photos()
{
    std::filesystem::path folder;
    if (const char* chosen = std::getenv("TILLORA_PIPELINE_PHOTOS"); chosen && *chosen)
        folder = chosen;
    else if (const auto shared = tillora::testing::sharedData("brighton_beach"))
        folder = *shared;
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

void BM_PipelineRun(benchmark::State& state)
{
    static const bool ready = [] {
        kwarel::ioimage::initialize();
        kwarel::srs::setProjSearchPaths(std::vector<std::string>{"/usr/share/proj"});
        return true;
    }();
    (void)ready;
    const auto paths = photos();
    if (paths.empty()) {
        state.SkipWithError("no photos (brighton_beach or TILLORA_PIPELINE_PHOTOS)");
        return;
    }
    const auto workflow = static_cast<WorkflowType>(state.range(0));
    const auto work = std::filesystem::temp_directory_path() / ("pipeline_bench_" + toString(workflow));
    std::string finalState;
    double peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(work);
        std::filesystem::create_directories(work / "tiles");
        Settings s;
        s.workflow = workflow;
        s.orthomosaicPath() = (work / "ortho.tif").string();
        s.dsmPath() = (work / "dsm.tif").string();
        s.tilesDir = (work / "tiles").string();
        s.useGpu = stitching::GpuUsage::No;
        config::Config config;
        config.set("pipeline", "max_threads", "8");
        config.set("pipeline", "tiles_dir", s.tilesDir);
        tillora::bench::resetPeakRss();
        state.ResumeTiming();
        {
            Pipeline pipeline(s, config, kwarel::sys::file::Path());
            pipeline.addImagePaths(paths, {});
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
    state.SetLabel(finalState);
    std::filesystem::remove_all(work);
}
BENCHMARK(BM_PipelineRun)
    ->Arg(static_cast<int>(WorkflowType::Standard))
    ->Arg(static_cast<int>(WorkflowType::DetailedDsm))
    ->Arg(static_cast<int>(WorkflowType::Accurate))
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
