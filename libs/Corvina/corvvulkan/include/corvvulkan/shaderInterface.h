#pragma once

#include <cstddef>
#include <cstdint>

namespace corv::vulkan {

// Push constants of the stitching shaders (vertex and fragment stages), 48 bytes.
struct PushConsts {
    float viewportScale[2];
    float viewportOffset[2];
    float dsmTexScale[2];
    float dsmTexOffset[2];
    float pixelSize;
    float minHeight;
    float maxHeight;
    float blendWindow;
};
static_assert(sizeof(PushConsts) == 48 && offsetof(PushConsts, pixelSize) == 32 &&
              offsetof(PushConsts, blendWindow) == 44);

// One camera of the mapping pass's storage buffer (std140, array stride 128 bytes).
struct CameraMappingData {
    int32_t cameraIndex;
    float focalLength;
    uint32_t maskRowBeginsOffset;
    int16_t maskRowBegin;
    int16_t maskRowEnd;
    float bounds[2];
    float padding[2];
    float center[4];
    float proj[16]; // column-major; rows 0-2 are used
    float searchPosOrRay[4];
};
static_assert(offsetof(CameraMappingData, maskRowBegin) == 12 && offsetof(CameraMappingData, maskRowEnd) == 14);
static_assert(offsetof(CameraMappingData, bounds) == 16 && offsetof(CameraMappingData, center) == 32);
static_assert(offsetof(CameraMappingData, proj) == 48 && offsetof(CameraMappingData, searchPosOrRay) == 112);
static_assert(sizeof(CameraMappingData) == 128);

// The sampled camera, as the sampling shader's uniform block reads it (std140, 368 bytes).
// Matrices are column-major; mat3x4 members are three columns of four floats.
struct CameraSamplingData {
    float rigCamProjection[16];
    float geocamProjection[16];
    float intrinsics[12];
    float radial1[4];
    float radial2[4];
    float tangential[4];
    float rollingShutterMotion[4];
    int32_t distortedRowsCols[4];
    float colorBalanceParams1[12];
    float colorBalanceParams2[12];
    float patchCenter[2];
    uint32_t isFisheye;
    uint32_t padding;
};
static_assert(offsetof(CameraSamplingData, geocamProjection) == 64);
static_assert(offsetof(CameraSamplingData, intrinsics) == 128);
static_assert(offsetof(CameraSamplingData, radial1) == 176);
static_assert(offsetof(CameraSamplingData, radial2) == 192);
static_assert(offsetof(CameraSamplingData, tangential) == 208);
static_assert(offsetof(CameraSamplingData, rollingShutterMotion) == 224);
static_assert(offsetof(CameraSamplingData, distortedRowsCols) == 240);
static_assert(offsetof(CameraSamplingData, colorBalanceParams1) == 256);
static_assert(offsetof(CameraSamplingData, colorBalanceParams2) == 304);
static_assert(offsetof(CameraSamplingData, patchCenter) == 352);
static_assert(offsetof(CameraSamplingData, isFisheye) == 360);
static_assert(sizeof(CameraSamplingData) == 368);

// Shared shader constants.
constexpr int32_t invalidCameraIndex = -1;
constexpr uint16_t occludedCameraWeight = 0xffff;
constexpr float depthScale = 0.00001f;
constexpr float constantDepthOffset = 100.0f;
constexpr float distanceScale = 0.0001f;

} // namespace corv::vulkan
