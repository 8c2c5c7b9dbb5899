#pragma once

#include <map>
#include <stdexcept>
#include <unordered_map>

namespace corv::utils {

// Checked lookups of a key that must be present: std::out_of_range with the fixed texts "invalid
// map<K, T> key" and "invalid unordered_map<K, T> key" rather than the library's own.
template <typename K, typename T, typename... Rest>
const T& lookup(const std::unordered_map<K, T, Rest...>& map, const K& key)
{
    const auto it = map.find(key);
    if (it == map.end())
        throw std::out_of_range("invalid unordered_map<K, T> key");
    return it->second;
}

template <typename K, typename T, typename... Rest>
const T& lookup(const std::map<K, T, Rest...>& map, const K& key)
{
    const auto it = map.find(key);
    if (it == map.end())
        throw std::out_of_range("invalid map<K, T> key");
    return it->second;
}

} // namespace corv::utils
