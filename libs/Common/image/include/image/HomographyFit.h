#pragma once

#include <Eigen/Core>

#include <vector>

namespace corv {

// One correspondence: target is proportional to H * (source, 1).
struct HomographyPointPair {
    Eigen::Vector2d source;
    Eigen::Vector2d target;
};

// A fitted plane-to-plane transform with its inverse; identity by default.
struct HomographyTransform {
    Eigen::Matrix3d matrix = Eigen::Matrix3d::Identity();
    Eigen::Matrix3d inverse = Eigen::Matrix3d::Identity();
};
using HomographyModel = HomographyTransform;

// Normalised DLT over at least four pairs (order does not matter), H22 scaled to 1. False, with
// the output untouched, for fewer than four pairs and for degenerate sets (coincident or
// collinear points) whose H would not be finite or invertible.
bool estimateHomography(const std::vector<HomographyPointPair>& pairs, HomographyTransform& transform);
bool estimateHomography(const std::vector<HomographyPointPair>& pairs, Eigen::Matrix3d& matrix);

// The same for correspondence records with members x1, y1 (source) and x2, y2 (target).
template <class Pair>
    requires requires(const Pair& p) { p.x1 + p.y1 + p.x2 + p.y2; }
bool estimateHomography(const std::vector<Pair>& pairs, HomographyTransform& transform)
{
    std::vector<HomographyPointPair> converted;
    converted.reserve(pairs.size());
    for (const auto& p : pairs)
        converted.push_back({{double(p.x1), double(p.y1)}, {double(p.x2), double(p.y2)}});
    return estimateHomography(converted, transform);
}

// Every element divided by the bottom-right one when its magnitude exceeds 1e-5, else identity.
Eigen::Matrix3d normalizeHomography(const Eigen::Matrix3d& matrix);

} // namespace corv
