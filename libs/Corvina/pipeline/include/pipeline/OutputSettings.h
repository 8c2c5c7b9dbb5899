#pragma once

// The records that frame the raster outputs of a run and choose the surface model's form:
// shared by the pipeline settings, the output framing, the surface-model step and its tile sinks.
#include <Eigen/Core>

#include <cstdint>
#include <limits>
#include <string>
#include <variant>

namespace corv::pipeline {

// Surface-model parameters; the member names are the keys of configuration section "dsm".
struct PipelineDsmSettings {
    double pcl_resolution_scale_factor = 1.0;
    uint64_t smoothing_median_radius = 2;          // 0: no smoothing
    uint64_t interpolation_measurement_count = 7;  // 0: no interpolation
};

// The raster frame of an output. Corners are in the graph's local frame; origin + corner gives
// metres of the projected system, divided by unitFactor its own units.
struct GeotiffGenerationSettings {
    int64_t rows = 0;
    int64_t cols = 0;
    uint64_t tileSize = 0;
    std::string coordinateSystem;  // WKT
    double gsd = 0.0;              // metres per pixel
    Eigen::Vector2d minCorner{std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    Eigen::Vector2d maxCorner{-std::numeric_limits<double>::max(), -std::numeric_limits<double>::max()};
    Eigen::Vector3d origin = Eigen::Vector3d::Zero();
    double unitFactor = 1.0;  // metres per unit of the coordinate system
};

// One raster at a path.
struct SimpleDsmOutputSettings {
    std::string path;
};
// One file per tile in a folder, named from a template with "{row}" and "{col}", and a virtual
// raster over them.
struct TiledDsmOutputSettings {
    std::string vrtPath;
    std::string tileNameTemplate;
};
using DsmOutputSettings = std::variant<SimpleDsmOutputSettings, TiledDsmOutputSettings>;

} // namespace corv::pipeline
