#pragma once

#include "image/Image.h"
#include "stitching/AxialCameraFinder.h"
#include "stitching/BlenderParameters.h"
#include "stitching/CameraMappingSetup.h"
#include "stitching/ColorBalanceParameters.h"
#include "stitching/PanSharpener.h"
#include "stitching/RadiometryReport.h"
#include "stitching/ResultsIO.h"
#include "stitching/RunRecords.h"
#include "stitching/Status.h"
#include "stitching/TileData.h"
#include "stitching/Tiler.h"
#include "stitching/TwoDTree.h"
#include "stitching/colorBalanceProcessing.h"
#include "stitching/colorCorrection.h"
#include "stitching/groundModelDsm.h"
#include "stitching/imageLoading.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <optional>
#include <vector>

namespace corv::geoimage {
class GeolocatedImage;
}

namespace corv::stitching {

class RadiometryWrapper;

// Receives the growing preview of the mosaic (index 1) after every finished tile.
using PreviewSink = std::function<void(std::size_t, std::unique_ptr<geoimage::GeolocatedImage>)>;

// Fills the tile's layer images (sized and set to no data by the caller) from the photographs of
// the cameras in its footprints, wherever its camera-index planes chose them: each camera's
// photographs are loaded once (corrected when `radiometry` is given) and read with the radial
// kernel of radius orthoGsd / the lens's GSD (1 to half the image height). Cameras are shared out
// over `threads` threads; false when `progress` answered false before a camera (cameras already
// started finish). InvalidInputError for a camera whose images hold more bands than the layers;
// image::BadImageCast for photographs of another pixel type; std::out_of_range "invalid map<K, T>
// key" for a camera without its GSDs.
template <class T, class GroundModel>
bool sampleTileCameras(TileData<T, GroundModel>& tile, const CameraMap& cameras, double orthoGsd,
                       const RadiometryWrapper* radiometry, const RadiometryDebugParameters& radiometryDebug,
                       std::size_t threads, const ProgressFunction& progress);
// The sampling step's name for the same fan-out over the tile's cameras.
template <class T, class GroundModel>
bool sampleCameras(TileData<T, GroundModel>& tile, const CameraMap& cameras, double orthoGsd,
                   const RadiometryWrapper* radiometry, const RadiometryDebugParameters& radiometryDebug,
                   std::size_t threads, const ProgressFunction& progress)
{
    return sampleTileCameras(tile, cameras, orthoGsd, radiometry, radiometryDebug, threads, progress);
}

// Ground sampling distance of the elevation raster: never finer than the mosaic, never coarser
// than what leaves 1000 pixels on the raster's shorter side (unless that is finer than the mosaic).
double elevationGsdFor(double orthoGsd, double requestedElevationGsd, std::int64_t rows, std::int64_t cols);
// Preview step in mosaic pixels, so the preview has about a megapixel of area.
std::int64_t previewScale(std::int64_t rows, std::int64_t cols);

// Extends the preview with the tile (nearest samples every previewScale pixels) and returns the
// geo-referenced preview; empty for a tile image without pixels. `preview` keeps a copy.
template <class T>
std::unique_ptr<geoimage::GeolocatedImage> updatePreview(const Tiler& tiler, const Tiler::TileInfo& tile,
                                                         image::Image<T>& preview, const image::Image<T>& tileImage);

// Stitches the listed tiles of the tiler's raster into the orthomosaic at orthoPath (or hands them
// to imageSink), with the elevation raster at elevationPath (empty: none), through the four-step
// tile pipeline: ground model, camera mapping, sampling, colour correction and blending. The tasks
// run on one thread each, or all on one thread when `sequential` (the "deghost" blending). Returns
// Status: Success, Cancelled (the progress callback answered false), WriteFailed,
// UnknownError, or a finished tile's own non-zero status. coverage receives the covered
// fraction of the raster, timings the per-step minutes. An empty camera map, a GSD that is not a
// positive number, or cameras whose images hold more bands than the first camera's raise
// InvalidInputError before anything is written. radiometryReport is the composition's report of
// the correction, taken from the wrapper after colour balancing; the run keeps it as it was handed
// over (the composition takes the wrapper's report again once the run has succeeded).
// T: std::uint8_t, std::uint16_t, std::int32_t, float. GroundModel: DsmGroundModel or
// MeshGroundModel. CameraFinder: AxialCameraFinder or TwoDTreeCameraFinder.
template <class T, class GroundModel, class CameraFinder>
int cpuStitchingProcessing(const CameraMap& cameras, const typename GroundSourceOf<GroundModel>::type& groundSource,
                           double orthoGsd, double requestedElevationGsd, const Tiler& tiler,
                           const std::vector<std::size_t>& tileIndices, const CameraFinder& cameraFinder,
                           const colorbalance::ColorBalanceParameters& colorBalanceParameters,
                           const std::vector<colorbalance::BandColorCorrection>& colorBalanceModels,
                           BlenderParameters blenderParameters, MappingParameters mappingParameters,
                           const ProgressFunction& progress, const PreviewSink& previewSink, std::size_t threadCount,
                           bool fillOcclusionHoles, bool sequential, const std::string& orthoPath,
                           const std::string& elevationPath, const TileCallback& imageSink,
                           const std::vector<std::string>& writerOptions, RadiometryWrapper* radiometry,
                           RadiometryReport& radiometryReport, const RadiometryDebugParameters& radiometryDebug,
                           double& coverage,
                           std::vector<TimingEntry>& timings, PanSharpener& panSharpener);

} // namespace corv::stitching
