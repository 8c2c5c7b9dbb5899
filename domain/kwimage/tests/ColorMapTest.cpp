/*
 * Tests the colour map chain: the ramps per mode, the conversion table computed from a histogram
 * and a value range, the validity, default and signal rules of ColorMapData, and the signals of
 * the histogram legend. Two small builders supply a flat histogram and a TURBO colour map, so each
 * test states just the ranges it is about.
 */
#include "kwimage/ColorMapData.h"
#include "kwimage/ColorModes.h"
#include "kwimage/HistogramLegendData.h"
#include "kwimage/ImageManager.h"

#include "testing/Command.h"

#include <QColor>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

using namespace application;
using helpers::colormode::computeColorConversion;

namespace {

// Equal counts in all bins make the expected tables easy to derive, because the cumulative count
// is then a straight line.
corv::image::Histogram<std::uint64_t> flat(double min, double max, std::size_t bins)
{
    corv::image::Histogram<std::uint64_t> h;
    h.min = min;
    h.max = max;
    h.buckets.assign(bins, 10);
    return h;
}

// Values out of bounds are TRANSPARENT here, which is why the render range further down is
// expected not to be solid.
std::unique_ptr<ColorMapData> colorMap(double lo, double hi, ColorMapEqualizationMode eq = ColorMapEqualizationMode::DISABLED)
{
    return std::make_unique<ColorMapData>(ColorMode::TURBO, eq, ColorMapOutOfBoundsMode::TRANSPARENT,
                                          std::pair{lo, hi});
}

} // namespace

TEST(ColorModes, NamesAndRamps)
{
    EXPECT_EQ(helpers::colormode::displayNameFromMode(ColorMode::GRAYSCALE), "Grayscale");
    EXPECT_EQ(helpers::colormode::displayNameFromMode(ColorMode::RED_GREEN), "Red-Green");
    EXPECT_EQ(helpers::colormode::displayNameFromMode(ColorMode::GLOW), "Glow");
    // RAINBOW is shown to users as "Turbo" although TURBO is a mode of its own; the first colours
    // compared below differ.
    EXPECT_EQ(helpers::colormode::displayNameFromMode(ColorMode::RAINBOW), "Turbo");
    const auto rainbow = helpers::colormode::gradientColorsFromMode(ColorMode::RAINBOW);
    const auto turbo = helpers::colormode::gradientColorsFromMode(ColorMode::TURBO);
    ASSERT_EQ(rainbow.size(), 11);
    EXPECT_EQ(rainbow.front().value<QColor>(), QColor("#002ef8"));
    EXPECT_EQ(turbo.front().value<QColor>(), QColor("#5E4FA2"));
    EXPECT_EQ(helpers::colormode::gradientColorsFromMode(ColorMode::GRAYSCALE).back().value<QColor>(),
              QColor("#E5E5E5"));
}

// The range 0.25 to 0.75 covers entries 64 to 192 of 256. The table is 0 before it, 1 after it and
// rises by 1 / 128 per entry in between. The entries right at the bounds are left unchecked.
TEST(ColorModes, LinearConversionTable)
{
    const auto map = colorMap(0.25, 0.75);
    const auto conversion = computeColorConversion(flat(0, 1, 1000), *map);
    const auto& t = conversion.table.buckets;
    ASSERT_EQ(t.size(), 256u);
    for (int i = 0; i <= 62; ++i)
        EXPECT_EQ(t[i], 0.0f) << i;
    for (int i = 193; i < 256; ++i)
        EXPECT_EQ(t[i], 1.0f) << i;
    for (int i = 65; i < 190; ++i) {
        EXPECT_GT(t[i], t[i - 1]) << i;
        // An entry spans 1000 / 256 = 3.9 bins. Counting in whole bins cannot give equal steps, so
        // the tolerance allows about a third of a step.
        EXPECT_NEAR(t[i] - t[i - 1], 1.0 / 128, 0.35 / 128) << i;
    }
    EXPECT_EQ(conversion.table.min, 0.0);
    EXPECT_EQ(conversion.table.max, 1.0);

    const QImage image = helpers::colormode::colorConversionShaderImage(t);
    // The shader image is one pixel wide with a row per table entry. Row 255 holds the last level,
    // 1.0, as full red with no green.
    EXPECT_EQ(image.size(), QSize(1, 256));
    EXPECT_EQ(qRed(image.pixel(0, 255)), 255);
    EXPECT_EQ(qGreen(image.pixel(0, 255)), 0);
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 255);
}

TEST(ColorModes, UnusableRangesGiveEmptyTables)
{
    // The lower bound of -0.1 lies outside the histogram, which starts at 0, and that is enough to
    // get no table.
    EXPECT_TRUE(computeColorConversion(flat(0, 1, 1000), *colorMap(-0.1, 0.5)).empty());
    // Here the histogram and the range both have zero width.
    EXPECT_TRUE(computeColorConversion(flat(1, 1, 10), *colorMap(1, 1)).empty());
    EXPECT_TRUE(helpers::colormode::colorConversionShaderImage({}).isNull());
    // A histogram with fewer than 256 bins is not stretched: 100 bins give 100 entries and an
    // image of 100 rows, while the 1000 bins of the other tests are reduced to 256.
    const auto hundred = computeColorConversion(flat(0, 1, 100), *colorMap(0, 1));
    EXPECT_EQ(hundred.table.buckets.size(), 100u);
    EXPECT_EQ(helpers::colormode::colorConversionShaderImage(hundred.table.buckets).size(), QSize(1, 100));
}

TEST(ColorModes, InvertedRangeInsideTheHistogramGivesAStepTable)
{
    // Both bounds lie inside the histogram range, so the conversion is made: the clipped
    // histogram keeps the one bin before the lower bound, and the levels step from 0 to 1 there.
    const auto conversion = computeColorConversion(flat(0, 1, 1000), *colorMap(0.75, 0.25));
    const auto& t = conversion.table.buckets;
    ASSERT_EQ(t.size(), 256u);
    // Bin 749, the last one below 0.75, falls into entry 749 * 256 / 1000 = 191, so the step lies
    // between entries 190 and 191.
    for (int i = 0; i < 191; ++i)
        EXPECT_EQ(t[i], 0.0f) << i;
    for (int i = 191; i < 256; ++i)
        EXPECT_EQ(t[i], 1.0f) << i;
    EXPECT_EQ(conversion.table.min, 0.0);
    EXPECT_EQ(conversion.table.max, 1.0);
}

// Equalised levels are the running sum of the buckets divided by their total, here 38: the first
// is 5 / 38, the next two are both 6 / 38 because the third bucket is empty, and the last is 1.
TEST(ColorModes, EqualisedTableFollowsNumpy)
{
    if (!tillora::testing::hasCommand("/usr/bin/python3")) GTEST_SKIP();
    corv::image::Histogram<std::uint64_t> h;
    h.min = 0;
    h.max = 10;
    h.buckets = {5, 1, 0, 7, 3, 9, 2, 2, 8, 1};
    const auto table = computeColorConversion(h, *colorMap(0, 10, ColorMapEqualizationMode::ENABLED)).table.buckets;
    const auto out = tillora::testing::runCommandChecked(
        "/usr/bin/python3 -c \"import numpy as n; c=n.array([5,1,0,7,3,9,2,2,8,1.]); "
        "print(' '.join(repr(float(v)) for v in n.cumsum(c)/c.sum()))\"");
    // The test is also skipped when the command gives no output, for example where numpy is not
    // installed.
    if (!out) GTEST_SKIP();
    std::istringstream in(*out);
    ASSERT_EQ(table.size(), 10u);
    for (float v : table) {
        double expected;
        in >> expected;
        EXPECT_NEAR(v, expected, 1e-6);
    }
}

TEST(ColorMapData, ValidityAndUserBounds)
{
    auto map = colorMap(0.0000004, 1);
    // The bounds alone do not make a colour map valid; it needs the image's value ranges too, and
    // they must be finite, as the NAN case shows.
    EXPECT_FALSE(map->isValid());
    map->updateImageBasedProperties({NAN, 1}, {0, 1}, 0.1, 10, 20);
    EXPECT_FALSE(map->isValid());
    QSignalSpy valid(map.get(), &ColorMapData::isValidChanged);
    map->updateImageBasedProperties({0, 10}, {1, 9}, 0.1, 10, 20);
    EXPECT_TRUE(map->isValid());
    EXPECT_EQ(valid.count(), 1);
    // The width is the 0.1 passed in times the 20: 0.1 * 20 = 2.0.
    EXPECT_DOUBLE_EQ(map->turboColorModeData().widthInMeters, 2.0);
    EXPECT_DOUBLE_EQ(map->turboColorModeData().altitudeScale, 10.0);

    QSignalSpy minChanged(map.get(), &ColorMapData::userSetMinValueChanged);
    QSignalSpy storage(map.get(), &ColorMapData::storageDataChanged);
    map->setUserSetMinValue(5);
    // A difference of 5e-7 counts as no change: there is no second signal, and the value stays at
    // exactly 5.
    map->setUserSetMinValue(5.0000005);
    EXPECT_EQ(minChanged.count(), 1);
    EXPECT_EQ(map->userSetMinValue(), 5.0);
    // Setting a bound does not ask for storage. That happens on the explicit save, so a bound can
    // change many times before it is written once.
    EXPECT_EQ(storage.count(), 0);
    map->saveUserSetMinMaxValue();
    ASSERT_EQ(storage.count(), 1);
    EXPECT_EQ(storage.at(0).at(0).value<ColorMapData::StoragePropertyType>(), ColorMapData::USER_MIN_MAX);
}

TEST(ColorMapData, DefaultsPerLayerType)
{
    auto map = colorMap(1, 9);
    // The first range is the default for a DSM layer and the second for an INDEX layer. Bounds of
    // 1 and 9 therefore match INDEX but not DSM.
    map->updateImageBasedProperties({0, 10}, {1, 9}, 0.1, 10, 10);
    EXPECT_TRUE(map->isDefault(ImageLayerType::INDEX));
    EXPECT_FALSE(map->isDefault(ImageLayerType::DSM));
    map->setEqualizationMode(ColorMapEqualizationMode::ENABLED);
    EXPECT_FALSE(map->isDefault(ImageLayerType::INDEX));

    QSignalSpy storage(map.get(), &ColorMapData::storageDataChanged);
    QSignalSpy modeSpy(map.get(), &ColorMapData::modeChanged);
    map->setDefault(ImageLayerType::DSM);
    EXPECT_TRUE(map->isDefault(ImageLayerType::DSM));
    EXPECT_EQ(map->userSetMinValue(), 0.0);
    // The map was in TURBO mode already, so the reset changes the bounds and the equalization
    // without announcing a mode.
    EXPECT_EQ(modeSpy.count(), 0);
    EXPECT_EQ(storage.count(), 2); // USER_MIN_MAX, then EQUALIZATION_MODE
    storage.clear();
    map->setDefault(ImageLayerType::DSM); // already default: still announced
    // The equalization is already off this time, which leaves one signal where the first reset
    // sent two.
    EXPECT_EQ(storage.count(), 1);

    const auto exact = map->renderRange(false);
    EXPECT_EQ(exact.min, 0.0);
    // The nudged range is drawn in by 1e-6 at both ends, so that it lies strictly inside the exact
    // one.
    const auto nudged = map->renderRange(true);
    EXPECT_DOUBLE_EQ(nudged.min, 1e-6);
    EXPECT_DOUBLE_EQ(nudged.max, 10 - 1e-6);
    EXPECT_FALSE(nudged.solid);
}

// Both images are stored under the layer's one id, so the URL would stay the same and QML would
// not reload. The added question mark makes the text differ, as imageurls::nextImageUrl does.
TEST(ColorMapData, ShaderImageUrlToggles)
{
    ImageManager manager;
    auto map = colorMap(0, 1);
    const auto layer = QUuid::createUuid();
    map->setColorConversionShaderImage(QImage(1, 4, QImage::Format_ARGB32), layer, manager);
    const QString first = map->colorConversionShaderImageSource();
    map->setColorConversionShaderImage(QImage(1, 4, QImage::Format_ARGB32), layer, manager);
    EXPECT_EQ(map->colorConversionShaderImageSource(), first + "?");
    EXPECT_TRUE(manager.hasQImage(manager.colorConversionShaderImageId(layer)));
}

TEST(HistogramLegendData, SignalsAndReplacement)
{
    HistogramLegendData legend;
    EXPECT_FALSE(legend.hasHistogram());
    // A minimum above the maximum marks the legend's initial histogram as empty.
    EXPECT_GT(legend.histogram().min, legend.histogram().max);
    QSignalSpy histogram(&legend, &HistogramLegendData::histogramChanged);
    QSignalSpy type(&legend, &HistogramLegendData::legendTypeChanged);
    legend.setHistogram(flat(0, 1, 10));
    legend.setHistogram(flat(0, 1, 10));
    legend.setHistogram(flat(0, 2, 3));
    // Each setHistogram call is announced, even the second one with equal content. The legend type
    // below is announced on a real change, so setting LENGTH twice gives one signal.
    EXPECT_EQ(histogram.count(), 3);
    EXPECT_EQ(legend.histogram().buckets.size(), 3u);
    legend.setLegendType(LegendType::LENGTH);
    legend.setLegendType(LegendType::LENGTH);
    EXPECT_EQ(type.count(), 1);
}
