/*
 * Joins the pair lists of two edge payloads and takes over the incoming homography, turning both
 * round when the other was measured in the opposite direction; assign is a shortcut that falls
 * back on merge.
 */
#include "graph/ImageGraph.h"

#include <Eigen/LU>

namespace corv::graph {

Eigen::Matrix3d invertHomography(const Eigen::Matrix3d& homography)
{
    Eigen::Matrix3d inverse = homography.inverse();
    // A homography holds only up to scale, so this division fixes its last element at 1.
    return inverse / inverse(2, 2);
}

void EdgePayload::merge(const EdgePayload& other, bool reversed)
{
    auto append = [reversed](std::vector<IndexPair>& to, const std::vector<IndexPair>& from) {
        to.reserve(to.size() + from.size());
        for (const IndexPair& pair : from)
            to.push_back(reversed ? IndexPair{pair.second, pair.first} : pair);
    };
    append(measurements, other.measurements);
    append(matches, other.matches);
    homography = reversed ? invertHomography(other.homography) : other.homography;
}

void EdgePayload::assign(const EdgePayload& other, bool reversed)
{
    if (!reversed && measurements.empty() && matches.empty()) {
        homography = other.homography;
        measurements = other.measurements;
        matches = other.matches;
        return;
    }
    merge(other, reversed);
}

} // namespace corv::graph
