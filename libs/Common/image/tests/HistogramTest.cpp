/*
 * Pins the results of the histogram functions with numbers small enough to check by hand. Band
 * values are counted into equal-width buckets, counts become densities, densities become running
 * sums, and ranges or equalized levels are read from the result. prepareHistogram and
 * transferTable are tested as combinations of these steps. Empty, NaN-only and single-valued input
 * is covered because the bucket width or the total is then zero or undefined.
 */
#include "image/Histogram.h"
#include "image/ValidityMasks.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace corv::image;

namespace {

// Lays the values out as one row with one column each, in a single band.
Image<float> floatBand(std::vector<float> values)
{
    Image<float> image;
    image.resize(1, 1, static_cast<std::int64_t>(values.size()), true);
    for (std::size_t i = 0; i < values.size(); ++i)
        image.band(0).pixels(0, static_cast<Eigen::Index>(i)) = values[i];
    return image;
}

Histogram<std::uint64_t> counts(double min, double max, std::vector<std::uint64_t> buckets)
{
    return {min, max, std::move(buckets)};
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

} // namespace

TEST(HistogramTest, ComputeSkipsNaN)
{
    const auto h = computeHistogram(floatBand({1, 2, 3, kNaN}), 0, 2);
    EXPECT_EQ(h.min, 1);
    EXPECT_EQ(h.max, 3);
    // The buckets are one wide from 1 to 3, so 2 opens the second one. The maximum 3 is counted
    // there too instead of falling past the end.
    EXPECT_EQ(h.buckets, (std::vector<std::uint64_t>{1, 2}));
    const auto constant = computeHistogram(floatBand({5, 5, 5}), 0, 4);
    EXPECT_EQ(constant.min, 5);
    EXPECT_EQ(constant.max, 5);
    // With min equal to max the width is zero, and all values go to the last bucket.
    EXPECT_EQ(constant.buckets, (std::vector<std::uint64_t>{0, 0, 0, 3}));
    const auto none = bandHistogram(floatBand({kNaN, kNaN}), 0, 3);
    // With nothing counted, min and max keep the float limits the wrong way round, so min > max
    // marks an empty result. The requested buckets still exist, filled with zeros.
    EXPECT_EQ(none.min, 3.4028234663852886e38);
    EXPECT_EQ(none.max, -3.4028234663852886e38);
    EXPECT_EQ(none.buckets, (std::vector<std::uint64_t>{0, 0, 0}));
    const auto inf = computeHistogram(floatBand({0, 1, std::numeric_limits<float>::infinity()}), 0, 2);
    // An infinite maximum leaves no usable bucket width, so only the total is checked and not
    // which bucket each value lands in.
    EXPECT_EQ(inf.buckets[0] + inf.buckets[1], 3u);
}

TEST(HistogramTest, EmptyHistogram)
{
    const Histogram<std::uint64_t> h;
    EXPECT_EQ(h.min, 1.7976931348623157e308);
    EXPECT_EQ(h.max, -1.7976931348623157e308);
    EXPECT_TRUE(h.buckets.empty());
}

TEST(HistogramTest, DensityAndCumulative)
{
    const auto d = toDensity(counts(0, 4, {1, 1, 2}));
    EXPECT_EQ(d.buckets, (std::vector<float>{0.25f, 0.25f, 0.5f}));
    EXPECT_EQ(toCumulative(d).buckets, (std::vector<float>{0.25f, 0.5f, 1.0f}));
    // 0.6 + 0.6 = 1.2 is capped at 1.
    EXPECT_EQ(toCumulative(Histogram<float>{0, 1, {0.6f, 0.6f}}).buckets, (std::vector<float>{0.6f, 1.0f}));
    EXPECT_TRUE(toCumulative(Histogram<float>{}).buckets.empty());
    // A total of zero makes the density 0 / 0, which is NaN and not an error.
    EXPECT_TRUE(std::isnan(toDensity(counts(0, 1, {0, 0})).buckets[0]));
}

TEST(HistogramTest, Clip)
{
    auto h = counts(0, 4, {5, 6, 7, 8});
    // Buckets outside the range become 0. The flag decides about the others: true keeps their
    // counts, false sets them to 1. With buckets one wide, {1, 3} covers the second and third.
    clipHistogram({1, 3}, false, h);
    EXPECT_EQ(h.buckets, (std::vector<std::uint64_t>{0, 1, 1, 0}));
    h = counts(0, 4, {5, 6, 7, 8});
    clipHistogram({3.6, 4}, false, h);
    // 3.6 lies inside the last bucket, which is kept as a whole.
    EXPECT_EQ(h.buckets, (std::vector<std::uint64_t>{0, 0, 0, 1}));
    h = counts(0, 4, {5, 6, 7, 8});
    clipHistogram({1, 4}, true, h);
    EXPECT_EQ(h.buckets, (std::vector<std::uint64_t>{0, 6, 7, 8}));
}

TEST(HistogramTest, Rebucket)
{
    Histogram<std::uint64_t> h = counts(0, 10, {});
    // Bucket i holds 2^i, so a merged sum tells exactly which buckets went into it. Ten into four
    // splits as 3, 2, 3, 2: 1 + 2 + 4 = 7, 8 + 16 = 24, 32 + 64 + 128 = 224 and 256 + 512 = 768.
    for (std::uint64_t i = 0; i < 10; ++i)
        h.buckets.push_back(std::uint64_t(1) << i);
    const auto d = rebucket(h, 4);
    const float total = 1023.0f;
    ASSERT_EQ(d.density.buckets.size(), 4u);
    EXPECT_FLOAT_EQ(d.density.buckets[0], 7 / total);
    EXPECT_FLOAT_EQ(d.density.buckets[1], 24 / total);
    EXPECT_FLOAT_EQ(d.density.buckets[2], 224 / total);
    EXPECT_FLOAT_EQ(d.density.buckets[3], 768 / total);
    EXPECT_EQ(d.cumulative.buckets.back(), 1.0f);
    // Asking for more buckets than there are keeps the ten; none are split.
    EXPECT_EQ(rebucket(h, 20).density.buckets.size(), 10u);
}

TEST(HistogramTest, PrepareClampsTheRange)
{
    std::pair<double, double> range{-10, 100};
    // The range is both input and output: it is narrowed here to the histogram's own 0 to 50.
    const auto d = prepareHistogram(counts(0, 50, {1, 2, 3, 4, 5}), range, true, 256);
    EXPECT_EQ(range, std::make_pair(0.0, 50.0));
    EXPECT_EQ(d.cumulative.buckets.size(), 5u);
    EXPECT_EQ(d.cumulative.min, 0);
    EXPECT_EQ(d.cumulative.max, 50);

    std::pair<double, double> untouched{-10, 100};
    // A histogram of zero width gives empty tables and leaves the range alone, so callers have to
    // expect tables without buckets.
    const auto degenerate = prepareHistogram(counts(5, 5, {1, 2}), untouched, true, 256);
    EXPECT_TRUE(degenerate.cumulative.buckets.empty());
    EXPECT_TRUE(degenerate.density.buckets.empty());
    EXPECT_EQ(untouched, std::make_pair(-10.0, 100.0));

    std::pair<double, double> linear{0, 50};
    // With false the counts do not matter: all five buckets weigh the same and the running sum
    // climbs by 1 / 5 each time.
    const auto table = transferTable(counts(0, 50, {9, 0, 0, 0, 1}), linear, false);
    EXPECT_EQ(table.buckets, (std::vector<float>{0.2f, 0.4f, 0.6f, 0.8f, 1.0f}));
}

TEST(HistogramTest, PercentileRange)
{
    // A quarter of the four counts lies below 1 and three quarters lie below 3.
    EXPECT_EQ(percentileRange(counts(0, 4, {1, 1, 1, 1}), 0.25f, 0.75f), std::make_pair(1.0, 3.0));
    EXPECT_EQ(histogramQuantiles(Histogram<std::uint64_t>{}, 0.01f, 0.99f),
              std::make_pair(1.7976931348623157e308, -1.7976931348623157e308));
    EXPECT_EQ(histogramTailRange(counts(0, 4, {1, 1, 1, 1}), {0.0f, 1.0f}), std::make_pair(0.0, 4.0));
}

TEST(HistogramTest, EqualizedLevel)
{
    const std::vector<float> half(256, 0.5f);
    // Results are whole 255ths. 0.5 lies between 127 and 128 of them and the lower is expected,
    // whatever x is, since the table is flat.
    for (float x : {0.0f, 0.3f, 1.0f})
        EXPECT_FLOAT_EQ(equalizedLevel(half, x), 127.0f / 255.0f);
    std::vector<float> ramp;
    for (int i = 0; i < 256; ++i)
        ramp.push_back(static_cast<float>(i) / 255.0f);
    EXPECT_EQ(equalizedLevel(ramp, 0.0f), 0.0f);
    EXPECT_EQ(equalizedLevel(ramp, 1.0f), 1.0f);
    // Input above 1 reads the end of the table, while NaN is passed on instead of being used as an
    // index.
    EXPECT_EQ(equalizedLevel(ramp, 7.0f), 1.0f);
    EXPECT_TRUE(std::isnan(equalizedLevel(ramp, kNaN)));
    EXPECT_EQ(Histogram<float>::lookup(Histogram<float>{0, 1, ramp}, -1.0f), 0.0f);
}

TEST(HistogramTest, MaskedMinMax)
{
    Matrix<float> band(1, 3);
    band << 4, -2, 9;
    MaskMatrix mask(1, 3);
    // The zero hides -2, which would otherwise be the minimum.
    mask << 1, 0, 1;
    EXPECT_EQ(maskedMinMax(band, mask), std::make_pair(4.0f, 9.0f));
    mask.setZero();
    // With no pixel selected the limits come back reversed, so callers can detect this by min >
    // max.
    EXPECT_EQ(maskedMinMax(band, mask), std::make_pair(3.4028235e38f, -3.4028235e38f));
}
