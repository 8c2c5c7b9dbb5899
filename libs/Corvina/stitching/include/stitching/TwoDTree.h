#pragma once

#include "stitching/CameraCandidate.h"

namespace corv::geocamera {
class GeolocatedCamera;
}

#include <Eigen/Core>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace corv::stitching {

// A 2-D point tree with a 64-bit float payload per point. Leaves split at the median of their
// wider axis when they reach 32 points (or a multiple of 32), at once or in build(); the point
// vector of an emptied 32-point leaf is kept for the next new leaf.
class TwoDTree {
public:
    struct Entry {
        Eigen::Vector2d point;
        double payload = 0.0;
    };
    struct Neighbour {
        Entry entry;
        double squaredDistance = 0.0;
    };

    // A node of the tree: the points of its subtree counted and boxed (an empty box holds the
    // largest double for the minima and its negative for the maxima); inner nodes split at
    // splitValue along splitDim, leaves hold the points.
    struct Node {
        std::size_t count = 0;
        int splitDim = kLeaf; // 0: x, 1: y, 2: leaf
        double splitValue = 0.0;
        double minX = std::numeric_limits<double>::max();
        double maxX = -std::numeric_limits<double>::max();
        double minY = std::numeric_limits<double>::max();
        double maxY = -std::numeric_limits<double>::max();
        std::size_t left = 0; // the child of the points below the split value
        std::size_t right = 0;
        std::vector<Entry> points;
        // An empty box and room for at least max(32, reserve) points; the points held stay.
        void resetBounds(std::size_t reserve);
        void widen(const Eigen::Vector2d& p)
        {
            minX = std::min(minX, p.x());
            maxX = std::max(maxX, p.x());
            minY = std::min(minY, p.y());
            maxY = std::max(maxY, p.y());
        }
        void add(const Entry& e)
        {
            widen(e.point);
            points.push_back(e);
        }
    };

    TwoDTree();

    // deferSplit: record a full leaf for build() instead of splitting it now (a split now splits
    // that one leaf).
    void insert(const Eigen::Vector2d& point, double payload, bool deferSplit = false);
    // Splits the recorded leaves, highest index first, and the children of every split until
    // each leaf holds fewer than 32 points or cannot be split.
    void build();
    // The root counts every point of the tree.
    std::size_t size() const { return nodes.front().count; }
    bool empty() const { return size() == 0; }

    // The k nearest points whose squared distance to p is strictly below maxSquaredDistance,
    // nearest first: depth first, the near child before the far one, pruned by the box distance
    // against the limit and the k-th best.
    std::vector<Neighbour> nearestPoints(const Eigen::Vector2d& p, double maxSquaredDistance, std::size_t k) const;
    // The state of those queries, kept between them by one thread: the node stack, the heap of
    // the k best, the sorted answer of the last query and the largest k the heap was set up for.
    struct PointSearch {
        std::vector<std::size_t> stack;
        std::vector<Neighbour> heap;
        std::vector<Neighbour> result;
        std::size_t largestK = 0;
    };
    // The same into `result` (replaced), through the caller's search buffers.
    void nearestPoints(const Eigen::Vector2d& p, double maxSquaredDistance, std::size_t k, PointSearch& search,
                       std::vector<Neighbour>& result) const;
    // The k nearest points within radius (unlimited by default), nearest first.
    std::vector<Neighbour> nearest(const Eigen::Vector2d& p, std::size_t k,
                                   double radius = std::numeric_limits<double>::infinity()) const;
    // A query's working storage, kept by one thread between its queries.
    struct SearchState {
        std::vector<std::pair<double, std::size_t>> open; // nodes still to visit, as a min-heap
    };
    // The same into `found` (replaced), without allocating once the buffers have grown.
    void nearest(const Eigen::Vector2d& p, std::size_t k, double radius, SearchState& state,
                 std::vector<Neighbour>& found) const;

private:
    friend struct TwoDTreeProbe; // the tests' view of the leaves and the root's split
    static constexpr int kLeaf = 2;
    static constexpr std::size_t kLeafSize = 32;
    // Points per leaf, in node order; the root's split (axis 0 = x, 1 = y, value) once it has one.
    std::vector<std::size_t> leafSizes() const;
    std::optional<std::pair<int, double>> rootSplit() const;
    // False when the leaf keeps its points (fewer than 32, one point position, or one side empty).
    bool splitLeaf(std::size_t node);
    // Best-first search for the k nearest points below (strictly, or up to when inclusive) the
    // squared distance limit.
    void search(const Eigen::Vector2d& p, std::size_t k, double squaredLimit, bool inclusive, SearchState& state,
                std::vector<Neighbour>& found) const;
    double boxDistance(const Node& node, const Eigen::Vector2d& p) const;

    std::vector<Node> nodes;
    std::set<std::size_t> pendingSplits;
    // the point vector of the last emptied 32-point leaf, for the next new leaf
    std::vector<Entry> spareStorage;
};

// The k cameras whose ground reference points lie nearest in the plane; any 64-bit camera id.
// The tree's payload is the index into points().
class TwoDTreeCameraFinder {
public:
    struct GroundPoint {
        std::uint64_t cameraId = 0;
        Eigen::Vector2d point;
        const geocamera::GeolocatedCamera* camera = nullptr;
    };
    explicit TwoDTreeCameraFinder(const std::vector<GroundPoint>& points);
    // Squared distances with their camera ids, nearest first.
    TwoDTreeCameraCandidates nearest(const Eigen::Vector2d& ground, std::size_t k) const;
    // One worker's query state over the shared finder: its buffers outlive the queries.
    struct Search {
        TwoDTree::SearchState state;
        std::vector<TwoDTree::Neighbour> found;
    };
    void nearest(const Eigen::Vector2d& ground, std::size_t k, Search& search,
                        TwoDTreeCameraCandidates& cameras) const;
    const TwoDTree& tree() const { return tree_; }
    const std::vector<GroundPoint>& points() const { return points_; }

private:
    std::vector<GroundPoint> points_;
    TwoDTree tree_;
};

} // namespace corv::stitching
