#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

namespace corv::stitching::detail {

// A computed value stored in the pixel type: integers truncate toward zero and clamp to their
// range (products and sums can leave it), NaN becomes 0; floats are stored as computed.
template <class T, class Acc>
T storeClamped(Acc value)
{
    if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(value);
    } else if constexpr (std::is_unsigned_v<T>) {
        // branch-free so that the pixel loops vectorise: NaN and negatives fail "> 0"
        const Acc positive = value > Acc(0) ? value : Acc(0);
        return static_cast<T>(std::min(positive, static_cast<Acc>(std::numeric_limits<T>::max())));
    } else {
        if (std::isnan(value))
            return T(0);
        if (value <= static_cast<Acc>(std::numeric_limits<T>::lowest()))
            return std::numeric_limits<T>::lowest();
        if (value >= static_cast<Acc>(std::numeric_limits<T>::max()))
            return std::numeric_limits<T>::max();
        return static_cast<T>(value);
    }
}

// A blended value: integers round halves away from zero first (two full weights can sum to 65536).
template <class T>
T storeRounded(float value)
{
    if constexpr (std::is_floating_point_v<T>)
        return static_cast<T>(value);
    else
        return storeClamped<T>(std::round(value));
}

} // namespace corv::stitching::detail
