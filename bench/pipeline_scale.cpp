// How the workflows grow with the size of one flight. BM_FlightScale runs the standard and the
// accurate workflow on growing windows of $TILLORA_EXTRA_DATA/seneca (18, 40, 80 and all 167
// photos) with 8 threads, stepped as the processing worker steps it; every pipeline state gets
// three counters: <STATE>_wall_s, <STATE>_cpu_s (the whole process's CPU time over the state) and
// <STATE>_peak_mib (the resident peak during the state).
//
// A window is the photos whose GPS positions lie nearest the flight's centre (the mean of all its
// positions). Taking the first photos in name order would not do: seneca flies its lines over the
// field twice, the second pass (from the 71st photo on) going back over the field's start, so the
// first 40 photos are half the field seen once, the first 80 the whole field seen once and its
// start twice, and the overlap per photo changes from row to row. A disc about the centre holds the photos at
// the density of the whole flight, both passes mixed, so its area grows with the photo count at
// constant overlap, which is what a growth figure between rows assumes. Within a window the photos
// keep their name order, as an import would give them.
//
// BM_ColmapSparse times COLMAP's CPU sparse reconstruction (feature_extractor, exhaustive_matcher,
// mapper, GPU off) on the same windows, with the same three counters per step. Matching and the
// mapper take 8 threads; the SIFT extraction takes at most 3 (kColmapExtractionThreads), since it
// holds about 2.2 GB per thread on these 10 Mpx photos and 8 of them do not fit beside the other
// programs on a shared machine; fewer still when free memory is short. The label states the
// settings of the run. It is skipped when `colmap` is not on PATH (Debian: apt-get install colmap).
//
//   build/bench/pipeline_scale --benchmark_filter='/(40|167)/'
//
// The allocator keeps what a run freed, so a case that follows another in the same process starts
// from the earlier one's resident memory and its peaks read high; for memory figures run each case
// in a process of its own (--benchmark_filter='BM_FlightScale/167/2').
// A growth of time faster than the photos shows as a rising ratio wall_s / photos between rows.
// The machine is shared with other builds: figures are rough, and load1_before / load1_after (the
// one-minute load average around the run) say how busy it was.
#include "pipeline/Pipeline.h"
#include "pipeline/WorkerThreads.h"

#include "imageio/GpsPosition.h"
#include "imageio/Metadata.h"

#include "BenchMemory.h"
#include "BenchPipeline.h"
#include "testing/SharedData.h"
#include "utils/Config.h"
#include "utils/Log.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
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
#include <tuple>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace corv;
using namespace corv::pipeline;

namespace {

constexpr int kThreads = 8;

// The `count` photos of the flight whose positions lie nearest its centre, in name order; nothing
// when the flight is absent or has fewer photos with a position.
std::vector<std::string> flightPhotos(std::size_t count)
{
    const auto folder = tillora::testing::extraData("seneca");
    if (!folder) return {};
    struct Located {
        std::string path;
        double latitude = 0;
        double longitude = 0;
    };
    std::vector<Located> located;
    for (const auto& path : tillora::testing::filesWithExtension(*folder, ".jpg")) {
        image::Metadata metadata;
        if (!imageio::readImageMetadata(path, metadata, false)) continue;
        const image::GpsPosition position = image::gpsPositionFromMetadata(metadata);
        if (std::isnan(position.latitude) || std::isnan(position.longitude)) continue;
        located.push_back({path, position.latitude, position.longitude});
    }
    if (located.size() < count || located.empty()) return {};
    double latitude = 0;
    double longitude = 0;
    for (const auto& l : located) {
        latitude += l.latitude;
        longitude += l.longitude;
    }
    latitude /= static_cast<double>(located.size());
    longitude /= static_cast<double>(located.size());
    // Over a field, degrees of longitude shrink by the cosine of the latitude; that is all a
    // ranking by distance needs.
    const double eastScale = std::cos(latitude * M_PI / 180.0);
    const auto squaredDistance = [&](const Located& l) {
        const double east = (l.longitude - longitude) * eastScale;
        const double north = l.latitude - latitude;
        return east * east + north * north;
    };
    std::sort(located.begin(), located.end(), [&](const Located& a, const Located& b) {
        return std::make_tuple(squaredDistance(a), a.path) < std::make_tuple(squaredDistance(b), b.path);
    });
    std::vector<std::string> paths;
    for (std::size_t i = 0; i < count; ++i) paths.push_back(located[i].path);
    std::sort(paths.begin(), paths.end());
    return paths;
}

double loadAverage()
{
    double load = 0;
    return getloadavg(&load, 1) == 1 ? load : -1;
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
    const double loadBefore = loadAverage();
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
    state.counters["load1_before"] = loadBefore;
    state.counters["load1_after"] = loadAverage();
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

// COLMAP's CPU feature extraction holds about 2.2 GB per thread on these 10 Mpx photos: at most
// kColmapExtractionThreads, and fewer when the machine has not that much free, rather than the
// kernel ending the extraction, or another program.
constexpr int kColmapExtractionThreads = 3;

int extractionThreads()
{
    const double available = availableMiB();
    if (available <= 0) return kColmapExtractionThreads;
    return std::clamp(static_cast<int>(available / 2600.0), 1, kColmapExtractionThreads);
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
    const double loadBefore = loadAverage();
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
    state.counters["load1_before"] = loadBefore;
    state.counters["load1_after"] = loadAverage();
    state.SetLabel("CPU only; SIFT extraction " + std::to_string(extraction) + " threads, exhaustive matching " +
                   threads + " threads, mapper " + threads + " threads");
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
