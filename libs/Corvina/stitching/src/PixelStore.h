#pragma once

#include <cmath>
#include <limits>
#include <type_traits>

namespace corv::stitching::detail {

// A blended value stored in the pixel type: integers round halves away from zero and clamp to
// their range (two full weights can sum to 65536), NaN becomes 0; floats are stored as computed.
template <class T>
T storeRounded(float value)
{
    if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(value);
    } else {
        if (std::isnan(value))
            return T(0);
        const float rounded = std::round(value);
        if (rounded <= static_cast<float>(std::numeric_limits<T>::lowest()))
            return std::numeric_limits<T>::lowest();
        if (rounded >= static_cast<float>(std::numeric_limits<T>::max()))
            return std::numeric_limits<T>::max();
        return static_cast<T>(rounded);
    }
}

} // namespace corv::stitching::detail
