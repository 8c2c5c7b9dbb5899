/*
 * Computes single output pixels for halving 8-bit grey or packed colour images and for two rank
 * filters. Halving is split into a horizontal and a vertical function, each doubling one
 * coordinate and passing five samples to the binomial. Its taps reach two pixels past the edge, so
 * the sampler must accept coordinates outside the image.
 */
#pragma once

#include "kernels/Hd.h"

namespace processing::element {

// 1-4-6-4-1 binomial over five integer samples, truncated.
KWC_HD unsigned binomial5(unsigned m2, unsigned m1, unsigned c, unsigned p1, unsigned p2)
{
    // The weights add up to 16, so byte inputs give at most 4080 >> 4 = 255. Samples 10, 20, 30,
    // 40, 50 give 480 >> 4 = 30.
    return (m2 + 4u * (m1 + p1) + 6u * c + p2) >> 4;
}

template <typename Sampler>
KWC_HD std::uint8_t downscaleHorizontalGreyAt(const Sampler& src, int x, int y)
{
    const int c = 2 * x;
    return static_cast<std::uint8_t>(binomial5(src(c - 2, y), src(c - 1, y), src(c, y), src(c + 1, y), src(c + 2, y)));
}

template <typename Sampler>
KWC_HD std::uint8_t downscaleVerticalGreyAt(const Sampler& src, int x, int y)
{
    const int r = 2 * y;
    return static_cast<std::uint8_t>(binomial5(src(x, r - 2), src(x, r - 1), src(x, r), src(x, r + 1), src(x, r + 2)));
}

// Packed colour: bytes 0..2 filtered on their own, alpha forced to 255.
KWC_HD std::uint32_t binomial5Colour(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d, std::uint32_t e)
{
    std::uint32_t out = 0xFF000000u;
    // Stopping before shift 24 leaves the inputs' alpha unread.
    for (int shift = 0; shift < 24; shift += 8) {
        const unsigned v = binomial5((a >> shift) & 0xFFu, (b >> shift) & 0xFFu, (c >> shift) & 0xFFu,
                                     (d >> shift) & 0xFFu, (e >> shift) & 0xFFu);
        out |= (v & 0xFFu) << shift;
    }
    return out;
}

template <typename Sampler>
KWC_HD std::uint32_t downscaleHorizontalColourAt(const Sampler& src, int x, int y)
{
    const int c = 2 * x;
    return binomial5Colour(src(c - 2, y), src(c - 1, y), src(c, y), src(c + 1, y), src(c + 2, y));
}

template <typename Sampler>
KWC_HD std::uint32_t downscaleVerticalColourAt(const Sampler& src, int x, int y)
{
    const int r = 2 * y;
    return binomial5Colour(src(x, r - 2), src(x, r - 1), src(x, r), src(x, r + 1), src(x, r + 2));
}

// True when (x, y) has the full (2r + 1)^2 window inside the image; other pixels stay 0.
KWC_HD bool rankWindowInside(int x, int y, int rows, int cols, int r)
{
    return y >= r && y < rows - r && x >= r && x < cols - r;
}

// Number of window pixels strictly darker than the centre, low 8 bits kept.
template <typename Sampler>
KWC_HD std::uint8_t rankAt(const Sampler& src, int x, int y, int r)
{
    const int c = src(x, y);
    unsigned count = 0;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            if (static_cast<int>(src(x + dx, y + dy)) < c) ++count;
    // A window with r = 8 has 289 pixels, so a count can exceed a byte: 256 is stored as 0.
    return static_cast<std::uint8_t>(count & 0xFFu);
}

KWC_HD float softRankWeight(int t)
{
    // t is centre minus neighbour. A neighbour darker by 8 or more counts fully, one darker by 4
    // counts 0.75, and an equal one adds nothing, so a flat window sums to 0.
    if (t >= 8) return 1.0f;
    if (t >= 1) return 0.5f + static_cast<float>(t) / 16.0f;
    if (t == 0) return 0.0f;
    if (t >= -7) return static_cast<float>(-t) / 16.0f;
    return 0.0f;
}

template <typename Sampler>
KWC_HD std::uint8_t softRankAt(const Sampler& src, int x, int y, int r)
{
    const int c = src(x, y);
    float sum = 0.0f;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) sum += softRankWeight(c - static_cast<int>(src(x + dx, y + dy)));
    // Weights are multiples of 1/16, which float adds exactly at ordinary window sizes, so the
    // summation order does not affect the result. The fraction is then cut off.
    return static_cast<std::uint8_t>(static_cast<unsigned>(static_cast<int>(sum)) & 0xFFu);
}

} // namespace processing::element
