#pragma once

/* Plain C interface of the GPU compute library. Every call is synchronous, runs in the calling
   thread and works on host buffers owned by the caller; the library keeps no pointer after a call
   returns. Images are row-major with packed rows; sizes are always passed as height, then width. */

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>

#if defined(KWARCUDA_BUILDING)
#define KWC_API __attribute__((visibility("default")))
#else
#define KWC_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef enum KWC_STATUS {
    KWC_SUCCESS = 0,           /* outputs are written */
    KWC_GPU_DISABLED = 1,      /* the GPU mask is 0: nothing was attempted */
    KWC_NOT_ENOUGH_MEMORY = 2, /* the chosen device lacks free memory: nothing was run */
    KWC_CUDA_ERROR = 3         /* no usable device, pending CUDA error or a failed CUDA call */
} KWC_STATUS;

/* Receives the library's log lines: level 0/1 memory usage, 3 errors. The text is valid only
   during the call. May be called from several threads at once. */
typedef void (*KwcLoggerCallback)(int32_t level, const char* message);

/* One keypoint orientation found by kwcDetectLdah: 24 bytes, 4-byte aligned. */
typedef struct KwcKeypoint {
    float x;        /* column in input pixels */
    float y;        /* row in input pixels */
    float scale;    /* Gaussian deviation in input pixels */
    float angle;    /* radians, in (-pi, pi) */
    float response; /* absolute interpolated difference-of-Gaussians value */
    uint8_t octave; /* 0, 1 or 2 */
    uint8_t level;  /* 1, 2 or 3 */
} KwcKeypoint;

/* Configuration and status */
KWC_API void kwcEnableAllGPUs(void);
KWC_API void kwcDisableAllGPUs(void);
KWC_API uint64_t kwcGetGPUFlags(void);
KWC_API void kwcSetGPUFlags(uint64_t flags);
KWC_API KWC_STATUS kwcGetCudaStatus(void);
KWC_API void kwcSetLoggerCallback(KwcLoggerCallback callback);
KWC_API int kwcGetMajor(void);
KWC_API int kwcGetMinor(void);
KWC_API int kwcGetPattch(void);
KWC_API bool kwcRunSelfTest(void);

/* Device queries (the GPU mask is not consulted) */
KWC_API int kwcGetDeviceCount(void);
KWC_API int kwcGetActiveDevice(void);
/* Writes exactly 255 bytes: the name, then zero bytes. The caller supplies 256 bytes. */
KWC_API void kwcGetDeviceName(char* buffer, int device);
KWC_API int kwcGetClockRate(int device);
KWC_API float kwcGetGlobalMemory(int device);
KWC_API bool kwcRunTimeLimitOnKernels(int device);
KWC_API int kwcCudaResetAllDevices(void);

/* Task counters */
KWC_API int kwcGetTotalTasksRunning(void);
KWC_API int kwcGetTotalTasksWaiting(void);

/* Compute operations */
KWC_API KWC_STATUS kwcEuclideanDistance(const float* queryDescriptors, size_t queryCount,
                                        const float* trainDescriptors, size_t trainCount,
                                        uint32_t* bestIndices, float* bestDistances,
                                        float* secondDistances, size_t descriptorBytes);
KWC_API KWC_STATUS kwcHammingDistance(const uint64_t* queryDescriptors, size_t queryCount,
                                      const uint64_t* trainDescriptors, size_t trainCount,
                                      uint32_t* bestIndices, uint32_t* bestDistances,
                                      uint32_t* secondDistances, size_t descriptorBytes);
KWC_API KWC_STATUS kwcGaussianFilter(float* image, size_t height, size_t width, double sigma);
KWC_API KWC_STATUS kwcGradient(const float* image, size_t height, size_t width, float* magnitude,
                               float* orientation);
KWC_API KWC_STATUS kwcGradientPyramid(const float* image, size_t height, size_t width,
                                      float* const* magnitudeLevels, float* const* orientationLevels,
                                      size_t lastOctave, size_t scalesPerOctave, float sigma);
KWC_API KWC_STATUS kwcDetectLdah(const float* image, size_t height, size_t width,
                                 KwcKeypoint* keypoints, size_t* keypointCount);
/* Capacity of the keypoint array for kwcDetectLdah; 0 for images smaller than 6 x 6. */
KWC_API size_t kwcMaximumKeypointsLDAH(size_t height, size_t width);
KWC_API KWC_STATUS kwcInitPhoto(uint8_t* const* levels, const uint8_t* image, size_t height,
                                size_t width, int firstLevel, int lastLevel, int rank);
KWC_API KWC_STATUS kwcPyrDownImage(uint8_t* output, const uint8_t* image, size_t height, size_t width);
KWC_API KWC_STATUS kwcPyrDownImageRGB(uint32_t* output, const uint32_t* image, size_t height,
                                      size_t width);
KWC_API KWC_STATUS kwcRankFilter(uint8_t* output, const uint8_t* image, size_t height, size_t width,
                                 int rank);
KWC_API KWC_STATUS kwcSoftRankFilter(uint8_t* output, const uint8_t* image, size_t height,
                                     size_t width, int rank);

#ifdef __cplusplus
}
#endif
