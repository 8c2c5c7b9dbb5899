#pragma once

#include "features/BinaryFeatures.h"
#include "fitting/ransac.h"
#include "image/HomographyFit.h"

#include <Eigen/Core>

#include <cstdint>
#include <utility>
#include <vector>

namespace corv::fitting {

// A feature position in the first image and the matched position in the second.
struct PointPair {
    double x1 = 0.0;
    double y1 = 0.0;
    double x2 = 0.0;
    double y2 = 0.0;
};

} // namespace corv::fitting

namespace corv::pipeline {

struct Match; // pipeline/FeatureMatcher.h

// |pi(H (x1, y1, 1)) - (x2, y2)|^2 + |pi(H^-1 (x2, y2, 1)) - (x1, y1)|^2, squared pixels.
inline double symmetricTransferError(const HomographyTransform& h, const fitting::PointPair& pair)
{
    // Written out (it runs for every pair of every hypothesis): the forward and the backward
    // projection, each divided by its third coordinate.
    const Eigen::Matrix3d& f = h.matrix;
    const Eigen::Matrix3d& b = h.inverse;
    const double fw = f(2, 0) * pair.x1 + f(2, 1) * pair.y1 + f(2, 2);
    const double fx = (f(0, 0) * pair.x1 + f(0, 1) * pair.y1 + f(0, 2)) / fw - pair.x2;
    const double fy = (f(1, 0) * pair.x1 + f(1, 1) * pair.y1 + f(1, 2)) / fw - pair.y2;
    const double bw = b(2, 0) * pair.x2 + b(2, 1) * pair.y2 + b(2, 2);
    const double bx = (b(0, 0) * pair.x2 + b(0, 1) * pair.y2 + b(0, 2)) / bw - pair.x1;
    const double by = (b(1, 0) * pair.x2 + b(1, 1) * pair.y2 + b(1, 2)) / bw - pair.y1;
    return (fx * fx + fy * fy) + (bx * bx + by * by);
}

// The point-pair homography as a robust-fitting model: H maps the first image onto the second.
struct HomographyModel {
    using Sample = fitting::PointPair;
    static constexpr std::size_t kSampleSize = 4;

    HomographyTransform transform; // identity by default

    // The normalised direct linear transform on exactly four pairs; always leaves a model.
    void minimalFit(const std::array<Sample, kSampleSize>& samples);
    // estimateHomography on all pairs; fewer than four leave the model alone.
    void fit(const std::vector<Sample>& samples);
    // Inliers have an error at most threshold^2; the error is the mean of their squared errors.
    fitting::Score score(const std::vector<Sample>& samples, double threshold, std::vector<bool>& mask) const;
    std::vector<std::uint64_t> inlierIndices(const std::vector<Sample>& samples, double threshold) const;
    // Refuses a candidate nearly coincident with an accepted pair, or collinear with two of them,
    // in either image.
    bool isValidSample(const std::vector<Sample>& samples, const std::vector<std::uint64_t>& accepted,
                       std::uint64_t candidate) const;
};

// The planar position of a graph node and the key of its camera model; nodes with equal keys form
// one group.
struct PlanarNode {
    double x = 0.0;
    double y = 0.0;
    std::uint64_t cameraModel = 0;
};

// Candidate neighbours per node (index = node index), from the planar positions alone: within the
// node's camera group up to the nearest nodes in distinct directions, then links into the other
// groups. Lists may hold repeats.
std::vector<std::vector<std::uint64_t>> computeNeighbours(const std::vector<PlanarNode>& nodes,
                                                          std::size_t threadCount);

// What the pair relation reads of a node.
struct RelationNode {
    const std::vector<features::BinaryFeature>* features = nullptr;
    // Positional uncertainty per feature in pixels; empty: the feature's detection scale.
    const std::vector<float>* uncertainties = nullptr;
    float focalLength = 1.0f;
    float halfWidth = 0.0f;
    float halfHeight = 0.0f;
};

struct PairRelation {
    Eigen::Matrix3d homography = Eigen::Matrix3d::Identity(); // normalised camera coordinates A -> B
    std::vector<std::pair<std::uint64_t, std::uint64_t>> inlierMatches;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> matches;
};

// The relation from matches already sorted by increasing descriptor distance: false (relation
// untouched) with fewer than 10; otherwise a PROSAC homography with local optimisation at three
// times the mean uncertainty, identity with no inliers when it fails or finds fewer than 20.
bool estimatePairRelation(const std::vector<features::BinaryFeatureMatch>& matches, const RelationNode& a,
                          const RelationNode& b, PairRelation& relation);
bool estimatePairRelation(const std::vector<Match>& matches, const RelationNode& a, const RelationNode& b,
                          PairRelation& relation);

// Matches A's features against B's (ratio 0.75) with the given matcher, then the above.
template <class Matcher>
    requires requires(Matcher& m, const std::vector<features::BinaryFeature>& f) { m.match(f, f, 0.75); }
bool estimatePairRelation(Matcher& matcher, const RelationNode& a, const RelationNode& b, PairRelation& relation)
{
    return estimatePairRelation(matcher.match(*a.features, *b.features, 0.75), a, b, relation);
}

} // namespace corv::pipeline
