#pragma once

#include <algorithm>

namespace kwarel::calibration {

// Width of a block of right-hand sides that the COD strategies solve at once, for n columns:
// about 30000 values per row of the block, at least 4 columns.
inline int inversionBlockWidth(int columns) { return std::max(4, 30000 / std::max(1, columns)); }

}  // namespace kwarel::calibration
