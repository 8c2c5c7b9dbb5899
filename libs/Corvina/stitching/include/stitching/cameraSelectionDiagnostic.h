#pragma once

#include "stitching/RunRecords.h"

#include <cstddef>
#include <cstdint>
#include <functional>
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

// Runs the per-camera sampling of a tile over the camera ids, in order, on `threads` threads.
// False when the sampling was cancelled (utils::CanceledException); other exceptions propagate.
template <class CameraSet>
bool sampleTileCameras(const CameraSet& cameras, const std::function<void(std::uint64_t)>& sampleCamera,
                       std::size_t threads);

bool sampleTileCameraList(const std::vector<std::uint64_t>& ids, const std::function<void(std::uint64_t)>& sampleCamera,
                          std::size_t threads);

template <class CameraSet>
bool sampleTileCameras(const CameraSet& cameras, const std::function<void(std::uint64_t)>& sampleCamera,
                       std::size_t threads)
{
    std::vector<std::uint64_t> ids;
    ids.reserve(cameras.size());
    for (const auto& entry : cameras) {
        if constexpr (requires { entry.first; })
            ids.push_back(entry.first);
        else
            ids.push_back(entry);
    }
    return sampleTileCameraList(ids, sampleCamera, threads);
}

} // namespace corv::stitching
