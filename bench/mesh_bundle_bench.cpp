// Mesh bundle adjustment, time per solver iteration and peak memory, beside COLMAP's
// bundle_adjuster on a model with the same cameras and observations (one 3-D point per
// measurement, seen by its two cameras).
//
// Run: build/bench/mesh_bundle_bench --benchmark_min_time=0.01
// Arguments: cameras per side of the block (10 -> 100 cameras), matches per edge, threads.

#include "BenchMemory.h"
#include "bundle/meshOptimization.h"
#include "meshBundleScene.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <cctype>
#include <optional>
#include <memory>
#include <random>
#include <sstream>

namespace {

// The number after the first "<label> : " of the solver's report (blanks around the colon optional).
std::optional<double> labelledNumber(const std::string& text, const std::string& label, const char* characters)
{
    // Tries each occurrence of the label until one is followed by a colon and a number. In "Time
    // per step 3, Time : 0.25 s" the first hit is followed by "p" and skipped, and the second
    // yields 0.25.
    for (std::size_t at = text.find(label); at != std::string::npos; at = text.find(label, at + 1)) {
        std::size_t i = at + label.size();
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        if (i >= text.size() || text[i] != ':') continue;
        ++i;
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        // The number ends at the first character outside the caller's set, so a unit after it is
        // cut off. npos means that it runs to the end of the text.
        const std::size_t end = text.find_first_not_of(characters, i);
        const std::string number = text.substr(i, end == std::string::npos ? std::string::npos : end - i);
        if (number.empty()) continue;
        // The set also admits texts that are no number, such as "-" or "e", for which stod throws;
        // the search then goes on with the next occurrence.
        try {
            return std::stod(number);
        } catch (const std::exception&) {
            continue;
        }
    }
    return std::nullopt;
}

using namespace corv::bundle;

// One block per size, built once.
const MeshBundleScene& scene(int side, int matchesPerEdge)
{
    static std::map<std::pair<int, int>, std::unique_ptr<MeshBundleScene>> scenes;
    auto& slot = scenes[{side, matchesPerEdge}];
    // operator[] inserts an empty pointer for a new size, which marks the scene as not built yet.
    // The map is static, so the returned reference stays valid between benchmarks.
    if (!slot) {
        MeshBundleScene::Options options;
        options.lines = side;
        options.perLine = side;
        options.matchesPerEdge = matchesPerEdge;
        // The number of points grows with the block: 10 x 10 cameras give 40,000.
        options.points = side * side * 400;
        options.pixelNoise = 0.5;
        slot = std::make_unique<MeshBundleScene>(options);
    }
    return *slot;
}

void meshBundle(benchmark::State& state, int type)
{
    // Arguments 0 and 1 select the scene and argument 2 the threads. The scene is fetched before
    // the loop, so building it is not timed.
    const MeshBundleScene& s = scene(int(state.range(0)), int(state.range(1)));
    MeshBundleSettings settings;
    settings.optimizationType = type;
    settings.numThreads = int(state.range(2));
    // The cap of 20 iterations and the zero tolerance match the options given to bundle_adjuster
    // below; change them together or the two times no longer compare.
    settings.maxIterations = 20;
    settings.tolerance = 0.0;
    if (type == 4) settings.focalLengthSensors = {0};
    double seconds = 0.0;
    double iterations = 0.0;
    double peak = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        // Each iteration solves fresh copies, because the scene is cached and shared with the
        // other benchmarks.
        corv::graph::ImageGraph graph = s.truthGraph;
        corv::surface::Mesh mesh = s.truthMesh;
        // The generator is seeded anew each time, so every iteration starts from the same
        // disturbed rotations. Positions and mesh start at their true values.
        std::mt19937 random(3);
        for (auto& node : graph.nodes())
            node.rotation.coeffs() = MeshBundleScene::disturb(node.rotation.coeffs(), 0.003, random);
        if (type == 7) mesh.initCornerHeights();
        // Resetting after the copies keeps earlier peaks out of the figure. Memory that is still
        // resident, the cached scene included, does count.
        tillora::bench::resetPeakRss();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const MeshBundleResult result = optimizeMesh(graph, graph.nodeCount(), mesh, {{0, 0, 1}, 0}, {}, {}, {}, settings);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Rejected steps cost solver time as well, so both kinds are counted: 2.4 s over 15
        // successful and 5 unsuccessful steps is 120 ms per iteration.
        iterations += result.successfulSteps + result.unsuccessfulSteps;
        peak = std::max(peak, tillora::bench::statusMiB("VmHWM:"));
    }
    state.counters["measurements"] = double(s.measurementCount());
    state.counters["ms_per_iteration"] = 1000.0 * seconds / iterations;
    state.counters["peak_MiB"] = peak;
}

// The same cameras and observations as a COLMAP text model; bundle_adjuster's own report gives
// its iterations and solver time, the children's peak resident memory its memory.
void colmapBundleAdjuster(benchmark::State& state)
{
    const MeshBundleScene& s = scene(int(state.range(0)), int(state.range(1)));
    const auto& graph = s.truthGraph;
    // The process id keeps two runs of the benchmark at the same time out of each other's files.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("mesh_bundle_colmap_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "in");
    std::filesystem::create_directories(dir / "out");
    {
        // The streams live in this inner block so that they are flushed and closed before COLMAP
        // reads the files.
        std::ofstream cameras(dir / "in" / "cameras.txt");
        // All images refer to camera 1, written from node 0, so the scene's cameras must share one
        // focal length and principal point.
        const auto& n = graph.node(0);
        cameras << "1 PINHOLE 4000 2250 " << n.focalLength << " " << n.focalLength << " " << n.principalPoint.x() << " "
                << n.principalPoint.y() << "\n";
        // Observations per image, and one point per measurement.
        std::vector<std::vector<std::pair<Eigen::Vector2f, std::uint64_t>>> observations(graph.nodeCount());
        std::ofstream points(dir / "in" / "points3D.txt");
        std::uint64_t id = 1;
        for (const auto& [faceId, face] : s.truthMesh.faces())
            for (const auto& m : face.measurements) {
                const auto& e = graph.edge(m.edge);
                const auto& fa = graph.node(e.first).features[m.firstKeypoint];
                const auto& fb = graph.node(e.second).features[m.secondKeypoint];
                // Both observations are stored before the point is written, because its track
                // holds their zero-based positions, size() - 1. A first point seen by nodes 0 and
                // 1 gets the track "1 0 2 0": image ids start at 1, positions at 0.
                observations[e.first].push_back({{fa.x, fa.y}, id});
                observations[e.second].push_back({{fb.x, fb.y}, id});
                points << id << " " << m.point.x() << " " << m.point.y() << " " << m.point.z() << " 128 128 128 0 " << e.first + 1
                       << " " << observations[e.first].size() - 1 << " " << e.second + 1 << " "
                       << observations[e.second].size() - 1 << "\n";
                // The id advances per measurement, so a keypoint used in two measurements belongs
                // to two separate points.
                ++id;
            }
        std::ofstream images(dir / "in" / "images.txt");
        for (std::uint64_t i = 0; i < graph.nodeCount(); ++i) {
            const auto& n = graph.node(i);
            // COLMAP wants the world-to-camera pose, so the rotation is inverted, for which the
            // conjugate suffices with a unit quaternion, and t = -(q * position). With no
            // rotation, position (10, 20, 100) becomes t = (-10, -20, -100).
            const Eigen::Quaterniond q = n.rotation.conjugate();
            const Eigen::Vector3d t = -(q * n.position);
            images << i + 1 << " " << q.w() << " " << q.x() << " " << q.y() << " " << q.z() << " " << t.x() << " " << t.y() << " "
                   << t.z() << " 1 image" << i << ".jpg\n";
            // The order must stay the one used for the tracks above. An image without observations
            // still gets its empty line, since the format has two lines per image.
            for (const auto& [p, point] : observations[i]) images << p.x() << " " << p.y() << " " << point << " ";
            images << "\n";
        }
    }
    const std::string command = "colmap bundle_adjuster --input_path " + (dir / "in").string() + " --output_path " +
                                (dir / "out").string() +
                                " --BundleAdjustment.max_num_iterations 20 --BundleAdjustment.refine_focal_length 0"
                                " --BundleAdjustment.refine_extra_params 0 --BundleAdjustment.function_tolerance 0 2>&1";
    double seconds = 0.0, iterations = 0.0;
    for (auto _ : state) {
        std::string output;
        // The report is gathered in pieces of up to 4095 characters; 2>&1 in the command adds the
        // error stream. pclose waits for the child, which is what makes its memory show up under
        // RUSAGE_CHILDREN.
        if (FILE* pipe = popen(command.c_str(), "r")) {
            char buffer[4096];
            while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
            pclose(pipe);
        }
        // A missing report leaves both totals as they are; if no run gave iterations, the check
        // after the loop reports an error.
        if (const auto n = labelledNumber(output, "Iterations", "0123456789")) iterations += *n;
        if (const auto t = labelledNumber(output, "Time", "0123456789.eE+-")) seconds += *t;
    }
    rusage usage{};
    // For children, ru_maxrss is the largest single process waited for, not a sum. Linux gives it
    // in KiB, hence the division by 1024.
    getrusage(RUSAGE_CHILDREN, &usage);
    std::filesystem::remove_all(dir);
    if (iterations == 0) state.SkipWithError("no solver report from colmap bundle_adjuster");
    state.counters["ms_per_iteration"] = 1000.0 * seconds / std::max(iterations, 1.0);
    state.counters["peak_MiB"] = double(usage.ru_maxrss) / 1024.0;
}

// BENCHMARK needs functions that take only the state, so these wrappers fix the optimization type.
void fixedLocationPixel(benchmark::State& state) { meshBundle(state, 3); }
void fixedLocationWithFocalLength(benchmark::State& state) { meshBundle(state, 4); }
void pixelDisconnected(benchmark::State& state) { meshBundle(state, 7); }

// 100 cameras x about 20k measurements; 1 and 4 threads (the machine is shared).
BENCHMARK(fixedLocationPixel)->Args({10, 50, 1})->Args({10, 50, 4})->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(fixedLocationWithFocalLength)->Args({10, 50, 1})->Args({10, 50, 4})->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(pixelDisconnected)->Args({10, 50, 1})->Args({10, 50, 4})->Unit(benchmark::kMillisecond)->Iterations(1);
// This benchmark reads two arguments and has no thread count; COLMAP chooses its threads itself.
BENCHMARK(colmapBundleAdjuster)->Args({10, 50})->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
