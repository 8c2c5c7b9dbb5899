#pragma once

#include "coordinates/Coordinates.h"
#include "coordinates/GeolocatedImage.h"
#include "geometryio/Geometry.h"
#include "geometryio/PixelGeometry.h"
#include "image/Matrix.h"

#include <Eigen/Core>

#include <cstdint>
#include <functional>
#include <vector>

// Polygon groups against rasters: the pixels a group covers (a scanline sweep over its edges, by
// the non-zero winding rule, holes cut out), its pixel bounding box, and cheap tests of whether
// a raster window or the valid pixels of an image touch the group. A ring that does not end on its
// first vertex is closed by an implied edge.
namespace corv::agIndex {

using geometryio::PixelGroup;
using geometryio::toPixelGeometry;
using PixelRing = std::vector<image::PixelCoordT>;

// Twice the signed area of the ring in (row, col) pixels, Kahan-summed; 0 below two vertices.
double ringSignedArea(const PixelRing& ring);

// The edge list of a converted group, swept row by row. Outer rings and holes are oriented
// oppositely so that a hole's edges cancel the winding of its polygon. Only polygon kinds give
// edges: a line or a point covers no pixel, and its open edges would wind the pixels beside it.
class ScanlineRasterizer {
public:
    ScanlineRasterizer(const image::DimensionsT& size, PixelGroup group);

    void addRingEdges(const PixelRing& ring);
    // Drops edges that end at the row, moves the crossings to it, activates edges that start there.
    void advanceTo(std::int64_t row);

private:
    friend bool forEachSpan(const image::DimensionsT& size, PixelGroup group,
                            const std::function<bool(int, std::int64_t, std::int64_t, std::int64_t)>& callback);
    // Calls f(winding, row, firstCol, endCol) for every run of pixels of non-zero winding, rows
    // ascending and runs left to right; false from f stops the sweep (the result is then false).
    bool sweep(const std::function<bool(int, std::int64_t, std::int64_t, std::int64_t)>& f);

    // An edge below the first row, waiting for the sweep to reach its upper end.
    struct PendingEdge {
        image::PixelCoordT P;
        image::PixelCoordT Q;
    };
    // An edge crossing the current row at column x; direction +1 when it runs down (P above Q).
    struct ActiveEdge : PendingEdge {
        std::int64_t x = 0;
        int direction = 0;
    };
    std::int64_t crossing(const PendingEdge& edge, std::int64_t row) const;
    ActiveEdge activate(const PendingEdge& edge, std::int64_t row) const;

    image::DimensionsT size_;
    std::vector<ActiveEdge> active_;
    std::vector<PendingEdge> pending_;
};

// The runs of pixels inside the group (see ScanlineRasterizer::sweep); the group is consumed.
bool forEachSpan(const image::DimensionsT& size, PixelGroup group,
                 const std::function<bool(int, std::int64_t, std::int64_t, std::int64_t)>& callback);
// rows x cols, 1 inside the group and 0 elsewhere.
image::MaskMatrix rasterizeMask(const image::DimensionsT& size, PixelGroup group);

struct PixelBox {
    std::int64_t minRow;
    std::int64_t minCol;
    std::int64_t maxRow;
    std::int64_t maxCol;
};
// Over the outer-ring vertices; {INT64_MAX, INT64_MAX, INT64_MIN, INT64_MIN} for an empty group.
PixelBox pixelBoundingBox(const PixelGroup& group);

// Winding-number tests with the first coordinate as the sweep axis: inside when the winding is
// not 0; a point on an edge lies inside only on its left.
bool pointInRing(const Eigen::Vector2d& point, const std::vector<Eigen::Vector2d>& ring);
bool pointInGeometries(const Eigen::Vector2d& point, const geometry::GeometryGroup<Eigen::Vector2d>& group);

// True when the rectangle with corners (x1, y1), (x2, y2) in metres of the projection touches a
// polygon of the group: a corner inside, an outer-ring vertex inside or an edge crossing.
bool rectangleIntersectsGeometries(const Eigen::Vector2d& corner1, const Eigen::Vector2d& corner2,
                                   const coordinates::ProjectedCoordinates& projection,
                                   const geometry::GeometryGroup<coordinates::LatLng>& group);

// 1 where the Alpha band exceeds the threshold; without Alpha, float images are valid where a
// band is not NaN and integer images everywhere; empty for an image without bands.
image::MaskMatrix validPixelMask(const image::ImageBase& image, double threshold);

// True when a valid pixel of the image lies inside the group (integer point test); images of
// another pixel type than the four of the container answer false.
bool validDataIntersects(const geoimage::GeolocatedImage& image,
                         const geometry::GeometryGroup<coordinates::LatLng>& group);

} // namespace corv::agIndex
