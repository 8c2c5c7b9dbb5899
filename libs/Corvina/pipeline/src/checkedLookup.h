#pragma once

#include <map>
#include <stdexcept>
#include <unordered_map>

namespace corv::pipeline {

// Lookups whose missing key is a fault of the caller, with the texts the processing logs know.
template <class K, class T, class... Rest>
T& checkedAt(std::unordered_map<K, T, Rest...>& map, const K& key)
{
    const auto found = map.find(key);
    if (found == map.end())
        throw std::out_of_range("invalid unordered_map<K, T> key");
    return found->second;
}
template <class K, class T, class... Rest>
const T& checkedAt(const std::unordered_map<K, T, Rest...>& map, const K& key)
{
    const auto found = map.find(key);
    if (found == map.end())
        throw std::out_of_range("invalid unordered_map<K, T> key");
    return found->second;
}
template <class K, class T, class... Rest>
T& checkedAt(std::map<K, T, Rest...>& map, const K& key)
{
    const auto found = map.find(key);
    if (found == map.end())
        throw std::out_of_range("invalid map<K, T> key");
    return found->second;
}
template <class K, class T, class... Rest>
const T& checkedAt(const std::map<K, T, Rest...>& map, const K& key)
{
    const auto found = map.find(key);
    if (found == map.end())
        throw std::out_of_range("invalid map<K, T> key");
    return found->second;
}

} // namespace corv::pipeline
