#pragma once

// The GPU back end's pyramid routines run as the host references of the device kernels (same
// index space, same arithmetic), for the emulated device of the tests.
#include <memory>
#include <vector>

#include "kwarel_densify/ClusterProcessing.h"

namespace kwarel::densify::testing {

template <InterpAnchor A>
void emulatedDevicePyramid(unsigned halvings, unsigned count, const uint8_t* image, int rows, int cols,
                           imageprocessing::LevelImages& levels, std::vector<int>& widths, std::vector<int>& heights,
                           const imageprocessing::LevelFilter& filter, std::vector<int> kernel) {
  if (kernel.empty()) kernel = A == InterpAnchor::Center ? std::vector<int>{1, 2, 1} : std::vector<int>{1, 1};
  const std::vector<int32_t> weights(kernel.begin(), kernel.end());
  std::vector<uint8_t> current(image, image + static_cast<std::size_t>(rows) * cols), next;
  std::vector<int32_t> sums;
  auto halve = [&] {
    const auto [newRows, newCols] = imageprocessing::halvedImageSize(rows, cols);
    sums.assign(static_cast<std::size_t>(newCols) * rows, 0);
    next.assign(static_cast<std::size_t>(newRows) * newCols, 0);
    imageprocessing::gpu::reference::downscaleImageByTwo<A>(current.data(), sums.data(), next.data(), rows, cols,
                                                            weights.data(), static_cast<int>(weights.size()));
    current.swap(next);
    rows = newRows;
    cols = newCols;
  };
  auto append = [&] {
    std::vector<uint8_t> level = current;
    if (filter) filter(current.data(), level.data(), rows, cols);
    levels.push_back(std::move(level));
    widths.push_back(cols);
    heights.push_back(rows);
  };
  for (unsigned h = 0; h < halvings; ++h) halve();
  for (unsigned level = 0; level < count; ++level) {
    if (level > 0) halve();
    append();
  }
}

inline PyramidRoutines emulatedGpuPyramidRoutines() {
  PyramidRoutines r;
  r.rankFilter = [](int, int window) -> imageprocessing::LevelFilter {
    return [window](const uint8_t* in, uint8_t* out, int rows, int cols) {
      imageprocessing::gpu::reference::softRankFilter(in, out, rows, cols, window, 8);
    };
  };
  r.build = [](int, InterpAnchor anchor, unsigned halvings, unsigned count, const uint8_t* image, int rows,
               int cols, imageprocessing::LevelImages& levels, std::vector<int>& widths, std::vector<int>& heights,
               imageprocessing::LevelFilter filter, std::vector<int> kernel) {
    if (anchor == InterpAnchor::TopLeft)
      emulatedDevicePyramid<InterpAnchor::TopLeft>(halvings, count, image, rows, cols, levels, widths, heights, filter,
                                                   std::move(kernel));
    else if (anchor == InterpAnchor::Center)
      emulatedDevicePyramid<InterpAnchor::Center>(halvings, count, image, rows, cols, levels, widths, heights, filter,
                                                  std::move(kernel));
  };
  return r;
}

// The GPU image set on the emulated device: a back end kind of its own, whose pyramids are built
// by the host references of the device kernels.
struct EmulatedGpuImageSet : patchscores::GpuImageSet {
  using GpuImageSet::GpuImageSet;
};

// The GPU score back end of a run on the emulated device.
struct EmulatedGpuScoreBackend {
  ExpansionState<patchscores::GpuScoreWorkspace> buffers;
  std::unique_ptr<EmulatedGpuImageSet> images;
  EmulatedGpuScoreBackend(int32_t switchThreshold, patchscores::DeviceApi& device)
      : images(std::make_unique<EmulatedGpuImageSet>(device)) {
    buffers.referenceData = patchscores::createGpuScoreWorkspace(switchThreshold, device);
  }
  void clear() { patchscores::releaseHostImages(*images); }
};

}  // namespace kwarel::densify::testing

namespace kwarel::densify {
template <>
struct PyramidRoutinesOf<testing::EmulatedGpuImageSet> {
  static PyramidRoutines make() { return testing::emulatedGpuPyramidRoutines(); }
};
}  // namespace kwarel::densify
