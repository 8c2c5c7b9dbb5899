/*
 * Keeps used indices in one sorted vector and finds the k-th free index, counted from 0.
 */
#include "utils/UsedIndexSet.h"

#include <stdexcept>

#include <algorithm>

namespace corv::utils {

UsedIndexSet::UsedIndexSet(std::size_t capacity)
{
    constexpr std::size_t kMaxCapacity = (std::size_t(1) << 61) - 1;
    if (capacity > kMaxCapacity) throw std::length_error("vector too long");
    indices_.reserve(capacity);
}

void UsedIndexSet::insert(std::uint64_t index)
{
    indices_.insert(std::upper_bound(indices_.begin(), indices_.end(), index), index);
}

std::uint64_t UsedIndexSet::nthUnusedIndex(std::uint64_t k) const
{
    // a counts used indices up to k + a. With 0 and 2 used, k = 1 moves a through 0, 1, 2 and
    // returns 3.
    std::uint64_t a = 0;
    for (;;) {
        const auto n = static_cast<std::uint64_t>(
            std::upper_bound(indices_.begin(), indices_.end(), k + a) - indices_.begin());
        if (n == a) return k + n;
        a = n;
    }
}

} // namespace corv::utils
