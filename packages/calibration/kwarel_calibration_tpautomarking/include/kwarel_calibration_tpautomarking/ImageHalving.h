#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace kwarel::tpautomarking {

// Centered: odd kernel, middle tap on source pixel 2m (default {1, 2, 1}).
// TopLeft: even kernel, middle taps on 2m and 2m + 1 (default {1, 1}).
enum class KernelAnchor { Centered, TopLeft };

// ((rows + 1) / 2, (cols + 1) / 2).
std::pair<int32_t, int32_t> halfSize(int32_t rows, int32_t cols);

// Separable smoothing evaluated at every second pixel of one 8-bit plane, borders replicated,
// integer arithmetic, one rounding per output value. dst holds at least halfSize values.
// An empty kernel means the anchor's default. threads >= 1.
void halveImage(KernelAnchor anchor, const uint8_t* src, uint8_t* dst, int32_t rows, int32_t cols,
                const std::vector<int32_t>& kernel, int threads);

}  // namespace kwarel::tpautomarking
