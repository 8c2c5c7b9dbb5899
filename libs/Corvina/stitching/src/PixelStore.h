#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

namespace corv::stitching::detail {

// A computed value stored in the pixel type: integers truncate toward zero and clamp to their
// range, NaN becomes 0; floats are stored as computed. Products and sums leave the range (two
// full blend weights sum to 65536, so two white 16-bit pixels blend to 65536), and converting a
// float outside the type's range is undefined: in practice 65536 stored as 16 bits is 0, a white
// pixel written black, and NaN stores whatever the conversion yields.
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

// A blended value: integers round halves away from zero first, then clamp as above (two full
// weights can sum to 65536, which would otherwise store a white pixel as 0).
template <class T>
T storeRounded(float value)
{
    if constexpr (std::is_floating_point_v<T>)
        return static_cast<T>(value);
    else
        return storeClamped<T>(std::round(value));
}

} // namespace corv::stitching::detail
