#pragma once

#include <cstdint>
#include <string>

namespace corv::stitching {

// Blending configuration of a stitching run (section "blender"); each member reads the key of
// its name in snake case ("blender_type", "write_blocky_tiff", ...).
struct BlenderParameters {
    std::int32_t blenderType = 0;
    std::int32_t windowType = 0;
    double windowAmount = 0.0;
    std::int32_t numImages = 0;
    bool generateStitchedTiles = false;
    bool colorEmptyTiles = false;
    bool writeBlockyTiff = true;
    bool precreateOvr1 = false;
    double farTilesMarginFactor = 1.0;
    bool panSharpening = false;
    bool panSharpeningCalculateWeights = false;
    bool panSharpeningAllowNegativeWeights = false;
    // A growing preview of the mosaic goes to the run's preview sink after every tile.
    bool debugTiles = false;
    // Folder of the per-tile moving-objects images (empty: none).
    std::string movingObjectsDebugPath;
};

} // namespace corv::stitching
