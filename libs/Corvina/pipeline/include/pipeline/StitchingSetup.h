#pragma once

#include "pipeline/Settings.h"
#include "stitching/BlenderParameters.h"
#include "stitching/ColorBalanceParameters.h"
#include "stitching/OcclusionChecker.h"
#include "stitching/Tiler.h"
#include "stitching/cpuStitchingProcessing.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace corv::config {
class Config;
}
namespace corv::imageio {
class TiffReader;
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
    // An empty path gives a reader without a surface model: every load answers false.
    DsmTileReader(const stitching::Tiler& tiler, const std::string& path, std::uint64_t tileSize);
    ~DsmTileReader();

    // The heights of the grid tile holding pixel (row * tileSize, col * tileSize); false when there
    // is no surface model or the read fails.
    bool load(std::int64_t col, std::int64_t row, stitching::MultiTileOcclusionChecker::Heights& heights);

    // The settings' form (row, col, into a given array) and composition's form (col, row).
    static DsmTileLoader settingsLoader(std::shared_ptr<DsmTileReader> reader);
    static stitching::MultiTileOcclusionChecker::DsmLoader compositionLoader(std::shared_ptr<DsmTileReader> reader);

private:
    stitching::Tiler tiler_;
    std::uint64_t tileSize_;
    std::mutex mutex_;
    std::unique_ptr<imageio::TiffReader> reader_;
};

} // namespace corv::pipeline
