#include <omp.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <stdexcept>

#include "kwarel_densify/ThreadCount.h"
#include "kwarel_patchscores/gpu/FilterArithmetic.h"
#include "kwarel_patchscores/gpu/ImageFilters.h"
#include "HalvingKernel.h"
#include "PyramidSteps.h"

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

namespace {

// Inner loops of the halving over accumulators of type T (int32, or uint16 when the weights are
// non-negative and 255 S^2 fits in 16 bits: the same sums in twice as many lanes), built for AVX2
// besides the baseline and chosen at load time.
template <typename T>
__attribute__((target_clones("avx2", "default"))) void weightedRowSum(T* full, const uint8_t* taps, T weight,
                                                                        int count) {
  for (int x = 0; x < count; ++x) full[x] += weight * taps[x];
}

// The whole filter along a row at once for the usual short kernels (taps known at compile time).
template <int N, typename T>
__attribute__((target_clones("avx2", "default"))) void fixedRowFilter(T* full, const uint8_t* row, const int32_t* k,
                                                                        int count) {
  T w[N];
  for (int t = 0; t < N; ++t) w[t] = static_cast<T>(k[t]);
  for (int x = 0; x < count; ++x) {
    T acc = 0;
    for (int t = 0; t < N; ++t) acc += w[t] * row[x + t];
    full[x] = acc;
  }
}

template <typename T>
void rowFilter(T* full, const uint8_t* row, const std::vector<int32_t>& k, int count) {
  switch (k.size()) {
    case 2: fixedRowFilter<2>(full, row, k.data(), count); return;
    case 3: fixedRowFilter<3>(full, row, k.data(), count); return;
    case 4: fixedRowFilter<4>(full, row, k.data(), count); return;
    case 5: fixedRowFilter<5>(full, row, k.data(), count); return;
    default:
      std::fill(full, full + count, 0);
      for (std::size_t t = 0; t < k.size(); ++t) weightedRowSum<T>(full, row + t, static_cast<T>(k[t]), count);
  }
}

template <typename T>
__attribute__((target_clones("avx2", "default"))) void weightedSum(T* acc, const T* source, T weight, int count) {
  for (int j = 0; j < count; ++j) acc[j] += weight * source[j];
}

// The division by S^2; a power of two divides exactly as a product with its reciprocal.
template <typename T>
__attribute__((target_clones("avx2", "default"))) void normaliseRow(uint8_t* target, const T* acc, float divisor,
                                                                      int count) {
  const int whole = static_cast<int>(divisor);
  if ((whole & (whole - 1)) == 0) {
    const float reciprocal = 1.0f / divisor;
    for (int j = 0; j < count; ++j) target[j] = static_cast<uint8_t>(roundHalfAway(static_cast<float>(acc[j]) * reciprocal));
    return;
  }
  for (int j = 0; j < count; ++j) target[j] = static_cast<uint8_t>(roundHalfAway(static_cast<float>(acc[j]) / divisor));
}

// Both passes with accumulators of type T; the first pass is kept row by row (entry
// y * newCols + j) so that both passes run along contiguous rows. Sums and results are those of
// the per-column layout.
template <typename T>
void halve(int threads, const uint8_t* in, uint8_t* out, int rows, int cols, const std::vector<int32_t>& k, int S,
           int a) {
  const int n = static_cast<int>(k.size());
  const auto [newRows, newCols] = halvedImageSize(rows, cols);
  std::unique_ptr<T[]> sums(new T[static_cast<std::size_t>(newCols) * rows]);  // all written below
  // Output columns whose taps all lie inside the row need no clamping.
  int j0 = 0;
  while (j0 < newCols && firstTap(j0, n, a) < 0) ++j0;
  int j1 = newCols;
  while (j1 > j0 && firstTap(j1 - 1, n, a) + n - 1 >= cols) --j1;
  // Interior columns: the filter at every source column (contiguous), then every second value.
  const int firstSource = firstTap(j0, n, a);
  const int sourceCount = j1 > j0 ? 2 * (j1 - j0 - 1) + 1 : 0;
#pragma omp parallel num_threads(threads)
  {
    std::vector<T> full(sourceCount);
#pragma omp for schedule(static)
    for (int y = 0; y < rows; ++y) {
      const uint8_t* row = in + static_cast<std::size_t>(y) * cols;
      T* target = sums.get() + static_cast<std::size_t>(y) * newCols;
      for (int j = 0; j < j0; ++j) target[j] = static_cast<T>(halveColumnsAt(in, cols, y, j, k.data(), n, a));
      rowFilter(full.data(), row + firstSource, k, sourceCount);
      for (int j = j0; j < j1; ++j) target[j] = full[2 * (j - j0)];
      for (int j = std::max(j1, j0); j < newCols; ++j) {
        target[j] = static_cast<T>(halveColumnsAt(in, cols, y, j, k.data(), n, a));
      }
    }
  }
  const float divisor = static_cast<float>(S * S);
#pragma omp parallel num_threads(threads)
  {
    std::vector<T> acc(newCols);
#pragma omp for schedule(static)
    for (int i = 0; i < newRows; ++i) {
      std::fill(acc.begin(), acc.end(), 0);
      const int r0 = firstTap(i, n, a);
      for (int t = 0; t < n; ++t) {
        weightedSum<T>(acc.data(), sums.get() + static_cast<std::size_t>(clampIndex(r0 + t, rows)) * newCols,
                       static_cast<T>(k[t]), newCols);
      }
      normaliseRow<T>(out + static_cast<std::size_t>(i) * newCols, acc.data(), divisor, newCols);
    }
  }
}

}  // namespace

namespace {

// Interior rows of the soft rank with a ramp whose step 1 / (2 delta) is exact: each neighbour adds
// clamp(c + delta - v, 0, 2 delta) steps of it, summed in integers, so the result equals the sum
// of the terms in double. Columns within r of a border take the mirrored path.
void softRankRow(const uint8_t* in, uint8_t* out, int rows, int cols, int y, int r, double scale, int delta) {
  const int twoDelta = 2 * delta;
  const double step = 1.0 / twoDelta;
  std::vector<int32_t> acc(cols, 0);
  const int x0 = r, x1 = cols - r;
  for (int dy = -r; dy <= r; ++dy) {
    const uint8_t* row = in + static_cast<std::size_t>(y + dy) * cols;
    const uint8_t* centre = in + static_cast<std::size_t>(y) * cols;
    for (int dx = -r; dx <= r; ++dx) {
      if (dx == 0 && dy == 0) continue;
      for (int x = x0; x < x1; ++x) {
        const int v = centre[x] + delta - row[x + dx];
        acc[x] += v < 0 ? 0 : (v > twoDelta ? twoDelta : v);
      }
    }
  }
  for (int x = x0; x < x1; ++x) out[x] = static_cast<uint8_t>(static_cast<int>(acc[x] * step * scale));
  for (int x = 0; x < std::min(x0, cols); ++x) out[x] = softRankAt<false>(in, rows, cols, y, x, r, scale, delta);
  for (int x = std::max(x1, x0); x < cols; ++x) out[x] = softRankAt<false>(in, rows, cols, y, x, r, scale, delta);
}

}  // namespace

void softRankFilter(int threads, const uint8_t* input, uint8_t* output, int rows, int cols, int w, uint8_t delta) {
  const int r = (w - 1) / 2;
  const double scale = rankScale(w);
  std::fill(output, output + static_cast<std::size_t>(rows) * cols, 0);
  const int twoDelta = 2 * delta;
  const bool exactSteps = delta > 0 && (twoDelta & (twoDelta - 1)) == 0;
#pragma omp parallel for schedule(static) num_threads(threads)
  for (int y = 0; y < rows; ++y) {
    uint8_t* out = output + static_cast<std::size_t>(y) * cols;
    if (exactSteps && y >= r && y < rows - r && 2 * r < cols) {
      softRankRow(input, out, rows, cols, y, r, scale, delta);
    } else {
      for (int x = 0; x < cols; ++x) out[x] = softRankAt<false>(input, rows, cols, y, x, r, scale, delta);
    }
  }
}

template <InterpAnchor A>
void downscaleImageByTwo(int threads, const uint8_t* in, uint8_t* out, int rows, int cols,
                         const std::vector<int>& kernel) {
  int S = 0;
  const std::vector<int32_t> k = checkedHalvingKernel(A, kernel, S);
  const bool nonNegative = std::all_of(k.begin(), k.end(), [](int32_t w) { return w >= 0; });
  if (nonNegative && 255LL * S * S <= 65535) {
    halve<uint16_t>(threads, in, out, rows, cols, k, S, anchorOffsetOf(A));
  } else {
    halve<int32_t>(threads, in, out, rows, cols, k, S, anchorOffsetOf(A));
  }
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
  runPyramidSteps(initialHalvings, levelCount, halve, append);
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
