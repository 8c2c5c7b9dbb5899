#pragma once

#include <cstdint>
#include <string>

namespace corv::stitching {

// Stored as configuration values ("blender_type", "window_type"): keep the numbers.
enum class BlenderType : int { None = 0, Linear = 1, Window = 2, Nadirs = 3, NadirsRobust = 4 };

enum class WindowType : int { Meter = 0, Pixel = 1, Ratio = 2 };

// Blending configuration of a stitching run (section "blender"); each member reads the key of
// its name in snake case ("blender_type", "write_blocky_tiff", ...).
// A record nobody configured blends across seams: a window of neighbouring photos whose width the
// composition fits to the camera spacing (amount 0). A hard cut would show as steps in tree crowns
// and as brightness jumps between photos.
struct BlenderParameters {
    BlenderType blenderType = BlenderType::Window;
    WindowType windowType = WindowType::Pixel;
    double windowAmount = 0.0;
    std::uint64_t numImages = 2;
    bool generateStitchedTiles = false;
    // A growing preview of the mosaic goes to the run's preview sink after every tile.
    bool debugTiles = false;
    bool colorEmptyTiles = false;
    // Folder of the per-tile moving-objects images (empty: none).
    std::string movingObjectsDebugPath;
    bool writeBlockyTiff = true;
    // Tiles whose centre lies further than sqrt(factor) half tile diagonals from every footprint
    // sample are skipped; a little over 1 keeps the tiles that a photo's corner just reaches.
    double farTilesMarginFactor = 1.1;
    bool precreateOvr1 = false;
    bool panSharpening = false;
    bool panSharpeningCalculateWeights = true;
    bool panSharpeningAllowNegativeWeights = false;
};

} // namespace corv::stitching
