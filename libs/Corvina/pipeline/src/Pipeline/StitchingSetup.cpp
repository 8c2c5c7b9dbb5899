/*
 * Composes one orthomosaic per camera group and supplies the surface-model heights this needs.
 * stitchGroups derives the blending parameters and a tile grid for each group, then wraps a
 * DsmTileReader in the loaders that the settings, the composition and the GPU call. These loaders
 * share one reader, whose mutex guards the file access, so they all see the same filtered heights.
 * The settings are a local copy that carries changes from one group to the next, and the first
 * group that fails ends the run.
 */
#include "pipeline/StitchingSetup.h"

#include "geocamera/GeolocatedCamera.h"
#include "imageio/TiffReader.h"
#include "pipeline/StepWeights.h"
#include "stitching/ProjectionSurface.h"
#include "stitching/gpuStitchingProcessing.h"
#include "stitching/imageComposition.h"
#include "utils/Config.h"
#include "utils/FileUtils.h"
#include "utils/Log.h"
#include "utils/Numbers.h"
#include "sys/file/Path.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>

namespace corv::pipeline {

namespace {

// The value of the surface model's cells without a height (the surface model step writes it).
constexpr float kSurfaceModelNoData = -10000.0f;

} // namespace

StitchingParameters stitchingParameters(Settings& settings, const config::Config& configuration)
{
    StitchingParameters p;
    switch (settings.blendingAlgorithm) {
    case stitching::BlendingAlgorithm::Fast:
        // Without radiometry the default record blends in a window that follows the camera
        // spacing (BlenderParameters.h); with it the window is fixed at 10 pixels.
        if (settings.radiometry.enabled) {
            p.colorBalance.vertical_center = true;
            p.blender.blenderType = stitching::BlenderType::Window;
            p.blender.windowType = stitching::WindowType::Pixel;
            p.blender.windowAmount = 10.0;
        }
        break;
    case stitching::BlendingAlgorithm::Full:
        p.colorBalance.enable = false;
        p.blender.blenderType = stitching::BlenderType::Nadirs;
        p.blender.numImages = 10;
        break;
    case stitching::BlendingAlgorithm::Deghost:
        p.blender.blenderType = stitching::BlenderType::NadirsRobust;
        p.blender.numImages = 15;
        break;
    case stitching::BlendingAlgorithm::None: break;
    }
    p.blender.precreateOvr1 = settings.precreateOvr1;
    p.blender.panSharpening = settings.panSharpening;
    // Runs after the presets above, so a value it writes replaces the preset.
    stitching::readStitchingConfig(configuration, settings, p.colorBalance, p.blender, p.mapping);
    return p;
}

// A single group keeps the base path. With several, the number goes before the extension and the
// folder is kept: group 3 of "out/map.tif" gives "out/map_3.tif".
std::string groupOrthomosaicPath(const std::string& base, std::uint64_t group, std::size_t groupCount)
{
    if (groupCount <= 1) return base;
    const auto path = kwarel::sys::file::toStdPath(kwarel::sys::file::toPath(base));
    auto stem = path;
    stem.replace_extension();
    return stem.string() + "_" + std::to_string(group) + path.extension().string();
}

// An empty path is valid and leaves the reader without a file, so load returns false for every
// tile. The radius is in cells, and 0 turns the smoothing off.
DsmTileReader::DsmTileReader(const stitching::Tiler& tiler, const std::string& path, int smoothingRadius)
    : tiler_(tiler), smoothingRadius_(smoothingRadius)
{
    if (smoothingRadius < 0) throw std::invalid_argument("DsmTileReader : the smoothing radius must not be negative");
    if (!path.empty()) reader_ = std::make_unique<imageio::TiffReader>(path);
}

DsmTileReader::~DsmTileReader() = default;

// Column comes before row here, both as tile numbers. False means that no heights are available:
// no file, a tile outside the grid or the file, or pixels that are not float.
bool DsmTileReader::load(std::int64_t col, std::int64_t row, stitching::MultiTileOcclusionChecker::Heights& heights)
{
    if (!reader_) return false;
    // Tile numbers become the pixel of the tile's first corner, which the tiler needs for its
    // lookup: row 2 with 512-row tiles is pixel row 1024.
    const std::int64_t pixelRow = row * tiler_.maxRows;
    const std::int64_t pixelCol = col * tiler_.maxCols;
    if (pixelRow < 0 || pixelCol < 0 || pixelRow >= tiler_.rows() || pixelCol >= tiler_.cols()) return false;
    const auto tile = tiler_.tileInfo(tiler_.tileIndexAt(pixelRow, pixelCol));
    std::unique_ptr<image::ImageBase> read;
    std::int64_t rows = 0, cols = 0, top = 0, left = 0;
    {
        // Held for the size queries and the read, since several loaders may use this reader at
        // once. The filter below works on local data and runs outside the lock.
        std::lock_guard lock(mutex_);
        // The surface model may end a pixel short of the output grid (rounding of its frame).
        rows = std::min(tile.rows, reader_->height() - tile.rowOffset);
        cols = std::min(tile.cols, reader_->width() - tile.colOffset);
        if (rows <= 0 || cols <= 0) return false;
        // The low pass reads the neighbouring tiles' cells within its reach as well: read without
        // this margin, neighbouring tiles disagree at their edge and the map shows a step there.
        const std::int64_t margin = stitching::projectionSurfaceMargin(openingRadius(), smoothingRadius_);
        // The margin is cut at the file's borders, so the tile's position in the window varies.
        // With a margin of 20, a tile at row 1024 is read from row 1004 and top is 20; a tile at
        // row 0 gives top 0.
        const std::int64_t row0 = std::max<std::int64_t>(0, tile.rowOffset - margin);
        const std::int64_t col0 = std::max<std::int64_t>(0, tile.colOffset - margin);
        const std::int64_t row1 = std::min<std::int64_t>(reader_->height(), tile.rowOffset + rows + margin);
        const std::int64_t col1 = std::min<std::int64_t>(reader_->width(), tile.colOffset + cols + margin);
        top = tile.rowOffset - row0;
        left = tile.colOffset - col0;
        read = reader_->read(row0, col0, row1 - row0, col1 - col0, 1.0);
    }
    auto* values = dynamic_cast<image::Image<float>*>(read.get());
    if (!values || values->bandCount() == 0) return false;
    if (smoothingRadius_ == 0) {
        heights = values->band(0).pixels.array();
        return true;
    }
    stitching::SurfaceHeights window = values->band(0).pixels.array();
    // A window smaller than requested would make the block below reach outside the array.
    if (window.rows() < top + rows || window.cols() < left + cols) return false;
    stitching::projectionSurface(window, openingRadius(), smoothingRadius_, kSurfaceModelNoData);
    // Only the tile's own cells are handed on; the margin has served the filter and is dropped.
    heights = window.block(top, left, rows, cols);
    return true;
}

// Adapts load to a callback that takes row before column and fills a buffer of fixed size.
// Capturing the shared pointer by value keeps the reader alive as long as the loader.
DsmTileLoader DsmTileReader::settingsLoader(std::shared_ptr<DsmTileReader> reader)
{
    return [reader](int row, int col, Eigen::Ref<Eigen::ArrayXXf> out) {
        stitching::MultiTileOcclusionChecker::Heights heights;
        if (!reader->load(col, row, heights)) return false;
        // Copies the overlap only. For a tile shorter than the buffer, the remaining cells keep
        // what the caller put there.
        out.topLeftCorner(std::min(out.rows(), heights.rows()), std::min(out.cols(), heights.cols())) =
            heights.topLeftCorner(std::min(out.rows(), heights.rows()), std::min(out.cols(), heights.cols()));
        return true;
    };
}

stitching::MultiTileOcclusionChecker::DsmLoader DsmTileReader::compositionLoader(std::shared_ptr<DsmTileReader> reader)
{
    return [reader](std::int64_t col, std::int64_t row, stitching::MultiTileOcclusionChecker::Heights& heights) {
        return reader->load(col, row, heights);
    };
}

} // namespace corv::pipeline

namespace corv::pipeline {

StitchingOutcome stitchGroups(const StitchingGroups& groups, Settings s, const StitchingRun& run)
{
    StitchingOutcome outcome;
    // Both paths are saved before the loop, which clears one and overwrites the other; later
    // groups still need the originals.
    const std::string dsm = s.dsmPath();
    const std::string basePath = s.orthomosaicPath();
    std::uint64_t total = 0;
    for (const auto& [group, cameras] : groups) total += cameras.size();
    // Progress is shared out by camera count: groups of 30 and 10 cameras get 0 to 0.75 and 0.75
    // to 1. The minimum of 1 avoids dividing by zero when no group has a camera.
    ChunkProgress chunks{std::max<std::uint64_t>(total, 1), 0};
    if (run.progress) run.progress(0.0f);
    for (const auto& [group, cameras] : groups) {
        const auto nested = chunks.next(cameras.size(), run.progress);
        auto parameters = stitchingParameters(s, *run.configuration);
        stitching::RadiometryDebugParameters debug;
        run.configuration->getIfPresent("radiometry", "corrected_path", debug.correctedPath);
        run.configuration->getIfPresent("radiometry", "corrected_max_value", debug.correctedMaxValue);
        // Rounding keeps a quotient such as 499.9999 from losing a row: 50 units at a gsd of 0.1
        // give 500.
        const auto rows = static_cast<std::int64_t>(std::llround((run.frame.max.y() - run.frame.min.y()) / run.frame.gsd));
        const auto cols = static_cast<std::int64_t>(std::llround((run.frame.max.x() - run.frame.min.x()) / run.frame.gsd));
        // The grid only addresses the surface-model tiles by row and column: no name, no transform.
        const stitching::Tiler tiler(std::max<std::int64_t>(rows, 1), std::max<std::int64_t>(cols, 1),
                                     static_cast<std::int64_t>(s.tileSize), static_cast<std::int64_t>(s.tileSize),
                                     std::string(), Eigen::Matrix3d::Identity());
        std::shared_ptr<DsmTileReader> reader;
        if (run.overSurfaceModel) {
            // Converts the smoothing length to cells: 2.0 at a gsd of 0.05 is 40. Less than half a
            // cell rounds to 0, which means no smoothing.
            const int radius = run.frame.gsd > 0.0 && run.projectionSmoothing > 0.0
                                   ? static_cast<int>(std::lround(run.projectionSmoothing / run.frame.gsd))
                                   : 0;
            reader = std::make_shared<DsmTileReader>(tiler, dsm, radius);
            // From here on the heights come through the reader instead of the path.
            s.dsmPath().clear();
            s.useDsm = true;
            // Set after the configuration has been read, so over a surface model it holds whatever
            // the configuration says.
            parameters.colorBalance.vertical_center = true;
        } else {
            reader = std::make_shared<DsmTileReader>(tiler, std::string());
        }
        if (run.storeSettings) s = run.storeSettings(s);
        // The loader and the output path are set after storeSettings because that call may replace
        // the whole settings object.
        s.dsmTileLoader = DsmTileReader::settingsLoader(reader);
        s.orthomosaicPath() = groupOrthomosaicPath(basePath, group, groups.size());

        stitching::CameraMap composed;
        for (const auto& [number, camera] : cameras) composed[number] = camera; // the run's small capture keys
        const auto dsmLoader = DsmTileReader::compositionLoader(reader);
        // The GPU reads the DSM through the same reader as the CPU composition. Without a loader the
        // GPU stitching over a surface model refuses to start ("DSM loader for GPU not valid") and
        // the orthomosaic is lost on a machine with a GPU; the shared reader also gives it the same
        // filtered surface the CPU projects through.
        if (s.useDsm) s.gpu.gpuDsmLoader = stitching::gpuDsmLoaderOf(dsmLoader);
        // An empty mesh for runs without one, as composeImage is given an object and not a
        // pointer.
        static const surface::Mesh noMesh;
        // Stays nonzero if composeImage throws, so an exception takes the same failure path as a
        // nonzero status.
        int status = -1;
        try {
            status = static_cast<int>(stitching::composeImage(
                s, composed, run.mesh != nullptr ? *run.mesh : noMesh, dsmLoader, {run.frame.min, run.frame.max},
                nested, run.geolocatedImageCallback, {}, run.frame.wkt, run.imageInfos, parameters.colorBalance,
                parameters.blender, parameters.mapping, s.radiometry, run.radiometryInfo, debug,
                outcome.radiometryReport, outcome.report, run.rigs, run.frame.gsd, run.elevationGsd, run.dsmTiles,
                run.threads));
        } catch (const std::exception& e) {
            CORV_LOG(corv::log::Critical) << "Could not compose image. Reason: " << e.what();
        }
        if (status != 0) {
            // Removes this group's partial output. Orthomosaics of earlier groups stay on disk and
            // in the outcome.
            utils::removeFile(s.orthomosaicPath());
            // Over a surface model the path was cleared above, which keeps the input model from
            // being deleted here unless storeSettings put a path back.
            if (!s.dsmPath().empty()) utils::removeFile(s.dsmPath());
            outcome.ok = false;
            return outcome;
        }
        outcome.orthomosaics.push_back(s.orthomosaicPath());
        // Reports the path saved at the start, since the one in the settings may be empty by now.
        outcome.dsmPath = dsm;
        CORV_LOG(corv::log::Notice) << "Orthomosaic created at " << s.orthomosaicPath() << " with size "
                                    << utils::formatFileSize(utils::fileSize(s.orthomosaicPath()));
    }
    return outcome;
}

} // namespace corv::pipeline
