#pragma once

#include "corvvulkan/RenderEngine.h"
#include "corvvulkan/StitchingRecords.h"

#include <image/Image.h>

#include <Eigen/Core>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace corv::vulkan {

using HeightView = Eigen::Ref<Eigen::Array<float, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>, 0, Eigen::OuterStride<>>;
// Writes the heights of the neighbour (column, row offset) of a tile; false when it has none.
using DsmLoader = std::function<bool(size_t tile, const Eigen::Vector2i& offset, HeightView heights)>;
// Writes one layer of one camera image into mapped memory, rows packed at the texture width.
using ImageLoader = std::function<bool(size_t camera, size_t layer, size_t byteCount, void* destination)>;
// Whether the mesh covers a tile, and then its lowest and highest height there.
using MeshTileCallback = std::function<bool(const TileInfo& tile, float* minHeight, float* maxHeight)>;

// The ground as a triangle mesh: vertex positions and triangle vertex indices.
struct GroundMesh {
    std::vector<std::array<float, 3>> vertices;
    std::vector<uint32_t> indices;
};

template <typename T>
struct Pool {
    std::vector<T> items;
    std::mutex mutex;
    std::condition_variable condition;
};

// The GPU orthomosaic pipeline of one run over a surface model: pools of frames, surface-model
// buffers and camera-image slots, and the steps that turn a tile into blended pixels.
class StitchingPipeline {
public:
    StitchingPipeline(VulkanBase& context, DsmLoader dsmLoader, ImageLoader imageLoader, const GpuCameraSet& cameras,
                      const std::vector<corv::image::BandInfo>& outputBandInfos, int errorLogLevel,
                      const EngineParameters& parameters, const PoolSizes& sizes);
    // Over a triangle mesh, uploaded once; the surface-model window is then one tile.
    StitchingPipeline(VulkanBase& context, const GroundMesh& mesh, MeshTileCallback meshTileCallback,
                      ImageLoader imageLoader, const GpuCameraSet& cameras,
                      const std::vector<corv::image::BandInfo>& outputBandInfos, int errorLogLevel,
                      const EngineParameters& parameters, const PoolSizes& sizes);
    ~StitchingPipeline();
    StitchingPipeline(const StitchingPipeline&) = delete;
    StitchingPipeline& operator=(const StitchingPipeline&) = delete;

    int imageFormat() const { return int(parameters.imageFormat); }
    PoolSizes poolSizes() const { return sizes; }
    // The text of the last step failure, for the GPU run's report.
    std::string errorText() const;
    void prepareCameraFootprints(const std::vector<CameraFootprint>& footprints);

    std::function<bool(TileInfo&&, DsmLoadResult&)> loadDsmFunction();
    std::function<bool(DsmLoadResult&&, FrameData&)> doMappingFunction();
    std::function<bool(FrameData&&, FrameData&)> doSamplingFunction();
    std::function<bool(FrameData&&, TileResults&)> doBlendingFunction();
    std::function<bool(DsmLoadResult&&, TileResults&)> doGpuSequentialFunction();

    vk::CommandBuffer commandBuffer(uint64_t poolIndex) const;
    // Resets the fence, submits under the queue lock; false (logged) when the submission fails.
    bool submit(vk::CommandBuffer cb, vk::Fence fence);
    // submit, then a 60 s wait; throws "Time out".
    bool submitAndWait(vk::CommandBuffer cb, vk::Fence fence);

private:
    // The ground-to-viewport and ground-to-surface-texture maps of a tile.
    static PushConsts computeFrameTransforms(const TileInfo& tile, float minHeight, float maxHeight, uint32_t window,
                                             uint64_t tileSize, double blendWindowPixels);
    // Rectangles of at most 1024 x 1024 pixels covering a tile.
    static std::vector<vk::Rect2D> splitRenderBlocks(const TileInfo& tile);

    // Read-outs of the pools and the ground model for the pipeline's own tests, through their probe.
    friend struct StitchingPipelineProbe;
    size_t freeFrames();
    size_t freeDsmBuffers();
    size_t freeSamplingSlots();

    StitchingPipeline(VulkanBase& context, const GroundMesh* mesh, DsmLoader dsmLoader, MeshTileCallback meshTileCallback,
                      ImageLoader imageLoader, const GpuCameraSet& cameras,
                      const std::vector<corv::image::BandInfo>& outputBandInfos, int errorLogLevel,
                      const EngineParameters& parameters, const PoolSizes& sizes);
    void uploadMesh(const GroundMesh& mesh);
    bool loadDsm(TileInfo&& tile, DsmLoadResult& result);
    void fillDsmWindow(void* memory, uint64_t tileIndex, DsmLoadResult& result);
    bool doMapping(DsmLoadResult&& result, FrameData& frame);
    bool renderMapping(vk::CommandBuffer cb, const std::vector<vk::Rect2D>& blocks, FrameData& frame, bool first);
    void readBackAttachments(vk::CommandBuffer cb, const FrameData& frame, AttachmentType type,
                             const std::vector<ImageTransferBuffers>& buffers);
    void readBackMappingIntermediates(vk::CommandBuffer cb, FrameData& frame);
    bool doSampling(FrameData&& input, FrameData& output);
    bool loadSamplingSlot(std::pair<uint64_t, uint64_t>&& pair, SamplingData& slot);
    bool submitSampling(FrameData& frame, SamplingData&& in, SamplingData& out);
    // Waits for the slot's fence (timeoutNs); false on a failure or a time-out, which stores "Time out".
    bool awaitSampling(SamplingData&& slot, bool& result, uint64_t timeoutNs);
    void recordSampling(FrameData& frame, SamplingData& slot, uint64_t firstIndex);
    bool doBlending(FrameData&& frame, TileResults& results);
    bool copyOnly(FrameData&& frame, TileResults& results);
    void copyIntermediates(FrameData& frame, TileResults& results);
    std::vector<corv::image::Matrix<float>> readOcclusionPyramid(const FrameData& frame) const;
    void clearTileResults(const FrameData& frame, TileResults& results);
    void finishFrame(FrameData&& frame);
    void returnDsmBuffer(ImageTransferBuffers&& buffer);
    void abortSampling();

    void initializeResources(const GpuCameraSet& cameras);
    void buildCameraGeometry(const std::vector<CameraFootprint>& footprints);
    void createDsmBuffers(uint64_t count);
    void createCameraStorageBuffer(const GpuCameraSet& cameras, vk::CommandBuffer cb);
    void createFramePool(uint64_t count);
    void createSamplingData(uint64_t count);
    void releaseMappings();
    void waitForQueueIdle();
    void writeMappingDescriptors(FrameData& frame);
    void writeBlendingDescriptors(FrameData& frame, uint64_t layer);
    void fail(const std::string& message); // logs at the error level and stores the text
    void setLastError(const std::string& text);
    template <typename F>
    bool guarded(F&& step);

    VulkanBase* base;
    RenderEngine engine;
    DsmLoader dsmLoader;
    uint32_t occlusionTileWindow;
    MeshTileCallback meshTileCallback;
    ImageLoader imageLoader;
    uint64_t tileSize;
    std::array<uint32_t, 2> maxImageSize;
    PoolSizes sizes;
    int errorLogLevel;
    EngineParameters parameters;
    bool isMesh;
    std::vector<corv::image::BandInfo> outputBandInfos;
    Pool<ImageTransferBuffers> dsmBufferPool;
    Pool<FrameData> framePool;
    Pool<SamplingData> samplingDataPool;
    // Set under the sampling pool's mutex by the first sampling failure; never cleared.
    bool samplingAborted = false;
    std::vector<vk::UniqueCommandPool> commandPools;
    vk::UniqueDescriptorPool descriptorPool;
    std::vector<vk::UniqueCommandBuffer> commandBuffers;
    std::unordered_map<int32_t, std::vector<CameraSamplingData>> samplingDataByCamera;
    Buffer cameraStorageBuffer;
    std::array<Buffer, 3> maskBuffers;
    GeometryBuffers cameraGeometry;
    GeometryBuffers meshGeometry;
    std::unordered_map<int64_t, uint32_t> firstVertexByCamera;
    std::unordered_map<int64_t, uint32_t> firstIndexByCamera;
    std::mutex queueMutex;
    std::string lastError;
    // Steps on different threads may fail at once: two unguarded writes of one string would be a
    // data race, so the text is read and written under this lock.
    mutable std::mutex errorMutex;
};

} // namespace corv::vulkan
