#pragma once

// Entry of the surface-model package: a DSM generated tile by tile by inverse-distance weighting.
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "kwarel_dsm/Idw.h"
#include "kwarel_dsm/Roi.h"
#include "kwarel_dsm/TriangulationHandle.h"
#include "kwarel_dsm/Types.h"

namespace kwarel::dsm {

// Resolves the thread count (0: the runtime's default), then runs generateDsmTiles. Each finished
// tile goes to `writer` once, cropped to its own box, with the resolution snapped to 1e-5 and the
// tile's index. Statuses: 0 success, 1 invalid input, 2 cancelled, 3 a tile failed. The initial
// triangulation (makeIDWInitialTriangulation over the same tiles, may be null) joins the tiles
// without a step; constraint meshes are an extra source of heights (usually none).
DsmResult generateIDWDsm(uint64_t threadCount, const std::vector<BBox>& tiles, std::optional<RegionOfInterest> roi,
                         PointsProvider points, DsmParameters parameters, std::optional<IDWParameters> idw,
                         TileWriter writer, model::LogFunction log, TileProgress progress, CancelFunction cancel,
                         const SurfaceTriangulation* initialTriangulation,
                         std::vector<ConstraintMesh> constraintMeshes, float constraintsWeight);

DsmResult generateDsmTiles(uint64_t threadCount, const std::vector<BBox>& tiles, std::optional<RegionOfInterest> roi,
                           PointsProvider points, DsmParameters parameters, std::optional<IDWParameters> idw,
                           TileWriter writer, model::LogFunction log, TileProgress progress, CancelFunction cancel,
                           const SurfaceTriangulation* initialTriangulation,
                           std::vector<ConstraintMesh> constraintMeshes, float constraintsWeight);

// The pipeline's name for the package run: generateIDWDsm.
inline DsmResult runDsm(uint64_t threadCount, const std::vector<BBox>& tiles, std::optional<RegionOfInterest> roi,
                        PointsProvider points, DsmParameters parameters, std::optional<IDWParameters> idw,
                        TileWriter writer, model::LogFunction log, TileProgress progress, CancelFunction cancel,
                        const SurfaceTriangulation* initialTriangulation, std::vector<ConstraintMesh> constraintMeshes,
                        float constraintsWeight)
{
    return generateIDWDsm(threadCount, tiles, std::move(roi), std::move(points), std::move(parameters), std::move(idw),
                          std::move(writer), std::move(log), std::move(progress), std::move(cancel),
                          initialTriangulation, std::move(constraintMeshes), constraintsWeight);
}

}  // namespace kwarel::dsm
