/*
 * Renders ortho tiles on the GPU in steps that hand a tile on by move: a DSM or mesh tile is
 * loaded, the nearest cameras are mapped per pixel, camera images are sampled, and the result is
 * blended or copied to the host. Frames, DSM upload buffers and sampling slots live in
 * mutex-guarded pools; a step takes an item out, owns it while the GPU works on it, and gives it
 * back afterwards. The step functions return false on failure and leave a text for errorText,
 * while time-outs leave as exceptions. Submissions from the steps share one graphics queue behind
 * queueMutex. Camera footprints have to be prepared before tiles are run, because sampling draws
 * from the camera quads built there.
 */
#include "corvvulkan/StitchingPipeline.h"

#include "corvvulkan/MappingRecorder.h"
#include "corvvulkan/ReadBack.h"
#include "corvvulkan/Vertex.h"

#include <utils/Log.h>
#include <utils/concurrentQueue.h>
#include <utils/deferred.h>
#include <utils/parallelFor.h>
#include <utils/pipelineExecutor.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <set>
#include <thread>

namespace corv::vulkan {

namespace {

using A = vk::AccessFlagBits;
using L = vk::ImageLayout;
using S = vk::PipelineStageFlagBits;
using T = AttachmentType;
// Fence waits count in nanoseconds, so this is 60 seconds.
constexpr uint64_t waitTimeout = 60'000'000'000ull;
// Largest side in pixels of a mapping render area; larger tiles are mapped in several submissions,
// each waited for before the next.
constexpr uint32_t renderBlockSide = 1024;

// True for the four-component formats, whose pixels hold their channels side by side in one
// buffer. Other formats take the planar path, with one buffer per layer.
bool isInterleaved(vk::Format f)
{
    return f == vk::Format::eR8G8B8A8Unorm || f == vk::Format::eR16G16B16A16Unorm || f == vk::Format::eR32G32B32A32Sfloat;
}

vk::CommandBufferBeginInfo oneTimeSubmit() { return {vk::CommandBufferUsageFlagBits::eOneTimeSubmit}; }

// The fences of a pool's items, reset together once the pool is filled.
template <typename Item>
void resetFences(vk::Device device, Pool<Item>& pool)
{
    std::vector<vk::Fence> fences;
    std::lock_guard lock(pool.mutex);
    for (const auto& item : pool.items) fences.push_back(*item.fence);
    // Vulkan does not accept a reset of zero fences, so an empty pool, such as one for zero
    // sampling slots, skips the call.
    if (!fences.empty()) device.resetFences(fences);
}

// A read-back buffer as a host image of the output pixel type.
std::unique_ptr<corv::image::ImageBase> bufferToImage(VulkanBase& context, const ImageTransferBuffers& buffers,
                                                      vk::Format format, uint64_t layerCount, uint64_t bandCount,
                                                      uint32_t width, uint32_t height)
{
    // The format picks the path: four-component formats are split into bands by
    // convertInterleaved, while single-channel formats are copied layer by layer and ignore
    // bandCount. A format outside both groups throws.
    std::unique_ptr<corv::image::ImageBase> result;
    if (isInterleaved(format)) {
        using F = vk::Format;
        const vk::Extent2D extent{width, height};
        if (format == F::eR8G8B8A8Unorm)
            convertInterleaved<F::eR8G8B8A8Unorm>(layerCount, bandCount, extent, context, buffers, result);
        else if (format == F::eR16G16B16A16Unorm)
            convertInterleaved<F::eR16G16B16A16Unorm>(layerCount, bandCount, extent, context, buffers, result);
        else
            convertInterleaved<F::eR32G32B32A32Sfloat>(layerCount, bandCount, extent, context, buffers, result);
        return result;
    }
    auto planar = [&](auto tag) {
        using P = decltype(tag);
        auto image = std::make_unique<corv::image::Image<P>>();
        image->resize(layerCount, height, width, true);
        // The loop below reads one buffer per layer, so a different count would read past the
        // buffers or drop layers.
        if (buffers.bufferCount() != layerCount) throw std::runtime_error("Incompatible number of image layers.");
        // The layers lie one stride apart in a single memory block: with a stride of 4096 bytes,
        // layers 0, 1 and 2 start at 0, 4096 and 8192. The row width of the buffer is passed
        // separately because the image has the size of the tile, which may be smaller than the
        // attachment.
        for (uint64_t i = 0; i < layerCount; ++i)
            readPlanarLayer<P>(context, buffers.memory(), image->band(i).pixels, buffers.stride(), i * buffers.stride(),
                               buffers.extent().width);
        result = std::move(image);
    };
    if (format == vk::Format::eR16Unorm) planar(uint16_t{});
    else if (format == vk::Format::eR32Sfloat) planar(float{});
    else throw std::runtime_error("Invalid format for conversion " + vk::to_string(format));
    return result;
}

} // namespace

// Surface model variant: the null mesh makes the shared constructor choose the DSM path, and the
// mesh tile callback stays empty because loadDsm does not call it there.
StitchingPipeline::StitchingPipeline(VulkanBase& context, DsmLoader dsmLoader, ImageLoader imageLoader,
                                     const GpuCameraSet& cameras, const std::vector<corv::image::BandInfo>& outputBandInfos,
                                     int errorLogLevel, const EngineParameters& parameters, const PoolSizes& sizes)
    : StitchingPipeline(context, nullptr, std::move(dsmLoader), {}, std::move(imageLoader), cameras, outputBandInfos,
                        errorLogLevel, parameters, sizes)
{
}

// Mesh variant: the DSM loader stays empty since loadDsm asks meshTileCallback instead. The mesh
// is read during construction and no pointer to it is kept.
StitchingPipeline::StitchingPipeline(VulkanBase& context, const GroundMesh& mesh, MeshTileCallback meshTileCallback,
                                     ImageLoader imageLoader, const GpuCameraSet& cameras,
                                     const std::vector<corv::image::BandInfo>& outputBandInfos, int errorLogLevel,
                                     const EngineParameters& parameters, const PoolSizes& sizes)
    : StitchingPipeline(context, &mesh, {}, std::move(meshTileCallback), std::move(imageLoader), cameras, outputBandInfos,
                        errorLogLevel, parameters, sizes)
{
}

// Shared target of both public constructors. A null mesh selects the DSM path; with a mesh the
// occlusion window is forced to 1, whatever the parameters say, and no DSM upload buffers are
// created.
StitchingPipeline::StitchingPipeline(VulkanBase& context, const GroundMesh* mesh, DsmLoader dsmLoader,
                                     MeshTileCallback meshTileCallback, ImageLoader imageLoader, const GpuCameraSet& cameras,
                                     const std::vector<corv::image::BandInfo>& outputBandInfos, int errorLogLevel,
                                     const EngineParameters& parameters, const PoolSizes& sizes)
    : base(&context), engine(context, parameters.tileSize, mesh ? 1 : 0, parameters), dsmLoader(std::move(dsmLoader)),
      occlusionTileWindow(mesh ? 1 : parameters.occlusionTileWindow), meshTileCallback(std::move(meshTileCallback)),
      imageLoader(std::move(imageLoader)), tileSize(parameters.tileSize), maxImageSize(parameters.maxImageSize),
      sizes(sizes), errorLogLevel(errorLogLevel), parameters(parameters), isMesh(mesh != nullptr),
      outputBandInfos(outputBandInfos)
{
    // Only an odd window has a centre tile with equally many neighbours on both sides: a window of
    // 3 has its centre at index 1. The test also rejects 0.
    if (!this->isMesh && this->occlusionTileWindow % 2 == 0)
        throw std::invalid_argument("occlusion tile window size must be strictly positive and odd");
    // Blending on the CPU needs the per-rank maps, weights and images on the host, and these are
    // read back only when intermediates are kept.
    if (this->parameters.blendOnCpu) this->sizes.keepIntermediates = true;
    // If a later line throws, the destructor does not run, because this constructor has not
    // finished. The guard then does the destructor's unmapping, and it swallows exceptions since
    // one thrown during unwinding would end the program.
    corv::utils::Deferred cleanUp([this] {
        try {
            releaseMappings();
        } catch (const std::exception& e) {
            CORV_LOG(corv::log::Error) << "Caught exception " << e.what();
        } catch (...) {
            CORV_LOG(corv::log::Error) << "Caught unknown exception";
        }
    });
    initializeResources(cameras);
    if (mesh) uploadMesh(*mesh);
    cleanUp.dismiss();
    context.logMemoryUsage();
}

void StitchingPipeline::uploadMesh(const GroundMesh& mesh)
{
    // Fills the staging buffers but records no copy to the device; uploaded = false marks that the
    // copy is still due. A vertex takes 12 bytes and an index 4.
    VulkanBase& c = *base;
    auto& g = meshGeometry;
    const auto local = vk::MemoryPropertyFlagBits::eDeviceLocal;
    // an empty mesh still gets one-element buffers: Vulkan has no buffer of size 0
    const uint64_t vertexBytes = std::max<uint64_t>(mesh.vertices.size(), 1) * 12;
    const uint64_t indexBytes = std::max<uint64_t>(mesh.indices.size(), 1) * 4;
    g.vertexBuffer = Buffer(c, vertexBytes, vk::BufferUsageFlagBits::eVertexBuffer | vk::BufferUsageFlagBits::eTransferDst, local);
    g.indexBuffer = Buffer(c, indexBytes, vk::BufferUsageFlagBits::eIndexBuffer | vk::BufferUsageFlagBits::eTransferDst, local);
    g.vertexStaging = g.vertexBuffer.createStaging(c, vk::BufferUsageFlagBits::eTransferSrc);
    g.indexStaging = g.indexBuffer.createStaging(c, vk::BufferUsageFlagBits::eTransferSrc);
    if (!mesh.vertices.empty()) g.vertexBuffer.writeStaging(c, g.vertexStaging, mesh.vertices.data(), mesh.vertices.size() * 12);
    if (!mesh.indices.empty()) g.indexBuffer.writeStaging(c, g.indexStaging, mesh.indices.data(), mesh.indices.size() * 4);
    // The true count, which is 0 for an empty mesh although its buffers have room for one element.
    g.indexCount = mesh.indices.size();
    g.uploaded = false;
}

StitchingPipeline::~StitchingPipeline()
{
    // Nothing is released while the device may still use it (a timed-out wait leaves work queued).
    try {
        // A failed wait is logged and not rethrown, because an exception leaving a destructor ends
        // the program.
        waitForQueueIdle();
    } catch (const std::exception& e) {
        CORV_LOG(corv::log::Error) << "Caught exception " << e.what();
    }
    releaseMappings();
}

void StitchingPipeline::waitForQueueIdle()
{
    // Vulkan demands that a queue is used by one thread at a time, and waiting for idle counts as
    // use. Sharing the mutex with submit also keeps other steps from adding work during the wait,
    // so a caller must not hold it already.
    std::lock_guard lock(queueMutex);
    base->getQueue(QueueKind::Graphics, 0).waitIdle();
}

std::string StitchingPipeline::errorText() const
{
    // Steps may write the text from different threads, so it is copied out under the lock.
    std::lock_guard lock(errorMutex);
    return lastError;
}

void StitchingPipeline::setLastError(const std::string& text)
{
    std::lock_guard lock(errorMutex);
    lastError = text;
}

void StitchingPipeline::fail(const std::string& message)
{
    // For failures that come back as false and carry no exception text: the message goes to the
    // log and becomes the text that errorText returns.
    CORV_LOG(errorLogLevel) << message;
    setLastError(message);
}

template <typename F>
bool StitchingPipeline::guarded(F&& step)
{
    // Turns a Vulkan error into a false return with its result name as the error text. Other
    // exceptions, such as the time-out thrown by submitAndWait, pass through to whoever runs the
    // step.
    try {
        return step();
    } catch (const vk::SystemError& e) {
        setLastError(resultName(e));
        return false;
    }
}

size_t StitchingPipeline::freeFrames()
{
    // A snapshot: other steps may take or return items as soon as the lock is released. The two
    // counters below behave the same way.
    std::lock_guard lock(framePool.mutex);
    return framePool.items.size();
}
size_t StitchingPipeline::freeDsmBuffers()
{
    std::lock_guard lock(dsmBufferPool.mutex);
    return dsmBufferPool.items.size();
}
size_t StitchingPipeline::freeSamplingSlots()
{
    std::lock_guard lock(samplingDataPool.mutex);
    return samplingDataPool.items.size();
}

// ---- resources ----

void StitchingPipeline::initializeResources(const GpuCameraSet& cameras)
{
    // The order matters. Camera and mask buffers come before the frames, whose mapping descriptors
    // point at them; frames come before the DSM buffers, which copy the layout of the first
    // frame's image; sampling slots take their command buffers from pool 1.
    VulkanBase& c = *base;
    const vk::Device device = c.device();
    descriptorPool = engine.createDescriptorPool(
        c, {sizes.frameCount, sizes.frameCount, sizes.samplingDataCount, sizes.frameCount});
    // One pool per step, since a command pool must not be used by two threads at once: 0 serves
    // the camera upload and mapping, 1 the sampling slots and the sampling read-back, 2 blending.
    // The reset flag lets each buffer be recorded again on its own.
    for (int i = 0; i < 3; ++i) {
        commandPools.push_back(device.createCommandPoolUnique(
            {vk::CommandPoolCreateFlagBits::eResetCommandBuffer, c.queueFamilyIndex(QueueKind::Graphics)}));
        auto buffers = device.allocateCommandBuffersUnique({*commandPools.back(), vk::CommandBufferLevel::ePrimary, 1});
        commandBuffers.push_back(std::move(buffers.front()));
    }
    createCameraStorageBuffer(cameras, commandBuffer(0));
    createFramePool(sizes.frameCount);
    if (!isMesh)
        createDsmBuffers(parameters.blendingType == 0 ? 2 : std::max<uint64_t>(sizes.frameCount, 2));
    createSamplingData(sizes.samplingDataCount);
    for (const auto& camera : cameras.cameras) samplingDataByCamera[camera.mapping.cameraIndex] = camera.samplingPerLayer;
}

// Upload buffers for the DSM image of the first frame and its mip chain.
void StitchingPipeline::createDsmBuffers(uint64_t count)
{
    std::lock_guard lock(framePool.mutex);
    // The pool is not empty here, because createFramePool rejects a count of zero and runs first.
    const Image& dsmImage = framePool.items.front().dsmImage;
    std::lock_guard dsmLock(dsmBufferPool.mutex);
    for (uint64_t i = 0; i < count; ++i) dsmBufferPool.items.emplace_back(dsmImage, *base, true);
}

void StitchingPipeline::createCameraStorageBuffer(const GpuCameraSet& cameras, vk::CommandBuffer cb)
{
    VulkanBase& c = *base;
    const auto deviceLocal = vk::MemoryPropertyFlagBits::eDeviceLocal;
    const auto storage = vk::BufferUsageFlagBits::eStorageBuffer | vk::BufferUsageFlagBits::eTransferDst;
    // Room for at least one record, as a buffer cannot have size 0. Without cameras the single
    // record is uploaded as zeros.
    const uint64_t count = std::max<size_t>(cameras.cameras.size(), 1);
    cameraStorageBuffer = Buffer(c, count * sizeof(CameraMappingData), storage, deviceLocal);
    std::vector<Buffer> stagings;
    stagings.push_back(cameraStorageBuffer.createStaging(c, vk::BufferUsageFlagBits::eTransferSrc));
    {
        // The records are copied around their padding into zeroed bytes, so the uploaded padding
        // is zero instead of whatever the host structure held there.
        std::vector<uint8_t> bytes(count * sizeof(CameraMappingData), 0);
        for (size_t i = 0; i < cameras.cameras.size(); ++i) {
            const auto* record = reinterpret_cast<const uint8_t*>(&cameras.cameras[i].mapping);
            uint8_t* target = bytes.data() + i * sizeof(CameraMappingData);
            std::memcpy(target, record, 24); // the padding at 24..31 is never written
            std::memcpy(target + 32, record + 32, sizeof(CameraMappingData) - 32);
        }
        cameraStorageBuffer.writeStaging(c, stagings[0], bytes.data());
    }
    CORV_LOG(corv::log::Debug) << "masks buffer sizes: " << cameras.maskCols.size() << " " << cameras.maskVals.size() << " "
                               << cameras.maskRowBegins.size();
    // Element sizes are 2 bytes for columns, 1 for values and 4 for row starts. The buffers exist
    // even without masks, because the mapping descriptors bind all three.
    maskBuffers[0] = Buffer(c, 2 * std::max<size_t>(cameras.maskCols.size(), 1), storage, deviceLocal);
    maskBuffers[1] = Buffer(c, std::max<size_t>(cameras.maskVals.size(), 1), storage, deviceLocal);
    maskBuffers[2] = Buffer(c, 4 * std::max<size_t>(cameras.maskRowBegins.size(), 1), storage, deviceLocal);
    // targets and stagings are parallel lists: entry i of one is copied from entry i of the other,
    // so each push to one needs a push to the other in the same order.
    std::vector<const Buffer*> targets{&cameraStorageBuffer};
    // With no row starts, or a single one, the mask buffers are created but nothing is copied into
    // them.
    if (cameras.maskRowBegins.size() > 1) {
        CORV_LOG(corv::log::Debug) << "copying mask stuff";
        const void* sources[3] = {cameras.maskCols.data(), cameras.maskVals.data(), cameras.maskRowBegins.data()};
        const uint64_t byteCounts[3] = {2 * cameras.maskCols.size(), cameras.maskVals.size(), 4 * cameras.maskRowBegins.size()};
        for (int i = 0; i < 3; ++i) {
            stagings.push_back(maskBuffers[i].createStaging(c, vk::BufferUsageFlagBits::eTransferSrc));
            if (byteCounts[i] > 0) maskBuffers[i].writeStaging(c, stagings.back(), sources[i], byteCounts[i]);
            targets.push_back(&maskBuffers[i]);
        }
    }
    cb.begin(oneTimeSubmit());
    for (size_t i = 0; i < targets.size(); ++i) {
        // The barrier makes the bytes written by the host visible to the copy that follows.
        bufferBarrier(cb, stagings[i], A::eHostWrite, A::eTransferRead, S::eHost, S::eTransfer);
        cb.copyBuffer(stagings[i].handle(), targets[i]->handle(), vk::BufferCopy(0, 0, targets[i]->size()));
    }
    cb.end();
    const auto fence = c.device().createFenceUnique({});
    try {
        c.getQueue(QueueKind::Graphics, 0).submit(vk::SubmitInfo({}, {}, cb), *fence);
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("Could not submit command to copy camera storage buffer. Error ") + e.what());
    }
    const auto r = c.device().waitForFences(*fence, VK_TRUE, waitTimeout);
    if (r == vk::Result::eTimeout) {
        // The throw destroys the staging buffers on its way out, so the device has to be done with
        // them first.
        c.getQueue(QueueKind::Graphics, 0).waitIdle(); // the staging buffers go next
        throw std::runtime_error("Time out for copying camera storage buffer");
    }
    cb.reset();
}

void StitchingPipeline::createFramePool(uint64_t count)
{
    // Later code reads the first frame of the pool without a check, and doMapping could not serve
    // a single tile without one.
    if (count == 0) throw std::invalid_argument("Frame pool must be allocated with at least one frame");
    VulkanBase& c = *base;
    auto occlusion = engine.allocateOcclusionSets(c, *descriptorPool, count);
    auto mapping = engine.allocateMappingSets(c, *descriptorPool, count);
    auto blending = engine.allocateBlendingSets(c, *descriptorPool, count);
    // The DSM image covers the whole occlusion window: a window of 3 with tiles of 512 gives a
    // side of 1536. The product is formed in 64 bits before it is narrowed.
    const uint32_t side = asU32(uint64_t(occlusionTileWindow) * tileSize);
    const auto format = static_cast<vk::Format>(parameters.imageFormat);
    for (uint64_t i = 0; i < count; ++i) {
        FrameData f;
        // The engine may return no occlusion sets at all, in which case the frame keeps its
        // default.
        if (!occlusion.empty()) f.occlusionDescriptorSets = occlusion[i];
        f.mappingDescriptorSets = mapping[i];
        f.blendingDescriptorSets = blending[i];
        using U = vk::ImageUsageFlagBits;
        // Level 0 holds the heights themselves and the pyramid adds its levels on top, so 4
        // pyramid levels make 5 mips. Without a pyramid there is one.
        const uint64_t mips = (engine.occlusionPyramid() ? engine.pyramidLevels() : 0) + 1;
        f.dsmImage = Image(c, vk::Format::eR32Sfloat, {side, side}, 1, mips,
                           ImageDescription{U::eTransferSrc | U::eTransferDst | U::eSampled | U::eStorage});
        f.frame = engine.createFrameResources(c);
        engine.writeOcclusionDescriptors(c, f.dsmImage, f.occlusionDescriptorSets);
        writeMappingDescriptors(f);
        // blending on the CPU is chosen for devices with fewer input attachments than the blending
        // pass needs: writing its descriptors there fails, and the GPU run with it
        if (!parameters.blendOnCpu) writeBlendingDescriptors(f, 0);
        f.compositeReadback = ImageTransferBuffers(f.frame.compositeImage(), c);
        const uint64_t ranks = f.frame.attachmentCount(T::NearestMap);
        // What is read back is decided here once: later code loops over these vectors or tests
        // bufferCount, so a buffer not created means a copy not made.
        if (sizes.keepIntermediates) {
            for (uint64_t k = 0; k < ranks; ++k) {
                f.nearestMapReadback.emplace_back(f.frame.nearestMap(k), c);
                f.blendWeightReadback.emplace_back(f.frame.blendWeight(k), c);
                f.nearestImageReadback.emplace_back(f.frame.nearestImage(k), c);
            }
            if (parameters.blendingType == 1)
                f.accumulatedWeightReadback = ImageTransferBuffers(f.frame.image(T::AccumulatedBlendWeight, 0), c);
            if (!isMesh) f.dsmImageReadback = ImageTransferBuffers(f.dsmImage, c, true);
        } else if (!isInterleaved(format)) {
            // With planar formats the first nearest map is delivered even when intermediates are
            // not kept.
            f.nearestMapReadback.emplace_back(f.frame.nearestMap(0), c);
        }
        f.fence = c.device().createFenceUnique({});
        CORV_LOG(corv::log::Debug) << "DSM image: " << " handle: 0X"
                                   << static_cast<const void*>(static_cast<VkImage>(f.dsmImage.handle()));
        std::lock_guard lock(framePool.mutex);
        framePool.items.push_back(std::move(f));
    }
    resetFences(c.device(), framePool);
}

void StitchingPipeline::createSamplingData(uint64_t count)
{
    VulkanBase& c = *base;
    const vk::Device device = c.device();
    // Vulkan does not allow allocating zero command buffers, so that case gives an empty list.
    auto slotBuffers = count == 0 ? std::vector<vk::UniqueCommandBuffer>{}
                                     : device.allocateCommandBuffersUnique(
                                           {*commandPools[1], vk::CommandBufferLevel::ePrimary, asU32(count)});
    auto sets = engine.allocateSamplingSets(c, *descriptorPool, count);
    const auto format = static_cast<vk::Format>(parameters.imageFormat);
    for (uint64_t i = 0; i < count; ++i) {
        SamplingData slot;
        slot.commandBuffer = std::move(slotBuffers[i]);
        slot.descriptorSets = sets[i];
        slot.fence = device.createFenceUnique({});
        using U = vk::ImageUsageFlagBits;
        // Each slot's texture has the largest image size, so that one slot can serve the images of
        // different cameras in turn.
        slot.texture = Image(c, format, {maxImageSize[0], maxImageSize[1]}, 1, ImageDescription{U::eTransferDst | U::eSampled});
        slot.textureUpload = ImageTransferBuffers(slot.texture, c);
        // Both staging memories stay mapped for the life of the slot, so loader threads write into
        // them without mapping per image. releaseMappings ends the mappings.
        slot.textureUploadMapping = device.mapMemory(slot.textureUpload.memory(), 0, slot.textureUpload.stride());
        slot.uniformBuffer = Buffer(c, sizeof(CameraSamplingData),
                                    vk::BufferUsageFlagBits::eUniformBuffer | vk::BufferUsageFlagBits::eTransferDst,
                                    vk::MemoryPropertyFlagBits::eDeviceLocal);
        slot.uniformStaging = slot.uniformBuffer.createStaging(c, vk::BufferUsageFlagBits::eTransferSrc);
        slot.uniformStagingMapping = device.mapMemory(slot.uniformStaging.memory(), 0, VK_WHOLE_SIZE);
        std::lock_guard lock(samplingDataPool.mutex);
        samplingDataPool.items.push_back(std::move(slot));
    }
    resetFences(device, samplingDataPool);
}

void StitchingPipeline::releaseMappings()
{
    const vk::Device device = base->device();
    std::lock_guard lock(samplingDataPool.mutex);
    // Slots that are in the pool get their memory unmapped and their pointers nulled, so a second
    // call would find nothing left to unmap for them.
    for (auto& slot : samplingDataPool.items) {
        (void)slot.commandBuffer.release(); // freed with its pool
        // a slot that never comes back here has its memory freed mapped, which unmaps it
        if (slot.textureUploadMapping) device.unmapMemory(slot.textureUpload.memory());
        if (slot.uniformStagingMapping) device.unmapMemory(slot.uniformStaging.memory());
        slot.textureUploadMapping = slot.uniformStagingMapping = nullptr;
    }
    // The pools free their command buffers when they are destroyed; releasing the handles keeps
    // them from freeing the same buffers themselves.
    for (auto& cb : commandBuffers) (void)cb.release();
}

vk::CommandBuffer StitchingPipeline::commandBuffer(uint64_t poolIndex) const
{
    // Guards against an index without a pool; initializeResources creates 0, 1 and 2.
    if (poolIndex >= commandBuffers.size())
        throw std::logic_error("Command pool index " + std::to_string(poolIndex) + " does not exist");
    return *commandBuffers[poolIndex];
}

bool StitchingPipeline::submit(vk::CommandBuffer cb, vk::Fence fence)
{
    // A fence must be unsignalled when it is submitted, and here it may still be signalled from
    // its previous use. It must not belong to work that is still pending.
    base->device().resetFences(fence);
    try {
        // The lock covers the submission alone. Waiting for the fence happens outside it, so other
        // steps can submit while this one waits.
        std::lock_guard lock(queueMutex);
        base->getQueue(QueueKind::Graphics, 0).submit(vk::SubmitInfo({}, {}, cb), fence);
    } catch (const vk::SystemError& e) {
        CORV_LOG(errorLogLevel) << "Failed to submit command. " << e.what();
        return false;
    }
    return true;
}

bool StitchingPipeline::submitAndWait(vk::CommandBuffer cb, vk::Fence fence)
{
    // Three outcomes: true when the work is done, false when the submission was refused, and an
    // exception on time-out. A caller that gets false has no work in flight on this fence.
    if (!submit(cb, fence)) return false;
    const auto r = base->device().waitForFences(fence, VK_TRUE, waitTimeout);
    if (r == vk::Result::eTimeout) {
        // The frame that holds this work is destroyed with the failed step: freeing it while the
        // device still runs the command would pull its memory from under the GPU.
        waitForQueueIdle();
        throw std::runtime_error("Time out");
    }
    return true;
}

void StitchingPipeline::finishFrame(FrameData&& frame)
{
    CORV_LOG(corv::log::Notice) << "Finished block " << frame.tile.index;
    // The frame is ready for the next tile from here on, so host copies must be finished before
    // this call. doMapping does not wait for a free frame but fails without one, so no more
    // non-empty tiles may be in flight than there are frames.
    std::lock_guard lock(framePool.mutex);
    framePool.items.push_back(std::move(frame));
    framePool.condition.notify_one();
}

void StitchingPipeline::returnDsmBuffer(ImageTransferBuffers&& buffer)
{
    // As with frames, the taker does not wait: loadDsm reports an error when the pool is empty. A
    // buffer may come back only when no pending command reads from it.
    std::lock_guard lock(dsmBufferPool.mutex);
    dsmBufferPool.items.push_back(std::move(buffer));
    dsmBufferPool.condition.notify_one();
}

void StitchingPipeline::writeMappingDescriptors(FrameData& f)
{
    // A mesh run passes no DSM image, since its heights come from the geometry.
    engine.writeMappingDescriptors(*base, f.frame, cameraStorageBuffer, maskBuffers, isMesh ? nullptr : &f.dsmImage,
                                     f.mappingDescriptorSets);
}

void StitchingPipeline::writeBlendingDescriptors(FrameData& f, uint64_t layer)
{
    engine.writeBlendingDescriptors(*base, f.frame, layer, f.blendingDescriptorSets);
}

void StitchingPipeline::prepareCameraFootprints(const std::vector<CameraFootprint>& footprints)
{
    VulkanBase& c = *base;
    // Room for one quad, 6 indices of 4 bytes, per camera, in case a tile sees all of them: 100
    // footprints need 2400 bytes.
    const uint64_t bytes = std::max<uint64_t>(footprints.size(), 1) * 6 * 4;
    // Reaches only frames that are in the pool now, so this has to run while no tile is in flight.
    // A frame that is out would keep its old index buffers.
    for (auto& f : framePool.items) {
        f.cameraIndexBuffer = Buffer(c, bytes, vk::BufferUsageFlagBits::eIndexBuffer | vk::BufferUsageFlagBits::eTransferDst,
                                     vk::MemoryPropertyFlagBits::eDeviceLocal);
        f.cameraIndexStaging = f.cameraIndexBuffer.createStaging(c, vk::BufferUsageFlagBits::eTransferSrc);
    }
    buildCameraGeometry(footprints);
}

void StitchingPipeline::buildCameraGeometry(const std::vector<CameraFootprint>& footprints)
{
    VulkanBase& c = *base;
    std::vector<CameraVertex> vertices;
    std::vector<uint32_t> indices;
    // The maps are rebuilt from scratch, so cameras of an earlier footprint list do not linger
    // with outdated positions.
    firstVertexByCamera.clear();
    firstIndexByCamera.clear();
    for (size_t i = 0; i < footprints.size(); ++i) {
        const auto& fp = footprints[i];
        // Positions follow the order of the list, not the camera index: the footprint at i = 2
        // starts at vertex 8 and index 12, whatever its cameraIndex is. If a camera is listed
        // twice, the later entry wins.
        firstVertexByCamera[fp.cameraIndex] = asU32(vertices.size());
        firstIndexByCamera[fp.cameraIndex] = asU32(indices.size());
        std::array<CameraVertex, 4> quad{};
        makeCameraQuad(quad, fp.cameraIndex, fp.indexInCameraBuffer, fp.center, fp.orientation, fp.focalLength,
                       fp.imageSize[0], fp.imageSize[1]);
        vertices.insert(vertices.end(), quad.begin(), quad.end());
        // quadIndices counts within one quad, so the 4 vertices of each earlier quad are added:
        // for i = 2, corner 3 becomes vertex 11.
        for (const uint32_t k : quadIndices) indices.push_back(asU32(4 * i + k));
    }
    // Pads an empty list to one element, because a buffer cannot have size 0. indexCount below is
    // taken from the footprints and stays 0 then.
    vertices.resize(std::max<size_t>(vertices.size(), 1));
    indices.resize(std::max<size_t>(indices.size(), 1));
    auto& g = cameraGeometry;
    const auto local = vk::MemoryPropertyFlagBits::eDeviceLocal;
    g.vertexBuffer = Buffer(c, vertices.size() * sizeof(CameraVertex),
                            vk::BufferUsageFlagBits::eVertexBuffer | vk::BufferUsageFlagBits::eTransferDst, local);
    g.indexBuffer = Buffer(c, indices.size() * 4, vk::BufferUsageFlagBits::eIndexBuffer | vk::BufferUsageFlagBits::eTransferDst, local);
    g.vertexStaging = g.vertexBuffer.createStaging(c, vk::BufferUsageFlagBits::eTransferSrc);
    g.indexStaging = g.indexBuffer.createStaging(c, vk::BufferUsageFlagBits::eTransferSrc);
    g.vertexBuffer.writeStaging(c, g.vertexStaging, vertices.data());
    g.indexBuffer.writeStaging(c, g.indexStaging, indices.data());
    g.indexCount = footprints.size() * 6;
    g.uploaded = false;
}

// ---- surface model and mapping ----

std::function<bool(TileInfo&&, DsmLoadResult&)> StitchingPipeline::loadDsmFunction()
{
    // The returned function captures this, as do the other step functions, so the pipeline has to
    // outlive whatever executor runs them.
    return [this](TileInfo&& tile, DsmLoadResult& result) { return guarded([&] { return loadDsm(std::move(tile), result); }); };
}

std::function<bool(DsmLoadResult&&, FrameData&)> StitchingPipeline::doMappingFunction()
{
    return [this](DsmLoadResult&& r, FrameData& f) { return guarded([&] { return doMapping(std::move(r), f); }); };
}

bool StitchingPipeline::loadDsm(TileInfo&& tile, DsmLoadResult& result)
{
    result.tile = std::move(tile);
    if (isMesh) {
        result.dsm = ImageTransferBuffers(); // the executor reuses its output record: no earlier buffer stays
        // The callback decides whether the mesh has anything in this tile and supplies its height
        // range. An empty tile is a success: it passes through the later steps without taking a
        // frame.
        result.nonEmpty = meshTileCallback(result.tile, &result.minHeight, &result.maxHeight);
        if (!result.nonEmpty) CORV_LOG(corv::log::Debug) << "Empty tile: " << result.tile.index;
        return true;
    }
    ImageTransferBuffers buffer;
    {
        std::lock_guard lock(dsmBufferPool.mutex);
        if (dsmBufferPool.items.empty()) {
            CORV_LOG(errorLogLevel) << "No dsm buffer available";
            return false;
        }
        buffer = std::move(dsmBufferPool.items.back());
        dsmBufferPool.items.pop_back();
    }
    void* memory = nullptr;
    // The overload that takes a pointer reports failure through its result and does not throw,
    // hence the explicit test.
    if (base->device().mapMemory(buffer.memory(), 0, buffer.stride(), {}, &memory) != vk::Result::eSuccess) {
        CORV_LOG(errorLogLevel) << "Could not map buffer memory";
        return false;
    }
    {
        // Unmaps at the end of the block even when the DSM loader throws, and before the buffer is
        // moved on below.
        corv::utils::Deferred unmap([&] { base->device().unmapMemory(buffer.memory()); });
        fillDsmWindow(memory, result.tile.index, result);
    }
    if (result.nonEmpty) {
        // Ownership goes with the result: mapping gives the buffer back, or sampling does so for
        // blending type 1. An empty tile returns it at once, since no later step would.
        result.dsm = std::move(buffer);
    } else {
        result.dsm = ImageTransferBuffers(); // the executor reuses its output record: no earlier buffer stays
        returnDsmBuffer(std::move(buffer));
    }
    return true;
}

void StitchingPipeline::fillDsmWindow(void* memory, uint64_t tileIndex, DsmLoadResult& result)
{
    result.nonEmpty = false;
    const int64_t W = occlusionTileWindow, t = int64_t(tileSize), side = W * t;
    float* heights = static_cast<float*>(memory);
    const uint32_t quietNan = 0x7FC00000u;
    float nan;
    std::memcpy(&nan, &quietNan, 4);
    // The whole window starts as NaN, so neighbours outside the surface model, or tiles the loader
    // declines, read as missing heights instead of leftovers from an earlier tile.
    std::fill(heights, heights + side * side, nan);
    std::mutex resultMutex;
    const size_t threads = std::max(1u, std::thread::hardware_concurrency());
    // Window tile a has row offset a / W - W / 2 and column offset a mod W - W / 2.
    const auto loadDsmWindowTile = [&](size_t a) {
        const int64_t row = int64_t(a) / W, col = int64_t(a) % W;
        const Eigen::Vector2i offset(int(col - W / 2), int(row - W / 2));
        // Offset of the block's first pixel. With W = 3, t = 512 and a = 5, row is 1, col is 2 and
        // side is 1536, so the block starts at 1 * 512 * 1536 + 2 * 512 = 787456, and the loader
        // is asked for offset (1, 0).
        float* block = heights + row * t * side + col * t;
        Eigen::Map<Eigen::Array<float, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>, 0, Eigen::OuterStride<>> view(
            block, t, t, Eigen::OuterStride<>(side));
        // The loader writes straight into the mapped window through the view, whose rows lie side
        // floats apart. It is called from several threads at once, so it has to cope with that.
        // The blocks do not overlap, which is why no lock is held here.
        if (!dsmLoader(tileIndex, offset, view)) return;
        float lo = FLT_MAX, hi = -FLT_MAX;
        // The height range comes from the tile itself, not from its neighbours. NaN and infinite
        // values are skipped, as they would spoil the minimum and maximum.
        const bool centre = offset.isZero();
        if (centre)
            for (int64_t r = 0; r < t; ++r)
                for (int64_t c = 0; c < t; ++c) {
                    const float v = view(r, c);
                    if (!std::isfinite(v)) continue;
                    lo = std::min(lo, v);
                    hi = std::max(hi, v);
                }
        std::lock_guard lock(resultMutex);
        // One loaded tile anywhere in the window makes the result non-empty.
        result.nonEmpty = true;
        if (centre) result.minHeight = lo, result.maxHeight = hi;
    };
    corv::utils::parallelFor(0, size_t(W * W), threads, loadDsmWindowTile);
}

PushConsts StitchingPipeline::computeFrameTransforms(const TileInfo& tile, float minHeight, float maxHeight, uint32_t window,
                                              uint64_t tileSize, double blendWindowPixels)
{
    const double minX = tile.bounds.min().x(), minY = tile.bounds.min().y();
    const double maxX = tile.bounds.max().x(), maxY = tile.bounds.max().y();
    const double w = tile.width, h = tile.height, T = double(tileSize), W = window, m = std::floor(W / 2);
    // The tile's box (top edge first: rows grow downwards) onto the viewport and onto its place in
    // the DSM window texture; each map is a scale and an offset per axis.
    const std::array<double, 4> box{minX, maxY, maxX, minY};
    // A tile smaller than tileSize fills just a part of the viewport: with w = 256 and T = 512 the
    // right edge lands at 2 * 256 / 512 - 1 = 0, the middle, so one ground pixel still covers one
    // target pixel.
    const auto viewport = boxToBoxTransform(box, {-1, -1, 2 * w / T - 1, 2 * h / T - 1});
    // The same box within the window texture, in coordinates from 0 to 1. With W = 3, m is 1 and
    // the tile starts at 1/3; with w = 256 and T = 512 it ends at 1/3 + 0.5/3 = 0.5.
    const auto texture = boxToBoxTransform(box, {m / W, m / W, m / W + (w / T) / W, m / W + (h / T) / W});
    PushConsts p = defaultPushConstants();
    // Elements 0 and 4 of the transform are the scales in x and y, 6 and 7 the offsets. The values
    // are worked out in double and narrowed last, because ground coordinates can be large.
    p.viewportScale[0] = float(viewport[0]), p.viewportOffset[0] = float(viewport[6]);
    p.viewportScale[1] = float(viewport[4]), p.viewportOffset[1] = float(viewport[7]);
    p.dsmTexScale[0] = float(texture[0]), p.dsmTexOffset[0] = float(texture[6]);
    p.dsmTexScale[1] = float(texture[4]), p.dsmTexOffset[1] = float(texture[7]);
    // Ground units per pixel, taken from the x axis, so the tile width must not be 0. The blend
    // window is given in pixels and converted with it: 100 pixels of 0.05 make 5 ground units.
    const double pixelSize = (maxX - minX) / w;
    p.pixelSize = float(pixelSize);
    p.minHeight = minHeight;
    p.maxHeight = maxHeight;
    p.blendWindow = float(blendWindowPixels * pixelSize);
    return p;
}

std::vector<vk::Rect2D> StitchingPipeline::splitRenderBlocks(const TileInfo& tile)
{
    std::vector<vk::Rect2D> blocks;
    // Blocks run down a column before moving to the next, and those at the edge are cut. A tile of
    // 2048 x 1500 gives four: at x = 0 and x = 1024, one of 1024 x 1024 and below it one of 1024 x
    // 476.
    for (uint32_t x = 0; x < tile.width; x += renderBlockSide)
        for (uint32_t y = 0; y < tile.height; y += renderBlockSide)
            blocks.push_back({{int32_t(x), int32_t(y)},
                              {std::min(tile.width - x, renderBlockSide), std::min(tile.height - y, renderBlockSide)}});
    return blocks;
}

bool StitchingPipeline::doMapping(DsmLoadResult&& result, FrameData& frame)
{
    frame.tile = result.tile;
    frame.nonEmpty = result.nonEmpty;
    // An empty tile keeps just its description. It takes no frame from the pool, and the later
    // steps pass it on without returning one.
    if (!result.nonEmpty) return true;
    {
        std::lock_guard lock(framePool.mutex);
        if (framePool.items.empty()) {
            CORV_LOG(errorLogLevel) << "No frames available";
            return false;
        }
        // This replaces the whole record, including the tile set above, with a pooled frame that
        // still carries the data of its previous tile. That is why tile and nonEmpty are set again
        // below.
        frame = std::move(framePool.items.back());
        framePool.items.pop_back();
    }
    frame.stepName = "doMapping";
    frame.nonEmpty = true;
    frame.dsmUpload = std::move(result.dsm);
    frame.tile = result.tile;
    frame.pushConstants = computeFrameTransforms(frame.tile, result.minHeight, result.maxHeight, occlusionTileWindow,
                                          tileSize, parameters.blendWindow);
    // No camera mapped yet: the first slot that reaches submitSampling then differs from -1 and
    // triggers the initial mapping.
    frame.lastMappedCamera = -1;
    // The frame leaves with its DSM buffer still attached, because every mapping of a camera
    // during sampling needs it. doSampling returns it.
    if (parameters.blendingType == 1) return true; // mapped per camera while sampling
    if (!renderMapping(commandBuffer(0), splitRenderBlocks(frame.tile), frame, true)) return false;
    if (sizes.keepIntermediates) readBackMappingIntermediates(commandBuffer(0), frame);
    // The submissions above were waited for, so the device no longer reads the buffer. A mesh
    // frame holds no buffers and returns nothing.
    if (frame.dsmUpload.bufferCount() > 0) returnDsmBuffer(std::move(frame.dsmUpload));
    frame.dsmUpload = ImageTransferBuffers();
    return true;
}

void StitchingPipeline::readBackAttachments(vk::CommandBuffer cb, const FrameData& frame, AttachmentType type,
                                            const std::vector<ImageTransferBuffers>& buffers)
{
    // The number of buffers sets how many ranks are copied, so an empty list records nothing. Each
    // image goes back to the attachment layout after its copy, since later passes expect it there.
    for (size_t i = 0; i < buffers.size(); ++i) {
        const Image& image = frame.frame.image(type, i);
        transitionImage(*base, cb, image, ImageTransition::ColorAttachmentToTransferSrc);
        image.copyToBuffers(buffers[i], cb, L::eTransferSrcOptimal);
        transitionImage(*base, cb, image, ImageTransition::TransferSrcToColorAttachment);
    }
}

bool StitchingPipeline::renderMapping(vk::CommandBuffer cb, const std::vector<vk::Rect2D>& blocks, FrameData& frame, bool first)
{
    VulkanBase& c = *base;
    const Frame& f = frame.frame;
    MappingRecorder recorder(c, isMesh ? 1 : 0, engine, meshGeometry, frame, cameraGeometry, firstVertexByCamera, cb);
    // With several blocks the uploads get a submission of their own, so they run once and are
    // complete before the first block. A single block records them in its own command buffer and
    // saves a round trip.
    const bool separateInit = blocks.size() >= 2;
    if (separateInit) {
        cb.begin(oneTimeSubmit());
        recorder.recordUploads();
        cb.end();
        if (!submitAndWait(cb, *frame.fence)) {
            fail("Failed to submit mapping init command");
            return false;
        }
    }
    for (size_t b = 0; b < blocks.size(); ++b) {
        const bool last = b + 1 == blocks.size();
        cb.begin(oneTimeSubmit());
        if (!separateInit) recorder.recordUploads();
        // A transition from the undefined layout lets the driver drop the image contents, so it is
        // done once per tile. Repeating it for a later block or camera could lose what was already
        // rendered.
        if (first && b == 0) {
            for (const T type : {T::NearestMap, T::BlendWeight})
                for (uint64_t k = 0; k < f.attachmentCount(type); ++k)
                    transitionImage(c, cb, f.image(type, k), ImageTransition::UndefinedToColorAttachment);
            if (f.attachmentCount(T::OcclusionFlag))
                transitionImage(c, cb, f.occlusionFlag(), ImageTransition::UndefinedToInputAttachment);
            if (f.attachmentCount(T::DsmAltitude))
                transitionImage(c, cb, f.image(T::DsmAltitude, 0), ImageTransition::UndefinedToColorAttachment);
            if (f.attachmentCount(T::MeshAltitude))
                transitionImage(c, cb, f.image(T::MeshAltitude, 0), ImageTransition::UndefinedToDepthAttachment);
            for (uint64_t k = 0; k < 2; ++k)
                f.distanceToCamera(k).transition(c, cb, {}, A::eDepthStencilAttachmentWrite, L::eUndefined,
                                                 L::eShaderReadOnlyOptimal, QueueKind::Graphics, QueueKind::Graphics,
                                                 S::eTopOfPipe, S::eEarlyFragmentTests);
            if (f.attachmentCount(T::OcclusionFlag))
                f.occlusionFlag().transition(c, cb, {}, A::eColorAttachmentRead, L::eUndefined, L::eShaderReadOnlyOptimal,
                                             QueueKind::Graphics, QueueKind::Graphics, S::eTopOfPipe,
                                             S::eColorAttachmentOutput);
        }
        recorder.recordMappingPass(blocks[b], last && first, first);
        // The map is complete only once the last block is drawn, so the copy joins that block's
        // command buffer. With intermediates kept, a separate submission reads it.
        if (last && !sizes.keepIntermediates) readBackAttachments(cb, frame, T::NearestMap, frame.nearestMapReadback);
        cb.end();
        // Waiting for each block lets the same command buffer and fence serve the next one.
        if (!submitAndWait(cb, *frame.fence)) {
            fail(std::string("Failed to submit mapping ") + (blocks.size() == 1 ? "full" : "render") + " command");
            return false;
        }
        cb.reset();
    }
    return true;
}

void StitchingPipeline::readBackMappingIntermediates(vk::CommandBuffer cb, FrameData& frame)
{
    VulkanBase& c = *base;
    cb.begin(oneTimeSubmit());
    readBackAttachments(cb, frame, T::NearestMap, frame.nearestMapReadback);
    readBackAttachments(cb, frame, T::NearestImage, frame.nearestImageReadback);
    readBackAttachments(cb, frame, T::BlendWeight, frame.blendWeightReadback);
    if (frame.dsmImageReadback.bufferCount() > 0) {
        const auto g = QueueKind::Graphics;
        // Outside of copies the DSM image stays readable by shaders, so it is moved to the
        // transfer layout for the copy and back again afterwards.
        frame.dsmImage.transition(c, cb, A::eShaderRead, A::eTransferRead, L::eShaderReadOnlyOptimal, L::eTransferSrcOptimal,
                                  g, g, S::eComputeShader, S::eTransfer);
        frame.dsmImage.copyToBuffers(frame.dsmImageReadback, cb, L::eTransferSrcOptimal, occlusionTileWindow, true);
        frame.dsmImage.transition(c, cb, A::eTransferRead, A::eShaderRead, L::eTransferSrcOptimal, L::eShaderReadOnlyOptimal,
                                  g, g, S::eTransfer, S::eComputeShader);
    }
    if (parameters.blendingType == 1 && frame.accumulatedWeightReadback.bufferCount() > 0) {
        const Image& image = frame.frame.image(T::AccumulatedBlendWeight, 0);
        transitionImage(c, cb, image, ImageTransition::ColorAttachmentToTransferSrc);
        image.copyToBuffers(frame.accumulatedWeightReadback, cb, L::eTransferSrcOptimal);
        transitionImage(c, cb, image, ImageTransition::TransferSrcToColorAttachment);
    }
    cb.end();
    // A refused submission is only logged and the tile goes on; a time-out still throws.
    if (!submitAndWait(cb, *frame.fence)) CORV_LOG(errorLogLevel) << "Failed to copy temporary nearest maps and blend weights";
    cb.reset();
}

// ---- sampling ----

std::function<bool(FrameData&&, FrameData&)> StitchingPipeline::doSamplingFunction()
{
    return [this](FrameData&& in, FrameData& out) { return guarded([&] { return doSampling(std::move(in), out); }); };
}

void StitchingPipeline::abortSampling()
{
    // Set under the pool's lock, so a loader cannot miss it between testing its condition and
    // going to sleep. All waiters are woken, because each of them has to give up.
    std::lock_guard lock(samplingDataPool.mutex);
    samplingAborted = true;
    samplingDataPool.condition.notify_all();
}

bool StitchingPipeline::loadSamplingSlot(std::pair<uint64_t, uint64_t>&& pair, SamplingData& slot)
{
    {
        std::unique_lock lock(samplingDataPool.mutex);
        // Waits until awaitSampling returns a slot, which is what limits the number of images in
        // flight to the number of slots. The abort flag is tested first after waking, so a stop
        // wins over a free slot.
        samplingDataPool.condition.wait(lock, [&] { return !samplingDataPool.items.empty() || samplingAborted; });
        if (samplingAborted) return false;
        slot = std::move(samplingDataPool.items.back());
        samplingDataPool.items.pop_back();
    }
    slot.cameraIndex = int32_t(pair.first);
    slot.layer = pair.second;
    // A slot from the pool holds another image, or none; its texture and uniform data must both be
    // replaced.
    slot.needsUpload = true;
    // The image is decoded straight into mapped staging memory, with no copy in between. Several
    // loader threads may call imageLoader at the same time.
    const bool loaded = imageLoader(pair.first, pair.second, slot.textureUpload.stride(), slot.textureUploadMapping);
    // Other loaders may be waiting for a slot that will not come back after this failure, so they
    // are woken and told to stop.
    if (!loaded) abortSampling();
    static const std::vector<CameraSamplingData> none;
    const auto found = samplingDataByCamera.find(slot.cameraIndex);
    const auto& blocks = found == samplingDataByCamera.end() ? none : found->second;
    std::memcpy(slot.uniformStagingMapping, &lookup(blocks, slot.layer), sizeof(CameraSamplingData));
    return loaded;
}

void StitchingPipeline::recordSampling(FrameData& frame, SamplingData& slot, uint64_t firstIndex)
{
    VulkanBase& c = *base;
    // The descriptor sets may be rewritten here because a slot gets back into the pool only after
    // its fence has signalled, so no pending command uses them.
    engine.writeSamplingDescriptors(c, frame.frame, slot.texture, slot.uniformBuffer, slot.descriptorSets);

    const vk::CommandBuffer cb = *slot.commandBuffer;
    cb.reset();
    cb.begin(oneTimeSubmit());
    // A reused slot still holds this camera and layer on the device, texture and uniform block
    // alike, so the upload is skipped and just the draw is recorded.
    if (slot.needsUpload) {
        for (size_t i = 0; i < slot.textureUpload.bufferCount(); ++i)
            bufferRangeBarrier(cb, slot.textureUpload.buffer(i), A::eHostWrite, A::eTransferRead,
                          S::eHost, S::eTransfer, slot.textureUpload.stride());
        transitionImage(c, cb, slot.texture, ImageTransition::UndefinedToTransferDst);
        slot.texture.copyFromBuffers(slot.textureUpload, cb, L::eTransferDstOptimal);
        transitionImage(c, cb, slot.texture, ImageTransition::TransferDstToShaderRead);
        bufferBarrier(cb, slot.uniformStaging, A::eHostWrite, A::eTransferRead, S::eHost,
                      S::eTransfer);
        cb.copyBuffer(slot.uniformStaging.handle(), slot.uniformBuffer.handle(), vk::BufferCopy(0, 0, slot.uniformBuffer.size()));
        bufferBarrier(cb, slot.uniformBuffer, A::eTransferWrite, A::eUniformRead,
                      S::eTransfer, S::eFragmentShader);
    }
    // Limits drawing to the pixels of the tile, which may be smaller than the attachments.
    cb.setScissor(0, vk::Rect2D({0, 0}, {frame.tile.width, frame.tile.height}));
    engine.recordSamplingPass(cb, frame.frame, slot.layer, cameraGeometry.vertexBuffer.handle(),
                                cameraGeometry.indexBuffer.handle(), &frame.pushConstants, slot.descriptorSets, firstIndex);
    cb.end();
}

bool StitchingPipeline::submitSampling(FrameData& frame, SamplingData&& in, SamplingData& out)
{
    out = std::move(in);
    // With blending type 1 the frame holds the mapping of one camera at a time. Whenever the
    // camera changes from one slot to the next, the mapping is rendered again before the slot is
    // sampled; further layers of the same camera reuse it.
    if (parameters.blendingType == 1 && out.cameraIndex != frame.lastMappedCamera) {
        const auto blocks = splitRenderBlocks(frame.tile);
        const bool first = frame.lastMappedCamera == -1;
        frame.lastMappedCamera = out.cameraIndex;
        // Narrows the tile's camera list to this one camera for the mapping. The list is lost by
        // this, which is why doSampling collects its pairs before it hands out any slot.
        frame.tile.cameras = {uint64_t(out.cameraIndex)};
        // The mapping borrows the slot's command buffer, which is free again afterwards because
        // renderMapping waits for each submission. recordSampling then records into it anew.
        if (!renderMapping(*out.commandBuffer, blocks, frame, first)) return false;
    }
    const auto found = firstIndexByCamera.find(out.cameraIndex);
    recordSampling(frame, out, found == firstIndexByCamera.end() ? 0 : found->second);
    if (!submit(*out.commandBuffer, *out.fence)) {
        fail("Failed to submit sampling command");
        // Loaders waiting for a free slot would otherwise hang, as this slot does not return to
        // the pool.
        abortSampling();
        return false;
    }
    return true;
}

bool StitchingPipeline::awaitSampling(SamplingData&& slot, bool& result, uint64_t timeoutNs)
{
    result = false;
    bool timedOut = false;
    try {
        const auto r = base->device().waitForFences(*slot.fence, VK_TRUE, timeoutNs);
        result = r == vk::Result::eSuccess;
        timedOut = r == vk::Result::eTimeout;
    } catch (const vk::SystemError& e) {
        CORV_LOG(errorLogLevel) << "GPU Sampling failed with: " << e.what();
        setLastError(resultName(e));
    }
    if (!result) {
        // Without a text the failed run would name no reason for its stop.
        if (timedOut) setLastError("Time out");
        abortSampling();
        // The slot goes with this step's data: the device must be done with it first.
        waitForQueueIdle();
        return false;
    }
    std::lock_guard lock(samplingDataPool.mutex);
    // The slot keeps its camera index and layer, so a later tile that needs the same image can
    // take it without loading it again.
    samplingDataPool.items.push_back(std::move(slot));
    samplingDataPool.condition.notify_one();
    return true;
}

bool StitchingPipeline::doSampling(FrameData&& input, FrameData& output)
{
    output = std::move(input);
    // An empty tile holds no frame and has nothing to sample.
    if (!output.nonEmpty) return true;
    output.stepName = "doSampling";
    FrameData& frame = output;
    using Pair = std::pair<uint64_t, uint64_t>;
    // The queues that this thread and the loaders fill have no limit, so pushing does not block.
    // The submitted queue holds one slot, which keeps the submitter from running far ahead of the
    // fence waits.
    constexpr uint64_t kUnbounded = std::numeric_limits<uint64_t>::max();
    corv::utils::ConcurrentQueue<Pair> pairs(kUnbounded);
    corv::utils::ConcurrentQueue<SamplingData> loaded(kUnbounded);
    corv::utils::ConcurrentQueue<SamplingData> submitted(1);
    corv::utils::ConcurrentQueue<bool> results(kUnbounded);
    std::vector<std::function<bool(Pair&&, SamplingData&)>> loaders(
        std::max<uint64_t>(sizes.samplingWorkerCount, 1),
        [this](Pair&& p, SamplingData& s) { return loadSamplingSlot(std::move(p), s); });
    // A single submitter records and submits all slots, so command pool 1 and the frame's mapping
    // state are used by one thread at a time.
    std::function<bool(SamplingData&&, SamplingData&)> submitter = [this, &frame](SamplingData&& in, SamplingData& out) {
        return submitSampling(frame, std::move(in), out);
    };
    std::function<bool(SamplingData&&, bool&)> waiter = [this](SamplingData&& s, bool& r) { return awaitSampling(std::move(s), r, waitTimeout); };
    bool stopped = false;
    {
        corv::utils::PipelineExecutor executor({0, "GPU sampling", false}, pairs, loaders, loaded, submitter, submitted,
                                               waiter, results);
        // Every camera of the tile is paired with every layer: cameras 4 and 7 with two layers
        // give (4,0), (4,1), (7,0) and (7,1). The set also removes duplicate cameras.
        std::set<Pair> needed;
        for (const uint64_t camera : frame.tile.cameras)
            for (uint64_t layer = 0; layer < parameters.layerCount; ++layer) needed.insert({camera, layer});
        // Slots that still hold a needed layer go straight to submission.
        auto& slots = samplingDataPool.items;
        for (size_t i = 0; i < slots.size();) {
            const Pair held{uint64_t(int64_t(slots[i].cameraIndex)), slots[i].layer};
            // Erasing the pair from the set is both the test and the bookkeeping: a slot holding
            // (4,1) goes straight on, and the loaders get the remaining three pairs. A negative
            // index marks a slot without an image.
            if (slots[i].cameraIndex >= 0 && needed.erase(held)) {
                SamplingData slot = std::move(slots[i]);
                // i stays where it is, because the erase moves the next slot into this place.
                slots.erase(slots.begin() + ptrdiff_t(i));
                slot.needsUpload = false;
                loaded.push(std::move(slot));
            } else {
                ++i;
            }
        }
        for (const auto& p : needed) pairs.push(Pair(p));
        pairs.setFinished(false);
        bool r = false;
        // The values themselves are not used; the loop runs until the last slot has been waited
        // for. Whether a stage failed is read from the executor after its threads are joined.
        while (results.pop(r)) {
        }
        executor.joinThreads();
        stopped = executor.failed.load();
    }
    // The worker threads are joined by now, so command pool 1 is free for this thread, and the
    // images hold the samples of all layers.
    if (sizes.keepIntermediates) {
        const vk::CommandBuffer cb = commandBuffer(1);
        if (parameters.blendingType == 1) readBackMappingIntermediates(cb, frame);
        cb.reset();
        cb.begin(oneTimeSubmit());
        readBackAttachments(cb, frame, T::NearestImage, frame.nearestImageReadback);
        cb.end();
        submit(cb, *frame.fence);
        const auto r = base->device().waitForFences(*frame.fence, VK_TRUE, waitTimeout);
        if (r == vk::Result::eTimeout) {
            // the frame is destroyed with the failed step; the device must stop using it first
            waitForQueueIdle();
            throw std::runtime_error("Time out while copying sampling results");
        }
    }
    if (stopped) CORV_LOG(errorLogLevel) << "Sampling step failed";
    // Still set for blending type 1, where the mapping during sampling read from it. It goes back
    // after a failed run too, so that the buffer is not lost to the pool.
    if (frame.dsmUpload.bufferCount() > 0) {
        returnDsmBuffer(std::move(frame.dsmUpload));
        frame.dsmUpload = ImageTransferBuffers();
    }
    return !stopped;
}

// ---- blending and results ----

void StitchingPipeline::clearTileResults(const FrameData& frame, TileResults& results)
{
    // The results record may still hold the images of an earlier tile, so an empty tile has to
    // drop them instead of leaving them to be taken for its own.
    results.tileIndex = frame.tile.index;
    results.nearestMaps.clear();
    results.blendWeights.clear();
    results.nearestImages.clear();
    results.occlusionLevels.clear();
    results.composite.reset();
    results.accumulatedWeight.reset();
}

void StitchingPipeline::copyIntermediates(FrameData& frame, TileResults& results)
{
    VulkanBase& c = *base;
    const uint32_t w = frame.tile.width, h = frame.tile.height;
    // The sizes follow the read-back buffers of the frame, so ranks that were not read back end up
    // as empty lists.
    results.nearestMaps.resize(frame.nearestMapReadback.size());
    results.blendWeights.resize(frame.blendWeightReadback.size());
    results.nearestImages.resize(frame.nearestImageReadback.size());
    for (size_t k = 0; k < frame.nearestMapReadback.size(); ++k) {
        const auto& b = frame.nearestMapReadback[k];
        results.nearestMaps[k].resize(h, w);
        // The matrix has the size of the tile, while the buffer rows have the width of the
        // attachment, hence the extra width argument.
        readPlanarLayer(c, b.memory(), results.nearestMaps[k], b.stride(), 0, b.extent().width);
    }
    for (size_t k = 0; k < frame.blendWeightReadback.size(); ++k) {
        const auto& b = frame.blendWeightReadback[k];
        results.blendWeights[k].resize(h, w);
        readPlanarLayer(c, b.memory(), results.blendWeights[k], b.stride(), 0, b.extent().width);
    }
    // When the GPU blends, the sampled images carry one band more than the output.
    const uint64_t bands = outputBandInfos.size() + (parameters.blendOnCpu ? 0 : 1);
    const auto nearestFormat = frame.frame.attachmentFormat(T::NearestImage);
    auto noCamera = [&](size_t l) {
        // The mask is 1 where the nearest map names a camera and 0 where it is -1.
        corv::image::MaskMatrix mask = (results.nearestMaps.at(l).array() != -1).cast<uint8_t>();
        return mask;
    };
    for (size_t l = 0; l < frame.nearestImageReadback.size(); ++l) {
        results.nearestImages[l] =
            bufferToImage(c, frame.nearestImageReadback[l], nearestFormat, parameters.layerCount, bands, w, h);
        if (l < results.nearestMaps.size())
            results.nearestImages[l]->maskWithValue(noCamera(l), std::numeric_limits<float>::quiet_NaN());
    }
    if (!sizes.keepIntermediates) return;
    if (parameters.blendingType == 1 && frame.accumulatedWeightReadback.bufferCount() > 0) {
        results.accumulatedWeight = bufferToImage(c, frame.accumulatedWeightReadback,
                                                  frame.frame.attachmentFormat(T::AccumulatedBlendWeight),
                                                  parameters.layerCount, outputBandInfos.size(), w, h);
        if (!results.nearestMaps.empty())
            results.accumulatedWeight->maskWithValue(noCamera(0), std::numeric_limits<float>::quiet_NaN());
    }
    if (frame.dsmImageReadback.bufferCount() > 0) results.occlusionLevels = readOcclusionPyramid(frame);
}

// The centre tile of every level of the read-back pyramid, levels one after the other in the
// buffer; the shader's "no height" value -FLT_MAX becomes NaN.
std::vector<corv::image::Matrix<float>> StitchingPipeline::readOcclusionPyramid(const FrameData& frame) const
{
    VulkanBase& c = *base;
    const auto& readback = frame.dsmImageReadback;
    const uint32_t w = frame.tile.width, h = frame.tile.height;
    // The image spans the whole window, so dividing by the window size gives back the side of one
    // tile: 1536 / 3 = 512.
    const uint64_t t = frame.dsmImage.extent().width / occlusionTileWindow;
    const uint64_t levels = engine.pyramidLevels() + 1;
    std::vector<float> all(readback.stride() / 4);
    {
        const void* p = c.device().mapMemory(readback.memory(), 0, readback.stride());
        std::memcpy(all.data(), p, all.size() * 4);
        c.device().unmapMemory(readback.memory());
    }
    std::vector<corv::image::Matrix<float>> pyramid;
    uint64_t offset = 0;
    for (uint64_t j = 0; j < levels; ++j) {
        // Levels are stored as full squares, even when the tile is smaller. With t = 512 the sides
        // are 512, 256 and 128, so the levels start at 0, 262144 and 327680.
        const uint64_t side = std::max<uint64_t>(1, t >> j);
        // The matrix keeps just the part covered by the tile, halved per level and rounded down.
        corv::image::Matrix<float> level(h >> j, w >> j);
        for (Eigen::Index r = 0; r < level.rows(); ++r)
            for (Eigen::Index col = 0; col < level.cols(); ++col) {
                // Rows are spaced by the side of the stored square, not by the width of the level.
                // The checked access throws if the level sizes and the buffer disagree.
                const float v = all.at(offset + uint64_t(r) * side + uint64_t(col));
                level(r, col) = v == -FLT_MAX ? std::numeric_limits<float>::quiet_NaN() : v;
            }
        pyramid.push_back(std::move(level));
        offset += side * side;
    }
    return pyramid;
}

bool StitchingPipeline::doBlending(FrameData&& frame, TileResults& results)
{
    // An empty tile has no frame to return, so it leaves before finishFrame.
    if (!frame.nonEmpty) {
        clearTileResults(frame, results);
        return true;
    }
    frame.stepName = "doBlending";
    const vk::CommandBuffer cb = commandBuffer(2);
    for (uint64_t layer = 0; layer < parameters.layerCount; ++layer) {
        // Each layer needs its own input images, and the same descriptor sets are rewritten for
        // it. That is allowed because the previous layer's submission has been waited for.
        writeBlendingDescriptors(frame, layer);
        cb.begin(oneTimeSubmit());
        cb.setScissor(0, vk::Rect2D({0, 0}, {frame.tile.width, frame.tile.height}));
        engine.recordBlendingPass(cb, frame.frame, layer, frame.blendingDescriptorSets);
        // The composite image collects all layers, so one copy after the last is enough. It joins
        // that layer's command buffer and is covered by the same fence.
        if (layer + 1 == parameters.layerCount)
            frame.frame.compositeImage().copyToBuffers(frame.compositeReadback, cb, L::eTransferSrcOptimal);
        cb.end();
        if (!submitAndWait(cb, *frame.fence)) {
            fail("Fail to submit command");
            return false;
        }
        cb.reset();
    }
    frame.stepName = "copyResult";
    results.tileIndex = frame.tile.index;
    results.composite = bufferToImage(*base, frame.compositeReadback, frame.frame.attachmentFormat(T::CompositeImage),
                                      parameters.layerCount, 4, frame.tile.width, frame.tile.height);
    // Both host copies have to come before finishFrame: once the frame is back in the pool, the
    // next tile may overwrite its read-back buffers.
    copyIntermediates(frame, results);
    finishFrame(std::move(frame));
    return true;
}

bool StitchingPipeline::copyOnly(FrameData&& frame, TileResults& results)
{
    if (!frame.nonEmpty) {
        clearTileResults(frame, results);
        return true;
    }
    // Nothing is submitted here: the read-backs were recorded and waited for in the earlier steps,
    // so the data just has to be copied out before the frame goes back.
    frame.stepName = "copyResult";
    results.tileIndex = frame.tile.index;
    copyIntermediates(frame, results);
    finishFrame(std::move(frame));
    return true;
}

std::function<bool(FrameData&&, TileResults&)> StitchingPipeline::doBlendingFunction()
{
    // The choice is made when the function is requested. With CPU blending the last step only
    // hands over the intermediates, which the constructor has then forced on.
    if (parameters.blendOnCpu)
        return [this](FrameData&& f, TileResults& r) { return guarded([&] { return copyOnly(std::move(f), r); }); };
    return [this](FrameData&& f, TileResults& r) { return guarded([&] { return doBlending(std::move(f), r); }); };
}

std::function<bool(DsmLoadResult&&, TileResults&)> StitchingPipeline::doGpuSequentialFunction()
{
    const bool cpu = parameters.blendOnCpu;
    return [this, cpu](DsmLoadResult&& result, TileResults& r) {
        return guarded([&] {
            // Runs mapping, sampling and the last step for one tile in a single call, so a tile
            // uses one frame and returns it before the next call. The short-circuit skips sampling
            // when mapping fails, and one guard covers Vulkan errors from all three.
            FrameData mapped, sampled;
            if (!doMapping(std::move(result), mapped) || !doSampling(std::move(mapped), sampled)) return false;
            return cpu ? copyOnly(std::move(sampled), r) : doBlending(std::move(sampled), r);
        });
    };
}

} // namespace corv::vulkan
