#pragma once

#include <cstdint>
#include <vector>

#include "kwarel_densify/Settings.h"

namespace kwarel::imageprocessing {

// The kernel of one halving: the anchor's default when empty ({1, 2, 1} Center, {1, 1} TopLeft),
// checked for parity (odd for Center, even for TopLeft) and for a non-zero weight sum, returned
// in `sum`.
std::vector<int32_t> checkedHalvingKernel(InterpAnchor anchor, const std::vector<int>& kernel, int& sum);

constexpr int anchorOffsetOf(InterpAnchor a) { return a == InterpAnchor::TopLeft ? 1 : 0; }

}  // namespace kwarel::imageprocessing
