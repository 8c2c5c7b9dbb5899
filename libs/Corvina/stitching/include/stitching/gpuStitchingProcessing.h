#pragma once
// The GPU path of orthomosaic stitching: one composition stitched on a Vulkan device, tile by
// tile, with the CPU blending of device-mapped tiles, and the launchers the composition calls.

#include "stitching/BlenderParameters.h"
#include "stitching/OcclusionChecker.h"
#include "stitching/PanSharpener.h"
#include "stitching/ResultsIO.h"
#include "stitching/RunRecords.h"
#include "stitching/Settings.h"
#include "stitching/Tiler.h"
#include "stitching/gpuHelper.h"
#include "stitching/AxialCameraFinder.h"
#include "stitching/TwoDTree.h"
#include "stitching/imageComposition.h"
#include "stitching/imageLoading.h"

#include <corvvulkan/StitchingRecords.h>
#include <corvvulkan/VulkanBase.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace corv::stitching {

class RadiometryWrapper;
class GpuStitching;

using GpuProcessingResult = GpuStitchingResult;

// The GPU context of a run over the DSM, whose own ground-model argument is not used (without a
// GPU DSM loader in the options: null after the ERROR "DSM loader for GPU not valid"), or over the
// mesh, which must outlive the context.
std::unique_ptr<GpuStitching> makeGpuStitching(const CameraMap& cameras, const Tiler& tiler,
                                               const TileCameraLists& tileCameras,
                                               const std::vector<Eigen::Vector2d>& verticalCentres,
                                               bool verticalCentre, bool oblique, const GpuColorBalance& colorBalance,
                                               const DsmTileSource& groundModel, int failureLogLevel,
                                               const GpuStitchingOptions& options, const RadiometryWrapper* radiometry,
                                               std::size_t maxThreads, const BlenderParameters& blenderParameters,
                                               bool fillOcclusionHoles, const std::string& debugTilesPath,
                                               vulkan::VulkanBase& context);
std::unique_ptr<GpuStitching> makeGpuStitching(const CameraMap& cameras, const Tiler& tiler,
                                               const TileCameraLists& tileCameras,
                                               const std::vector<Eigen::Vector2d>& verticalCentres,
                                               bool verticalCentre, bool oblique, const GpuColorBalance& colorBalance,
                                               const surface::Mesh& groundModel, int failureLogLevel,
                                               const GpuStitchingOptions& options, const RadiometryWrapper* radiometry,
                                               std::size_t maxThreads, const BlenderParameters& blenderParameters,
                                               bool fillOcclusionHoles, const std::string& debugTilesPath,
                                               vulkan::VulkanBase& context);

// One GPU stitching run of pixel type T over the DSM tiles or the mesh: opens the Vulkan device,
// submits the tiles seen by some camera, writes the finished tiles into the orthomosaic (or the
// tile callback) and the elevation raster, reports progress and writes the debug virtual rasters.
// Status 0 success, 1 cancelled, 4 a tile or the mosaic's flush failed, 5 GPU failure (with the
// failure text as message). Vulkan initialization errors, a tile of another pixel type
// (image::BadImageCast) and refusals of the dataset leave as exceptions; the run never falls back
// to the CPU itself.
template <class T, class Ground>
GpuProcessingResult gpuStitchingProcessing(
    const CameraMap& cameras, const typename GroundSourceOf<Ground>::type& groundModel,
    const RadiometryWrapper* radiometry, double gsd, double elevationGsdLimit, const Tiler& tiler,
    const GpuColorBalance& colorBalance, const TileCameraLists& tileCameras,
    const std::vector<Eigen::Vector2d>& verticalCentres, bool verticalCentre, bool oblique,
    BlenderParameters& blenderParameters, const ProgressFunction& progress, std::size_t maxThreads,
    bool fillOcclusionHoles, const std::string& outputPath, const std::string& elevationPath,
    const std::string& debugTilesPath, const TileCallback& tileCallback, int failureLogLevel,
    GpuStitchingOptions options, const std::vector<std::string>& bandTexts, double* coverage,
    std::string* deviceName, PanSharpener& panSharpener);

// Robustly blends a tile the device mapped and sampled (blender "NadirsRobust" only, else
// std::logic_error "CPU blending not implemented for blender type <name>"): the layer images are
// moved out of the results, the slot receives the blended tile with the first camera's bands and
// an Alpha band from the first mapping layer. Input without mapping, layers or cameras, with fewer
// weight planes than layers or of other sizes throws std::logic_error before anything changes.
template <class T>
void blendTileOnCpu(std::unique_ptr<image::ImageBase>& slot, vulkan::TileResults& results, const CameraMap& cameras,
                    const BlenderParameters& blender, const Tiler::TileInfo& tile, std::size_t maxThreads, double gsd);

// The per-camera tables the GPU stitching pipeline reads, indexed by camera id: the colour
// coefficients of every band record and two words per camera.
struct GpuStitchingTables {
    std::vector<std::vector<CoefficientRow>> bandCoefficients;
    std::vector<std::array<std::uint64_t, 2>> cameras;
};

// What the launchers hand the tables to: the GPU stitching pipeline itself.
using GpuPipelineRun = std::function<GpuStitchingResult(const GpuStitchingInputs&, const GpuStitchingTables&)>;

// The GPU run's inputs besides the composition's: the colour coefficient records, the camera list
// and the pipeline.
struct GpuLaunch {
    std::vector<BandCoefficientRecord> bandRecords;
    std::vector<std::pair<std::uint64_t, std::array<std::uint64_t, 2>>> cameraEntries;
    GpuPipelineRun pipeline;
};

// The colour-balance gains of the composition per camera id (exposure included), for the device.
GpuColorBalance gpuColorBalance(const std::vector<colorbalance::BandColorCorrection>& corrections);

// The composition's DSM tile loader as the device reads it: tile (column, row) into the view, NaN
// where the tile has no height; false for positions before the grid or without a tile.
GpuDsmLoader gpuDsmLoaderOf(MultiTileOcclusionChecker::DsmLoader loader);

// The pipeline of the program: gpuStitchingProcessing of the inputs' pixel type and ground, with
// the colour balance of the composition and the GPU DSM loader of the inputs' options.
GpuPipelineRun gpuProcessingRun();

// Builds the tables for the run's cameras and runs the pipeline. Over a DSM the GPU needs the
// options' own DSM loader: without one an ERROR "DSM loader for GPU not valid" is logged and
// nothing runs (no result). An empty pipeline throws std::runtime_error "GPU stitching not available".
std::optional<GpuStitchingResult> runGpuStitchingDsm(const GpuStitchingInputs& inputs, const GpuLaunch& launch);
std::optional<GpuStitchingResult> runGpuStitchingMesh(const GpuStitchingInputs& inputs, const GpuLaunch& launch);

// The composition's GPU attempt of pixel type T over its ground: the DSM or mesh launcher with the
// program's pipeline. finderCameras is the camera finder's list (the two-dimensional finder's
// ground points, from which every camera's search point is taken by id, or the axial finder's
// records); axial tells which. timings, coverage and deviceName are the report's items the run
// fills. A launcher without result is a GPU failure with its reason; exceptions leave the attempt.
template <class T, class Ground, class CameraList>
GpuProcessingResult gpuStitchingProcessing(
    const CameraMap& cameras, const typename GroundSourceOf<Ground>::type& groundSource,
    const RadiometryWrapper* radiometryWrapper, double orthoGsd, double elevationGsd, const Tiler& tiler,
    const std::vector<colorbalance::BandColorCorrection>& corrections, const TileCameraLists& tileCameras,
    const CameraList& finderCameras, bool verticalCenter, bool axial, const BlenderParameters& blenderParams,
    const ProgressFunction& progress, std::uint64_t threads, bool fillOcclusionHoles, const std::string& orthoPath,
    const std::string& elevationPath, const std::string& debugTilesPath, const TileCallback& tileCallback,
    int failureLogLevel, GpuStitchingOptions gpuOptions, const std::vector<std::string>& bandLabels,
    std::vector<TimingEntry>& timings, double& coverage, std::string& deviceName, PanSharpener& panSharpener);

} // namespace corv::stitching
