#pragma once

#include <array>
#include <cstdint>

namespace corv::vulkan {

// What a stitching run asks of the engine; filled by the GPU stitching set-up.
struct EngineParameters {
    double blendWindow = 1.0;          // blending transition in pixels
    bool checkForFisheye = false;
    bool checkForRollingShutter = false;
    bool fillOcclusionHoles = false;
    bool blendOnCpu = false;           // stop after sampling; the CPU blends the intermediates
    uint64_t tileSize = 512;
    std::array<uint32_t, 2> maxImageSize{0, 0}; // width, height of the largest camera image
    uint32_t occlusionTileWindow = 3;  // odd side, in tiles, of the surface-model window of a tile
    uint32_t blendingType = 0;         // 0 fast, 1 full, 2 deghosting
    uint64_t nearestCameraCount = 2;
    uint32_t imageFormat = 37;         // vk::Format of the camera textures and colour read-backs
    uint64_t layerCount = 1;
    uint64_t pyramidLevels = 8;
};
// The GPU stitching set-up's name for it.
using PipelineParameters = EngineParameters;

// How many of each pooled resource a stitching run creates.
struct PoolSizes {
    uint64_t samplingWorkerCount = 2;
    uint64_t samplingDataCount = 4;
    uint64_t frameCount = 1;
    bool keepIntermediates = false;
};

} // namespace corv::vulkan
