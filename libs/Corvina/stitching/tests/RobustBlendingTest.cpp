/*
 * Checks robust blending, which merges overlapping layers pixel by pixel and leaves out samples
 * far from the median. Row medians and inlier masks are tested on plain matrices, the weighted
 * mean, the blend and the moving-objects debug tile on small images. The Pixel fixture turns a
 * list of values into one-pixel layers with weight planes, then either blends them or writes the
 * debug tile and reads it back through GDAL. Expected values follow one chain: drop unusable
 * samples, take the first if too few remain, otherwise average the inliers, or all usable samples
 * when there is no inlier.
 */
#include "stitching/RobustBlending.h"

#include "testing/TempDir.h"

#include <gdal.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <random>
#include <vector>

using namespace corv;
using namespace corv::stitching;

namespace {

// One pixel, one layer per value (band 0), all weights 100 unless given.
template <class T>
struct Pixel {
    // layers[k] and planes[k] belong together by index, so a test that adds a layer by hand has to
    // add its plane too.
    std::vector<image::Image<T>> layers;
    std::vector<WeightPlane> planes;

    // A given weight list needs one entry per value, since the loop indexes it by k without a
    // bounds check. The bands of a layer start with the same value; a test that needs them to
    // differ changes the pixel afterwards.
    Pixel(const std::vector<double>& values, std::vector<std::uint16_t> weights = {}, std::size_t bands = 1)
    {
        if (weights.empty())
            weights.assign(values.size(), 100);
        for (std::size_t k = 0; k < values.size(); ++k) {
            image::Image<T> layer;
            layer.resize(bands, 1, 1, true, values[k]);
            layers.push_back(std::move(layer));
            planes.push_back(WeightPlane::Constant(1, 1, weights[k]));
        }
    }
    double blend(std::size_t threads = 1)
    {
        image::Image<T> output;
        // 77 is a marker: when it comes back from blend(), the pixel was left unwritten.
        output.resize(layers.empty() ? 1 : layers[0].bandCount(), 1, 1, true, 77.0);
        EXPECT_TRUE(robustBlend(layers, planes, output, threads));
        return static_cast<double>(output.band(0).pixels(0, 0));
    }
    // The moving-objects debug tile of this pixel, read back from the file written.
    std::pair<double, double> counts()
    {
        tillora::testing::TempDir dir;
        Eigen::Matrix3d m;
        m << 1, 0, 0, 0, -1, 0, 0, 0, 1;
        const Tiler tiler(1, 1, 1, 1, "EPSG:32633", m);
        BlenderNadirsRobust<T> blender(1, 1, layers.size(), 1);
        // The weights go straight into the blender, so the debug tile is counted from the same
        // planes that blend() uses.
        blender.weightPlanes() = planes;
        std::vector<std::string> outputs;
        writeMovingObjectsDebug(tiler, 0, blender, layers, dir.path().string(), outputs, 1);
        // EXPECT is used here because GoogleTest's fatal ASSERT macros compile only in functions
        // that return void.
        EXPECT_EQ(outputs.size(), 1u);
        GDALAllRegister();
        GDALDatasetH dataset = GDALOpen(outputs.at(0).c_str(), GA_ReadOnly);
        EXPECT_NE(dataset, nullptr);
        // -1 cannot be a count, so a failed read shows up as a mismatch in the caller. Band 1
        // holds the usable samples, band 2 the inliers.
        double values[2] = {-1.0, -1.0};
        for (int band = 0; band < 2; ++band)
            if (GDALRasterIO(GDALGetRasterBand(dataset, band + 1), GF_Read, 0, 0, 1, 1, &values[band], 1, 1,
                             GDT_Float64, 0, 0) != CE_None)
                values[band] = -1.0;
        GDALClose(dataset);
        return {values[0], values[1]};
    }
};

} // namespace

// The median is the element at zero-based index n / 2 of the sorted row, without averaging for an
// even n: 1, 2, 3, 4 gives index 2, hence 3 and not 2.5.
TEST(MarkInliers, MedianOfRankHalfN)
{
    ObservationMatrix values(1, 4);
    values << 4, 1, 3, 2;
    EXPECT_FLOAT_EQ(rowMedians(values, 4)[0], 3.0f); // the third-smallest for n = 4
    ObservationMatrix observations(1, 5), scratch(1, 5);
    // Five equal values have median 7 and deviation 0, so both bounds collapse to 7 and the strict
    // comparison rejects the 7s themselves. Blending therefore needs its own rule for an empty
    // inlier set.
    observations.setConstant(7.0f);
    std::vector<std::uint8_t> mask(5);
    markInliers(observations, scratch, 5, mask, 3.0f);
    EXPECT_EQ(std::count(mask.begin(), mask.end(), 1), 0); // strict bounds with zero deviation
}

TEST(BlendInliers, PixelRules)
{
    struct Case {
        std::vector<double> values;
        std::vector<std::uint16_t> weights;
        double expected;
    };
    // In the first case the median is 11 and the deviations 1, 0, 189 have median 1, which keeps
    // 10 and 11 and puts 200 far outside.
    const Case cases[] = {
        {{10, 11, 200}, {}, 11},           // 200 dropped, (10 + 11) / 2 = 10.5 -> 11
        {{50, 50, 50, 50}, {}, 50},        // no inlier: all weights kept
        {{10, 200}, {}, 10},               // fewer than three: the first sample
        {{90, 10, 200}, {0, 100, 100}, 10}, // a zero weight drops the sample
        {{}, {}, 77},                       // nothing usable: pixel unchanged
    };
    for (const auto& c : cases) {
        Pixel<std::uint8_t> pixel(c.values, c.weights);
        // Without values there would be no layer at all, so one is added with weight 0: its sample
        // is unusable and the marker 77 survives.
        if (c.values.empty()) {
            pixel.layers.resize(1);
            pixel.layers[0].resize(1, 1, 1, true);
            pixel.planes.push_back(WeightPlane::Constant(1, 1, 0));
        }
        EXPECT_EQ(pixel.blend(), c.expected);
    }
}

TEST(BlendInliers, PixelTypes)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FLOAT_EQ(Pixel<float>({10, 11, 200}).blend(), 10.5f);
    EXPECT_FLOAT_EQ(Pixel<float>({nan, 4, 8}).blend(), 4.0f); // NaN sample ignored, two left
    // Samples pass through float, which has no value for 2^24 + 1, so 16777217 becomes 16777216
    // even though a single sample is taken as it is.
    EXPECT_EQ(Pixel<std::int32_t>({16777217}).blend(), 16777216);
    // The weighted sum is 3 * 65535 * 65535 = 12884508675, more than 32 bits hold, so getting
    // 65535 back shows that the sum does not wrap.
    EXPECT_EQ(Pixel<std::uint16_t>({65535, 65535, 65535}, {65535, 65535, 65535}).blend(), 65535);
}

TEST(BlendInliers, ThreadsGiveTheSameRows)
{
    const int rows = 64, cols = 33, layers = 5;
    std::vector<image::Image<std::uint8_t>> images(layers);
    std::vector<WeightPlane> planes;
    for (int k = 0; k < layers; ++k) {
        images[k].resize(3, rows, cols, true);
        for (std::size_t b = 0; b < 3; ++b)
            for (int i = 0; i < rows * cols; ++i)
                images[k].band(b).pixels.data()[i] = static_cast<std::uint8_t>((i * 7 + k * 31 + b * 13) % 251);
        planes.push_back(WeightPlane::Constant(rows, cols, static_cast<std::uint16_t>(1000 * (k + 1))));
    }
    image::Image<std::uint8_t> one, four;
    one.resize(3, rows, cols, true);
    four.resize(3, rows, cols, true);
    ASSERT_TRUE(robustBlend(images, planes, one, 1));
    ASSERT_TRUE(robustBlend(images, planes, four, 4));
    // Equality is exact because a pixel depends on its own samples alone; how the rows are shared
    // among threads must not change a single value.
    for (std::size_t b = 0; b < 3; ++b)
        EXPECT_EQ(one.band(b).pixels, four.band(b).pixels);
}

TEST(MovingObjectsDebug, CountsUsableAndInlierSamples)
{
    EXPECT_EQ(Pixel<std::uint8_t>({10, 11, 200}).counts(), (std::pair<double, double>{3, 2}));
    // Two samples are below the minimum of three, so just the first counts as an inlier, in line
    // with blend() returning 10 for the same pair.
    EXPECT_EQ(Pixel<std::uint8_t>({10, 200}).counts(), (std::pair<double, double>{2, 1}));
    EXPECT_EQ(Pixel<std::uint8_t>({10}).counts(), (std::pair<double, double>{1, 1}));
    EXPECT_EQ(Pixel<std::uint8_t>({10}, {0}).counts(), (std::pair<double, double>{0, 0}));
    // only the first two bands are looked at: a sample differing in band 3 stays an inlier
    Pixel<std::uint8_t> bands({10, 11, 12}, {}, 3);
    // In the first two bands 10, 11, 12 have median 11 and deviation 1, so the three samples are
    // inliers there.
    bands.layers[2].band(2).pixels(0, 0) = 250;
    EXPECT_EQ(bands.counts(), (std::pair<double, double>{3, 3}));
}

TEST(MovingObjectsDebug, WritesTileNamedByGridPosition)
{
    tillora::testing::TempDir dir;
    Eigen::Matrix3d m;
    m << 1, 0, 0, 0, -1, 0, 0, 0, 1;
    // 40 rows by 60 columns in tiles of 20 make 2 rows of 3 tiles. Index 5 is the last tile,
    // zero-based column 2 and row 1; the file name counts from 1 and puts the column first, hence
    // 3_2.
    const Tiler tiler(40, 60, 20, 20, "EPSG:32633", m);
    BlenderNadirsRobust<std::uint8_t> blender(20, 20, 3, 1);
    std::vector<image::Image<std::uint8_t>> layers(3);
    for (auto& layer : layers)
        layer.resize(3, 20, 20, true, 9.0);
    std::vector<std::string> outputs;
    writeMovingObjectsDebug(tiler, 5, blender, layers, dir.path().string(), outputs, 2);
    ASSERT_EQ(outputs.size(), 1u);
    EXPECT_EQ(outputs[0], dir.path().string() + "/moving_objects_debug_3_2.tif");
    EXPECT_TRUE(std::filesystem::exists(outputs[0]));
}

TEST(MovingObjectsDebug, NoFileWithoutBlending)
{
    tillora::testing::TempDir dir;
    Eigen::Matrix3d m;
    m << 1, 0, 0, 0, -1, 0, 0, 0, 1;
    const Tiler tiler(40, 60, 20, 20, "EPSG:32633", m);
    BlenderNone<std::uint8_t> blender(20, 20);
    std::vector<image::Image<std::uint8_t>> layers(1);
    layers[0].resize(3, 20, 20, true, 9.0);
    std::vector<std::string> outputs;
    // Same grid and tile index as in the test above, so the name looked for below is the one a
    // robust blender would have produced.
    writeMovingObjectsDebug(tiler, 5, blender, layers, dir.path().string(), outputs, 2);
    EXPECT_TRUE(outputs.empty());
    EXPECT_FALSE(std::filesystem::exists(dir.path().string() + "/moving_objects_debug_3_2.tif"));
}

TEST(MarkInliers, MediansAgreeWithAFullSortForEveryLayerCount)
{
    std::mt19937 random(5);
    std::uniform_int_distribution<int> value(0, 40); // many ties
    for (std::size_t n = 1; n <= 20; ++n) {
        for (int round = 0; round < 50; ++round) {
            // The matrix is wider than the largest n, so the columns from n on hold random values
            // that must not affect the median.
            ObservationMatrix values(3, 24);
            for (Eigen::Index k = 0; k < values.size(); ++k)
                values.data()[k] = static_cast<float>(value(random)) * 0.5f;
            // The reference is sorted from a copy made before the call, so the check holds even if
            // rowMedians reorders its input.
            const ObservationMatrix copy = values;
            const Eigen::VectorXf medians = rowMedians(values, n);
            for (Eigen::Index b = 0; b < 3; ++b) {
                std::vector<float> row(n);
                for (std::size_t j = 0; j < n; ++j)
                    row[j] = copy(b, static_cast<Eigen::Index>(j));
                std::sort(row.begin(), row.end());
                ASSERT_EQ(medians[b], row[n / 2]) << "n " << n;
            }
        }
    }
}

TEST(RobustWeightedMean, OnePixelFromItsSamples)
{
    struct Case {
        std::vector<float> samples;
        std::vector<float> weights;
        std::size_t minSamples;
        float expected;
    };
    // In the last case the pair has median 90 and MAD 50, both samples stay, and (40 + 3 * 90) / 4
    // = 77.5, which the integer image below rounds to 78.
    const Case cases[] = {
        {{100, 102, 101, 250}, {1, 1, 1, 1}, 3, 101.0f}, // median 102, MAD 2: 250 dropped
        {{10, 10, 200}, {1, 1, 1}, 3, 220.0f / 3.0f},     // MAD 0: no inlier, all weights kept
        {{40, 90}, {1, 5}, 3, 40.0f},                     // below the minimum: the first sample
        {{40, 90}, {1, 3}, 2, 77.5f},                     // the minimum is the caller's
    };
    for (const auto& c : cases) {
        const std::size_t n = c.samples.size();
        ObservationMatrix samples(1, Eigen::Index(n)), work(1, Eigen::Index(n));
        for (std::size_t i = 0; i < n; ++i)
            samples(0, Eigen::Index(i)) = c.samples[i];
        std::vector<std::uint8_t> mask(n);
        std::vector<float> weights = c.weights;
        image::Image<float> floats;
        floats.resize(1, 1, 2, true);
        robustWeightedMean(floats, 0, 1, n, c.minSamples, 1, samples, work, mask, weights);
        EXPECT_NEAR(floats.band(0).pixels(0, 1), c.expected, 1e-4);
        EXPECT_EQ(floats.band(0).pixels(0, 0), 0.0f); // only the given pixel is written
        image::Image<std::uint16_t> integers;
        integers.resize(1, 1, 1, true);
        // The weights are set anew for the second call, while samples is reused, so the first call
        // must leave the sample order intact.
        weights = c.weights;
        robustWeightedMean(integers, 0, 0, n, c.minSamples, 1, samples, work, mask, weights);
        EXPECT_EQ(integers.band(0).pixels(0, 0), std::uint16_t(std::lround(c.expected)));
    }
}

TEST(RobustBlend, RowDriverAndNamesOfTypes)
{
    Pixel<float> pixel({100, 102, 101, 250});
    image::Image<float> output;
    output.resize(1, 1, 1, true);
    // One row with two threads: having more threads than rows must still give the full result.
    EXPECT_TRUE(robustBlend(pixel.layers, pixel.planes, output, 2));
    EXPECT_FLOAT_EQ(output.band(0).pixels(0, 0), 101.0f);
    ObservationMatrix samples(1, 3), work(1, 3);
    samples << 5, 5, 5;
    std::vector<std::uint8_t> mask(3);
    robustInlierMask(samples, work, 3, mask, 3.0f);
    EXPECT_EQ(std::count(mask.begin(), mask.end(), 1), 0);
    EXPECT_EQ(blenderTypeName(1), "Linear");
    EXPECT_EQ(blenderTypeName(4), "NadirsRobust");
    EXPECT_EQ(blenderTypeName(7), "UNKNOWN!");
    EXPECT_EQ(blenderTypeName(-1), "UNKNOWN!");
}
