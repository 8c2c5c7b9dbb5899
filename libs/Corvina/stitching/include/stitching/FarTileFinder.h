#pragma once

#include "stitching/CameraMap.h"
#include "stitching/Tiler.h"
#include "stitching/TwoDTree.h"

#include <array>
#include <vector>

namespace corv::surface {
class Mesh;
}

namespace corv::stitching {

// Ground corners (x, y, z) of one camera's image on the mesh.
using Footprint = std::array<Eigen::Vector3d, 4>;

// Tells which output tiles lie far from every camera footprint: the footprints are sampled about
// once per half tile diagonal into a point tree of raster pixel positions.
class FarTileFinder {
public:
    // The footprints of the enabled cameras on the mesh (cameraFootprints), computed after the
    // "Creating FarTileFinder" line.
    FarTileFinder(const CameraMap& cameras, const surface::Mesh& mesh, const Tiler& tiler);

    // The points are raster pixel positions; splitNow false leaves a full leaf for finalize().
    void addPoint(double x, double y, double payload, bool splitNow);
    // Performs the splits addPoint left pending.
    void finalize();
    // The at most k points whose squared distance to `point` is below maxSquaredDistance, nearest
    // first; the answer stays valid until the next query.
    const std::vector<TwoDTree::Neighbour>& nearestPoints(const Eigen::Vector2d& point, double maxSquaredDistance,
                                                          std::size_t k) const;

private:

    // The tests build finders over footprints of their own and read the tree and the scale.
    friend struct FarTileFinderProbe;
    FarTileFinder(const std::vector<Footprint>& footprints, const Tiler& tiler);

    // Samples the footprints into the tree and builds it.
    void insertFootprints(const std::vector<Footprint>& footprints, const Tiler& tiler);

    // the bucket tree: its nodes (node 0 the root), the leaves waiting to be split and the spare
    // point vector of the next new leaf
    TwoDTree tree_;
    // the query state: node stack, result heap, the sorted answer of the last query, largest k
    mutable TwoDTree::PointSearch searcher;

public:
    double halfDiagonalSquared; // (maxRows² + maxCols²) / 4: a full tile's half diagonal, squared
    std::int64_t maxRows;       // the tiler's largest tile
    std::int64_t maxCols;
    bool hasPoints;             // at least one footprint was sampled
};

} // namespace corv::stitching
