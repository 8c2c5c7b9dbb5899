// Graph building beside OpenCV in the same run: PROSAC homographies per image pair against
// findHomography(USAC_PROSAC) on the same quality-ordered matches, and nearest-node queries of the
// planar index against an exact FLANN k-d tree, with the neighbour lists of whole flights.
// Run: build/bench/graph_building_bench --benchmark_min_time=0.1
#include "pipeline/NeighbourSearch.h"
#include "pipeline/PointIndex.h"

#include <benchmark/benchmark.h>
#include <opencv2/calib3d.hpp>
#include <opencv2/flann.hpp>

#include <random>

using namespace corv;
using namespace corv::pipeline;

namespace {

// 1,000 matches through a homography with half-pixel noise, 30 % outliers spread over the list.
std::vector<fitting::PointPair> pairMatches()
{
    // The last row makes it a true perspective mapping, so points have to be divided by p.z. For
    // coordinates up to 4000 that divisor stays between 0.92 and 1.04, well away from zero.
    Eigen::Matrix3d h;
    h << 0.98, 0.05, 120.0, -0.04, 1.01, -35.0, 1e-5, -2e-5, 1.0;
    std::mt19937 g(5);
    std::uniform_real_distribution<double> u(0.0, 4000.0);
    std::normal_distribution<double> e(0.0, 0.5);
    std::vector<fitting::PointPair> pairs;
    for (int i = 0; i < 1000; ++i) {
        const double x = u(g), y = u(g);
        const Eigen::Vector3d p = h * Eigen::Vector3d(x, y, 1);
        // The first three of every ten matches get a random target, so the front of the list is
        // not free of outliers: its first 20 entries hold 6. About 700 of the 1,000 matches can be
        // inliers. Brace lists are evaluated left to right, so the fixed seed gives the same pairs
        // each time.
        if (i % 10 < 3)
            pairs.push_back({x, y, u(g), u(g)});
        else
            pairs.push_back({x, y, p.x() / p.z() + e(g), p.y() / p.z() + e(g)});
    }
    return pairs;
}

void BM_Prosac(benchmark::State& state)
{
    const auto pairs = pairMatches();
    std::size_t inliers = 0;
    for (auto _ : state) {
        // Seeded anew per iteration, so each one draws the same samples and does the same work.
        std::mt19937 generator(0);
        pipeline::HomographyModel model;
        std::vector<std::uint64_t> found;
        // The values 3.0, 0.995 and 1500 are also what BM_OpenCvUsacProsac passes as inlier
        // distance, confidence and iteration limit. Change them in both places to keep the
        // comparison fair.
        fitting::Ransac<pipeline::HomographyModel>::run(generator, model, pairs, 3.0, found,
                                                        static_cast<fitting::RefinementMode>(state.range(0)), true,
                                                        0.995, 20, 1500);
        inliers = found.size();
        benchmark::DoNotOptimize(model);
    }
    state.counters["inliers"] = double(inliers);
}
// Argument 1: local optimisation (what the graph builder runs); 0: one final refit.
BENCHMARK(BM_Prosac)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_OpenCvUsacProsac(benchmark::State& state)
{
    const auto pairs = pairMatches();
    // OpenCV gets the same matches as floats, in the same order, since PROSAC samples from the
    // front of the list first.
    std::vector<cv::Point2f> a, b;
    for (const auto& p : pairs)
        a.emplace_back(float(p.x1), float(p.y1)), b.emplace_back(float(p.x2), float(p.y2));
    int inliers = 0;
    for (auto _ : state) {
        cv::Mat mask;
        benchmark::DoNotOptimize(cv::findHomography(a, b, cv::USAC_PROSAC, 3.0, mask, 1500, 0.995));
        // The mask marks each inlier with a non-zero byte.
        inliers = cv::countNonZero(mask);
    }
    state.counters["inliers"] = double(inliers);
}
BENCHMARK(BM_OpenCvUsacProsac)->Unit(benchmark::kMillisecond);

// A flight of rows of nodes 10 m apart along and 25 m across, one camera model.
std::vector<PlanarNode> flight(std::size_t n)
{
    std::vector<PlanarNode> nodes;
    // Makes the flight longer than wide. 10,000 nodes give 250 per row and 40 rows, about 2.5 km
    // by 1 km; 100,000 give 790 per row and 127 rows, the last one partly filled.
    const auto perRow = static_cast<std::size_t>(std::sqrt(double(n)) * 2.5);
    std::mt19937 g(1);
    std::normal_distribution<double> jitter(0.0, 0.5);
    for (std::size_t i = 0; i < n; ++i)
        nodes.push_back({double(i % perRow) * 10.0 + jitter(g), double(i / perRow) * 25.0 + jitter(g), 1});
    return nodes;
}

void BM_ComputeNeighbours(benchmark::State& state)
{
    const auto nodes = flight(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(computeNeighbours(nodes, 4));
}
BENCHMARK(BM_ComputeNeighbours)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// 36 nearest of 100,000 points per query.
void BM_PointIndexQuery(benchmark::State& state)
{
    const auto nodes = flight(100000);
    PointIndex<128> index;
    for (std::uint64_t i = 0; i < nodes.size(); ++i)
        index.insert(nodes[i].x, nodes[i].y, i, false);
    // Comes after the last insert and before the searcher is made.
    index.finishSplits();
    PointIndex<128>::Searcher searcher(index);
    std::size_t i = 0;
    for (auto _ : state) {
        // 7919 shares no factor with 100,000, so every node is visited before one repeats. Each
        // step lands about ten rows away, so successive queries do not profit from the same cached
        // neighbourhood. The FLANN benchmark walks the nodes in the same order.
        const auto& n = nodes[(i += 7919) % nodes.size()];
        benchmark::DoNotOptimize(searcher.query({n.x, n.y}, PointIndex<128>::kNoBound, 36).data());
    }
}
BENCHMARK(BM_PointIndexQuery)->Unit(benchmark::kNanosecond);

void BM_FlannKdTreeExactQuery(benchmark::State& state)
{
    const auto nodes = flight(100000);
    // One row per node in single precision, the element type this FLANN index is given.
    cv::Mat data(int(nodes.size()), 2, CV_32F);
    for (int i = 0; i < data.rows; ++i)
        data.at<float>(i, 0) = float(nodes[std::size_t(i)].x), data.at<float>(i, 1) = float(nodes[std::size_t(i)].y);
    cv::flann::Index tree(data, cv::flann::KDTreeIndexParams(1));
    cv::Mat indices(1, 36, CV_32S), dists(1, 36, CV_32F);
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& n = nodes[(i += 7919) % nodes.size()];
        cv::Mat query = (cv::Mat_<float>(1, 2) << float(n.x), float(n.y));
        // Lifting the limit on visited leaves makes the search exact; with a limit FLANN may
        // return approximate neighbours.
        tree.knnSearch(query, indices, dists, 36, cv::flann::SearchParams(cvflann::FLANN_CHECKS_UNLIMITED));
        benchmark::DoNotOptimize(indices.data);
    }
}
BENCHMARK(BM_FlannKdTreeExactQuery)->Unit(benchmark::kNanosecond);

} // namespace

BENCHMARK_MAIN();
