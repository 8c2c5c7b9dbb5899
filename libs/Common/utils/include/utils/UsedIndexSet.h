#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace corv::utils {

// Sorted indices already drawn, for sampling without repetition.
class UsedIndexSet {
public:
    // A capacity above 2^61 - 1 throws std::length_error "vector too long".
    explicit UsedIndexSet(std::size_t capacity = 0);
    // Inserted after equal values, keeping the order.
    void insert(std::uint64_t index);
    // The k-th (from 0) non-negative integer that is not in the set.
    std::uint64_t nthUnusedIndex(std::uint64_t k) const;
    std::size_t size() const { return indices_.size(); }

private:
    std::vector<std::uint64_t> indices_;
};

} // namespace corv::utils
