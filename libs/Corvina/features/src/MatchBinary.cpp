#include "features/BinaryFeatures.h"

#include <algorithm>

namespace corv::features {

namespace {

using DistanceFn = unsigned (*)(const std::uint64_t*, const std::uint64_t*);

unsigned hammingPortable(const std::uint64_t* a, const std::uint64_t* b)
{
    unsigned d = 0;
    for (int k = 0; k < 6; ++k) {
        std::uint64_t v = a[k] ^ b[k];
        v = v - ((v >> 1) & 0x5555555555555555ull);
        v = (v & 0x3333333333333333ull) + ((v >> 2) & 0x3333333333333333ull);
        v = (v + (v >> 4)) & 0x0f0f0f0f0f0f0f0full;
        d += static_cast<unsigned>((v * 0x0101010101010101ull) >> 56);
    }
    return d;
}

__attribute__((target("popcnt"))) unsigned hammingPopcnt(const std::uint64_t* a, const std::uint64_t* b)
{
    unsigned d = 0;
    for (int k = 0; k < 6; ++k)
        d += static_cast<unsigned>(__builtin_popcountll(a[k] ^ b[k]));
    return d;
}

DistanceFn chooseDistance()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("popcnt") ? &hammingPopcnt : &hammingPortable;
}

} // namespace

std::vector<BinaryFeatureMatch> matchBinaryFeatures(const std::vector<BinaryFeature>& first,
                                                    const std::vector<BinaryFeature>& second, double ratio)
{
    std::vector<BinaryFeatureMatch> matches;
    if (second.size() < 2)
        return matches;
    static const DistanceFn distance = chooseDistance();
    for (std::size_t i = 0; i < first.size(); ++i) {
        unsigned best = 385;
        unsigned secondBest = 385;
        std::int64_t bestIndex = -1;
        std::int64_t secondIndex = -1;
        const std::uint64_t* a = first[i].descriptor.data();
        for (std::size_t j = 0; j < second.size(); ++j) {
            const unsigned d = distance(a, second[j].descriptor.data());
            if (d < secondBest) {
                if (d <= best) {
                    secondBest = best;
                    secondIndex = bestIndex;
                    best = d;
                    bestIndex = static_cast<std::int64_t>(j);
                } else {
                    secondBest = d;
                    secondIndex = static_cast<std::int64_t>(j);
                }
            }
        }
        if (bestIndex >= 0 && secondIndex >= 0 && static_cast<double>(secondBest) * ratio >= static_cast<double>(best))
            matches.push_back({static_cast<std::int64_t>(i), bestIndex, static_cast<double>(best) / 384.0});
    }
    std::sort(matches.begin(), matches.end(),
              [](const BinaryFeatureMatch& a, const BinaryFeatureMatch& b) { return a.distance < b.distance; });
    return matches;
}

} // namespace corv::features
