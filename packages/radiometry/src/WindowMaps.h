#pragma once

#include "radiometry/Correction.h"

#include <algorithm>

namespace kwarel::radiometry::optical::detail {

// Applies op(pixel, mapValue) over a window, with `fallback` where the full-image map does not
// reach the window (a map cut to whole pattern repetitions can be smaller than the image).
template <typename Op>
void forWindowOfMap(Matrix<float>& band, const Matrix<float>& map, WindowOrigin origin, float fallback, Op op)
{
    const Eigen::Index rows = band.rows();
    const Eigen::Index cols = band.cols();
    for (Eigen::Index r = 0; r < rows; ++r) {
        const Eigen::Index mapRow = origin.y + r;
        float* out = band.data() + r * cols;
        const bool rowInside = mapRow >= 0 && mapRow < map.rows();
        const Eigen::Index firstInside = rowInside ? std::clamp<Eigen::Index>(-origin.x, 0, cols) : cols;
        const Eigen::Index endInside = rowInside ? std::clamp<Eigen::Index>(map.cols() - origin.x, firstInside, cols) : cols;
        for (Eigen::Index c = 0; c < firstInside; ++c) out[c] = op(out[c], fallback);
        if (firstInside < endInside) {
            const float* in = map.data() + mapRow * map.cols() + origin.x;
            for (Eigen::Index c = firstInside; c < endInside; ++c) out[c] = op(out[c], in[c]);
        }
        for (Eigen::Index c = endInside; c < cols; ++c) out[c] = op(out[c], fallback);
    }
}

} // namespace kwarel::radiometry::optical::detail
