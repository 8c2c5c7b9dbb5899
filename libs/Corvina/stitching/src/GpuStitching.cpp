/*
 * Stitches output tiles on the GPU through a Vulkan pipeline and hands the finished tiles back one
 * at a time. The factory functions at the end collect the settings, prepare the cameras, build the
 * pipeline with a memory budget that shrinks when memory runs out, and wrap it in the object that
 * runs the tiles. That object prepares its tile records on construction, but work starts to flow
 * when they are submitted, after which results can be collected. Cameras, mesh and tile plane are
 * all moved by one offset, the negated mean camera position. The object keeps the tiler's address,
 * so the tiler must outlive it.
 */
#include "stitching/GpuStitching.h"
#include "GpuEngineInput.h"
#include "GpuTileImage.h"

#include "utils/Log.h"
#include "utils/MapLookup.h"
#include "utils/Stopwatch.h"

#include <stdexcept>

namespace corv::stitching {

namespace {

// T has to be the pixel type the image really holds: for another type the cast gives null and the
// image stays as it is. In the last band 0.25 becomes 255, while 0, negative values and NaN fail
// the comparison and are kept.
template <class T>
void alphaToFull(image::ImageBase& image)
{
    auto* typed = dynamic_cast<image::Image<T>*>(&image);
    if (typed == nullptr || typed->bandCount() == 0) return;
    auto& alpha = typed->band(typed->bandCount() - 1).pixels;
    for (Eigen::Index i = 0; i < alpha.size(); ++i)
        if (alpha.data()[i] > T(0)) alpha.data()[i] = T(255);
}

// The camera footprints the pipeline draws its camera regions from.
void prepareFootprints(vulkan::StitchingPipeline& pipeline, const CameraMap& cameras,
                       const vulkan::GpuCameraSet& cameraSet)
{
    std::vector<vulkan::CameraFootprint> footprints;
    for (std::size_t i = 0; i < cameraSet.cameras.size(); ++i) {
        const auto& m = cameraSet.cameras[i].mapping;
        // The cast through 32 unsigned bits stops a negative index from being sign-extended: -1 is
        // looked up as 4294967295. The index must be a key of the camera map, because the result
        // is used directly.
        const auto* camera = utils::lookup(cameras, std::uint64_t(std::uint32_t(m.cameraIndex)));
        const auto& q = camera->orientation();
        // The position i ties the footprint to its entry in the camera set, so the set must keep
        // its order. The image size is derived as twice the image centre: a centre of (2000, 1500)
        // gives 4000 x 3000.
        footprints.push_back({m.cameraIndex, i, {m.center[0], m.center[1], m.center[2]},
                              {q.x(), q.y(), q.z(), q.w()},
                              {double(camera->imageCenter().first) * 2.0, double(camera->imageCenter().second) * 2.0},
                              camera->focalLength()});
    }
    pipeline.prepareCameraFootprints(footprints);
}

} // namespace

// The executor is created on the pipeline already moved into the member, not on the parameter,
// which is empty by then. Tiles are only prepared here and wait in the map until submitTiles().
GpuStitching::GpuStitching(std::unique_ptr<vulkan::StitchingPipeline> pipeline, const Tiler& tiler,
                           std::string debugTilesPath, std::vector<image::BandInfo> outputBands, bool blendOnCpu,
                           const Eigen::Vector2d& originOffset, const TileCameraLists& tileCameras,
                           const CameraMap& cameras, const vulkan::GpuCameraSet& cameraSet)
    : m_pipeline(std::move(pipeline)), m_tiler(&tiler), debugTilesPath(std::move(debugTilesPath)),
      m_outputBands(std::move(outputBands)), blendOnCpu(blendOnCpu)
{
    m_executor = std::make_unique<vulkan::StitchingPipelineExecutor>(*m_pipeline);
    Eigen::Matrix3d plane = tiler.geoTransform();
    // The tile plane gets the same shift as the cameras, otherwise tiles would be looked up far
    // from the images. With a mean camera position of (1000, 2000) the offset is (-1000, -2000),
    // and a plane origin of (1010, 2005) becomes (10, 5).
    plane(0, 2) += originOffset.x();
    plane(1, 2) += originOffset.y();
    for (const auto& [index, ids] : tileCameras) {
        // A tile that no camera sees is not queued, so no result arrives for it and the caller
        // must not wait for one.
        if (ids.empty()) continue;
        tiles[index] = makeTileInfo(index, tiler.tileInfo(index), plane, tileCameras);
    }
    prepareFootprints(*m_pipeline, cameras, cameraSet);
}

GpuStitching::~GpuStitching()
{
    // the executor goes first: it stops and joins its threads before the pipeline they use
    if (m_executor) {
        // The input is closed before the join for the reason given in cancel(): a worker could
        // otherwise wait for tiles that were never submitted.
        m_executor->tileInfoQueue.setFinished(true);
        m_executor->cancel();
        m_executor->joinThreads();
    }
    // Resetting by hand makes the order independent of how the members are declared.
    m_executor.reset();
}

// Moves the prepared tiles into the queue and empties the map, so a second call has no tiles left
// to push.
void GpuStitching::submitTiles()
{
    CORV_LOG(log::Notice) << "Number of tiles for GPU stitching: " << tiles.size();
    for (auto& [index, tile] : tiles) m_executor->tileInfoQueue.push(std::move(tile));
    tiles.clear();
    // Closes the input but keeps the queued tiles, unlike the true passed on cancelling, so the
    // workers finish what is there and then end.
    m_executor->tileInfoQueue.setFinished(false);
}

// Returns false when the result queue yields nothing more; the image is then null and the tile
// index is left unchanged. A true return can still come with a null image, when the result holds
// no composite, so the caller has to test both.
bool GpuStitching::nextResult(std::unique_ptr<image::ImageBase>& image, vulkan::TileResults& scratch,
                              std::uint64_t& tileIndex, TileOutputFiles& debugFiles)
{
    image.reset();
    if (!m_executor->tileResultsQueue.pop(scratch)) return false;
    if (!debugTilesPath.empty()) {
        const auto [column, row] = m_tiler->tilePosition(scratch.tileIndex);
        // This has to come before the composite is moved out below, while the results are still
        // whole.
        writeGpuDebugImages(debugTilesPath, scratch, column, row, m_tiler->tileGeoTransform(scratch.tileIndex, 1.0),
                            m_tiler->transform.crs(), debugFiles, !blendOnCpu);
    }
    image = std::move(scratch.composite);
    // Only the composite has left the results, so their mapping layers can still supply the mask.
    if (image) finishGpuTileImage(*image, scratch, m_pipeline->imageFormat(), m_outputBands);
    tileIndex = scratch.tileIndex;
    return true;
}

void finishGpuTileImage(image::ImageBase& image, const vulkan::TileResults& results, int imageFormat,
                        const std::vector<image::BandInfo>& outputBands)
{
    if (imageFormat == GpuRgba8 || imageFormat == GpuRgba16 || imageFormat == GpuRgba32f) {
        image.setBandInfos(addAlphaBand(image.bandCount(), outputBands));
        // The cast inside makes this a no-op for tiles stored in a type other than float, whose
        // alpha stays as the GPU delivered it.
        alphaToFull<float>(image);
    } else {
        image.setBandInfos(outputBands);
        if (!results.nearestMaps.empty()) {
            // A negative entry means that no camera covers the pixel: a map row of 3, -1, 0 gives
            // the mask 1, 0, 1. Index 0 is a valid camera, hence the comparison with >= 0.
            const image::MaskMatrix mask = (results.nearestMaps.front().array() >= 0).cast<std::uint8_t>();
            image.applyMask(mask, false);
        } else {
            CORV_LOG(log::Notice) << "Mapping image not found. Cannot create alpha channel.";
        }
    }
}

void GpuStitching::cancel()
{
    // The executor's cancel leaves its input queue open when it runs one sequential worker: that
    // worker would go on stitching every queued tile, or wait for ever for tiles never submitted.
    // Closing the input and dropping what it still holds lets the join below return.
    m_executor->tileInfoQueue.setFinished(true);
    m_executor->cancel();
    m_executor->joinThreads();
}

// Joins without closing the input, so the tiles must have been submitted, or the work cancelled,
// before this call.
void GpuStitching::wait() { m_executor->joinThreads(); }
bool GpuStitching::stepFailed() const { return m_executor->stopped(); }
bool GpuStitching::stepThrew() const { return m_executor->failed(); }

const std::string& GpuStitching::pipelineError() const
{
    // The text is kept in a member so that a reference can be returned. The next call overwrites
    // it, so a caller that needs the old text must copy it.
    m_error = m_pipeline->errorText();
    return m_error;
}

// Translates the camera set and the settings into engine parameters. The camera map must not be
// empty, since the layer count is read from its first entry. Over a mesh, rolling shutter,
// occlusion hole filling and the occlusion window are all switched off, whatever the settings ask
// for.
vulkan::EngineParameters gpuEngineParameters(const CameraMap& cameras, const GpuStitchingSetup& setup, bool overMesh)
{
    vulkan::PipelineParameters p;
    p.imageFormat = std::uint32_t(selectGpuImageFormat(cameras, setup.radiometry != nullptr));
    p.blendingType = std::uint32_t(gpuBlendMode(static_cast<int>(setup.blender.blenderType)));
    p.blendWindow = setup.blender.windowAmount;
    for (const auto& [id, camera] : cameras) {
        // One fisheye camera is enough to turn the check on for the whole run. Only the first lens
        // of a camera is looked at.
        if (!camera->cameras().empty() && camera->cameras().front().kind == geocamera::CameraKind::Fisheye)
            p.checkForFisheye = true;
        if (!overMesh && camera->rollingShutterMotion()) p.checkForRollingShutter = true;
    }
    p.fillOcclusionHoles = !overMesh && setup.fillOcclusionHoles;
    p.blendOnCpu = setup.options.blendOnCpu;
    p.tileSize = std::uint64_t(setup.tiler->maxCols);
    const auto largest = maxImageSize(cameras);
    p.maxImageSize = {std::uint32_t(largest[0]), std::uint32_t(largest[1])};
    p.occlusionTileWindow = overMesh ? 0u : std::uint32_t(setup.options.occlusionWindowSize);
    // The fast blend (mode 0) always reads the two nearest cameras' images, weights and mappings,
    // whatever the record's image count: with fewer nearest-camera images allocated its blend
    // pass would read attachments that do not exist. A count of 0 is taken as 1.
    const std::uint64_t images = std::max<std::uint64_t>(setup.blender.numImages, 1);
    // Nadirs wins over the blend mode and takes one camera. Otherwise a setting of 0 or 1 gives 2
    // in mode 0 and 1 in the other modes, and a setting of 5 gives 5 in both cases.
    p.nearestCameraCount = setup.blender.blenderType == BlenderType::Nadirs ? 1 : p.blendingType == 0 ? std::max<std::uint64_t>(images, 2) : images;
    // The first camera's lens count stands for the whole set, so the cameras have to agree on it.
    p.layerCount = cameras.begin()->second->lensCount();
    p.pyramidLevels = 8;
    return p;
}

namespace {

// The loader receives the camera map by address and the radiometry as a plain pointer, so both
// must stay alive as long as the loader is used.
ImageLoader imageLoaderFor(const CameraMap& cameras, const GpuStitchingSetup& setup,
                              const vulkan::EngineParameters& parameters)
{
    return {int(parameters.imageFormat), parameters.maxImageSize[0], &cameras, setup.radiometry};
}

// Rethrows the stored exception to find out its type. Host and device exhaustion both count,
// because a smaller budget can be tried for either; anything else gives false. The pointer must
// not be null.
bool outOfMemory(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const vk::OutOfHostMemoryError&) {
        return true;
    } catch (const vk::OutOfDeviceMemoryError&) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

namespace {

// The set-up the engine parameters and the image loader are read from.
GpuStitchingSetup pipelineSetup(const Tiler& tiler, const GpuStitchingOptions& options,
                                const RadiometryWrapper* radiometry, std::uint64_t maxThreads,
                                const BlenderParameters& blender, int failureLogLevel,
                                const std::string& debugTilesPath, bool fillOcclusionHoles)
{
    // Tile lists, vertical centres, the oblique flag and the colour balance are not set, because
    // the parameters and the loader do not read them. Code that starts to read one of them through
    // this setup has to fill it here as well.
    GpuStitchingSetup setup;
    setup.tiler = &tiler;
    setup.radiometry = radiometry;
    setup.maxThreads = maxThreads;
    setup.blender = blender;
    setup.failureLogLevel = failureLogLevel;
    setup.debugTilesPath = debugTilesPath;
    setup.options = options;
    setup.fillOcclusionHoles = fillOcclusionHoles;
    return setup;
}

} // namespace

// Builds the pipeline over the DSM loader and tries again with a smaller budget whenever memory
// runs out. The parameters come out the same on each pass; only the pool sizes change. The loop
// ends with a pipeline, with another kind of error, or when the budget cannot be reduced further.
std::unique_ptr<vulkan::StitchingPipeline>
createStitchingPipeline(vulkan::VulkanBase& context, const CameraMap& cameras, const vulkan::GpuCameraSet& cameraSet,
                        const Tiler& tiler, const GpuStitchingOptions& options, const RadiometryWrapper* radiometry,
                        std::uint64_t maxThreads, const BlenderParameters& blender,
                        const std::vector<image::BandInfo>& outputBands, int failureLogLevel,
                        const std::string& debugTilesPath, bool fillOcclusionHoles)
{
    const GpuStitchingSetup setup = pipelineSetup(tiler, options, radiometry, maxThreads, blender, failureLogLevel,
                                                  debugTilesPath, fillOcclusionHoles);
    utils::ScopedStopwatch stopwatch("Creating");
    GpuMemoryBudget budget =
        initialGpuMemoryBudget(context.physicalDevice(), setup.maxThreads, setup.debugTilesPath);
    while (true) {
        const vulkan::EngineParameters parameters = gpuEngineParameters(cameras, setup, false);
        const ImageLoader images = imageLoaderFor(cameras, setup, parameters);
        const DsmLoaderWrapper dsm{setup.options.gpuDsmLoader, setup.tiler};
        try {
            return std::make_unique<vulkan::StitchingPipeline>(context, dsm, images, cameraSet, outputBands,
                                                               setup.failureLogLevel, parameters, poolSizesOf(budget));
        } catch (...) {
            // An error that is not about memory would come back on each attempt, so it goes
            // straight to the caller.
            if (!outOfMemory(std::current_exception())) throw;
            const auto smaller = reduceGpuMemoryBudget(budget);
            // The inner handler in outOfMemory() has ended by now, so this rethrows the memory
            // error caught here.
            if (!smaller) throw;
            budget = *smaller;
        }
    }
}

// The mesh variant allows at most ten attempts and reports exhausted memory through one common
// exit. It passes false for the occlusion holes and true for the mesh flag of the parameters.
std::unique_ptr<vulkan::StitchingPipeline>
createStitchingPipeline(vulkan::VulkanBase& context, const CameraMap& cameras, const vulkan::GpuCameraSet& cameraSet,
                        const Tiler& tiler, const GpuStitchingOptions& options, const RadiometryWrapper* radiometry,
                        std::uint64_t maxThreads, const BlenderParameters& blender,
                        const std::vector<image::BandInfo>& outputBands, int failureLogLevel,
                        const std::string& debugTilesPath, const GpuMeshData& mesh,
                        const MeshTileCallbackFunc& meshTiles)
{
    const GpuStitchingSetup setup =
        pipelineSetup(tiler, options, radiometry, maxThreads, blender, failureLogLevel, debugTilesPath, false);
    utils::ScopedStopwatch stopwatch("Creating GPU pipeline");
    GpuMemoryBudget budget =
        initialGpuMemoryBudget(context.physicalDevice(), setup.maxThreads, setup.debugTilesPath);
    std::exception_ptr stored;
    for (int attempt = 0; attempt < 10; ++attempt) {
        const vulkan::EngineParameters parameters = gpuEngineParameters(cameras, setup, true);
        const ImageLoader images = imageLoaderFor(cameras, setup, parameters);
        try {
            return std::make_unique<vulkan::StitchingPipeline>(context, mesh, meshTiles, images, cameraSet,
                                                               outputBands, setup.failureLogLevel, parameters, poolSizesOf(budget));
        } catch (...) {
            if (!outOfMemory(std::current_exception())) throw;
            // The caught exception ends with its handler, so it is stored for use after the loop.
            // Every way to that point passes here first, so the pointer is not null there.
            stored = std::current_exception();
            const auto smaller = reduceGpuMemoryBudget(budget);
            if (!smaller) break;
            budget = *smaller;
        }
    }
    // No value is returned after this call, so it must end by throwing.
    rethrowMemoryExhausted(stored);
}

namespace {

std::unique_ptr<GpuStitching> createContext(const CameraMap& cameras, const surface::Mesh* mesh,
                                            vulkan::VulkanBase& context, const GpuStitchingSetup& setup)
{
    // The output bands are taken from the first camera below; an empty map would read past its
    // end. It is refused with the same error as a camera set the GPU cannot stitch.
    if (cameras.empty()) throw std::runtime_error("Invalid image format for GPU stitching");
    // This one offset goes to the cameras, the mesh, the mesh tile callback and the tile plane. A
    // different value in any of them would shift it against the others.
    const Eigen::Vector2d originOffset = -meanCameraPosition(cameras);
    const vulkan::GpuCameraSet cameraSet = engineCameraSet(
        prepareGpuCameras(cameras, *setup.tileCameras, setup.verticalCentres, setup.colorBalance, originOffset,
                          setup.verticalCentre, setup.oblique));
    const auto& outputBands = cameras.begin()->second->bands();
    std::unique_ptr<vulkan::StitchingPipeline> pipeline;
    if (mesh != nullptr) {
        // The converted mesh is local to this block, while the callback gets the caller's mesh and
        // tiler by address, so those two must stay alive as long as the callback can run.
        const GpuMeshData data = buildGpuMesh(*mesh, originOffset);
        pipeline = createStitchingPipeline(context, cameras, cameraSet, *setup.tiler, setup.options, setup.radiometry,
                                           setup.maxThreads, setup.blender, outputBands, setup.failureLogLevel,
                                           setup.debugTilesPath, data,
                                           MeshTileCallbackFunc{mesh, setup.tiler, originOffset});
    } else {
        pipeline = createStitchingPipeline(context, cameras, cameraSet, *setup.tiler, setup.options, setup.radiometry,
                                           setup.maxThreads, setup.blender, outputBands, setup.failureLogLevel,
                                           setup.debugTilesPath, setup.fillOcclusionHoles);
    }
    // The camera set passed here must be the one the pipeline was built from, because the
    // footprints refer to its entries by position.
    return std::make_unique<GpuStitching>(std::move(pipeline), *setup.tiler, setup.debugTilesPath, outputBands,
                                          setup.options.blendOnCpu, originOffset, *setup.tileCameras, cameras,
                                          cameraSet);
}

} // namespace

namespace {

// The values are matched to the fields by position. The two neighbouring flags, verticalCentre and
// oblique, would swap without a compiler error if their order changed here or in the struct.
GpuStitchingSetup setupOf(const Tiler& tiler, const TileCameraLists& tileCameras,
                          const std::vector<Eigen::Vector2d>& verticalCentres, bool verticalCentre, bool oblique,
                          const GpuColorBalance& colorBalance, const RadiometryWrapper* radiometry,
                          std::uint64_t maxThreads, const BlenderParameters& blender, int failureLogLevel,
                          const std::string& debugTilesPath, const GpuStitchingOptions& options,
                          bool fillOcclusionHoles)
{
    return {&tiler,      &tileCameras, verticalCentres, verticalCentre,  oblique,        colorBalance,
            radiometry, maxThreads,   blender,         failureLogLevel, debugTilesPath, options,
            fillOcclusionHoles};
}

} // namespace

std::unique_ptr<GpuStitching> createGpuStitching(const CameraMap& cameras, const Tiler& tiler,
                                                 const TileCameraLists& tileCameras,
                                                 const std::vector<Eigen::Vector2d>& verticalCentres,
                                                 bool verticalCentre, bool oblique, const GpuColorBalance& colorBalance,
                                                 const RadiometryWrapper* radiometry, std::uint64_t maxThreads,
                                                 const BlenderParameters& blender, int failureLogLevel,
                                                 const std::string& debugTilesPath, vulkan::VulkanBase& context,
                                                 const GpuStitchingOptions& options, bool fillOcclusionHoles)
{
    // The null mesh selects the DSM pipeline in createContext(), the one that can fill occlusion
    // holes.
    return createContext(cameras, nullptr, context,
                         setupOf(tiler, tileCameras, verticalCentres, verticalCentre, oblique, colorBalance, radiometry,
                                 maxThreads, blender, failureLogLevel, debugTilesPath, options, fillOcclusionHoles));
}

std::unique_ptr<GpuStitching> createGpuStitching(const CameraMap& cameras, const Tiler& tiler,
                                                 const TileCameraLists& tileCameras,
                                                 const std::vector<Eigen::Vector2d>& verticalCentres,
                                                 bool verticalCentre, bool oblique, const GpuColorBalance& colorBalance,
                                                 const RadiometryWrapper* radiometry, std::uint64_t maxThreads,
                                                 const BlenderParameters& blender, int failureLogLevel,
                                                 const std::string& debugTilesPath, vulkan::VulkanBase& context,
                                                 const GpuStitchingOptions& options, const surface::Mesh& mesh)
{
    // the mesh pipeline fills no occlusion holes
    return createContext(cameras, &mesh, context,
                         setupOf(tiler, tileCameras, verticalCentres, verticalCentre, oblique, colorBalance, radiometry,
                                 maxThreads, blender, failureLogLevel, debugTilesPath, options, false));
}

} // namespace corv::stitching
