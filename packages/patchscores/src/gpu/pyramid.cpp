/*
 * Builds the levels of an image pyramid by repeatedly halving one working copy of the input. Two
 * closures share that copy and its current size: one replaces it with its half, the other records
 * it as a level. The order and number of their calls are left to runPyramidSteps.
 */
#include <vector>

#include "kwarel_densify/ThreadCount.h"
#include "kwarel_patchscores/gpu/ImageFilters.h"
#include "PyramidSteps.h"

namespace kwarel::imageprocessing {
namespace cpu {

template <InterpAnchor A>
void buildImagePyramid(int threads, unsigned initialHalvings, unsigned levelCount, const uint8_t* image, int rows,
                       int cols, LevelImages& levels, std::vector<int>& widths, std::vector<int>& heights,
                       LevelFilter filter, std::vector<int> kernel) {
  std::vector<uint8_t> current(image, image + static_cast<std::size_t>(rows) * cols), next, filtered;
  auto halve = [&] {
    const int workers = densify::resolveThreadCount(threads);
    const auto [newRows, newCols] = halvedImageSize(rows, cols);
    next.resize(static_cast<std::size_t>(newRows) * newCols);
    downscaleImageByTwo<A>(workers, current.data(), next.data(), rows, cols, kernel);
    // Swapped after the old image has been read at its old size. The former buffer stays in next
    // for reuse, and rows and cols move on with the pixels, so 5 x 7 becomes 3 x 4.
    current.swap(next);
    rows = newRows;
    cols = newCols;
  };
  auto append = [&] {
    if (filter) {
      // The filter writes to a buffer of its own, so the next halving starts from unfiltered
      // pixels.
      filtered.resize(current.size());
      filter(current.data(), filtered.data(), rows, cols);
      levels.push_back(filtered);
    } else {
      levels.push_back(current);
    }
    widths.push_back(cols);
    heights.push_back(rows);
  };
  runPyramidSteps(initialHalvings, levelCount, halve, append);
}

template void buildImagePyramid<InterpAnchor::TopLeft>(int, unsigned, unsigned, const uint8_t*, int, int,
                                                       LevelImages&, std::vector<int>&, std::vector<int>&,
                                                       LevelFilter, std::vector<int>);
template void buildImagePyramid<InterpAnchor::Center>(int, unsigned, unsigned, const uint8_t*, int, int,
                                                      LevelImages&, std::vector<int>&, std::vector<int>&,
                                                      LevelFilter, std::vector<int>);

}  // namespace cpu
}  // namespace kwarel::imageprocessing
