/*
 * Fills and clears the host image set, builds the allocation error texts, and computes memory
 * figures as pairs of host and device bytes. The estimate functions predict sizes from dimensions,
 * while the memoryUsage functions measure what the containers hold.
 */
#include <cstdio>

#include "kwarel_patchscores/Types.h"

namespace kwarel::patchscores {

ReferenceTexturesPtr createReferenceTextures() { return std::make_unique<ReferenceTextures>(); }
CpuImageSetPtr createCpuImageSet() { return std::make_unique<CpuImageSet>(); }

// Flattens the images of all providers into one list, in provider order, after dropping the
// previous load.
void loadImages(CpuImageSet& set, const std::vector<CameraImageProvider>& providers) {
  set.widths.clear();
  set.heights.clear();
  set.images.clear();
  set.imageCounts.clear();
  // Starts at 0 and gains a running total per provider: providers with 2 and 3 images give {0, 2,
  // 5}, so the last entry is the image total.
  set.firstImage.assign(1, 0);
  for (const CameraImageProvider& provider : providers) {
    ImageList images;
    std::vector<int> widths, heights;
    provider(images, widths, heights);
    for (auto& image : images) set.images.push_back(std::move(image));
    set.widths.insert(set.widths.end(), widths.begin(), widths.end());
    set.heights.insert(set.heights.end(), heights.begin(), heights.end());
    const auto count = static_cast<uint8_t>(images.size());
    set.imageCounts.push_back(count);
    set.firstImage.push_back(set.firstImage.back() + count);
  }
}

void clearImages(CpuImageSet& set) {
  set.images.clear();
  set.widths.clear();
  set.heights.clear();
  set.imageCounts.clear();
  set.firstImage.clear();
}

MemoryFootprint estimateWorkspaceMemory(Backend backend, uint64_t P, uint64_t I, uint64_t n) {
  const uint64_t host = 4 * P * (n * n + 3);
  if (backend == Backend::Cpu) return {host, 0};
  // The device sum matches the buffers that reserve sizes for GpuScoreWorkspace. For P = 10, I =
  // 40 and n = 5 the host part is 1120 bytes and the device part 1120 + 1000 + 100 + 2960 + 4 =
  // 5184.
  return {host, 4 * P * (n * n + 3) + 4 * P * n * n + 10 * P + 74 * I + 4};
}

MemoryFootprint estimateImageMemory(Backend backend, uint64_t width, uint64_t height) {
  if (backend == Backend::Cpu) return {width * height + 8, 0};
  return {width * height + 180, width * height + 16};
}

namespace {
// width x height as a 32-bit signed product (wrapping as the 32-bit engine does), widened.
uint64_t levelPixels(int32_t width, int32_t height) {
  // Multiplying as unsigned makes the wrap well defined. 65536 x 32768 becomes -2147483648, which
  // sign-extends to a huge 64-bit count, and 65536 x 65536 becomes 0.
  const auto product = static_cast<int32_t>(static_cast<uint32_t>(width) * static_cast<uint32_t>(height));
  return static_cast<uint64_t>(static_cast<int64_t>(product));
}
}  // namespace

MemoryFootprint levelImageFootprintGpu(int32_t width, int32_t height) {
  const uint64_t pixels = levelPixels(width, height);
  return {pixels + 180, pixels + 16};
}

MemoryFootprint levelImageFootprintCpu(int32_t width, int32_t height) { return {levelPixels(width, height) + 8, 0}; }

MemoryFootprint memoryUsage(const ReferenceTextures& r) {
  // Counts capacity and not size, so reserved but unused room is included, at 4 bytes per float.
  return {4 * (r.means.capacity() + r.deviations.capacity() + r.mads.capacity() + r.textures.capacity()), 0};
}

MemoryFootprint memoryUsage(const CpuImageSet& set) {
  uint64_t bytes = 0;
  for (const auto& image : set.images) bytes += image.capacity();
  bytes += set.images.capacity() * sizeof(std::vector<uint8_t>) + set.widths.capacity() * sizeof(int) +
           set.heights.capacity() * sizeof(int);
  return {bytes, 0};
}

GpuAllocationError::GpuAllocationError(const std::string& cudaText)
    : std::runtime_error("Gpu memory allocation error: " + cudaText) {}

namespace {
std::string freeTotalMessage(uint64_t freeBytes, uint64_t totalBytes) {
  char text[160];
  // Figures are divided by 1024, so 2048 free bytes print as 2.000000kB.
  std::snprintf(text, sizeof text, "Gpu memory allocation error (free = %fkB, total = %fkB)",
                static_cast<double>(freeBytes) / 1024.0, static_cast<double>(totalBytes) / 1024.0);
  return text;
}
}  // namespace

GpuAllocationError::GpuAllocationError(uint64_t freeBytes, uint64_t totalBytes)
    : std::runtime_error(freeTotalMessage(freeBytes, totalBytes)) {}

}  // namespace kwarel::patchscores
