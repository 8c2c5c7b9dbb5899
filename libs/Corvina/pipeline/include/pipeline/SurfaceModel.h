#pragma once

// The surface-model step: the dense cloud interpolated into a DSM tile by tile by the DSM
// package, the tiles handed to a tile output.
#include "pipeline/OutputSettings.h"

#include <Eigen/Core>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace corv::pipeline {

// {first column, first row, end column, end row} in pixels of the whole raster, ends exclusive.
using TileRectangle = std::array<int32_t, 4>;
// (column, row) pixel offsets of the tiles written, in the order the output recorded them.
using DsmTileOffsets = std::vector<Eigen::Matrix<int64_t, 2, 1>>;
using DsmTileImage = Eigen::Matrix<float, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;

// Where the finished tiles go: `write` is handed to the package (tile, its GSD, its index), then
// exactly one of `finish` (after success) and `discard` (after a failure or a cancellation).
struct DsmTileOutput {
    std::function<void(const DsmTileImage&, double, uint64_t)> write;
    std::function<bool()> finish;
    std::function<void()> discard;
    std::function<DsmTileOffsets()> takeWrittenTiles;
};
using DsmTileOutputFactory =
    std::function<DsmTileOutput(const std::vector<TileRectangle>&, const GeotiffGenerationSettings&)>;

// Estimates the cloud's spacing, derives the package's parameters from it and runs the package
// over the frame's tiles. Cancellation (the progress callback answering false) and package
// failures are logged and give an empty list; a scale factor that is not positive and a failure
// to make the output throw. The form below, the one the pipeline calls, hands in the tile sink
// of its output settings here; checks hand in an output of their own.
DsmTileOffsets generateDsm(const std::vector<Eigen::Vector3f>& points, const DsmTileOutputFactory& makeOutput,
                           const GeotiffGenerationSettings& frame, const PipelineDsmSettings& settings,
                           const std::function<bool(float)>& progress);

// The same with the output form of the settings: one GeoTIFF at a path or one file per tile and a
// virtual raster. A single raster without a path is logged ("No path to save DSM") and gives none.
DsmTileOffsets generateDsm(const std::vector<Eigen::Vector3f>& points, const DsmOutputSettings& output,
                           const GeotiffGenerationSettings& frame, const PipelineDsmSettings& settings,
                           const std::function<bool(float)>& progress);

// Rectangles of at most tileSize pixels covering the raster, row by row, left to right.
std::vector<TileRectangle> dsmTileGrid(int64_t rows, int64_t cols, uint64_t tileSize);

struct TileBox {
    double left, right, bottom, top;
};
// Tile boxes in exact steps of 1e-5 from (minX, maxY), so neighbouring tiles share their edges.
std::vector<TileBox> dsmTileBoxes(const std::vector<TileRectangle>& tiles, double minX, double maxY, double gsd);

} // namespace corv::pipeline
