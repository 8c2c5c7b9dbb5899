#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace corv::stitching {

// Whether list a of GSDs is smaller than b: at the first differing position the smaller value
// wins (a NaN there: not smaller), else the shorter list.
inline bool smallerGsdList(const std::vector<double>& a, const std::vector<double>& b)
{
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t k = 0; k < n; ++k) {
        if (std::isnan(a[k]) || std::isnan(b[k]))
            return false;
        if (a[k] != b[k])
            return a[k] < b[k];
    }
    return a.size() < b.size();
}

} // namespace corv::stitching
