// A graph-building pass over the 18 brighton_beach photos beside the same work done with OpenCV:
// read, AKAZE on the image downsized to 1,000 columns (3,500 strongest features), brute-force
// Hamming knnMatch k=2 with ratio 0.75 and findHomography(USAC_PROSAC) on the pairs the builder
// matched. Both use 4 threads. Our extraction lowers its threshold until it has 3,500 features
// (several detections on the low-texture beach photos); OpenCV's one detection at 0.001 keeps fewer. Seconds per capture are reported as counters; peak RSS is the
// process's after the benchmark (run one filter at a time for a clean figure). The machine is
// shared: figures are rough.
//
//   build/bench/graph_building_pass_bench --benchmark_filter=GraphBuilderPass
//   build/bench/graph_building_pass_bench --benchmark_filter=OpenCvPass
#include "ioimage/Library.h"
#include "pipeline/GraphBuilderImpl.h"
#include "srs/ProjEnvironment.h"
#include "testing/SharedData.h"
#include "utils/Log.h"

#include <benchmark/benchmark.h>
#include <opencv2/calib3d.hpp>
#include <opencv2/core.hpp>
#include <opencv2/features2d.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

using namespace corv::pipeline;

namespace {

// Given to the builder, to OpenCV's own thread setting and to the two parallel loops, so both
// passes have the same number of threads.
constexpr int kThreads = 4;

// The benchmarks treat an empty list as missing data and skip themselves.
std::vector<std::string> photos() { return tillora::testing::sharedDataFiles("brighton_beach", ".JPG"); }

void setUp()
{
    // The initialiser of a static runs once per process, so the library set-up is not repeated
    // when both benchmarks run or when one is entered again.
    static const bool done = [] {
        kwarel::ioimage::initialize();
        kwarel::srs::setProjSearchPaths(std::vector<std::string>{"/usr/share/proj"});
        // The presence of the variable decides, not its value: even GRAPH_BENCH_LOG=0 turns the
        // informational log on.
        corv::utils::setLogLevel(std::getenv("GRAPH_BENCH_LOG") ? corv::log::Info : corv::log::Error);
        return true;
    }();
    (void)done;
}

// Builds a graph from nothing and hands over the finished builder, whose model the callers read.
// The timed benchmark uses it as its work; the OpenCV one uses it to learn which pairs to match.
std::unique_ptr<GraphBuilderImpl> runPass(const std::vector<std::string>& paths)
{
    const std::string share = TILLORA_SOURCE_SHARE_DIR;
    auto builder = std::make_unique<GraphBuilderImpl>(
        8ull << 20, kThreads, GraphBuilderImpl::FeatureSettings{}, 8,
        corv::utils::CameraDatabasePaths{share + "/kwarelCameraModelsDB.json", share + "/kwarelLegacyInternalsDB.json", ""});
    builder->addImagePaths(paths);
    builder->build([](ProcessChunkStatus) { return true; }, true);
    return builder;
}

double peakRssMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports ru_maxrss in KiB, so this gives MiB. It is the highest value since the process
    // started and does not fall when memory is freed.
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_GraphBuilderPass(benchmark::State& state)
{
    const auto paths = photos();
    if (paths.empty())
        return state.SkipWithError("brighton_beach is not present");
    setUp();
    std::size_t edges = 0;
    double features = 0.0;
    for (auto _ : state) {
        // Construction, the build and the destruction at the end of the loop body are all timed.
        const auto builder = runPass(paths);
        edges = builder->model().graph.edgeCount();
        features = 0.0;
        // Adds up each node's share of the mean over the photos. The sum is set back to zero per
        // iteration, so the counter shows the last pass and not a total.
        for (const auto& node : builder->model().graph.nodes())
            features += static_cast<double>(node.features.size()) / static_cast<double>(paths.size());
    }
    state.counters["features_per_image"] = features;
    // The library multiplies the photo count by the iterations and divides by the time, and the
    // invert flag turns that into seconds per photo. Three passes over 18 photos in 54 s would
    // show as 1.
    state.counters["s_per_capture"] =
        benchmark::Counter(static_cast<double>(paths.size()), benchmark::Counter::kIsIterationInvariantRate |
                                                                   benchmark::Counter::kInvert);
    state.counters["pairs"] = static_cast<double>(edges);
    state.counters["peak_rss_MB"] = peakRssMb();
}
BENCHMARK(BM_GraphBuilderPass)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(3);

void BM_OpenCvPass(benchmark::State& state)
{
    const auto paths = photos();
    if (paths.empty())
        return state.SkipWithError("brighton_beach is not present");
    setUp();
    // The pairs our pass matched.
    std::vector<std::pair<int, int>> pairs;
    {
        // Runs before the timed loop, and the block frees the builder before OpenCV starts. The
        // node numbers of an edge are used below as indices into the photo list, so the graph has
        // to number its nodes in the order of the paths.
        const auto builder = runPass(paths);
        for (const auto& edge : builder->model().graph.edges())
            pairs.emplace_back(static_cast<int>(edge.first), static_cast<int>(edge.second));
    }
    cv::setNumThreads(kThreads);
    double features = 0.0;
    for (auto _ : state) {
        // Sized before the parallel loop. Each index is written by one thread, so no lock is
        // needed.
        std::vector<std::vector<cv::KeyPoint>> keypoints(paths.size());
        std::vector<cv::Mat> descriptors(paths.size());
        cv::parallel_for_(cv::Range(0, static_cast<int>(paths.size())), [&](const cv::Range& range) {
            for (int i = range.start; i < range.end; ++i) {
                const cv::Mat colour = cv::imread(paths[static_cast<std::size_t>(i)], cv::IMREAD_COLOR);
                cv::Mat gray, small;
                cv::cvtColor(colour, gray, cv::COLOR_BGR2GRAY);
                // A photo 4000 columns wide is scaled by 0.25 in both directions, which keeps its
                // proportions.
                const double scale = 1000.0 / gray.cols;
                cv::resize(gray, small, cv::Size(), scale, scale, cv::INTER_AREA);
                // One detector per photo, so threads do not share its state.
                auto akaze = cv::AKAZE::create();
                akaze->detect(small, keypoints[static_cast<std::size_t>(i)]);
                // Cuts the list before descriptors are computed, so none are made for dropped
                // points. Points that tie with the weakest kept response stay too, so the list can
                // be slightly longer than 3500.
                cv::KeyPointsFilter::retainBest(keypoints[static_cast<std::size_t>(i)], 3500);
                akaze->compute(small, keypoints[static_cast<std::size_t>(i)], descriptors[static_cast<std::size_t>(i)]);
            }
        }, kThreads);
        std::vector<int> inliers(pairs.size());
        cv::parallel_for_(cv::Range(0, static_cast<int>(pairs.size())), [&](const cv::Range& range) {
            cv::BFMatcher matcher(cv::NORM_HAMMING);
            for (int p = range.start; p < range.end; ++p) {
                const auto [a, b] = pairs[static_cast<std::size_t>(p)];
                std::vector<std::vector<cv::DMatch>> knn;
                // The second photo of the edge is the query and the first the train set. That is
                // why queryIdx is looked up in keypoints[b] and trainIdx in keypoints[a] below.
                matcher.knnMatch(descriptors[b], descriptors[a], knn, 2);
                std::vector<cv::Point2f> from, to;
                for (const auto& m : knn)
                    if (m.size() == 2 && m[0].distance <= 0.75f * m[1].distance) {
                        from.push_back(keypoints[b][m[0].queryIdx].pt);
                        to.push_back(keypoints[a][m[0].trainIdx].pt);
                    }
                // Such a pair keeps the zero its entry in inliers was created with, but it still
                // counts in the pairs counter.
                if (from.size() < 10)
                    continue;
                cv::Mat mask;
                // The points are in pixels of the downsized image, so the 3.0 threshold is too.
                // When no model is found the mask can be empty, which the next line counts as zero
                // inliers.
                cv::findHomography(from, to, cv::USAC_PROSAC, 3.0, mask);
                inliers[static_cast<std::size_t>(p)] = mask.empty() ? 0 : cv::countNonZero(mask);
            }
        }, kThreads);
        benchmark::DoNotOptimize(inliers.data());
        features = 0.0;
        for (const auto& list : keypoints)
            features += static_cast<double>(list.size()) / static_cast<double>(paths.size());
    }
    state.counters["features_per_image"] = features;
    // The same formula as in BM_GraphBuilderPass, so the two figures can be read side by side.
    state.counters["s_per_capture"] =
        benchmark::Counter(static_cast<double>(paths.size()), benchmark::Counter::kIsIterationInvariantRate |
                                                                   benchmark::Counter::kInvert);
    state.counters["pairs"] = static_cast<double>(pairs.size());
    state.counters["peak_rss_MB"] = peakRssMb();
}
BENCHMARK(BM_OpenCvPass)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(3);

} // namespace

BENCHMARK_MAIN();
