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

// K2^-1 H K1 with K = [[f, 0, p.x], [0, f, p.y], [0, 0, 1]]: a pixel homography between two images
// as one between their normalised camera coordinates.
Eigen::Matrix3d calibratedHomography(const Eigen::Matrix3d& h, double f1, double f2, const Eigen::Vector2d& p1,
                                     const Eigen::Vector2d& p2);

} // namespace corv::flatearth
