/*
 * Runs AKAZE at one falling threshold after another on the downsampled picture, trims the result
 * to the target count and works out the next threshold. expectSameAsPlainSearch gives the same
 * input to this search and to extractFeaturesFromGray and compares features and threshold bit for
 * bit. It returns the threshold so that callers can chain photos.
 */
#pragma once

// The plain search the adaptive extraction replaces, kept as the tests' reference: every threshold
// of the sequence run in turn with descriptors until one finds the target count.

#include "AdaptiveExtraction.h"

#include <gtest/gtest.h>
#include <opencv2/core.hpp>
#include <opencv2/features2d.hpp>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace plain_search {

using corv::features::BinaryFeature;
using corv::features::FeatureExtractionParameters;
using corv::image::Matrix;

// The extraction as it ran before.
inline std::vector<BinaryFeature> plainExtraction(const Matrix<std::uint8_t>& gray, float threshold, float& thresholdHint,
                                           const FeatureExtractionParameters& p)
{
    const cv::Mat src(static_cast<int>(gray.rows()), static_cast<int>(gray.cols()), CV_8UC1,
                      const_cast<std::uint8_t*>(gray.data()));
    // The maximum with 1 prevents a division by zero. A width of 4000 with a limit of 1000 gives
    // 5.
    const int f = static_cast<int>(static_cast<std::uint64_t>(gray.cols()) / std::max<std::uint64_t>(p.maxDownsizedWidth, 1) + 1);
    cv::Mat work(src.rows / f, src.cols / f, CV_8UC1);
    for (int r = 0; r < work.rows; ++r)
        for (int c = 0; c < work.cols; ++c) {
            int sum = 0;
            for (int i = 0; i < f; ++i)
                for (int j = 0; j < f; ++j)
                    sum += src.at<std::uint8_t>(r * f + i, c * f + j);
            work.at<std::uint8_t>(r, c) = static_cast<std::uint8_t>(sum / (f * f));
        }
    if (p.invert)
        cv::bitwise_not(work, work);

    // t is the threshold of the current run; hint is already one step lower when the loop ends.
    float hint = threshold;
    float t = threshold;
    std::vector<cv::KeyPoint> keypoints;
    cv::Mat descriptors;
    for (;;) {
        auto akaze = cv::AKAZE::create(cv::AKAZE::DESCRIPTOR_MLDB, 384, p.descriptorChannels, t, p.octaves,
                                       p.octaveLayers, cv::KAZE::DIFF_PM_G2);
        // This stays inside the loop because work is overwritten: each run stretches the last
        // run's result again. With a maximum of 200, a pixel of 150 becomes 192 in the first run
        // and 193 in the second.
        if (p.normalize) {
            double minValue = 0.0;
            double maxValue = 0.0;
            cv::minMaxLoc(work, &minValue, &maxValue);
            work.convertTo(work, CV_8U, maxValue > 0.0 ? 256.0 / maxValue : 0.0);
        }
        keypoints.clear();
        akaze->detectAndCompute(work, cv::noArray(), keypoints, descriptors);
        hint *= p.thresholdDecrease;
        if (keypoints.size() < p.targetCount && hint > p.minThreshold) {
            t = hint;
            continue;
        }
        break;
    }
    std::vector<BinaryFeature> found(keypoints.size());
    for (std::size_t i = 0; i < keypoints.size(); ++i) {
        found[i].x = keypoints[i].pt.x;
        found[i].y = keypoints[i].pt.y;
        found[i].angle = keypoints[i].angle;
        found[i].response = keypoints[i].response;
        found[i].octave = keypoints[i].octave;
        std::memcpy(found[i].descriptor.data(), descriptors.ptr(static_cast<int>(i)), 48);
    }
    const std::size_t n = found.size();
    if (n > p.targetCount) {
        // This partitions and does not sort; the order of the kept features is part of what is
        // compared.
        std::nth_element(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(p.targetCount), found.end(),
                         [](const BinaryFeature& a, const BinaryFeature& b) { return a.response > b.response; });
        found.resize(p.targetCount);
        // With 4500 found, a target of 3000 and a margin of 100, a hint of 0.0008 rises to 0.0012.
        if (n > p.targetCount + p.countMargin)
            hint = (static_cast<float>(n) / static_cast<float>(p.targetCount)) * hint;
    }
    for (BinaryFeature& feature : found) {
        feature.x = (feature.x + 0.5f) * static_cast<float>(f);
        feature.y = (feature.y + 0.5f) * static_cast<float>(f);
        feature.scale = static_cast<float>(f);
    }
    thresholdHint = hint;
    return found;
}

// Runs both searches from `threshold`; returns the next threshold (equal for both).
inline float expectSameAsPlainSearch(const Matrix<std::uint8_t>& gray, float threshold, const FeatureExtractionParameters& p,
                              const std::string& name)
{
    float expectedHint = 0.0f;
    const auto expected = plainExtraction(gray, threshold, expectedHint, p);
    std::vector<BinaryFeature> features;
    float hint = 0.0f;
    corv::features::extractFeaturesFromGray(gray, {}, threshold, features, hint, p);
    EXPECT_EQ(features.size(), expected.size()) << name;
    EXPECT_EQ(std::memcmp(&hint, &expectedHint, sizeof hint), 0) << name << ": " << hint << " vs " << expectedHint;
    if (features.size() == expected.size()) {
        std::size_t differing = 0;
        // Counted first, so a mismatch gives one message instead of thousands.
        for (std::size_t i = 0; i < features.size(); ++i)
            differing += std::memcmp(&features[i], &expected[i], sizeof(BinaryFeature)) != 0;
        EXPECT_EQ(differing, 0u) << name;
    }
    // The reference value is returned, so one wrong hint does not upset the photos chained after
    // it.
    return expectedHint;
}

// 48 descriptor bytes and six 4-byte fields make 72. Padding bytes would hold arbitrary values and
// make equal features look different to memcmp.
static_assert(sizeof(BinaryFeature) == 72, "compared byte for byte: no padding");

} // namespace plain_search
