// Host versions of the filter kernels, over the launch's index space: 8 x 8 thread blocks on a
// grid covering the image, one thread per output element, out-of-range threads returning.
#include "HalvingKernel.h"
#include "kwarel_patchscores/gpu/FilterArithmetic.h"
#include "kwarel_patchscores/gpu/ImageFilters.h"

namespace kwarel::imageprocessing::gpu::reference {

namespace {

// Blocks run row by row and threads row by row within a block, so elements are not visited in
// plain raster order; the callback must not depend on it.
template <typename F>
void launch8x8(int width, int height, F&& thread) {
  // Rounded up so that a partial block covers the remainder: width 10 gives 2 blocks, whose
  // threads 10 to 15 are dropped below. Width 0 gives no block.
  const int gridX = (width + 7) / 8, gridY = (height + 7) / 8;
  for (int by = 0; by < gridY; ++by)
    for (int bx = 0; bx < gridX; ++bx)
      for (int ty = 0; ty < 8; ++ty)
        for (int tx = 0; tx < 8; ++tx) {
          const int x = bx * 8 + tx, y = by * 8 + ty;
          if (x < width && y < height) thread(x, y);
        }
}

}  // namespace

void softRankFilter(const uint8_t* input, uint8_t* output, int rows, int cols, int w, uint8_t delta) {
  // The copy and the separate target let input and output be the same buffer.
  const std::vector<uint8_t> copy(input, input + static_cast<std::size_t>(rows) * cols);
  std::vector<uint8_t> target(copy.size(), 0);
  launch8x8(cols, rows, [&](int x, int y) {
    target[y * cols + x] = softRankAt<true>(copy.data(), rows, cols, y, x, (w - 1) / 2, rankScale(w), delta);
  });
  std::copy(target.begin(), target.end(), output);
}

// Writes straight into the output while later elements still read the input, so the two buffers
// must not overlap.
void rankFilter(const uint8_t* input, uint8_t* output, int rows, int cols, int w) {
  launch8x8(cols, rows, [&](int x, int y) {
    output[y * cols + x] = hardRankAt(input, rows, cols, y, x, (w - 1) / 2, rankScale(w));
  });
}

template <InterpAnchor A>
void downscaleImageByTwo(const uint8_t* in, int32_t* sums, uint8_t* out, int rows, int cols, const int32_t* kernel,
                         int n) {
  int S = 0;
  // Called for its checks and for S; it throws before anything is written.
  checkedHalvingKernel(A, std::vector<int>(kernel, kernel + n), S);
  const auto [newRows, newCols] = halvedImageSize(rows, cols);
  launch8x8(newCols, rows, [&](int x, int y) {
    // The first pass keeps all source rows and stores column by column, so `sums` needs newCols *
    // rows entries; the second pass reads the same layout.
    sums[x * rows + y] = halveColumnsAt(in, cols, y, x, kernel, n, anchorOffsetOf(A));
  });
  launch8x8(newCols, newRows, [&](int x, int y) {
    const int32_t value = halveRowsAt(sums, rows, y, x, kernel, n, S, anchorOffsetOf(A));
    // Negative weights can give a negative value, which the cast would wrap: -3 would become 253.
    out[y * newCols + x] = static_cast<uint8_t>(value < 0 ? 0 : value);
  });
}

template void downscaleImageByTwo<InterpAnchor::TopLeft>(const uint8_t*, int32_t*, uint8_t*, int, int,
                                                         const int32_t*, int);
template void downscaleImageByTwo<InterpAnchor::Center>(const uint8_t*, int32_t*, uint8_t*, int, int,
                                                        const int32_t*, int);

}  // namespace kwarel::imageprocessing::gpu::reference
