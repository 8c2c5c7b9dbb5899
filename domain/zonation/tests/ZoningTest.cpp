/*
 * Checks how per-cell statistics become numbered zones and then a grey image. Most tests build
 * rates with ratesOf and settings with settingsOf, run buildZoneMap and read the zones back by
 * cell. buildZoneMap also writes its results into the settings it is given (boundaries in ranges,
 * counts in histogram), so the tests inspect both and take fresh settings or clear them where old
 * boundaries would matter. Zones count from 1, and 251 marks a cell that is kept but has no zone.
 * The last tests compare smoothZones with a direct evaluation of the weighted mean and check what
 * renderZoneImage leaves untouched.
 */
#include "zonation/Zoning.h"

#include "zonation/ZonationComputation.h"

#include <gtest/gtest.h>

#include <opencv2/core.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <vector>

using corv::zonation::ZonationRates;
using zonation::BinGenerationMode;
using zonation::CellKey;
using zonation::IndexCellMode;
using zonation::ZoneMap;

namespace {

// Cells (i, 0) with mean values[i], min = mean - 1, max = mean + 1 and `count` pixels.
ZonationRates ratesOf(const std::vector<double>& values, std::int32_t count = 10)
{
    ZonationRates rates;
    for (std::size_t i = 0; i < values.size(); ++i)
        rates.cells[{static_cast<std::int64_t>(i), 0}] = CellStats{values[i] + 1, values[i] - 1, values[i], count};
    return rates;
}

// One pair of bounds feeds both the zoned range and the histogram range; a test that later changes
// valueMax alone makes the two differ. ranges stays as constructed, so MANUAL tests have to fill
// it themselves.
ZonationSettings settingsOf(BinGenerationMode mode, std::uint32_t zones, float low, float high)
{
    ZonationSettings s;
    s.valueMin = low;
    s.valueMax = high;
    s.histogramMinValue = low;
    s.histogramMaxValue = high;
    s.numberOfRates = zones;
    s.binGenerationMode = mode;
    return s;
}

// Reads one byte per pixel, which holds for Format_Grayscale8 but not for wider formats.
int grey(const QImage& image, int x, int y)
{
    return image.constScanLine(y)[x];
}

// A cell missing from the map and a cell stored with zone 0 both give 0 here. Tests that must tell
// them apart use at() or count() on the map.
int zoneAt(const ZoneMap& map, std::int64_t column)
{
    const auto it = map.find(CellKey{column, 0});
    return it == map.end() ? 0 : it->second;
}

} // namespace

TEST(ZoningTest, EqualIntervalsSplitTheRangeAndPutTheTopValueInTheLastZone)
{
    // With a width of 0.25, a value on an inner boundary belongs to the upper zone: 0.25 / 0.25 =
    // 1 gives zone 2. By the same rule 1.0 would land in zone 5, so the top value has to be held
    // in zone 4. The values -0.1 and 1.1 lie outside and become 251.
    const auto rates = ratesOf({0.0, 0.24, 0.25, 0.5, 0.99, 1.0, -0.1, 1.1});
    auto s = settingsOf(BinGenerationMode::LINEAR, 4, 0.0f, 1.0f);
    const ZoneMap map = zonation::buildZoneMap(&rates, s, false);
    const std::vector<int> expected{1, 1, 2, 3, 4, 4, 251, 251};
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(zoneAt(map, static_cast<std::int64_t>(i)), expected[i]) << "cell " << i;
    EXPECT_EQ(s.ranges, (std::vector<double>{0.0, 0.25, 0.5, 0.75, 1.0}));
}

TEST(ZoningTest, EqualIntervalsWithOneZoneAndWithAnEmptyRange)
{
    // The float literals widen to exactly the bounds in the settings. The double 0.2 is slightly
    // smaller than 0.2f and would fall below the range.
    const auto rates = ratesOf({0.2f, 0.3f, 0.5f}); // on the float bounds exactly
    auto one = settingsOf(BinGenerationMode::LINEAR, 1, 0.2f, 0.5f);
    const ZoneMap map = zonation::buildZoneMap(&rates, one, false);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(zoneAt(map, i), 1);
    ASSERT_EQ(one.ranges.size(), 2u);
    EXPECT_DOUBLE_EQ(one.ranges[0], 0.2f);
    EXPECT_DOUBLE_EQ(one.ranges[1], 0.5f);

    // A zero-width range: the value on both bounds gets 0, the others are empty.
    const auto flat = ratesOf({0.25, 0.3});
    auto empty = settingsOf(BinGenerationMode::LINEAR, 3, 0.25f, 0.25f);
    const ZoneMap flatMap = zonation::buildZoneMap(&flat, empty, false);
    // at() proves that the cell is present with a stored 0; zoneAt would return 0 for a missing
    // cell as well.
    EXPECT_EQ(flatMap.at({0, 0}), 0);
    EXPECT_EQ(zoneAt(flatMap, 1), 251);
}

TEST(ZoningTest, EqualIntervalsStayWithinTheZoneCountWhereFloatAndDoubleWidthsDiffer)
{
    // The float width of [0.1, 0.7] differs from the double distance of the two bounds; no value
    // in range may fall outside zones 1 .. n.
    std::vector<double> values;
    // Multiplying before dividing keeps the end exact: for i = 1000 the value is the upper bound
    // 0.7f itself, not a neighbour just above it that would be out of range.
    for (int i = 0; i <= 1000; ++i)
        values.push_back(static_cast<double>(0.1f) + (static_cast<double>(0.7f) - static_cast<double>(0.1f)) * i / 1000);
    const auto rates = ratesOf(values);
    for (std::uint32_t n = 1; n <= 7; ++n) {
        auto s = settingsOf(BinGenerationMode::LINEAR, n, 0.1f, 0.7f);
        const ZoneMap map = zonation::buildZoneMap(&rates, s, false);
        // The upper limit n also rules out 251, so no value of the sweep may be treated as out of
        // range.
        for (const auto& [cell, zone] : map) {
            EXPECT_GE(zone, 1);
            EXPECT_LE(zone, static_cast<int>(n));
        }
        EXPECT_EQ(zoneAt(map, 0), 1);
        EXPECT_EQ(zoneAt(map, 1000), static_cast<int>(n));
    }
}

TEST(ZoningTest, QuantilesGiveEqualCellCountsAndTheirBoundaries)
{
    struct Case {
        std::vector<double> values;
        std::uint32_t zones;
        std::vector<int> expected;     // zone per cell, in cell order
        std::vector<double> ranges;
    };
    // Each zone takes c = ceil(cells / zones) cells in ascending order of value, so rounding up
    // can leave fewer zones than requested: ceil(9 / 4) = 3 fills three zones. An inner boundary
    // is the lowest value of the next zone (0.4 and 0.7 in the second case), while the outer two
    // are the configured bounds and not the data's extremes.
    const std::vector<Case> cases{
        // Three cells, five zones: one cell per zone, only three zones.
        {{0.5, 0.1, 0.3}, 5, {3, 1, 2}, {0.0, 0.3, 0.5, 1.0}},
        // Nine cells, four zones: c = 3, zones 1 to 3 and four boundaries.
        {{0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2, 0.1}, 4, {3, 3, 3, 2, 2, 2, 1, 1, 1}, {0.0, 0.4, 0.7, 1.0}},
        // Out-of-range cells are empty and not counted.
        {{0.2, 1.5, 0.4, -3.0}, 2, {1, 251, 2, 251}, {0.0, 0.4, 1.0}},
    };
    for (const auto& c : cases) {
        const auto rates = ratesOf(c.values);
        auto s = settingsOf(BinGenerationMode::QUANTILE, c.zones, 0.0f, 1.0f);
        const ZoneMap map = zonation::buildZoneMap(&rates, s, false);
        for (std::size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ(zoneAt(map, static_cast<std::int64_t>(i)), c.expected[i]) << "cell " << i;
        // Exact comparison works because the inner boundaries are cell values themselves and 0 and
        // 1 are exact as floats.
        EXPECT_EQ(s.ranges, c.ranges);
    }
}

// Noisy values (as an index over a crop gives them) at a coarser zone detail: the values are
// smoothed before the split, so the zones are patches and still hold equal cell counts, in the
// zone map and in the zone image; the brackets are smoothed values.
TEST(ZoningTest, QuantilesOfSmoothedValuesKeepEqualCounts)
{
    std::mt19937 random(11);
    std::uniform_real_distribution<double> noise(-0.3, 0.3);
    ZonationRates rates;
    const int side = 24;
    for (int r = 0; r < side; ++r)
        for (int c = 0; c < side; ++c) {
            // The trend adds 0.01 per column against noise of up to 0.3 either way, so unsmoothed
            // neighbours often fall in different zones. The values stay between 0.2 and about
            // 1.03, well inside the zoned range of -1 to 2.
            const double x = 0.5 + 0.01 * c + noise(random);
            rates.cells[{c, r}] = CellStats{x, x, x, 10};
        }
    rates.cells[{3, 3}].mean = 7.0; // out of the zoned range: empty, in no zone and no smoothing
    // Neighbouring cells in different zones, over the zone image.
    const auto seams = [&](const QImage& image) {
        int n = 0;
        for (int r = 0; r < side; ++r)
            for (int c = 0; c + 1 < side; ++c)
                n += grey(image, c, r) != grey(image, c + 1, r);
        return n;
    };
    int fineSeams = 0;
    // Detail 0 has to run first, because its seam count is the baseline for detail 3.
    for (std::uint32_t detail : {0u, 3u}) {
        auto s = settingsOf(BinGenerationMode::QUANTILE, 4, -1.0f, 2.0f);
        s.mergeCells = detail;
        const ZoneMap map = zonation::buildZoneMap(&rates, s, false);
        // The image is later required to hold the same counts as the map, so the radius from
        // zoneImageSmoothing must not blur the zone numbers again after the values were smoothed.
        const QImage image = zonation::renderZoneImage(map, side, false, zonation::zoneImageSmoothing(s));
        std::map<int, int> inMap, inImage;
        for (const auto& [cell, zone] : map)
            ++inMap[zone];
        for (int r = 0; r < side; ++r)
            for (int c = 0; c < side; ++c)
                ++inImage[grey(image, c, r)];
        // 24 * 24 - 1 = 575 cells are counted. Rounding up gives (575 + 3) / 4 = 144 for the first
        // three zones and leaves 575 - 432 = 143 for the fourth.
        const int k = side * side - 1;
        const int each = (k + 3) / 4;
        EXPECT_EQ(inMap, (std::map<int, int>{{1, each}, {2, each}, {3, each}, {4, k - 3 * each}, {251, 1}}))
            << "detail " << detail;
        EXPECT_EQ(inImage, inMap) << "detail " << detail;
        ASSERT_EQ(s.ranges.size(), 5u);
        EXPECT_TRUE(std::is_sorted(s.ranges.begin(), s.ranges.end()));
        if (detail == 0)
            fineSeams = seams(image);
        else
            EXPECT_LT(seams(image), fineSeams / 2) << "smoothed zones are patches";
    }
}

TEST(ZoningTest, ManualBracketsPutSharedBoundariesInTheLowerZone)
{
    const auto rates = ratesOf({0.5, 0.51, 0.1, 0.9, 0.2, 0.8});
    auto s = settingsOf(BinGenerationMode::MANUAL, 2, 0.0f, 1.0f);
    s.ranges = {0.2, 0.5, 0.8};
    const ZoneMap map = zonation::buildZoneMap(&rates, s, false);
    // The brackets decide here, not valueMin and valueMax: 0.1 and 0.9 lie within 0 to 1 but
    // outside 0.2 to 0.8, so they are empty. The lowest bracket 0.2 still belongs to zone 1, and
    // 0.5 stays in zone 1 while 0.51 moves to zone 2.
    const std::vector<int> expected{1, 2, 251, 251, 1, 2};
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(zoneAt(map, static_cast<std::int64_t>(i)), expected[i]) << "cell " << i;
    EXPECT_EQ(s.ranges, (std::vector<double>{0.2, 0.5, 0.8}));
    // MANUAL always fills the histogram.
    EXPECT_FALSE(s.histogram.buckets.empty());

    // No brackets: equal intervals instead, which append their boundaries.
    auto fallback = settingsOf(BinGenerationMode::MANUAL, 2, 0.0f, 1.0f);
    const ZoneMap linear = zonation::buildZoneMap(&rates, fallback, false);
    // The same 0.5 that the brackets put in zone 1 is in zone 2 here, since equal intervals give
    // an inner boundary to the upper zone.
    EXPECT_EQ(zoneAt(linear, 0), 2);
    EXPECT_EQ(fallback.ranges, (std::vector<double>{0.0, 0.5, 1.0}));
}

TEST(ZoningTest, ManualBracketsNumberEveryGivenInterval)
{
    // Ten bounds make nine intervals. Products such as 3 * 0.1 are not exactly the decimal value,
    // so the tested values sit mid-interval: 0.65 is between 0.6 and 0.7, the seventh interval.
    std::vector<double> bounds;
    for (int i = 0; i <= 9; ++i)
        bounds.push_back(i * 0.1);
    const auto rates = ratesOf({0.05, 0.65, 0.75, 0.85});
    auto s = settingsOf(BinGenerationMode::MANUAL, 9, 0.0f, 1.0f);
    s.ranges = bounds;
    const ZoneMap map = zonation::buildZoneMap(&rates, s, false);
    EXPECT_EQ(zoneAt(map, 0), 1);
    EXPECT_EQ(zoneAt(map, 1), 7);
    EXPECT_EQ(zoneAt(map, 2), 8);
    EXPECT_EQ(zoneAt(map, 3), 9);
}

TEST(ZoningTest, ExclusionKeepsCellsWithExactlyThatManyPixels)
{
    ZonationRates rates;
    rates.cells[{0, 0}] = CellStats{0.5, 0.5, 0.5, 18};
    rates.cells[{1, 0}] = CellStats{0.5, 0.5, 0.5, 17};
    for (BinGenerationMode mode : {BinGenerationMode::LINEAR, BinGenerationMode::QUANTILE}) {
        auto s = settingsOf(mode, 2, 0.0f, 1.0f);
        s.exclusionPixels = 18;
        const ZoneMap map = zonation::buildZoneMap(&rates, s, false);
        // In LINEAR mode 0.5 starts the upper half and gets zone 2. In QUANTILE mode the one
        // remaining cell is the first in order and gets zone 1.
        EXPECT_EQ(zoneAt(map, 0), mode == BinGenerationMode::LINEAR ? 2 : 1);
        // A cell below the pixel limit is left out of the map altogether, unlike an out-of-range
        // cell, which is stored as 251.
        EXPECT_EQ(map.count({1, 0}), 0u);
    }
    auto preview = settingsOf(BinGenerationMode::LINEAR, 2, 0.0f, 1.0f);
    preview.exclusionPixels = 18;
    // With the last argument true the exclusion still applies, but the kept cells are all marked
    // 251 and the settings receive neither boundaries nor a histogram.
    const ZoneMap cells = zonation::buildZoneMap(&rates, preview, true);
    EXPECT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells.at({0, 0}), 251);
    EXPECT_TRUE(preview.ranges.empty());
    EXPECT_TRUE(preview.histogram.buckets.empty());
}

TEST(ZoningTest, StatisticChoosesTheZonedValue)
{
    const auto rates = ratesOf({0.5}); // min 0.5 - 1, max 0.5 + 1
    // The minimum -0.5 and the maximum 1.5 both miss the range 0 to 1, so the chosen statistic
    // also decides whether the cell is empty. The mean 0.5 lies in the middle third.
    const std::vector<std::pair<IndexCellMode, int>> cases{
        {IndexCellMode::MEAN, 2}, {IndexCellMode::MIN, 251}, {IndexCellMode::MAX, 251}};
    for (const auto& [mode, zone] : cases) {
        auto s = settingsOf(BinGenerationMode::LINEAR, 3, 0.0f, 1.0f);
        s.indexCellMode = mode;
        EXPECT_EQ(zoneAt(zonation::buildZoneMap(&rates, s, false), 0), zone);
    }
    // Zones of width 1 from -1 to 2 now take in both extremes: -0.5 is in the first and 1.5 in the
    // third.
    auto wide = settingsOf(BinGenerationMode::LINEAR, 3, -1.0f, 2.0f);
    wide.indexCellMode = IndexCellMode::MIN;
    EXPECT_EQ(zoneAt(zonation::buildZoneMap(&rates, wide, false), 0), 1);
    wide.indexCellMode = IndexCellMode::MAX;
    EXPECT_EQ(zoneAt(zonation::buildZoneMap(&rates, wide, false), 0), 3);
}

TEST(ZoningTest, NoZonesMarksEveryCountedCellEmptyInsteadOfDividingByZero)
{
    const auto rates = ratesOf({0.1, 0.5, 0.9, 2.0});
    for (BinGenerationMode mode : {BinGenerationMode::LINEAR, BinGenerationMode::QUANTILE}) {
        auto s = settingsOf(mode, 0, 0.0f, 1.0f);
        const ZoneMap map = zonation::buildZoneMap(&rates, s, false);
        // Without this size check an empty map would pass the loop below unnoticed.
        ASSERT_EQ(map.size(), 4u);
        for (const auto& [cell, zone] : map)
            EXPECT_EQ(zone, 251);
    }
}

TEST(ZoningTest, HistogramBinsFollowTheCountedRangeAndAreClamped)
{
    struct Case {
        float low, high;
        int bins;
    };
    // A width of 1 gives 1000 bins. At that density the range of 2e9 would need 2e12 bins, more
    // than a 32-bit int can hold, so the count stops at one million. Empty and inverted ranges
    // give none.
    const std::vector<Case> cases{{0.0f, 1.0f, 1000},
                                  {0.2f, 0.2f, 0},
                                  {0.5f, 0.2f, 0},
                                  {-1.0e9f, 1.0e9f, 1000000},
                                  {0.0f, std::numeric_limits<float>::max(), 1000000}};
    for (const auto& c : cases) {
        ZonationSettings s = settingsOf(BinGenerationMode::LINEAR, 2, c.low, c.high);
        EXPECT_EQ(s.resetHistogram(), c.bins) << c.low << " " << c.high;
        EXPECT_EQ(s.histogram.buckets.size(), static_cast<std::size_t>(c.bins));
        // The lower edge sits 0.0001 below the range and has to be computed in double: near 1e9
        // neighbouring floats are 64 apart and the offset would vanish.
        EXPECT_DOUBLE_EQ(s.histogram.min, static_cast<double>(c.low) - 0.0001);
    }
    ZonationSettings s = settingsOf(BinGenerationMode::LINEAR, 2, 0.0f, 1.0f);
    const int bins = s.resetHistogram();
    // resetHistogram must come first, as it sizes the buckets and returns the count that
    // addToHistogram expects. The values 2.0 and -1.0 are dropped and not pushed into the end
    // bins, which is why front and back hold 1 each and the total is 3.
    for (double x : {0.0, 1.0, 0.5, 2.0, -1.0})
        s.addToHistogram(x, bins);
    EXPECT_EQ(s.histogram.buckets.front(), 1u);
    EXPECT_EQ(s.histogram.buckets.back(), 1u);
    EXPECT_EQ(s.histogram.buckets[500], 1u); // round(999 * 0.5) = 500 (ties away from zero)
    std::uint64_t total = 0;
    for (auto b : s.histogram.buckets)
        total += b;
    EXPECT_EQ(total, 3u);
    // A zero-width range has no bin, and a value added to it counts nowhere.
    ZonationSettings flat = settingsOf(BinGenerationMode::LINEAR, 2, 0.3f, 0.3f);
    flat.addToHistogram(0.3, flat.resetHistogram());
    EXPECT_TRUE(flat.histogram.buckets.empty());
    // A range of one bin: (1 - 1) x ... / 0 is no index either.
    ZonationSettings narrow = settingsOf(BinGenerationMode::LINEAR, 2, 0.3f, 0.3f);
    // The single bucket is set by hand because resetHistogram creates none for a zero-width range.
    narrow.histogram.buckets.assign(1, 0);
    narrow.addToHistogram(0.3, 1);
    EXPECT_EQ(narrow.histogram.buckets.at(0), 0u);
}

TEST(ZoningTest, HistogramCountsEveryCellPassingTheExclusionOnlyWhenAsked)
{
    const auto rates = ratesOf({0.1, 0.5, 2.0});
    auto off = settingsOf(BinGenerationMode::LINEAR, 2, 0.0f, 1.0f);
    zonation::buildZoneMap(&rates, off, false);
    EXPECT_TRUE(off.histogram.buckets.empty());
    // The copy carries the boundaries written by the first run, so they are cleared before the
    // settings are used again.
    auto on = off;
    on.ranges.clear();
    on.computeHistogram = true;
    // Only valueMax is raised; histogramMaxValue stays at 1, so 2.0 is still above that bound and
    // must be counted all the same.
    on.valueMax = 3.0f;
    zonation::buildZoneMap(&rates, on, false);
    std::uint64_t total = 0;
    for (auto b : on.histogram.buckets)
        total += b;
    EXPECT_EQ(total, 3u); // the out-of-range cell (2.0) is counted too
}

namespace {

// OpenCV's fixed Gaussian kernels (sigma 0; OpenCV 4.6 has them up to size 9, not only 7),
// else the sigma formula of its docs.
std::vector<double> gaussianWeights(int k)
{
    // The weights are for one axis; the caller multiplies two of them for a cell. These fixed
    // kernels consist of multiples of 1/256 and sum to exactly 1.
    if (k == 3)
        return {0.25, 0.5, 0.25};
    if (k == 5)
        return {0.0625, 0.25, 0.375, 0.25, 0.0625};
    if (k == 7)
        return {0.03125, 0.109375, 0.21875, 0.28125, 0.21875, 0.109375, 0.03125};
    if (k == 9)
        return {0.015625, 0.05078125, 0.1171875, 0.19921875, 0.234375, 0.19921875, 0.1171875, 0.05078125, 0.015625};
    // For k = 11 this gives 0.3 * (5 - 1) + 0.8 = 2.0.
    const double sigma = 0.3 * ((k - 1) * 0.5 - 1) + 0.8;
    std::vector<double> w(static_cast<std::size_t>(k));
    double sum = 0;
    for (int i = 0; i < k; ++i) {
        const double d = i - (k - 1) / 2.0;
        w[static_cast<std::size_t>(i)] = std::exp(-d * d / (2 * sigma * sigma));
        sum += w[static_cast<std::size_t>(i)];
    }
    // Scales the sum to 1 like the fixed kernels. smoothReference divides by the weights it used,
    // so the scale itself cancels there.
    for (auto& v : w)
        v /= sum;
    return w;
}

// The smoothing formula evaluated directly: a weighted mean of the non-zero neighbours (zero
// border), rounded half to even, zero cells unchanged. Also reports which cells sit on a tie.
cv::Mat smoothReference(const cv::Mat& zones, int radius, cv::Mat& nearTie)
{
    const int k = 2 * radius + 1;
    const auto w = gaussianWeights(k);
    cv::Mat out = cv::Mat::zeros(zones.size(), CV_8U);
    nearTie = cv::Mat::zeros(zones.size(), CV_8U);
    for (int r = 0; r < zones.rows; ++r)
        for (int c = 0; c < zones.cols; ++c) {
            // Skipping zero cells keeps them zero in the result and also guarantees den > 0 below,
            // because a non-zero cell contributes its own centre weight.
            if (zones.at<uchar>(r, c) == 0)
                continue;
            double num = 0, den = 0;
            for (int i = -radius; i <= radius; ++i)
                for (int j = -radius; j <= radius; ++j) {
                    const int rr = r + i, cc = c + j;
                    // Positions beyond the edge add to neither sum, so cells at the border are not
                    // pulled towards zero.
                    if (rr < 0 || cc < 0 || rr >= zones.rows || cc >= zones.cols)
                        continue;
                    const double weight = w[static_cast<std::size_t>(i + radius)] * w[static_cast<std::size_t>(j + radius)];
                    const uchar v = zones.at<uchar>(rr, cc);
                    num += weight * v;
                    // A zero neighbour adds nothing to num by itself, but its weight must be kept
                    // out of den or it would lower the mean.
                    den += v != 0 ? weight : 0.0;
                }
            const double q = num / den;
            // nearbyint follows the current rounding mode, by default half to even: 2.5 becomes 2
            // and 3.5 becomes 4.
            out.at<uchar>(r, c) = static_cast<uchar>(std::nearbyint(q));
            // On a tie, a last-digit difference in the arithmetic can tip the result either way,
            // so the caller excuses a mismatch in these cells.
            nearTie.at<uchar>(r, c) = std::fabs(q - std::floor(q) - 0.5) < 1e-9 ? 1 : 0;
        }
    return out;
}

} // namespace

TEST(ZoningTest, SmoothingOfALoneCellFollowsTheKernelWeights)
{
    cv::Mat zones(5, 5, CV_8U, cv::Scalar(1));
    zones.at<uchar>(2, 2) = 3;
    EXPECT_EQ(zonation::smoothZones(zones, 1).at<uchar>(2, 2), 2); // round(0.25 * 3 + 0.75 * 1)

    cv::Mat lone = cv::Mat::zeros(5, 5, CV_8U);
    lone.at<uchar>(2, 2) = 5;
    // The only non-zero value in reach is the cell itself, so the mean is 5 * w / w = 5, and the
    // zeros around it stay zero.
    const cv::Mat kept = zonation::smoothZones(lone, 3);
    EXPECT_EQ(kept.at<uchar>(2, 2), 5);
    EXPECT_EQ(cv::countNonZero(kept), 1);
    EXPECT_EQ(cv::norm(zonation::smoothZones(zones, 0), zones, cv::NORM_INF), 0.0);
}

TEST(ZoningTest, SmoothingEqualsTheFormulaOnRandomGrids)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> zone(0, 7);
    // Radii 1 to 4 use the fixed kernels of size 3 to 9; 5, 6 and 10 use the sigma formula.
    for (int radius : {1, 2, 3, 4, 5, 6, 10}) {
        // Different row and column counts expose swapped axes.
        cv::Mat zones(41, 37, CV_8U);
        for (int r = 0; r < zones.rows; ++r)
            for (int c = 0; c < zones.cols; ++c)
                zones.at<uchar>(r, c) = static_cast<uchar>(zone(random) < 2 ? 0 : zone(random));
        cv::Mat nearTie;
        const cv::Mat expected = smoothReference(zones, radius, nearTie);
        const cv::Mat actual = zonation::smoothZones(zones, static_cast<std::uint32_t>(radius));
        int differences = 0;
        for (int r = 0; r < zones.rows; ++r)
            for (int c = 0; c < zones.cols; ++c)
                if (actual.at<uchar>(r, c) != expected.at<uchar>(r, c) && !nearTie.at<uchar>(r, c)) {
                    ++differences;
                    ADD_FAILURE() << "radius " << radius << " at " << r << "," << c << ": "
                                  << int(actual.at<uchar>(r, c)) << " vs " << int(expected.at<uchar>(r, c));
                }
        EXPECT_EQ(differences, 0) << "radius " << radius;
    }
}

TEST(ZoningTest, RenderingKeepsEmptyCellsOutOfTheSmoothing)
{
    ZoneMap map;
    for (int c = 0; c < 5; ++c)
        for (int r = 0; r < 5; ++r)
            map[{c, r}] = 1;
    // The empty cell directly adjoins the 7, so its 251 would show up in the smoothed value if it
    // were averaged in.
    map[{2, 2}] = 251;
    map[{2, 1}] = 7;
    map[{9, 9}] = 3; // outside the image: ignored
    // With the third argument true the cells are drawn as they are: the 7 survives although a
    // radius of 3 is passed.
    const QImage cells = zonation::renderZoneImage(map, 6, true, 3);
    ASSERT_EQ(cells.format(), QImage::Format_Grayscale8);
    ASSERT_EQ(cells.size(), QSize(6, 6));
    EXPECT_EQ(grey(cells, 2, 2), 251);
    EXPECT_EQ(grey(cells, 2, 1), 7);
    EXPECT_EQ(grey(cells, 5, 5), 0);

    // With radius 1 the 7 weighs 0.25, the ones 0.625, and the 0.125 of the empty cell is left
    // out: (1.75 + 0.625) / 0.875 is about 2.7. Counting 251 as a value would give about 34.
    const QImage smooth = zonation::renderZoneImage(map, 6, false, 1);
    EXPECT_EQ(grey(smooth, 2, 2), 251);
    EXPECT_EQ(grey(smooth, 5, 5), 0);
    // The 7 among ones: its neighbours (251 counted as absent) pull it down.
    EXPECT_LT(grey(smooth, 2, 1), 7);
    EXPECT_GT(grey(smooth, 2, 1), 1);
    // A side length of 0 gives a null image, even though the map has cells.
    EXPECT_TRUE(zonation::renderZoneImage(map, 0, false, 1).isNull());
}
