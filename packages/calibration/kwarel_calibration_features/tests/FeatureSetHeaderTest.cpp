/*
 * Checks how a feature set is built from a file header or from settings, and how its per-image
 * lists behave afterwards. Keypoints, descriptors, depths, homogeneous points and histograms are
 * parallel lists with one entry per image, so resizing, clearing and merging must keep them in
 * step. Most tests store made-up features through FeatureSetTestAccess, which needs no detector.
 * The tile tests run the real extraction and compare it with a FeaturesController set up by hand
 * with the same parameters.
 */
#include "kwarel_calibration_features/FeatureSet.h"
#include "FeatureSetTestAccess.h"
#include "kwarel_calibration_features/FeaturesController.h"

#include "TextureImage.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

using namespace kwarel::calibration;

namespace {

// Fills the fields the tests seldom vary, among them scale 0.75 and scale type 3. Callers choose
// the selection type and the target and overwrite other fields where a test needs it.
FeatureFileHeader header(std::uint8_t selectionType, std::uint64_t target)
{
    FeatureFileHeader h;
    h.transformationType = 0;
    h.selectionType = selectionType;
    h.targetNumberOfKeypoints = target;
    h.detectorType = 0;
    h.extractorType = 0;
    h.imageScale = 0.75;
    h.imageScaleType = 3;
    return h;
}

// Gives image i of the set n keypoints (x = 10 k + i) with matching LDAH descriptor rows.
void fill(FeatureSet& set, std::size_t i, int n)
{
    KeypointList kps;
    for (int k = 0; k < n; ++k)
        kps.push_back(DetectedKeypoint(10.0f * static_cast<float>(k) + static_cast<float>(i), 1.0f, 2.0f, 0, 1, 0, 1));
    DescMat d(n, 0);
    // The word value tells where a row came from: image 3 starts at 3000, so a row found in
    // another set can be traced to its source image.
    for (std::size_t w = 0; w < d.words.size(); ++w)
        d.words[w] = 1000 * i + w;
    // Both offsets are 0, so the stored positions equal those built above; keypoint 3 of image 1
    // keeps x = 31.
    FeatureSetTestAccess::addFeatures(set, i, kps, d, 0, 0);
}

} // namespace

TEST(FeatureLoggerChannels, DefaultChannelsAcceptMessagesAndDoNothing)
{
    const FeatureLogger logger;
    for (const auto channel : {&FeatureLogger::error, &FeatureLogger::warning, &FeatureLogger::info,
                               &FeatureLogger::verbose, &FeatureLogger::debug}) {
        // A default logger must hold something callable in these channels, so that code can log
        // without testing them first.
        ASSERT_TRUE(logger.*channel);
        EXPECT_NO_THROW((logger.*channel)("text"));
    }
}

TEST(FeatureSetHeader, FactoryTakesTheHeaderAndTheIds)
{
    // The 64-bit target carries two values. The high half is 7, and the low half 0xFFFFFFF6 read
    // as a signed 32-bit number is -10.
    FeatureFileHeader h = header(1, (std::uint64_t{7} << 32) | 0xFFFFFFF6u);
    h.transformationType = 1;
    h.detectorType = 1;
    h.extractorType = 1;
    const double scale = std::bit_cast<double>(std::uint64_t{0x7FF8000000000123}); // a NaN with a payload
    h.imageScale = scale;
    const std::vector<std::uint64_t> ids{11, 22, 33};

    FeatureSet set = makeFeatureSetFromHeader(h, ids, 1);
    ASSERT_TRUE(set.valid());
    EXPECT_EQ(set.imageIds(), ids);
    EXPECT_EQ(set.imageCount(), 3u);
    EXPECT_EQ(set.descriptorType(), 1);
    // Descriptor type 1 gives 128 here; the size is derived from the type argument, as the header
    // has been given none.
    EXPECT_EQ(set.settings().descriptorSize, 128);
    EXPECT_EQ(set.settings().selectionType, 1);
    EXPECT_EQ(set.settings().descriptorSize, 128);
    EXPECT_EQ(set.settings().keypointSelectorType(), 1);
    EXPECT_EQ(set.settings().selectorParameter(), -10);
    EXPECT_EQ(set.settings().selectorParameterHigh(), 7u);
    // Compared as bits, because a NaN is unequal even to itself and a comparison of doubles would
    // fail on a perfect copy.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(set.settings().imageScale), std::uint64_t{0x7FF8000000000123});
    EXPECT_EQ(set.settings().controllerFlag(), 3);
    EXPECT_EQ(set.keypointDetectorType(), 1);
    EXPECT_EQ(set.descriptorExtractorType(), 1);
    EXPECT_EQ(set.featuresTransformationType(), 1);
    // The selector is not stored in the header but derived from its selection type, here 1.
    EXPECT_EQ(FeatureSetTestAccess::keypointSelectorAlgo(set), static_cast<std::uint8_t>(KeypointSelectorAlgo::SDCOri));
    // The set knows its three images but has no features for them yet; only the histogram already
    // carries the descriptor type.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(set.keypointCount(i), 0u);
        EXPECT_EQ(set.histograms()[i].type, 1);
        EXPECT_TRUE(set.depths()[i].empty());
        EXPECT_TRUE(set.homogeneousPoints()[i].empty());
        EXPECT_EQ(set.descriptors()[i].rows, 0);
    }

    // Every descriptor type other than SIFT has 16-byte descriptors.
    for (std::uint8_t type : {0, 2, 255}) {
        FeatureSet other = makeFeatureSetFromHeader(header(0, 0), {5}, type);
        EXPECT_EQ(other.settings().descriptorSize, 16) << int(type);
        EXPECT_EQ(other.settings().descriptorSize, 16) << int(type);
        EXPECT_EQ(other.descriptorType(), type);
    }
    FeatureSet none = makeFeatureSetFromHeader(header(0, 0), {}, 0);
    EXPECT_EQ(none.imageCount(), 0u);
    EXPECT_TRUE(none.imageIds().empty());
}

TEST(FeatureSetHeader, SelectorAlgorithmFollowsTheSelectionType)
{
    struct Case {
        std::uint8_t selectionType;
        KeypointSelectorAlgo algo;
    };
    // Types 1 and 2 have selectors of their own. The other values, including ones with no meaning
    // such as 9 and 255, fall back to Default instead of failing.
    const Case cases[] = {{0, KeypointSelectorAlgo::Default},
                          {1, KeypointSelectorAlgo::SDCOri},
                          {2, KeypointSelectorAlgo::DoGLevels},
                          {3, KeypointSelectorAlgo::Default},
                          {9, KeypointSelectorAlgo::Default},
                          {255, KeypointSelectorAlgo::Default}};
    for (const auto& c : cases) {
        FeatureSet fromHeader = makeFeatureSetFromHeader(header(c.selectionType, 10), {1}, 0);
        EXPECT_EQ(FeatureSetTestAccess::keypointSelectorAlgo(fromHeader), static_cast<std::uint8_t>(c.algo)) << int(c.selectionType);
        FeatureSetSettings s;
        s.selectionType = c.selectionType;
        // This factory takes a number of images and no ids, so the set has two images while its id
        // list stays empty. The selector must follow the same table as with a header.
        FeatureSet made = makeFeatureSet(s, 2, 0, 1, 0);
        EXPECT_EQ(FeatureSetTestAccess::keypointSelectorAlgo(made), static_cast<std::uint8_t>(c.algo)) << int(c.selectionType);
        EXPECT_EQ(made.imageCount(), 2u);
        EXPECT_TRUE(made.imageIds().empty());
        EXPECT_EQ(made.descriptorExtractorType(), 1);
    }
}

TEST(FeatureSetHeader, SettingsViewsLeaveTheStoredRecordAsItIs)
{
    FeatureSetSettings s;
    // High half 1, low half 0x80000000. As a signed 32-bit number the low half is the smallest
    // one, which tests the edge of the conversion.
    s.targetFeatures = 0x0000000180000000ull;
    EXPECT_EQ(s.selectorParameter(), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(s.selectorParameterHigh(), 1u);
    s.targetFeatures = 5000;
    EXPECT_EQ(s.selectorParameter(), 5000);
    EXPECT_EQ(s.selectorParameterHigh(), 0u);
    s.imageScale = 0.5;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(s.imageScale), std::bit_cast<std::uint64_t>(0.5));
    s.imageScaleType = 200;
    EXPECT_EQ(s.controllerFlag(), 200);
    // The views take no part in the compatibility of stored features.
    FeatureSetSettings t = s;
    // Only the scale type differs now, 200 against 0, and the settings must still count as
    // compatible. Otherwise stored features would be refused over this byte.
    t.imageScaleType = 0;
    EXPECT_TRUE(s.isCompatible(t));
}

TEST(FeatureSetHeader, ResizeAndClearImage)
{
    FeatureSet set = makeFeatureSetFromHeader(header(0, 0), {1, 2}, 0);
    fill(set, 0, 3);
    fill(set, 1, 4);
    // Three values per keypoint, so 12 for the 4 keypoints of image 1; the depths have one value
    // per keypoint.
    set.homogeneousPoints()[1].assign(12, 0.5);
    set.depths()[1].assign(4, 1.5f);
    set.histograms()[1].bins[9] = 4;

    // Growing keeps the entries already there, and the two new images start empty with zeroed
    // histograms.
    set.resize(4);
    EXPECT_EQ(set.imageCount(), 4u);
    EXPECT_EQ(set.imageIds().size(), 2u); // ids are the caller's
    EXPECT_EQ(set.keypointCount(1), 4u);
    EXPECT_EQ(set.keypoints()[1][3].x, 31.0f);
    EXPECT_EQ(set.descriptors()[1].words[0], 1000u);
    EXPECT_EQ(set.histograms()[1].bins[9], 4);
    for (std::size_t i = 2; i < 4; ++i) {
        EXPECT_EQ(set.keypointCount(i), 0u);
        EXPECT_TRUE(set.homogeneousPoints()[i].empty());
        EXPECT_TRUE(set.depths()[i].empty());
        EXPECT_EQ(set.descriptors()[i].rows, 0);
        EXPECT_EQ(set.histograms()[i].type, 0);
        for (auto b : set.histograms()[i].bins)
            ASSERT_EQ(b, 0);
    }

    const auto capacity = set.keypoints()[1].capacity();
    // Clearing drops the features of one image but keeps the keypoint list's allocation for the
    // next fill, hence the equal capacity.
    set.clearImage(1);
    EXPECT_EQ(set.keypointCount(1), 0u);
    EXPECT_EQ(set.keypoints()[1].capacity(), capacity);
    EXPECT_TRUE(set.homogeneousPoints()[1].empty());
    EXPECT_TRUE(set.depths()[1].empty());
    EXPECT_EQ(set.descriptors()[1].rows, 0);
    EXPECT_TRUE(set.descriptors()[1].words.empty());
    EXPECT_EQ(set.histograms()[1].bins[9], 4); // the histogram stays
    EXPECT_EQ(set.keypointCount(0), 3u);       // other images untouched

    set.resize(1);
    EXPECT_EQ(set.imageCount(), 1u);
    EXPECT_EQ(set.histograms().size(), 1u);
    EXPECT_EQ(set.depths().size(), 1u);
    // Even with no images left the ids remain, since resize does not manage them.
    set.resize(0);
    EXPECT_EQ(set.imageCount(), 0u);
    EXPECT_TRUE(set.descriptors().empty());
    EXPECT_TRUE(set.homogeneousPoints().empty());
    EXPECT_EQ(set.imageIds(), (std::vector<std::uint64_t>{1, 2}));
}

TEST(FeatureSetHeader, TakeFeaturesFromSkipsAbsentIdsAndEmptyImages)
{
    FeatureSet mine = makeFeatureSetFromHeader(header(0, 0), {10, 20, 30}, 0);
    fill(mine, 0, 2);
    fill(mine, 1, 2);
    fill(mine, 2, 2);

    // Ids are in another order and one is foreign, so copying by position instead of by id would
    // put features in the wrong image.
    FeatureSet theirs = makeFeatureSetFromHeader(header(0, 0), {30, 99, 10, 20}, 0);
    fill(theirs, 0, 5); // id 30 -> position 2
    fill(theirs, 1, 4); // id 99 is not in mine
    // id 10 (position 2 of theirs) has no keypoints: mine keeps its own
    fill(theirs, 3, 1); // id 20 -> position 1
    theirs.homogeneousPoints()[0].assign(15, 0.25);
    theirs.depths()[0].assign(5, std::nullopt);
    theirs.depths()[0][2] = 8.0f;
    theirs.histograms()[0].bins[3] = 5;
    // Belongs to id 10, which has no keypoints in this set. If the histogram were copied on its
    // own, the 99 would appear in image 0 of mine.
    theirs.histograms()[2].bins[3] = 99;

    EXPECT_TRUE(mine.takeFeaturesFrom(theirs));
    EXPECT_EQ(mine.imageIds(), (std::vector<std::uint64_t>{10, 20, 30}));
    EXPECT_EQ(mine.keypointCount(0), 2u);
    EXPECT_EQ(mine.keypoints()[0][1].x, 10.0f);
    EXPECT_EQ(mine.histograms()[0].bins[3], 0);
    EXPECT_EQ(mine.keypointCount(1), 1u);
    EXPECT_EQ(mine.keypoints()[1][0].x, 3.0f);
    // The row comes from position 3 of the other set, where fill started its words at 1000 * 3.
    EXPECT_EQ(mine.descriptors()[1].words[0], 3000u);
    ASSERT_EQ(mine.keypointCount(2), 5u);
    // Keypoint 4 of image 0 in the other set: 10 * 4 + 0 = 40.
    EXPECT_EQ(mine.keypoints()[2][4].x, 40.0f);
    EXPECT_EQ(mine.descriptors()[2].rows, 5);
    EXPECT_EQ(mine.homogeneousPoints()[2].size(), 15u);
    ASSERT_EQ(mine.depths()[2].size(), 5u);
    EXPECT_EQ(mine.depths()[2][2], 8.0f);
    EXPECT_FALSE(mine.depths()[2][0].has_value());
    EXPECT_EQ(mine.histograms()[2].bins[3], 5);

    // A set none of whose ids is known changes nothing and still answers true.
    FeatureSet strangers = makeFeatureSetFromHeader(header(0, 0), {7, 8}, 0);
    fill(strangers, 0, 3);
    fill(strangers, 1, 3);
    EXPECT_TRUE(mine.takeFeaturesFrom(strangers));
    EXPECT_EQ(mine.keypointCount(0), 2u);
    EXPECT_EQ(mine.keypointCount(1), 1u);
    EXPECT_EQ(mine.keypointCount(2), 5u);

    // The first of repeated ids receives the image.
    FeatureSet twice = makeFeatureSetFromHeader(header(0, 0), {4, 4}, 0);
    FeatureSet one = makeFeatureSetFromHeader(header(0, 0), {4}, 0);
    fill(one, 0, 6);
    EXPECT_TRUE(twice.takeFeaturesFrom(one));
    EXPECT_EQ(twice.keypointCount(0), 6u);
    EXPECT_EQ(twice.keypointCount(1), 0u);
}

TEST(FeatureSetHeader, ExtractTileRunsTheControllerWithTheSettingsParameter)
{
    // Selection type 1 (SDC with orientations) and a parameter of 40 in the low half of the target;
    // the high half must not reach the selector.
    FeatureSet set = makeFeatureSetFromHeader(header(1, (std::uint64_t{3} << 32) | 40u), {101}, 0);
    const FloatImage tile = texture(160, 200);
    set.clearImage(0);
    // The numbers 0, 0 after the scale are the tile's column and row in the whole image; they are
    // added to the positions found in the tile.
    set.extractTile(0, tile, 1.0, 0, 0, 400, 160, false, FeatureLogger{});
    const std::size_t first = set.keypointCount(0);

    // The reference runs the same steps directly. It gets the 40 of the low half and the scale
    // type 3 from the header, so equal results show that extractTile passes exactly these on.
    FeaturesController controller(KeypointDetectorType::LDAH, DescriptorExtractorType::LDAH,
                                  KeypointSelectorAlgo::SDCOri, FeaturesTransformationType::Default, false,
                                  FeatureLogger{});
    controller.setParameters(1.0, 400, 160, 40, 3);
    KeypointList expected;
    DescMat expectedDescriptors;
    controller.run(tile, expected, expectedDescriptors);
    // More than 10 keypoints keep the comparison from passing on almost nothing, and at most 40
    // shows that the selector limit holds.
    ASSERT_GT(expected.size(), 10u);
    ASSERT_LE(expected.size(), 40u);
    ASSERT_EQ(first, expected.size());
    for (std::size_t k = 0; k < first; ++k) {
        EXPECT_EQ(set.keypoints()[0][k].x, expected[k].x);
        EXPECT_EQ(set.keypoints()[0][k].y, expected[k].y);
        EXPECT_EQ(set.keypoints()[0][k].scale, expected[k].size);
    }
    EXPECT_EQ(set.descriptors()[0].words, expectedDescriptors.words);

    // A second tile at (1000, 0) follows the first with its columns shifted.
    set.extractTile(0, tile, 1.0, 1000, 0, 400, 160, false, FeatureLogger{});
    ASSERT_EQ(set.keypointCount(0), 2 * first);
    EXPECT_EQ(set.descriptors()[0].rows, static_cast<std::int64_t>(2 * first));
    for (std::size_t k = 0; k < first; ++k) {
        EXPECT_EQ(set.keypoints()[0][first + k].x, expected[k].x + 1000.0f);
        EXPECT_EQ(set.keypoints()[0][first + k].y, expected[k].y);
    }
    EXPECT_TRUE(set.depths()[0].empty()); // no depths before, none after

    // An image with depths gets absent depths for the new keypoints.
    set.depths()[0].assign(set.keypointCount(0), 2.0f);
    set.extractTile(0, tile, 1.0, 0, 500, 400, 160, false, FeatureLogger{});
    // The 2 * first keypoints from the earlier tiles have depth 2, and the third tile adds first
    // entries without a value. The depth list thus stays as long as the keypoint list.
    ASSERT_EQ(set.depths()[0].size(), 3 * first);
    EXPECT_EQ(set.depths()[0][2 * first - 1], 2.0f);
    EXPECT_FALSE(set.depths()[0][2 * first].has_value());
    // The last tile was placed at row 500, so its first keypoint lies 500 below the one found in
    // the tile itself.
    EXPECT_EQ(set.keypoints()[0][2 * first].y, expected[0].y + 500.0f);
}

TEST(FeatureSetHeader, ExtractTileOfAnotherDescriptorTypeIsRefused)
{
    // SIFT descriptors cannot be appended to an image holding LDAH rows.
    FeatureFileHeader h = header(1, 30);
    h.detectorType = 1;
    h.extractorType = 1;
    FeatureSet set = makeFeatureSetFromHeader(h, {1}, 0);
    // The two rows stored here are of type 0, while the header makes the extractor produce type 1.
    // One image's rows must share a type, so the append throws.
    fill(set, 0, 2);
    EXPECT_THROW(set.extractTile(0, texture(160, 200), 1.0, 0, 0, 200, 160, false, FeatureLogger{}),
                 std::runtime_error);
}

TEST(FeatureSetHeader, ExtractTileHandsTheFlagByteToTheController)
{
    // With SIFT descriptors a non-zero flag byte asks for RootSIFT normalisation, so the flag is
    // visible in the descriptors.
    FeatureFileHeader h = header(1, 25);
    h.detectorType = 1;
    h.extractorType = 1;
    h.imageScaleType = 1;
    FeatureSet set = makeFeatureSetFromHeader(h, {9}, 1);
    const FloatImage tile = texture(160, 200);
    set.extractTile(0, tile, 1.0, 0, 0, 200, 160, false, FeatureLogger{});
    ASSERT_GT(set.keypointCount(0), 0u);

    // Runs the same extraction with only the flag changed. A new controller is built per run, so
    // nothing carries over from one flag to the other.
    auto run = [&](std::uint8_t flag) {
        FeaturesController c(KeypointDetectorType::SIFT, DescriptorExtractorType::SIFT, KeypointSelectorAlgo::SDCOri,
                             FeaturesTransformationType::Default, false, FeatureLogger{});
        c.setParameters(1.0, 200, 160, 25, flag);
        KeypointList kps;
        DescMat d;
        c.run(tile, kps, d);
        return d;
    };
    const DescMat withFlag = run(1);
    const DescMat withoutFlag = run(0);
    EXPECT_EQ(set.descriptors()[0].type, 1);
    EXPECT_EQ(set.descriptors()[0].words, withFlag.words);
    // Shows that the flag really changes the words for this tile; without this the equality above
    // could hold whatever flag was passed.
    EXPECT_NE(set.descriptors()[0].words, withoutFlag.words);
}
