/*
 * Checks the host brute-force matchers, which give for every query descriptor the index of the
 * nearest train descriptor and the two smallest distances. Hand-made descriptors fix the rules for
 * ties, NaN, empty sets and refused lengths, and random ones are compared with OpenCV's matcher.
 * Hamming descriptors are arrays of 64-bit words and Euclidean ones are 128 floats, but both calls
 * take the descriptor length in bytes. Refused lengths are also checked through the log, which the
 * helper type below collects.
 */
#include "Logging.h"
#include "reference/HostReference.h"

#include <gtest/gtest.h>
#include <opencv2/core.hpp>
#include <opencv2/features2d.hpp>

#include <cmath>
#include <random>

using namespace processing;

namespace {

// Collects log lines while an object of it is alive. The callback is a plain function without an
// object pointer, so the lines sit in a static list, and only one collector may be in use at a
// time. The constructor empties the list before it registers, so nothing is left from an earlier
// test.
struct LogLines {
    static std::vector<std::pair<int, std::string>>& lines()
    {
        static std::vector<std::pair<int, std::string>> l;
        return l;
    }
    static void cb(int32_t level, const char* text) { lines().emplace_back(level, text); }
    LogLines()
    {
        lines().clear();
        setLoggerCallback(&LogLines::cb);
    }
    ~LogLines() { setLoggerCallback(nullptr); }
};

std::vector<std::uint64_t> randomWords(std::size_t n, unsigned seed)
{
    std::mt19937_64 rng(seed);
    std::vector<std::uint64_t> v(n);
    for (auto& w : v) w = rng();
    return v;
}

TEST(HammingReference, NearestAndSecondDistance)
{
    const std::size_t W = 4; // 32 bytes
    std::vector<std::uint64_t> train(12 * W, ~std::uint64_t{0}); // all far from the query
    std::vector<std::uint64_t> query = {0x1234, 0x5678, 0x9abc, 0xdef0};
    std::copy(query.begin(), query.end(), train.begin() + 5 * W);
    std::copy(query.begin(), query.end(), train.begin() + 9 * W);
    // Descriptor 5 equals the query and descriptor 9 differs in three bits, so the expected
    // distances are 0 and 3. The start values of 99 show that all outputs are written.
    train[9 * W + 2] ^= 0b10101; // three bits differ
    std::uint32_t idx = 99, best = 99, second = 99;
    ASSERT_EQ(reference::hammingDistance(query.data(), 1, train.data(), 12, &idx, &best, &second, 32), KWC_SUCCESS);
    EXPECT_EQ(idx, 5u);
    EXPECT_EQ(best, 0u);
    EXPECT_EQ(second, 3u);
}

TEST(HammingReference, TieKeepsTheLowerIndex)
{
    std::vector<std::uint64_t> train = {0b0111, 0b1011, 0b0000, 0b1101}, query = {0b0011};
    std::uint32_t idx, best, second;
    ASSERT_EQ(reference::hammingDistance(query.data(), 1, train.data(), 4, &idx, &best, &second, 8), KWC_SUCCESS);
    // The second distance may equal the best one: a further descriptor at the same distance counts
    // as the runner-up.
    EXPECT_EQ(idx, 0u); // 0b0111 and 0b1011 and 0b0000 are all at distance 1
    EXPECT_EQ(best, 1u);
    EXPECT_EQ(second, 1u);
}

TEST(HammingReference, EmptySets)
{
    std::vector<std::uint64_t> query = {1, 2};
    std::uint32_t idx[2] = {7, 7}, best[2] = {7, 7}, second[2] = {7, 7};
    // Without train descriptors the null pointer must not be read. Each query still gets index 0
    // and the largest 32-bit value for both distances, so index 0 alone does not mean a match.
    ASSERT_EQ(reference::hammingDistance(query.data(), 2, nullptr, 0, idx, best, second, 8), KWC_SUCCESS);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(idx[i], 0u);
        EXPECT_EQ(best[i], 4294967295u);
        EXPECT_EQ(second[i], 4294967295u);
    }
    idx[0] = 7;
    // The length 24 is refused in the next test, yet this call succeeds because there is nothing
    // to match.
    ASSERT_EQ(reference::hammingDistance(nullptr, 0, query.data(), 2, idx, best, second, 24), KWC_SUCCESS);
    EXPECT_EQ(idx[0], 7u); // no query: nothing written, not even a length check
}

TEST(HammingReference, UnsupportedLengthsAreLogged)
{
    LogLines log;
    // Eight words are 64 bytes, less than the largest length asked for below. The length has to be
    // refused before any descriptor is read.
    std::vector<std::uint64_t> d(8, 0);
    std::uint32_t idx, best, second;
    for (std::size_t bytes : {0u, 4u, 12u, 24u, 48u, 128u}) {
        EXPECT_EQ(reference::hammingDistance(d.data(), 1, d.data(), 1, &idx, &best, &second, bytes), KWC_CUDA_ERROR) << bytes;
    }
    ASSERT_EQ(log.lines().size(), 6u);
    EXPECT_EQ(log.lines()[0], (std::pair<int, std::string>{3, "Unsupported descriptor length"}));
}

TEST(HammingReference, AgreesWithOpenCvBruteForceForEveryLength)
{
    for (std::size_t bytes : {8u, 16u, 32u, 64u}) {
        const std::size_t W = bytes / 8, nq = 300, nt = 500;
        // Seeds depend on the length and on the set, 9 and 108 for 8 bytes, so query and train
        // data are not the same sequence.
        auto query = randomWords(nq * W, 1 + bytes), train = randomWords(nt * W, 100 + bytes);
        std::vector<std::uint32_t> idx(nq), best(nq), second(nq);
        ASSERT_EQ(reference::hammingDistance(query.data(), nq, train.data(), nt, idx.data(), best.data(), second.data(), bytes),
                  KWC_SUCCESS);
        // OpenCV sees the same memory as rows of bytes. The number of differing bits does not
        // depend on byte order, so both views agree.
        cv::Mat q(static_cast<int>(nq), static_cast<int>(bytes), CV_8U, query.data());
        cv::Mat t(static_cast<int>(nt), static_cast<int>(bytes), CV_8U, train.data());
        std::vector<std::vector<cv::DMatch>> knn;
        cv::BFMatcher(cv::NORM_HAMMING).knnMatch(q, t, knn, 2);
        for (std::size_t i = 0; i < nq; ++i) {
            ASSERT_EQ(knn[i].size(), 2u);
            EXPECT_EQ(best[i], static_cast<std::uint32_t>(knn[i][0].distance)) << bytes << " query " << i;
            EXPECT_EQ(second[i], static_cast<std::uint32_t>(knn[i][1].distance));
            // With a tie for first place OpenCV may name another descriptor, so the index is
            // compared only when the nearest one is unique.
            if (knn[i][0].distance < knn[i][1].distance) {
                EXPECT_EQ(idx[i], static_cast<std::uint32_t>(knn[i][0].trainIdx));
            }
        }
    }
}

TEST(EuclideanReference, OnlyDescriptorsOf128Elements)
{
    LogLines log;
    std::vector<float> d(2 * 130, 0.0f), best(1), second(1);
    std::uint32_t idx;
    // 508 and 516 bytes are 127 and 129 floats, one below and one above the accepted 512 bytes.
    EXPECT_EQ(reference::euclideanDistance(d.data(), 1, d.data(), 1, &idx, best.data(), second.data(), 508), KWC_CUDA_ERROR);
    EXPECT_EQ(reference::euclideanDistance(d.data(), 1, d.data(), 1, &idx, best.data(), second.data(), 516), KWC_CUDA_ERROR);
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0].second, "Euclidean distance is only implemented for descriptors of 128 elements");
    EXPECT_EQ(log.lines()[0].first, 3);
}

TEST(EuclideanReference, SquaredDistanceSentinelsAndNaN)
{
    std::vector<float> query(128, 0.0f), train(3 * 128, 0.0f);
    // A NaN element makes the whole distance NaN, and a comparison with NaN is false, so this
    // descriptor never becomes best or second.
    train[0] = std::nanf(""); // descriptor 0 is never recorded
    train[128 + 3] = 1.0f;
    train[128 + 77] = -1.0f; // descriptor 1 at squared distance 2
    for (int k = 0; k < 128; ++k) train[256 + k] = 1.0f; // descriptor 2 at 128
    std::uint32_t idx = 9;
    float best = 0, second = 0;
    ASSERT_EQ(reference::euclideanDistance(query.data(), 1, train.data(), 3, &idx, &best, &second, 512), KWC_SUCCESS);
    EXPECT_EQ(idx, 1u);
    EXPECT_EQ(best, 2.0f);
    EXPECT_EQ(second, 128.0f);

    // Only the NaN descriptor is offered now. The distances keep their start value 2^32, and the
    // index goes back to 0 from the 1 of the call before.
    ASSERT_EQ(reference::euclideanDistance(query.data(), 1, train.data(), 1, &idx, &best, &second, 512), KWC_SUCCESS);
    EXPECT_EQ(idx, 0u);
    EXPECT_EQ(best, 4294967296.0f);
    EXPECT_EQ(second, 4294967296.0f);
}

TEST(EuclideanReference, AgreesWithOpenCvL2Squared)
{
    const int nq = 120, nt = 200;
    std::mt19937 rng(21);
    std::uniform_real_distribution<float> d(0.0f, 1.0f);
    cv::Mat q(nq, 128, CV_32F), t(nt, 128, CV_32F);
    for (int i = 0; i < nq * 128; ++i) q.ptr<float>()[i] = d(rng);
    for (int i = 0; i < nt * 128; ++i) t.ptr<float>()[i] = d(rng);
    std::vector<std::uint32_t> idx(nq);
    std::vector<float> best(nq), second(nq);
    ASSERT_EQ(reference::euclideanDistance(q.ptr<float>(), nq, t.ptr<float>(), nt, idx.data(), best.data(), second.data(), 512),
              KWC_SUCCESS);
    std::vector<std::vector<cv::DMatch>> knn;
    // NORM_L2SQR leaves out the square root, as the reference does. The sums may be rounded
    // differently, so the tolerance grows with the distance.
    cv::BFMatcher(cv::NORM_L2SQR).knnMatch(q, t, knn, 2);
    for (int i = 0; i < nq; ++i) {
        EXPECT_NEAR(best[i], knn[i][0].distance, 1e-4f * knn[i][0].distance);
        EXPECT_NEAR(second[i], knn[i][1].distance, 1e-4f * knn[i][1].distance);
        // When the two nearest are almost equally far away, rounding can swap them, so the index
        // is checked only with a clear gap.
        if (knn[i][1].distance - knn[i][0].distance > 1e-3f) {
            EXPECT_EQ(idx[i], static_cast<std::uint32_t>(knn[i][0].trainIdx));
        }
    }
}

} // namespace
