// The CUDA runtime behind the GPU back end: device memory, 8-bit arrays with the gather flag,
// clamped and linearly filtered texture objects, copies and the score kernel launches.
#include <cuda_runtime.h>

#include "CudaLaunch.h"
#include "kwarel_patchscores/GpuRuntime.h"

namespace kwarel::patchscores {

namespace {

class CudaDevice final : public DeviceApi {
 public:
  int memGetInfo(uint64_t& freeBytes, uint64_t& totalBytes) override {
    size_t f = 0, t = 0;
    const cudaError_t error = cudaMemGetInfo(&f, &t);
    if (error == cudaSuccess) {
      freeBytes = f;
      totalBytes = t;
    }
    return static_cast<int>(error);
  }
  int mallocArray(uint64_t& array, int width, int height) override {
    const cudaChannelFormatDesc format = cudaCreateChannelDesc(8, 0, 0, 0, cudaChannelFormatKindUnsigned);
    cudaArray_t a = nullptr;
    const cudaError_t error = cudaMallocArray(&a, &format, width, height, cudaArrayTextureGather);
    if (error == cudaSuccess) array = reinterpret_cast<uint64_t>(a);
    return static_cast<int>(error);
  }
  int copyToArray(uint64_t array, const uint8_t* pixels, int width, int height) override {
    return static_cast<int>(cudaMemcpy2DToArray(reinterpret_cast<cudaArray_t>(array), 0, 0, pixels, width, width,
                                                height, cudaMemcpyHostToDevice));
  }
  int createTexture(uint64_t array, uint64_t& texture) override {
    cudaResourceDesc resource{};
    resource.resType = cudaResourceTypeArray;
    resource.res.array.array = reinterpret_cast<cudaArray_t>(array);
    cudaTextureDesc description{};
    description.addressMode[0] = cudaAddressModeClamp;
    description.addressMode[1] = cudaAddressModeClamp;
    description.filterMode = cudaFilterModeLinear;
    description.readMode = cudaReadModeNormalizedFloat;
    description.normalizedCoords = 0;
    cudaTextureObject_t object = 0;
    const cudaError_t error = cudaCreateTextureObject(&object, &resource, &description, nullptr);
    if (error == cudaSuccess) texture = object;
    return static_cast<int>(error);
  }
  int destroyTexture(uint64_t texture) override { return static_cast<int>(cudaDestroyTextureObject(texture)); }
  int freeArray(uint64_t array) override {
    return static_cast<int>(cudaFreeArray(reinterpret_cast<cudaArray_t>(array)));
  }
  int malloc(void*& pointer, uint64_t bytes) override { return static_cast<int>(cudaMalloc(&pointer, bytes)); }
  int free(void* pointer) override { return static_cast<int>(cudaFree(pointer)); }
  int copyToDevice(void* device, const void* host, uint64_t bytes) override {
    return static_cast<int>(cudaMemcpy(device, host, bytes, cudaMemcpyHostToDevice));
  }
  int copyToHost(void* host, const void* device, uint64_t bytes) override {
    return static_cast<int>(cudaMemcpy(host, device, bytes, cudaMemcpyDeviceToHost));
  }
  int launchGrab(InterpAnchor anchor, bool mad, const GrabLaunch& launch) override {
    return detail::gpu::launchGrab(anchor, mad, launch);
  }
  int launchScore(InterpAnchor anchor, ScoreKernel kernel, const ScoreLaunch& launch) override {
    return detail::gpu::launchScore(anchor, kernel, launch);
  }
  std::string errorText(int code) override { return cudaGetErrorString(static_cast<cudaError_t>(code)); }
};

}  // namespace

DeviceApi& cudaDevice() {
  static CudaDevice device;
  return device;
}

bool gpuDeviceAvailable() {
  int count = 0;
  return cudaGetDeviceCount(&count) == cudaSuccess && count > 0;
}

std::string noDeviceText() { return cudaGetErrorString(cudaErrorInsufficientDriver); }

}  // namespace kwarel::patchscores
