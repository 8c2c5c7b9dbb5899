#pragma once

#include "stitching/TileIndexQueue.h"
#include "stitching/groundModelDsm.h"

namespace corv::stitching {

// The mesh elevation fill's shared row queue: the tile index queue over the tile's rows.
using RowQueue = TileIndexQueue<>;

// One worker of the mesh elevation fill: takes rows from the queue until it is empty and writes the
// mesh's heights at the pixel centres of the ground model's cells (NaN where no face) into its
// elevation grid, which is already sized to the tile.
void fillHeightsFromMesh(RowQueue& rows, DsmGroundModel& groundModel);

} // namespace corv::stitching
