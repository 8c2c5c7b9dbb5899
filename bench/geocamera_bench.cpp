// Rig alignment: the fused frame of five cameras, the worst case being wide fisheye lenses whose
// border pixels lie outside the reference plane and are walked towards the centre.
#include "bundle/CameraProjection.h"
#include "cameralens/conversion.h"
#include "geocamera/GeolocatedCamera.h"
#include "geocamera/RigManager.h"

#include <benchmark/benchmark.h>

using namespace corv;

namespace {

// The hash also picks the band type, 1 + hash, so cameras 0 to 4 carry the distinct band types 1
// to 5.
rig::RigCamera makeCamera(uint64_t hash, bool fisheye, int64_t cols, int64_t rows)
{
    rig::RigCamera c;
    kwarel::SensorParameters parameters;
    if (fisheye) {
        kwarel::camera::FisheyeParameters f;
        f.polynomial = {0, 1, -0.02, 0.01};
        // Both values come from the one expression: 4000 / 2.2, about 1818 pixels for the wide
        // case.
        f.c = f.f = cols / 2.2;
        f.cx = cols / 2.0;
        f.cy = rows / 2.0;
        parameters = f;
    } else {
        kwarel::camera::PerspectiveParameters p;
        p.numberOfDistortionParameters = 5;
        p.focal = cols * 1.1;
        p.cx = cols / 2.0;
        p.cy = rows / 2.0;
        p.k1 = -0.05;
        parameters = p;
    }
    std::tie(c.kind, c.internals) = cameralens::toInternals(parameters);
    c.hash = hash;
    c.rows = rows;
    c.cols = cols;
    c.bands = {image::BandInfo(static_cast<image::BandType>(1 + hash), 0, 0)};
    return c;
}

void alignRig(benchmark::State& state, bool fisheye, int64_t cols, int64_t rows)
{
    for (auto _ : state) {
        // The rig is built with the timer paused and dropped after each pass, so the figure covers
        // alignRig alone, on a manager that has aligned nothing before.
        state.PauseTiming();
        geocamera::RigManager manager;
        std::vector<rig::RigCamera> cameras;
        std::vector<Eigen::Matrix3d> relatives;
        for (uint64_t i = 0; i < 5; ++i) {
            cameras.push_back(makeCamera(i, fisheye, cols, rows));
            // Camera 0 gets the angles (0, 0, 0.002) and camera 4 gets (0.04, -0.02, 0.002), so
            // the views differ slightly from one another.
            relatives.push_back(geocamera::rigRelativeRotationMatrix(0.01 * double(i), -0.005 * double(i), 0.002));
        }
        // Both vectors are moved from here, which is why they are filled again in every pass.
        const auto id = *manager.addRig(std::move(cameras), std::move(relatives), 0);
        // One translation per camera: the count must follow the five of the loop above.
        std::vector<Eigen::Vector3d> translations(5, Eigen::Vector3d(0.01, 0, 0));
        state.ResumeTiming();
        benchmark::DoNotOptimize(manager.alignRig(id, translations));
    }
}

void alignPerspective(benchmark::State& state) { alignRig(state, false, 1280, 960); }
void alignFisheyeWorstCase(benchmark::State& state) { alignRig(state, true, 4000, 3000); }
BENCHMARK(alignPerspective)->Unit(benchmark::kMillisecond);
BENCHMARK(alignFisheyeWorstCase)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
