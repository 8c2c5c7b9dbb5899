#pragma once

// The split of a list by a sorted list of its positions, shared by the calibration steps and the
// incremental calibration.

#include <algorithm>
#include <cstdint>
#include <vector>

namespace kwarel::calibration {

// Elements at the positions go to selected, the others to rest; both keep the source order. The
// positions must be ascending, without repeats and below the source's length.
inline void splitByIndices(const std::vector<uint64_t>& source, const std::vector<uint64_t>& positions,
                           std::vector<uint64_t>& selected, std::vector<uint64_t>& rest) {
  selected.clear();
  rest.clear();
  selected.reserve(positions.size());
  rest.reserve(source.size() - std::min(source.size(), positions.size()));
  std::size_t next = 0;
  for (std::size_t k = 0; k < source.size(); ++k) {
    if (next < positions.size() && positions[next] == k) {
      selected.push_back(source[k]);
      ++next;
    } else {
      rest.push_back(source[k]);
    }
  }
}

}  // namespace kwarel::calibration
