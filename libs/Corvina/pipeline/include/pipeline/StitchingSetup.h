#pragma once

#include "pipeline/Settings.h"
#include "stitching/BlenderParameters.h"
#include "stitching/ColorBalanceParameters.h"
#include "stitching/OcclusionChecker.h"
#include "stitching/Tiler.h"
#include "stitching/cpuStitchingProcessing.h"
#include "stitching/imageComposition.h"

#include <Eigen/Core>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace corv::config {
class Config;
}
namespace corv::imageio {
class TiffReader;
}
namespace corv::geocamera {
class GeolocatedCamera;
}
namespace corv::geoimage {
class GeolocatedImage;
}
namespace corv::surface {
class Mesh;
}

namespace corv::pipeline {

// The colour-balance, blender and mapping records of one stitching group.
struct StitchingParameters {
    colorbalance::ColorBalanceParameters colorBalance;
    stitching::BlenderParameters blender;
    stitching::MappingParameters mapping;
};

// The records the settings' blending algorithm asks for, with the configuration's values laid over
// them (readStitchingConfig also writes its keys into `settings`).
StitchingParameters stitchingParameters(Settings& settings, const config::Config& configuration);

// The orthomosaic of group `group`: `base` itself for a single group, otherwise the path without
// its extension, "_", the group number and the extension (/out/ortho.tif -> /out/ortho_0.tif).
std::string groupOrthomosaicPath(const std::string& base, std::uint64_t group, std::size_t groupCount);

// Reads surface-model tiles of the output grid from the surface model written before stitching.
// Called from composition's threads: reads are serialised.
class DsmTileReader {
public:
    // An empty path gives a reader without a surface model: every load answers false. A positive
    // smoothing radius (cells) hands out the surface the orthomosaic projects through
    // (stitching/ProjectionSurface.h): the model opened and closed over squares of half as much
    // again (openingRadius) and low-passed over that radius, read with the margin both need so
    // that tiles meet without a step.
    DsmTileReader(const stitching::Tiler& tiler, const std::string& path, int smoothingRadius = 0);
    ~DsmTileReader();

    // The heights of the grid tile (row, col) of the tiler; false when there is no surface model,
    // the tile lies outside the grid or the read fails.
    bool load(std::int64_t col, std::int64_t row, stitching::MultiTileOcclusionChecker::Heights& heights);

    // The settings' form (row, col, into a given array) and composition's form (col, row).
    static DsmTileLoader settingsLoader(std::shared_ptr<DsmTileReader> reader);
    static stitching::MultiTileOcclusionChecker::DsmLoader compositionLoader(std::shared_ptr<DsmTileReader> reader);

    int openingRadius() const { return smoothingRadius_ * 3 / 2; }

private:
    stitching::Tiler tiler_;
    int smoothingRadius_ = 0;
    std::mutex mutex_;
    std::unique_ptr<imageio::TiffReader> reader_;
};

// Group number -> (running number -> capture) of one stitching run.
using StitchingGroups = std::map<std::uint64_t, std::map<std::uint64_t, geocamera::GeolocatedCamera*>>;

// The output raster of a run in projected units: its corners (min, max), ground sampling distance
// and the coordinate system's WKT.
struct StitchingFrame {
    Eigen::Vector2d min = Eigen::Vector2d::Zero();
    Eigen::Vector2d max = Eigen::Vector2d::Zero();
    double gsd = 0.0;
    std::string wkt;
};

// What the stitching of a run's groups needs besides the groups.
struct StitchingRun {
    const config::Config* configuration = nullptr;
    StitchingFrame frame;
    const surface::Mesh* mesh = nullptr;
    // Over the surface model written before stitching (detailed_dsm, accurate) instead of the mesh.
    bool overSurfaceModel = false;
    // Over the surface model: the reach (in the frame's units) of the low pass that gives the surface
    // the photos are projected through; 0 projects through the surface model as written.
    double projectionSmoothing = 0.0;
    // (column, row) pixel offsets of the surface-model tiles written.
    std::vector<Eigen::Matrix<std::int64_t, 2, 1>> dsmTiles;
    double elevationGsd = 0.0;
    std::uint64_t threads = 1;
    std::function<bool(float)> progress;
    std::function<void(std::uint64_t, std::unique_ptr<geoimage::GeolocatedImage>)> geolocatedImageCallback;
    // Stores the settings of a group back into the pipeline (and answers the stored copy).
    std::function<Settings(const Settings&)> storeSettings;
    // The radiometric records of graph building: how each rig camera's pixels load, the correction
    // chosen per rig camera with the images' sensor data and target photos, and the rigs whose band
    // names the correction is logged with. Composition corrects only when the settings' radiometry
    // is enabled and some camera of a group has a correction type other than none.
    stitching::ImageInfos imageInfos;
    stitching::RadiometryInfo radiometryInfo;
    std::map<std::uint64_t, rig::Rig> rigs;
};

struct StitchingOutcome {
    bool ok = true;
    // Orthomosaics written, in writing order.
    std::vector<std::string> orthomosaics;
    std::string dsmPath;
    stitching::StitchingReport report;
    stitching::RadiometryReport radiometryReport;
};

// Composes one orthomosaic per group with `settings`' paths (per-group names for several groups),
// progress spread over the groups by their capture counts. A group that fails or throws removes
// its orthomosaic and the settings' surface-model path and stops the run (earlier groups stay).
StitchingOutcome stitchGroups(const StitchingGroups& groups, Settings settings, const StitchingRun& run);

} // namespace corv::pipeline
