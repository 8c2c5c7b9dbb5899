#pragma once

#include <boost/container/small_vector.hpp>

#include <cstddef>

namespace kwarel::densify {

// The elements a small list holds before it moves to the heap, as an empty list's capacity()
// reports it. The library rounds the declared count to the list's alignment (Boost 1.74:
// <uint16_t, 10> and <uint8_t, 10> keep only 8), so the declared count is no promise.
template <typename List>
inline constexpr std::size_t inlineRoom = (sizeof(List) - List::s_start) / sizeof(typename List::value_type);

}  // namespace kwarel::densify
