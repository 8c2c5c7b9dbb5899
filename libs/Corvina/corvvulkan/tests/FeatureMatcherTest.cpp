/*
 * Checks the GPU descriptor matcher against two independent references, a brute-force search
 * written here and OpenCV's Hamming matcher. Seeded random descriptors go through a dispatcher
 * obtained for a given capacity, and expectAgreesWithHost recomputes the nearest and
 * second-nearest distances to decide which matches must be present. Further tests cover empty and
 * over-long lists, reuse of dispatchers by capacity and concurrent calls on one dispatcher. Where
 * the nearest neighbour is tied, the comparisons with a reference accept either id.
 */
#include "VulkanTestSupport.h"

#include "corvvulkan/FeatureMatcher.h"

#include "testing/SharedData.h"

#include <gtest/gtest.h>
#include <opencv2/features2d.hpp>
#include <opencv2/imgcodecs.hpp>

#include <bit>
#include <future>
#include <random>

using namespace corv::vulkan;
using corv::vulkan::stand_alone::GpuFeatureMatcher;

namespace {

std::vector<DescriptorRecord> randomDescriptors(size_t count, uint32_t seed)
{
    // The C++ standard fixes the output of mt19937, so a seed gives the same descriptors on every
    // platform and a failure can be repeated.
    std::mt19937 random(seed);
    std::vector<DescriptorRecord> list(count);
    for (auto& d : list)
        for (auto& w : d.words) w = random();
    return list;
}

// Counts differing bits over 12 words of 32 bits, so the result lies between 0 and 384.
uint32_t hamming(const DescriptorRecord& a, const DescriptorRecord& b)
{
    uint32_t d = 0;
    for (int c = 0; c < 12; ++c) d += std::popcount(a.words[c] ^ b.words[c]);
    return d;
}

// 385 is one above the largest possible distance, so the first candidate always replaces it. With
// an empty list index stays -1, and with one candidate second stays 385.
struct Reference {
    uint32_t best = 385, second = 385;
    int index = -1;
};

Reference nearest(const DescriptorRecord& q, const std::vector<DescriptorRecord>& list)
{
    Reference r;
    for (size_t j = 0; j < list.size(); ++j) {
        const uint32_t d = hamming(q, list[j]);
        // Strict comparisons keep the lowest index on a tie and push the equal distance into
        // second. Distances 5, 3, 3 give best 3, second 3, index 1, so best == second marks a
        // nearest that is not unique.
        if (d < r.best) {
            r.second = r.best;
            r.best = d;
            r.index = int(j);
        } else if (d < r.second) {
            r.second = d;
        }
    }
    return r;
}

// Checks GPU matches against a host brute force: same accepted set and distances, same ids
// where the nearest is unique, ascending distances.
void expectAgreesWithHost(const std::vector<Match>& matches, const std::vector<DescriptorRecord>& list1,
                          const std::vector<DescriptorRecord>& list2, float ratio)
{
    // A slot stays null for a descriptor without a match. The pointers refer into matches, which
    // must outlive this check.
    std::vector<const Match*> byId(list1.size(), nullptr);
    for (size_t k = 0; k < matches.size(); ++k) {
        ASSERT_GE(matches[k].id1, 0);
        ASSERT_LT(size_t(matches[k].id1), list1.size());
        byId[matches[k].id1] = &matches[k];
        if (k > 0) { EXPECT_LE(matches[k - 1].distance, matches[k].distance); }
    }
    for (size_t i = 0; i < list1.size(); ++i) {
        const Reference r = nearest(list1[i], list2);
        // With ratio 0.8 and second 130 the bound is 104, so a best of 100 is accepted and one of
        // 110 is not.
        const bool accepted = float(r.best) <= float(r.second) * ratio;
        ASSERT_EQ(byId[i] != nullptr, accepted) << "descriptor " << i;
        if (!accepted) continue;
        EXPECT_FLOAT_EQ(byId[i]->distance, float(r.best) / 384.0f);
        EXPECT_EQ(hamming(list1[i], list2[byId[i]->id2]), r.best);
        if (r.best < r.second) { EXPECT_EQ(byId[i]->id2, r.index); }
    }
}

} // namespace

TEST(GpuMatching, AgreesWithHostBruteForce)
{
    CORVVULKAN_REQUIRE_CONTEXT(context);
    GpuFeatureMatcher matcher(*context, context->queueFamilyIndex(QueueKind::Graphics),
                              context->getQueue(QueueKind::Graphics, 0));
    auto dispatcher = matcher.dispatcherFor(300);
    // Plant near-copies so that some matches pass a strict ratio test; 203 is not a multiple of 8.
    auto list1 = randomDescriptors(203, 1);
    auto list2 = randomDescriptors(250, 2);
    // The copies land on the even places 0 to 198 with few flipped bits: one for i = 1, nine for i
    // = 0, and eight for i = 12, whose single bit already lies inside the mask.
    for (size_t i = 0; i < 100; ++i) {
        list2[i * 2] = list1[i];
        list2[i * 2].words[i % 12] ^= (1u << (i % 32)) | (i % 3 ? 0u : 0x00F0F000u);
    }
    list2[7] = list1[150]; // an exact copy: distance 0
    // At ratio 1.0 all 203 descriptors are accepted, since best never exceeds second. At 0.3 a
    // distance of 9 needs a second-nearest of about 30 or more.
    for (const float ratio : {0.8f, 1.0f, 0.3f}) {
        SCOPED_TRACE(ratio);
        const auto matches = dispatcher->match(list1, list2, ratio);
        expectAgreesWithHost(matches, list1, list2, ratio);
        if (ratio == 0.8f) {
            ASSERT_FALSE(matches.empty());
            EXPECT_EQ(matches.front().distance, 0.0f);
            EXPECT_EQ(matches.front().id1, 150);
            EXPECT_EQ(matches.front().id2, 7);
        }
    }
}

TEST(GpuMatching, EmptyAndTooShortListsAndCapacity)
{
    CORVVULKAN_REQUIRE_CONTEXT(context);
    GpuFeatureMatcher matcher(*context, context->queueFamilyIndex(QueueKind::Graphics),
                              context->getQueue(QueueKind::Graphics, 0));
    auto dispatcher = matcher.dispatcherFor(100);
    const auto ten = randomDescriptors(10, 3);
    EXPECT_TRUE(dispatcher->match({}, ten, 0.8f).empty());
    EXPECT_TRUE(dispatcher->match(ten, {}, 0.8f).empty());
    // One candidate leaves no second-nearest for the ratio test, and the matcher then returns
    // nothing. The host reference would accept here, using its start value 385 as second, so this
    // case is checked directly.
    EXPECT_TRUE(dispatcher->match(ten, randomDescriptors(1, 4), 0.8f).empty());
    // Exactly the capacity passes; one more is refused and the job goes back to the pool.
    const auto hundred = randomDescriptors(100, 5);
    const auto more = randomDescriptors(101, 6);
    EXPECT_NO_THROW(dispatcher->match(hundred, hundred, 0.8f));
    for (int i = 0; i < 3; ++i) {
        EXPECT_THROW(dispatcher->match(more, hundred, 0.8f), std::domain_error);
        EXPECT_THROW(dispatcher->match(hundred, more, 0.8f), std::domain_error);
    }
    // The same list on both sides: every descriptor finds itself at distance 0.
    const auto self = dispatcher->match(hundred, hundred, 0.8f);
    ASSERT_EQ(self.size(), 100u);
    for (const auto& m : self) {
        EXPECT_EQ(m.id1, m.id2);
        EXPECT_EQ(m.distance, 0.0f);
    }
}

TEST(GpuMatching, DispatcherCacheByCapacity)
{
    CORVVULKAN_REQUIRE_CONTEXT(context);
    GpuFeatureMatcher matcher(*context, context->queueFamilyIndex(QueueKind::Graphics),
                              context->getQueue(QueueKind::Graphics, 0));
    auto big = matcher.dispatcherFor(80);
    EXPECT_EQ(matcher.dispatcherFor(50), big);
    EXPECT_EQ(matcher.dispatcherFor(80), big);
    auto bigger = matcher.dispatcherFor(90);
    EXPECT_NE(bigger, big);
    EXPECT_EQ(matcher.dispatcherFor(85), bigger);
    // The temporaries compared above are already gone, so this releases the test's last reference
    // to the dispatcher of capacity 80.
    big.reset();
    // The dead entry is skipped (and dropped); the next live one is larger.
    EXPECT_EQ(matcher.dispatcherFor(50), bigger);
}

TEST(GpuMatching, ThreeThreadsShareTwoJobs)
{
    CORVVULKAN_REQUIRE_CONTEXT(context);
    GpuFeatureMatcher matcher(*context, context->queueFamilyIndex(QueueKind::Graphics),
                              context->getQueue(QueueKind::Graphics, 0));
    auto dispatcher = matcher.dispatcherFor(400);
    std::vector<std::future<void>> runs;
    for (uint32_t t = 0; t < 3; ++t)
        runs.push_back(std::async(std::launch::async, [&, t] {
            for (uint32_t round = 0; round < 3; ++round) {
                // The first list fills the capacity of 400 exactly, and its seed differs for each
                // thread and round, so results mixed up between concurrent calls would disagree
                // with the host.
                const auto a = randomDescriptors(400, 10 + t * 7 + round), b = randomDescriptors(300, 50 + t + round);
                expectAgreesWithHost(dispatcher->match(a, b, 0.9f), a, b, 0.9f);
            }
        }));
    for (auto& r : runs) r.get();
}

// Two overlapping photos of the real beach flight: the same distances as OpenCV's brute-force
// Hamming matcher with k = 2 and the ratio test, and the same ids wherever the nearest is unique.
TEST(GpuMatching, AgreesWithOpenCvOnBrightonBeachPhotos)
{
    TILLORA_REQUIRE_SHARED_DATA(folder, "brighton_beach");
    CORVVULKAN_REQUIRE_CONTEXT(context);
    auto akaze = cv::AKAZE::create(cv::AKAZE::DESCRIPTOR_MLDB, 384, 3, 0.0008f);
    std::vector<cv::Mat> descriptors(2);
    const char* names[] = {"DJI_0019.JPG", "DJI_0020.JPG"};
    for (int k = 0; k < 2; ++k) {
        const cv::Mat image = cv::imread((folder / names[k]).string(), cv::IMREAD_REDUCED_GRAYSCALE_4);
        ASSERT_FALSE(image.empty()) << names[k];
        std::vector<cv::KeyPoint> keypoints;
        akaze->detectAndCompute(image, cv::noArray(), keypoints, descriptors[k]);
        ASSERT_EQ(descriptors[k].cols, 48);
        ASSERT_GT(descriptors[k].rows, 200);
    }
    auto toRecords = [](const cv::Mat& m) {
        std::vector<DescriptorRecord> records(m.rows);
        // Copies row by row because a cv::Mat may pad its rows. The 48 bytes are the 384
        // descriptor bits, which fill the 12 words that are matched.
        for (int r = 0; r < m.rows; ++r) std::memcpy(&records[r], m.ptr(r), 48);
        return records;
    };
    const auto list1 = toRecords(descriptors[0]), list2 = toRecords(descriptors[1]);
    const float ratio = 0.8f;

    GpuFeatureMatcher matcher(*context, context->queueFamilyIndex(QueueKind::Graphics),
                              context->getQueue(QueueKind::Graphics, 0));
    const auto gpu = matcher.dispatcherFor(std::max(list1.size(), list2.size()))->match(list1, list2, ratio);

    cv::BFMatcher bf(cv::NORM_HAMMING);
    std::vector<std::vector<cv::DMatch>> knn;
    bf.knnMatch(descriptors[0], descriptors[1], knn, 2);
    std::map<int, const Match*> byId;
    for (const auto& m : gpu) byId[m.id1] = &m;
    size_t accepted = 0, sameId = 0;
    for (const auto& pair : knn) {
        ASSERT_EQ(pair.size(), 2u);
        // OpenCV reports plain bit counts while the GPU distance is divided by 384. The ratio test
        // gives the same answer on both scales.
        const bool pass = pair[0].distance <= ratio * pair[1].distance;
        const auto it = byId.find(pair[0].queryIdx);
        ASSERT_EQ(it != byId.end(), pass) << "query " << pair[0].queryIdx;
        if (!pass) continue;
        ++accepted;
        EXPECT_FLOAT_EQ(it->second->distance * 384.0f, pair[0].distance);
        if (pair[0].distance < pair[1].distance) {
            EXPECT_EQ(it->second->id2, pair[0].trainIdx);
            ++sameId;
        }
    }
    // byId would merge two matches with the same id1, so equal counts also show that no query was
    // reported twice. The lower bound below keeps the test from passing on almost no matches.
    EXPECT_EQ(accepted, gpu.size());
    EXPECT_GT(accepted, 20u);
    RecordProperty("accepted", int(accepted));
}
