/*
 * Places dotted boundary lines over a colour legend. A paint call collects the image and user
 * ranges and the histogram, turns them into boundary values for the current mode, then maps each
 * value to a horizontal position and draws it. The value and position arithmetic lives in free
 * functions that touch no painter, while the item holds the mode, zone count and manual lines and
 * schedules a repaint when they are set to something new.
 */
#include "zonation/HistogramLegendItemWithRates.h"

#include "RateLines.h"

#include "kwimage/ColorMapData.h"
#include "kwimage/HistogramLegendData.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <limits>

namespace zonation {
namespace {

// The smallest positive normal double, not the most negative one, so the comparison with it
// amounts to a test for equality.
constexpr double kSmallestNormal = std::numeric_limits<double>::min();

// The cumulative distribution of the histogram over the user range (bins counted whole); empty
// when the histogram has no range.
std::vector<float> userRangeDistribution(const RateLineInput& input)
{
    // Clipping works in place, so it gets a copy and the caller's histogram stays whole.
    corv::image::Histogram<std::uint64_t> counts = input.histogram;
    // Written as a negation so that NaN limits are rejected too; std::clamp below needs its lower
    // bound not to exceed the upper.
    if (counts.buckets.empty() || !(counts.max > counts.min))
        return {};
    const std::pair<double, double> range{std::clamp(input.userMin, counts.min, counts.max),
                                          std::clamp(input.userMax, counts.min, counts.max)};
    corv::image::clipHistogram(range, true, counts);
    return corv::image::toCumulative(corv::image::toDensity(counts)).buckets;
}

} // namespace

std::vector<double> rateLineValues(const RateLineInput& input, BinGenerationMode mode, int ratesNumber,
                                   const QVariantList& customLines)
{
    std::vector<double> values;
    // An image with a single value yields no lines in any mode, manual included, which also keeps
    // rateLineX from dividing by zero.
    if (!std::isnan(input.imageMin) && !std::isnan(input.imageMax) &&
        std::fabs(input.imageMin - input.imageMax) <= kSmallestNormal)
        return values;
    const int n = ratesNumber;
    switch (mode) {
    case BinGenerationMode::LINEAR:
        if (n < 2)
            break;
        // n zones have n - 1 inner boundaries: a user range of 0 to 10 with n = 5 gives 2, 4, 6
        // and 8.
        for (int i = 1; i < n; ++i)
            values.push_back(input.userMin + i * std::fabs(input.userMax - input.userMin) / n);
        break;
    case BinGenerationMode::QUANTILE: {
        if (n < 2)
            break;
        const std::vector<float> cdf = userRangeDistribution(input);
        const auto bins = static_cast<int>(cdf.size());
        for (int i = 1; i < n; ++i) {
            const double q = static_cast<double>(i) / n;
            // With cdf {0.1, 0.3, 0.6, 1.0} and q = 0.5, j = 1 matches, and an image range of 0 to
            // 100 gives 25. A quantile that no pair brackets, such as q below cdf[1], adds no
            // line, so fewer than n - 1 may come back.
            for (int j = 1; j <= bins - 2; ++j)
                if (cdf[static_cast<std::size_t>(j)] <= q && q < cdf[static_cast<std::size_t>(j + 1)]) {
                    values.push_back(input.imageMin + j * (input.imageMax - input.imageMin) / bins);
                    break;
                }
        }
        break;
    }
    case BinGenerationMode::MANUAL:
        for (const QVariant& line : customLines) {
            bool ok = false;
            const double value = line.toDouble(&ok);
            // An entry that is not a number still yields a line, at 0.
            values.push_back(ok ? value : 0.0);
        }
        break;
    }
    return values;
}

double rateLineX(double value, double imageMin, double imageMax, double width)
{
    // For example, 25 in an image range of 0 to 100 on a width of 200 lands at 49.
    return std::fabs(value - imageMin) / (imageMax - imageMin) * width - 1.0;
}

} // namespace zonation

HistogramLegendItemWithRates::HistogramLegendItemWithRates(QQuickItem* parent) : HistogramLegendItem(parent)
{
    connect(this, &HistogramLegendItemWithRates::customLinesChanged, this, [this] { update(); });
    connect(this, &HistogramLegendItemWithRates::ratesNumberChanged, this, [this] { update(); });
}

void HistogramLegendItemWithRates::setRatesNumber(int value)
{
    if (m_ratesNumber == value)
        return;
    m_ratesNumber = value;
    emit ratesNumberChanged();
}

void HistogramLegendItemWithRates::setCustomLines(const QVariantList& value)
{
    if (m_customLines == value)
        return;
    m_customLines = value;
    emit customLinesChanged();
}

void HistogramLegendItemWithRates::setGenerationMode(zonation::BinGenerationMode value)
{
    // No equality check here: setting the same mode again still repaints and signals.
    m_generationMode = value;
    update();
    emit generationModeChanged();
}

void HistogramLegendItemWithRates::paintRateLines(QPainter* painter)
{
    const ColorMapData* colors = colorMapData();
    // The base paints the lines only over valid legend data; without a colour map there is no
    // scale to place them on, so nothing is drawn.
    if (!painter || !colors)
        return;
    zonation::RateLineInput input;
    input.imageMin = colors->imageMinValue();
    input.imageMax = colors->imageMaxValue();
    input.userMin = colors->userSetMinValue();
    input.userMax = colors->userSetMaxValue();
    // Only quantile mode reads the histogram; the other modes draw without legend data.
    if (const HistogramLegendData* legend = histogramLegendData())
        input.histogram = legend->histogram();
    // y grows downwards, so a negative top extends the lines up over the histogram above the
    // strip.
    const double top = showHistogram() ? -HistogramLegendProperties::kHistogramHeight : 0.0;
    for (double value : zonation::rateLineValues(input, m_generationMode, m_ratesNumber, m_customLines)) {
        const double x = zonation::rateLineX(value, input.imageMin, input.imageMax, width());
        painter->save();
        QPen pen(QBrush(legendColor()), 2, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin);
        painter->setPen(pen);
        painter->drawLine(QPointF(x, top), QPointF(x, HistogramLegendProperties::kStripHeight));
        painter->restore();
    }
}
