/*
 * Finds the camera pose relative to a target card and uses it to move between card points and
 * pixels. computeBearings turns pixels into rays, estimatePose gets a first pose from them, and
 * refinePose improves it by minimising the projection error with Ceres. projectReflectArea then
 * maps card areas into the image with a pose. Functions that depend on each point succeeding
 * return an empty list when one fails, so callers have to check for that.
 */
#include "reflectancetarget/TargetPose.h"

#include "PoseCostFunctor.h"

#include "kwarel_calibration_types/CalibCamera.h"
#include "kwarel_calibration_types/ProjectFromCameraParameters.h"

#include <ceres/ceres.h>
#include <opengv/absolute_pose/CentralAbsoluteAdapter.hpp>
#include <opengv/absolute_pose/methods.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace kwarel::reflectancetarget {

camera::CameraParameters cameraRecord(const SensorDescription& sensor, const ShutterModel& shutter, const TargetPose& pose)
{
    camera::CameraParameters record;
    record.sensor = sensor;
    record.shutter = shutter;
    record.position = pose.position;
    record.orientation = pose.angles;
    record.imageId = 0;
    return record;
}

// All or nothing: one pixel without a ray empties the result, because a shorter list would no
// longer line up with the target points. estimatePose rejects the mismatch in size.
Points3 computeBearings(const Points2& imagePoints, const SensorDescription& sensor, const ShutterModel& shutter)
{
    const CalibCamera camera(cameraRecord(sensor, shutter, {}));
    Points3 bearings;
    for (const auto& p : imagePoints) {
        Eigen::Vector3d ray;
        if (!camera.pixelToRay(p, ray)) return {};
        bearings.push_back(ray);
    }
    return bearings;
}

// Turns the check point into the camera frame of each candidate and keeps the one whose direction
// lies closest to the bearing, which must have unit length. An empty list also yields 0, so the
// caller has to exclude it first.
size_t pickP3PSolution(const std::vector<Eigen::Matrix<double, 3, 4>>& candidates, const Eigen::Vector3d& bearing,
                       const Eigen::Vector3d& targetPoint)
{
    size_t best = 0;
    double bestError = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < candidates.size(); ++i) {
        const Eigen::Matrix3d r = candidates[i].leftCols<3>();
        Eigen::Vector3d v = r.transpose() * (targetPoint - candidates[i].col(3));
        if (v.squaredNorm() > 0) v.normalize();
        const double error = (bearing - v).norm();
        if (error < bestError) {
            bestError = error;
            best = i;
        }
    }
    return best;
}

// Three correspondences feed the solver, which can return several poses, and the fourth decides
// between them; hence the minimum of four. Later points are not used here, only in the refinement.
TargetPose estimatePose(const Points3& bearings, const Points3& targetPoints)
{
    if (bearings.size() != targetPoints.size()) throw std::invalid_argument("Point count does not match");
    if (bearings.size() <= 3) throw std::invalid_argument("Not enough correspondences to obtain a pose.");
    // The adapter refers to these two containers instead of copying them, so they must be named
    // objects that live until the solver is done.
    opengv::bearingVectors_t rays(bearings.begin(), bearings.end());
    opengv::points_t points(targetPoints.begin(), targetPoints.end());
    opengv::absolute_pose::CentralAbsoluteAdapter adapter(rays, points);
    const opengv::transformations_t solutions = opengv::absolute_pose::p3p_kneip(adapter, 0, 1, 2);
    // The minimal solver may find no pose; picking from an empty list would read past it (a crash).
    if (solutions.empty()) throw std::runtime_error("No pose solves the first three correspondences");
    std::vector<Eigen::Matrix<double, 3, 4>> candidates(solutions.begin(), solutions.end());
    const auto& chosen = candidates[pickP3PSolution(candidates, bearings[3], targetPoints[3])];
    TargetPose pose;
    pose.position = chosen.col(3);
    // The rotation turns camera rays into card directions: the camera-to-world matrix. Rotation keeps
    // the transposed matrix of the angle formulas, so handing it R is setting the angles from Rᵀ.
    Rotation rotation;
    rotation.fromMatrix(chosen.leftCols<3>());
    rotation.cameraAngles(pose.angles.x(), pose.angles.y(), pose.angles.z());
    return pose;
}

// Keeps only the addresses of both point lists, so they must outlive this object and have equal
// length. The camera is shared, and solve changes its pose.
PoseRefinement::PoseRefinement(const Points2& imagePoints, const Points3& targetPoints, std::shared_ptr<CalibCamera> camera)
    : imagePoints(&imagePoints), targetPoints(&targetPoints), camera(std::move(camera))
{
}

// Derives the scale from the smallest residuals, so that outliers do not inflate it. With four
// points n / 10 is 0 and k is raised to 1: residuals 0.5, 1, 3 and 8 give t = 1, a sum of 1.5 and
// a scale of 2.25. The floor of 0.1 keeps the scale positive for a near-perfect fit.
void PoseRefinement::updateScale()
{
    std::vector<double> residuals;
    for (size_t i = 0; i < targetPoints->size(); ++i) {
        Eigen::Vector2d pixel;
        const bool projected =
            projectToImage(camera->internals(), camera->externals(), (*targetPoints)[i], pixel, false);
        // A point that does not project counts as far off.
        residuals.push_back(projected ? (pixel - (*imagePoints)[i]).norm() : std::numeric_limits<double>::max());
    }
    const size_t n = residuals.size();
    // Without correspondences there is no residual to rank; the scale takes its floor.
    if (n == 0) {
        scale = 0.1;
        return;
    }
    size_t k = std::min(n / 10, n - 1);
    if (k == 0) k = 1;
    // A single correspondence has no rank 1: its one residual is taken (rank 0).
    k = std::min(k, n - 1);
    std::nth_element(residuals.begin(), residuals.begin() + static_cast<long>(k), residuals.end());
    const double t = residuals[k];
    double sum = 0.0;
    for (double r : residuals)
        if (r <= t) sum += r;
    // k is 0 only for a single correspondence; its residual is then divided by 1, not by 0.
    const double mean = sum / static_cast<double>(std::max<size_t>(k, 1));
    scale = std::max(mean * mean, 0.1);
}

// Alternates between fitting the pose at a fixed scale and measuring the scale again at the new
// pose. It ends when the scale moves by less than 1e-5, or after 20 rounds.
TargetPose PoseRefinement::solve()
{
    double block[6];
    std::copy(camera->externals().parameters(), camera->externals().parameters() + 6, block);
    updateScale();
    // Far from any usual scale, so that the first round runs.
    double previous = 1e256;
    int count = 0;
    while (std::abs(previous - scale) >= 1e-5) {
        PoseCostFunctor functor(*imagePoints, *targetPoints, camera, scale, 0.01);
        ceres::Problem::Options problemOptions;
        // The functor lives on the stack; without this setting Ceres would delete it along with
        // the problem.
        problemOptions.cost_function_ownership = ceres::DO_NOT_TAKE_OWNERSHIP;
        ceres::Problem problem(problemOptions);
        problem.AddResidualBlock(&functor, nullptr, block);
        ceres::Solver::Options options;
        options.function_tolerance = 1e-5;
        options.gradient_tolerance = 1e-9;
        options.parameter_tolerance = 1e-7;
        ceres::Solver::Summary summary;
        ceres::Solve(options, &problem, &summary);
        // Ceres only changes block, so the result has to be written to the camera before
        // updateScale projects with it.
        camera->externals().setParameters(block, OptimExtType::PositionAndOrientation, true);
        previous = scale;
        updateScale();
        if (++count >= 20) break;
    }
    TargetPose pose;
    pose.position = camera->externals().position();
    camera->externals().rotation().cameraAngles(pose.angles.x(), pose.angles.y(), pose.angles.z());
    return pose;
}

TargetPose refinePose(const Points2& imagePoints, const Points3& targetPoints, const SensorDescription& sensor,
                      const ShutterModel& shutter, const TargetPose& initial)
{
    auto camera = std::make_shared<CalibCamera>(cameraRecord(sensor, shutter, initial));
    PoseRefinement refinement(imagePoints, targetPoints, camera);
    return refinement.solve();
}

// A corner that does not project empties the polygon, so a partly visible area is never returned
// with missing corners. Coordinates are rounded to the nearest pixel: 12.6 becomes 13.
PixelPolygon projectReflectArea(const SensorDescription& sensor, const ShutterModel& shutter, const Points3& area,
                                const TargetPose& pose)
{
    const auto record = cameraRecord(sensor, shutter, pose);
    PixelPolygon polygon;
    for (const auto& corner : area) {
        const auto pixel = projectFromCameraParameters(record, corner);
        if (!pixel) return {};
        polygon.emplace_back(static_cast<int32_t>(std::round(pixel->x())), static_cast<int32_t>(std::round(pixel->y())));
    }
    return polygon;
}

Points2 bearingsToPixels(const Points3& bearings, const SensorDescription& sensor, const ShutterModel& shutter)
{
    const CalibCamera camera(cameraRecord(sensor, shutter, {}));
    Points2 pixels;
    for (const auto& b : bearings) {
        Eigen::Vector2d pixel;
        // Only the ratios to z count, so bearings need not have unit length, but z must not be
        // zero: (0.1, 0.2, 0.5) becomes (0.2, 0.4).
        camera.internals().normalisedToPixel(Eigen::Vector2d(b.x() / b.z(), b.y() / b.z()), pixel);
        pixels.push_back(pixel);
    }
    return pixels;
}

// Compares the two closed outlines, with the modulo joining the last point to the first. A square
// of side 0.2 seen with sides of 100 pixels gives 0.8 / 400 = 0.002. Points that coincide in the
// image have no outline length and yield nothing.
std::optional<float> metersPerPixel(const Points2& points, const Points3& targetPoints)
{
    if (points.empty() || points.size() != targetPoints.size()) return std::nullopt;
    double l2 = 0.0;
    double l3 = 0.0;
    const size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        l2 += (points[(i + 1) % n] - points[i]).norm();
        l3 += (targetPoints[(i + 1) % n] - targetPoints[i]).norm();
    }
    if (l2 == 0.0) return std::nullopt;
    return static_cast<float>(l3 / l2);
}

} // namespace kwarel::reflectancetarget
