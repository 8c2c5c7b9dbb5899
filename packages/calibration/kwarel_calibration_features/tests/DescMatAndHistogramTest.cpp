/*
 * Covers the descriptor matrix, the codeword histogram built on it, and the enum names and
 * settings rules that go with them. A matrix stores rows of 64-bit words, two for type 0 and 64
 * for type 1, and the histogram counts for each row the nearest of 1024 codewords of the same
 * type. The codebooks are shared and reproducible, so tests copy codewords out of them to build
 * rows whose bin is known beforehand. Several tests plant values in the bins first, to tell a
 * histogram that was cleared from one that was left alone.
 */
#include "kwarel_calibration_features/DescMat.h"
#include "kwarel_calibration_features/DescriptorHistogram.h"
#include "kwarel_calibration_features/FeatureTypes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

using namespace kwarel::calibration;

TEST(DescMat, ResizeAppendAndCopyRow)
{
    DescMat a;
    EXPECT_EQ(a.type, 0);
    EXPECT_EQ(a.wordsPerRow, 2u);
    EXPECT_TRUE(a.empty());
    a.resize(3, 0);
    EXPECT_EQ(a.words.size(), 6u);
    a.row(1)[0] = 7;
    // Growing keeps the existing rows and fills the new ones with zeros, which the next two checks
    // read back.
    a.resize(4, 0);
    EXPECT_EQ(a.row(1)[0], 7u);
    EXPECT_EQ(a.row(3)[1], 0u);
    EXPECT_EQ(a.rowBytes(), 16u);
    EXPECT_EQ(a.byteSize(), 64u);

    DescMat sift(2, 1);
    // 64 words are 512 bytes, which is room for 128 floats.
    EXPECT_EQ(sift.wordsPerRow, 64u);
    EXPECT_FALSE(sift.isBinary());
    try {
        a.copyRow(9, sift, 0);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Invalid index into DescMat"); // index test before the type test
    }
    try {
        a.copyRow(1, sift, 0);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Cannot assign to DescMat of different type");
    }
    DescMat b(1, 0);
    // The call is made on the source: row 1 of a goes into row 0 of b.
    a.copyRow(1, b, 0);
    EXPECT_EQ(b.row(0)[0], 7u);

    // The refused append leaves a at 4 rows, which is why adding b later gives 5.
    EXPECT_THROW(a.append(sift), std::runtime_error);
    DescMat empty;
    empty.append(sift); // an empty LDAH matrix takes a SIFT matrix
    EXPECT_EQ(empty.type, 1);
    EXPECT_EQ(empty.rows, 2);
    a.append(b);
    EXPECT_EQ(a.rows, 5);
    a.clear();
    EXPECT_EQ(a.rows, 0);
    // Clearing drops the rows but keeps the row width.
    EXPECT_EQ(a.wordsPerRow, 2u);
}

TEST(DescriptorHistogram, CodebooksAreFixedDrawsOfTheDefaultSeed)
{
    const DescMat& binary = histogramCodebook(0);
    const DescMat& floating = histogramCodebook(1);
    ASSERT_EQ(binary.rows, 1024);
    ASSERT_EQ(floating.rows, 1024);
    // First outputs of a freshly seeded MT19937 (seed 5489): 3499211612, 581869302, 3890346734.
    EXPECT_EQ(binary.words[0], 3499211612ull | (581869302ull << 32));
    // A binary word takes two 32-bit draws, low half first, so the third draw lands in the low
    // half of the second word.
    EXPECT_EQ(binary.words[1] & 0xffffffffull, 3890346734ull);
    // A float takes one draw scaled by 2^-32: 3499211612 becomes about 0.8147.
    EXPECT_EQ(floatRow(floating, 0)[0], static_cast<float>(3499211612u) * 0x1p-32f);
    EXPECT_EQ(floatRow(floating, 0)[1], static_cast<float>(581869302u) * 0x1p-32f);
    for (std::int64_t r = 0; r < floating.rows; ++r)
        for (int k = 0; k < 128; ++k) {
            ASSERT_GE(floatRow(floating, r)[k], 0.0f);
            // The strict bound is not automatic: a draw such as 4294967295 rounds up to 2^32 as a
            // float and would scale to exactly 1.
            ASSERT_LT(floatRow(floating, r)[k], 1.0f);
        }
}

TEST(DescriptorHistogram, CodebooksAreBuiltOnceAcrossThreads)
{
    std::vector<const DescMat*> seen(8);
    std::vector<std::thread> threads;
    // The vector has its full size before any thread starts and each thread writes its own slot,
    // so the slots need no lock. t is captured by value because the loop goes on changing it.
    for (std::size_t t = 0; t < seen.size(); ++t)
        threads.emplace_back([&, t] {
            DescriptorHistogram h(static_cast<std::uint8_t>(t % 2));
            seen[t] = &histogramCodebook(static_cast<std::uint8_t>(t % 2));
        });
    // All threads must be joined before their slots are read.
    for (auto& t : threads)
        t.join();
    // Slots 0 and 1 serve as references for the two types; the other six must hold the same
    // addresses.
    for (std::size_t t = 2; t < seen.size(); ++t)
        EXPECT_EQ(seen[t], seen[t % 2]);
}

TEST(DescriptorHistogram, NearestCodewordCounts)
{
    const DescMat& book = histogramCodebook(0);
    DescMat d(3, 0);
    book.copyRow(5, d, 0);
    book.copyRow(700, d, 1);
    book.copyRow(5, d, 2);
    d.row(2)[0] ^= 1; // one bit away from codeword 5
    DescriptorHistogram h(0);
    // A leftover count, which must be gone afterwards because compute starts from cleared bins.
    h.bins[3] = 9;
    h.compute(d);
    EXPECT_EQ(h.bins[5], 2);
    EXPECT_EQ(h.bins[700], 1);
    EXPECT_EQ(h.bins[3], 0);

    DescriptorHistogram empty(0);
    empty.compute(DescMat());
    EXPECT_EQ(empty.distance(DescriptorHistogram(0)), 0);
    // The bins differ by 2 and by 1, which adds up to 3; squared differences would give 5.
    EXPECT_EQ(h.distance(empty), 3);
}

TEST(DescriptorHistogram, FloatRowsAndTiesAndNaN)
{
    const DescMat& book = histogramCodebook(1);
    DescMat d(3, 1);
    book.copyRow(42, d, 0);
    book.copyRow(1000, d, 1);
    // Distances to this row are NaN, and a comparison of NaN with a number is false, so no
    // codeword can be found nearer than another.
    for (int k = 0; k < 128; ++k)
        floatRow(d, 2)[k] = std::nanf("");
    DescriptorHistogram h(1);
    h.compute(d);
    EXPECT_EQ(h.bins[42], 1);
    EXPECT_EQ(h.bins[1000], 1);
    std::int64_t total = 0;
    for (auto b : h.bins)
        total += b;
    EXPECT_EQ(total, 2); // the NaN row counts nowhere

    // Neighbouring codewords in reverse order: the bin follows the codeword's index, not the
    // position of the row.
    DescMat twoBooks(2, 1);
    book.copyRow(11, twoBooks, 0);
    book.copyRow(10, twoBooks, 1);
    DescriptorHistogram g(1);
    g.compute(twoBooks);
    EXPECT_EQ(g.bins[10], 1);
    EXPECT_EQ(g.bins[11], 1);
}

TEST(DescriptorHistogram, RowsOfAnUnsupportedWidthLeaveTheHistogramAsItWas)
{
    struct Case {
        std::uint8_t histogramType;
        std::uint64_t wordsPerRow;
    };
    // Float histograms take 64-word rows only; binary ones 1, 2, 4, 8 or 16 words.
    const Case cases[] = {{1, 2}, {1, 16}, {1, 65}, {0, 3}, {0, 64}};
    for (const Case& c : cases) {
        // The fields are set by hand because the constructor derives the width from the type. The
        // word count still fits the rows, so the width alone is unsupported.
        DescMat d;
        d.type = c.histogramType;
        d.wordsPerRow = c.wordsPerRow;
        d.rows = 2;
        d.words.assign(2 * c.wordsPerRow, 0x5555555555555555ull);
        DescriptorHistogram h(c.histogramType);
        // Both marks survive only if the width is tested before the bins are cleared.
        h.bins[7] = 4;
        h.bins[900] = 1;
        h.compute(d);
        // The cast to int makes the type print as a number; a std::uint8_t would be streamed as a
        // character.
        EXPECT_EQ(h.bins[7], 4) << int(c.histogramType) << " " << c.wordsPerRow;
        EXPECT_EQ(h.bins[900], 1) << int(c.histogramType) << " " << c.wordsPerRow;
    }

    // No rows at all: the histogram is cleared whatever the empty matrix's width.
    DescriptorHistogram h(1);
    // The default matrix has width 2, which the loop above shows to be refused for this histogram
    // type once there are rows.
    h.bins[7] = 4;
    h.compute(DescMat());
    EXPECT_EQ(h.bins[7], 0);
}

TEST(DescriptorHistogram, BinaryTieGoesToLowestCodeword)
{
    // A row halfway between codeword 0 and the first codeword k at an even distance from it (a
    // tie needs an even distance): it counts for codeword 0.
    const DescMat& book = histogramCodebook(0);
    int k = 1;
    while (hammingDistance(book.row(0), book.row(k), 2) % 2 != 0)
        ++k;
    DescMat d(1, 0);
    // The count runs on across both words, so every second differing bit of the whole row takes
    // the value from codeword k. At a distance of 60, 30 bits flip and the row ends 30 away from
    // both codewords.
    int flip = 0;
    for (int w = 0; w < 2; ++w) {
        const std::uint64_t a = book.row(0)[w];
        const std::uint64_t b = book.row(k)[w];
        std::uint64_t v = a;
        for (int bit = 0; bit < 64; ++bit) {
            const std::uint64_t m = 1ull << bit;
            if (((a ^ b) & m) && (flip++ % 2))
                v ^= m;
        }
        d.row(0)[w] = v;
    }
    const auto da = hammingDistance(d.row(0), book.row(0), 2);
    ASSERT_EQ(da, hammingDistance(d.row(0), book.row(k), 2));
    // Guards the premise of the test: if some third codeword were closer, the bins would say
    // nothing about how the tie is broken. Others at the same distance are fine, since 0 is still
    // the lowest index.
    for (int c = 1; c < 1024; ++c)
        ASSERT_GE(hammingDistance(d.row(0), book.row(c), 2), da) << "codeword " << c << " is closer";
    DescriptorHistogram h(0);
    h.compute(d);
    EXPECT_EQ(h.bins[0], 1);
    EXPECT_EQ(h.bins[static_cast<std::size_t>(k)], 0);
}

TEST(FeatureTypes, NamesAndRangeErrors)
{
    EXPECT_EQ(toString(KeypointSelectorAlgo::TOP), "TOP");
    EXPECT_EQ(toString(KeypointSelectorAlgo::None), "None");
    EXPECT_EQ(toString(FeaturesTransformationType::Spherical), "Spherical");
    EXPECT_EQ(toString(KeypointSelectorType::CustomNumberOfKeypoints), "CustomNumberOfKeypoints");
    try {
        (void)toString(static_cast<KeypointSelectorAlgo>(10));
        FAIL();
    } catch (const std::range_error& e) {
        EXPECT_STREQ(e.what(), "Invalid KeypointSelectorAlgo: 10");
    }
    EXPECT_THROW((void)toString(static_cast<KeypointDetectorType>(2)), std::range_error);
    EXPECT_THROW((void)toString(static_cast<FeaturesTransformationType>(2)), std::range_error);
    EXPECT_EQ(selectorAlgoFor(0), KeypointSelectorAlgo::Default);
    EXPECT_EQ(selectorAlgoFor(1), KeypointSelectorAlgo::SDCOri);
    EXPECT_EQ(selectorAlgoFor(2), KeypointSelectorAlgo::DoGLevels);
    // An unknown number falls back to Default, whereas toString throws for values out of range.
    EXPECT_EQ(selectorAlgoFor(7), KeypointSelectorAlgo::Default);
}

TEST(FeatureTypes, SettingsCompatibility)
{
    FeatureSetSettings a;
    a.descriptorSize = 16;
    FeatureSetSettings b = a;
    // With the default selection type, neither the feature target nor the image scale type affects
    // compatibility.
    b.targetFeatures = 99;
    b.imageScaleType = 1;
    EXPECT_TRUE(a.isCompatible(b));
    // Selection type 1 makes the target count. The image scale type still differs in the
    // comparison that succeeds below, so it stays ignored.
    a.selectionType = b.selectionType = 1;
    EXPECT_FALSE(a.isCompatible(b));
    b.targetFeatures = a.targetFeatures;
    EXPECT_TRUE(SettingsCompatible()(a, b));
    b.descriptorType = 1;
    EXPECT_FALSE(a.isCompatible(b));
    FeatureSetSettings n;
    // NaN is unequal to itself, so these settings do not even match themselves, and code that
    // groups by compatibility cannot rely on every object finding its own group.
    n.imageScale = std::nan("");
    EXPECT_FALSE(n.isCompatible(n));
}
