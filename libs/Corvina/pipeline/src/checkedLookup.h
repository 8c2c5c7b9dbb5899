#pragma once

#include <stdexcept>

namespace corv::pipeline {

// The value of a key whose absence is a fault of the caller, with the texts the processing logs
// know: "invalid unordered_map<K, T> key" for hash maps, "invalid map<K, T> key" for ordered maps.
template <class Map, class Key>
auto& checkedAt(Map& map, const Key& key)
{
    const auto found = map.find(key);
    if (found == map.end())
        throw std::out_of_range(requires { typename Map::hasher; } ? "invalid unordered_map<K, T> key"
                                                                   : "invalid map<K, T> key");
    return found->second;
}

} // namespace corv::pipeline
