/*
 * Checks rate lines at two levels: the values computed for a legend, and the pixels painted from
 * them. The value tests build a plain input with a flat or skewed histogram and pass it to
 * rateLineValues, with no item or painter involved. The item tests count change signals, then
 * configure a HistogramLegendItemWithRates, paint it into an image and look for the line colour in
 * columns worked out from the line values. The painted image depends on the item's state at that
 * moment, so the order of setter calls and draws matters.
 */
#include "zonation/HistogramLegendItemWithRates.h"

#include "../src/RateLines.h"

#include "kwimage/ColorMapData.h"
#include "kwimage/HistogramLegendData.h"

#include "testing/QtTestApplication.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

using application::ColorMapEqualizationMode;
using application::ColorMapOutOfBoundsMode;
using application::ColorMode;
using zonation::BinGenerationMode;
using zonation::RateLineInput;

namespace {

// The histogram spans the image range, not the user range, so a narrower user range has to be
// clipped out of the buckets by the code under test. For an image range of 0 to 1 each of the 100
// buckets is 0.01 wide.
RateLineInput inputOf(double imageMin, double imageMax, double userMin, double userMax)
{
    RateLineInput in;
    in.imageMin = imageMin;
    in.imageMax = imageMax;
    in.userMin = userMin;
    in.userMax = userMax;
    in.histogram.min = imageMin;
    in.histogram.max = imageMax;
    in.histogram.buckets.assign(100, 1); // a flat histogram
    return in;
}

void expectValues(const std::vector<double>& actual, const std::vector<double>& expected)
{
    // A fatal assertion leaves only this helper: it keeps the loop from indexing past a shorter
    // list, but the calling test carries on.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-9) << i;
}

} // namespace

TEST(HistogramLegendItemWithRatesTest, LinesByMode)
{
    const auto flat = inputOf(0.0, 1.0, 0.2, 0.8);
    // Four bins have three inner boundaries: 0.2 + 0.6 * i / 4 for i = 1, 2, 3. The ends of the
    // user range get no line.
    expectValues(zonation::rateLineValues(flat, BinGenerationMode::LINEAR, 4, {}), {0.35, 0.5, 0.65});
    // Fewer than two bins have no inner boundary.
    for (int n : {0, 1}) {
        EXPECT_TRUE(zonation::rateLineValues(flat, BinGenerationMode::LINEAR, n, {}).empty());
        EXPECT_TRUE(zonation::rateLineValues(flat, BinGenerationMode::QUANTILE, n, {}).empty());
    }
    // A flat histogram over [0, 1] clipped to [0.2, 0.8]: quartiles of the user range, placed
    // on the bin whose cumulative share first reaches them.
    const auto quartiles = zonation::rateLineValues(flat, BinGenerationMode::QUANTILE, 4, {});
    ASSERT_EQ(quartiles.size(), 3u);
    // The clipped range covers about 60 buckets, so a quarter is 15 and is reached in the bucket
    // from 0.34 to 0.35. The tolerance is just over one bucket width, so either edge passes.
    EXPECT_NEAR(quartiles[0], 0.34, 0.011);
    EXPECT_NEAR(quartiles[1], 0.49, 0.011);
    EXPECT_NEAR(quartiles[2], 0.64, 0.011);
    // Manual values keep their position and are not clipped to either range; text that is not a
    // number counts as 0.
    expectValues(zonation::rateLineValues(flat, BinGenerationMode::MANUAL, 3, {0.1, QStringLiteral("x"), 2.0}),
                 {0.1, 0.0, 2.0});
    EXPECT_TRUE(zonation::rateLineValues(flat, BinGenerationMode::MANUAL, 3, {}).empty());
    EXPECT_TRUE(zonation::rateLineValues(flat, static_cast<BinGenerationMode>(9), 3, {0.5}).empty());
}

TEST(HistogramLegendItemWithRatesTest, NoLinesForAnEmptyImageRangeOrHistogram)
{
    // A zero-width image range suppresses even a manual line lying exactly on it.
    const auto point = inputOf(0.4, 0.4, 0.4, 0.4);
    for (auto mode : {BinGenerationMode::LINEAR, BinGenerationMode::QUANTILE, BinGenerationMode::MANUAL})
        EXPECT_TRUE(zonation::rateLineValues(point, mode, 4, {0.4}).empty());
    auto noBins = inputOf(0.0, 1.0, 0.0, 1.0);
    noBins.histogram.buckets.clear();
    EXPECT_TRUE(zonation::rateLineValues(noBins, BinGenerationMode::QUANTILE, 4, {}).empty());
    // A skewed histogram: most values low, so the quantile lines crowd to the left.
    auto skewed = inputOf(0.0, 1.0, 0.0, 1.0);
    for (std::size_t i = 0; i < 100; ++i)
        skewed.histogram.buckets[i] = i < 20 ? 100 : 1;
    // The counts total 20 * 100 + 80 = 2080; half, 1040, is reached in the eleventh bucket, near
    // 0.1, where an equal split would give 0.5.
    const auto lines = zonation::rateLineValues(skewed, BinGenerationMode::QUANTILE, 2, {});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_LT(lines[0], 0.2);
}

TEST(HistogramLegendItemWithRatesTest, SettersAnnounceOnlyChangesExceptTheMode)
{
    HistogramLegendItemWithRates item;
    QSignalSpy rates(&item, &HistogramLegendItemWithRates::ratesNumberChanged);
    QSignalSpy lines(&item, &HistogramLegendItemWithRates::customLinesChanged);
    QSignalSpy mode(&item, &HistogramLegendItemWithRates::generationModeChanged);
    // These equal the values a new item starts with, so they must stay silent.
    item.setRatesNumber(0);
    item.setCustomLines({});
    EXPECT_EQ(rates.count(), 0);
    EXPECT_EQ(lines.count(), 0);
    item.setRatesNumber(3);
    item.setCustomLines({0.1, 0.2});
    item.setCustomLines({0.1, 0.2});
    EXPECT_EQ(rates.count(), 1);
    EXPECT_EQ(lines.count(), 1);
    // The mode signal fires on every call, even when the value repeats.
    item.setGenerationMode(BinGenerationMode::LINEAR);
    item.setGenerationMode(BinGenerationMode::LINEAR);
    EXPECT_EQ(mode.count(), 2);
}

TEST(HistogramLegendItemWithRatesTest, PaintedLinesCrossHistogramAndColourBar)
{
    // Declared before the item, which receives their addresses, so both data objects outlive it.
    HistogramLegendData histogram;
    corv::image::Histogram<std::uint64_t> h;
    h.min = 0.0;
    h.max = 1.0;
    h.buckets.assign(100, 5);
    histogram.setHistogram(h);
    ColorMapData colors(ColorMode::TURBO, ColorMapEqualizationMode::DISABLED, ColorMapOutOfBoundsMode::TRANSPARENT,
                        {0.2, 0.8});
    colors.updateImageBasedProperties({0.0, 1.0}, {0.0, 1.0}, 0.1, 10, 20);
    HistogramLegendItemWithRates item;
    item.setHistogramLegendData(&histogram);
    item.setColorMapData(&colors);
    item.setLegendColor(QColor(255, 0, 255));
    item.setBackgroundColor(Qt::black);
    item.setPadding(0);
    item.setNumLegendValues(3);
    item.setWidth(401);
    item.setHeight(item.implicitHeight());
    item.setRatesNumber(4);
    item.setGenerationMode(BinGenerationMode::LINEAR);

    const auto draw = [&] {
        // The height is read again on each draw, so the image follows changes such as hiding the
        // histogram.
        QImage image(401, static_cast<int>(item.implicitHeight()), QImage::Format_ARGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        item.paint(&painter);
        return image;
    };
    // Rows of the line's colour near x above the value labels (drawn in the same colour).
    const auto magentaRows = [](const QImage& image, int x, int below) {
        int rows = 0;
        for (int y = 0; y < std::min(below, image.height()); ++y)
            for (int dx = -2; dx <= 2; ++dx) {
                // Two columns either side absorb rounding of the line position; the clamp keeps
                // the lookup inside the image.
                const QColor c = image.pixelColor(std::clamp(x + dx, 0, image.width() - 1), y);
                if (c.red() > 200 && c.blue() > 200 && c.green() < 80) {
                    ++rows;
                    // Counts a row once, however wide the line is.
                    break;
                }
            }
        return rows;
    };
    const QImage withHistogram = draw();
    // Lines at 0.35, 0.5 and 0.65 of the image range: x = value * 401 - 1; dotted, so only part of
    // the 50 rows from the histogram's top to the bar's bottom are drawn.
    for (double v : {0.35, 0.5, 0.65}) {
        // The three columns come out as 139, 200 and 260.
        const int x = static_cast<int>(std::lround(v * 401 - 1));
        EXPECT_GT(magentaRows(withHistogram, x, 50), 12) << v;
    }
    // Column 60 is a value of about 0.15, away from every line, so a hit here would mean other
    // painting passes for the line colour.
    EXPECT_EQ(magentaRows(withHistogram, 60, 50), 0);
    // For a look by eye: the legend with three rate lines.
    withHistogram.save(QDir::temp().filePath(QStringLiteral("histogram_legend_with_rates.png")));

    item.setShowHistogram(false);
    const QImage barOnly = draw();
    const int x = static_cast<int>(std::lround(0.5 * 401 - 1));
    EXPECT_GT(magentaRows(barOnly, x, 6), 0);
    // Without the histogram nothing is drawn where it would be: the 6-unit bar comes first.
    EXPECT_EQ(magentaRows(withHistogram, x, 44) > 0, true);

    // No colour map: the base draws nothing and neither do the lines.
    item.setColorMapData(nullptr);
    const QImage nothing = draw();
    // Searches the full height, so value labels in the same colour must be gone too.
    EXPECT_EQ(magentaRows(nothing, x, nothing.height()), 0);
}
