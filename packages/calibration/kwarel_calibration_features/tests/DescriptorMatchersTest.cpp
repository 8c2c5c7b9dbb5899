/*
 * Tests the descriptor matchers on small hand-made rows and on seeded random data, with OpenCV's
 * brute-force matcher as reference. The DistFrac matcher accepts a nearest neighbour when its
 * distance is within a bound and its ratio to the second distance is below a fraction, optionally
 * with a cross check; LeftRight keeps mutual nearest pairs. Results are compared as query-to-train
 * maps where order is irrelevant, and by index where the sorting itself is under test. The GPU
 * matcher is first run without a device and then against a fake in the replaceable function table,
 * and its answers must equal those of the CPU. The helpers for index lists, score filtering and
 * invalid points are checked on tiny inputs.
 */
#include "kwarel_calibration_features/DescriptorMatchers.h"

#include "GpuFake.h"

#include <gtest/gtest.h>
#include <opencv2/core.hpp>
#include <opencv2/features2d.hpp>

#include <cstring>
#include <map>
#include <random>

using namespace kwarel::calibration;

namespace {

// The matcher with its portable path in reach: the reference the dispatched paths are checked against.
struct PortableDistFrac : DescMatcherDistFrac {
    using DescMatcherDistFrac::matchPortable;
};

DescMat binaryRows(const std::vector<std::array<std::uint64_t, 2>>& rows)
{
    DescMat m(static_cast<std::int64_t>(rows.size()), 0);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        m.row(static_cast<std::int64_t>(i))[0] = rows[i][0];
        m.row(static_cast<std::int64_t>(i))[1] = rows[i][1];
    }
    return m;
}

// Gives a word with its n lowest bits set, so its Hamming distance from zero is n; bits(10) is
// 1023. The case of 64 is separate because shifting a 64-bit value by 64 is undefined.
std::uint64_t bits(int n)
{
    return n >= 64 ? ~0ull : ((1ull << n) - 1);
}

// The generator is passed by reference, so successive calls continue one sequence and give
// different matrices. Two such rows differ in about 64 of their 128 bits on average.
DescMat randomBinary(std::int64_t rows, std::mt19937_64& rng)
{
    DescMat m(rows, 0);
    for (auto& w : m.words)
        w = rng();
    return m;
}

std::unique_ptr<IDescriptorMatcher> distFrac(std::int32_t maxDistance, float fraction, bool cross)
{
    auto m = createDescriptorMatcher("DistFrac");
    setDistFracParameters(*m, maxDistance, fraction, cross);
    return m;
}

} // namespace

TEST(DescriptorMatchers, FactoryAndParameterErrors)
{
    // The temporary matcher lives until the end of the full expression, so the cast pointer may be
    // compared with null here but must not be stored.
    EXPECT_NE(dynamic_cast<DescMatcherLeftRight*>(createDescriptorMatcher("LeftRight").get()), nullptr);
    EXPECT_NE(dynamic_cast<DescMatcherDistFracCuda*>(IDescriptorMatcher::create("DistFracCuda").get()), nullptr);
    try {
        // Type names are case-sensitive.
        createDescriptorMatcher("distfrac");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Unknown type distfrac for class IDescriptorMatcher");
    }
    auto lr = createDescriptorMatcher("LeftRight");
    try {
        setDistFracParameters(*lr, 10, 0.5f, false);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Operation only implemented for the DistFract Descriptor Matcher");
    }
    auto m = createDescriptorMatcher("DistFrac");
    // The float argument changes the float bound alone; the binary bound is still 50 afterwards.
    setDistFracParameters(*m, 3.5f, 0.66f, true);
    auto* p = dynamic_cast<DescMatcherDistFracBase*>(m.get());
    EXPECT_EQ(p->maxFloatDistance, 3.5f);
    EXPECT_EQ(p->maxBinaryDistance, 50);
    EXPECT_TRUE(p->crossCheck);
    // A clone carries the parameters with it, here the fraction 0.66.
    auto copy = m->clone();
    EXPECT_EQ(dynamic_cast<DescMatcherDistFracBase*>(copy.get())->distanceFraction, 0.66f);
}

TEST(DescriptorMatchers, RatioRuleEdgeCases)
{
    // The query has no bits set, so its distance to a candidate is simply the number of bits set
    // in that candidate.
    const auto q = binaryRows({{0, 0}});
    auto m = distFrac(50, 0.8f, false);
    // two exact duplicates: second distance 0, no match
    EXPECT_TRUE(m->match(q, binaryRows({{0, 0}, {0, 0}})).empty());
    // one candidate: accepted within the bound, score close to 1
    auto r = m->match(q, binaryRows({{bits(10), 0}}));
    ASSERT_EQ(r.size(), 1u);
    // The score is 1 - best / second. With a best of 10, exceeding 0.99 takes a second above 1000,
    // more than 128 bits can give, so a missing second candidate counts as extremely far away.
    EXPECT_GT(r[0].score, 0.99f);
    EXPECT_TRUE(m->match(q, binaryRows({{bits(51), 0}})).empty()); // beyond the bound
    // best 40, second 50: ratio 0.8 is not below 0.8
    EXPECT_TRUE(m->match(q, binaryRows({{bits(50), 0}, {bits(40), 0}})).empty());
    // 39 / 50 = 0.78 is below 0.8 and passes with a score of 0.22. The closer candidate is stored
    // last, so the returned index must be 1.
    r = m->match(q, binaryRows({{bits(50), 0}, {bits(39), 0}}));
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].second, 1u);
    EXPECT_NEAR(r[0].score, 1.0f - 39.0f / 50.0f, 1e-6f);
    // binary first with float second is refused
    try {
        m->match(q, DescMat(2, 1));
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "The current descriptor-matcher only accept LDAH descriptors");
    }
    // An empty query side is no error; it yields no matches.
    EXPECT_TRUE(m->match(DescMat(), q).empty());
}

TEST(DescriptorMatchers, CrossCheckAndOutputOrder)
{
    // Rows of A: a0 at distance 2 from b0, a1 at distance 1 from b0 -> b0's own best is a1.
    const auto A = binaryRows({{bits(2), 0}, {bits(1), 0}});
    const auto B = binaryRows({{0, 0}, {bits(40), bits(40)}});
    auto plain = distFrac(50, 0.8f, false);
    // Without the cross check two queries may share one train row, so both a0 and a1 are matched
    // to b0.
    EXPECT_EQ(plain->match(A, B).size(), 2u);
    auto cross = distFrac(50, 0.8f, true);
    const auto r = cross->match(A, B);
    // In the reverse direction b0 prefers a1 at distance 1 over a0 at distance 2, so a0 is
    // dropped.
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].first, 1u);

    // Scores 0.5 (first 3), 0.5 (first 7) and 0.9: 0.9 first, then first 7, then first 3.
    std::vector<DescriptorMatch> v{{3, 0, 0.5f}, {7, 0, 0.5f}, {1, 0, 0.9f}};
    // the same order comes from the matcher's sort: reproduce with real rows
    DescMat A2(8, 0);
    DescMat B2 = binaryRows({{0, 0}, {bits(20), 0}});
    // Filler rows: they are 120 bits from b0 and 100 from b1, both beyond the bound of 50, so they
    // produce no match. Rows 1, 3 and 7 are overwritten below.
    for (std::int64_t i = 0; i < 8; ++i) {
        A2.row(i)[0] = bits(60);
        A2.row(i)[1] = bits(60);
    }
    A2.row(3)[0] = bits(10) << 30; // 10 from b0, 20.. from b1 -> score 0.5
    A2.row(3)[1] = 0;
    // Same contents as row 3, so the two scores tie. Bits 30 to 39 do not overlap b1's bits 0 to
    // 19, which makes the distances 10 and 30 and the score 1 - 10 / 30, about 0.667.
    A2.row(7)[0] = bits(10) << 30;
    A2.row(7)[1] = 0;
    A2.row(1)[0] = bits(1) << 40; // 1 vs 21 -> high score
    A2.row(1)[1] = 0;
    const auto sorted = plain->match(A2, B2);
    ASSERT_EQ(sorted.size(), 3u);
    // Row 1 leads with 1 - 1 / 21, about 0.952. Among equal scores the higher query index comes
    // first.
    EXPECT_EQ(sorted[0].first, 1u);
    EXPECT_EQ(sorted[1].first, 7u);
    EXPECT_EQ(sorted[2].first, 3u);
}

TEST(DescriptorMatchers, AgreeWithOpenCvKnnOnBinaryAndFloat)
{
    std::mt19937_64 rng(5);
    DescMat B = randomBinary(400, rng);
    DescMat A = randomBinary(300, rng);
    for (std::int64_t i = 0; i < 150; ++i) { // half of A are noisy copies of rows of B
        // The AND of three random words sets a bit with probability 1/8, so about 16 of 128 bits
        // flip. That is far below the 64 or so to an unrelated row, and the ratio test passes
        // easily.
        A.row(i)[0] = B.row(i * 2)[0] ^ (rng() & rng() & rng());
        A.row(i)[1] = B.row(i * 2)[1] ^ (rng() & rng() & rng());
    }
    // The cv::Mat wraps the words without copying them, 16 bytes for each row of two words, so the
    // matrix must outlive it and must not be resized meanwhile.
    cv::Mat ca(300, 16, CV_8UC1, A.words.data());
    cv::Mat cb(400, 16, CV_8UC1, B.words.data());
    std::vector<std::vector<cv::DMatch>> knn;
    cv::BFMatcher(cv::NORM_HAMMING).knnMatch(ca, cb, knn, 2);
    // The matcher's acceptance rule is applied by hand to OpenCV's two nearest: bound, non-zero
    // second distance and ratio.
    std::map<std::uint32_t, std::uint32_t> expected;
    for (const auto& p : knn)
        if (p[0].distance <= 50 && p[1].distance > 0 && p[0].distance < p[1].distance &&
            p[0].distance / p[1].distance < 0.8f)
            expected[static_cast<std::uint32_t>(p[0].queryIdx)] = static_cast<std::uint32_t>(p[0].trainIdx);
    auto m = distFrac(50, 0.8f, false);
    // Maps remove the difference in order, since the matcher sorts by score and OpenCV returns
    // results by query.
    std::map<std::uint32_t, std::uint32_t> got;
    for (const auto& x : m->match(A, B))
        got[x.first] = x.second;
    EXPECT_EQ(got, expected);
    // Keeps the comparison meaningful: two empty maps would agree too. Nearly all of the 150 noisy
    // copies have to be found.
    EXPECT_GE(got.size(), 140u);
    // the portable bit count gives the same result
    std::map<std::uint32_t, std::uint32_t> portable;
    PortableDistFrac portableMatcher;
    portableMatcher.setParameters(std::int32_t{50}, 0.8f, false);
    for (const auto& x : portableMatcher.matchPortable(A, B))
        portable[x.first] = x.second;
    EXPECT_EQ(portable, expected);

    // Float descriptors against NORM_L2SQR.
    std::uniform_real_distribution<float> u(0.0f, 1.0f);
    DescMat FA(60, 1);
    DescMat FB(80, 1);
    for (std::int64_t i = 0; i < 80; ++i)
        for (int k = 0; k < 128; ++k)
            floatRow(FB, i)[k] = u(rng);
    // The first 30 rows are copies with noise below 0.05 per value, a squared distance of at most
    // about 0.32. Unrelated uniform rows are about 21 apart on average, so their ratios stay near
    // 1 and fail.
    for (std::int64_t i = 0; i < 60; ++i)
        for (int k = 0; k < 128; ++k)
            floatRow(FA, i)[k] = i < 30 ? floatRow(FB, i)[k] + 0.05f * u(rng) : u(rng);
    cv::Mat fa(60, 128, CV_32FC1, FA.words.data());
    cv::Mat fb(80, 128, CV_32FC1, FB.words.data());
    knn.clear();
    // The squared norm is needed because the fraction is applied to squared distances; with plain
    // distances the same 0.66 would be a different threshold.
    cv::BFMatcher(cv::NORM_L2SQR).knnMatch(fa, fb, knn, 2);
    auto fm = createDescriptorMatcher("DistFrac");
    // Squared distances here stay below about 142, so the bound never decides and the ratio does.
    // The cross check is on although the expected map ignores it, since it should not remove any
    // of the 30 true pairs.
    setDistFracParameters(*fm, 1000000.0f, 0.66f, true);
    std::map<std::uint32_t, std::uint32_t> fexpected;
    for (const auto& p : knn)
        if (p[0].distance / p[1].distance < 0.66f)
            fexpected[static_cast<std::uint32_t>(p[0].queryIdx)] = static_cast<std::uint32_t>(p[0].trainIdx);
    std::map<std::uint32_t, std::uint32_t> fgot;
    for (const auto& x : fm->match(FA, FB))
        fgot[x.first] = x.second;
    EXPECT_EQ(fgot, fexpected);
    EXPECT_EQ(fgot.size(), 30u);
    EXPECT_EQ(fm->name(), "CPU Float");
}

// Long candidate lists are scanned in groups: matches found at group edges, in the last partial
// group, an exact copy (distance 0) and a query with two exact copies (no match) follow the same
// rule as OpenCV's two nearest, with and without the cross check.
TEST(DescriptorMatchers, LongRowsAgreeWithOpenCvAtGroupEdges)
{
    std::mt19937_64 rng(17);
    // 1003 is 62 * 16 + 11, so a scan in groups of 16 would leave a remainder, and two of the
    // planted rows, 1000 and 1002, lie in it. Others sit on either side of multiples of 16, such
    // as 15 and 16 or 31 and 32.
    DescMat B = randomBinary(1003, rng);
    DescMat A = randomBinary(40, rng);
    const std::int64_t planted[] = {0, 15, 16, 17, 31, 32, 47, 500, 991, 1000, 1002};
    // Queries 0 to 10 take the planted rows, 11 the exact copy and 12 the row that occurs twice. q
    // stays at 12 for the checks below.
    std::int64_t q = 0;
    for (const std::int64_t row : planted) {
        A.row(q)[0] = B.row(row)[0] ^ (rng() & rng() & rng());
        A.row(q)[1] = B.row(row)[1] ^ (rng() & rng() & rng());
        ++q;
    }
    A.row(q)[0] = B.row(16)[0]; // an exact copy
    A.row(q)[1] = B.row(16)[1];
    ++q;
    B.row(700)[0] = B.row(33)[0]; // two exact copies: the second nearest is at 0
    B.row(700)[1] = B.row(33)[1];
    A.row(q)[0] = B.row(33)[0];
    A.row(q)[1] = B.row(33)[1];
    cv::Mat ca(static_cast<int>(A.rows), 16, CV_8UC1, A.words.data());
    cv::Mat cb(static_cast<int>(B.rows), 16, CV_8UC1, B.words.data());
    for (const bool cross : {false, true}) {
        SCOPED_TRACE(cross ? "cross check" : "forward");
        std::vector<std::vector<cv::DMatch>> knn;
        // OpenCV's cross check supports a single neighbour only, so the ratio rule cannot be
        // rebuilt from its result in that pass.
        cv::BFMatcher(cv::NORM_HAMMING, cross).knnMatch(ca, cb, knn, cross ? 1 : 2);
        auto m = distFrac(60, 0.8f, cross);
        std::map<std::uint32_t, std::uint32_t> got;
        for (const auto& x : m->match(A, B))
            got[x.first] = x.second;
        if (!cross) {
            std::map<std::uint32_t, std::uint32_t> expected;
            for (const auto& p : knn)
                if (p[0].distance <= 60 && p[1].distance > 0 && p[0].distance / p[1].distance < 0.8f)
                    expected[static_cast<std::uint32_t>(p[0].queryIdx)] = static_cast<std::uint32_t>(p[0].trainIdx);
            EXPECT_EQ(got, expected);
            EXPECT_EQ(got.count(static_cast<std::uint32_t>(q)), 0u); // two exact copies
            // One exact copy is accepted: the best distance is 0 but the second is not, so the
            // ratio is 0.
            ASSERT_EQ(got.count(static_cast<std::uint32_t>(q - 1)), 1u);
            EXPECT_EQ(got.at(static_cast<std::uint32_t>(q - 1)), 16u);
            for (std::size_t k = 0; k < std::size(planted); ++k)
                EXPECT_EQ(got.at(static_cast<std::uint32_t>(k)), static_cast<std::uint32_t>(planted[k])) << k;
        } else {
            // Every cross-checked match is a mutual nearest pair that OpenCV's cross check keeps too.
            std::map<std::uint32_t, std::uint32_t> mutual;
            // With the cross check on, queries without a mutual partner come back as empty lists.
            for (const auto& p : knn)
                if (!p.empty())
                    mutual[static_cast<std::uint32_t>(p[0].queryIdx)] = static_cast<std::uint32_t>(p[0].trainIdx);
            // Inclusion is tested in one direction, because OpenCV applies neither bound nor ratio
            // here and may keep more pairs. A pair it lacks makes at() throw and so fails the
            // test.
            for (const auto& [a, b] : got)
                EXPECT_EQ(mutual.at(a), b) << a;
            // Query 2, a noisy copy of row 16, loses that row to query 11, its exact copy. That
            // leaves 10 planted queries plus query 11, which again makes 11.
            EXPECT_GE(got.size(), std::size(planted));
        }
    }
}

TEST(DescriptorMatchers, LeftRightMutualNearest)
{
    DescMatcherLeftRight lr;
    // Type 1 rows give an empty result here, not an exception.
    EXPECT_TRUE(lr.match(DescMat(3, 1), DescMat(3, 1)).empty());
    // a0 and a1 both nearest to b0 at equal distance: lowest index wins on both sides.
    const auto A = binaryRows({{bits(1), 0}, {bits(1) << 5, 0}, {bits(30), bits(30)}});
    const auto B = binaryRows({{0, 0}, {bits(29), bits(30)}});
    // a1 chooses b0, but b0 chooses a0, so a1 drops out. a2 and b1 have 60 and 59 bits set, differ
    // in one, and choose each other.
    const auto r = lr.match(A, B);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].first, 0u);
    EXPECT_EQ(r[0].second, 0u);
    EXPECT_EQ(r[1].first, 2u);
    EXPECT_EQ(r[1].second, 1u);
    // The score is 1 although the pair differs by one bit, so it cannot be read as a measure of
    // distance.
    EXPECT_EQ(r[0].score, 1.0f);
}

TEST(DescriptorMatchers, SubsetsFilteringAndInvalidPoints)
{
    DescMatcherLeftRight lr;
    const auto A = binaryRows({{1, 0}, {2, 0}, {bits(40), 0}, {4, 0}, {5, 0}, {bits(20), 7}});
    const auto B = binaryRows({{bits(20), 7}});
    // The lists pick rows 5 and 2 of A as candidates. Row 5 equals the row of B, while row 2 is 23
    // bits away and loses the mutual check.
    const auto r = lr.matchSubsets(A, B, {5, 2}, {0});
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].first, 0u); // position in the list, not row 5
    // A has six rows, so index 9 is refused with an exception.
    EXPECT_THROW(lr.matchSubsets(A, B, {9}, {0}), std::runtime_error);

    const std::vector<DescriptorMatch> ms{{0, 0, 0.4f}, {1, 1, 0.6f}, {2, 2, 0.5f}};
    const auto kept = filterMatchesByScore(ms, 0.5f);
    // The threshold is exclusive: a score of exactly 0.5 is dropped.
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].first, 1u);

    std::vector<DescriptorMatch> pm{{0, 0, 1}, {1, 0, 1}, {2, 0, 1}, {3, 0, 1}};
    // Three coordinates per point. The first point is zero and the last contains NaN. The second
    // has 1e-200, whose square underflows to 0, while the third has 1e-100, whose square 1e-200 is
    // still representable, so it alone counts as valid.
    const std::vector<double> first{0, 0, 0, 0, 0, 1e-200, 0, 0, 1e-100, 1, std::nan(""), 0};
    const std::vector<double> second{0, 0, 1};
    removeMatchesWithInvalidPoints(pm, first, second);
    ASSERT_EQ(pm.size(), 1u);
    EXPECT_EQ(pm[0].first, 2u);

    std::vector<DescriptorMatch> rm{{0, 1, 1}};
    // Turns positions within index lists, as matchSubsets returns them, back into the original
    // indices: 0 becomes 7 and 1 becomes 4. The matches are changed in place.
    remapFeatureIndices(rm, {7, 8}, {3, 4});
    EXPECT_EQ(rm[0].first, 7u);
    EXPECT_EQ(rm[0].second, 4u);
}

TEST(DescriptorMatchers, GpuMatcherFallsBackAndAgreesWithCpu)
{
    ScopedGpuApi gpu;
    std::mt19937_64 rng(11);
    // Both sides have at least 1024 rows, which the device path requires.
    DescMat B = randomBinary(1100, rng);
    DescMat A = randomBinary(1100, rng);
    // The copies are taken in reverse order, so query i belongs to row 1099 - i and mixing up the
    // two indices would show.
    for (std::int64_t i = 0; i < 500; ++i) {
        A.row(i)[0] = B.row(1099 - i)[0] ^ (rng() & rng() & rng());
        A.row(i)[1] = B.row(1099 - i)[1] ^ (rng() & rng() & rng());
    }
    auto cpu = distFrac(50, 0.8f, true);
    const auto expected = cpu->match(A, B);

    auto g = createDescriptorMatcher("DistFracCuda");
    setDistFracParameters(*g, 50, 0.8f, true);
    // No device: the library fails and the CPU answers.
    EXPECT_EQ(g->match(A, B).size(), expected.size());
    EXPECT_EQ(g->name(), cpu->name());

    // A device that computes exact best and second distances.
    static const DescMat* train = nullptr;
    gpu.api().hammingDistance = [](const std::uint64_t* q, std::size_t qn, const std::uint64_t* t, std::size_t tn,
                                   std::uint32_t* idx, std::uint32_t* best, std::uint32_t* second, std::size_t bytes) {
        // The row length arrives in bytes; 16 bytes make two words.
        const std::size_t w = bytes / 8;
        for (std::size_t i = 0; i < qn; ++i) {
            // Starting at the largest value lets any real distance replace it.
            std::uint32_t b1 = 0xffffffffu;
            std::uint32_t b2 = 0xffffffffu;
            std::uint32_t bi = 0;
            for (std::size_t j = 0; j < tn; ++j) {
                std::uint32_t d = 0;
                for (std::size_t k = 0; k < w; ++k)
                    d += static_cast<std::uint32_t>(__builtin_popcountll(q[i * w + k] ^ t[j * w + k]));
                if (d < b1) {
                    // The old best must move to second place before it is overwritten. Distances
                    // 5, 3, 4 give best 3 and second 5, then second 4. An equal distance goes to
                    // the other branch, so the lower index keeps the match.
                    b2 = b1;
                    b1 = d;
                    bi = static_cast<std::uint32_t>(j);
                } else if (d < b2) {
                    b2 = d;
                }
            }
            idx[i] = bi;
            best[i] = b1;
            second[i] = b2;
        }
        // Zero reports success; a non-zero code would send the matcher back to the CPU.
        return 0;
    };
    gpu.api().activeDevice = [] { return 0; };
    gpu.api().deviceName = [](char* buffer, int) { std::strcpy(buffer, "Test Device"); };
    // The same matcher object goes to the device now, so its earlier fallback was not permanent,
    // unlike the one in the feature controller.
    const auto onGpu = g->match(A, B);
    ASSERT_EQ(onGpu.size(), expected.size());
    // Compared index by index, so the device path must also produce the CPU's sort order.
    for (std::size_t i = 0; i < onGpu.size(); ++i) {
        EXPECT_EQ(onGpu[i].first, expected[i].first);
        EXPECT_EQ(onGpu[i].second, expected[i].second);
    }
    EXPECT_EQ(g->name(), "GPU 0 Test Device");

    // Below 1024 rows on a side the CPU serves.
    DescMat small = randomBinary(1023, rng);
    // 1023 queries against 1100 rows: one short side is enough to choose the CPU, and name() then
    // reports the CPU although the device is still available.
    g->match(small, B);
    EXPECT_EQ(g->name(), cpu->name());
    (void)train;
}
