#pragma once

#include "image/Image.h"
#include "stitching/BlenderParameters.h"
#include "stitching/Bounds.h"
#include "stitching/OcclusionChecker.h"
#include "stitching/RadiometryWrapper.h"
#include "stitching/ColorBalanceParameters.h"
#include "stitching/RunRecords.h"
#include "stitching/Settings.h"
#include "stitching/Tiler.h"
#include "stitching/colorBalanceProcessing.h"
#include "stitching/cpuStitchingProcessing.h"
#include "stitching/elevationWriter.h"
#include "stitching/imageLoading.h"
#include "utils/Log.h"

#include <corvvulkan/VulkanBase.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace corv::stitching {

// What a GPU stitching run answers: a status (0 success, 1 cancelled, others failures) and a
// failure text (empty when there is none).
struct GpuStitchingResult {
    Status status = Status::GpuFailed;
    std::string message;
};

// What the GPU stitcher is handed: the run's cameras, ground, radiometric correction, rasters, blender
// and outputs, the colour corrections and the camera mapping that colour balancing produced, the
// finder's axial flag, the run's pan-sharpener, the level its failures are logged at and the
// orthomosaic's band labels.
struct GpuStitchingInputs {
    const CameraMap& cameras;
    const std::vector<colorbalance::BandColorCorrection>& corrections;
    const TileCameraLists& tileCameras;
    bool axialFinder = false;
    PanSharpener& panSharpener;
    std::vector<TimingEntry>& timings;
    // log::Error when GPU use is "yes", log::Warning otherwise
    int failureLogLevel = log::Warning;
    // The radiometric correction of each band, in the first capture's band order (one entry when
    // they all agree); written into the orthomosaic's metadata.
    std::vector<std::string> bandLabels;
    // The composition's ground (DSM tiles or mesh) and output pixel type.
    GroundSource ground = static_cast<const DsmTileSource*>(nullptr);
    image::PixelType pixelType = image::UInt8;
    // The report's coverage (the run adds its covered fraction) and device name.
    double* coverage = nullptr;
    std::string* deviceName = nullptr;
    // The run's radiometric correction (the GPU loads correct each image through it); null: none.
    const RadiometryWrapper* radiometryWrapper = nullptr;
    double orthoGsd = 0.0;
    double elevationGsd = 0.0;
    const Tiler* tiler = nullptr;
    // "vertical_center" of the colour balance parameters
    bool verticalCenter = false;
    // The two-dimensional finder's search point of each camera, by camera id (empty with the axial
    // finder, and for ids past the list: the camera searches from its own centre).
    std::vector<Eigen::Vector2d> verticalCentres;
    BlenderParameters blenderParams;
    ProgressFunction progress;
    std::uint64_t threads = 1;
    bool fillOcclusionHoles = false;
    std::string orthoPath;
    std::string elevationPath;
    // "debug_tiles_path" of the colour balance parameters
    std::string debugTilesPath;
    TileCallback tileCallback;
    GpuStitchingOptions gpuOptions;
};

// What a composition reports besides its status.
struct StitchingReport {
    bool gpuRequested = false;
    bool gpuSucceeded = false;
    std::string gpuFailureReason;
    std::string gpuDeviceName;
    double medianImageGsd = 0.0;
    bool panSharpeningApplied = false;
    double coverage = 0.0;
    std::vector<TimingEntry> timings;
    // Extent of the box; (columns, rows) of the raster at the requested GSD and at the median
    // image GSD.
    Eigen::Vector2d extent = Eigen::Vector2d::Zero();
    double requestedGsd = 0.0;
    std::pair<std::uint64_t, std::uint64_t> requestedSize{0, 0};
    std::pair<std::uint64_t, std::uint64_t> medianGsdSize{0, 0};
};

// One composition with its pixel type, ground model and finder fixed: colour balancing with the
// camera mapping, then the GPU attempt (unless GPU use is "no"), the CPU stitching when the GPU is
// not used or failed without being forced, and the report. Writes the Status into status: a
// colour-balance failure (CameraMappingFailed, ColorBalanceFailed, Cancelled) stops before
// stitching; a GPU failure with GPU use "yes" gives GpuFailed; otherwise the stitcher's status. A
// GPU run answering 0 or 1 counts as done; a failed one's message, when it has one, is the
// report's failure reason. Exceptions of colour balancing and of the CPU stitching reach the
// caller. The radiometry wrapper (may be null) corrects every capture and is destroyed on return;
// with one, its report replaces radiometryReport once colour balancing has succeeded and again
// after a successful run unless the stitching filled the report's result values; a failed colour
// balancing leaves the report alone. The band labels are derived from that report once colour
// balancing has succeeded. The bounding box is not used here; threads is the pipeline's worker
// count, handed on.
template <class T, class Ground, class Finder>
void runComposition(image::Image<T>& output, const CameraMap& cameras,
                    const typename GroundSourceOf<Ground>::type& groundSource, const BoundingBox& bbox,
                    double orthoGsd, double elevationGsd, const Tiler& tiler, const std::vector<std::size_t>& tiles,
                    const Finder& finder, colorbalance::ColorBalanceParameters colorBalance,
                    const BlenderParameters& blenderParams, const MappingParameters& mappingParams,
                    std::unique_ptr<RadiometryWrapper> radiometryWrapper, RadiometryReport& radiometryReport,
                    const RadiometryDebugParameters& radiometryDebug, const ProgressFunction& progress,
                    const PreviewSink& imageSink, const TileCallback& tileCallback, std::uint64_t threads,
                    bool fillOcclusionHoles, const std::string& orthoPath, const std::string& elevationPath,
                    bool deghost, GpuUsage useGpu, const GpuStitchingOptions& gpuOptions, StitchingReport& report,
                    int& status);

// Picks the camera finder of the run and launches it, which writes the run's status: the axial
// finder over the enabled cameras for oblique runs (flat facade for "facade"), the 2-D tree over
// the enabled cameras' ground points otherwise. On the 2-D path a
// "Window" blender is fitted to the mean camera spacing: a "Pixel" window of amount 0 gets
// 0.1 x spacing / orthoGsd pixels clamped to [5, 20]; a "Ratio" window becomes "Pixel" with
// spacing / orthoGsd x amount. blenderParams keeps the rewritten window. The radiometry wrapper is
// taken out of its holder (which is left empty) and handed to the launcher with a copy of the
// colour balance parameters; the oblique mode stays here.
// InvalidInputError "Image center projection not supported for DSM model" for a DSM run without
// vertical_center on the 2-D path.
template <class T, class Ground>
void composeTyped(image::Image<T>& output, const CameraMap& cameras,
                  const typename GroundSourceOf<Ground>::type& groundSource, const BoundingBox& bbox,
                  double orthoGsd, double elevationGsd, const Tiler& tiler, const std::vector<std::size_t>& tiles,
                  const colorbalance::ColorBalanceParameters& colorBalance, BlenderParameters& blenderParams,
                  const MappingParameters& mappingParams, std::unique_ptr<RadiometryWrapper>& radiometryWrapper,
                  RadiometryReport& radiometryReport, const RadiometryDebugParameters& radiometryDebug,
                  const ProgressFunction& progress, const PreviewSink& imageSink, const TileCallback& tileCallback,
                  std::uint64_t threads, bool fillOcclusionHoles, const std::string& orthoPath,
                  const std::string& elevationPath, bool deghost, GpuUsage useGpu,
                  const GpuStitchingOptions& gpuOptions, ObliqueMode oblique, StitchingReport& report, int& status);

// The composition entry's name for it.
template <class T, class Ground, class... Args>
void composeTypedImage(image::Image<T>& output, Args&&... args)
{
    composeTyped<T, Ground>(output, std::forward<Args>(args)...);
}

// The tiles of the positions in serpentine order: tile rows top to bottom, even tile rows left to
// right, odd ones right to left; a position named twice keeps both entries.
std::vector<std::size_t> serpentineTiles(const Tiler& tiler,
                                         const std::vector<Eigen::Matrix<std::int64_t, 2, 1>>& positions);

// Runs a whole composition: checks the request, sizes and tiles the raster (north up from the
// box's top-left corner), decides the orthomosaic's pixel type and bands from the first camera
// (32-bit float when the captures are corrected), builds the occlusion checker and the tile DSM
// loader (settings.useDsm) or keeps the tiles some footprint reaches (mesh), and runs the typed
// composition. bbox is (min corner, max corner); tilePositions are the (column, row) output pixels
// naming the DSM mode's tiles. InvalidInputError for an empty box ("Wrong bounding box ..."), no
// output ("Missing path to write orthomosaic"), cameras of differing bands ("Cannot determine
// ortho bands from inconsistent input images"), no enabled camera ("All images were disabled.
// Stitching cannot continue") or a DSM run without loader ("DSM loader missing"). The report gets
// the requested and median-GSD sizes and the "Total". With radiometric correction a wrapper is
// built first ("Error creating radiometry object: ..." and Status::RadiometryFailed when that
// fails, before anything is written); the cameras must then be the caller's own modifiable
// objects, as the set-up disables those whose images lack what their correction needs.
// The settings are read by the names the stitching settings record gives its members (Settings.h):
// outputPathA is the orthomosaic's path (the one the free-space log and the missing-path check
// read), outputPathB the secondary output, oblique the oblique mode, useGpu and gpu the GPU use
// mode and options; the record is shared with its configuration reader and the GPU run.
Status composeImage(const Settings& settings, const CameraMap& cameras, const surface::Mesh& mesh,
                    const MultiTileOcclusionChecker::DsmLoader& dsmLoader,
                    const std::pair<Eigen::Vector2d, Eigen::Vector2d>& bbox, const ProgressFunction& progress,
                    const PreviewSink& imageSink, const TileCallback& tileCallback, const std::string& crs,
                    const ImageInfos& imageInfos, colorbalance::ColorBalanceParameters colorBalance,
                    BlenderParameters& blenderParams, MappingParameters& mappingParams,
                    const RadiometricCorrectionSettings& radiometricCorrection, const RadiometryInfo& radiometryInfo,
                    const RadiometryDebugParameters& radiometryDebug, RadiometryReport& radiometryReport,
                    StitchingReport& stitchingReport, const std::map<std::uint64_t, rig::Rig>& rigs, double gsd,
                    double elevationGsd, const std::vector<Eigen::Matrix<std::int64_t, 2, 1>>& tilePositions,
                    std::size_t maxThreads);

// The tile loader of a DSM ground model, holding what the composition gives it: called with a
// stitching tile, it gives the heights of the DSM tile that holds the tile's first pixel, from the
// occlusion checker's cache when it is there, else from the loader. False, with a WARNING and
// nothing requested, for a stitching tile larger than one DSM tile.
struct loadTileDsm {
    const Settings& settings; // its tileSize is the DSM tile size in pixels
    const MultiTileOcclusionChecker& occlusionChecker;
    MultiTileOcclusionChecker::DsmLoader dsmLoader;

    bool operator()(const Tiler::TileInfo& tile, MultiTileOcclusionChecker::Heights& out) const;
};

} // namespace corv::stitching
