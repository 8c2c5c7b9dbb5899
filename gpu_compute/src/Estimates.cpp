#include "Estimates.h"

namespace processing::estimate {
namespace {

using u64 = std::uint64_t;

double toMiB(u64 bytes) { return static_cast<double>(bytes) * (1.0 / 1048576.0) + kReserveMiB; }
u64 halfUp(u64 x) { return (x + 1) >> 1; }

} // namespace

u64 nextPowerOfTwo(u64 w)
{
    u64 v = w - 1; // wraps for 0, and filling the bits then wraps back to 0
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    v |= v >> 32;
    return v + 1;
}

double euclideanDistance(std::size_t q, std::size_t t, std::size_t d) { return toMiB(u64(q) * (d + 12) + u64(t) * d); }
double hammingDistance(std::size_t q, std::size_t t, std::size_t d) { return toMiB(u64(d) * (q + t) + 12 * u64(q)); }
double gaussianFilter(std::size_t h, std::size_t w) { return toMiB(8 * u64(h) * nextPowerOfTwo(w)); }
double gradient(std::size_t h, std::size_t w) { return toMiB(12 * u64(h) * nextPowerOfTwo(w)); }
double gradientPyramid(std::size_t h, std::size_t w) { return toMiB(20 * u64(h) * nextPowerOfTwo(w)); }
double rankFilter(std::size_t h, std::size_t w) { return toMiB(2 * u64(h) * nextPowerOfTwo(w)); }

double pyrDownImage(std::size_t h, std::size_t w)
{
    return toMiB(u64(h) * nextPowerOfTwo(w) + (u64(h) + halfUp(h)) * halfUp(w));
}

double pyrDownImageRGB(std::size_t h, std::size_t w)
{
    return toMiB(4 * (u64(h) * nextPowerOfTwo(w) + (u64(h) + halfUp(h)) * halfUp(w)));
}

double initPhoto(std::size_t h, std::size_t w, int firstLevel)
{
    const u64 n = nextPowerOfTwo(w);
    if (firstLevel != 0) return toMiB(u64(h) * (n + ((n + 1) >> 1)));
    return toMiB(2 * u64(h) * n);
}

double detectLdah(std::size_t h, std::size_t w)
{
    // Deliberately decimal: per million pixels of padded image, 48 MiB.
    return static_cast<double>(u64(h) * nextPowerOfTwo(w)) / 1000000.0 * 48.0 + kReserveMiB;
}

std::size_t maximumKeypointsLdah(std::size_t h, std::size_t w)
{
    // The detector keeps a 5-pixel border; a smaller image has no room for any keypoint (the
    // plain unsigned formula would wrap to an enormous capacity).
    if (h < 6 || w < 6) return 0;
    return static_cast<std::size_t>((u64(h - 5) * u64(w - 5)) >> 4);
}

} // namespace processing::estimate
