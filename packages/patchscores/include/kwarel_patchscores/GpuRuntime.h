#pragma once

// The device calls of the GPU back end, behind a small interface: the CUDA runtime in the
// program, a fake device in the tests (host memory, the kernels' host references).
#include <cstdint>
#include <string>

#include "kwarel_densify/Settings.h"

namespace kwarel::patchscores {

// Device-side views of one score batch (all pointers are device pointers).
struct GrabLaunch {
  int n = 0;
  int patchCount = 0;
  const uint64_t* handles = nullptr;  // texture handle per image index
  const uint16_t* imageIndices = nullptr;
  const float* corners = nullptr;
  float* textures = nullptr;
  float* means = nullptr;
  float* deviations = nullptr;
  float* scratch = nullptr;  // MAD variant only
  float* mads = nullptr;     // MAD variant only
};

struct ScoreLaunch {
  int n = 0;
  int blockCount = 0;
  const uint64_t* handles = nullptr;
  int itemCount = 0;
  const int32_t* refPatches = nullptr;
  const int32_t* offsets = nullptr;
  const uint16_t* imageIndices = nullptr;
  const float* corners = nullptr;
  const float* refTextures = nullptr;
  const float* refMeans = nullptr;
  const float* refDeviations = nullptr;
  float* scores = nullptr;
  float* deviations = nullptr;         // computeZNCC: may be null
  float* scratch = nullptr;            // computeZNCCAndMAD
  float* mads = nullptr;               // computeZNCCAndMAD
  const uint8_t* jacobianFlags = nullptr;  // computeZNCCJac
  float* jacobians = nullptr;              // computeZNCCJac
};

enum class ScoreKernel { ZNCC, ZNCCAndMAD, ZNCCJac };

class DeviceApi {
 public:
  virtual ~DeviceApi() = default;
  // Every call answers a CUDA error code, 0 for success.
  virtual int memGetInfo(uint64_t& freeBytes, uint64_t& totalBytes) = 0;
  // An 8-bit one-channel array of width x height with the texture-gather flag.
  virtual int mallocArray(uint64_t& array, int width, int height) = 0;
  virtual int copyToArray(uint64_t array, const uint8_t* pixels, int width, int height) = 0;
  // Clamped, linearly filtered, normalised-float texture over an array.
  virtual int createTexture(uint64_t array, uint64_t& texture) = 0;
  virtual int destroyTexture(uint64_t texture) = 0;
  virtual int freeArray(uint64_t array) = 0;
  virtual int malloc(void*& pointer, uint64_t bytes) = 0;
  virtual int free(void* pointer) = 0;
  virtual int copyToDevice(void* device, const void* host, uint64_t bytes) = 0;
  virtual int copyToHost(void* host, const void* device, uint64_t bytes) = 0;
  virtual int launchGrab(InterpAnchor anchor, bool mad, const GrabLaunch& launch) = 0;
  virtual int launchScore(InterpAnchor anchor, ScoreKernel kernel, const ScoreLaunch& launch) = 0;
  virtual std::string errorText(int code) = 0;
};

inline constexpr int kCudaErrorMemoryAllocation = 2;
inline constexpr int kCudaErrorInsufficientDriver = 35;

// The CUDA runtime; built without the CUDA compiler, a device that answers every call with
// cudaErrorInsufficientDriver, as the runtime does on a machine without a GPU.
DeviceApi& cudaDevice();
// Whether a CUDA device can be used.
bool gpuDeviceAvailable();
// The runtime's text for a missing device.
std::string noDeviceText();

}  // namespace kwarel::patchscores
