#pragma once

#include <map>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>

namespace corv::pipeline {

// Re-keys `source` through `keyMap`; keys keyMap does not know are dropped. Two source keys that
// land on one new key are refused ("changeDomain: key not unique"). The new map hashes with HashL,
// std::hash<L> unless given: changeDomain<RigCameraIdHash>(source, keyMap).
template <class HashL = void, class K, class L, class V, class HashK, class EqK, class AllocV, class AllocL>
auto changeDomain(const std::unordered_map<K, V, HashK, EqK, AllocV>& source,
                  const std::unordered_map<K, L, HashK, EqK, AllocL>& keyMap)
{
    using Hash = std::conditional_t<std::is_void_v<HashL>, std::hash<L>, HashL>;
    std::unordered_map<L, V, Hash> result;
    for (const auto& [key, value] : source) {
        const auto found = keyMap.find(key);
        if (found == keyMap.end())
            continue;
        if (!result.emplace(found->second, value).second)
            throw std::runtime_error("changeDomain: key not unique");
    }
    return result;
}

// The inverse of a one-to-one map; a repeated value is refused ("invertMap: not injective") with
// the pairs inserted before it left in `out`.
template <class A, class B, class CompareA, class CompareB, class AllocA, class AllocB>
void invertMap(const std::map<A, B, CompareA, AllocA>& source, std::map<B, A, CompareB, AllocB>& out)
{
    out.clear();
    for (const auto& [key, value] : source)
        if (!out.emplace(value, key).second)
            throw std::runtime_error("invertMap: not injective");
}

} // namespace corv::pipeline
