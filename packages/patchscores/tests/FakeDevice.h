/*
 * Implements the device interface in host memory so that GPU code paths can run and be inspected
 * without a GPU. Arrays and textures live in maps keyed by made-up ids, and buffers are plain heap
 * blocks. A launch runs the reference kernel at once, passing this object as the sampler, so the
 * kernel reads its pixels back through fetch and gather. Public counters and error fields let a
 * test observe calls and force failures.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "kwarel_patchscores/GpuKernelReference.h"
#include "kwarel_patchscores/GpuRuntime.h"

namespace kwarel::patchscores::testing {

// Host memory standing in for a device; the kernels run as their host references over arrays
// read through the emulated texture unit.
class FakeDevice final : public DeviceApi, public reference::TextureSampler {
 public:
  uint64_t freeBytes = 4'000'000'000, totalBytes = 8'589'934'592;
  // A nonzero value makes the matching call return it before any state or counter changes.
  int memInfoError = 0, arrayError = 0;
  int arraysMade = 0, arraysFreed = 0, launches = 0;
  std::map<uint64_t, std::vector<uint8_t>> arrays;  // id -> pixels
  std::map<uint64_t, std::pair<int, int>> sizes;
  std::map<uint64_t, uint64_t> textures;  // texture -> array
  // Arrays and textures draw from one counter, so their ids never coincide, and 0 is never handed
  // out.
  uint64_t next = 1;
  // Limits each single request, not the total allocated.
  uint64_t allocationLimit = UINT64_MAX;

  int memGetInfo(uint64_t& f, uint64_t& t) override {
    if (memInfoError != 0) return memInfoError;
    f = freeBytes;
    t = totalBytes;
    return 0;
  }
  int mallocArray(uint64_t& array, int width, int height) override {
    if (arrayError != 0) return arrayError;
    array = next++;
    arrays[array].resize(static_cast<std::size_t>(width) * height);
    sizes[array] = {width, height};
    ++arraysMade;
    return 0;
  }
  int copyToArray(uint64_t array, const uint8_t* pixels, int width, int height) override {
    std::memcpy(arrays.at(array).data(), pixels, static_cast<std::size_t>(width) * height);
    return 0;
  }
  int createTexture(uint64_t array, uint64_t& texture) override {
    texture = next++;
    textures[texture] = array;
    return 0;
  }
  // An unknown or already destroyed id erases nothing and yields the error 400.
  int destroyTexture(uint64_t texture) override { return textures.erase(texture) == 1 ? 0 : 400; }
  int freeArray(uint64_t array) override {
    ++arraysFreed;
    return arrays.erase(array) == 1 ? 0 : 400;
  }
  int malloc(void*& pointer, uint64_t bytes) override {
    if (bytes > allocationLimit) return kCudaErrorMemoryAllocation;
    // At least one byte is requested, because std::malloc(0) may return null.
    pointer = std::malloc(std::max<uint64_t>(bytes, 1));
    return 0;
  }
  int free(void* pointer) override {
    std::free(pointer);
    return 0;
  }
  int copyToDevice(void* d, const void* h, uint64_t bytes) override {
    std::memcpy(d, h, bytes);
    return 0;
  }
  int copyToHost(void* h, const void* d, uint64_t bytes) override {
    std::memcpy(h, d, bytes);
    return 0;
  }
  int launchGrab(InterpAnchor anchor, bool mad, const GrabLaunch& launch) override {
    ++launches;
    reference::grab(anchor, mad, launch, *this);
    return 0;
  }
  int launchScore(InterpAnchor anchor, ScoreKernel kernel, const ScoreLaunch& launch) override {
    ++launches;
    reference::score(anchor, kernel, launch, *this);
    return 0;
  }
  std::string errorText(int code) override { return code == 2 ? "out of memory" : "fake error"; }

  // Resolves texture to array to pixels; at() throws if the texture was destroyed or its array
  // freed.
  float fetch(uint64_t texture, float x, float y) const override {
    const uint64_t array = textures.at(texture);
    const auto [w, h] = sizes.at(array);
    return reference::emulatedTextureFetch(arrays.at(array).data(), w, h, x, y);
  }
  void gather(uint64_t texture, float x, float y, float* T) const override {
    const uint64_t array = textures.at(texture);
    const auto [w, h] = sizes.at(array);
    reference::emulatedTextureGather(arrays.at(array).data(), w, h, x, y, T);
  }
};

}  // namespace kwarel::patchscores::testing
