#pragma once

#include "stitching/RunRecords.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace corv::stitching {

// Combines the workers' histograms of one tile and logs them at debug level; nothing when every
// slot is empty; the summary ends with the pixels without ground (holes).
// Histograms of different lengths throw std::logic_error.
void logCameraSelectionStats(const std::vector<CameraSelectionCounts>& slots, std::int64_t rowOffset,
                             std::int64_t colOffset);

// The camera selection counts of one tile's mapping, one slot per mapping worker; each worker
// writes only its own slot, the report runs after they all joined.
class CameraSelectionDiagnostic {
public:
    explicit CameraSelectionDiagnostic(std::size_t slotCount) : slots_(slotCount) {}
    CameraSelectionCounts& slot(std::size_t worker) { return slots_.at(worker); }
    // logCameraSelectionStats over the slots, for the tile at (rowOffset, colOffset).
    void report(std::int64_t rowOffset, std::int64_t colOffset) const
    {
        logCameraSelectionStats(slots_, rowOffset, colOffset);
    }

private:
    std::vector<CameraSelectionCounts> slots_;
};

} // namespace corv::stitching
