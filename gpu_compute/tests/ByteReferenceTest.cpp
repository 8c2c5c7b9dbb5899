/*
 * Tests the byte-image operations: halving, the rank and soft rank transforms, and the photo
 * pyramid built from them. Small inputs have results worked out by hand, while larger random ones
 * are compared with OpenCV or with the same operations called one by one. Output buffers are often
 * preset to a value that differs from the expected one, so a pixel that was never written shows
 * up.
 */
#include "reference/HostReference.h"

#include <gtest/gtest.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <random>

using namespace processing;

namespace {

// The seed is fixed so that a failure can be repeated. The distribution draws int because the
// standard does not define it for 8-bit types.
std::vector<std::uint8_t> randomBytes(std::size_t n, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> d(0, 255);
    std::vector<std::uint8_t> v(n);
    for (auto& x : v) x = static_cast<std::uint8_t>(d(rng));
    return v;
}

TEST(PyrDownReference, SmallAndConstantImages)
{
    // With clamped reads all the samples are the one pixel, and the weights sum to 16, so 77 * 16
    // >> 4 gives 77 back.
    std::uint8_t one = 77, out = 0;
    ASSERT_EQ(reference::pyrDownImage(&out, &one, 1, 1), KWC_SUCCESS);
    EXPECT_EQ(out, 77);

    std::vector<std::uint8_t> flat(5 * 7, 200), half(3 * 4, 0);
    ASSERT_EQ(reference::pyrDownImage(half.data(), flat.data(), 5, 7), KWC_SUCCESS); // 5 x 7 -> 3 x 4
    for (auto v : half) EXPECT_EQ(v, 200);
}

TEST(PyrDownReference, IntegerRuleTruncatesEachPass)
{
    // A single row: only the horizontal pass changes anything (the vertical one reads the row five
    // times, 16 v >> 4 = v). Output x reads source columns 2x - 2 ... 2x + 2, clamped.
    std::vector<std::uint8_t> row = {0, 0, 16, 0, 0, 0, 0};
    std::vector<std::uint8_t> out(4);
    ASSERT_EQ(reference::pyrDownImage(out.data(), row.data(), 1, 7), KWC_SUCCESS);
    // The bright column 2 gets weight 1 from output 0, weight 6 from output 1 and weight 1 from
    // output 2. Output 3 reads columns 4 to 8 and misses it.
    EXPECT_EQ(out, (std::vector<std::uint8_t>{1, 6, 1, 0}));
    // A 15-level step truncates: (4 + 1) * 15 >> 4 = 4 and (4 + 6 + 4 + 1) * 15 >> 4 = 14.
    std::vector<std::uint8_t> step = {0, 0, 0, 15, 15, 15, 15};
    ASSERT_EQ(reference::pyrDownImage(out.data(), step.data(), 1, 7), KWC_SUCCESS);
    // Outputs 0 and 3 see one value throughout, clamped columns included, so they lose nothing to
    // truncation.
    EXPECT_EQ(out, (std::vector<std::uint8_t>{0, 4, 14, 15}));
}

TEST(PyrDownReference, BelowOpenCvsRoundedResultByAtMostTwo)
{
    const int rows = 47, cols = 64;
    auto img = randomBytes(static_cast<std::size_t>(rows) * cols, 5);
    cv::Mat expected;
    // Replicated borders match the clamped reads of the reference; OpenCV's default would mirror
    // instead and differ along the edges. cv::Size takes the width first, so 47 x 64 becomes 24
    // rows of 32.
    cv::pyrDown(cv::Mat(rows, cols, CV_8U, img.data()), expected, cv::Size((cols + 1) / 2, (rows + 1) / 2),
                cv::BORDER_REPLICATE);
    std::vector<std::uint8_t> out(static_cast<std::size_t>((rows + 1) / 2) * ((cols + 1) / 2));
    ASSERT_EQ(reference::pyrDownImage(out.data(), img.data(), rows, cols), KWC_SUCCESS);
    // Both apply the same 5 x 5 binomial. OpenCV rounds the exact value once; the integer rule here
    // truncates after each pass, losing less than 15/16 + 15/16: so 0 <= OpenCV - ours <= 2.
    int differing = 0;
    for (int y = 0; y < expected.rows; ++y)
        for (int x = 0; x < expected.cols; ++x) {
            const int diff = int(expected.at<std::uint8_t>(y, x)) - int(out[static_cast<std::size_t>(y) * expected.cols + x]);
            EXPECT_GE(diff, 0) << x << "," << y;
            EXPECT_LE(diff, 2) << x << "," << y;
            differing += diff != 0;
        }
    // At least one of the 768 pixels must agree exactly.
    EXPECT_LT(differing, expected.rows * expected.cols); // not a constant offset either
}

TEST(PyrDownReference, ColourChannelsFilteredAloneAndAlphaOpaque)
{
    const int rows = 9, cols = 11;
    auto c0 = randomBytes(rows * cols, 1), c1 = randomBytes(rows * cols, 2), c2 = randomBytes(rows * cols, 3);
    std::vector<std::uint32_t> rgb(rows * cols);
    // Each channel gets its own random plane, so a mix-up between channels would show. The top
    // byte varies from 0 to 6, so an output of 255 cannot have been copied from the input.
    for (int i = 0; i < rows * cols; ++i)
        rgb[i] = std::uint32_t(c0[i]) | std::uint32_t(c1[i]) << 8 | std::uint32_t(c2[i]) << 16 | std::uint32_t(i % 7) << 24;
    const std::size_t n = static_cast<std::size_t>((rows + 1) / 2) * ((cols + 1) / 2);
    std::vector<std::uint32_t> out(n);
    ASSERT_EQ(reference::pyrDownImageRGB(out.data(), rgb.data(), rows, cols), KWC_SUCCESS);
    // Filtering each plane alone as a grey image gives the expected value of the matching colour
    // channel.
    std::vector<std::uint8_t> g0(n), g1(n), g2(n);
    reference::pyrDownImage(g0.data(), c0.data(), rows, cols);
    reference::pyrDownImage(g1.data(), c1.data(), rows, cols);
    reference::pyrDownImage(g2.data(), c2.data(), rows, cols);
    for (std::size_t i = 0; i < n; ++i) {
        EXPECT_EQ(out[i] >> 24, 255u);
        EXPECT_EQ(out[i] & 0xFF, g0[i]);
        EXPECT_EQ((out[i] >> 8) & 0xFF, g1[i]);
        EXPECT_EQ((out[i] >> 16) & 0xFF, g2[i]);
    }
}

// A uniform image with one differing pixel at column x, row y, which must lie inside the image.
std::vector<std::uint8_t> spot(int rows, int cols, int x, int y, std::uint8_t background, std::uint8_t value)
{
    std::vector<std::uint8_t> img(static_cast<std::size_t>(rows) * cols, background);
    img[static_cast<std::size_t>(y) * cols + x] = value;
    return img;
}

TEST(RankReference, ConstantAndSingleBrightPixel)
{
    // The output starts at 1, so the zeros must really be written. They also show that equal
    // neighbours do not count.
    std::vector<std::uint8_t> flat(8 * 8, 90), out(64, 1);
    ASSERT_EQ(reference::rankFilter(out.data(), flat.data(), 8, 8, 3), KWC_SUCCESS);
    for (auto v : out) EXPECT_EQ(v, 0);

    auto img = spot(7, 7, 3, 3, 10, 200);
    ASSERT_EQ(reference::rankFilter(out.data(), img.data(), 7, 7, 3), KWC_SUCCESS);
    // The bright centre exceeds all 8 neighbours of its 3 x 3 window. The pixels around it exceed
    // none, so they stay 0. The buffer has 64 bytes, of which the first 49 are used here.
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 7; ++x) EXPECT_EQ(out[y * 7 + x], (x == 3 && y == 3) ? 8 : 0) << x << "," << y;
}

TEST(RankReference, WindowSizes)
{
    auto img = randomBytes(15 * 16, 9);
    std::vector<std::uint8_t> w1(img.size()), w3(img.size()), w4(img.size());
    reference::rankFilter(w1.data(), img.data(), 15, 16, 1);
    reference::rankFilter(w3.data(), img.data(), 15, 16, 3);
    reference::rankFilter(w4.data(), img.data(), 15, 16, 4);
    // A window of 1 holds nothing but the centre, so there is no neighbour to exceed.
    for (auto v : w1) EXPECT_EQ(v, 0);
    EXPECT_EQ(w3, w4); // an even window acts as the odd one below it
    // Pixels closer than r to the border stay 0 in both transforms.
    std::vector<std::uint8_t> s7(img.size());
    reference::softRankFilter(s7.data(), img.data(), 15, 16, 7);
    reference::rankFilter(w3.data(), img.data(), 15, 16, 7);
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 16; ++x)
            if (y < 3 || y >= 12 || x < 3 || x >= 13) {
                EXPECT_EQ(w3[y * 16 + x], 0);
                EXPECT_EQ(s7[y * 16 + x], 0);
            }
}

TEST(RankReference, CountAbove255KeepsLowBits)
{
    auto img = spot(17, 17, 8, 8, 0, 255);
    std::vector<std::uint8_t> out(img.size());
    reference::rankFilter(out.data(), img.data(), 17, 17, 17);
    // The centre exceeds all 17 * 17 - 1 = 288 neighbours, and a byte keeps 288 - 256 = 32. It is
    // the one pixel whose window fits in the image.
    EXPECT_EQ(out[8 * 17 + 8], 288 & 0xFF);
}

TEST(SoftRankReference, WeightsByDifference)
{
    struct Case {
        std::uint8_t centre, neighbours, expected;
    };
    // With eight equal neighbours, a centre 10 above them scores the full 8, 5 above scores 6 and
    // 5 below scores 2. Equality scores 0, not a value between 2 and 6, and so does a centre 50
    // below.
    for (const Case c : {Case{110, 100, 8}, Case{105, 100, 6}, Case{95, 100, 2}, Case{100, 100, 0}, Case{50, 100, 0}}) {
        auto img = spot(3, 3, 1, 1, c.neighbours, c.centre);
        std::vector<std::uint8_t> out(9, 99);
        ASSERT_EQ(reference::softRankFilter(out.data(), img.data(), 3, 3, 3), KWC_SUCCESS);
        // Index 4 is the centre of the 3 x 3 image, the one pixel with a complete window.
        EXPECT_EQ(out[4], c.expected) << int(c.centre) << " vs " << int(c.neighbours);
    }
}

TEST(InitPhotoReference, WritesTheRequestedLevelsOnly)
{
    const int rows = 100, cols = 60;
    auto img = randomBytes(rows * cols, 4);
    // Levels 1 and 2 have one extra byte at the end, which must still be 33 afterwards; this
    // catches a write past the level's size.
    std::vector<std::uint8_t> l0(rows * cols, 33), l1(50 * 30 + 1, 33), l2(25 * 15 + 1, 33);
    // The table is indexed by level number, so level 0 has an entry although it is not requested.
    std::uint8_t* levels[3] = {l0.data(), l1.data(), l2.data()};
    ASSERT_EQ(reference::initPhoto(levels, img.data(), rows, cols, 1, 2, 5), KWC_SUCCESS);
    for (auto v : l0) ASSERT_EQ(v, 33);
    EXPECT_EQ(l1.back(), 33);
    EXPECT_EQ(l2.back(), 33);
    std::vector<std::uint8_t> half(50 * 30), quarter(25 * 15), e1(50 * 30), e2(25 * 15);
    reference::pyrDownImage(half.data(), img.data(), rows, cols);
    reference::softRankFilter(e1.data(), half.data(), 50, 30, 5);
    // Level 2 is halved from the plain level 1 image, not from its soft rank result; each level is
    // transformed separately afterwards.
    reference::pyrDownImage(quarter.data(), half.data(), 50, 30);
    reference::softRankFilter(e2.data(), quarter.data(), 25, 15, 5);
    EXPECT_TRUE(std::equal(e1.begin(), e1.end(), l1.begin()));
    EXPECT_TRUE(std::equal(e2.begin(), e2.end(), l2.begin()));

    // A first level above the last is an empty range, which counts as success.
    ASSERT_EQ(reference::initPhoto(levels, img.data(), rows, cols, 2, 1, 5), KWC_SUCCESS); // nothing to write
    for (auto v : l0) ASSERT_EQ(v, 33);
}

} // namespace
