#pragma once

// Even thinning of candidate track records over the images: each image is cut into a grid, each
// cell keeps its best-scored record, and a record is selected (filter flag set) when it is the
// best of at least one cell. Compaction then removes the records left unselected.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "kwarel_calibration_types/LoggerCallbacks.h"
#include "kwarel_calibration_types/TrackFiles.h"

namespace kwarel::calibration {

// {width, height} per image, in image order.
using ImageSizeList = std::vector<std::pair<int32_t, int32_t>>;

// Marks the records that win a cell of a columns x (at least minRows) grid over each image. A
// stop answer after scoring leaves every record unmarked.
void filterTracksByGrid(PointTrackStructVector& records, const ImageSizeList& imageSizes, uint32_t columns,
                        uint32_t minRows, std::function<bool()> stop, const LoggerCallbacks& logger);

// Removes the unmarked records, keeping the order of the others; returns, per record before the
// call, its new index or the fill value for a removed one.
std::vector<uint64_t> compactSelectedTracks(PointTrackStructVector& records, uint64_t fill);
// The track count filter's name for it.
inline std::vector<uint64_t> removeUnmarkedTracks(PointTrackStructVector& records, uint64_t fill) {
  return compactSelectedTracks(records, fill);
}

}  // namespace kwarel::calibration
