/*
 * Spreads sample points over image footprints, in output pixel coordinates, and finds the ones
 * nearest to a given position. Both constructors end in the same insertion, which turns each
 * footprint into a grid of points, adds them with splitting deferred and builds the tree once at
 * the end. A query fills a result list held by the searcher, so the returned reference shows the
 * newest query and its content changes with the next one.
 */
#include "stitching/FarTileFinder.h"

#include "coordinates/GeoImageTransform.h"
#include "stitching/Bounds.h"
#include "utils/Log.h"

#include <Eigen/LU>

#include <algorithm>
#include <cmath>

namespace corv::stitching {

FarTileFinder::FarTileFinder(const std::vector<Footprint>& footprints, const Tiler& tiler)
    : halfDiagonalSquared(0.25 * static_cast<double>(tiler.maxRows * tiler.maxRows +
                                                      tiler.maxCols * tiler.maxCols)),
      maxRows(tiler.maxRows), maxCols(tiler.maxCols), hasPoints(true)
{
    CORV_LOG(log::Info) << "Creating FarTileFinder";
    insertFootprints(footprints, tiler);
}

FarTileFinder::FarTileFinder(const CameraMap& cameras, const surface::Mesh& mesh, const Tiler& tiler)
    : halfDiagonalSquared(0.25 * static_cast<double>(tiler.maxRows * tiler.maxRows +
                                                      tiler.maxCols * tiler.maxCols)),
      maxRows(tiler.maxRows), maxCols(tiler.maxCols), hasPoints(true)
{
    CORV_LOG(log::Info) << "Creating FarTileFinder";
    insertFootprints(cameraFootprints(cameras, mesh), tiler);
}

void FarTileFinder::insertFootprints(const std::vector<Footprint>& footprints, const Tiler& tiler)
{
    const Eigen::Matrix3d& matrix = tiler.geoTransform();
    const double pixel = geoimage::pixelSizeOfMatrix(matrix);
    const Eigen::Matrix3d toPixel = matrix.inverse();
    CORV_LOG(log::Info) << "FarTileFinder using " << footprints.size() << " images";
    const double halfDiagonal = std::sqrt(halfDiagonalSquared);
    hasPoints = !footprints.empty();
    for (const auto& p : footprints) {
        auto edge = [](const Eigen::Vector3d& a, const Eigen::Vector3d& b) { return (a - b).head<2>().norm(); };
        const double shortest = std::min({edge(p[3], p[0]), edge(p[0], p[1]), edge(p[1], p[2]), edge(p[2], p[3])});
        // Along the shortest edge the points are at most half a tile diagonal apart. With tiles of
        // 600 x 800 pixels the half diagonal is 500, so a shortest edge of 1200 pixels gives n = 3
        // and 4 x 4 points. A tiny footprint still gets n = 1, its four corners.
        const auto n = std::max<std::int64_t>(1, static_cast<std::int64_t>(std::ceil(shortest / pixel / halfDiagonal)));
        for (std::int64_t i = 0; i <= n; ++i)
            for (std::int64_t j = 0; j <= n; ++j) {
                const double o = static_cast<double>(i) / static_cast<double>(n);
                const double u = static_cast<double>(j) / static_cast<double>(n);
                // Bilinear mix of the corners, which have to be in ring order: (o, u) = (0, 0)
                // gives p[2], (0, 1) p[1], (1, 1) p[0] and (1, 0) p[3].
                const Eigen::Vector2d q = ((1 - o) * (1 - u) * p[2] + (1 - o) * u * p[1] + o * u * p[0] +
                                           o * (1 - u) * p[3])
                                              .head<2>();
                const Eigen::Vector3d h = toPixel * Eigen::Vector3d(q.x(), q.y(), 1.0);
                addPoint(h.x() / h.z(), h.y() / h.z(), 0.0, false);
            }
    }
    finalize();
    CORV_LOG(log::Info) << "FarTileFinder created " << tree_.size() << " points";
}

void FarTileFinder::addPoint(double x, double y, double payload, bool splitNow)
{
    tree_.insert(Eigen::Vector2d(x, y), payload, !splitNow);
}

void FarTileFinder::finalize() { tree_.build(); }

const std::vector<TwoDTree::Neighbour>& FarTileFinder::nearestPoints(const Eigen::Vector2d& point,
                                                                     double maxSquaredDistance, std::size_t k) const
{
    tree_.nearestPoints(point, maxSquaredDistance, k, searcher, searcher.result);
    return searcher.result;
}

} // namespace corv::stitching
