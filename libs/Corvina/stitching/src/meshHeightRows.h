#pragma once

#include "stitching/TileIndexQueue.h"
#include "stitching/groundModelDsm.h"

namespace corv::stitching {

// The mesh elevation fill's shared row queue: the tile index queue over the tile's rows.
using RowQueue = TileIndexQueue<>;

// One worker of the mesh elevation fill: takes rows from the queue until it is empty and writes the
// mesh's heights at the pixel positions of the tile's cells (NaN where no face) into elevation,
// which is already sized to the tile.
void fillHeightsFromMesh(RowQueue& rows, const surface::Mesh& mesh, const OrthoPlane& plane,
                         const Tiler::TileInfo& tile, ElevationGrid& elevation);

} // namespace corv::stitching
