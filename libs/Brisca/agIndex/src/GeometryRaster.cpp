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
using Ring = std::vector<PixelCoordT>;

// Calls f(a, b) for every edge of the ring, the closing edge included when the ring is open.
template <class F>
void forEachEdge(const Ring& ring, F&& f)
{
    const std::size_t n = ring.size();
    if (n < 2)
        return;
    for (std::size_t i = 0; i + 1 < n; ++i)
        f(ring[i], ring[i + 1]);
    if (ring.front() != ring.back())
        f(ring.back(), ring.front());
}

// Smallest integer >= num / den for den > 0.
std::int64_t ceilDiv(std::int64_t num, std::int64_t den)
{
    const std::int64_t q = num / den;
    return (num % den != 0 && num > 0) ? q + 1 : q;
}

double validThreshold(image::PixelType type)
{
    switch (type) {
    case image::UInt8:
        return 127.0;
    case image::UInt16:
        return 32767.0;
    case image::Float32:
        return 127.5;
    case image::Int32:
        return 1073741824.0;
    default:
        return 127.0;
    }
}

// Per row, the columns below which each edge counts (col < k): k = ceil of the crossing.
struct RingRows {
    std::int64_t minRow = std::numeric_limits<std::int64_t>::max();
    std::int64_t maxRow = std::numeric_limits<std::int64_t>::min();
    bool hole = false;
    const Ring* ring = nullptr;
};

// Adds +1 over the column intervals [from, to) of this row where the ring winds non-zero.
void addNonZeroIntervals(const Ring& ring, std::int64_t row, std::int64_t cols, std::vector<int>& diff,
                         std::vector<std::pair<std::int64_t, int>>& events)
{
    events.clear();
    forEachEdge(ring, [&](const PixelCoordT& a, const PixelCoordT& b) {
        const std::int64_t r0 = a[0], c0 = a[1], r1 = b[0], c1 = b[1];
        if (r0 == r1)
            return;
        int dir = 0;
        if (r0 <= row && row < r1)
            dir = 1;
        else if (r1 <= row && row < r0)
            dir = -1;
        else
            return;
        // col < c0 + (c1 - c0)(row - r0) / (r1 - r0), exactly: col < c0 + ceil(...).
        std::int64_t num = (c1 - c0) * (row - r0);
        std::int64_t den = r1 - r0;
        if (den < 0) {
            num = -num;
            den = -den;
        }
        events.emplace_back(c0 + ceilDiv(num, den), dir);
    });
    if (events.empty())
        return;
    // Winding at col = sum of dirs of events with k > col: sweep from the right.
    std::sort(events.begin(), events.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
    int winding = 0;
    for (std::size_t i = 0; i < events.size();) {
        const std::int64_t k = events[i].first;
        while (i < events.size() && events[i].first == k) {
            winding += events[i].second;
            ++i;
        }
        // Columns in [nextK, k) have this winding.
        const std::int64_t nextK = i < events.size() ? events[i].first : std::numeric_limits<std::int64_t>::min();
        if (winding != 0) {
            const std::int64_t from = std::max<std::int64_t>(nextK, 0);
            const std::int64_t to = std::min<std::int64_t>(k, cols);
            if (from < to) {
                diff[static_cast<std::size_t>(from)] += 1;
                diff[static_cast<std::size_t>(to)] -= 1;
            }
        }
    }
}

double signedArea(const Ring& ring)
{
    double sum = 0.0;
    forEachEdge(ring, [&](const PixelCoordT& a, const PixelCoordT& b) {
        sum += static_cast<double>(a[1]) * static_cast<double>(b[0]) - static_cast<double>(b[1]) * static_cast<double>(a[0]);
    });
    return sum * 0.5;
}

} // namespace

int windingNumber(const Ring& ring, std::int64_t row, std::int64_t col)
{
    int winding = 0;
    forEachEdge(ring, [&](const PixelCoordT& a, const PixelCoordT& b) {
        const std::int64_t r0 = a[0], c0 = a[1], r1 = b[0], c1 = b[1];
        const std::int64_t cross = (c1 - c0) * (row - r0) - (r1 - r0) * (col - c0);
        if (r0 <= row && row < r1 && cross > 0)
            ++winding;
        else if (r1 <= row && row < r0 && cross < 0)
            --winding;
    });
    return winding;
}

bool geometryOverlapsTile(const geoimage::GeolocatedImage& tile, const geometry::GeometryGroup<coordinates::LatLng>& group)
{
    const image::ImageBase* image = tile.image();
    if (!image)
        return false;
    const std::int64_t rows = image->rows();
    const std::int64_t cols = image->cols();
    if (rows <= 0 || cols <= 0)
        return false;
    const geoimage::GeoImageTransform transform(tile.units());
    const PixelGroup pixels = toPixelGeometry(group, transform);

    std::vector<RingRows> rings;
    for (const auto& geometry : pixels)
        for (const auto& part : geometry.parts) {
            const auto add = [&](const Ring& ring, bool hole) {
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

    // The Alpha band, when there is one, decides which pixels are valid.
    const auto infos = image->bandInfos();
    image::MaskMatrix valid;
    for (std::size_t b = 0; b < infos.size(); ++b)
        if (infos[b].type == image::BandType::Alpha) {
            const double threshold = validThreshold(image->pixelType());
            image::visitImage(*image, [&](const auto& typed) {
                valid = (typed.band(b).pixels.template cast<double>().array() > threshold).template cast<std::uint8_t>();
            });
            break;
        }
    const bool everyPixelValid = valid.size() == 0;

    std::vector<int> outer(static_cast<std::size_t>(cols) + 1);
    std::vector<int> holes(static_cast<std::size_t>(cols) + 1);
    std::vector<std::pair<std::int64_t, int>> events;
    for (std::int64_t row = 0; row < rows; ++row) {
        std::fill(outer.begin(), outer.end(), 0);
        std::fill(holes.begin(), holes.end(), 0);
        bool any = false;
        for (const auto& entry : rings) {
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
            if (outerCount == holeCount)
                continue;
            if (everyPixelValid || valid(row, col))
                return true;
        }
    }
    return false;
}

image::MaskMatrix rasterizeGeometry(std::int64_t rows, std::int64_t cols, const PixelGroup& group)
{
    image::MaskMatrix mask = image::MaskMatrix::Zero(rows, cols);
    if (rows <= 0 || cols <= 0)
        return mask;

    struct Edge {
        std::int64_t r0, c0, r1, c1;
        int dir;
    };
    std::vector<Edge> edges;
    const auto addRing = [&](const Ring& source, bool hole) {
        Ring ring = source;
        const double area = signedArea(ring);
        if ((!hole && area < 0) || (hole && area > 0))
            std::reverse(ring.begin(), ring.end());
        forEachEdge(ring, [&](const PixelCoordT& a, const PixelCoordT& b) {
            if (a[0] == b[0])
                return;
            const std::int64_t top = std::min(a[0], b[0]);
            const std::int64_t bottom = std::max(a[0], b[0]);
            if (bottom <= 0 || top >= rows)
                return;  // outside the mask's rows
            if (a[1] >= cols && b[1] >= cols)
                return;  // right of the mask
            edges.push_back({a[0], a[1], b[0], b[1], b[0] > a[0] ? 1 : -1});
        });
    };
    for (const auto& geometry : group) {
        if (!geometry::isPolygonKind(geometry.kind))
            continue;
        for (const auto& part : geometry.parts) {
            addRing(part.outer, false);
            for (const auto& hole : part.holes)
                addRing(hole, true);
        }
    }

    std::vector<std::pair<std::int64_t, int>> crossings;
    for (std::int64_t r = 0; r < rows; ++r) {
        crossings.clear();
        for (const auto& e : edges) {
            const std::int64_t top = std::min(e.r0, e.r1);
            const std::int64_t bottom = std::max(e.r0, e.r1);
            if (r < top || r >= bottom)
                continue;
            const double x = static_cast<double>(e.c0) + static_cast<double>(e.c1 - e.c0) * static_cast<double>(r - e.r0) /
                                                             static_cast<double>(e.r1 - e.r0);
            crossings.emplace_back(static_cast<std::int64_t>(std::ceil(x)), e.dir);
        }
        if (crossings.empty())
            continue;
        std::sort(crossings.begin(), crossings.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        // Edges right of the mask were dropped: a winding left open after the last crossing
        // runs to the mask's right border.
        int sum = 0;
        for (std::size_t i = 0; i < crossings.size(); ++i) {
            sum += crossings[i].second;
            if (sum == 0)
                continue;
            const std::int64_t from = std::max<std::int64_t>(crossings[i].first, 0);
            const std::int64_t next = i + 1 < crossings.size() ? crossings[i + 1].first : cols;
            const std::int64_t to = std::min<std::int64_t>(next, cols);
            for (std::int64_t c = from; c < to; ++c)
                mask(r, c) = 1;
        }
    }
    return mask;
}

} // namespace corv::agIndex
