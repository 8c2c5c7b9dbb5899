#pragma once

// The drawing arithmetic of the rate legend, kept apart from its QML element so that it can be
// checked without painting.

#include "zonation/ZonationTypes.h"

#include "image/Histogram.h"

#include <QVariantList>

#include <vector>

namespace zonation {

// What the rate lines are drawn from: the colour map's image and user ranges and the legend's
// value histogram.
struct RateLineInput {
    double imageMin = 0.0;
    double imageMax = 0.0;
    double userMin = 0.0;
    double userMax = 0.0;
    corv::image::Histogram<std::uint64_t> histogram;
};

// The values at which the boundaries between the zones are drawn: equal steps of the user range,
// quantiles of the legend histogram within the user range, or the lines given by hand.
std::vector<double> rateLineValues(const RateLineInput& input, BinGenerationMode mode, int ratesNumber,
                                   const QVariantList& customLines);

// The horizontal position of a line over a legend `width` wide.
double rateLineX(double value, double imageMin, double imageMax, double width);

} // namespace zonation
