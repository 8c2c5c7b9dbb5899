/*
 * Checks the descriptor matching on small cases built bit by bit, then against OpenCV's brute
 * force matcher on random descriptors. withBits sets chosen bits and withDistance flips a known
 * number of them, so each Hamming distance in the hand-made cases can be counted from the
 * arguments.
 */
#include "features/BinaryFeatures.h"

#include <gtest/gtest.h>
#include <opencv2/core.hpp>
#include <opencv2/features2d.hpp>

#include <random>

using namespace corv::features;

namespace {

// Bit b lives in word b / 64 at position b % 64: bit 300 is bit 44 of word 4. Bits must lie in
// 0..383.
BinaryFeature withBits(std::initializer_list<int> bits)
{
    BinaryFeature f;
    for (int b : bits)
        f.descriptor[static_cast<std::size_t>(b / 64)] |= 1ull << (b % 64);
    return f;
}

// Flips d neighbouring bits from offset, wrapping after 383, so the distance to base is exactly d
// for d up to 384.
BinaryFeature withDistance(const BinaryFeature& base, int d, int offset = 0)
{
    BinaryFeature f = base;
    for (int k = 0; k < d; ++k) {
        const int b = (offset + k) % 384;
        f.descriptor[static_cast<std::size_t>(b / 64)] ^= 1ull << (b % 64);
    }
    return f;
}

} // namespace

TEST(MatchBinaryFeatures, FewerThanTwoCandidatesGiveNothing)
{
    const auto a = withBits({1, 2, 3});
    EXPECT_TRUE(matchBinaryFeatures({a}, {}, 0.8).empty());
    // A single candidate, even an identical one, leaves no second distance for the ratio test.
    EXPECT_TRUE(matchBinaryFeatures({a}, {a}, 0.8).empty());
}

TEST(MatchBinaryFeatures, RatioTestAndEqualDistances)
{
    const BinaryFeature q = withBits({});
    // best 8, second 20: 20 * 0.5 >= 8 accepted with distance 8 / 384
    auto m = matchBinaryFeatures({q}, {withDistance(q, 20), withDistance(q, 8, 100)}, 0.5);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].second, 1);
    EXPECT_DOUBLE_EQ(m[0].distance, 8.0 / 384.0);
    // best 12, second 20, ratio 0.5: 10 < 12 rejected
    EXPECT_TRUE(matchBinaryFeatures({q}, {withDistance(q, 20), withDistance(q, 12, 100)}, 0.5).empty());
    // equal smallest distance d > 0: the later feature is best; accepted only when ratio >= 1
    const std::vector<BinaryFeature> ties{withDistance(q, 5), withDistance(q, 5, 200), withDistance(q, 30, 50)};
    // 5 * 0.99 = 4.95 is below 5, so the tie is rejected; with ratio 1.0, 5 >= 5 holds.
    EXPECT_TRUE(matchBinaryFeatures({q}, ties, 0.99).empty());
    m = matchBinaryFeatures({q}, ties, 1.0);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].second, 1);
    // d = 0 ties are always accepted
    m = matchBinaryFeatures({q}, {q, q}, 0.1);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].second, 1);
    EXPECT_EQ(m[0].distance, 0.0);
}

TEST(MatchBinaryFeatures, SortedByDistance)
{
    const BinaryFeature q0 = withBits({});
    const BinaryFeature q1 = withBits({300, 301, 302, 303, 304, 305, 306, 307, 308, 309, 310, 311});
    // For q0 the distances are 9, 14 and 100: 14 * 0.8 = 11.2 >= 9. For q1 they are 21, 2 and 112:
    // 21 * 0.8 = 16.8 >= 2. Both match, and q1 comes first with the smaller distance.
    const std::vector<BinaryFeature> b{withDistance(q0, 9), withDistance(q1, 2, 10), withDistance(q0, 100, 150)};
    const auto m = matchBinaryFeatures({q0, q1}, b, 0.8);
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].first, 1);
    EXPECT_EQ(m[1].first, 0);
    EXPECT_LE(m[0].distance, m[1].distance);
}

TEST(MatchBinaryFeatures, AgreesWithOpenCvKnnHamming)
{
    std::mt19937_64 rng(42);
    auto randomFeature = [&] {
        BinaryFeature f;
        for (auto& w : f.descriptor)
            w = rng();
        return f;
    };
    std::vector<BinaryFeature> a;
    std::vector<BinaryFeature> b;
    for (int i = 0; i < 300; ++i)
        b.push_back(randomFeature());
    // Odd queries are copies with 21 to 59 flipped bits; unrelated descriptors differ in about
    // 192, so only these 100 pass the ratio test.
    for (int i = 0; i < 200; ++i)
        a.push_back(i % 2 ? withDistance(b[static_cast<std::size_t>(i)], 20 + i % 40, i) : randomFeature());

    cv::Mat da(200, 48, CV_8UC1);
    cv::Mat db(300, 48, CV_8UC1);
    for (int i = 0; i < 200; ++i)
        std::memcpy(da.ptr(i), a[static_cast<std::size_t>(i)].descriptor.data(), 48);
    for (int i = 0; i < 300; ++i)
        std::memcpy(db.ptr(i), b[static_cast<std::size_t>(i)].descriptor.data(), 48);
    cv::BFMatcher matcher(cv::NORM_HAMMING);
    std::vector<std::vector<cv::DMatch>> knn;
    matcher.knnMatch(da, db, knn, 2);

    const double ratio = 0.75;
    std::map<std::int64_t, std::int64_t> expected;
    // Ties are left out, since the choice between equal neighbours may differ from OpenCV's.
    for (const auto& pair : knn)
        if (pair.size() == 2 && pair[0].distance < pair[1].distance && pair[1].distance * ratio >= pair[0].distance)
            expected[pair[0].queryIdx] = pair[0].trainIdx;
    const auto m = matchBinaryFeatures(a, b, ratio);
    std::map<std::int64_t, std::int64_t> got;
    for (const auto& x : m)
        got[x.first] = x.second;
    EXPECT_EQ(got, expected);
    EXPECT_EQ(got.size(), 100u);
}
