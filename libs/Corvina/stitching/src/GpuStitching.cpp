#include "stitching/GpuStitching.h"

#include "utils/Log.h"
#include "utils/MapLookup.h"

#include <stdexcept>

namespace corv::stitching {

namespace {

template <class T>
void alphaToFull(image::ImageBase& image)
{
    auto* typed = dynamic_cast<image::Image<T>*>(&image);
    if (typed == nullptr || typed->bandCount() == 0) return;
    auto& alpha = typed->band(typed->bandCount() - 1).pixels;
    for (Eigen::Index i = 0; i < alpha.size(); ++i)
        if (alpha.data()[i] > T(0)) alpha.data()[i] = T(255);
}

} // namespace

GpuStitching::GpuStitching(std::unique_ptr<vulkan::StitchingPipeline> pipeline, const Tiler& tiler,
                           const TileCameraLists& tileCameras, const Eigen::Vector2d& originOffset,
                           std::vector<image::BandInfo> outputBands, std::string debugTilesPath, bool blendOnCpu)
    : m_pipeline(std::move(pipeline)), m_tiler(&tiler), m_debugTilesPath(std::move(debugTilesPath)),
      m_outputBands(std::move(outputBands)), m_blendOnCpu(blendOnCpu)
{
    m_executor = std::make_unique<vulkan::StitchingPipelineExecutor>(*m_pipeline);
    Eigen::Matrix3d plane = tiler.geoTransform();
    plane(0, 2) += originOffset.x();
    plane(1, 2) += originOffset.y();
    for (const auto& [index, ids] : tileCameras) {
        if (ids.empty()) continue;
        m_tiles[index] = makeTileInfo(index, tiler.tileInfo(index), plane, tileCameras);
    }
}

GpuStitching::~GpuStitching()
{
    // the executor goes first: it stops and joins its threads before the pipeline they use
    if (m_executor) {
        m_executor->tileInfoQueue.setFinished(true);
        m_executor->cancel();
        m_executor->joinThreads();
    }
    m_executor.reset();
}

void GpuStitching::submitTiles()
{
    CORV_LOG(log::Notice) << "Number of tiles for GPU stitching: " << m_tiles.size();
    for (auto& [index, tile] : m_tiles) m_executor->tileInfoQueue.push(std::move(tile));
    m_tiles.clear();
    m_executor->tileInfoQueue.setFinished(false);
}

bool GpuStitching::nextResult(std::unique_ptr<image::ImageBase>& image, vulkan::TileResults& scratch,
                              std::uint64_t& tileIndex, TileOutputFiles& debugFiles)
{
    (void)debugFiles;
    image.reset();
    if (!m_executor->tileResultsQueue.pop(scratch)) return false;
    image = std::move(scratch.composite);
    if (image) {
        const int format = m_pipeline->imageFormat();
        if (format == GpuRgba8 || format == GpuRgba16 || format == GpuRgba32f) {
            image->setBandInfos(addAlphaBand(image->bandCount(), m_outputBands));
            alphaToFull<float>(*image);
        } else {
            image->setBandInfos(m_outputBands);
            if (!scratch.nearestMaps.empty()) {
                const auto& map = scratch.nearestMaps.front();
                image::MaskMatrix mask = (map.array() >= 0).cast<std::uint8_t>();
                image->applyMask(mask, false);
            } else {
                CORV_LOG(log::Notice) << "Mapping image not found. Cannot create alpha channel.";
            }
        }
    }
    tileIndex = scratch.tileIndex;
    return true;
}

void GpuStitching::cancel()
{
    m_executor->tileInfoQueue.setFinished(true);
    m_executor->cancel();
    m_executor->joinThreads();
}

void GpuStitching::wait() { m_executor->joinThreads(); }
bool GpuStitching::stepFailed() const { return m_executor->stopped(); }
bool GpuStitching::stepThrew() const { return m_executor->failed(); }

const std::string& GpuStitching::pipelineError() const
{
    m_error = m_pipeline->lastError();
    return m_error;
}

vulkan::EngineParameters gpuEngineParameters(const CameraMap& cameras, const GpuStitchingSetup& setup)
{
    if (setup.radiometry != nullptr)
        throw std::runtime_error("GPU stitching of radiometrically corrected images is not available");
    vulkan::EngineParameters p;
    p.imageFormat = std::uint32_t(selectGpuImageFormat(cameras, false));
    p.blendingType = std::uint32_t(gpuBlendMode(setup.blender.blender_type));
    p.blendWindow = setup.blender.window_amount;
    for (const auto& [id, camera] : cameras) {
        if (!camera->cameras().empty() && camera->cameras().front().kind == geocamera::CameraKind::Fisheye)
            p.checkForFisheye = true;
        if (camera->rollingShutterMotion()) p.checkForRollingShutter = true;
    }
    p.fillOcclusionHoles = setup.fillOcclusionHoles;
    p.blendOnCpu = setup.options.blendOnCpu;
    p.tileSize = std::uint64_t(setup.tiler->maxTileCols());
    p.maxImageSize = maxImageSize(cameras);
    p.occlusionTileWindow = std::uint32_t(setup.options.occlusionWindowSize);
    p.nearestCameraCount = setup.blender.blender_type == 3 ? 1 : std::uint64_t(std::max(setup.blender.num_images, 1));
    p.layerCount = cameras.begin()->second->lensCount();
    p.pyramidLevels = 8;
    return p;
}

std::unique_ptr<vulkan::StitchingPipeline> createStitchingPipeline(vulkan::VulkanBase& context,
                                                                   const CameraMap& cameras,
                                                                   const vulkan::GpuCameraSet& cameraSet,
                                                                   const GpuStitchingSetup& setup,
                                                                   const std::vector<image::BandInfo>& outputBands)
{
    vulkan::PoolSizes budget =
        initialGpuMemoryBudget(context.physicalDevice(), setup.maxThreads, setup.debugTilesPath);
    while (true) {
        const vulkan::EngineParameters parameters = gpuEngineParameters(cameras, setup);
        const GpuImageLoader images{int(parameters.imageFormat), parameters.maxImageSize[0], &cameras};
        const DsmLoaderWrapper dsm{setup.options.gpuDsmLoader, setup.tiler};
        try {
            return std::make_unique<vulkan::StitchingPipeline>(context, dsm, images, cameraSet, outputBands,
                                                               setup.failureLogLevel, parameters, budget);
        } catch (const vk::OutOfHostMemoryError&) {
            const auto smaller = reduceGpuMemoryBudget(budget);
            if (!smaller) throw;
            budget = *smaller;
        } catch (const vk::OutOfDeviceMemoryError&) {
            const auto smaller = reduceGpuMemoryBudget(budget);
            if (!smaller) throw;
            budget = *smaller;
        }
    }
}

std::unique_ptr<GpuStitching> createGpuStitching(const CameraMap& cameras, vulkan::VulkanBase& context,
                                                 const GpuStitchingSetup& setup)
{
    if (!setup.options.gpuDsmLoader) {
        CORV_LOG(log::Error) << "DSM loader for GPU not valid";
        return nullptr;
    }
    if (cameras.empty()) throw std::runtime_error("Invalid image format for GPU stitching");
    const Eigen::Vector2d originOffset = -meanCameraPosition(cameras);
    const vulkan::GpuCameraSet cameraSet =
        prepareGpuCameras(cameras, *setup.tileCameras, setup.verticalCentres, setup.colorBalance, originOffset,
                          setup.verticalCentre, setup.oblique);
    const auto& outputBands = cameras.begin()->second->bands();
    auto pipeline = createStitchingPipeline(context, cameras, cameraSet, setup, outputBands);
    std::vector<vulkan::CameraFootprint> footprints;
    for (std::size_t i = 0; i < cameraSet.cameras.size(); ++i) {
        const auto& m = cameraSet.cameras[i].mapping;
        const auto* camera = utils::lookup(cameras, std::uint64_t(std::uint32_t(m.cameraIndex)));
        const auto& q = camera->orientation();
        footprints.push_back({m.cameraIndex, i, {m.center[0], m.center[1], m.center[2]},
                              {q.x(), q.y(), q.z(), q.w()},
                              {double(camera->imageCenter().first) * 2.0, double(camera->imageCenter().second) * 2.0},
                              camera->focalLength()});
    }
    pipeline->prepareCameraFootprints(footprints);
    return std::make_unique<GpuStitching>(std::move(pipeline), *setup.tiler, *setup.tileCameras, originOffset,
                                          outputBands, setup.debugTilesPath, setup.options.blendOnCpu);
}

} // namespace corv::stitching
