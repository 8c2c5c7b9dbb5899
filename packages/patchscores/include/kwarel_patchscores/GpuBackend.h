#pragma once

// GPU back end of the patch scores: camera images as CUDA textures (GpuImageSet) and the score
// workspace with its device buffers and host mirror (GpuScoreWorkspace). Batches smaller than the
// workspace's threshold run on the CPU back end.
#include <cstdint>
#include <memory>
#include <vector>

#include "kwarel_patchscores/CpuBackend.h"
#include "kwarel_patchscores/GpuRuntime.h"

namespace kwarel::patchscores {

class GpuImageSet {
 public:
  explicit GpuImageSet(DeviceApi& device);
  ~GpuImageSet();
  GpuImageSet(const GpuImageSet&) = delete;
  GpuImageSet& operator=(const GpuImageSet&) = delete;

  struct Array {
    uint64_t array;
    int width;
    int height;
  };
  DeviceApi& device;
  std::vector<Array> arrays;
  std::vector<uint64_t> textures;
  uint64_t* handleTable = nullptr;
  int32_t* widthTable = nullptr;
  int32_t* heightTable = nullptr;
  CpuImageSet host;
};
using GpuImageSetPtr = std::unique_ptr<GpuImageSet>;
GpuImageSetPtr createGpuImageSet(DeviceApi& device = cudaDevice());
void loadImages(GpuImageSet& set, const std::vector<CameraImageProvider>& providers);
void releaseHostImages(GpuImageSet& set);
MemoryFootprint memoryUsage(const GpuImageSet& set);

// One typed device array that only grows.
class DeviceBuffer {
 public:
  DeviceBuffer(DeviceApi& device, uint64_t elementSize) : device_(&device), elementSize_(elementSize) {}
  ~DeviceBuffer();
  DeviceBuffer(const DeviceBuffer&) = delete;
  DeviceBuffer& operator=(const DeviceBuffer&) = delete;
  // Grows to count elements when smaller (contents not kept); throws GpuAllocationError and
  // keeps the old array when the device has no room.
  void ensure(uint64_t count);
  template <typename T>
  T* as() const {
    return static_cast<T*>(pointer_);
  }
  uint64_t capacity() const { return capacity_; }
  uint64_t size() const { return size_; }
  uint64_t bytes() const { return capacity_ * elementSize_; }

 private:
  DeviceApi* device_;
  uint64_t elementSize_;
  uint64_t capacity_ = 0;
  uint64_t size_ = 0;
  void* pointer_ = nullptr;
};

class GpuScoreWorkspace {
 public:
  GpuScoreWorkspace(DeviceApi& device, int32_t threshold);

  DeviceApi& device;
  int32_t switchThreshold;
  int32_t patchSize = 0;
  int32_t patchCount = 0;
  DeviceBuffer refMeans, refDeviations, refMads, refTextures, imageIndices, offsets, refPatches, corners, scores,
      dispersions, madScratch, spareFlags, jacobianFlags, jacobians;
  ReferenceTextures mirror;
};
using GpuScoreWorkspacePtr = std::unique_ptr<GpuScoreWorkspace>;
// The GPU patch-score computer: the workspace of its device buffers and its switch threshold.
using GpuScoreComputer = GpuScoreWorkspace;
GpuScoreWorkspacePtr createGpuScoreWorkspace(int32_t threshold, DeviceApi& device = cudaDevice());

template <InterpAnchor A>
void grabReferenceTextures(unsigned threads, const GpuImageSet& images, int n, int patchCount,
                           const uint16_t* imageIndex, const float* corners, GpuScoreWorkspace& workspace,
                           DispersionMethod method);
template <InterpAnchor A>
void computePatchScores(unsigned threads, const GpuImageSet& images, GpuScoreWorkspace& workspace,
                        int blockCount, const int32_t* refPatch, const float* corners, const uint16_t* imageIndex,
                        const int32_t* offsets, float* scores, float* dispersions, DispersionMethod method);
template <InterpAnchor A>
void computePatchScoresAndJacobians(unsigned threads, const GpuImageSet& images, GpuScoreWorkspace& workspace,
                                    int blockCount, const int32_t* refPatch, const float* corners,
                                    const uint16_t* imageIndex, const int32_t* offsets, const uint8_t* scoreFlags,
                                    const uint8_t* jacobianFlags, float* scores, float* jacobians);

void copyReferenceDeviations(const GpuScoreWorkspace& workspace, std::vector<float>& out);
void copyReferenceMads(const GpuScoreWorkspace& workspace, std::vector<float>& out);
void reserve(GpuScoreWorkspace& workspace, int patches, int items, int patchSize);
MemoryFootprint memoryUsage(const GpuScoreWorkspace& workspace);

inline int32_t firstImageOf(const GpuImageSet& images, std::size_t camera) { return images.host.firstImage[camera]; }

}  // namespace kwarel::patchscores
