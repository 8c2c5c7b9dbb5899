#include "image/HomographyFit.h"

#include <Eigen/Dense>
#include <Eigen/QR>
#include <Eigen/SVD>

#include <cmath>

namespace corv {
namespace {

// Moves the centroid to the origin and makes the mean distance from it sqrt(2).
Eigen::Matrix3d similarityNormaliser(const std::vector<Eigen::Vector2d>& points)
{
    Eigen::Vector2d centroid = Eigen::Vector2d::Zero();
    for (const auto& p : points)
        centroid += p;
    centroid /= static_cast<double>(points.size());
    double meanDistance = 0.0;
    for (const auto& p : points)
        meanDistance += (p - centroid).norm();
    meanDistance /= static_cast<double>(points.size());
    const double s = std::sqrt(2.0) / meanDistance;
    Eigen::Matrix3d t;
    t << s, 0, -s * centroid.x(), 0, s, -s * centroid.y(), 0, 0, 1;
    return t;
}

Eigen::Matrix3d inverseOfSimilarity(const Eigen::Matrix3d& t)
{
    const Eigen::Matrix2d linear = t.topLeftCorner<2, 2>().inverse();
    Eigen::Matrix3d inv = Eigen::Matrix3d::Identity();
    inv.topLeftCorner<2, 2>() = linear;
    inv.topRightCorner<2, 1>() = -linear * t.topRightCorner<2, 1>();
    return inv;
}

Eigen::Matrix3d adjugateInverse(const Eigen::Matrix3d& m, double det)
{
    Eigen::Matrix3d adj;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            const int r0 = (c + 1) % 3, r1 = (c + 2) % 3, c0 = (r + 1) % 3, c1 = (r + 2) % 3;
            adj(r, c) = m(r0, c0) * m(r1, c1) - m(r0, c1) * m(r1, c0);
        }
    return adj / det;
}

// Relative size below which a singular value counts as zero: the normalised design matrix
// has entries of order 1, so this only catches exact or near-exact degeneracy.
constexpr double rankTolerance = 1e-10;

} // namespace

bool estimateHomography(const std::vector<HomographyPointPair>& pairs, HomographyTransform& transform)
{
    const std::size_t n = pairs.size();
    if (n < 4)
        return false;
    std::vector<Eigen::Vector2d> sources, targets;
    sources.reserve(n);
    targets.reserve(n);
    for (const auto& p : pairs) {
        sources.push_back(p.source);
        targets.push_back(p.target);
    }
    const Eigen::Matrix3d t1 = similarityNormaliser(sources);
    const Eigen::Matrix3d t2 = similarityNormaliser(targets);
    if (!t1.allFinite() || !t2.allFinite())
        return false;

    Eigen::MatrixXd a(2 * n, 9);
    for (std::size_t i = 0; i < n; ++i) {
        const Eigen::Vector3d p = t1 * Eigen::Vector3d(sources[i].x(), sources[i].y(), 1.0);
        const Eigen::Vector3d q = t2 * Eigen::Vector3d(targets[i].x(), targets[i].y(), 1.0);
        const double u = p.x(), v = p.y(), x = q.x(), y = q.y();
        const auto r = static_cast<Eigen::Index>(2 * i);
        a.row(r) << 0, 0, 0, -u, -v, -1, y * u, y * v, y;
        a.row(r + 1) << u, v, 1, 0, 0, 0, -x * u, -x * v, -x;
    }
    // Two-sided Jacobi SVD (column-pivoting QR preconditioning). With exactly four pairs A is
    // 8 x 9 and a thin V would lack the null vector: the full V is asked for then.
    const Eigen::JacobiSVD<Eigen::MatrixXd> svd(a, n == 4 ? Eigen::ComputeFullV : Eigen::ComputeThinV);
    Eigen::Matrix<double, 9, 1> singular = Eigen::Matrix<double, 9, 1>::Zero();
    singular.head(svd.singularValues().size()) = svd.singularValues();
    const Eigen::Matrix<double, 9, 1> h = svd.matrixV().col(8);
    // Coincident or collinear points leave no unique solution, and equal points make the
    // normalisers infinite: such a fit would be answered true with a non-finite or arbitrary
    // matrix that the map overlay and the task-file export would use as their transform. It is
    // refused instead. A usable fit leaves a one-dimensional null space: the eighth singular
    // value must not vanish.
    if (!(singular(7) > rankTolerance * singular(0)))
        return false;

    Eigen::Matrix3d hn;
    hn << h(0), h(1), h(2), h(3), h(4), h(5), h(6), h(7), h(8);
    if (!(std::abs(hn.determinant()) > rankTolerance))
        return false;
    Eigen::Matrix3d hm = inverseOfSimilarity(t2) * hn * t1;
    hm /= hm(2, 2);
    const double det = hm.determinant();
    if (!hm.allFinite() || !std::isfinite(det) || det == 0.0)
        return false;
    const Eigen::Matrix3d inverse = adjugateInverse(hm, det);
    if (!inverse.allFinite())
        return false;
    transform.matrix = hm;
    transform.inverse = inverse;
    return true;
}

bool estimateHomography(const std::vector<HomographyPointPair>& pairs, Eigen::Matrix3d& matrix)
{
    HomographyTransform transform;
    if (!estimateHomography(pairs, transform))
        return false;
    matrix = transform.matrix;
    return true;
}

Eigen::Matrix3d normalizeHomography(const Eigen::Matrix3d& m)
{
    if (std::abs(m(2, 2)) > 1e-5)
        return m / m(2, 2);
    return Eigen::Matrix3d::Identity();
}

} // namespace corv
