#pragma once

// The seam triangulation of a run: for every tile, the points of the band along its edges and the
// first layer of points inside that band. Each tile's triangulation starts as a copy of it, so
// neighbouring tiles share the triangles across their common edge and meet without a step.
#include <cstdint>
#include <vector>

#include "kwarel_dsm/TriangulationHandle.h"
#include "kwarel_dsm/Types.h"
#include "kwarel_model/Callbacks.h"

namespace kwarel::dsm {

struct SeamRecord {
  float x = 0.0f, y = 0.0f;
  int32_t index = -1;
  float z = 0.0f;
};

// Builds the seam triangulation from the points of every box (in order); its finite vertices are
// numbered 0 ... n - 1. Throws std::invalid_argument for no boxes, a negative border or a
// resolution that is not positive, std::bad_any_cast for parameters without internal radii, and
// kwarel::model::UserInterruption when `cancel` answers true after a box.
SeamTriangulationPtr makeIDWInitialTriangulation(uint64_t threadCount, const std::vector<BBox>& boxes,
                                                 PointsProvider pointsInBBox, DsmParameters parameters,
                                                 IDWParameters idw, model::LogFunction log,
                                                 model::ProgressFunction progress, CancelFunction cancel);

// The points of one tile that go into the seam: those outside the inner box (the band), and the
// inner points that touch the frame one pixel outside the inner grid once the points thinned to
// the search radius are triangulated.
std::vector<SeamRecord> selectSeamPoints(const Points& points, int innerRows, int innerColumns, const BBox& innerBox,
                                         double resolution, float cylinderSearchRadius, int threadCount);

}  // namespace kwarel::dsm
