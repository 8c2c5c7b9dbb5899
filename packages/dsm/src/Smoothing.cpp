#include "kwarel_dsm/Smoothing.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "kwarel_dsm/ParallelFor.h"
#include "kwarel_dsm/Progress.h"
#include "kwarel_dsm/Utilities.h"
#include "kwarel_model/UserInterruption.h"

namespace kwarel::dsm {

namespace {

bool isVoid(float v, float noData) { return v == noData || std::isnan(v); }

// Running no-data-aware mean along every row of `in` into `out` (same size).
void rowMeans(const Raster& in, Raster& out, int32_t radius, float noData, int threads) {
  const int64_t cols = in.cols();
  parallelFor(0, static_cast<int32_t>(in.rows()), threads, [&](int64_t row) {
    const float* src = in.data() + row * cols;
    float* dst = out.data() + row * cols;
    float sum = 0.0f;
    int64_t count = 0;
    int64_t lo = 0, hi = -1;  // current window [lo, hi]
    for (int64_t k = 0; k < cols; ++k) {
      const int64_t newLo = std::max<int64_t>(0, k - radius), newHi = std::min<int64_t>(k + radius, cols - 1);
      for (; lo < newLo; ++lo)
        if (lo <= hi && !isVoid(src[lo], noData)) {
          sum -= src[lo];
          --count;
        }
      for (; hi < newHi; ++hi)
        if (!isVoid(src[hi + 1], noData)) {
          sum += src[hi + 1];
          ++count;
        }
      dst[k] = count > 0 ? sum / static_cast<float>(count) : noData;
    }
  });
}

// No-data-aware box mean over a (2 radius + 1)^2 window, separable; `scratch` holds the row pass.
Raster meanFilter(const Raster& grid, int32_t radius, float noData, int threadCount, Raster& scratch) {
  scratch.resize(grid.rows(), grid.cols());
  rowMeans(grid, scratch, radius, noData, threadCount);
  // Column pass: the same row pass over the transposed grid, transposed back.
  scratch.transposeInPlace();
  Raster out(grid.cols(), grid.rows());
  rowMeans(scratch, out, radius, noData, threadCount);
  out.transposeInPlace();
  return out;
}

// The square of every valid cell; void cells hold the no-data value.
Raster squaredGrid(const Raster& grid, float noData, int threads) {
  Raster out(grid.rows(), grid.cols());
  parallelFor(int64_t{0}, static_cast<int64_t>(grid.size()), threads, [&](int64_t i) {
    const float v = grid.data()[i];
    out.data()[i] = isVoid(v, noData) ? noData : v * v;
  });
  return out;
}

// Every second cell of every second row, void values as they are.
Raster downsampleByTwo(const Raster& grid, int32_t H, int32_t W, int threads) {
  Raster coarse(H, W);
  parallelFor(0, H, threads, [&](int64_t i) {
    for (int32_t j = 0; j < W; ++j) coarse(i, j) = grid(2 * i, 2 * j);
  });
  return coarse;
}

// Median of the valid coarse cells closer than m + 1 to each cell; thread 0 reports the progress
// of the task "Median filter".
// Refuses a coarse radius below 1 and an empty coarse grid before it resolves its own thread count.
Raster coarseMedianFilter(const Raster& coarse, int32_t m, float noData, uint64_t threadCount, model::LogFunction log,
                          model::ProgressFunction progress, CancelFunction cancel) {
  const auto H = static_cast<int32_t>(coarse.rows());
  const auto W = static_cast<int32_t>(coarse.cols());
  model::ProgressTask task("Median filter");
  if (m < 1) throw std::invalid_argument("medianSmoothing : invalid radius parameter value");
  if (H < 1 || W < 1) throw std::invalid_argument("medianSmoothing : invalid empty data");
  const int threads = static_cast<int>(selectThreadCount(threadCount, log));
  Raster filtered = Raster::Constant(H, W, noData);
  const auto every = std::max<uint64_t>(1, static_cast<uint64_t>(H * 0.1 / threads));
  uint64_t counter = 0;
  const int32_t reach = (m + 1) * (m + 1);
  parallelFor<Schedule::Dynamic, 32>(
      0, H, threads,
      [&](int64_t r) {
        std::vector<float> values;
        for (int32_t c = 0; c < W; ++c) {
          values.clear();
          for (int64_t i = std::max<int64_t>(0, r - m); i <= std::min<int64_t>(r + m, H - 1); ++i)
            for (int32_t j = std::max(0, c - m); j <= std::min(c + m, W - 1); ++j) {
              const int64_t dr = r - i, dc = c - j;
              const float v = coarse(i, j);
              if (dr * dr + dc * dc < reach && !isVoid(v, noData)) values.push_back(v);
            }
          if (!values.empty()) filtered(r, c) = computeMedian(values);
        }
        if (omp_get_thread_num() == 0 && ++counter % every == 0) {
          // Thread 0's share scaled to the whole team: the task advances by what that adds.
          const double share = std::min(1.0, static_cast<double>(threads) * static_cast<double>(counter) / H);
          advanceTask(task, std::max(0.0, share - task.current()), log, cancel, progress);
        }
      });
  finishTask(task, log, cancel, progress, model::LogLevel::Debug);
  return filtered;
}

// Each output cell: the median of the valid coarse cells around its position and of its own value.
Raster upsampleByMedian(const Raster& grid, const Raster& coarse, float noData, int threads) {
  const int64_t H = coarse.rows(), W = coarse.cols();
  Raster out = Raster::Constant(grid.rows(), grid.cols(), noData);
  parallelFor(0, static_cast<int32_t>(grid.rows()), threads, [&](int64_t a) {
    std::vector<float> values;
    const auto ca = static_cast<int64_t>((a + 1) / 2);  // ceil(a / 2)
    for (int64_t b = 0; b < grid.cols(); ++b) {
      values.clear();
      const int64_t cb = (b + 1) / 2;
      for (int64_t i = std::max<int64_t>(ca - 1, 0); i <= std::min<int64_t>(ca, H - 1); ++i)
        for (int64_t j = std::max<int64_t>(cb - 1, 0); j <= std::min<int64_t>(cb, W - 1); ++j)
          if (!isVoid(coarse(i, j), noData)) values.push_back(coarse(i, j));
      if (!isVoid(grid(a, b), noData)) values.push_back(grid(a, b));
      if (!values.empty()) out(a, b) = computeMedian(values);
    }
  });
  return out;
}

}  // namespace

float computeMedian(std::vector<float>& values) {
  if (values.empty()) throw std::logic_error("empty container");
  const auto mid = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), mid, values.end());
  return *mid;
}

Raster guidedFilter(uint64_t threadCount, const Raster& grid, float epsilon, int32_t radius, float noData,
                    model::LogFunction log) {
  if (radius < 1) throw std::invalid_argument("guidedFilter : invalid radius parameter value");
  if (epsilon <= 0.0f) throw std::invalid_argument("guidedFilter : invalid epsilon parameter value");
  if (static_cast<int32_t>(grid.rows()) < 1 || static_cast<int32_t>(grid.cols()) < 1)
    throw std::invalid_argument("guidedFilter : invalid empty data");
  const int n = static_cast<int>(selectThreadCount(threadCount, log));
  const int64_t cells = grid.size();
  // Heights are taken relative to their mean valid height (in double): without it, at real heights
  // (hundreds of metres) mS - mI^2 cancels to rounding noise in single precision and the user's
  // surface model comes out with heights wrong by up to 12 cm.
  double total = 0.0;
  int64_t valid = 0;
  for (int64_t i = 0; i < cells; ++i)
    if (!isVoid(grid.data()[i], noData)) {
      total += grid.data()[i];
      ++valid;
    }
  if (valid == 0) return Raster::Constant(grid.rows(), grid.cols(), noData);
  const auto base = static_cast<float>(total / static_cast<double>(valid));

  // Cell-wise steps: one loop index per cell.
  const auto perCell = [&](auto&& cell) { parallelFor(int64_t{0}, cells, n, [&](int64_t i) { cell(i); }); };
  Raster I(grid.rows(), grid.cols());
  perCell([&](int64_t i) {
    const float v = grid.data()[i];
    I.data()[i] = isVoid(v, noData) ? noData : v - base;
  });
  const Raster S = squaredGrid(I, noData, n);
  Raster scratch;
  const Raster mI = meanFilter(I, radius, noData, n, scratch);
  const Raster mS = meanFilter(S, radius, noData, n, scratch);
  Raster A(grid.rows(), grid.cols()), B(grid.rows(), grid.cols());
  perCell([&](int64_t i) {
    const float m = mI.data()[i];
    if (isVoid(m, noData)) {
      A.data()[i] = B.data()[i] = noData;
      return;
    }
    float v = mS.data()[i] - m * m;
    if (!(v > 0.0f)) v = 0.0f;
    const float a = v / (v + epsilon);
    A.data()[i] = a;
    B.data()[i] = m - a * m;
  });
  const Raster mA = meanFilter(A, radius, noData, n, scratch);
  const Raster mB = meanFilter(B, radius, noData, n, scratch);
  Raster out(grid.rows(), grid.cols());
  perCell([&](int64_t i) {
    const bool voidCell = isVoid(mA.data()[i], noData) || isVoid(grid.data()[i], noData);
    out.data()[i] = voidCell ? noData : mA.data()[i] * I.data()[i] + mB.data()[i] + base;
  });
  return out;
}

Raster medianSmoothing(uint64_t threadCount, const Raster& grid, int32_t radius, float noData,
                       model::LogFunction log, model::ProgressFunction progress, CancelFunction cancel) {
  const int n = static_cast<int>(selectThreadCount(threadCount, log));
  const auto m = static_cast<int32_t>(std::ceil(static_cast<float>(radius) * 0.5f));
  const auto H = static_cast<int32_t>(std::ceil(static_cast<float>(grid.rows()) * 0.5f));
  const auto W = static_cast<int32_t>(std::ceil(static_cast<float>(grid.cols()) * 0.5f));
  const Raster coarse = downsampleByTwo(grid, H, W, n);
  const Raster filtered = coarseMedianFilter(coarse, m, noData, threadCount, log, progress, cancel);
  return upsampleByMedian(grid, filtered, noData, n);
}

}  // namespace kwarel::dsm
