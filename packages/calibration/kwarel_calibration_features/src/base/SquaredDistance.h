#pragma once

namespace kwarel::calibration::detail {

// Squared Euclidean distance of two 128-float descriptors, summed in a fixed order (two
// interleaved 4-lane partial sums, added lane by lane, then the lanes in order) so that every
// matcher and the histogram agree to the last bit.
inline float squaredDistance128(const float* a, const float* b)
{
    float s0[4] = {0, 0, 0, 0};
    float s1[4] = {0, 0, 0, 0};
    for (int k = 0; k < 16; ++k) {
        for (int l = 0; l < 4; ++l) {
            const float d0 = a[8 * k + l] - b[8 * k + l];
            const float d1 = a[8 * k + 4 + l] - b[8 * k + 4 + l];
            s0[l] += d0 * d0;
            s1[l] += d1 * d1;
        }
    }
    float lanes[4];
    for (int l = 0; l < 4; ++l) lanes[l] = s0[l] + s1[l];
    return ((lanes[0] + lanes[1]) + lanes[2]) + lanes[3];
}

} // namespace kwarel::calibration::detail
