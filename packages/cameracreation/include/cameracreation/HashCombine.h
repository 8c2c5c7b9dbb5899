#pragma once

#include <cstdint>
#include <string>

namespace kwarel::cameracreation {

// 64-bit hash-combine step of the camera, image and capture identifiers (stored values depend on it).
inline void hashCombine(uint64_t& seed, uint64_t k)
{
    constexpr uint64_t m = 0xc6a4a7935bd1e995ULL;
    k *= m;
    k ^= k >> 47;
    k *= m;
    seed ^= k;
    seed *= m;
    seed += 0xe6546b64ULL;
}

inline uint64_t combined(uint64_t seed, uint64_t k)
{
    hashCombine(seed, k);
    return seed;
}

// Text hash: every byte as a signed, sign-extended value.
inline uint64_t hashText(const std::string& text)
{
    uint64_t h = 0;
    for (const char c : text) hashCombine(h, static_cast<uint64_t>(static_cast<int64_t>(static_cast<signed char>(c))));
    return h;
}

} // namespace kwarel::cameracreation
