#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "kwarel_densify/Settings.h"

namespace kwarel::patchscores {

// Image positions of a patch's four corners: x0, y0, x1, y1, x2, y2, x3, y3 for the patch points
// (0, 0), (n, 0), (n, n) and (0, n).
struct PatchCorners {
  float v[8];
};

// x = ax u v + bx u + cx v + dx, y likewise: [ax, bx, cx, dx, ay, by, cy, dy].
struct BilinearCoefficients {
  float v[8];
};

inline BilinearCoefficients makeBilinearCoefficients(int n, const float* corners) {
  const float inv = 1.0f / static_cast<float>(n);
  BilinearCoefficients k;
  for (int axis = 0; axis < 2; ++axis) {
    const float p0 = corners[axis], p1 = corners[2 + axis], p2 = corners[4 + axis], p3 = corners[6 + axis];
    float* out = k.v + 4 * axis;
    out[0] = (((p0 + p2) - p1) - p3) * (inv * inv);
    out[1] = (p1 - p0) * inv;
    out[2] = (p3 - p0) * inv;
    out[3] = p0;
  }
  return k;
}

// Reference data of the CPU back end: the textures of the last grab with their statistics.
struct ReferenceTextures {
  int32_t patchSize = 0;
  int32_t patchCount = 0;
  std::vector<float> means;
  std::vector<float> deviations;
  std::vector<float> mads;
  std::vector<float> textures;  // patchSize^2 per patch
};
using ReferenceTexturesPtr = std::unique_ptr<ReferenceTextures>;
// The CPU patch-score computer: its reference textures are all it keeps between batches.
using CpuScoreComputer = ReferenceTextures;
ReferenceTexturesPtr createReferenceTextures();

using ImageList = std::vector<std::vector<uint8_t>>;
// Fills one camera's images (8-bit, row-major), widths and heights in level order.
using CameraImageProvider = std::function<void(ImageList&, std::vector<int>&, std::vector<int>&)>;

// The host images of all cameras of a cluster; camera k's images are firstImage[k] ..
// firstImage[k + 1] - 1 and an image index is firstImage[camera] + level.
struct CpuImageSet {
  ImageList images;
  std::vector<int> widths;
  std::vector<int> heights;
  std::vector<uint8_t> imageCounts;
  std::vector<int32_t> firstImage;
};
using CpuImageSetPtr = std::unique_ptr<CpuImageSet>;
// First image index of a camera: its images are firstImageOf(camera) + level.
inline int32_t firstImageOf(const CpuImageSet& images, std::size_t camera) { return images.firstImage[camera]; }
CpuImageSetPtr createCpuImageSet();
void loadImages(CpuImageSet& set, const std::vector<CameraImageProvider>& providers);
void clearImages(CpuImageSet& set);

// Host and device bytes.
using MemoryFootprint = std::pair<uint64_t, uint64_t>;
enum class Backend { Cpu, Gpu };
MemoryFootprint estimateWorkspaceMemory(Backend backend, uint64_t patches, uint64_t items, uint64_t patchSize);
MemoryFootprint estimateImageMemory(Backend backend, uint64_t width, uint64_t height);
// One pyramid level of width x height pixels as the GPU and the CPU score computers need it, the
// pixel count taken as a 32-bit signed product and widened (densification's resource forecast).
MemoryFootprint levelImageFootprintGpu(int32_t width, int32_t height);
MemoryFootprint levelImageFootprintCpu(int32_t width, int32_t height);
MemoryFootprint memoryUsage(const ReferenceTextures& reference);
MemoryFootprint memoryUsage(const CpuImageSet& set);

// Device memory is short: from a CUDA error text or from the free and total device bytes.
class GpuAllocationError : public std::runtime_error {
 public:
  explicit GpuAllocationError(const std::string& cudaText);
  GpuAllocationError(uint64_t freeBytes, uint64_t totalBytes);
};

inline constexpr const char* kPatchTooLarge = "The maximum size of a patch needs to fit in 16 bits.";
inline constexpr const char* kInvalidDispersion = "Invalid Dispersion measure method.";

}  // namespace kwarel::patchscores
