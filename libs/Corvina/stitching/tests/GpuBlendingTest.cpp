// The CPU blending of tiles the device mapped and sampled: the robust weighted mean per pixel
// (values checked with numpy's np.partition(x, n // 2)[n // 2] as the median), the alpha band from
// the mapping, and the refusals before anything changes.
#include "stitching/Blender.h"
#include "stitching/gpuStitchingProcessing.h"

#include "TestCameras.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace corv;
using namespace corv::stitching;

namespace {

// Stands for a sample the device could not deliver; the float run below puts it into one layer.
constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();

// One pixel per column; column c takes sample k from layer k with weight weights[c][k].
template <class T>
vulkan::TileResults tileOf(const std::vector<std::vector<float>>& samples, const std::vector<std::vector<int>>& weights,
                           std::size_t layers)
{
    // Builds what the device would return for a one-row tile: one image and one weight plane per
    // layer. A column with fewer samples than layers has weight 0 in the remaining ones, which is
    // how a case with one sample still fits a four-layer tile.
    vulkan::TileResults results;
    const auto cols = Eigen::Index(samples.size());
    for (std::size_t k = 0; k < layers; ++k) {
        auto image = std::make_unique<image::Image<T>>();
        image->resize(1, 1, cols, true);
        // Weights start at zero, so a layer without a sample needs no separate marker.
        image::Matrix<std::uint16_t> plane = image::Matrix<std::uint16_t>::Zero(1, cols);
        for (Eigen::Index c = 0; c < cols; ++c) {
            const auto& s = samples[std::size_t(c)];
            if (k < s.size()) {
                image->band(0).pixels(0, c) = static_cast<T>(s[k]);
                plane(0, c) = std::uint16_t(weights[std::size_t(c)][k]);
            }
        }
        // Image k and weight plane k must be appended together, because the blending pairs them by
        // position.
        results.nearestImages.push_back(std::move(image));
        results.blendWeights.push_back(plane);
    }
    // One mapping serves the whole tile. Its zeros count as mapped; the tests write -1 where a
    // pixel should be unmapped.
    results.nearestMaps.push_back(image::Matrix<std::int32_t>::Zero(1, cols));
    return results;
}

// The layer count goes into numImages, and each test passes the same count it gave to tileOf.
BlenderParameters robust(int layers)
{
    BlenderParameters blender;
    blender.blenderType = BlenderType::NadirsRobust;
    blender.numImages = layers;
    return blender;
}

} // namespace

TEST(GpuCpuBlending, RobustWeightedMeanPerPixel)
{
    auto camera = nadirCamera(0, 0, 100, 1);
    const CameraMap cameras{{3, camera.get()}};
    // The two expected values differ because the 8-bit result is a rounded whole number while the
    // float result keeps its fraction.
    struct Case {
        std::vector<float> samples;
        std::vector<int> weights;
        float expectedFloat;
        int expectedInteger;
    };
    // The second row traced: sorted 100, 101, 102, 250 has rank 4 / 2 = 2, so the median is 102;
    // the deviations 2, 0, 1, 148 sort to 0, 1, 2, 148, so the MAD is 2. In the weighted row (10 *
    // 1 + 20 * 1 + 40 * 2) / 4 gives 27.5, and 28 in bytes shows rounding, not truncation.
    const Case cases[] = {
        {{10, 10, 200}, {100, 100, 100}, 220.0f / 3.0f, 73}, // MAD 0: no inlier, plain mean
        {{100, 102, 101, 250}, {7, 7, 7, 7}, 101.0f, 101},   // median 102 (rank 2), MAD 2: 250 dropped
        {{50}, {9}, 50.0f, 50},                                // below three samples: the first
        {{50, 90}, {1, 1000}, 50.0f, 50},
        {{0, 50, 52, 51}, {0, 3, 3, 3}, 51.0f, 51},            // a zero weight is no sample
        {{10, 20, 40}, {1, 1, 2}, 27.5f, 28},                  // median 20, MAD 10: all inliers, weighted
        {{}, {}, 0.0f, 0},                                     // nothing sampled: left at 0
    };
    // The table is split into parallel vectors, so column c of the tile is case c and a failure
    // prints the index of its table row.
    std::vector<std::vector<float>> samples;
    std::vector<std::vector<int>> weights;
    for (const auto& c : cases) samples.push_back(c.samples), weights.push_back(c.weights);
    const Tiler::TileInfo tile{0, 0, 1, std::int64_t(samples.size())};

    // Four layers, as the longest case has four samples.
    auto results = tileOf<std::uint8_t>(samples, weights, 4);
    std::unique_ptr<image::ImageBase> slot;
    blendTileOnCpu<std::uint8_t>(slot, results, cameras, robust(4), tile, 8, 0.1);
    const auto& bytes = dynamic_cast<const image::Image<std::uint8_t>&>(*slot);
    // Must stop the test on failure, since the lines after it index both bands.
    ASSERT_EQ(bytes.bandCount(), 2u); // the camera's band, then Alpha
    EXPECT_EQ(bytes.bandInfos()[0].type, image::BandType::Red);
    EXPECT_EQ(bytes.bandInfos()[1].type, image::BandType::Alpha);
    for (std::size_t c = 0; c < samples.size(); ++c)
        EXPECT_EQ(int(bytes.band(0).pixels(0, Eigen::Index(c))), cases[c].expectedInteger) << c;

    // The NaN replaces the 250 of the second case. What remains is 100, 102, 101 with median 101
    // and MAD 1, so the mean is still 101 and the same table serves both runs.
    auto floats = tileOf<float>(samples, weights, 4);
    // a NaN sample counts as no sample
    dynamic_cast<image::Image<float>&>(*floats.nearestImages[3]).band(0).pixels(0, 1) = notANumber;
    // The slot still holds the 8-bit result, which this call replaces with a float image. The
    // reference taken to the bytes above must therefore not be read from here on.
    blendTileOnCpu<float>(slot, floats, cameras, robust(4), tile, 1, 0.1);
    const auto& values = dynamic_cast<const image::Image<float>&>(*slot);
    for (std::size_t c = 0; c < samples.size(); ++c)
        EXPECT_NEAR(values.band(0).pixels(0, Eigen::Index(c)), cases[c].expectedFloat, 1e-4) << c;
    // The layers count as given up when the vector is empty, the pointer is null or the image has
    // no bands left. Results passed to the blending cannot be blended a second time.
    EXPECT_TRUE(floats.nearestImages.empty() || !floats.nearestImages[0] ||
                dynamic_cast<image::Image<float>&>(*floats.nearestImages[0]).bandCount() == 0)
        << "layer images are moved, not copied";
}

TEST(GpuCpuBlending, UnmappedPixelsGetNoAlpha)
{
    auto camera = nadirCamera(0, 0, 100, 1);
    const CameraMap cameras{{3, camera.get()}};
    auto results = tileOf<std::uint8_t>({{40}, {60}}, {{5}, {5}}, 1);
    // Only the second pixel loses its camera; its sample of 60 and its weight stay, so colour and
    // alpha can be told apart below.
    results.nearestMaps.front()(0, 1) = -1;
    std::unique_ptr<image::ImageBase> slot;
    blendTileOnCpu<std::uint8_t>(slot, results, cameras, robust(1), {0, 0, 1, 2}, 2, 0.1);
    const auto& out = dynamic_cast<const image::Image<std::uint8_t>&>(*slot);
    EXPECT_EQ(out.band(1).pixels(0, 0), 255);
    EXPECT_EQ(out.band(1).pixels(0, 1), 0);
    EXPECT_EQ(out.band(0).pixels(0, 1), 60); // colour bands are not masked
}

TEST(GpuCpuBlending, MappingOfOtherSizeKeepsTheTileWithoutMask)
{
    auto camera = nadirCamera(0, 0, 100, 1);
    const CameraMap cameras{{3, camera.get()}};
    auto results = tileOf<std::uint8_t>({{40, 50}, {60, 70}}, {{5, 5}, {5, 5}}, 2);
    // Three columns against the tile's two. Eigen's resize leaves the new values undefined, so
    // they are set afterwards.
    results.nearestMaps.front().resize(1, 3);
    // All -1, so a mask applied by mistake would show up as an alpha of 0 instead of going
    // unnoticed.
    results.nearestMaps.front().setConstant(-1);
    std::unique_ptr<image::ImageBase> slot;
    blendTileOnCpu<std::uint8_t>(slot, results, cameras, robust(2), {0, 0, 1, 2}, 1, 0.1);
    ASSERT_TRUE(slot);
    const auto& out = dynamic_cast<const image::Image<std::uint8_t>&>(*slot);
    ASSERT_EQ(out.cols(), 2);
    // the mask was refused: the blended tile is kept as it is, without an Alpha band
    EXPECT_FALSE(out.hasBand(image::BandType::Alpha));
    // Two samples are below the three the robust mean needs, so the first layer's 40 and 60 come
    // through unblended.
    EXPECT_EQ(out.band(0).pixels(0, 0), 40);
    EXPECT_EQ(out.band(0).pixels(0, 1), 60);
}

TEST(GpuCpuBlending, RefusalsLeaveEverythingAsItWas)
{
    auto camera = nadirCamera(0, 0, 100, 1);
    const CameraMap cameras{{3, camera.get()}};
    const Tiler::TileInfo tile{0, 0, 1, 2};
    // Each case breaks one input of an otherwise valid call. A null message means that only the
    // exception type is checked, not its text.
    struct Case {
        const char* name;
        std::function<void(vulkan::TileResults&, BlenderParameters&, CameraMap&)> spoil;
        const char* message;
    };
    const Case cases[] = {
        {"linear", [](auto&, BlenderParameters& b, auto&) { b.blenderType = BlenderType::Linear; },
         "CPU blending not implemented for blender type Linear"},
        {"unknown", [](auto&, BlenderParameters& b, auto&) { b.blenderType = static_cast<BlenderType>(9); },
         "CPU blending not implemented for blender type UNKNOWN!"},
        {"no mapping", [](vulkan::TileResults& r, auto&, auto&) { r.nearestMaps.clear(); }, nullptr},
        {"too few weights", [](vulkan::TileResults& r, auto&, auto&) { r.blendWeights.pop_back(); }, nullptr},
        {"layer of other size", [](vulkan::TileResults& r, auto&, auto&) { r.nearestImages[0]->resize(1, 1, 3, false); },
         "CPU blending: a layer image is not of the tile's size"},
        {"no camera", [](auto&, auto&, CameraMap& c) { c.clear(); }, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Everything a case may spoil is built or copied anew in each round, so one case cannot
        // affect the next.
        auto results = tileOf<std::uint8_t>({{1, 2}, {3, 4}}, {{1, 1}, {1, 1}}, 2);
        BlenderParameters blender = robust(2);
        CameraMap map = cameras;
        c.spoil(results, blender, map);
        auto before = std::make_unique<image::Image<std::uint8_t>>();
        // The address is noted before ownership moves into the slot, so the check after the
        // refusal can tell the old image from a new one of equal content.
        const auto* kept = before.get();
        std::unique_ptr<image::ImageBase> slot = std::move(before);
        // Only std::logic_error is caught. Another exception type would leave the loop and fail
        // the test.
        try {
            blendTileOnCpu<std::uint8_t>(slot, results, map, blender, tile, 1, 0.1);
            ADD_FAILURE() << "accepted";
        } catch (const std::logic_error& error) {
            if (c.message != nullptr) {
                EXPECT_STREQ(error.what(), c.message);
            }
        }
        EXPECT_EQ(slot.get(), kept);
        EXPECT_EQ(results.nearestImages.size(), 2u);
        // One band left in the first layer shows that the refusal came before the layer images
        // were moved out.
        EXPECT_EQ(results.nearestImages[0]->bandCount(), 1u);
    }
    // a layer of another pixel type
    auto results = tileOf<std::uint16_t>({{1}, {3}}, {{1}, {1}}, 1);
    // An empty slot will do here, as only the exception type is checked: 16-bit layers cannot be
    // blended as 8-bit ones.
    std::unique_ptr<image::ImageBase> slot;
    EXPECT_THROW(blendTileOnCpu<std::uint8_t>(slot, results, cameras, robust(1), tile, 1, 0.1), image::BadImageCast);
}
