#include "stitching/TwoDTree.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <queue>

namespace corv::stitching {

void TwoDTree::Node::resetBounds(std::size_t reserve)
{
    minX = minY = std::numeric_limits<double>::max();
    maxX = maxY = -std::numeric_limits<double>::max();
    points.reserve(std::max<std::size_t>(reserve, kLeafSize));
}

TwoDTree::TwoDTree()
{
    nodes.emplace_back();
    nodes.front().points.reserve(kLeafSize);
}

void TwoDTree::insert(const Eigen::Vector2d& point, double payload, bool deferSplit)
{
    std::size_t n = 0;
    for (;;) {
        Node& node = nodes[n];
        node.widen(point);
        ++node.count;
        if (node.splitDim == kLeaf)
            break;
        n = node.splitValue > point[node.splitDim] ? node.left : node.right;
    }
    nodes[n].points.push_back({point, payload});
    if (nodes[n].count >= kLeafSize && nodes[n].count % kLeafSize == 0) {
        if (deferSplit)
            pendingSplits.insert(n);
        else
            splitLeaf(n);
    }
}

void TwoDTree::build()
{
    std::vector<std::size_t> stack(pendingSplits.begin(), pendingSplits.end());
    pendingSplits.clear();
    while (!stack.empty()) {
        const std::size_t n = stack.back();
        stack.pop_back();
        if (nodes[n].splitDim == kLeaf && nodes[n].points.size() >= kLeafSize && splitLeaf(n)) {
            stack.push_back(nodes[n].left);
            stack.push_back(nodes[n].right);
        }
    }
}

bool TwoDTree::splitLeaf(std::size_t n)
{
    // The wider axis (y only when its extent exceeds x's); a leaf of one point position stays.
    const Eigen::Vector2d extent(nodes[n].maxX - nodes[n].minX, nodes[n].maxY - nodes[n].minY);
    const double xExtent = extent.x() > 0.0 ? extent.x() : 0.0;
    int axis = kLeaf;
    if (extent.y() > xExtent)
        axis = 1;
    else if (xExtent > 0.0)
        axis = 0;
    if (axis == kLeaf)
        return false;
    // Split value: the mean of the values of rank n / 2 and n / 2 + 1; points below it go left.
    std::vector<double> values;
    values.reserve(nodes[n].points.size());
    for (const auto& e : nodes[n].points)
        values.push_back(e.point[axis]);
    const std::size_t half = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(half), values.end());
    const double a = values[half];
    const double b = half + 1 < values.size()
                         ? *std::min_element(values.begin() + static_cast<std::ptrdiff_t>(half + 1), values.end())
                         : a;
    const double split = (a + b) / 2.0;
    const bool lowSide = std::any_of(nodes[n].points.begin(), nodes[n].points.end(),
                                     [&](const Entry& e) { return split > e.point[axis]; });
    const bool highSide = std::any_of(nodes[n].points.begin(), nodes[n].points.end(),
                                      [&](const Entry& e) { return !(split > e.point[axis]); });
    // A split that would leave one child empty fails: the leaf keeps its points (split value 0,
    // children 0) until it can be split. It is told here, before the two children are appended,
    // which leaves the nodes and the spare vector as appending and removing them again would.
    if (!lowSide || !highSide)
        return false;
    if (nodes.size() + 2 > nodes.capacity())
        nodes.reserve(2 * nodes.capacity() + 2);
    const std::size_t children[2] = {nodes.size(), nodes.size() + 1};
    nodes.emplace_back();
    nodes.emplace_back();
    // the first new leaf takes the spare point vector
    nodes[children[0]].points = std::move(spareStorage);
    spareStorage = {};
    std::vector<Entry> points = std::move(nodes[n].points);
    Node& node = nodes[n];
    node.splitDim = axis;
    node.splitValue = split;
    node.left = children[0];
    node.right = children[1];
    for (auto& child : {children[0], children[1]}) {
        nodes[child].points.clear();
        nodes[child].resetBounds(0);
    }
    for (const auto& e : points) {
        Node& child = nodes[children[split > e.point[axis] ? 0 : 1]];
        child.add(e);
        ++child.count;
    }
    // an emptied vector of exactly one leaf's room is kept for the next new leaf
    points.clear();
    if (points.capacity() == kLeafSize)
        spareStorage = std::move(points);
    return true;
}

std::vector<std::size_t> TwoDTree::leafSizes() const
{
    std::vector<std::size_t> sizes;
    for (const auto& node : nodes)
        if (node.splitDim == kLeaf)
            sizes.push_back(node.points.size());
    return sizes;
}

std::optional<std::pair<int, double>> TwoDTree::rootSplit() const
{
    if (nodes[0].splitDim == kLeaf)
        return std::nullopt;
    return std::make_pair(nodes[0].splitDim, nodes[0].splitValue);
}

double TwoDTree::boxDistance(const Node& node, const Eigen::Vector2d& p) const
{
    // an empty node's box (+max minima, -max maxima) lies infinitely far from every point
    const double dx = std::max({node.minX - p.x(), p.x() - node.maxX, 0.0});
    const double dy = std::max({node.minY - p.y(), p.y() - node.maxY, 0.0});
    return dx * dx + dy * dy;
}

std::vector<TwoDTree::Neighbour> TwoDTree::nearestPoints(const Eigen::Vector2d& p, double maxSquaredDistance,
                                                         std::size_t k) const
{
    PointSearch search;
    std::vector<Neighbour> result;
    nearestPoints(p, maxSquaredDistance, k, search, result);
    return result;
}

void TwoDTree::nearestPoints(const Eigen::Vector2d& p, double maxSquaredDistance, std::size_t k, PointSearch& search,
                             std::vector<Neighbour>& result) const
{
    result.clear();
    auto& stack = search.stack;
    auto& best = search.heap;
    stack.clear();
    best.clear();
    stack.reserve(static_cast<std::size_t>(
                      std::log2(static_cast<double>(nodes[0].count) / static_cast<double>(kLeafSize) + 1.0) * 1.5) +
                  1);
    if (k > search.largestK && k < nodes[0].count) {
        best.reserve(k);
        search.largestK = k;
    }
    k = std::min(k, nodes[0].count);
    if (k == 0)
        return;
    const auto closer = [](const Neighbour& a, const Neighbour& b) { return a.squaredDistance < b.squaredDistance; };
    // a max-heap of the k best so far; the node stack holds the far child below the near one
    stack.push_back(0);
    while (!stack.empty()) {
        const Node& node = nodes[stack.back()];
        stack.pop_back();
        const double box = boxDistance(node, p);
        if (!(box < maxSquaredDistance) || (best.size() == k && !(box < best.front().squaredDistance)))
            continue;
        if (node.splitDim == kLeaf) {
            for (const auto& e : node.points) {
                const double d = (e.point - p).squaredNorm();
                if (!(d < maxSquaredDistance))
                    continue;
                if (best.size() < k) {
                    best.push_back({e, d});
                    std::push_heap(best.begin(), best.end(), closer);
                } else if (d < best.front().squaredDistance) {
                    std::pop_heap(best.begin(), best.end(), closer);
                    best.back() = {e, d};
                    std::push_heap(best.begin(), best.end(), closer);
                }
            }
        } else {
            const bool nearIsLeft = node.splitValue > p[node.splitDim];
            const std::size_t nearChild = nearIsLeft ? node.left : node.right;
            const std::size_t farChild = nearIsLeft ? node.right : node.left;
            stack.push_back(farChild);
            stack.push_back(nearChild);
        }
    }
    std::sort_heap(best.begin(), best.end(), closer);
    result.assign(best.begin(), best.end());
}

std::vector<TwoDTree::Neighbour> TwoDTree::nearest(const Eigen::Vector2d& p, std::size_t k, double radius) const
{
    SearchState state;
    std::vector<Neighbour> found;
    nearest(p, k, radius, state, found);
    return found;
}

void TwoDTree::nearest(const Eigen::Vector2d& p, std::size_t k, double radius, SearchState& state,
                       std::vector<Neighbour>& found) const
{
    search(p, k, radius * radius, true, state, found);
}

void TwoDTree::search(const Eigen::Vector2d& p, std::size_t k, double limit, bool inclusive, SearchState& state,
                      std::vector<Neighbour>& found) const
{
    // `found` stays sorted by distance and holds at most k points; nodes are visited nearest box
    // first until the next box lies beyond the k-th point.
    found.clear();
    const auto beyond = [limit, inclusive](double d) { return inclusive ? d > limit : !(d < limit); };
    auto& open = state.open;
    open.clear();
    const auto later = std::greater<>();
    open.emplace_back(boxDistance(nodes[0], p), 0);
    while (!open.empty() && k > 0) {
        std::pop_heap(open.begin(), open.end(), later);
        const auto [distance, n] = open.back();
        open.pop_back();
        if (beyond(distance) || (found.size() == k && distance >= found.back().squaredDistance))
            break;
        const Node& node = nodes[n];
        if (node.splitDim == kLeaf) {
            for (const auto& e : node.points) {
                const double d = (e.point - p).squaredNorm();
                if (beyond(d) || (found.size() == k && !(d < found.back().squaredDistance)))
                    continue;
                if (found.size() == k)
                    found.pop_back();
                auto at = std::upper_bound(found.begin(), found.end(), d,
                                           [](double value, const Neighbour& x) { return value < x.squaredDistance; });
                found.insert(at, {e, d});
            }
        } else {
            for (const auto c : {node.left, node.right}) {
                open.emplace_back(boxDistance(nodes[c], p), c);
                std::push_heap(open.begin(), open.end(), later);
            }
        }
    }
}

TwoDTreeCameraFinder::TwoDTreeCameraFinder(const std::vector<GroundPoint>& points) : points_(points)
{
    // The payload is the point's index: a double holds every index exactly, but not every 64-bit
    // camera id (capture ids use the whole range), so the id is read back from points_.
    for (std::size_t i = 0; i < points_.size(); ++i)
        tree_.insert(points_[i].point, static_cast<double>(i), true);
    tree_.build();
}

TwoDTreeCameraCandidates TwoDTreeCameraFinder::nearest(const Eigen::Vector2d& ground, std::size_t k) const
{
    Search search;
    TwoDTreeCameraCandidates cameras;
    nearest(ground, k, search, cameras);
    return cameras;
}

void TwoDTreeCameraFinder::nearest(const Eigen::Vector2d& ground, std::size_t k, Search& search,
                                          TwoDTreeCameraCandidates& cameras) const
{
    tree_.nearest(ground, k, std::numeric_limits<double>::infinity(), search.state, search.found);
    cameras.clear();
    for (const auto& n : search.found)
        cameras.emplace_back(n.squaredDistance, points_[static_cast<std::size_t>(n.entry.payload)].cameraId);
}

} // namespace corv::stitching
