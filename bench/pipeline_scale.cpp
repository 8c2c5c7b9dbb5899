// How the workflows grow with the size of one flight. BM_FlightScale runs the standard and the
// accurate workflow on the first 18, 40, 80 and 167 photos (in name order, so consecutive along the
// flight lines) of $TILLORA_EXTRA_DATA/seneca with 8 threads, stepped as the processing worker
// steps it; every pipeline state gets three counters: <STATE>_wall_s, <STATE>_cpu_s (the whole
// process's CPU time over the state) and <STATE>_peak_mib (the resident peak during the state).
// BM_ColmapSparse times COLMAP's CPU sparse reconstruction (feature_extractor, exhaustive_matcher,
// mapper, 8 threads, GPU off) on the same subsets, with the same three counters per step; its
// feature extraction takes fewer threads when free memory is short (feature_extractor_threads). It
// is skipped when `colmap` is not on PATH (Debian: apt-get install colmap).
//
//   build/bench/pipeline_scale --benchmark_filter='/(18|40)/'
//
// A growth of time faster than the photos shows as a rising ratio wall_s / photos between rows.
// The machine is shared with other builds: figures are rough.
#include "pipeline/Pipeline.h"
#include "pipeline/WorkerThreads.h"

#include "BenchMemory.h"
#include "BenchPipeline.h"
#include "testing/SharedData.h"
#include "utils/Config.h"
#include "utils/Log.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <omp.h>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace corv;
using namespace corv::pipeline;

namespace {

constexpr int kThreads = 8;

// The first `count` photos of the flight, or nothing when the flight is absent or smaller.
std::vector<std::string> flightPhotos(std::size_t count)
{
    const auto folder = tillora::testing::extraData("seneca");
    if (!folder) return {};
    std::vector<std::string> paths = tillora::testing::filesWithExtension(*folder, ".jpg");
    if (paths.size() < count) return {};
    paths.resize(count);
    return paths;
}

double processCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Wall time, CPU time and memory peak of one step, added up over the step's calls.
struct Lap {
    double wall = 0;
    double cpu = 0;
    double peakMiB = 0;
};

void report(benchmark::State& state, const std::map<std::string, Lap>& laps)
{
    for (const auto& [name, lap] : laps) {
        state.counters[name + "_wall_s"] = lap.wall;
        state.counters[name + "_cpu_s"] = lap.cpu;
        state.counters[name + "_peak_mib"] = lap.peakMiB;
    }
}

// range(0): photos; range(1): the workflow.
void BM_FlightScale(benchmark::State& state)
{
    tillora::bench::preparePipelineLibraries();
    const auto paths = flightPhotos(static_cast<std::size_t>(state.range(0)));
    if (paths.empty()) {
        state.SkipWithError("no such subset of $TILLORA_EXTRA_DATA/seneca");
        return;
    }
    const auto workflow = static_cast<WorkflowType>(state.range(1));
    const auto work = std::filesystem::temp_directory_path() /
                      ("pipeline_scale_" + std::to_string(paths.size()) + "_" + toString(workflow));
    const int savedThreads = omp_get_max_threads();
    omp_set_num_threads(kThreads);
    std::map<std::string, Lap> laps;
    std::string finalState;
    for (auto _ : state) {
        state.PauseTiming();
        laps.clear();
        const Settings s = tillora::bench::freshPipelineSettings(work, workflow);
        const config::Config config = tillora::bench::pipelineConfig(s, kThreads);
        state.ResumeTiming();
        {
            Pipeline pipeline(s, config, kwarel::sys::file::Path());
            pipeline.addImagePaths(paths, {});
            PipelineState current = pipeline.state();
            try {
                while (current != PipelineState::END && current != PipelineState::ERROR) {
                    Lap& lap = laps[toString(current)];
                    tillora::bench::resetPeakRss();
                    const auto wallStart = std::chrono::steady_clock::now();
                    const double cpuStart = processCpuSeconds();
                    current = pipeline.step();
                    lap.wall += secondsSince(wallStart);
                    lap.cpu += processCpuSeconds() - cpuStart;
                    lap.peakMiB = std::max(lap.peakMiB, tillora::bench::statusMiB("VmHWM:"));
                }
            } catch (const std::exception& e) {
                CORV_LOG(log::Error) << e.what();
                current = PipelineState::ERROR;
            }
            finalState = toString(current);
        }
    }
    omp_set_num_threads(savedThreads);
    report(state, laps);
    state.counters["photos"] = static_cast<double>(paths.size());
    state.SetLabel(toString(workflow) + " " + finalState);
    std::filesystem::remove_all(work);
}

bool onPath(const std::string& program)
{
    const char* path = std::getenv("PATH");
    std::string rest = path ? path : "";
    while (!rest.empty()) {
        const auto colon = rest.find(':');
        const std::string folder = rest.substr(0, colon);
        if (!folder.empty() && access((std::filesystem::path(folder) / program).c_str(), X_OK) == 0) return true;
        rest = colon == std::string::npos ? std::string() : rest.substr(colon + 1);
    }
    return false;
}

// Runs a program to its end with its output in `log`; its wall time, CPU time and peak memory, or
// nothing when it could not run or failed.
std::optional<Lap> timeProgram(const std::vector<std::string>& arguments, const std::filesystem::path& log)
{
    std::vector<char*> argv;
    for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out >= 0) {
            dup2(out, STDOUT_FILENO);
            dup2(out, STDERR_FILENO);
        }
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    Lap lap;
    lap.wall = secondsSince(start);
    lap.cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
              static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    lap.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    return lap;
}

// MemAvailable of /proc/meminfo in MiB; 0 when unknown.
double availableMiB()
{
    std::ifstream meminfo("/proc/meminfo");
    std::string key;
    double kib = 0;
    std::string unit;
    while (meminfo >> key >> kib >> unit)
        if (key == "MemAvailable:") return kib / 1024.0;
    return 0;
}

// COLMAP's CPU feature extraction holds about 2.2 GB per thread on these 10 Mpx photos: fewer
// threads than the others when the machine has not that much free, rather than the kernel ending
// the extraction, or another program.
int extractionThreads()
{
    const double available = availableMiB();
    if (available <= 0) return kThreads;
    return std::clamp(static_cast<int>(available / 2600.0), 1, kThreads);
}

// range(0): photos.
void BM_ColmapSparse(benchmark::State& state)
{
    if (!onPath("colmap")) {
        state.SkipWithError("colmap is not installed");
        return;
    }
    const auto paths = flightPhotos(static_cast<std::size_t>(state.range(0)));
    if (paths.empty()) {
        state.SkipWithError("no such subset of $TILLORA_EXTRA_DATA/seneca");
        return;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const auto work = std::filesystem::temp_directory_path() / ("pipeline_scale_colmap_" + std::to_string(paths.size()));
    const std::string threads = std::to_string(kThreads);
    const int extraction = extractionThreads();
    std::map<std::string, Lap> laps;
    for (auto _ : state) {
        state.PauseTiming();
        laps.clear();
        std::filesystem::remove_all(work);
        std::filesystem::create_directories(work / "images");
        std::filesystem::create_directories(work / "sparse");
        for (const auto& path : paths)
            std::filesystem::create_symlink(path, work / "images" / std::filesystem::path(path).filename());
        const std::string database = (work / "db.db").string();
        const std::string images = (work / "images").string();
        const std::vector<std::pair<std::string, std::vector<std::string>>> steps = {
            {"feature_extractor",
             {"colmap", "feature_extractor", "--database_path", database, "--image_path", images,
              "--SiftExtraction.use_gpu", "0", "--SiftExtraction.num_threads", std::to_string(extraction)}},
            {"exhaustive_matcher",
             {"colmap", "exhaustive_matcher", "--database_path", database, "--SiftMatching.use_gpu", "0",
              "--SiftMatching.num_threads", threads}},
            {"mapper",
             {"colmap", "mapper", "--database_path", database, "--image_path", images, "--output_path",
              (work / "sparse").string(), "--Mapper.num_threads", threads}},
        };
        state.ResumeTiming();
        for (const auto& [name, arguments] : steps) {
            const auto lap = timeProgram(arguments, work / (name + ".log"));
            if (!lap) {
                state.SkipWithError(("colmap " + name + " failed; see " + (work / (name + ".log")).string()).c_str());
                return;
            }
            laps[name] = *lap;
        }
    }
    report(state, laps);
    double total = 0;
    for (const auto& [name, lap] : laps) total += lap.wall;
    state.counters["sparse_wall_s"] = total;
    state.counters["feature_extractor_threads"] = extraction;
    state.counters["photos"] = static_cast<double>(paths.size());
    std::filesystem::remove_all(work);
}

BENCHMARK(BM_FlightScale)
    ->ArgsProduct({{18, 40, 80, 167}, {static_cast<int>(WorkflowType::Standard), static_cast<int>(WorkflowType::Accurate)}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
BENCHMARK(BM_ColmapSparse)->Arg(18)->Arg(40)->Arg(80)->Arg(167)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // Idle workers must not spin on the shared machine, as in the program itself.
    restartWithPassiveWaitUnlessChosen(argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
