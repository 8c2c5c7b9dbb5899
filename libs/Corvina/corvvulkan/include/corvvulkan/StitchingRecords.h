#pragma once

#include "corvvulkan/EngineParameters.h"
#include "corvvulkan/Frame.h"
#include "corvvulkan/Image.h"
#include "corvvulkan/helper.h"
#include "corvvulkan/shaderInterface.h"

#include <image/Image.h>
#include <image/Matrix.h>

#include <Eigen/Geometry>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace corv::vulkan {

// One tile of the run: its index, ground extent, pixel size and the cameras that see it.
struct TileInfo {
    uint64_t index = 0;
    Eigen::AlignedBox2d bounds; // empty by default
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<uint64_t> cameras;
};

// A tile with its surface heights (the whole occlusion window, in a host-visible buffer).
struct DsmLoadResult {
    TileInfo tile;
    ImageTransferBuffers dsm;
    float minHeight = 0.0f;
    float maxHeight = 0.0f;
    bool nonEmpty = false;
};

// Vertex and index buffers on the device, their staging copies and whether the copy is recorded.
struct GeometryBuffers {
    Buffer vertexBuffer;
    Buffer indexBuffer;
    Buffer vertexStaging;
    Buffer indexStaging;
    uint64_t indexCount = 0;
    bool uploaded = false;
};

inline PushConsts defaultPushConstants() { return {{1, 1}, {0, 0}, {1, 1}, {0, 0}, 1, 0, 0, 1}; }

// A tile with all the GPU resources of one render frame. Default-constructed it owns nothing.
struct FrameData {
    Image dsmImage;
    Frame frame;
    vk::UniqueFence fence;
    PushConsts pushConstants = defaultPushConstants();
    std::vector<vk::DescriptorSet> occlusionDescriptorSets;
    std::vector<vk::DescriptorSet> mappingDescriptorSets;
    std::vector<vk::DescriptorSet> blendingDescriptorSets;
    TileInfo tile;
    bool nonEmpty = false;
    Buffer cameraIndexBuffer;
    ImageTransferBuffers dsmUpload;
    Buffer cameraIndexStaging;
    std::vector<ImageTransferBuffers> nearestMapReadback;
    std::vector<ImageTransferBuffers> blendWeightReadback;
    std::vector<ImageTransferBuffers> nearestImageReadback;
    ImageTransferBuffers accumulatedWeightReadback;
    ImageTransferBuffers dsmImageReadback;
    ImageTransferBuffers compositeReadback;
    std::string stepName;
    int32_t lastMappedCamera = -1;
};

// One camera image layer on the GPU; also a cache entry of the layer it last held.
struct SamplingData {
    SamplingData() = default;
    SamplingData(SamplingData&&) = default;
    SamplingData& operator=(SamplingData&&) = default;

    int32_t cameraIndex = -1;
    uint64_t layer = 0;
    bool needsUpload = true;
    vk::UniqueFence fence;
    Image texture;
    Buffer uniformBuffer;
    std::vector<vk::DescriptorSet> descriptorSets;
    vk::UniqueCommandBuffer commandBuffer;
    void* textureUploadMapping = nullptr;
    void* uniformStagingMapping = nullptr;
    ImageTransferBuffers textureUpload;
    Buffer uniformStaging;
};

// A finished tile read back to the host.
struct TileResults {
    std::vector<corv::image::Matrix<int32_t>> nearestMaps;
    std::vector<corv::image::Matrix<uint16_t>> blendWeights;
    std::unique_ptr<corv::image::ImageBase> accumulatedWeight;
    std::vector<std::unique_ptr<corv::image::ImageBase>> nearestImages;
    std::vector<corv::image::Matrix<float>> occlusionLevels;
    std::unique_ptr<corv::image::ImageBase> composite;
    uint64_t tileIndex = 0;
};

struct GpuCamera {
    CameraMappingData mapping{};
    std::vector<CameraSamplingData> samplingPerLayer;
};

struct GpuCameraSet {
    std::vector<GpuCamera> cameras;
    std::vector<int16_t> maskCols;
    std::vector<uint8_t> maskVals;
    std::vector<uint32_t> maskRowBegins;
};

// The image corners of one camera, from which its ground footprint is drawn.
struct CameraFootprint {
    int32_t cameraIndex = 0;
    uint64_t indexInCameraBuffer = 0;
    std::array<float, 3> center{};
    std::array<double, 4> orientation{0, 0, 0, 1}; // x, y, z, w
    std::array<double, 2> imageSize{};             // width, height
    double focalLength = 1.0;
};

} // namespace corv::vulkan
