#pragma once

#include "fitting/ransac.h"
#include "surface/Plane.h"

#include <Eigen/Core>

#include <vector>

namespace corv::flatearth {

// The plane estimator of the robust fit: three points, refused when nearly collinear; a fit is
// kept only when the points spread in two directions and lie flat.
struct PlaneModel {
    using Sample = Eigen::Vector3d;
    static constexpr std::size_t kSampleSize = 3;

    Eigen::Vector3d normal{0.0, 0.0, 1.0};
    double distance = 1e10;

    void minimalFit(const std::array<Sample, kSampleSize>& points);
    void fit(const std::vector<Sample>& points);
    // Inliers are at most `threshold` from the plane; the error is the root of their summed squares.
    fitting::Score score(const std::vector<Sample>& points, double threshold, std::vector<bool>& mask) const;
    std::vector<std::uint64_t> inlierIndices(const std::vector<Sample>& points, double threshold) const;
    bool isValidSample(const std::vector<Sample>& points, const std::vector<std::uint64_t>& accepted,
                       std::uint64_t candidate) const;
};

// A robust plane through the points (e.g. the camera centres) with a unit normal whose z is not
// negative; false (plane untouched) when none is found. Repeatable for equal input.
bool fitGroundPlane(const std::vector<Eigen::Vector3d>& points, double threshold, surface::Plane& plane);
// The pipeline's ground-plane estimation calls the same robust fit by this name.
inline bool fitPlaneRansac(const std::vector<Eigen::Vector3d>& points, double threshold, surface::Plane& plane)
{
    return fitGroundPlane(points, threshold, plane);
}

// One physically possible split of a calibrated homography: the second camera's rotation, the
// translation over the plane distance, and the plane normal in the first camera's frame.
struct HomographySolution {
    Eigen::Matrix3d rotation = Eigen::Matrix3d::Identity();
    Eigen::Vector3d translation = Eigen::Vector3d::Zero();
    Eigen::Vector3d normal = Eigen::Vector3d::Zero();
};

// The decompositions whose normal faces the first camera (n . z > 0) and whose plane lies in front
// of both views ((R n) . (H z) > 0), in the decomposition's order. A pure rotation has none.
std::vector<HomographySolution> decomposeHomography(const Eigen::Matrix3d& calibrated);

// The solution whose rotation is nearest (by angle) to the reference; the first on ties. The list
// must not be empty.
const HomographySolution& closestSolution(const std::vector<HomographySolution>& solutions,
                                          const Eigen::Matrix3d& reference);

// The image points of the first camera intersected with the plane of the homography's solution
// closest to the reference rotation, the plane scaled by the baseline |c2 - c1|. Rays nearly
// parallel to the plane or pointing away from it are skipped.
std::vector<Eigen::Vector3d> pointsOnHomographyPlane(const Eigen::Matrix3d& calibrated, const Eigen::Matrix3d& reference,
                                                     const Eigen::Matrix3d& r1, const Eigen::Vector3d& c1,
                                                     const Eigen::Vector3d& c2, const Eigen::Vector2f& principal,
                                                     double focal, const std::vector<Eigen::Vector2d>& points);

// K2^-1 H K1 with K = [[f, 0, p.x], [0, f, p.y], [0, 0, 1]]: a pixel homography between two images
// as one between their normalised camera coordinates.
Eigen::Matrix3d calibratedHomography(const Eigen::Matrix3d& h, double f1, double f2, const Eigen::Vector2f& p1,
                                     const Eigen::Vector2f& p2);

} // namespace corv::flatearth
