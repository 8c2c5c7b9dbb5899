/*
 * Finds, for each descriptor of the first list, its two nearest in the second by comparing it with
 * every one, then keeps the pairs that pass the ratio test. The descriptors are first copied into
 * plain arrays, and one of two scan functions, chosen once per process by what the processor
 * supports, fills a Nearest per descriptor. Both give the same distances and share the same scan,
 * so the choice affects speed only.
 */
#include "features/BinaryFeatures.h"

#include <algorithm>
#include <array>

namespace corv::features {

namespace {

using Descriptor = std::array<std::uint64_t, 6>;

struct Nearest {
    // One more than the largest possible distance of 384, so the first two candidates are always
    // taken.
    unsigned best = 385;
    unsigned secondBest = 385;
    std::int64_t bestIndex = -1;
    std::int64_t secondIndex = -1;
};

// The scan of one descriptor over the second list; the distance is inlined into each instance
// (an indirect call per pair costs more than the comparison itself).
template <class Distance>
inline __attribute__((always_inline)) Nearest scan(const Descriptor& a, const Descriptor* second, std::size_t count,
                                                   Distance distance)
{
    Nearest n;
    for (std::size_t j = 0; j < count; ++j) {
        const unsigned d = distance(a, second[j]);
        if (d < n.secondBest) {
            // On a tie the later index becomes the best and the earlier one the runner-up, so
            // distances 5, 5 end with index 1 best and index 0 second. A third 5 changes nothing,
            // as it is not below secondBest.
            if (d <= n.best) {
                n.secondBest = n.best;
                n.secondIndex = n.bestIndex;
                n.best = d;
                n.bestIndex = static_cast<std::int64_t>(j);
            } else {
                n.secondBest = d;
                n.secondIndex = static_cast<std::int64_t>(j);
            }
        }
    }
    return n;
}

using ScanFn = void (*)(const std::vector<Descriptor>&, const std::vector<Descriptor>&, std::vector<Nearest>&);

void scanPortable(const std::vector<Descriptor>& first, const std::vector<Descriptor>& second, std::vector<Nearest>& out)
{
    const auto distance = [](const Descriptor& a, const Descriptor& b) {
        unsigned d = 0;
        for (int k = 0; k < 6; ++k) {
            std::uint64_t v = a[k] ^ b[k];
            // Counts set bits in parallel, by pairs, then nibbles, then bytes; the multiplication
            // adds the eight byte counts into the top byte. A low byte of 0xFF goes through 0xAA
            // and 0x44 to 8.
            v = v - ((v >> 1) & 0x5555555555555555ull);
            v = (v & 0x3333333333333333ull) + ((v >> 2) & 0x3333333333333333ull);
            v = (v + (v >> 4)) & 0x0f0f0f0f0f0f0f0full;
            d += static_cast<unsigned>((v * 0x0101010101010101ull) >> 56);
        }
        return d;
    };
    for (std::size_t i = 0; i < first.size(); ++i)
        out[i] = scan(first[i], second.data(), second.size(), distance);
}

// May run only after the processor check in chooseScan. The lambda repeats the target attribute
// because it is a function of its own.
__attribute__((target("popcnt"))) void scanPopcnt(const std::vector<Descriptor>& first,
                                                  const std::vector<Descriptor>& second, std::vector<Nearest>& out)
{
    const auto distance = [](const Descriptor& a, const Descriptor& b) __attribute__((target("popcnt"))) {
        unsigned d = 0;
        for (int k = 0; k < 6; ++k)
            d += static_cast<unsigned>(__builtin_popcountll(a[k] ^ b[k]));
        return d;
    };
    for (std::size_t i = 0; i < first.size(); ++i)
        out[i] = scan(first[i], second.data(), second.size(), distance);
}

ScanFn chooseScan()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("popcnt") ? &scanPopcnt : &scanPortable;
}

std::vector<Descriptor> contiguous(const std::vector<BinaryFeature>& features)
{
    // Leaves out position, angle and the rest, so the scan walks 48 bytes per feature.
    std::vector<Descriptor> out(features.size());
    for (std::size_t i = 0; i < features.size(); ++i)
        out[i] = features[i].descriptor;
    return out;
}

} // namespace

std::vector<BinaryFeatureMatch> matchBinaryFeatures(const std::vector<BinaryFeature>& first,
                                                    const std::vector<BinaryFeature>& second, double ratio)
{
    std::vector<BinaryFeatureMatch> matches;
    if (second.size() < 2)
        return matches;
    static const ScanFn scanAll = chooseScan();
    std::vector<Nearest> nearest(first.size());
    // The scans write by index, so nearest must already have one entry per first descriptor.
    scanAll(contiguous(first), contiguous(second), nearest);
    for (std::size_t i = 0; i < first.size(); ++i) {
        const Nearest& n = nearest[i];
        // With ratio 0.8, best 30 and second 40 pass because 32 >= 30, while best 33 fails.
        // Matching runs one way, so several first features may share one second feature.
        if (n.bestIndex >= 0 && n.secondIndex >= 0 &&
            static_cast<double>(n.secondBest) * ratio >= static_cast<double>(n.best))
            matches.push_back({static_cast<std::int64_t>(i), n.bestIndex, static_cast<double>(n.best) / 384.0});
    }
    std::sort(matches.begin(), matches.end(),
              [](const BinaryFeatureMatch& a, const BinaryFeatureMatch& b) { return a.distance < b.distance; });
    return matches;
}

} // namespace corv::features
