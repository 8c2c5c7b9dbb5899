/*
 * Turns field geometries into pixel coverage and answers whether points, rectangles or valid image
 * pixels fall inside them. ScanlineRasterizer sorts ring edges by starting row, keeps those
 * crossing the current row and reports column spans with non-zero winding; forEachSpan and
 * rasterizeMask are built on it. The point tests and validDataIntersects use a winding rule per
 * ring instead and compare the number of outer rings with the number of holes hit. Edges cover
 * rows half-open, upper end included and lower end excluded, so a vertex shared by two edges is
 * counted once. Pixel coordinates are stored as (row, column).
 */
#include "agIndex/GeometryRaster.h"

#include "image/Image.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace corv::agIndex {
namespace {

using image::PixelCoordT;
using Wide = __int128;

// Calls f(a, b) for every edge of the ring, the closing edge included when the ring is stored
// open. Without it an open ring has a gap: its area and crossings are wrong and its rows run on
// to the raster's right border, putting pixels outside the field into its mask and statistics.
template <class Point, class F>
void forEachEdge(const std::vector<Point>& ring, F&& f)
{
    // Fewer than two points give no edge at all, so empty and one-point rings contribute nothing.
    const std::size_t n = ring.size();
    if (n < 2)
        return;
    for (std::size_t i = 0; i + 1 < n; ++i)
        f(ring[i], ring[i + 1]);
    if (ring.front() != ring.back())
        f(ring.back(), ring.front());
}

// Smallest integer >= num / den for den > 0.
Wide ceilDiv(Wide num, Wide den)
{
    // Division truncates toward zero, which already is the ceiling for negative quotients; only
    // positive ones with a remainder need the extra one. 7 / 2 gives 4 and -7 / 2 gives -3.
    const Wide q = num / den;
    return (num % den != 0 && num > 0) ? q + 1 : q;
}

std::int64_t clampToInt64(Wide v)
{
    // Half the range leaves every clamped value above the int64 minimum, which addNonZeroIntervals
    // uses as the end marker after its last event.
    constexpr Wide lo = std::numeric_limits<std::int64_t>::min() / 2;
    constexpr Wide hi = std::numeric_limits<std::int64_t>::max() / 2;
    return static_cast<std::int64_t>(std::clamp(v, lo, hi));
}

// The ring's contribution to one edge of the winding rule: +1 for an upward edge with the point
// strictly left of it, -1 for a downward one (s = cross product of edge and point offset).
template <class Point, class Get>
int windingOf(const std::vector<Point>& ring, const Point& p, Get first, Get second)
{
    int winding = 0;
    forEachEdge(ring, [&](const Point& a, const Point& b) {
        const auto s = (second(b) - second(a)) * (first(p) - first(a)) - (second(p) - second(a)) * (first(b) - first(a));
        // The interval in the first coordinate is half-open, so two edges meeting at a vertex do
        // not both count it. For the edge (0,0) to (2,2) and p = (1,0), s = 2 * 1 - 0 * 2 = 2,
        // which adds one; p = (1,1) gives s = 0 and adds nothing.
        if (first(a) <= first(p)) {
            if (first(b) > first(p) && s > 0)
                ++winding;
        } else if (first(b) <= first(p) && s < 0) {
            --winding;
        }
    });
    return winding;
}

// Counts outer rings that contain the point minus holes that contain it. A point in one outer ring
// and its hole gives 1 - 1 = 0 and is outside; if a second polygon covers that hole, the result is
// 1 and the point is inside.
template <class Point, class Test>
bool insideGroup(const geometry::GeometryGroup<Point>& group, Test inRing)
{
    int n = 0;
    for (const auto& geometry : group)
        for (const auto& part : geometry.parts) {
            for (const auto& hole : part.holes)
                if (inRing(hole))
                    --n;
            if (inRing(part.outer))
                ++n;
        }
    return n != 0;
}

// Adds +1 over the column intervals [from, to) of this row where the ring winds non-zero: the
// integer point rule evaluated for a whole row at once.
void addNonZeroIntervals(const PixelRing& ring, std::int64_t row, std::int64_t cols, std::vector<int>& diff,
                         std::vector<std::pair<std::int64_t, int>>& events)
{
    // The caller hands in the same buffer for every ring and row, so old events must go first; the
    // capacity is kept.
    events.clear();
    forEachEdge(ring, [&](const PixelCoordT& a, const PixelCoordT& b) {
        const std::int64_t r0 = a[0], c0 = a[1], r1 = b[0], c1 = b[1];
        int dir = 0;
        // A horizontal edge satisfies neither condition and is skipped, which also keeps the
        // divisor below from being zero.
        if (r0 <= row && row < r1)
            dir = 1;
        else if (r1 <= row && row < r0)
            dir = -1;
        else
            return;
        // col < c0 + (c1 - c0)(row - r0) / (r1 - r0), exactly: col < c0 + ceil(...).
        Wide num = Wide(c1 - c0) * Wide(row - r0);
        Wide den = Wide(r1) - Wide(r0);
        // ceilDiv needs a positive divisor, so both signs are flipped for edges running upward.
        // The edge (0,0) to (4,10) at row 1 gives ceil(10 / 4) = 3, so columns 0 to 2 lie left of
        // it; the reversed edge gives 10 + ceil(-30 / 4) = 3 as well.
        if (den < 0) {
            num = -num;
            den = -den;
        }
        events.emplace_back(clampToInt64(Wide(c0) + ceilDiv(num, den)), dir);
    });
    if (events.empty())
        return;
    // Winding at col = sum of dirs of events with k > col: sweep from the right.
    std::sort(events.begin(), events.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
    int winding = 0;
    for (std::size_t i = 0; i < events.size();) {
        const std::int64_t k = events[i].first;
        // Events at the same column are summed before an interval is emitted, since no pixel lies
        // between them.
        while (i < events.size() && events[i].first == k) {
            winding += events[i].second;
            ++i;
        }
        const std::int64_t nextK = i < events.size() ? events[i].first : std::numeric_limits<std::int64_t>::min();
        if (winding != 0) {
            // The current winding holds for columns from nextK up to but excluding k; the part
            // outside the raster is cut away.
            const std::int64_t from = std::max<std::int64_t>(nextK, 0);
            const std::int64_t to = std::min<std::int64_t>(k, cols);
            if (from < to) {
                // diff is a difference array: a running sum over it yields the count per column.
                // It needs cols + 1 entries because the closing -1 may land at index cols. A ring
                // adds one however often it winds around the pixel.
                diff[static_cast<std::size_t>(from)] += 1;
                diff[static_cast<std::size_t>(to)] -= 1;
            }
        }
    }
}

template <class T>
image::MaskMatrix thresholdMask(const image::Image<T>& image, double threshold)
{
    const auto rows = image.rows(), cols = image.cols();
    image::MaskMatrix mask;
    if (image.bandCount() == 0)
        return mask;
    // An alpha band alone decides validity when there is one; the pixel values are then not looked
    // at.
    if (image.hasBand(image::BandType::Alpha)) {
        const auto& alpha = image.band(image.bandIndex(image::BandType::Alpha)).pixels;
        // Integer images compare with the threshold truncated to their type.
        const double limit = std::is_floating_point_v<T> ? threshold : std::trunc(threshold);
        mask.resize(alpha.rows(), alpha.cols());
        for (Eigen::Index i = 0; i < alpha.size(); ++i)
            mask.data()[i] = static_cast<double>(alpha.data()[i]) > limit ? 1 : 0;
        return mask;
    }
    // Without alpha, a float pixel is valid as soon as one band holds a number, while integer
    // images have no NaN and count as fully valid.
    if constexpr (std::is_same_v<T, float>) {
        mask = image::MaskMatrix::Zero(rows, cols);
        for (const auto& band : image.bands())
            for (Eigen::Index i = 0; i < band.pixels.size() && i < mask.size(); ++i)
                if (!std::isnan(band.pixels.data()[i]))
                    mask.data()[i] = 1;
    } else {
        mask = image::MaskMatrix::Ones(image.band(0).pixels.rows(), image.band(0).pixels.cols());
    }
    return mask;
}

} // namespace

// Sums the edge terms with Kahan compensation, because large coordinates produce big terms that
// nearly cancel. The result is twice the enclosed area, and its sign gives the ring direction,
// which is what the rasterizer's constructor uses.
double ringSignedArea(const PixelRing& ring)
{
    double sum = 0.0;
    double compensation = 0.0;
    forEachEdge(ring, [&](const PixelCoordT& a, const PixelCoordT& b) {
        const double term = static_cast<double>(a[0] - b[0]) * static_cast<double>(a[1] + b[1]) - compensation;
        const double next = sum + term;
        compensation = (next - sum) - term;
        sum = next;
    });
    return sum;
}

// Prepares the edge lists for one sweep. The group is taken by value because rings may be reversed
// in place.
ScanlineRasterizer::ScanlineRasterizer(const image::DimensionsT& size, PixelGroup group) : size_(size)
{
    for (auto& geometry : group) {
        // Lines and points cover no area: their open edges would add a winding to every pixel
        // right of them, putting pixels beside a drawn line into a field's statistics and mask.
        if (!(geometry.kind == corv::geometry::POLYGON || geometry.kind == corv::geometry::MULTIPOLYGON))
            continue;
        for (auto& part : geometry.parts) {
            // Outer rings are turned to a non-negative area and holes to a non-positive one.
            // Inside an outer ring the winding is then +1, and a hole adds -1, so the sum in the
            // hole is 0 and no span is reported there.
            if (!(ringSignedArea(part.outer) >= 0.0))
                std::reverse(part.outer.begin(), part.outer.end());
            for (auto& hole : part.holes)
                if (!(-ringSignedArea(hole) >= 0.0))
                    std::reverse(hole.begin(), hole.end());
            addRingEdges(part.outer);
            for (const auto& hole : part.holes)
                addRingEdges(hole);
        }
    }
    const auto upper = [](const PendingEdge& e) {
        const auto& u = e.Q[0] < e.P[0] ? e.Q : e.P;
        return std::make_pair(u[0], u[1]);
    };
    // Descending order puts the edge with the smallest starting row at the back, where advanceTo
    // can take it off cheaply with pop_back.
    std::sort(pending_.begin(), pending_.end(),
              [&](const PendingEdge& a, const PendingEdge& b) { return upper(a) > upper(b); });
    // Row 0 is swept without a call to advanceTo, so the edges already active there must be sorted
    // here.
    std::sort(active_.begin(), active_.end(), [](const ActiveEdge& a, const ActiveEdge& b) { return a.x < b.x; });
}

ScanlineRasterizer::ActiveEdge ScanlineRasterizer::activate(const PendingEdge& edge, std::int64_t row) const
{
    ActiveEdge active;
    active.P = edge.P;
    active.Q = edge.Q;
    active.x = crossing(edge, row);
    // Edges toward larger rows count +1, the others -1. Equal rows cannot occur, as addRingEdges
    // drops horizontal edges.
    active.direction = edge.P[0] < edge.Q[0] ? 1 : -1;
    return active;
}

// Returns the first column at or right of the edge in this row. For the edge (0,0) to (4,10) at
// row 1 that is ceil(2.5) = 3, so the winding changes from pixel 3 on.
std::int64_t ScanlineRasterizer::crossing(const PendingEdge& e, std::int64_t row) const
{
    const double x = std::ceil(static_cast<double>(e.Q[1] - e.P[1]) * static_cast<double>(row - e.P[0]) /
                               static_cast<double>(e.Q[0] - e.P[0]));
    // Far-off vertices: keep the conversion defined.
    constexpr double limit = 4.0e18;
    return e.P[1] + static_cast<std::int64_t>(std::clamp(x, -limit, limit));
}

void ScanlineRasterizer::addRingEdges(const PixelRing& ring)
{
    forEachEdge(ring, [&](const PixelCoordT& p, const PixelCoordT& q) {
        const std::int64_t minRow = std::min(p[0], q[0]);
        const std::int64_t maxRow = std::max(p[0], q[0]);
        const std::int64_t minCol = std::min(p[1], q[1]);
        // Drops edges that cannot change any pixel: wholly above, starting below the last row,
        // horizontal, or wholly right of the raster. Edges left of the raster must stay, since
        // they set the winding at column 0.
        if (maxRow <= 0 || minRow >= size_[0] || minRow == maxRow || minCol >= size_[1])
            return;
        const PendingEdge edge{p, q};
        // Edges starting at or above row 0 are active from the beginning, with their crossing
        // computed for row 0.
        if (minRow <= 0)
            active_.push_back(activate(edge, 0));
        else
            pending_.push_back(edge);
    });
}

void ScanlineRasterizer::advanceTo(std::int64_t row)
{
    // Ended edges leave before starting ones enter, so where two edges meet only the lower one
    // counts in that row. The equality tests here and for the pending edges work because sweep
    // never jumps past a row where an edge starts or ends.
    std::erase_if(active_, [row](const ActiveEdge& e) { return std::max(e.P[0], e.Q[0]) == row; });
    for (auto& e : active_)
        e.x = crossing(e, row);
    while (!pending_.empty() && std::min(pending_.back().P[0], pending_.back().Q[0]) == row) {
        active_.push_back(activate(pending_.back(), row));
        pending_.pop_back();
    }
    std::sort(active_.begin(), active_.end(), [](const ActiveEdge& a, const ActiveEdge& b) { return a.x < b.x; });
}

// Calls f(winding, row, first, end) for each span with non-zero winding, end excluded, top to
// bottom and left to right. Returns false as soon as f does, otherwise true. The edge lists are
// used up on the way, so one object serves one sweep.
bool ScanlineRasterizer::sweep(const std::function<bool(int, std::int64_t, std::int64_t, std::int64_t)>& f)
{
    const std::int64_t rows = size_[0];
    const std::int64_t cols = size_[1];
    std::int64_t i = 0;
    while (i < rows) {
        if (i > 0)
            advanceTo(i);
        if (active_.empty()) {
            if (pending_.empty())
                return true;
            // With no active edge the rows up to the next starting edge are empty and are skipped
            // in one jump; advanceTo then runs for exactly that row.
            const std::int64_t next = std::min(pending_.back().P[0], pending_.back().Q[0]);
            if (next <= i) // cannot happen with sorted pending edges; guards the loop
                return true;
            i = next;
            continue;
        }
        std::int64_t c = 0;
        int winding = 0;
        std::size_t cursor = 0;
        while (c < cols) {
            // Takes in all edges at or left of c, so the next crossing is greater than c and the
            // loop always moves on. With crossings 2 (+1) and 5 (-1) and 8 columns, the pieces are
            // 0-2, 2-5 and 5-8, and only f(1, i, 2, 5) is called.
            while (cursor < active_.size() && active_[cursor].x <= c)
                winding += active_[cursor++].direction;
            const std::int64_t end = cursor < active_.size() ? std::min(active_[cursor].x, cols) : cols;
            if (winding != 0 && !f(winding, i, c, end))
                return false;
            c = end;
        }
        ++i;
    }
    return true;
}

bool forEachSpan(const image::DimensionsT& size, PixelGroup group,
                 const std::function<bool(int, std::int64_t, std::int64_t, std::int64_t)>& callback)
{
    ScanlineRasterizer rasterizer(size, std::move(group));
    return rasterizer.sweep(callback);
}

image::MaskMatrix rasterizeMask(const image::DimensionsT& size, PixelGroup group)
{
    // Negative sizes are raised to zero first, because a matrix cannot be created with them.
    image::MaskMatrix mask = image::MaskMatrix::Zero(std::max<std::int64_t>(size[0], 0), std::max<std::int64_t>(size[1], 0));
    if (size[0] <= 0 || size[1] <= 0)
        return mask;
    forEachSpan(size, std::move(group), [&](int, std::int64_t row, std::int64_t first, std::int64_t end) {
        // The pointer arithmetic depends on the mask being stored row by row with size[1] entries
        // per row.
        std::fill(mask.data() + row * size[1] + first, mask.data() + row * size[1] + end, std::uint8_t(1));
        return true;
    });
    return mask;
}

PixelBox pixelBoundingBox(const PixelGroup& group)
{
    // A group without outer vertices returns this inverted box, with minimum above maximum, so
    // callers must check for it. Otherwise both maxima are inclusive; holes are not read.
    PixelBox box{std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::max(),
                 std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::min()};
    for (const auto& geometry : group)
        for (const auto& part : geometry.parts)
            for (const auto& v : part.outer) {
                box.minRow = std::min(box.minRow, v[0]);
                box.minCol = std::min(box.minCol, v[1]);
                box.maxRow = std::max(box.maxRow, v[0]);
                box.maxCol = std::max(box.maxCol, v[1]);
            }
    return box;
}

bool pointInRing(const Eigen::Vector2d& point, const std::vector<Eigen::Vector2d>& ring)
{
    const auto x = [](const Eigen::Vector2d& p) { return p.x(); };
    const auto y = [](const Eigen::Vector2d& p) { return p.y(); };
    // The unary plus turns the lambdas into plain function pointers. Only the zero test matters,
    // so the ring may run in either direction.
    return windingOf<Eigen::Vector2d>(ring, point, +x, +y) != 0;
}

bool pointInGeometries(const Eigen::Vector2d& point, const geometry::GeometryGroup<Eigen::Vector2d>& group)
{
    return insideGroup(group, [&](const std::vector<Eigen::Vector2d>& ring) { return pointInRing(point, ring); });
}

bool rectangleIntersectsGeometries(const Eigen::Vector2d& corner1, const Eigen::Vector2d& corner2,
                                   const coordinates::ProjectedCoordinates& projection,
                                   const geometry::GeometryGroup<coordinates::LatLng>& group)
{
    using V = Eigen::Vector2d;
    const auto metric = geometry::convertGroup(
        group, [&projection](const coordinates::LatLng& p) -> V { return projection.latLngToMeters(p); });
    // The first corner is repeated at the end, so side k always runs from rectangle[k] to
    // rectangle[k + 1].
    const std::vector<V> rectangle = {V(corner1.x(), corner1.y()), V(corner1.x(), corner2.y()),
                                      V(corner2.x(), corner2.y()), V(corner2.x(), corner1.y()),
                                      V(corner1.x(), corner1.y())};
    // Catches a rectangle lying wholly inside a polygon, where no edges cross.
    for (std::size_t k = 0; k < 5; ++k)
        if (pointInGeometries(rectangle[k], metric))
            return true;
    const auto cross = [](const V& u, const V& v) { return u.x() * v.y() - u.y() * v.x(); };
    // The point lies on the segment from a to b within the tolerance (its end b included).
    const auto touches = [&](double side, const V& a, const V& b, const V& point) {
        const V ab = b - a;
        const double along = ab.dot(point - a);
        // side is a cross product, so the tolerance applies to distance times edge length. The
        // start a is left out here; on the rectangle it is tested as the end of the preceding
        // side.
        return std::abs(side) < 1e-8 && 0.0 < along && along <= ab.squaredNorm();
    };
    for (const auto& geometry : metric)
        for (const auto& part : geometry.parts) {
            const auto& outer = part.outer;
            if (outer.size() < 2)
                continue;
            for (std::size_t i = 0; i + 1 < outer.size(); ++i) {
                const V& p = outer[i];
                const V& q = outer[i + 1];
                for (std::size_t k = 0; k < 4; ++k) {
                    const V& a = rectangle[k];
                    const V& b = rectangle[k + 1];
                    const double lp = cross(p - a, b - a), lq = cross(q - a, b - a);
                    const double oa = cross(a - p, q - p), ob = cross(b - p, q - p);
                    // A true crossing needs the ends of each segment on different sides of the
                    // other. For p = (0,0), q = (2,2), a = (0,2), b = (2,0) the values are lp = 4,
                    // lq = -4, oa = -4, ob = 4, so both tests hold.
                    if ((lp > 0) != (lq > 0) && (oa > 0) != (ob > 0))
                        return true;
                    if (touches(lp, a, b, p) || touches(lq, a, b, q) || touches(oa, p, q, a) || touches(ob, p, q, b))
                        return true;
                }
                // Catches a polygon lying wholly inside the rectangle, which neither the corner
                // test nor the crossings would find.
                if (pointInRing(p, rectangle))
                    return true;
            }
        }
    return false;
}

image::MaskMatrix validPixelMask(const image::ImageBase& image, double threshold)
{
    image::MaskMatrix mask;
    image::visitImage(image, [&](const auto& typed) { mask = thresholdMask(typed, threshold); });
    return mask;
}

bool validDataIntersects(const geoimage::GeolocatedImage& tile, const geometry::GeometryGroup<coordinates::LatLng>& group)
{
    const image::ImageBase* image = tile.image();
    if (!image)
        return false;
    double threshold = 0.0;
    // Alpha must be above this limit to count as valid: from 128 on for 8 bit and from 32768 on
    // for 16 bit images. Other pixel types are answered with false.
    switch (image->pixelType()) {
    case image::UInt8: threshold = 127.0; break;
    case image::UInt16: threshold = 32767.0; break;
    case image::Float32: threshold = 127.5; break;
    case image::Int32: threshold = 1073741824.0; break;
    default: return false;
    }
    const std::int64_t rows = image->rows();
    const std::int64_t cols = image->cols();
    if (rows <= 0 || cols <= 0)
        return false;
    const geoimage::GeoImageTransform transform(tile.units());
    const PixelGroup pixels = toPixelGeometry(group, transform);

    struct RingRows {
        std::int64_t minRow = std::numeric_limits<std::int64_t>::max();
        std::int64_t maxRow = std::numeric_limits<std::int64_t>::min();
        bool hole = false;
        // Points into pixels, which therefore must stay alive and unchanged while rings is in use.
        const PixelRing* ring = nullptr;
    };
    std::vector<RingRows> rings;
    for (const auto& geometry : pixels)
        for (const auto& part : geometry.parts) {
            const auto add = [&](const PixelRing& ring, bool hole) {
                if (ring.size() < 2)
                    return;
                RingRows entry;
                entry.hole = hole;
                entry.ring = &ring;
                for (const auto& v : ring) {
                    entry.minRow = std::min(entry.minRow, v[0]);
                    entry.maxRow = std::max(entry.maxRow, v[0]);
                }
                rings.push_back(entry);
            };
            add(part.outer, false);
            for (const auto& hole : part.holes)
                add(hole, true);
        }
    if (rings.empty())
        return false;
    const image::MaskMatrix valid = validPixelMask(*image, threshold);
    // An image without bands yields an empty mask; the row and column access below needs the full
    // size.
    if (valid.rows() != rows || valid.cols() != cols)
        return false;

    std::int64_t smallestRow = std::numeric_limits<std::int64_t>::max();
    for (const auto& geometry : pixels)
        for (const auto& part : geometry.parts)
            for (const auto& v : part.outer)
                smallestRow = std::min(smallestRow, v[0]);
    // A group starting below the first row is met sooner from the last row upward.
    const bool upward = smallestRow > 0;

    // Each valid pixel of a row gets the integer point test of pointInGeometries, evaluated for the
    // whole row at once: per ring the column intervals where it winds non-zero.
    std::vector<int> outer(static_cast<std::size_t>(cols) + 1);
    std::vector<int> holes(static_cast<std::size_t>(cols) + 1);
    std::vector<std::pair<std::int64_t, int>> events;
    for (std::int64_t step = 0; step < rows; ++step) {
        const std::int64_t row = upward ? rows - 1 - step : step;
        // Rows without a valid pixel are skipped before any ring work is done.
        if (valid.row(row).maxCoeff() == 0)
            continue;
        std::fill(outer.begin(), outer.end(), 0);
        std::fill(holes.begin(), holes.end(), 0);
        bool any = false;
        for (const auto& entry : rings) {
            // maxRow is excluded, matching the half-open edge rule: no edge covers that row.
            if (row < entry.minRow || row >= entry.maxRow)
                continue;
            addNonZeroIntervals(*entry.ring, row, cols, entry.hole ? holes : outer, events);
            any = true;
        }
        if (!any)
            continue;
        int outerCount = 0;
        int holeCount = 0;
        for (std::int64_t col = 0; col < cols; ++col) {
            outerCount += outer[static_cast<std::size_t>(col)];
            holeCount += holes[static_cast<std::size_t>(col)];
            // The running sums give the number of outer rings and of holes covering this column.
            // Unequal counts mean inside, the same rule as in insideGroup: 1 and 1 is in a hole, 2
            // and 1 is still covered.
            if (outerCount != holeCount && valid(row, col))
                return true;
        }
    }
    return false;
}

} // namespace corv::agIndex
