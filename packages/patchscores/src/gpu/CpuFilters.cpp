#include <omp.h>

#include <numeric>
#include <stdexcept>

#include "kwarel_densify/ThreadCount.h"
#include "kwarel_patchscores/gpu/FilterArithmetic.h"
#include "kwarel_patchscores/gpu/ImageFilters.h"
#include "HalvingKernel.h"

namespace kwarel::imageprocessing {

std::pair<int, int> halvedImageSize(int rows, int cols) { return {(rows + 1) / 2, (cols + 1) / 2}; }

// The anchor's default kernel, the parity check and the weight sum, shared by both halvings.
std::vector<int32_t> checkedHalvingKernel(InterpAnchor anchor, const std::vector<int>& kernel, int& sum) {
  std::vector<int32_t> k(kernel.begin(), kernel.end());
  if (k.empty()) k = anchor == InterpAnchor::Center ? std::vector<int32_t>{1, 2, 1} : std::vector<int32_t>{1, 1};
  const bool odd = k.size() % 2 == 1;
  if (odd != (anchor == InterpAnchor::Center)) throw std::runtime_error(kKernelParityError);
  sum = std::accumulate(k.begin(), k.end(), 0);
  if (sum == 0) throw std::runtime_error("downscaling kernel weights sum to zero");
  return k;
}

namespace cpu {

void softRankFilter(int threads, const uint8_t* input, uint8_t* output, int rows, int cols, int w, uint8_t delta) {
  const int r = (w - 1) / 2;
  const double scale = rankScale(w);
  std::fill(output, output + static_cast<std::size_t>(rows) * cols, 0);
#pragma omp parallel for schedule(static) num_threads(threads)
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < cols; ++x) output[y * cols + x] = softRankAt<false>(input, rows, cols, y, x, r, scale, delta);
}

template <InterpAnchor A>
void downscaleImageByTwo(int threads, const uint8_t* in, uint8_t* out, int rows, int cols,
                         const std::vector<int>& kernel) {
  int S = 0;
  const std::vector<int32_t> k = checkedHalvingKernel(A, kernel, S);
  const int n = static_cast<int>(k.size());
  const auto [newRows, newCols] = halvedImageSize(rows, cols);
  std::vector<int32_t> sums(static_cast<std::size_t>(newCols) * rows, 0);
#pragma omp parallel for schedule(static) num_threads(threads)
  for (int y = 0; y < rows; ++y)
    for (int j = 0; j < newCols; ++j) sums[j * rows + y] = halveColumnsAt(in, cols, y, j, k.data(), n, anchorOffsetOf(A));
#pragma omp parallel for schedule(static) num_threads(threads)
  for (int i = 0; i < newRows; ++i)
    for (int j = 0; j < newCols; ++j)
      out[i * newCols + j] = static_cast<uint8_t>(halveRowsAt(sums.data(), rows, i, j, k.data(), n, S, anchorOffsetOf(A)));
}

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
    current.swap(next);
    rows = newRows;
    cols = newCols;
  };
  auto append = [&] {
    if (filter) {
      filtered.resize(current.size());
      filter(current.data(), filtered.data(), rows, cols);
      levels.push_back(filtered);
    } else {
      levels.push_back(current);
    }
    widths.push_back(cols);
    heights.push_back(rows);
  };
  for (unsigned h = 0; h < initialHalvings; ++h) halve();
  append();
  for (unsigned level = 1; level < levelCount; ++level) {
    halve();
    append();
  }
}

#define KWAREL_CPU_FILTERS(A)                                                                                    \
  template void downscaleImageByTwo<A>(int, const uint8_t*, uint8_t*, int, int, const std::vector<int>&);       \
  template void buildImagePyramid<A>(int, unsigned, unsigned, const uint8_t*, int, int, LevelImages&,           \
                                     std::vector<int>&, std::vector<int>&, LevelFilter, std::vector<int>);
KWAREL_CPU_FILTERS(InterpAnchor::TopLeft)
KWAREL_CPU_FILTERS(InterpAnchor::Center)
#undef KWAREL_CPU_FILTERS

}  // namespace cpu
}  // namespace kwarel::imageprocessing
