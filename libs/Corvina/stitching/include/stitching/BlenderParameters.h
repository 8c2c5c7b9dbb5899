#pragma once

#include <cstdint>
#include <string>

namespace corv::stitching {

// Blending configuration of a stitching run (section "blender"); each member reads the key of
// its name in snake case ("blender_type", "write_blocky_tiff", ...).
// A record nobody configured blends across seams: a window of neighbouring photos whose width the
// composition fits to the camera spacing (amount 0). A hard cut would show as steps in tree crowns
// and as brightness jumps between photos.
struct BlenderParameters {
    std::int32_t blenderType = 2; // Window
    std::int32_t windowType = 1;  // Pixel
    double windowAmount = 0.0;
    std::int32_t numImages = 2;
    bool generateStitchedTiles = false;
    bool colorEmptyTiles = false;
    bool writeBlockyTiff = true;
    bool precreateOvr1 = false;
    // Tiles whose centre lies further than sqrt(factor) half tile diagonals from every footprint
    // sample are skipped; a little over 1 keeps the tiles that a photo's corner just reaches.
    double farTilesMarginFactor = 1.1;
    bool panSharpening = false;
    bool panSharpeningCalculateWeights = true;
    bool panSharpeningAllowNegativeWeights = false;
    // A growing preview of the mosaic goes to the run's preview sink after every tile.
    bool debugTiles = false;
    // Folder of the per-tile moving-objects images (empty: none).
    std::string movingObjectsDebugPath;
};

} // namespace corv::stitching
