/*
 * Checks descriptor matching three ways: the CPU path against OpenCV's brute-force matcher, the
 * GPU path against the CPU path, and both on two real photos. The synthetic lists come from fixed
 * seeds, so a failure repeats with the same data. A default-constructed ThreadMatcher is the CPU
 * reference, while a FeatureMatcher set up on a software Vulkan device hands out the thread
 * matchers under test. Results are compared up to ties, because two equally near neighbours are
 * both correct answers. The probe is asked again after matching, since a GPU matcher that fell
 * back to the CPU would otherwise pass by comparing the CPU with itself.
 */
#include "pipeline/FeatureMatcher.h"
#include "pipeline/NeighbourSearch.h"

#include "FeatureMatcherProbe.h"

// The software-device set-up of the Vulkan engine's own tests (lavapipe pinned, private runtime folder).
#include "../../corvvulkan/tests/VulkanTestSupport.h"
#include "../../stitching/tests/LogCapture.h"

#include "ioimage/Library.h"
#include "ioimage/converters/Conversions.h"
#include "testing/SharedData.h"

#include <gtest/gtest.h>
#include <opencv2/features2d.hpp>

#include <bit>
#include <cstring>
#include <future>
#include <map>
#include <random>

using namespace corv::pipeline;

using corv::features::Feature;

namespace {

// Fills only the descriptors, 64 random bits per word, and the same seed gives the same list. Two
// unrelated descriptors differ in about 192 of their 384 bits, so a feature's two nearest random
// neighbours are almost equally far and a ratio of 0.75 rejects nearly all of them.
std::vector<Feature> randomFeatures(std::size_t count, std::uint32_t seed)
{
    std::mt19937_64 random(seed);
    std::vector<Feature> list(count);
    for (auto& f : list)
        for (auto& w : f.descriptor)
            w = random();
    return list;
}

// Second list with near-copies of every other first-list descriptor, so a strict ratio passes often.
std::vector<Feature> plantedSecond(const std::vector<Feature>& first, std::size_t count, std::uint32_t seed)
{
    // Random descriptors fill the list first and stay in every slot that gets no copy; they serve
    // as the far second neighbour the ratio test needs.
    auto second = randomFeatures(count, seed);
    // Feature i goes to slot 2 * i for even i, so 0, 2, 4 land in 0, 4, 8 and the odd slots stay
    // random. The second condition stops the copies at the end of the second list.
    for (std::size_t i = 0; i < first.size() && 2 * i < count; i += 2) {
        second[2 * i] = first[i];
        // Flips a few bits of one word so the copy is near but not equal: 1 bit when i is not a
        // multiple of 3, otherwise the 12 bits of the mask plus one more. For i = 6 that is 13
        // bits; for i = 12 the single bit already lies in the mask, which leaves 12.
        second[2 * i].descriptor[i % 6] ^= (1ull << (i % 64)) | (i % 3 ? 0ull : 0x00F0F0F000ull);
    }
    return second;
}

// Distance in whole bits, 0 to 384 over the six 64-bit words. The matcher reports the same number
// divided by 384.
unsigned hamming(const Feature& a, const Feature& b)
{
    unsigned d = 0;
    for (int k = 0; k < 6; ++k)
        d += static_cast<unsigned>(std::popcount(a.descriptor[k] ^ b.descriptor[k]));
    return d;
}

// One row of 48 bytes (6 words of 8) per feature, the layout OpenCV's Hamming norm expects. Byte
// order within a word does not matter, as both lists are copied the same way and only differing
// bits are counted.
cv::Mat descriptorMatrix(const std::vector<Feature>& features)
{
    cv::Mat m(static_cast<int>(features.size()), 48, CV_8U);
    for (int i = 0; i < m.rows; ++i)
        std::memcpy(m.ptr(i), features[static_cast<std::size_t>(i)].descriptor.data(), 48);
    return m;
}

// OpenCV's brute-force Hamming k = 2 with the ratio test: accepted first index -> (nearest distance, unique nearest index or -1).
std::map<std::int64_t, std::pair<float, int>> openCvMatches(const std::vector<Feature>& first,
                                                             const std::vector<Feature>& second, float ratio)
{
    std::vector<std::vector<cv::DMatch>> knn;
    cv::BFMatcher(cv::NORM_HAMMING).knnMatch(descriptorMatrix(first), descriptorMatrix(second), knn, 2);
    // The comparison is not strict, so two neighbours at distance 0 pass at any ratio. With 0.75,
    // distances 12 and 160 pass because 12 <= 120. Below ratio 1 a tie can pass only at distance
    // 0; its partner is stored as -1 because either index would be right.
    std::map<std::int64_t, std::pair<float, int>> accepted;
    for (const auto& k : knn)
        if (k.size() == 2 && k[0].distance <= ratio * k[1].distance)
            accepted[k[0].queryIdx] = {k[0].distance, k[0].distance < k[1].distance ? k[0].trainIdx : -1};
    return accepted;
}

// Same accepted features and distances; the same partner wherever the nearest is unique, an
// equally near one otherwise; ascending distances that are multiples of 1/384.
void expectSameUpToTies(const std::vector<Match>& got, const std::vector<Match>& reference,
                        const std::vector<Feature>& first, const std::vector<Feature>& second)
{
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_EQ(got.size(), reference.size());
    // Looked up by first-list index, since features at equal distances may come in a different
    // order. Equal sizes together with every reference index being found rule out extra matches.
    std::map<std::int64_t, const Match*> byIndex;
    for (std::size_t k = 0; k < got.size(); ++k) {
        byIndex[got[k].index1] = &got[k];
        if (k > 0) {
            EXPECT_LE(got[k - 1].distance, got[k].distance);
        }
        // Undoes the division by 384: a distance of 0.25 must come back as exactly 96 bits.
        const double bits = got[k].distance * 384.0;
        EXPECT_EQ(bits, std::round(bits));
    }
    for (const auto& r : reference) {
        const auto it = byIndex.find(r.index1);
        ASSERT_NE(it, byIndex.end()) << "feature " << r.index1;
        EXPECT_EQ(it->second->distance, r.distance);
        // Compares how far the two partners are, not their indices, so another choice among
        // equally near ones passes and a farther one fails.
        EXPECT_EQ(hamming(first[std::size_t(r.index1)], second[std::size_t(it->second->index2)]),
                  hamming(first[std::size_t(r.index1)], second[std::size_t(r.index2)]));
    }
}

// Device selector that picks the first device reporting itself as a CPU. Its exception leaves the
// matcher on the CPU, which the macro below turns into a skip.
std::size_t cpuDevice(const std::vector<vk::PhysicalDevice>& devices)
{
    for (std::size_t i = 0; i < devices.size(); ++i)
        if (devices[i].getProperties().deviceType == vk::PhysicalDeviceType::eCpu)
            return i;
    throw std::runtime_error("no CPU Vulkan device");
}

// A feature matcher on the software Vulkan device; skips when the machine has none.
#define REQUIRE_SOFTWARE_MATCHER(var)                                                          \
    CORVVULKAN_REQUIRE_CONTEXT(probe_##var);                                                   \
    probe_##var.reset();                                                                       \
    FeatureMatcher var = FeatureMatcherProbe::onDevice(cpuDevice);                             \
    if (!FeatureMatcherProbe::usesGpu(var)) GTEST_SKIP() << "the software Vulkan device cannot match"

} // namespace

TEST(FeatureMatcherCpu, EdgeCases)
{
    const auto three = randomFeatures(3, 1);
    std::vector<Feature> twins(2, three[0]);
    struct Case {
        const char* name;
        std::vector<Feature> first, second;
        double ratio;
        std::size_t expected;
    };
    // A match needs two neighbours in the second list: with a single descriptor there, even ratio
    // 10 gives nothing. From ratio 1 upwards every feature passes, because the nearest is never
    // farther than the second.
    const Case cases[] = {
        {"empty first list", {}, three, 0.75, 0},
        {"one descriptor in the second list", three, {three[0]}, 10.0, 0},
        {"empty second list", three, {}, 10.0, 0},
        {"two equally near at distance 0", {three[0]}, twins, 0.75, 1},
        {"ratio 1 accepts every feature", three, randomFeatures(5, 2), 1.0, 3},
        {"ratio above 1 too", three, randomFeatures(2, 3), 1.5, 3},
    };
    for (const auto& c : cases) {
        ThreadMatcher empty;
        EXPECT_EQ(empty.match(c.first, c.second, c.ratio).size(), c.expected) << c.name;
    }
    const auto zero = ThreadMatcher().match({three[0]}, twins, 0.75);
    ASSERT_EQ(zero.size(), 1u);
    EXPECT_EQ(zero[0].distance, 0.0);
}

// The CPU rule against OpenCV's brute-force Hamming matcher, k = 2, ratio 0.75.
TEST(FeatureMatcherCpu, AgreesWithOpenCvBruteForce)
{
    const auto first = randomFeatures(400, 11);
    // Plants copies for even i below 350, which is 175 features, so the lower bound of 150 below
    // shows that the comparison is not run on a nearly empty result.
    const auto second = plantedSecond(first, 700, 12);
    const auto ours = ThreadMatcher().match(first, second, 0.75);
    const auto theirs = openCvMatches(first, second, 0.75f);
    ASSERT_EQ(ours.size(), theirs.size());
    ASSERT_GT(ours.size(), 150u);
    for (std::size_t k = 0; k < ours.size(); ++k) {
        const auto it = theirs.find(ours[k].index1);
        ASSERT_NE(it, theirs.end());
        // OpenCV reports whole bits, hence the factor of 384.
        EXPECT_EQ(ours[k].distance * 384.0, it->second.first);
        if (it->second.second >= 0) {
            EXPECT_EQ(ours[k].index2, it->second.second);
        }
        if (k > 0) {
            EXPECT_LE(ours[k - 1].distance, ours[k].distance);
        }
    }
}

TEST(FeatureMatcherSetup, NoUsableDeviceMeansCpuMatching)
{
    // The capture has to exist before the matcher, whose constructor writes the line checked
    // below.
    LogCapture log(corv::log::Notice);
    FeatureMatcher matcher = FeatureMatcherProbe::onDevice([](const std::vector<vk::PhysicalDevice>&) -> std::size_t {
        throw std::runtime_error("Could not find suitable physical device!");
    });
    EXPECT_FALSE(FeatureMatcherProbe::usesGpu(matcher));
    EXPECT_NE(log.text().find("Using CPU feature matching ("), std::string::npos) << log.text();
    auto thread = matcher.makeThreadMatcher(3500);
    EXPECT_FALSE(FeatureMatcherProbe::usesGpu(thread));
    const auto first = randomFeatures(50, 4), second = plantedSecond(first, 80, 5);
    const auto got = thread.match(first, second, 0.75);
    const auto cpu = ThreadMatcher().match(first, second, 0.75);
    ASSERT_EQ(got.size(), cpu.size());
    // Both lists come from the CPU path here, so even the order must agree.
    for (std::size_t k = 0; k < got.size(); ++k)
        EXPECT_EQ(got[k].index1, cpu[k].index1);

    // The standard selection never takes a software device; on any machine it ends in one of two lines.
    LogCapture standardLog(corv::log::Notice);
    FeatureMatcher standard;
    const auto text = standardLog.text();
    // Which line is expected depends on the machine, so it follows what the matcher itself
    // reports.
    EXPECT_NE(text.find(FeatureMatcherProbe::usesGpu(standard) ? "Using GPU feature matching" : "Using CPU feature matching ("),
              std::string::npos)
        << text;
}

TEST(FeatureMatcherGpu, EqualsCpuUpToTies)
{
    LogCapture log(corv::log::Notice);
    REQUIRE_SOFTWARE_MATCHER(matcher);
    EXPECT_NE(log.text().find("Using GPU feature matching"), std::string::npos);
    auto thread = matcher.makeThreadMatcher(800);
    ASSERT_TRUE(FeatureMatcherProbe::usesGpu(thread));
    auto first = randomFeatures(203, 21); // not a multiple of the work-group width
    auto second = plantedSecond(first, 640, 22);
    // Slots 1 and 3 hold random filler, so no planted copy is lost. The other planted copies
    // differ by at least one bit, which makes feature 150 the only match at distance 0 and the
    // first in the sorted result.
    second[1] = first[150];
    second[3] = first[150]; // two exact copies: d1 = d2 = 0 passes
    for (const double ratio : {0.75, 1.0, 0.3}) {
        SCOPED_TRACE(ratio);
        const auto gpu = thread.match(first, second, ratio);
        expectSameUpToTies(gpu, ThreadMatcher().match(first, second, ratio), first, second);
        if (ratio == 0.75) {
            ASSERT_FALSE(gpu.empty());
            EXPECT_EQ(gpu.front().index1, 150);
            EXPECT_EQ(gpu.front().distance, 0.0);
        }
    }
    // Inputs that cannot give a match must return empty without pushing the matcher off the GPU,
    // as the last check confirms.
    EXPECT_TRUE(thread.match({}, second, 0.75).empty());
    EXPECT_TRUE(thread.match(first, {second[0]}, 0.75).empty());
    EXPECT_TRUE(FeatureMatcherProbe::usesGpu(thread));
}

// One thread matcher given a list over its capacity drops to the CPU for that call and later
// ones; a thread matcher of another GPU matcher stays on the GPU.
TEST(FeatureMatcherGpu, FallbackIsPerThreadMatcher)
{
    REQUIRE_SOFTWARE_MATCHER(matcher);
    // The lists of 500 and 600 features exceed this capacity of 100 but fit the 1000 of the other
    // matcher.
    auto small = matcher.makeThreadMatcher(100);
    auto large = matcher.makeThreadMatcher(1000);
    ASSERT_TRUE(FeatureMatcherProbe::usesGpu(small) && FeatureMatcherProbe::usesGpu(large));
    const auto first = randomFeatures(500, 31), second = plantedSecond(first, 600, 32);
    const auto cpu = ThreadMatcher().match(first, second, 0.75);
    {
        // Each block has its own capture, so the second one sees only messages from the later
        // calls.
        LogCapture log(corv::log::Warning);
        expectSameUpToTies(small.match(first, second, 0.75), cpu, first, second);
        EXPECT_NE(log.text().find("Falling back to CPU matching: Trying to set more elements of vector buffer than "
                                  "were allocated"),
                  std::string::npos)
            << log.text();
    }
    EXPECT_FALSE(FeatureMatcherProbe::usesGpu(small));
    {
        LogCapture log(corv::log::Warning);
        expectSameUpToTies(small.match(first, second, 0.75), cpu, first, second);
        expectSameUpToTies(large.match(first, second, 0.75), cpu, first, second);
        EXPECT_EQ(log.text(), ""); // no second fallback, and the large one had nothing to report
    }
    EXPECT_TRUE(FeatureMatcherProbe::usesGpu(large));
}

TEST(FeatureMatcherGpu, ThreadMatchersRunConcurrently)
{
    REQUIRE_SOFTWARE_MATCHER(matcher);
    // Filled completely before any task starts, because growing the vector would move elements the
    // tasks refer to. Each task uses its own thread matcher; what they share is the FeatureMatcher
    // they came from.
    std::vector<ThreadMatcher> threads;
    for (int t = 0; t < 3; ++t)
        threads.push_back(matcher.makeThreadMatcher(500));
    std::vector<std::future<void>> runs;
    for (std::uint32_t t = 0; t < 3; ++t)
        runs.push_back(std::async(std::launch::async, [&, t] {
            for (std::uint32_t round = 0; round < 3; ++round) {
                const auto a = randomFeatures(400, 40 + 10 * t + round), b = plantedSecond(a, 500, 90 + t + round);
                expectSameUpToTies(threads[t].match(a, b, 0.75), ThreadMatcher().match(a, b, 0.75), a, b);
            }
        }));
    // get() waits for the task and rethrows an exception from it, which would otherwise go
    // unnoticed.
    for (auto& r : runs)
        r.get();
    for (const auto& t : threads)
        EXPECT_TRUE(FeatureMatcherProbe::usesGpu(t));
}

// Two overlapping photos of the beach flight: the GPU path equals the CPU path, and both accept
// what OpenCV's brute-force matcher (k = 2, ratio 0.75) accepts.
TEST(FeatureMatcherGpu, RealPhotosBesideOpenCv)
{
    TILLORA_REQUIRE_SHARED_DATA(dir, "brighton_beach");
    REQUIRE_SOFTWARE_MATCHER(matcher);
    kwarel::ioimage::initialize();
    float hint = 0.001f;
    std::vector<Feature> features[2];
    const char* names[] = {"DJI_0025.JPG", "DJI_0026.JPG"};
    for (int k = 0; k < 2; ++k) {
        const auto gray = kwarel::ioimage::converters::readLuminance8((dir / names[k]).string());
        corv::features::extractFeatures(corv::image::Image<std::uint8_t>(gray), {}, hint, features[k], hint,
                                        corv::features::FeatureExtractionParameters{});
        ASSERT_GT(features[k].size(), 1000u);
    }
    auto thread = matcher.makeThreadMatcher(3500);
    const auto gpu = thread.match(features[0], features[1], 0.75);
    ASSERT_TRUE(FeatureMatcherProbe::usesGpu(thread));
    const auto cpu = ThreadMatcher().match(features[0], features[1], 0.75);
    expectSameUpToTies(gpu, cpu, features[0], features[1]);
    const auto theirs = openCvMatches(features[0], features[1], 0.75f);
    // Equal counts and every GPU match found in OpenCV's map mean the same features were accepted.
    // Partners are not compared, only distances.
    EXPECT_EQ(gpu.size(), theirs.size());
    for (const auto& m : gpu) {
        const auto it = theirs.find(m.index1);
        ASSERT_NE(it, theirs.end());
        EXPECT_EQ(m.distance * 384.0, it->second.first);
    }
    EXPECT_GT(gpu.size(), 500u);

    // The pair relation takes the thread matcher as its matcher; ties in the order of equal
    // distances may move PROSAC's draw a little.
    const RelationNode a{&features[0], nullptr, 2300.0f, 2000.0f, 1125.0f};
    const RelationNode b{&features[1], nullptr, 2300.0f, 2000.0f, 1125.0f};
    PairRelation viaGpu, viaCpu;
    // The first call matches again through the GPU thread matcher, the second takes the finished
    // CPU list, so the two relations differ only in where their matches come from.
    ASSERT_TRUE(estimatePairRelation(thread, a, b, viaGpu));
    ASSERT_TRUE(estimatePairRelation(cpu, a, b, viaCpu));
    EXPECT_TRUE(FeatureMatcherProbe::usesGpu(thread));
    EXPECT_EQ(viaGpu.matches.size(), cpu.size());
    EXPECT_GT(viaCpu.inlierMatches.size(), 300u);
    // The tolerance is relative: 400 inliers on the CPU side allow a difference of 20.
    EXPECT_NEAR(double(viaGpu.inlierMatches.size()), double(viaCpu.inlierMatches.size()),
                0.05 * double(viaCpu.inlierMatches.size()));
}
