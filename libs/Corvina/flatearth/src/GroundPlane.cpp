/*
 * Estimates planes in two independent ways. fitGroundPlane runs a RANSAC loop over PlaneModel,
 * whose two fit methods end in the same SVD routine and store the normal and distance that score
 * and inlierIndices then read. pointsOnHomographyPlane instead splits a homography with
 * decomposeHomography, picks one candidate with closestSolution, scales it by the known baseline
 * and intersects image rays with it.
 */
#include "flatearth/GroundPlane.h"

#include <Eigen/Geometry>
#include <Eigen/LU>
#include <opencv2/calib3d.hpp>
#include <opencv2/core/eigen.hpp>
#include <Eigen/SVD>

#include <cmath>
#include <limits>
#include <random>

namespace corv::flatearth {
namespace {

// Least-squares plane through the centroid of the points. On fewer than three points or a refused
// shape the outputs keep their former values, so a model that was never fitted still holds its
// default distance of 1e10.
template <class Points>
void fitPlane(const Points& points, Eigen::Vector3d& normal, double& distance)
{
    const auto n = static_cast<Eigen::Index>(points.size());
    if (n < 3)
        return;
    Eigen::Vector3d centroid = Eigen::Vector3d::Zero();
    for (const auto& p : points)
        centroid += p;
    centroid /= static_cast<double>(n);
    Eigen::Matrix3Xd a(3, n);
    for (Eigen::Index i = 0; i < n; ++i)
        a.col(i) = points[static_cast<std::size_t>(i)] - centroid;
    // The columns of U are unit directions ordered by falling spread of the centred points, so the
    // third, with the least spread, is the plane normal.
    const Eigen::JacobiSVD<Eigen::Matrix3Xd> svd(a, Eigen::ComputeFullU);
    const auto& s = svd.singularValues();
    // Singular values are roots of summed squares, not averages, so they grow with the number of
    // points. Values 5, 3, 1 pass because 3 > 2; 5, 3, 2 are refused because 3 is not above 4. The
    // negated form refuses NaN as well.
    if (!(s(1) >= 0.1 && s(1) > 2.0 * s(2)))
        return; // not spread in two directions, or not flat
    normal = svd.matrixU().col(2);
    distance = normal.dot(centroid);
    // Negating both sides describes the same plane: normal (0, 0, -1) with distance -5 becomes (0,
    // 0, 1) with 5.
    if (normal.z() < 0.0) {
        normal = -normal;
        distance = -distance;
    }
}

} // namespace

void PlaneModel::minimalFit(const std::array<Sample, kSampleSize>& points) { fitPlane(points, normal, distance); }

void PlaneModel::fit(const std::vector<Sample>& points) { fitPlane(points, normal, distance); }

fitting::Score PlaneModel::score(const std::vector<Sample>& points, double threshold, std::vector<bool>& mask) const
{
    // A mask shorter than the points is left untouched rather than resized; the score is computed
    // either way.
    const bool writeMask = mask.size() >= points.size();
    fitting::Score result{0, 0.0};
    double sum = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // This is a metric distance only because the normal has unit length. Two inliers at 0.3
        // and 0.4 give an error of sqrt(0.09 + 0.16) = 0.5.
        const double e = std::abs(normal.dot(points[i]) - distance);
        const bool inlier = e <= threshold;
        if (writeMask)
            mask[i] = inlier;
        if (inlier) {
            ++result.inliers;
            sum += e * e;
        }
    }
    result.error = std::sqrt(sum);
    return result;
}

std::vector<std::uint64_t> PlaneModel::inlierIndices(const std::vector<Sample>& points, double threshold) const
{
    std::vector<std::uint64_t> out;
    for (std::size_t i = 0; i < points.size(); ++i)
        if (std::abs(normal.dot(points[i]) - distance) <= threshold)
            out.push_back(i);
    return out;
}

bool PlaneModel::isValidSample(const std::vector<Sample>& points, const std::vector<std::uint64_t>& accepted,
                               std::uint64_t candidate) const
{
    if (accepted.size() < 2)
        return true;
    const Eigen::Vector3d u = points[accepted[0]] - points[candidate];
    const Eigen::Vector3d v = points[accepted[0]] - points[accepted[1]];
    // The expression equals |u x v|^2, the squared double area of the triangle, so 1e-6 asks for a
    // cross product of at least 0.001. With u = (-1, 0, 0) and v = (-2, 0, 0) it is 1 * 4 - 2 * 2
    // = 0 and the candidate is refused, as is one equal to the first accepted point.
    return u.squaredNorm() * v.squaredNorm() - u.dot(v) * u.dot(v) >= 1e-6;
}

bool fitGroundPlane(const std::vector<Eigen::Vector3d>& points, double threshold, surface::Plane& plane)
{
    // A local generator with a fixed seed keeps the result independent of earlier calls.
    std::mt19937 generator(0);
    PlaneModel model;
    std::vector<std::uint64_t> inliers;
    if (!fitting::Ransac<PlaneModel>::run(generator, model, points, threshold, inliers,
                                          fitting::RefinementMode::LocalOptimization, false, 0.995, 20, 1500))
        return false;
    plane.normal = model.normal.normalized();
    plane.distance = model.distance;
    return true;
}

std::vector<HomographySolution> decomposeHomography(const Eigen::Matrix3d& calibrated)
{
    cv::Mat h;
    cv::eigen2cv(calibrated, h);
    std::vector<cv::Mat> rotations, translations, normals;
    // The input is already calibrated, hence the identity camera matrix. OpenCV returns several
    // mathematically valid splits, which the test below narrows down.
    cv::decomposeHomographyMat(h, cv::Mat::eye(3, 3, CV_64F), rotations, translations, normals);
    const Eigen::Vector3d hz = calibrated.col(2);
    std::vector<HomographySolution> out;
    for (std::size_t i = 0; i < rotations.size(); ++i) {
        HomographySolution s;
        cv::cv2eigen(rotations[i], s.rotation);
        cv::cv2eigen(translations[i], s.translation);
        cv::cv2eigen(normals[i], s.normal);
        // hz is where the homography sends the first camera's optical axis. For a pure rotation
        // the normal is zero and fails the strict comparison.
        if (s.normal.z() > 0.0 && (s.rotation * s.normal).dot(hz) > 0.0)
            out.push_back(s);
    }
    return out;
}

const HomographySolution& closestSolution(const std::vector<HomographySolution>& solutions,
                                          const Eigen::Matrix3d& reference)
{
    std::size_t best = 0;
    double bestAngle = std::numeric_limits<double>::max();
    for (std::size_t i = 0; i < solutions.size(); ++i) {
        const Eigen::Quaterniond q(Eigen::Matrix3d(solutions[i].rotation * reference.inverse()));
        // q and -q are the same rotation, so |w| selects the shorter turn. A relative turn of 90
        // degrees has |vec| = |w| = 0.7071, giving pi / 2.
        double angle = std::fmod(2.0 * std::atan2(q.vec().norm(), std::abs(q.w())), 2.0 * M_PI);
        if (angle > M_PI)
            angle = 2.0 * M_PI - angle;
        if (angle < bestAngle) {
            bestAngle = angle;
            best = i;
        }
    }
    return solutions[best];
}

std::vector<Eigen::Vector3d> pointsOnHomographyPlane(const Eigen::Matrix3d& calibrated, const Eigen::Matrix3d& reference,
                                                     const Eigen::Matrix3d& r1, const Eigen::Vector3d& c1,
                                                     const Eigen::Vector3d& c2, const Eigen::Vector2f& principal,
                                                     double focal, const std::vector<Eigen::Vector2d>& points)
{
    std::vector<Eigen::Vector3d> out;
    const auto solutions = decomposeHomography(calibrated);
    if (solutions.empty())
        return out;
    const auto& solution = closestSolution(solutions, reference);
    Eigen::Vector3d n = r1 * solution.normal;
    // The translation is already divided by the plane distance, so baseline over its length
    // recovers that distance: a baseline of 10 and a length of 0.2 give 50.
    const double d = (c2 - c1).norm() / solution.translation.norm();
    double rhs = n.dot(c1) + d;
    if (n.z() < 0.0) {
        n = -n;
        rhs = -rhs;
    }
    for (const auto& q : points) {
        const Eigen::Vector3d ray =
            r1 * Eigen::Vector3d((q.x() - principal.x()) / focal, (q.y() - principal.y()) / focal, 1.0).normalized();
        const double along = n.dot(ray);
        // Both vectors have unit length, so this is a squared cosine; the limit drops rays within
        // about 0.18 degrees of the plane. Skipped rays leave no gap, so output indices need not
        // match those of the input points.
        if (along * along < 1e-5)
            continue;
        const double lambda = (rhs - n.dot(c1)) / along;
        if (lambda < 0.0)
            continue;
        out.push_back(c1 + lambda * ray);
    }
    return out;
}

Eigen::Matrix3d calibratedHomography(const Eigen::Matrix3d& h, double f1, double f2, const Eigen::Vector2f& p1,
                                     const Eigen::Vector2f& p2)
{
    Eigen::Matrix3d k1, k2;
    const Eigen::Vector2d q1 = p1.cast<double>(), q2 = p2.cast<double>();
    k1 << f1, 0, q1.x(), 0, f1, q1.y(), 0, 0, 1;
    k2 << f2, 0, q2.x(), 0, f2, q2.y(), 0, 0, 1;
    // Read from right to left: normalised coordinates to pixels of the first image, across to the
    // second image, and back to normalised coordinates.
    return k2.inverse() * h * k1;
}

} // namespace corv::flatearth
