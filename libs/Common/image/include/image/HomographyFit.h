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

// Normalised DLT over at least four pairs (order does not matter), H22 scaled to 1. False, with
// the output untouched, for fewer than four pairs and for degenerate sets (coincident or
// collinear points) whose H would not be finite or invertible: answered true, such a matrix
// would be used as the map overlay's or the task-file export's transform.
bool estimateHomography(const std::vector<HomographyPointPair>& pairs, HomographyTransform& transform);
bool estimateHomography(const std::vector<HomographyPointPair>& pairs, Eigen::Matrix3d& matrix);

// Every element divided by the bottom-right one when its magnitude exceeds 1e-5, else identity.
Eigen::Matrix3d normalizeHomography(const Eigen::Matrix3d& matrix);

} // namespace corv
