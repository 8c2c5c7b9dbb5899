// Built without the CUDA compiler: a device that answers every call as the runtime does on a
// machine without a GPU (cudaErrorInsufficientDriver), outputs left untouched.
#include "kwarel_patchscores/GpuRuntime.h"

namespace kwarel::patchscores {

namespace {

// No parameter is read, so an array, texture or pointer passed by reference keeps the caller's
// value; a caller must check the returned code before using it.
class AbsentDevice final : public DeviceApi {
 public:
  int memGetInfo(uint64_t&, uint64_t&) override { return kCudaErrorInsufficientDriver; }
  int mallocArray(uint64_t&, int, int) override { return kCudaErrorInsufficientDriver; }
  int copyToArray(uint64_t, const uint8_t*, int, int) override { return kCudaErrorInsufficientDriver; }
  int createTexture(uint64_t, uint64_t&) override { return kCudaErrorInsufficientDriver; }
  int destroyTexture(uint64_t) override { return kCudaErrorInsufficientDriver; }
  int freeArray(uint64_t) override { return kCudaErrorInsufficientDriver; }
  int malloc(void*&, uint64_t) override { return kCudaErrorInsufficientDriver; }
  // The release calls report the error too, for a null pointer as well; nothing was ever allocated
  // through this device.
  int free(void*) override { return kCudaErrorInsufficientDriver; }
  int copyToDevice(void*, const void*, uint64_t) override { return kCudaErrorInsufficientDriver; }
  int copyToHost(void*, const void*, uint64_t) override { return kCudaErrorInsufficientDriver; }
  int launchGrab(InterpAnchor, bool, const GrabLaunch&) override { return kCudaErrorInsufficientDriver; }
  int launchScore(InterpAnchor, ScoreKernel, const ScoreLaunch&) override { return kCudaErrorInsufficientDriver; }
  // The code is ignored: each value, even 0, gives the same text.
  std::string errorText(int) override { return noDeviceText(); }
};

}  // namespace

// The device is built on the first call, and its state-free instance is shared by all callers
// afterwards.
DeviceApi& cudaDevice() {
  static AbsentDevice device;
  return device;
}

bool gpuDeviceAvailable() { return false; }

// Used by errorText above and by the throwing filters in GpuFiltersNoCuda.cpp, so both report the
// same message.
std::string noDeviceText() { return "CUDA driver version is insufficient for CUDA runtime version"; }

}  // namespace kwarel::patchscores
