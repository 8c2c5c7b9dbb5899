/*
 * Answers nearest-neighbour queries over 2D points by cutting the plane into boxes and skipping
 * those that cannot hold a closer point. Inserting walks from the root to a leaf, widening each
 * box and raising each count on the way, and a leaf that fills up is split at once or queued for
 * later. A query walks the same nodes with an explicit stack and collects candidates in a bounded
 * heap. Nodes live in one vector and refer to each other by index, so growth of that vector does
 * not break the links. Queued splits affect speed, not results, since an oversized leaf is simply
 * scanned in full.
 */
#pragma once

#include <Eigen/Core>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <utility>
#include <vector>

namespace corv::pipeline {

// A two-dimensional k-d tree with leaf buckets of B points, each point carrying a 64-bit payload.
// Built once (insert, then finishSplits when splits were deferred), then queried through
// per-thread searchers; the index itself is never changed while it is queried.
template <std::size_t B>
class PointIndex {
public:
    static constexpr double kNoBound = std::numeric_limits<double>::max();

    struct Point {
        double x = 0.0;
        double y = 0.0;
        std::uint64_t payload = 0;
    };

    struct Node {
        std::uint64_t count = 0;
        std::int64_t axis = 2; // 0 split on x, 1 on y, 2 leaf
        double split = 0.0;
        // Starts inverted, so the first extend sets both ends of each axis to that point.
        double minX = kNoBound, maxX = -kNoBound, minY = kNoBound, maxY = -kNoBound;
        // Child indices into nodes_, meaningful only once axis is 0 or 1; index 0 is the root and
        // is never a child.
        std::uint64_t left = 0;
        std::uint64_t right = 0;
        // Filled in leaves only; a successful split empties it, while count keeps covering the
        // whole subtree.
        std::vector<Point> points;

        void extend(double x, double y)
        {
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
        bool leaf() const { return axis == 2; }
    };

    PointIndex()
    {
        // The root leaf exists from the start, so size() and the descent from index 0 also work on
        // an empty index.
        nodes_.emplace_back();
        nodes_.front().points.reserve(B);
    }

    void insert(double x, double y, std::uint64_t payload, bool splitNow)
    {
        std::uint64_t at = 0;
        while (!nodes_[at].leaf()) {
            Node& node = nodes_[at];
            node.extend(x, y);
            ++node.count;
            // A coordinate equal to the split goes right; split() distributes points by the same
            // strict comparison, and the two must agree.
            at = node.split > (node.axis == 0 ? x : y) ? node.left : node.right;
        }
        Node& leaf = nodes_[at];
        leaf.extend(x, y);
        ++leaf.count;
        leaf.points.push_back({x, y, payload});
        // Retried at multiples of B only, so a leaf of coinciding points does not pay for a failed
        // split on every insert: with B = 4 it tries at 4, 8, 12. The reference `leaf` may dangle
        // after split(), which can reallocate nodes_.
        if (leaf.count >= B && leaf.count % B == 0) {
            if (splitNow)
                split(at);
            else
                waiting_.insert(at);
        }
    }

    void finishSplits()
    {
        std::vector<std::uint64_t> stack(waiting_.begin(), waiting_.end());
        waiting_.clear();
        while (!stack.empty()) {
            const std::uint64_t at = stack.back();
            stack.pop_back();
            // Children are examined again because a leaf that grew while waiting can need several
            // rounds: with B = 4, 16 distinct values part into 9 and 7. This ends because a
            // successful split leaves both sides non-empty, hence smaller.
            if (nodes_[at].leaf() && nodes_[at].points.size() >= B && split(at)) {
                stack.push_back(nodes_[at].left);
                stack.push_back(nodes_[at].right);
            }
        }
    }

    // Queries of one thread; the result lives until the next query.
    class Searcher {
    public:
        explicit Searcher(const PointIndex& index) : index_(index) {}

        // The k nearest points whose squared distance is strictly below `bound` (a squared
        // distance), as (squared distance, payload) in ascending distance.
        const std::vector<std::pair<double, std::uint64_t>>& query(const Eigen::Vector2d& point, double bound,
                                                                   std::size_t k)
        {
            const double x = point.x(), y = point.y();
            heap_.clear();
            result_.clear();
            const std::uint64_t total = index_.size();
            // Only a capacity hint for the stack: B = 16 and 1600 points give log2(101) * 1.5 =
            // 9.98, so 9 + 1 = 10.
            const auto depth = static_cast<std::size_t>(1.5 * std::log2(static_cast<double>(total / B + 1))) + 1;
            stack_.reserve(depth);
            if (heap_.capacity() < k && k < total)
                heap_.reserve(k);
            const std::size_t wanted = static_cast<std::size_t>(std::min<std::uint64_t>(k, total));
            // Leaving here also protects heap_.front() below, which would otherwise be read on an
            // empty heap.
            if (wanted == 0)
                return result_;
            const auto& nodes = index_.nodes_;
            stack_.assign(1, 0);
            while (!stack_.empty()) {
                const Node& node = nodes[stack_.back()];
                stack_.pop_back();
                // Distance to the box along each axis, 0 within its range: x = 5 against 7..9
                // gives 2.
                const double dx = x < node.minX ? node.minX - x : (x > node.maxX ? x - node.maxX : 0.0);
                const double dy = y < node.minY ? node.minY - y : (y > node.maxY ? y - node.maxY : 0.0);
                const double boxDistance = dx * dx + dy * dy;
                if (!(boxDistance < bound))
                    continue;
                // The heap's front is the worst candidate kept; once the heap is full, a box no
                // nearer than that cannot improve the result.
                if (heap_.size() == wanted && !(boxDistance < heap_.front().first))
                    continue;
                if (node.leaf()) {
                    for (const Point& p : node.points) {
                        const double d = (x - p.x) * (x - p.x) + (y - p.y) * (y - p.y);
                        if (!(d < bound))
                            continue;
                        if (heap_.size() < wanted) {
                            heap_.emplace_back(d, p.payload);
                            std::push_heap(heap_.begin(), heap_.end(), byDistance);
                        } else if (d < heap_.front().first) {
                            // pop_heap moves the farthest candidate to the back, where it is
                            // overwritten. A point tying with the farthest does not replace it.
                            std::pop_heap(heap_.begin(), heap_.end(), byDistance);
                            heap_.back() = {d, p.payload};
                            std::push_heap(heap_.begin(), heap_.end(), byDistance);
                        }
                    }
                } else {
                    // The far child is pushed first so the near one is popped first; its points
                    // tighten the heap's limit before the far box is tested.
                    const bool nearLeft = node.split > (node.axis == 0 ? x : y);
                    stack_.push_back(nearLeft ? node.right : node.left);
                    stack_.push_back(nearLeft ? node.left : node.right);
                }
            }
            result_.assign(heap_.begin(), heap_.end());
            // Payloads at equal distance come in no defined order, as only the distance is
            // compared.
            std::sort(result_.begin(), result_.end(), byDistance);
            return result_;
        }

    private:
        static bool byDistance(const std::pair<double, std::uint64_t>& a, const std::pair<double, std::uint64_t>& b)
        {
            return a.first < b.first;
        }

        // Held by reference, so the index must outlive the searcher.
        const PointIndex& index_;
        std::vector<std::uint64_t> stack_;
        std::vector<std::pair<double, std::uint64_t>> heap_;
        std::vector<std::pair<double, std::uint64_t>> result_;
    };

private:
    // The tests read the tree's nodes to check its splits.
    friend struct PointIndexProbe;

    std::uint64_t size() const { return nodes_.front().count; }
    const std::vector<Node>& nodes() const { return nodes_; }

    // Splits a leaf at the median of its wider axis; false (the leaf unchanged) when all its points
    // share one position or one side would stay empty.
    bool split(std::uint64_t at)
    {
        const double extentX = nodes_[at].maxX - nodes_[at].minX;
        const double extentY = nodes_[at].maxY - nodes_[at].minY;
        std::int64_t axis = -1;
        if (extentX > 0.0)
            axis = 0;
        // Equal extents stay with x.
        if (extentY > std::max(extentX, 0.0))
            axis = 1;
        if (axis < 0)
            return false;
        const std::size_t n = nodes_[at].points.size();
        std::vector<double> values(n);
        for (std::size_t i = 0; i < n; ++i)
            values[i] = axis == 0 ? nodes_[at].points[i].x : nodes_[at].points[i].y;
        std::sort(values.begin(), values.end());
        // Values 0, 1, 2, 10 give k = 2 and a split at (2 + 10) / 2 = 6, so three points go left
        // and one right.
        const std::size_t k = n / 2;
        // For a leaf of one point k + 1 is past the end; the clamp keeps the read inside the list
        // (such a split leaves one side empty and is undone below).
        const double split = (values[k] + values[std::min(k + 1, n - 1)]) / 2.0;

        // Makes room for both children in one reallocation; the code uses nodes_[at] rather than a
        // reference held across this growth.
        if (nodes_.capacity() - nodes_.size() < 2)
            nodes_.reserve(2 * nodes_.capacity() + 2);
        const std::uint64_t left = nodes_.size();
        const std::uint64_t right = left + 1;
        nodes_.emplace_back();
        nodes_.emplace_back();
        nodes_[left].points = std::move(spare_);
        nodes_[left].points.clear();
        nodes_[left].points.reserve(std::max(B, n));
        nodes_[right].points.reserve(std::max(B, n));
        for (const Point& p : nodes_[at].points) {
            Node& child = nodes_[split > (axis == 0 ? p.x : p.y) ? left : right];
            child.extend(p.x, p.y);
            ++child.count;
            child.points.push_back(p);
        }
        // Repeated values can cause this: 0, 0, 0, 0, 5 split at 0 and nothing is below it. The
        // parent has not been touched yet, so dropping the two children restores the tree.
        if (nodes_[left].count == 0 || nodes_[right].count == 0) {
            spare_ = std::move(nodes_[left].points);
            nodes_.pop_back();
            nodes_.pop_back();
            return false;
        }
        Node& node = nodes_[at];
        node.axis = axis;
        node.split = split;
        node.left = left;
        node.right = right;
        // A buffer of the usual size is kept for the next left child; one of another size is
        // freed.
        if (node.points.capacity() == B) {
            spare_ = std::move(node.points);
            spare_.clear();
        } else {
            std::vector<Point>().swap(node.points);
        }
        node.points.clear();
        return true;
    }

    std::vector<Node> nodes_;
    // A set, so a leaf that reaches several multiples of B while waiting is queued once.
    std::set<std::uint64_t> waiting_;
    std::vector<Point> spare_;
};

} // namespace corv::pipeline
