// Camera projection beside OpenCV's, and the mesh bundle's face costs with automatic derivatives
// beside central numeric differences of the same functor.
#include "bundle/CameraProjection.h"
#include "bundle/Mesh.h"
#include "rollingGround.h"
#include "bundle/meshBundleFunctors.h"

#include <CGAL/AABB_traits.h>
#include <CGAL/AABB_tree.h>
#include <CGAL/AABB_triangle_primitive.h>
#include <CGAL/Simple_cartesian.h>
#include <Eigen/Geometry>
#include <benchmark/benchmark.h>
#include <ceres/autodiff_cost_function.h>
#include <ceres/numeric_diff_cost_function.h>
#include <opencv2/calib3d.hpp>

#include <random>
#include <vector>

using namespace corv;

namespace {

// 1048576 points, projected once per iteration by each camera model.
constexpr size_t kPoints = 1 << 20;

// Built once from a fixed seed and shared, so every projection benchmark gets the same points. As
// z is 1, x and y are already image-plane coordinates: 0.7 x 2344 = 1641 pixels from the centre at
// most along each axis, before distortion.
const std::vector<cv::Point3d>& points()
{
    static const std::vector<cv::Point3d> cloud = [] {
        std::mt19937 random(1);
        std::uniform_real_distribution<double> spread(-0.7, 0.7);
        std::vector<cv::Point3d> p(kPoints);
        for (auto& x : p) x = {spread(random), spread(random), 1.0};
        return p;
    }();
    return cloud;
}

// The same camera as in projectOpenCv, so the two time the same projection. The radial terms -0.1,
// 0.05 and 0.01, the tangential pair, the focal length and the centre appear there again and must
// be changed in both places.
geocamera::CameraInternals record()
{
    geocamera::CameraInternals in;
    in.radial = {1, 0, -0.1, 0, 0.05, 0, 0.01};
    in.principalPoint = {2000, 1125};
    in.tangential = {0.001, -0.002};
    in.affine = {0, 0};
    in.focalLength = 2344;
    in.aspectRatio = 1;
    return in;
}

// Shared body of the three camera kinds. The sum makes every projected point count towards a
// result that is used; otherwise the compiler could drop the projections.
void projectOurs(benchmark::State& state, geocamera::CameraKind kind)
{
    const auto in = record();
    const auto& p = points();
    for (auto _ : state) {
        Eigen::Vector2d sum = Eigen::Vector2d::Zero();
        for (const auto& x : p) sum += geocamera::projectCameraPoint(kind, in, Eigen::Vector3d(x.x, x.y, x.z));
        benchmark::DoNotOptimize(sum);
    }
    // Lets the library report points per second, which compares directly with the OpenCV versions.
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(kPoints));
}

// Each kind has a function of its own so that it can be registered and filtered by name.
void projectPerspective(benchmark::State& state) { projectOurs(state, geocamera::CameraKind::Perspective); }
void projectFisheye(benchmark::State& state) { projectOurs(state, geocamera::CameraKind::Fisheye); }
void projectSpherical(benchmark::State& state) { projectOurs(state, geocamera::CameraKind::Spherical); }

void projectOpenCv(benchmark::State& state)
{
    const cv::Matx33d k(2344, 0, 2000, 0, 2344, 1125, 0, 0, 1);
    // OpenCV expects the order k1, k2, p1, p2, k3, so the third radial term comes last, behind the
    // two tangential ones.
    const std::vector<double> distortion = {-0.1, 0.05, 0.001, -0.002, 0.01};
    // Declared outside the loop, so its memory is allocated in the first pass and reused
    // afterwards.
    std::vector<cv::Point2d> out;
    for (auto _ : state) {
        // Zero rotation and translation leave the points in the camera frame, where projectOurs
        // also takes them. A point on the axis would land on (2000, 1125).
        cv::projectPoints(points(), cv::Vec3d(0, 0, 0), cv::Vec3d(0, 0, 0), k, distortion, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(kPoints));
}

void projectOpenCvFisheye(benchmark::State& state)
{
    const cv::Matx33d k(2344, 0, 2000, 0, 2344, 1125, 0, 0, 1);
    // Four coefficients of the fisheye model. They are not those of record(), so the times can be
    // compared with projectFisheye but not the projected positions.
    const cv::Vec4d distortion(-0.05, 0.01, 0.001, 0);
    std::vector<cv::Point2d> out;
    for (auto _ : state) {
        cv::fisheye::projectPoints(points(), out, cv::Vec3d(0, 0, 0), cv::Vec3d(0, 0, 0), k, distortion);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(kPoints));
}

// One face measurement between two nadir cameras 13.6 m apart at 40 m.
struct FaceScene {
    corv::graph::NodePayload camera1, camera2;
    // The corners of the face. Their z values are repeated in heights, which is what the cost
    // functions receive as parameters, so the two must agree.
    Eigen::Vector3d vertex[3] = {{-30, -30, 0.2}, {40, -30, -0.3}, {0, 40, 0.5}};
    double heights[3] = {0.2, -0.3, 0.5};
    Eigen::Vector3d u1, u2;
    FaceScene()
    {
        // Eigen stores a quaternion as x, y, z, w, so this is a half turn about the x axis. It
        // flips y and z, which puts the ground 40 m below into the positive z direction in front
        // of the camera.
        camera1.rotation.coeffs() = camera2.rotation.coeffs() = Eigen::Vector4d(1, 0, 0, 0);
        camera1.position = {0, 0, 40};
        camera2.position = {13.6, 0.4, 40.2};
        // The point lies within the triangle in plan, at height 0.1, where the face itself is at
        // about 0.2245 x 0.2 - 0.3184 x 0.3 + 0.4571 x 0.5 = 0.18. With the small shift added to
        // u1, the measurement does not fit the face exactly.
        const Eigen::Vector3d ground(6, 2, 0.1);
        u1 = (geocamera::toCameraFrame(ground, camera1.position, camera1.rotation.coeffs()) + Eigen::Vector3d(0.001, 0, 0)).normalized();
        u2 = geocamera::toCameraFrame(ground, camera2.position, camera2.rotation.coeffs()).normalized();
    }
};

// Times one call for residuals and all derivatives. The blocks must come in the order of the
// cost's template sizes, and residuals must equal its residual count and be no more than 4, the
// length of r.
template <typename Cost>
void evaluate(benchmark::State& state, const Cost& cost, std::vector<double*> blocks, int residuals)
{
    std::vector<std::vector<double>> storage;
    std::vector<double*> jacobians;
    // One matrix per block, residuals by block size: with 4 residuals a rotation needs 16 numbers,
    // a position 12 and a height 4. The vectors must stay alive during the loop, as jacobians
    // holds plain pointers into them.
    for (const int size : cost.parameter_block_sizes()) storage.emplace_back(size_t(residuals * size));
    for (auto& j : storage) jacobians.push_back(j.data());
    double r[4];
    for (auto _ : state) {
        // Passing a pointer for each block requests its derivatives; with null pointers the
        // residuals alone would be computed.
        benchmark::DoNotOptimize(cost.Evaluate(blocks.data(), r, jacobians.data()));
        // Makes the compiler treat the written residuals and matrices as read, so the writes are
        // kept.
        benchmark::ClobberMemory();
    }
}

void pixelErrorAutomatic(benchmark::State& state)
{
    FaceScene s;
    bundle::PixelError functor(2344, 2344, s.u1, s.u2, &s.vertex[0], &s.vertex[1], &s.vertex[2]);
    // The first 4 is the number of residuals; then come two rotations, two positions and three
    // heights. The functor is a local variable, so the cost must not delete it.
    ceres::AutoDiffCostFunction<bundle::PixelError, 4, 4, 4, 3, 3, 1, 1, 1> cost(&functor, ceres::DO_NOT_TAKE_OWNERSHIP);
    evaluate(state, cost, {s.camera1.rotation.coeffs().data(), s.camera2.rotation.coeffs().data(), s.camera1.position.data(),
                           s.camera2.position.data(), s.heights, s.heights + 1, s.heights + 2}, 4);
}

void pixelErrorNumeric(benchmark::State& state)
{
    FaceScene s;
    bundle::PixelError functor(2344, 2344, s.u1, s.u2, &s.vertex[0], &s.vertex[1], &s.vertex[2]);
    // Central differences run the functor twice for each of the 4 + 4 + 3 + 3 + 1 + 1 + 1 = 17
    // parameters, so 34 times for the derivatives. The automatic version carries derivatives along
    // with the values instead.
    ceres::NumericDiffCostFunction<bundle::PixelError, ceres::CENTRAL, 4, 4, 4, 3, 3, 1, 1, 1> cost(
        &functor, ceres::DO_NOT_TAKE_OWNERSHIP);
    evaluate(state, cost, {s.camera1.rotation.coeffs().data(), s.camera2.rotation.coeffs().data(), s.camera1.position.data(),
                           s.camera2.position.data(), s.heights, s.heights + 1, s.heights + 2}, 4);
}

void fixedLocationAutomatic(benchmark::State& state)
{
    FaceScene s;
    // The functor gets the cameras themselves, and their positions are not among the parameter
    // blocks. That leaves 4 + 4 + 1 + 1 + 1 = 11 parameters.
    bundle::FixedLocationPixelError functor(&s.camera1, &s.camera2, 2344, 2344, s.u1, s.u2, &s.vertex[0], &s.vertex[1],
                                            &s.vertex[2]);
    ceres::AutoDiffCostFunction<bundle::FixedLocationPixelError, 4, 4, 4, 1, 1, 1> cost(&functor,
                                                                                       ceres::DO_NOT_TAKE_OWNERSHIP);
    evaluate(state, cost, {s.camera1.rotation.coeffs().data(), s.camera2.rotation.coeffs().data(), s.heights, s.heights + 1, s.heights + 2}, 4);
}

void fixedLocationNumeric(benchmark::State& state)
{
    FaceScene s;
    bundle::FixedLocationPixelError functor(&s.camera1, &s.camera2, 2344, 2344, s.u1, s.u2, &s.vertex[0], &s.vertex[1],
                                            &s.vertex[2]);
    // With 11 parameters, central differences take 22 runs of the functor for the derivatives,
    // against 34 when the positions vary as well.
    ceres::NumericDiffCostFunction<bundle::FixedLocationPixelError, ceres::CENTRAL, 4, 4, 4, 1, 1, 1> cost(
        &functor, ceres::DO_NOT_TAKE_OWNERSHIP);
    evaluate(state, cost, {s.camera1.rotation.coeffs().data(), s.camera2.rotation.coeffs().data(), s.heights, s.heights + 1, s.heights + 2}, 4);
}

// A thousand rays from height 40, the same for both intersection benchmarks because the seed is
// fixed. Origins keep 1 unit away from the edges of a square of 10 x n: for n = 7 they lie between
// 1 and 69. Directions are not unit length, and a tilt of 0.3 moves a ray 12 units sideways over a
// drop of 40.
std::vector<surface::Ray> downwardRays(int n)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> over(1, 10.0 * n - 1), tilt(-0.3, 0.3);
    std::vector<surface::Ray> rays(1000);
    for (auto& ray : rays) {
        ray.origin = {over(random), over(random), 40};
        ray.direction = {tilt(random), tilt(random), -1};
    }
    return rays;
}

void closestIntersectionOurs(benchmark::State& state)
{
    const int n = int(state.range(0));
    // Built ahead of the loop, so making the mesh is not timed.
    const auto mesh = rollingGround(n);
    const auto rays = downwardRays(n);
    for (auto _ : state)
        for (const auto& ray : rays) benchmark::DoNotOptimize(mesh.closestIntersection(ray));
    // One iteration is a batch of 1000 rays, so the rate reported is rays per second.
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(rays.size()));
    state.counters["faces"] = double(mesh.faces().size());
}

// CGAL's AABB tree over the same faces, the tree build included in every batch of rays.
void closestIntersectionCgal(benchmark::State& state)
{
    using Kernel = CGAL::Simple_cartesian<double>;
    using Triangles = std::vector<Kernel::Triangle_3>;
    using Tree = CGAL::AABB_tree<CGAL::AABB_traits<Kernel, CGAL::AABB_triangle_primitive<Kernel, Triangles::const_iterator>>>;
    const int n = int(state.range(0));
    const auto mesh = rollingGround(n);
    const auto rays = downwardRays(n);
    // The tree's primitives keep iterators into this vector, so it must be filled before the tree
    // is made and not change while the tree is in use.
    Triangles triangles;
    for (const auto& [id, face] : mesh.faces()) {
        const auto c = mesh.faceCorners(id);
        triangles.emplace_back(Kernel::Point_3(c[0].x(), c[0].y(), c[0].z()), Kernel::Point_3(c[1].x(), c[1].y(), c[1].z()),
                               Kernel::Point_3(c[2].x(), c[2].y(), c[2].z()));
    }
    for (auto _ : state) {
        // CGAL defers the actual build to the first query, so the first ray of each batch bears
        // that cost.
        Tree tree(triangles.begin(), triangles.end());
        // first_intersection returns the hit nearest to the ray's origin, the counterpart of
        // closestIntersection.
        for (const auto& ray : rays)
            benchmark::DoNotOptimize(tree.first_intersection(Kernel::Ray_3(
                Kernel::Point_3(ray.origin.x(), ray.origin.y(), ray.origin.z()),
                Kernel::Vector_3(ray.direction.x(), ray.direction.y(), ray.direction.z()))));
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(rays.size()));
    state.counters["faces"] = double(triangles.size());
}

} // namespace

// 7, 22 and 71 cells a side: about 100, 1,000 and 10,000 faces.
BENCHMARK(closestIntersectionOurs)->Arg(7)->Arg(22)->Arg(71)->Unit(benchmark::kMicrosecond);
// The arguments must match those of the registration above, or the two would be timed on meshes of
// different size.
BENCHMARK(closestIntersectionCgal)->Arg(7)->Arg(22)->Arg(71)->Unit(benchmark::kMicrosecond);
BENCHMARK(projectPerspective)->Unit(benchmark::kMillisecond);
BENCHMARK(projectOpenCv)->Unit(benchmark::kMillisecond);
BENCHMARK(projectFisheye)->Unit(benchmark::kMillisecond);
BENCHMARK(projectOpenCvFisheye)->Unit(benchmark::kMillisecond);
BENCHMARK(projectSpherical)->Unit(benchmark::kMillisecond);
// These four keep the default unit, nanoseconds, as an iteration is a single evaluation and not a
// batch.
BENCHMARK(pixelErrorAutomatic);
BENCHMARK(pixelErrorNumeric);
BENCHMARK(fixedLocationAutomatic);
BENCHMARK(fixedLocationNumeric);

// Expands to a main() that parses the flags and runs what is registered above.
BENCHMARK_MAIN();
