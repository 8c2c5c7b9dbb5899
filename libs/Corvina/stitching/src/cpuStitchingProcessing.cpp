#include "stitching/cpuStitchingProcessing.h"

#include "coordinates/GeoImageTransform.h"
#include "coordinates/GeolocatedImage.h"
#include "image/ImageErrors.h"
#include "imageio/TiffWriter.h"
#include "stitching/Gsd.h"
#include "stitching/KernelSampling.h"
#include "stitching/OcclusionChecker.h"
#include "stitching/RadiometryWrapper.h"
#include "stitching/RobustBlending.h"
#include "stitching/ParallelWorkers.h"
#include "stitching/TileData.h"
#include "stitching/TileMapping.h"
#include "stitching/balancingBlending.h"
#include "stitching/colorBalanceProcessing.h"
#include "stitching/elevationWriter.h"
#include "utils/CanceledException.h"
#include "utils/Log.h"
#include "utils/Stopwatch.h"
#include "utils/concurrentQueue.h"
#include "utils/pipelineExecutor.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <type_traits>

namespace corv::stitching {
namespace {

// A tile without ground passes every step untouched.
template <class T, class GroundModel>
bool hasGround(const TileData<T, GroundModel>& tile)
{
    return tile.groundModel && !tile.groundModel->empty();
}

const char* const kPipelineName = "StitchingPipeline";

// The run's shared, read-only view for the tasks.
struct RunSharedState {
    const CameraMap* cameras = nullptr;
    const Tiler* tiler = nullptr;
    Eigen::Matrix3d rasterTransform = Eigen::Matrix3d::Identity();
    ThreadSafeProgressHelper* progressHelper = nullptr;
};

// The run's parameter block; filled once before the pipeline starts.
struct RunContext {
    double orthoGsd = 0.0;
    double elevationGsd = 0.0;
    std::size_t threadCount = 1;
    bool fillOcclusionHoles = false;
    std::string orthoPath;
    std::string elevationPath;
    colorbalance::ColorBalanceParameters colorBalanceParameters;
    BlenderParameters blenderParameters;
    MappingParameters mappingParameters;
    CandidateOption candidates; // the configured candidate count, or the ground model's default
    std::string radiometryDebugPath;
    float radiometryDebugValue = 0.0f;
};

// The ground model's default candidate count when the configuration gives none.
template <class GroundModel>
constexpr std::uint64_t kDefaultCandidates = std::is_same_v<GroundModel, MeshGroundModel> ? 5 : 12;

// Float layers start as NaN, the mosaic's no-data value, rather than 0: 0 is a real reflectance or
// index value, so a pixel no camera covers would otherwise be read as a measured 0 by the index and
// zone steps (a plainly wrong result). Integer layers start at 0 as before.
template <class T>
T noDataValue()
{
    if constexpr (std::is_floating_point_v<T>)
        return std::numeric_limits<T>::quiet_NaN();
    else
        return T(0);
}

template <class Map>
const typename Map::mapped_type& lookup(const Map& map, const typename Map::key_type& key)
{
    const auto found = map.find(key);
    if (found == map.end())
        throw std::out_of_range("invalid map<K, T> key");
    return found->second;
}

std::string joinedFileNames(const geocamera::GeolocatedCamera& camera)
{
    std::string names;
    for (const auto& name : camera.fileNames())
        names += (names.empty() ? "" : ", ") + name;
    return names;
}

// One step of the tile done: false, with the tile marked cancelled, when the run is to stop.
template <class Tile>
bool advanceTile(ThreadSafeProgressHelper& helper, Tile& tile)
{
    if (helper.advance())
        return true;
    tile.status = Status::Cancelled;
    return false;
}

// Step 0: the tile's place in the raster and its ground model.
template <class GroundModel>
struct LoadTileTask {
    const RunSharedState& sharedState;
    const typename GroundSourceOf<GroundModel>::type* groundSource;
    utils::StopwatchCollection stopwatches{"", false};

    template <class T>
    bool operator()(std::size_t index, TileData<T, GroundModel>& out)
    {
        const auto lap = stopwatches.startLap("loadTile");
        out.tileIndex() = index;
        out.tileInfo = sharedState.tiler->tileInfo(index);
        CORV_LOG(log::Notice) << "Processing block " << index << " at " << out.tileInfo.colOffset << ", "
                              << out.tileInfo.rowOffset;
        const auto plane = OrthoPlane::fromGeoTransform(sharedState.rasterTransform);
        if constexpr (std::is_same_v<GroundModel, DsmGroundModel>)
            out.groundModel = std::make_unique<DsmGroundModel>(*groundSource, sharedState.cameras, plane, out.tileInfo);
        else
            out.groundModel = std::make_unique<MeshGroundModel>(groundSource, sharedState.cameras, plane, out.tileInfo);
        out.status = Status::Success;
        return advanceTile(*sharedState.progressHelper, out);
    }
};

// Step 1: which cameras serve every pixel of the tile, with the tile's blender and output image.
template <class CameraFinder>
struct MapTileTask {
    const RunContext& runContext;
    const RunSharedState& sharedState;
    const CameraFinder& cameraFinder;
    std::vector<image::BandInfo> bandInfos;
    utils::StopwatchCollection stopwatches{"", false};

    template <class T, class GroundModel>
    bool operator()(TileData<T, GroundModel>&& in, TileData<T, GroundModel>& out)
    {
        const auto lap = stopwatches.startLap("mapTile");
        out = std::move(in);
        auto& helper = *sharedState.progressHelper;
        // A DSM tile whose elevation failed to load goes on unmapped.
        if constexpr (std::is_same_v<GroundModel, DsmGroundModel>) {
            if (!hasGround(out)) {
                helper.advance();
                return true;
            }
        }
        const auto& tile = out.tileInfo;
        const auto& context = runContext;
        out.blender = createBlender<T>(context.blenderParameters, tile.rows, tile.cols, context.threadCount,
                                       context.orthoGsd);
        // A blender type outside the known ones yields no blender; stop here with the type's value
        // rather than let the mapping and blending of this tile dereference a null blender.
        if (!out.blender)
            throw std::runtime_error("Unknown BlenderType with value: " +
                                     std::to_string(static_cast<int>(context.blenderParameters.blenderType)) +
                                     " encountered during mapping.");
        out.image.resizeFilled(bandInfos.size(), tile.rows, tile.cols, true, T(0));
        out.image.setBandInfos(bandInfos);
        if constexpr (std::is_same_v<GroundModel, DsmGroundModel>)
            if (auto* checker = out.groundModel->occlusionChecker)
                checker->ageCache(); // one tick of the surface-tile cache per output tile, with its log

        CameraTileFootprints footprints;
        if (!mapTileCameras<T>(tile, *sharedState.cameras, *out.groundModel, cameraFinder, footprints,
                               helper.threadSafeProgress, context.threadCount, context.fillOcclusionHoles,
                               context.candidates, *out.blender, out.layerCameras,
                               context.mappingParameters.logCameraSelectionStats)) {
            out.status = Status::Cancelled;
            return false;
        }
        out.footprints = footprints.footprints;
        out.cameraGsd = computeCameraGsds(tile, *sharedState.cameras, sharedState.rasterTransform, *out.groundModel,
                                          footprints);
        return advanceTile(helper, out);
    }
};

// What one sampling worker needs of its tile and run: the tile's place by value, its records by
// reference. The layer images and, on the mesh, the face mappings are the only things written
// through it. The kernel weights go to a scratch buffer of the calling thread (KernelSampling).
template <class T, class GroundModel>
struct CameraSamplingContext {
    std::int64_t tileRowOffset;
    std::int64_t tileColOffset;
    const FootprintMap& footprints;
    const CameraMap& cameras;
    const std::map<std::uint64_t, std::vector<double>>& bandGsd;
    double outputGsd;
    const std::vector<CameraIndexPlane>& nearestLayers;
    const GroundModel& groundModel;
    typename GroundModelCacheOf<GroundModel>::type& meshTables;
    std::vector<image::Image<T>>& layers;
    const RadiometryWrapper* radiometry;
    const RadiometryDebugParameters& radiometryDebug;
    std::int64_t tileRows;
    std::int64_t tileCols;
    // the mesh samplers merge the face mappings they computed into meshTables under it
    std::mutex& tablesMutex;
};

// Samples one camera's photographs into the tile's layers wherever the mapping chose it.
template <class T, class GroundModel>
void sampleCameraIntoTile(const CameraSamplingContext<T, GroundModel>& context, std::uint64_t cameraId);

// Whether every lens position lies on its photograph, borders included ([0, cols] x [0, rows]).
template <class T>
bool insidePhotographs(const std::vector<const image::Image<T>*>& photographs,
                       const std::vector<Eigen::Vector2d>& positions)
{
    for (std::size_t l = 0; l < photographs.size() && l < positions.size(); ++l) {
        const Eigen::Vector2d& p = positions[l];
        if (!(p.x() >= 0.0 && p.x() <= static_cast<double>(photographs[l]->cols()) && p.y() >= 0.0 &&
              p.y() <= static_cast<double>(photographs[l]->rows())))
            return false;
    }
    return true;
}

// The per-camera work object of the sampling step; every worker calls its own copy.
template <class T, class GroundModel>
struct CameraSampler {
    CameraSamplingContext<T, GroundModel> context;

    void operator()(std::uint64_t cameraId) const { sampleCameraIntoTile(context, cameraId); }
};

template <class T, class GroundModel>
void sampleCameraIntoTile(const CameraSamplingContext<T, GroundModel>& context, std::uint64_t cameraId)
{
    const auto& [rowOffset, colOffset, cameraFootprints, cameras, cameraGsds, orthoGsd, mapping, groundModel,
                 groundModelState, samples, radiometry, radiometryDebug, rows, cols, stateMutex] = context;
    const auto& footprint = lookup(cameraFootprints, cameraId);
    if (footprint.maxCol < colOffset || footprint.minCol >= colOffset + cols || footprint.maxRow < rowOffset ||
        footprint.minRow >= rowOffset + rows)
        return;
    const auto& camera = *lookup(cameras, cameraId);
    const auto images = loadCameraImages(camera, radiometry);
    if (radiometry && !radiometryDebug.correctedPath.empty())
        saveCorrectedImages(images, camera.fileNames(), radiometryDebug);
    if (images.empty())
        return; // a failed correction leaves the camera's pixels without data
    std::vector<const image::Image<T>*> bandImages;
    std::size_t bandCount = 0;
    for (const auto& image : images) {
        bandImages.push_back(&image::imageCast<T>(*image));
        bandCount += image->bandCount();
    }
    // A camera whose photos hold more bands than the mosaic's layers would write past the end of
    // the layer's bands; refuse it with its file names instead of corrupting memory.
    if (bandCount > samples.front().bandCount())
        throw InvalidInputError("Images of " + joinedFileNames(camera) + " hold " + std::to_string(bandCount) +
                                " bands, the mosaic " + std::to_string(samples.front().bandCount()));
    const auto& gsds = lookup(cameraGsds, cameraId);
    std::vector<BandImageSample> kernels(bandImages.size());
    const auto halfHeight = static_cast<float>(camera.rows() / 2);
    for (std::size_t l = 0; l < kernels.size(); ++l) {
        const double gsd = gsds.at(l);
        const float r = static_cast<float>(orthoGsd / gsd);
        kernels[l].radius = std::max(std::min(r, halfHeight), 1.0f);
        // An unknown ground sampling distance (NaN ratio) samples one camera pixel: taken as half the
        // image height it would average half the photo into every tile pixel (a plainly wrong value)
        // and size the work window to the whole photo.
        if (std::isnan(r))
            kernels[l].radius = 1.0f;
    }
    // On the mesh the (camera, face) plane and lens transforms come from this sampler's own cache,
    // which computes a missing pair instead of failing: the mapping step's workers keep the face
    // mappings they made to themselves and never make lens transforms, so a tile's state does not
    // hold every pair its pixels need and a lookup there would stop every mesh tile.
    GroundQuery<GroundModel> query{groundModel};
    const auto wanted = static_cast<std::int32_t>(cameraId);
    const std::int64_t rowEnd = std::min(rowOffset + rows, footprint.maxRow + 1);
    const std::int64_t colEnd = std::min(colOffset + cols, footprint.maxCol + 1);
    Eigen::Vector2d reference;
    std::vector<Eigen::Vector2d> bandPixels;
    for (std::int64_t i = std::max(footprint.minRow, rowOffset); i < rowEnd; ++i) {
        const std::int64_t row = i - rowOffset;
        for (std::int64_t j = std::max(footprint.minCol, colOffset); j < colEnd; ++j) {
            const std::int64_t col = j - colOffset;
            for (std::size_t k = 0; k < mapping.size() && k < samples.size(); ++k) {
                if (mapping[k](row, col) != wanted)
                    continue;
                if (!query.projectToCamera(row, col, cameraId, reference, bandPixels) ||
                    bandPixels.size() != kernels.size())
                    continue;
                // The mesh projection has no bounds test (the DSM one has): a lens position off its
                // photograph would take the smeared border window, or an even average of it, as
                // the pixel's value. The layer keeps its no-data value there instead.
                if constexpr (std::is_same_v<GroundModel, MeshGroundModel>)
                    if (!insidePhotographs(bandImages, bandPixels))
                        continue;
                for (std::size_t l = 0; l < kernels.size(); ++l)
                    kernels[l].position = bandPixels[l];
                samplePixel(bandImages, kernels, samples, k, row, col);
            }
        }
    }
    if constexpr (std::is_same_v<GroundModel, MeshGroundModel>) {
        // the colour correction reads the face mappings the sampling computed
        std::lock_guard lock(stateMutex);
        groundModelState.faceProjections.merge(query.cache.faceMappings);
        groundModelState.faceBandData.merge(query.cache.bandMappings);
    }
}

// Step 2: one image per blender layer from the photographs of the cameras the mapping chose.
struct SampleTileTask {
    const RunContext& runContext;
    const RunSharedState& sharedState;
    std::vector<image::BandInfo> bandInfos;
    const RadiometryWrapper* radiometry;
    utils::StopwatchCollection stopwatches{"", false};

    template <class T, class GroundModel>
    bool operator()(TileData<T, GroundModel>&& in, TileData<T, GroundModel>& out)
    {
        const auto lap = stopwatches.startLap("sampleTile");
        out = std::move(in);
        auto& helper = *sharedState.progressHelper;
        bool noElevation = false;
        if constexpr (std::is_same_v<GroundModel, DsmGroundModel>)
            noElevation = out.groundModel->elevation.rows() <= 0 || out.groundModel->elevation.cols() <= 0;
        if (out.mapping().empty() || out.cameraFootprints().empty() || noElevation) {
            helper.advance();
            return true;
        }
        const auto& tile = out.tileInfo;
        out.samples().resize(out.blender->layerCount());
        for (auto& layer : out.samples()) {
            layer.resizeFilled(bandInfos.size(), tile.rows, tile.cols, true, noDataValue<T>());
            layer.setBandInfos(bandInfos);
        }
        const RadiometryDebugParameters radiometryDebug{runContext.radiometryDebugPath,
                                                        runContext.radiometryDebugValue};
        sampleCameras(out, *sharedState.cameras, runContext.orthoGsd, radiometry, radiometryDebug,
                          std::max<std::size_t>(1, runContext.threadCount / 2), helper.threadSafeProgress);
        return advanceTile(helper, out);
    }
};

// Step 3: colour correction, blending, the tile's elevation and debug images, and its write.
template <class GroundModel>
struct BlendTileTask {
    const RunContext* runContext;
    const RunSharedState* sharedState;
    const std::vector<colorbalance::ColorBalanceBandModels>* colorBalanceModels;
    const TileCallback* imageSink;
    const std::vector<std::string>* writerOptions;
    ElevationWriter* elevationWriter;
    std::unique_ptr<imageio::GeoTiffWriter>* orthoWriter;
    std::unique_ptr<imageio::GeoTiffWriter>* overviewWriter;
    std::atomic<std::uint64_t>* validPixelCount;
    TileOutputFiles* outputFiles;
    PanSharpener* panSharpener;
    utils::StopwatchCollection stopwatches{"", false};

    template <class T>
    bool operator()(TileData<T, GroundModel>&& in, TileData<T, GroundModel>& out)
    {
        const auto lap = stopwatches.startLap("blendTile");
        out = std::move(in);
        auto& helper = *sharedState->progressHelper;
        if (!hasGround(out) || out.layerCameras.empty() || out.footprints.empty() || out.image.bandCount() == 0) {
            helper.advance();
            return true;
        }
        const auto& context = *runContext;
        const auto& tiler = *sharedState->tiler;
        const std::string& debugPath = context.colorBalanceParameters.debug_tiles_path;
        const auto bands = out.image.bandInfos();
        if (!debugPath.empty())
            writeTileImages(tiler, out.tileIndex(), bands, out.layerImages, debugPath, "non_balanced_nearest",
                            outputFiles->nonBalancedNearest, {});
        static const MeshTileCache noFaceMappings;
        const MeshTileCache* faceMappings = &noFaceMappings;
        if constexpr (std::is_same_v<GroundModel, MeshGroundModel>)
            faceMappings = &out.groundModelCache;
        // a cancelled colour correction stops the tile before anything of it is written
        if (balanceAndBlend(out.image, out.layerCameras, out.layerImages, *sharedState->cameras, *colorBalanceModels,
                            context.colorBalanceParameters, *out.blender, helper.threadSafeProgress,
                            context.threadCount, *out.groundModel, *faceMappings, *validPixelCount) != 0) {
            out.status = Status::Cancelled;
            return false;
        }
        elevationWriter->writeTile(out.tileInfo, out.layerCameras.front());
        if (!debugPath.empty()) {
            writeMappingImages(tiler, out.tileIndex(), {image::BandInfo(image::BandType::Unknown)}, out.layerCameras,
                               debugPath, "mapping", outputFiles->mapping);
            writeWeightImages(tiler, out.tileIndex(), {image::BandInfo(image::BandType::Unknown)},
                              out.blender->weightPlanes(), debugPath, "weights", outputFiles->weights);
            writeTileImages(tiler, out.tileIndex(), bands, out.layerImages, debugPath, "nearest", outputFiles->nearest,
                            {});
            if constexpr (std::is_same_v<GroundModel, DsmGroundModel>)
                writeOcclusionImages(out.tileInfo, tiler, out.tileIndex(), *out.groundModel, debugPath);
        }
        if (!context.blenderParameters.movingObjectsDebugPath.empty())
            writeMovingObjects(out, tiler);
        // the samples and the mapping are not needed past this step
        const auto samples = std::move(out.layerImages);
        const auto mapping = std::move(out.layerCameras);
        out.layerImages.clear();
        out.layerCameras.clear();
        const int written = writeTileResult(context.orthoPath, out.image, tiler, out.tileIndex(), *orthoWriter,
                                            *overviewWriter, *panSharpener, *sharedState->cameras, *imageSink,
                                            context.blenderParameters, *writerOptions);
        out.status = static_cast<Status>(written);
        return advanceTile(helper, out);
    }

    // The height pyramid the occlusion test used for this tile. The checker's tiles follow its own
    // numbering, so its tile is found from the output tile's first pixel.
    void writeOcclusionImages(const Tiler::TileInfo& info, const Tiler& tiler, std::uint64_t index,
                              const DsmGroundModel& ground, const std::string& debugPath)
    {
        const MultiTileOcclusionChecker* checker = ground.occlusionChecker;
        if (!checker)
            return;
        std::vector<image::Image<float>> images;
        std::vector<Eigen::Matrix3d> transforms;
        checker->occlusionImages(info.colOffset, info.rowOffset, images, transforms);
        writeTileImages(tiler, index, {image::BandInfo(image::BandType::Unknown)}, images, debugPath, "occlusion",
                        outputFiles->occlusion, transforms);
    }

    // Observations used (band 0) and robust inliers (band 1) per pixel of the tile.
    template <class T>
    void writeMovingObjects(TileData<T, GroundModel>& tile, const Tiler& tiler)
    {
        writeMovingObjectsDebug(tiler, tile.tileIndex(), *tile.blender, tile.layerImages,
                                runContext->blenderParameters.movingObjectsDebugPath, outputFiles->movingObjects,
                                std::max<std::size_t>(1, runContext->threadCount));
    }
};

} // namespace

template <class T, class GroundModel>
bool sampleTileCameras(TileData<T, GroundModel>& tile, const CameraMap& cameras, double orthoGsd,
                       const RadiometryWrapper* radiometry, const RadiometryDebugParameters& radiometryDebug,
                       std::size_t threads, const ProgressFunction& progress)
{
    // each camera fills only the pixels its planes give it, so the order of the cameras is free
    std::vector<std::size_t> ids;
    for (const auto& entry : tile.cameraFootprints())
        ids.push_back(entry.first);
    std::mutex stateMutex;
    const auto& info = tile.tileInfo;
    // the rows and columns of the first nearest-camera layer (the tile's own when it has none)
    const std::int64_t rows = tile.mapping().empty() ? info.rows : tile.mapping().front().rows();
    const std::int64_t cols = tile.mapping().empty() ? info.cols : tile.mapping().front().cols();
    const CameraSampler<T, GroundModel> sampler{{info.rowOffset, info.colOffset, tile.cameraFootprints(), cameras,
                                                 tile.cameraGsds(), orthoGsd, tile.mapping(), *tile.groundModel,
                                                 tile.groundModelState(), tile.samples(), radiometry,
                                                 radiometryDebug, rows, cols, stateMutex}};
    try {
        parallelForEach(progress, std::max<std::size_t>(1, threads), ids, sampler);
    } catch (const utils::CanceledException&) {
        return false;
    }
    return true;
}

double elevationGsdFor(double orthoGsd, double requestedElevationGsd, std::int64_t rows, std::int64_t cols)
{
    const double coarsest = static_cast<double>(std::min(rows, cols)) * orthoGsd / 1000.0;
    return std::max(orthoGsd, std::min(requestedElevationGsd, coarsest));
}

std::int64_t previewScale(std::int64_t rows, std::int64_t cols)
{
    const double s = std::ceil(std::sqrt(static_cast<double>(rows * cols)) / 1024.0);
    return s < 2.0 ? 1 : static_cast<std::int64_t>(s);
}

template <class T>
std::unique_ptr<geoimage::GeolocatedImage> updatePreview(const Tiler& tiler, const Tiler::TileInfo& tile,
                                                         image::Image<T>& preview, const image::Image<T>& tileImage)
{
    if (tileImage.rows() == 0 || tileImage.cols() == 0)
        return nullptr;
    const std::int64_t s = previewScale(tiler.rows(), tiler.cols());
    const std::int64_t rowEnd = std::max<std::int64_t>(1, (tile.rowOffset + tile.rows) / s);
    const std::int64_t colEnd = std::max<std::int64_t>(1, (tile.colOffset + tile.cols) / s);
    const std::int64_t rowStart = tile.rowOffset / s;
    const std::int64_t colStart = tile.colOffset / s;
    const std::int64_t h = tileImage.rows();
    const std::int64_t w = tileImage.cols();
    auto grown = std::make_unique<image::Image<T>>();
    grown->resizeFilled(tileImage.bandCount(), std::max(rowEnd, preview.rows()), std::max(colEnd, preview.cols()),
                        true, T(0));
    for (std::size_t b = 0; b < tileImage.bandCount(); ++b) {
        auto& target = grown->band(b).pixels;
        if (b < preview.bandCount())
            target.topLeftCorner(preview.rows(), preview.cols()) = preview.band(b).pixels;
        const auto& source = tileImage.band(b).pixels;
        for (std::int64_t j = rowStart; j < rowEnd; ++j)
            for (std::int64_t i = colStart; i < colEnd; ++i)
                target(j, i) = source(std::clamp<std::int64_t>(s * j - tile.rowOffset, 0, h - 1),
                                      std::clamp<std::int64_t>(s * i - tile.colOffset, 0, w - 1));
    }
    grown->setBandInfos(tileImage.bandInfos());
    const geoimage::GeoImageTransformUnits units(tiler.transform.crs(), tiler.tileGeoTransform(0, static_cast<double>(s)));
    auto located = std::make_unique<geoimage::GeolocatedImage>(std::move(grown), units);
    // the next tile extends this copy, so it must be the run's pixel type
    preview = image::imageCast<T>(*located->image());
    return located;
}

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
                           RadiometryReport& /*radiometryReport*/, const RadiometryDebugParameters& radiometryDebug,
                           double& coverage,
                           std::vector<TimingEntry>& timings, PanSharpener& panSharpener)
{
    // Refused before any file is made: without a camera there is no band list (the first camera's
    // would be read past the map's end); a GSD that is not a positive number gives an elevation GSD
    // of 0 to divide by and tiles of no size.
    if (cameras.empty())
        throw InvalidInputError("No cameras to stitch");
    if (!(orthoGsd > 0.0) || !std::isfinite(orthoGsd))
        throw InvalidInputError("The orthomosaic's ground sampling distance must be a positive number, not " +
                                std::to_string(orthoGsd));

    RunSharedState shared;
    shared.cameras = &cameras;
    shared.tiler = &tiler;
    shared.rasterTransform = tiler.geoTransform();
    CORV_LOG(log::Notice) << "Processing " << tiler.tileCount() << " tile(s)";
    const std::vector<image::BandInfo> bandInfos = cameras.begin()->second->bands();
    const double elevationGsd = elevationGsdFor(orthoGsd, requestedElevationGsd, tiler.rows(), tiler.cols());
    CORV_LOG(log::Notice) << "Elevation model gsd: " << elevationGsd;
    GroundSource elevationSource = &groundSource;
    ElevationWriter elevationWriter(elevationPath, tiler, elevationSource, orthoGsd / elevationGsd,
                                    blenderParameters.writeBlockyTiff);
    std::unique_ptr<imageio::GeoTiffWriter> orthoWriter;
    std::unique_ptr<imageio::GeoTiffWriter> overviewWriter;
    std::atomic<std::uint64_t> validPixelCount{0};
    TileOutputFiles outputFiles;

    using Tile = TileData<T, GroundModel>;
    utils::ConcurrentQueue<std::size_t> indexQueue(std::numeric_limits<std::size_t>::max());
    utils::ConcurrentQueue<Tile> loaded(1), mapped(1), sampled(1), finished(1);
    for (const std::size_t index : tileIndices)
        indexQueue.push(std::size_t(index));
    indexQueue.setFinished(false);

    ThreadSafeProgressHelper progressHelper(stepCallback(progress, 4, 0.0f, 1.0f), tileIndices.size(),
                                            4);
    shared.progressHelper = &progressHelper;

    const auto& configured = mappingParameters.numNearestImageCandidates;
    const CandidateOption candidates = configured.value_or(0) != 0
                                           ? CandidateOption{*configured, true}
                                           : CandidateOption{kDefaultCandidates<GroundModel>, false};
    if (utils::logLevel() < log::Debug) {
        if (mappingParameters.logCameraSelectionStats)
            CORV_LOG(log::Info) << "Camera selection stats logging only available on debug log level. Disabled.";
        mappingParameters.logCameraSelectionStats = false;
    }

    RunContext context;
    context.orthoGsd = orthoGsd;
    context.elevationGsd = elevationGsd;
    // no worker thread would map, correct or blend anything with a count of 0
    context.threadCount = std::max<std::size_t>(1, threadCount);
    context.fillOcclusionHoles = fillOcclusionHoles;
    context.orthoPath = orthoPath;
    context.elevationPath = elevationPath;
    context.colorBalanceParameters = colorBalanceParameters;
    context.blenderParameters = blenderParameters;
    context.mappingParameters = mappingParameters;
    context.candidates = candidates;
    context.radiometryDebugPath = radiometryDebug.correctedPath;
    context.radiometryDebugValue = radiometryDebug.correctedMaxValue;

    LoadTileTask<GroundModel> loadTask{shared, &groundSource};
    MapTileTask<CameraFinder> mapTask{context, shared, cameraFinder, bandInfos};
    SampleTileTask sampleTask{context, shared, bandInfos, radiometry};
    BlendTileTask<GroundModel> blendTask{&context,     &shared,          &colorBalanceModels,
                                            &imageSink, &writerOptions,   &elevationWriter,
                                            &orthoWriter, &overviewWriter,  &validPixelCount,
                                            &outputFiles, &panSharpener};

    utils::PipelineExecutorSettings settings{sequential ? 1 : 0, kPipelineName, true};
    image::Image<T> preview;
    {
        utils::PipelineExecutor executor(settings, indexQueue, loadTask, loaded, mapTask, mapped, sampleTask, sampled,
                                         blendTask, finished);
        Tile tile;
        while (finished.pop(tile)) {
            if (tile.status != Status::Success) {
                executor.closeQueues();
                executor.joinThreads();
                return static_cast<int>(tile.status);
            }
            if (previewSink && blenderParameters.debugTiles) {
                if (auto image = updatePreview(tiler, tile.tileInfo, preview, tile.image))
                    previewSink(1, std::move(image));
            }
        }
        executor.joinThreads();
        if (executor.exceptionCaught) {
            CORV_LOG(log::Warning) << kPipelineName << " threw, reporting unknown error";
            return static_cast<int>(Status::UnknownError);
        }
        if (executor.failed) {
            CORV_LOG(log::Notice) << kPipelineName << " failed, reporting user cancelled";
            return static_cast<int>(Status::Cancelled);
        }
        appendTimings(loadTask.stopwatches, timings);
        appendTimings(mapTask.stopwatches, timings);
        appendTimings(sampleTask.stopwatches, timings);
        appendTimings(blendTask.stopwatches, timings);
        writeCpuRunVrts(outputFiles, colorBalanceParameters.debug_tiles_path,
                        blenderParameters.movingObjectsDebugPath);
        // an empty raster covers nothing (and would divide by zero)
        if (tiler.rows() > 0 && tiler.cols() > 0)
            coverage +=
                static_cast<double>(validPixelCount.load()) / static_cast<double>(tiler.rows() * tiler.cols());
        if (orthoWriter && !orthoWriter->flush(true, true))
            return static_cast<int>(Status::WriteFailed);
        executor.statisticsReport("cpuStitchingProcessing", log::Info);
    }
    return static_cast<int>(Status::Success);
}

#define CORV_CPU_STITCHING_INSTANCE(T, Ground, Finder)                                                                 \
    template int cpuStitchingProcessing<T, Ground, Finder>(                                                            \
        const CameraMap&, const GroundSourceOf<Ground>::type&, double, double, const Tiler&,                           \
        const std::vector<std::size_t>&, const Finder&, const colorbalance::ColorBalanceParameters&,                   \
        const std::vector<colorbalance::BandColorCorrection>&, BlenderParameters, MappingParameters,                   \
        const ProgressFunction&, const PreviewSink&, std::size_t, bool, bool, const std::string&, const std::string&,  \
        const TileCallback&, const std::vector<std::string>&, RadiometryWrapper*, RadiometryReport&,                    \
        const RadiometryDebugParameters&, double&, std::vector<TimingEntry>&, PanSharpener&);
#define CORV_CPU_STITCHING_INSTANCES(T)                                                                                \
    template bool sampleTileCameras(TileData<T, DsmGroundModel>&, const CameraMap&, double, const RadiometryWrapper*,    \
                                const RadiometryDebugParameters&, std::size_t, const ProgressFunction&);          \
    template bool sampleTileCameras(TileData<T, MeshGroundModel>&, const CameraMap&, double, const RadiometryWrapper*,   \
                                const RadiometryDebugParameters&, std::size_t, const ProgressFunction&);          \
    template std::unique_ptr<geoimage::GeolocatedImage> updatePreview(const Tiler&, const Tiler::TileInfo&,            \
                                                                      image::Image<T>&, const image::Image<T>&);       \
    CORV_CPU_STITCHING_INSTANCE(T, DsmGroundModel, AxialCameraFinder)                                                  \
    CORV_CPU_STITCHING_INSTANCE(T, DsmGroundModel, TwoDTreeCameraFinder)                                               \
    CORV_CPU_STITCHING_INSTANCE(T, MeshGroundModel, AxialCameraFinder)                                                 \
    CORV_CPU_STITCHING_INSTANCE(T, MeshGroundModel, TwoDTreeCameraFinder)
CORV_CPU_STITCHING_INSTANCES(std::uint8_t)
CORV_CPU_STITCHING_INSTANCES(std::uint16_t)
CORV_CPU_STITCHING_INSTANCES(std::int32_t)
CORV_CPU_STITCHING_INSTANCES(float)

} // namespace corv::stitching
