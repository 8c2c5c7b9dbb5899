/*
 * Checks pan sharpening on tiles of one pixel per band, where each colour value is multiplied by
 * the panchromatic value divided by a weighted sum of the colour layers. The first group of tests
 * sets the weights by hand or leaves them empty and looks at pixels, exceptions and log text. The
 * later ones fit the weights from band samples by least squares, with and without negative
 * results, and compare one fit with numpy. Both routes meet in the sharpener's weights and
 * bandInfos, which must be filled before a tile is sharpened and must match that tile's layers.
 */
#include "stitching/PanSharpener.h"

#include "image/BandType.h"
#include "LogCapture.h"
#include "testing/Command.h"
#include "utils/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

using namespace corv;
using image::BandInfo;
using image::BandType;

namespace {


std::size_t count(const std::string& text, const std::string& what)
{
    // The search resumes one character after each hit, so overlapping matches are counted too.
    std::size_t n = 0;
    for (auto pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + 1))
        ++n;
    return n;
}

// A 1 x 1 tile with one pixel value per band.
template <class T>
image::Image<T> pixelTile(const std::vector<BandType>& types, const std::vector<T>& values)
{
    // Needs at least as many values as types, because the loop runs over types and indexes both
    // vectors.
    image::Image<T> tile;
    tile.resize(types.size(), 1, 1, true);
    for (std::size_t i = 0; i < types.size(); ++i) {
        tile.band(i).type = types[i];
        tile.band(i).pixels(0, 0) = values[i];
    }
    return tile;
}

// Sharpens one tile and returns every band, the panchromatic one included, as double, so that one
// kind of expected list serves all pixel types. Empty weights leave the sharpener to weight the
// layers equally.
template <class T>
std::vector<double> sharpened(const std::vector<BandType>& types, const std::vector<T>& values,
                              const std::vector<double>& weights)
{
    // The three flags are: sharpening enabled, weights computed from samples, negative weights
    // allowed. Weights put in by hand are used even though the second flag is false.
    stitching::PanSharpener sharpener(true, false, false);
    std::vector<BandInfo> layers;
    for (auto t : types)
        if (t != BandType::Panchromatic && t != BandType::Alpha)
            layers.emplace_back(t);
    // Both fields are set together, since sharpenTile compares bandInfos with the tile's layers
    // and throws std::logic_error when number, type or order differ.
    if (!weights.empty()) {
        sharpener.bandInfos = layers;
        sharpener.weights = weights;
    }
    auto tile = pixelTile(types, values);
    sharpener.sharpenTile(0, tile);
    std::vector<double> out;
    for (const auto& b : tile.bands())
        out.push_back(static_cast<double>(b.pixels(0, 0)));
    return out;
}

// Gives the order of the values in the tests that use it: red, green, panchromatic.
const std::vector<BandType> kRgPan = {BandType::Red, BandType::Green, BandType::Panchromatic};

} // namespace

TEST(PanSharpener, EightBitPixels)
{
    // Values and expected results are both in band order. The panchromatic pixel, listed last, is
    // an input only and comes back unchanged.
    struct Case {
        std::vector<std::uint8_t> values;
        std::vector<double> expected;
    };
    // With weights of 0.5 the first case has the sum 0.5 * 100 + 0.5 * 50 = 75, and 150 / 75 gives
    // ratio 2. The second has the sum 150 and ratio 1.7, so red reaches 340 and green 170.
    const Case cases[] = {
        {{100, 50, 150}, {200, 100, 150}},  // ratio 2
        {{200, 100, 255}, {255, 170, 255}}, // 340 clamped to 255
        {{0, 0, 80}, {0, 0, 80}},           // weighted sum 0: values kept
        {{127, 1, 64}, {127, 1, 64}},       // ratio 1 exactly
    };
    for (const auto& c : cases)
        EXPECT_EQ(sharpened<std::uint8_t>(kRgPan, c.values, {0.5, 0.5}), c.expected);
}

TEST(PanSharpener, ProductsTruncateTowardZero)
{
    // sum 100, ratio 1.279: 100 * 1.279 = 127.9 -> 127
    const auto out = sharpened<float>(kRgPan, {100.0f, 100.0f, 127.9f}, {0.5, 0.5});
    EXPECT_NEAR(out[0], 127.9, 1e-4); // float keeps the fraction
    // Red 10 alone weighted, pan 13: ratio 1.3, Green 99 becomes 128.7 -> 128
    EXPECT_EQ(sharpened<std::uint16_t>(kRgPan, {10, 99, 13}, {1.0, 0.0})[1], 128);
    EXPECT_EQ(sharpened<std::uint8_t>(kRgPan, {10, 99, 13}, {1.0, 0.0})[1], 128);
}

// The sum is 50 - 200 = -150, which would give the ratio -0.6 and negative products. A sum that is
// not positive therefore skips the multiplication for that pixel.
TEST(PanSharpener, NegativeWeightedSumKeepsValuesInsteadOfSaturating)
{
    // weighted sum 100 * 0.5 + 200 * -1 < 0
    EXPECT_EQ(sharpened<std::uint8_t>(kRgPan, {100, 200, 90}, {0.5, -1.0}), (std::vector<double>{100, 200, 90}));
    // Float pixels have no clamping that could hide a negative product, so this call shows that
    // the values are really kept.
    const auto f = sharpened<float>(kRgPan, {100.0f, 200.0f, 90.0f}, {0.5, -1.0});
    EXPECT_EQ(f, (std::vector<double>{100, 200, 90}));
}

TEST(PanSharpener, Int32ClampsAtBothEndsAndLogsEveryTile)
{
    // The capture has to exist before both calls, because the message count at the end covers the
    // two of them together.
    LogCapture capture(log::Info);
    // The sum is 1000000000, so red becomes about 4200000000, beyond the largest 32-bit signed
    // value, and is set to that limit.
    const auto high = sharpened<std::int32_t>({BandType::Red, BandType::Panchromatic}, {2000000000, 2100000000}, {0.5});
    EXPECT_EQ(high[0], 2147483647.0); // ratio 2.1
    // The weight -1 turns the negative red into a positive sum. The ratio is 2000000000 /
    // 2000000010, which moves red by about 10, well within the tolerance of 100.
    const auto low = sharpened<std::int32_t>({BandType::Red, BandType::Green, BandType::Panchromatic},
                                             {-2000000000, 10, 2000000000}, {-1.0, 1.0});
    // sum 2e9 + 10, ratio ~1: -2e9 * ~1 stays in range
    EXPECT_NEAR(low[0], -2000000000.0, 100.0);
    // Two tiles were sharpened, one in each call, and each one logs the message.
    EXPECT_EQ(count(capture.text(), "pan sharpening is used on higher resolution data than anticipated"), 2u);
}

TEST(PanSharpener, FloatProductsAreNotClamped)
{
    // Ratio 600 / 300 = 2 takes the pixel to 600, past the 8-bit range, and the float result keeps
    // it.
    EXPECT_EQ(sharpened<float>({BandType::Nir, BandType::Panchromatic}, {300.0f, 600.0f}, {1.0})[0], 600.0);
}

// Gray and alpha are not layers to sharpen, while a custom band is. The selection holds pointers
// to the tile's own bands, so it is usable only as long as those bands are.
TEST(PanSharpener, LayerSelection)
{
    image::Image<std::uint8_t> tile;
    tile.resize(6, 1, 1, true);
    const BandType types[] = {BandType::Panchromatic, BandType::Red, BandType::Gray, BandType::Custom,
                              BandType::Panchromatic, BandType::Alpha};
    for (int i = 0; i < 6; ++i)
        tile.band(i).type = types[i];
    const auto layers = stitching::PanSharpener::sharpeningBands(tile);
    EXPECT_EQ(layers.pan, &tile.band(4)); // the later panchromatic band
    ASSERT_EQ(layers.sharpen.size(), 2u);
    EXPECT_EQ(layers.sharpen[0], &tile.band(1));
    EXPECT_EQ(layers.sharpen[1], &tile.band(3));
    // the tile sharpening's name for the same selection
    const auto selected = stitching::PanSharpener::selectLayers(tile);
    EXPECT_EQ(selected.pan, layers.pan);
    EXPECT_EQ(selected.sharpen, layers.sharpen);
    // without a panchromatic band the selection holds no band at all
    tile.band(0).type = BandType::Green;
    // Both panchromatic bands have to be given another type, because either one alone would still
    // be selected.
    tile.band(4).type = BandType::Nir;
    const auto none = stitching::PanSharpener::sharpeningBands(tile);
    EXPECT_EQ(none.pan, nullptr);
    // The tile still holds red and custom bands, yet the list is empty: layers are reported only
    // together with a panchromatic band.
    EXPECT_TRUE(none.sharpen.empty());
}

// A weight of 0 keeps a band out of the sum but not out of the result: every layer is multiplied
// by the ratio, here 150 / 75 = 2.
TEST(PanSharpener, ZeroWeightBandIsNotAccumulatedButIsMultiplied)
{
    LogCapture capture;
    // Red 100 and Green 50 (weights 0.5) sum to 75, pan 150: Blue 30 becomes 60
    const auto out = sharpened<std::uint8_t>({BandType::Red, BandType::Green, BandType::Blue, BandType::Panchromatic},
                                             {100, 50, 30, 150}, {0.5, 0.5, 0.0});
    EXPECT_EQ(out, (std::vector<double>{200, 100, 60, 150}));
    // The log is the only witness here, since adding blue with weight 0 would give the same sum
    // and the same pixels.
    EXPECT_EQ(count(capture.text(), "pan sharpening accumulate Red"), 1u);
    EXPECT_EQ(count(capture.text(), "pan sharpening accumulate Blue"), 0u);
}

TEST(PanSharpener, TilesLeftUnchanged)
{
    struct Case {
        bool enabled;
        std::vector<BandType> types;
        // A null message means that nothing at all may be logged.
        const char* message;
    };
    const Case cases[] = {
        {false, {BandType::Red, BandType::Panchromatic}, nullptr},
        {true, {BandType::Red, BandType::Green, BandType::Blue}, "pan sharpening enabled but no panchromatic layer"},
        {true, {BandType::Panchromatic, BandType::Alpha}, "want to pan sharpen, but no layers to sharpen"},
    };
    for (const auto& c : cases) {
        LogCapture capture;
        stitching::PanSharpener sharpener(c.enabled, false, false);
        auto tile = pixelTile<std::uint8_t>(c.types, std::vector<std::uint8_t>(c.types.size(), 40));
        // The first band must differ from the others to make a change visible: with red 10 and
        // panchromatic 40 the ratio would be 4, and red would turn into 40.
        tile.band(0).pixels(0, 0) = 10;
        sharpener.sharpenTile(3, tile);
        EXPECT_EQ(tile.band(0).pixels(0, 0), 10);
        // The flag stays false when a tile is passed over, so it tells whether sharpening really
        // took place.
        EXPECT_FALSE(sharpener.used.load());
        if (c.message)
            EXPECT_EQ(count(capture.text(), c.message), 1u);
        else
            EXPECT_TRUE(capture.text().empty());
    }
}

TEST(PanSharpener, EqualWeightsWarnOncePerRun)
{
    LogCapture capture;
    // No weights are set, so the equal-weight fallback applies. One sharpener serves all three
    // tiles, and its message may appear only once.
    stitching::PanSharpener sharpener(true, false, false);
    for (int i = 0; i < 3; ++i) {
        // A fresh tile is needed in each round because sharpening writes in place. A reused one
        // would hold 200 and 100, giving sum 150 and ratio 1, and the later rounds would prove
        // nothing.
        auto tile = pixelTile<std::uint8_t>(kRgPan, {100, 50, 150});
        sharpener.sharpenTile(i, tile);
        EXPECT_EQ(tile.band(0).pixels(0, 0), 200); // 1/2 each: sum 75, ratio 2
    }
    EXPECT_TRUE(sharpener.used.load());
    EXPECT_EQ(count(capture.text(), "Using pan sharpening without weight calculation"), 1u);
}

TEST(PanSharpener, MismatchingWeightLayersFailBeforeAnyPixelChanges)
{
    struct Case {
        std::vector<BandInfo> layers;
        const char* message;
    };
    // The first case differs in the number of layers, the second in a type. The third has the
    // right types and differs only in the second BandInfo argument, so equal types alone do not
    // make a match.
    const Case cases[] = {
        {{BandInfo(BandType::Red), BandInfo(BandType::Green), BandInfo(BandType::Blue)},
         "mismatch in number of layers between weight calculation and pan sharpening"},
        {{BandInfo(BandType::Red), BandInfo(BandType::Nir)},
         "mismatch in band type or order between weight calculation and pan sharpening"},
        {{BandInfo(BandType::Red), BandInfo(BandType::Green, 560)},
         "mismatch in band type or order between weight calculation and pan sharpening"},
    };
    for (const auto& c : cases) {
        stitching::PanSharpener sharpener(true, true, false);
        sharpener.bandInfos = c.layers;
        // One weight per listed layer keeps weights and bandInfos consistent with each other, so
        // the only disagreement is with the tile.
        sharpener.weights.assign(c.layers.size(), 0.5);
        auto tile = pixelTile<std::uint8_t>(kRgPan, {100, 50, 150});
        // Caught by hand so that the message can be compared. Reaching the line after the call
        // means nothing was thrown.
        try {
            sharpener.sharpenTile(0, tile);
            ADD_FAILURE() << "no exception";
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        // With these weights red would have become 200, so 100 shows that the comparison runs
        // before the first write.
        EXPECT_EQ(tile.band(0).pixels(0, 0), 100);
    }
}

TEST(PanSharpener, SampledBandsAreTheLayersThenThePanchromaticBand)
{
    const std::vector<BandInfo> bands = {BandInfo(BandType::Red), BandInfo(BandType::Alpha),
                                         BandInfo(BandType::Panchromatic), BandInfo(BandType::Nir),
                                         BandInfo(BandType::Panchromatic)};
    // The result holds indices into the given list: the layers in their order, then the
    // panchromatic band. Alpha at 1 and the earlier panchromatic band at 2 are left out.
    EXPECT_EQ(stitching::PanSharpener(true, true, false).bandsToSample(bands), (std::vector<std::size_t>{0, 3, 4}));
    // Nothing is sampled unless sharpening is enabled, weights are to be computed and a
    // panchromatic band exists. Each of these three lines takes away one condition.
    EXPECT_TRUE(stitching::PanSharpener(true, false, false).bandsToSample(bands).empty());
    EXPECT_TRUE(stitching::PanSharpener(false, true, false).bandsToSample(bands).empty());
    EXPECT_TRUE(stitching::PanSharpener(true, true, false).bandsToSample({BandInfo(BandType::Red)}).empty());

    // The pair has the panchromatic index first and the layers second, the reverse of the order in
    // bandsToSample.
    const auto found = stitching::PanSharpener::findBands(bands);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->first, 4u); // the last panchromatic band wins
    EXPECT_EQ(found->second, (std::vector<std::size_t>{0, 3}));
    EXPECT_FALSE(stitching::PanSharpener::findBands({BandInfo(BandType::Red), BandInfo(BandType::Nir)}));
    // A panchromatic band without layers still gives a value, with an empty layer list. Only a
    // missing panchromatic band gives no value.
    const auto panOnly = stitching::PanSharpener::findBands({BandInfo(BandType::Alpha), BandInfo(BandType::Panchromatic)});
    ASSERT_TRUE(panOnly.has_value());
    EXPECT_EQ(panOnly->first, 1u);
    EXPECT_TRUE(panOnly->second.empty());
}

// The colour balancing and the image composition reach the pan-sharpener under their own names.
TEST(PanSharpener, ColourBalancingAndCompositionNamesReachTheSameOperations)
{
    const std::vector<BandInfo> bands = {BandInfo(BandType::Red), BandInfo(BandType::Green),
                                         BandInfo(BandType::Panchromatic)};
    stitching::PanSharpener sharpener(true, true, false);
    EXPECT_EQ(sharpener.sampledBands(bands), sharpener.bandsToSample(bands));

    // The panchromatic samples follow exactly from the other two: 2*1 + 2 = 4, 2*2 + 1 = 5, 2*3 +
    // 2 = 8 and 2*4 + 1 = 9. The fit stores its weights in the sharpener, where the calls below
    // pick them up.
    sharpener.fitWeights({{bands[0], {1, 2, 3, 4}}, {bands[1], {2, 1, 2, 1}}, {bands[2], {4, 5, 8, 9}}});
    ASSERT_EQ(sharpener.weights.size(), 2u);
    EXPECT_NEAR(sharpener.weights[0], 2.0, 1e-9); // pan = 2 red + 1 green
    EXPECT_NEAR(sharpener.weights[1], 1.0, 1e-9);
    // The panchromatic band is the target of the fit, so it gets neither a weight nor a bandInfos
    // entry.
    ASSERT_EQ(sharpener.bandInfos.size(), 2u);

    auto viaMember = pixelTile<float>({BandType::Red, BandType::Green, BandType::Panchromatic}, {10, 20, 80});
    // Copied before the first call, because sharpenTile overwrites the tile it is given.
    auto viaComposition = viaMember;
    sharpener.sharpenTile(0, viaMember);
    stitching::panSharpenTile(sharpener, 0, viaComposition);
    for (std::size_t b = 0; b < 3; ++b)
        EXPECT_EQ(viaComposition.band(b).pixels(0, 0), viaMember.band(b).pixels(0, 0)) << b;
    EXPECT_NEAR(viaComposition.band(0).pixels(0, 0), 20.0f, 1e-4f); // 10 × 80 / (2·10 + 20)
}

TEST(PanSharpener, FittedWeightsReproduceThePanchromaticSamples)
{
    // pan = 0.5 red + 0.3 green - 0.1 nir at every grid point
    std::vector<double> red, green, nir, pan;
    // The remainders by 23 and 17 keep the three bands linearly independent. Without that, several
    // sets of weights would fit equally well and the checks below could not expect particular
    // values.
    for (int k = 0; k < 40; ++k) {
        red.push_back(50 + 3 * k);
        green.push_back(80 + (k * 7) % 23);
        nir.push_back(120 - (k * 5) % 17);
        pan.push_back(0.5 * red.back() + 0.3 * green.back() - 0.1 * nir.back());
    }
    using Sampled = stitching::PanSharpener::BandSamples;
    const std::vector<Sampled> samples = {{BandInfo(BandType::Red), red},
                                          {BandInfo(BandType::Green), green},
                                          {BandInfo(BandType::Nir), nir},
                                          {BandInfo(BandType::Panchromatic), pan}};
    stitching::PanSharpener negative(true, true, true);
    negative.computeWeights(samples);
    ASSERT_EQ(negative.weights.size(), 3u);
    EXPECT_NEAR(negative.weights[0], 0.5, 1e-9);
    EXPECT_NEAR(negative.weights[1], 0.3, 1e-9);
    EXPECT_NEAR(negative.weights[2], -0.1, 1e-9);
    EXPECT_EQ(negative.bandInfos.size(), 3u);
    EXPECT_EQ(negative.bandInfos[2].type, BandType::Nir);
    // without negative weights the near-infrared weight is dropped and the rest refitted
    stitching::PanSharpener positive(true, true, false);
    positive.computeWeights(samples);
    ASSERT_EQ(positive.weights.size(), 3u);
    // The dropped band keeps its place with a weight of exactly 0, so weights and layers still
    // correspond by index.
    EXPECT_EQ(positive.weights[2], 0.0);
    EXPECT_GT(positive.weights[0], 0.0);
    EXPECT_GT(positive.weights[1], 0.0);
}

namespace {

using Sampled = stitching::PanSharpener::BandSamples;

// The pointers refer to the elements of the argument, which must outlive the result and must not
// be resized while it is in use.
std::vector<const Sampled*> pointers(const std::vector<Sampled>& bands)
{
    std::vector<const Sampled*> result;
    for (const auto& band : bands)
        result.push_back(&band);
    return result;
}

} // namespace

TEST(PanWeights, ExactFitsAndTheirLogLine)
{
    const std::vector<Sampled> bands{{BandInfo(BandType::Red), {1, 2, 3, 5}}, {BandInfo(BandType::Green), {4, 1, 0, 2}}};
    const std::vector<double> pan{2, 4, 6, 10}; // 2 x red + 0 x green
    LogCapture log(corv::log::Info);
    const auto x = stitching::PanSharpener::leastSquaresWeights(pan, pointers(bands));
    ASSERT_EQ(x.size(), 2);
    EXPECT_NEAR(x(0), 2.0, 1e-12);
    EXPECT_NEAR(x(1), 0.0, 1e-12);
    // N is the number of samples per band. The error itself is not compared, as an exact fit
    // leaves only rounding noise there.
    EXPECT_NE(log.text().find("pan weights N=4, rel err="), std::string::npos) << log.text();
    EXPECT_NE(log.text().find("|Red|Green "), std::string::npos) << log.text();
    // only the panchromatic band: no weights, relative error 1
    LogCapture alone(corv::log::Info);
    // With no band to explain the samples the whole signal remains as the residual, hence the
    // relative error of 1 in the log.
    EXPECT_EQ(stitching::PanSharpener::leastSquaresWeights(pan, {}).size(), 0);
    EXPECT_NE(alone.text().find("pan weights N=4, rel err=1 "), std::string::npos) << alone.text();
    stitching::PanSharpener sharpener(true, true, false);
    sharpener.computeWeights({{BandInfo(BandType::Panchromatic), pan}});
    EXPECT_TRUE(sharpener.weights.empty());
    EXPECT_TRUE(sharpener.bandInfos.empty());
}

// pan = 0.7 b0 - 0.1 b1 + 0.4 b2: without negative weights b1 goes and b0, b2 are fitted again;
// with (-0.2, -0.2, 0.9) the first of the two equal smallest goes first.
TEST(PanWeights, NegativeWeightsAreEliminatedOneByOne)
{
    std::vector<Sampled> bands{{BandInfo(BandType::Red), {}}, {BandInfo(BandType::Green), {}}, {BandInfo(BandType::Blue), {}}};
    std::vector<double> pan, equal;
    for (int k = 0; k < 30; ++k) {
        // For k = 0 the bands are 10, 5 and 20, so pan is 7 - 0.5 + 8 = 14.5 and equal is -2 - 1 +
        // 18 = 15. The different remainders keep the bands independent, so the fit is unique.
        const double b0 = 10 + k, b1 = 5 + (k * 7) % 11, b2 = 20 - (k * 3) % 13;
        bands[0].values.push_back(b0);
        bands[1].values.push_back(b1);
        bands[2].values.push_back(b2);
        pan.push_back(0.7 * b0 - 0.1 * b1 + 0.4 * b2);
        equal.push_back(-0.2 * b0 - 0.2 * b1 + 0.9 * b2);
    }
    // With negative weights allowed the first fit is returned as it is.
    const auto free = stitching::PanSharpener::solveWeights(pan, pointers(bands), true);
    EXPECT_NEAR(free[1], -0.1, 1e-9);
    LogCapture log(corv::log::Info);
    const auto kept = stitching::PanSharpener::solveWeights(pan, pointers(bands), false);
    ASSERT_EQ(kept.size(), 3u);
    // Compared exactly, because an eliminated band is given 0 and not a small fitted value.
    EXPECT_EQ(kept[1], 0.0);
    EXPECT_GT(kept[0], 0.0);
    EXPECT_GT(kept[2], 0.0);
    // the refit names only the bands it used
    EXPECT_NE(log.text().find("|Red|Blue "), std::string::npos) << log.text();
    // the refit is the plain least squares of the remaining bands
    const std::vector<Sampled> two{bands[0], bands[2]};
    // This fit knows only red and blue, so its second weight corresponds to index 2 of the full
    // list.
    const auto direct = stitching::PanSharpener::leastSquaresWeights(pan, pointers(two));
    EXPECT_NEAR(kept[0], direct(0), 1e-12);
    EXPECT_NEAR(kept[2], direct(1), 1e-12);
    const auto dropFirst = stitching::PanSharpener::solveWeights(equal, pointers(bands), false);
    EXPECT_EQ(dropFirst[0], 0.0);
}

// numpy's lstsq over the same samples, for the first fit and the refit without the negative band.
TEST(PanWeights, AgreeWithNumpyLstsq)
{
    // The interpreter is looked for first, so the import is tried only when there is something to
    // run. Skipping also leaves the test function at once.
    if (!std::filesystem::exists("/usr/bin/python3") ||
        !tillora::testing::runCommandChecked("/usr/bin/python3 -c 'import numpy'"))
        GTEST_SKIP() << "Debian's python3 with numpy is not installed";
    std::vector<Sampled> bands{{BandInfo(BandType::Red), {}}, {BandInfo(BandType::Green), {}}, {BandInfo(BandType::Nir), {}}};
    std::vector<double> pan;
    for (int k = 0; k < 200; ++k) {
        bands[0].values.push_back(std::fmod(k * 37.1, 251.0));
        bands[1].values.push_back(std::fmod(k * 11.7 + 3, 199.0));
        bands[2].values.push_back(std::fmod(k * 5.3 + 40, 173.0));
        // The sine term is not a combination of the bands, so a residual remains and the two
        // solvers must agree on a true least squares solution.
        pan.push_back(0.6 * bands[0].values.back() + 0.35 * bands[1].values.back() -
                      0.08 * bands[2].values.back() + std::sin(k) * 2.0);
    }
    const auto dir = std::filesystem::temp_directory_path() / "pan_weights_lstsq";
    std::filesystem::create_directories(dir);
    const auto csv = (dir / "samples.csv").string();
    {
        // The inner block closes the stream, which writes out the buffered rows before Python
        // opens the file.
        std::ofstream out(csv);
        // Seventeen significant digits bring every double back unchanged. The default of six would
        // give numpy other samples and break the 1e-9 comparison.
        out.precision(17);
        for (std::size_t k = 0; k < pan.size(); ++k)
            out << bands[0].values[k] << "," << bands[1].values[k] << "," << bands[2].values[k] << "," << pan[k] << "\n";
    }
    // Takes the column numbers to fit as text; column 3 is the panchromatic target. The program is
    // single-quoted for the shell, so its own strings use double quotes, and repr prints the
    // weights with enough digits to be read back exactly.
    const auto lstsq = [&](const std::string& columns) {
        const auto text = tillora::testing::runCommandChecked(
            "/usr/bin/python3 -c 'import numpy as n; d=n.loadtxt(\"" + csv +
            "\", delimiter=\",\"); x=n.linalg.lstsq(d[:, [" + columns +
            "]], d[:, 3], rcond=None)[0]; print(\" \".join(repr(float(v)) for v in x))'");
        std::vector<double> values;
        // A failed command gives an empty list, which the size assertions below catch before any
        // element is read.
        std::istringstream in(text.value_or(""));
        for (double v; in >> v;)
            values.push_back(v);
        return values;
    };
    const auto first = lstsq("0, 1, 2");
    const auto fitted = stitching::PanSharpener::leastSquaresWeights(pan, pointers(bands));
    ASSERT_EQ(first.size(), 3u);
    for (int j = 0; j < 3; ++j)
        EXPECT_NEAR(fitted(j), first[j], 1e-9 * (1 + std::abs(first[j])));
    // The rest of the test depends on this: only a negative weight for the third band leads to the
    // refit without it.
    ASSERT_LT(first[2], 0.0);
    const auto refit = lstsq("0, 1");
    const auto kept = stitching::PanSharpener::solveWeights(pan, pointers(bands), false);
    ASSERT_EQ(refit.size(), 2u);
    EXPECT_NEAR(kept[0], refit[0], 1e-9);
    EXPECT_NEAR(kept[1], refit[1], 1e-9);
    EXPECT_EQ(kept[2], 0.0);
}
