/*
 * Turns the connected components of a mask into polygon rings, and lists the grid cells along a
 * segment. vectorize labels the mask, collects for each component the unit edges between its
 * pixels and the background, and then consumes those edges ring by ring. Each ring loses its
 * straight-line vertices and gets the requested direction. Vertices are pixel corners, so pixel
 * (c, r) covers c to c + 1 and r to r + 1. Edges are collected in parallel under a lock for each
 * component; tracing afterwards is sequential and needs none.
 */
#include "spatial/Vectorize.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace algorithm::vectorize {

namespace {

struct PointHash {
    std::size_t operator()(const cv::Point& p) const noexcept
    {
        // Going through 32 unsigned bits keeps a negative y from spreading its sign over the half
        // that holds x.
        return std::hash<std::uint64_t>()((static_cast<std::uint64_t>(static_cast<std::uint32_t>(p.x)) << 32) |
                                          static_cast<std::uint32_t>(p.y));
    }
};

// A unit boundary edge seen from one of its ends.
struct DirectedEdge {
    cv::Point end;
    cv::Point pixel;  // the component pixel the edge bounds
};

using EdgeMap = std::unordered_multimap<cv::Point, DirectedEdge, PointHash>;

// The lock guards the map while forEach runs its callback on several threads. Having one for each
// component lets different components fill at the same time.
struct ComponentEdges {
    std::mutex lock;
    EdgeMap edges;
};

void addEdge(ComponentEdges& component, const cv::Point& from, const cv::Point& to, const cv::Point& pixel)
{
    std::lock_guard<std::mutex> guard(component.lock);
    // The edge is entered under both ends so that a walk can take it from either; whoever takes
    // one entry must erase its twin.
    component.edges.emplace(from, DirectedEdge{to, pixel});
    component.edges.emplace(to, DirectedEdge{from, pixel});
}

// Removes the entry keyed by `key` leading to `end` for `pixel`.
void eraseEntry(EdgeMap& edges, const cv::Point& key, const cv::Point& end, const cv::Point& pixel)
{
    auto [first, last] = edges.equal_range(key);
    for (auto it = first; it != last; ++it)
        if (it->second.end == end && it->second.pixel == pixel) {
            edges.erase(it);
            // Erasing invalidates the iterator, so the loop must not go on.
            return;
        }
}

std::vector<cv::Point> cleanRing(const std::vector<cv::Point>& ring)
{
    const std::size_t n = ring.size();
    std::vector<cv::Point> cleaned;
    cleaned.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const cv::Point& prev = ring[(i + n - 1) % n];
        const cv::Point& cur = ring[i];
        const cv::Point& next = ring[(i + 1) % n];
        // Drops a vertex in line with both neighbours. A mask of two pixels side by side has six
        // corners, and the two in the middle of the long sides go, leaving four. Neighbours come
        // from the uncleaned ring, and the indices wrap, so the first and last vertices are judged
        // like the others.
        if ((prev.x == cur.x && next.x == cur.x) || (prev.y == cur.y && next.y == cur.y))
            continue;
        cleaned.push_back(cur);
    }
    return cleaned;
}

// Sum over the closed ring of (x[i+1] - x[i]) (y[i+1] + y[i]): negative for clockwise rings on
// the image.
long long windingSum(const std::vector<cv::Point>& ring)
{
    long long sum = 0;
    const std::size_t n = ring.size();
    for (std::size_t i = 0; i < n; ++i) {
        const cv::Point& a = ring[i];
        const cv::Point& b = ring[(i + 1) % n];
        // The ring (0,0), (1,0), (1,1), (0,1) sums to 0 + 0 - 2 + 0 = -2, twice its area with a
        // negative sign, and runs clockwise as y grows downwards.
        sum += static_cast<long long>(static_cast<int>((b.x - a.x) * (b.y + a.y)));
    }
    return sum;
}

} // namespace

std::vector<VectorizedComponent> vectorize(cv::Mat mask, Neighborhood neighborhood, WindingOrder windingOrder)
{
    cv::Mat labels(mask.size(), CV_32S);
    const int count = cv::connectedComponents(mask, labels, neighborhood == Eight ? 8 : 4, CV_32S);
    // The count includes the background as label 0, so component i has label i + 1, and the
    // results follow label order.
    const int components = std::max(0, count - 1);
    std::vector<std::unique_ptr<ComponentEdges>> states;
    states.reserve(static_cast<std::size_t>(components));
    for (int i = 0; i < components; ++i)
        states.push_back(std::make_unique<ComponentEdges>());

    const int rows = labels.rows;
    const int cols = labels.cols;
    labels.forEach<int>([&](const int& label, const int* position) {
        if (label <= 0)
            return;
        const int r = position[0];
        const int c = position[1];
        const cv::Point pixel(c, r);
        ComponentEdges& component = *states[static_cast<std::size_t>(label - 1)];
        const auto background = [&](int rr, int cc) {
            // Outside the image counts as background, so shapes touching the border still close.
            // Testing for 0 is enough: pixels that share an edge always have the same label.
            return rr < 0 || cc < 0 || rr >= rows || cc >= cols || labels.at<int>(rr, cc) == 0;
        };
        if (background(r, c + 1))
            addEdge(component, {c + 1, r}, {c + 1, r + 1}, pixel);
        if (background(r - 1, c))
            addEdge(component, {c, r}, {c + 1, r}, pixel);
        if (background(r, c - 1))
            addEdge(component, {c, r}, {c, r + 1}, pixel);
        if (background(r + 1, c))
            addEdge(component, {c, r + 1}, {c + 1, r + 1}, pixel);
    });

    // Four edges meet where two pixels of a component touch only at a corner. With four neighbours
    // the walk stays on the current pixel. With eight it crosses to the diagonal pixel and must
    // turn, because going straight on would take that pixel's other edge.
    const bool samePixelRule = neighborhood == Four;
    std::vector<VectorizedComponent> result;
    result.reserve(static_cast<std::size_t>(components));
    for (auto& state : states) {
        EdgeMap& edges = state->edges;
        std::vector<std::vector<cv::Point>> rings;
        int highestY = std::numeric_limits<int>::min();
        std::size_t exteriorIndex = 0;
        while (!edges.empty()) {
            const auto start = edges.begin();
            const cv::Point p = start->first;
            const DirectedEdge first = start->second;
            edges.erase(start);
            // The twin entry goes at once, or the walk could run back along the same edge.
            eraseEntry(edges, first.end, p, first.pixel);
            std::vector<cv::Point> ring;
            const std::size_t ringIndex = rings.size();
            const auto append = [&](const cv::Point& v) {
                ring.push_back(v);
                // Finds the exterior as the ring reaching the greatest y. A hole has component
                // pixels below it, so it ends higher on the image than the exterior does.
                if (v.y > highestY) {
                    highestY = v.y;
                    exteriorIndex = ringIndex;
                }
            };
            // The start point is appended only when the walk returns to it, so a ring does not
            // repeat its first vertex: one pixel gives four.
            append(first.end);
            cv::Point previous = p;
            cv::Point vertex = first.end;
            cv::Point pixel = first.pixel;
            while (true) {
                auto [begin, end] = edges.equal_range(vertex);
                // No edge is left at this vertex, which means that the walk is back at its start.
                if (begin == end)
                    break;
                auto chosen = end;
                if (std::next(begin) == end) {
                    chosen = begin;
                } else {
                    for (auto it = begin; it != end; ++it) {
                        const bool ok = samePixelRule ? it->second.pixel == pixel
                                                      : it->second.pixel != pixel && it->second.end.x != previous.x &&
                                                            it->second.end.y != previous.y;
                        if (ok) {
                            chosen = it;
                            break;
                        }
                    }
                    // The walk is back at a start where another ring touches; the edges left
                    // belong to that ring.
                    if (chosen == end)
                        break;
                }
                const DirectedEdge next = chosen->second;
                edges.erase(chosen);
                eraseEntry(edges, next.end, vertex, next.pixel);
                append(next.end);
                previous = vertex;
                vertex = next.end;
                pixel = next.pixel;
            }
            rings.push_back(std::move(ring));
        }

        VectorizedComponent component;
        for (std::size_t i = 0; i < rings.size(); ++i) {
            std::vector<cv::Point> ring = cleanRing(rings[i]);
            const bool exterior = i == exteriorIndex;
            const bool negative = ring.size() < 3 || windingSum(ring) < 0;
            // Holes run opposite to the exterior: for Clockwise the exterior needs a negative sum
            // and the holes a positive one, otherwise the reverse.
            const bool wantNegative = exterior == (windingOrder == Clockwise);
            if (negative != wantNegative)
                std::reverse(ring.begin(), ring.end());
            if (exterior)
                component.exterior = std::move(ring);
            else
                component.holes.push_back(std::move(ring));
        }
        result.push_back(std::move(component));
    }
    return result;
}

// Steps one unit at a time along the longer axis and adds the cell cut between steps. The list
// starts with the cell of a, ends with the cell of b, and has no equal neighbours.
std::vector<cv::Point> cellsAlongSegment(const cv::Point2d& a, const cv::Point2d& b)
{
    const cv::Point s(static_cast<int>(std::floor(a.x)), static_cast<int>(std::floor(a.y)));
    const cv::Point e(static_cast<int>(std::floor(b.x)), static_cast<int>(std::floor(b.y)));
    if (s == e)
        return {s};

    float fx = static_cast<float>(a.x);
    float fy = static_cast<float>(a.y);
    const float dx = static_cast<float>(b.x) - fx;
    const float dy = static_cast<float>(b.y) - fy;
    const int sx = dx < 0.0f ? -1 : 1;
    const int sy = dy < 0.0f ? -1 : 1;
    const float steps = std::max(std::abs(dx), std::abs(dy));
    const float incx = dx / steps;
    const float incy = dy / steps;

    std::vector<cv::Point> cells;
    const auto offer = [&](const cv::Point& k) {
        if (cells.empty()) {
            cells.push_back(k);
            return;
        }
        if (k == cells.back())
            return;
        // Drops cells past the end. The sign turns the comparison for leftward or upward travel:
        // with e.x = 2 and sx = -1, k.x = 1 fails as -2 < -1.
        if (e.x * sx >= k.x * sx && e.y * sy >= k.y * sy)
            cells.push_back(k);
    };

    cv::Point cur = s;
    for (int i = 0; static_cast<float>(i) <= steps; ++i) {
        offer(cur);
        const float nx = fx + incx;
        const float ny = fy + incy;
        const cv::Point n(static_cast<int>(std::floor(nx)), static_cast<int>(std::floor(ny)));
        if (n != cur) {
            const double gx = sx < 0 ? std::ceil(nx) : std::floor(nx);
            const double gy = sy < 0 ? std::ceil(ny) : std::floor(ny);
            // The sign tells on which side of the grid corner the segment passes. From (0.5, 0.2)
            // to (1.5, 1.2) the corner is (1, 1) and the value 0.3, so cell (1, 0) is added
            // between (0, 0) and (1, 1). At 0 the segment goes through the corner and adds neither
            // side cell. If only one coordinate changed, the offered cell is the old or the new
            // one, and offer drops the repeat.
            const double cross = ((b.x - a.x) * (gy - a.y) - (gx - a.x) * (b.y - a.y)) * sx * sy;
            if (cross > 0)
                offer({n.x, static_cast<int>(std::floor(fy))});
            else if (cross < 0)
                offer({static_cast<int>(std::floor(fx)), n.y});
        }
        cur = n;
        fx = nx;
        fy = ny;
    }
    offer(e);
    return cells;
}

} // namespace algorithm::vectorize
