#include "zonation/ZonationTypes.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int kMinBins = 0;
constexpr int kMaxBins = 1000000;
} // namespace

int ZonationSettings::resetHistogram()
{
    // One bin per 0.001, computed in float and truncated. Clamped: a huge range would allocate
    // billions of bins (or overflow the int), and a minimum above the maximum would ask for a
    // negative size and throw out of the zoning.
    const float wanted = (valueMax - valueMin) * 1000.0f;
    int bins = kMinBins;
    if (!std::isnan(wanted))
        bins = static_cast<int>(std::clamp(wanted, static_cast<float>(kMinBins), static_cast<float>(kMaxBins)));
    histogram.min = static_cast<double>(valueMin) - 0.0001;
    histogram.max = static_cast<double>(valueMax) + 0.0001;
    histogram.buckets.resize(static_cast<std::size_t>(bins), 0);
    return bins;
}

void ZonationSettings::addToHistogram(double x, int binCount)
{
    const float width = valueMax - valueMin;
    const double index =
        std::round(static_cast<double>(binCount - 1) * (x - static_cast<double>(valueMin)) / static_cast<double>(width));
    if (!(index >= 0.0) || index >= static_cast<double>(histogram.buckets.size()))
        return;
    ++histogram.buckets[static_cast<std::size_t>(index)];
}
