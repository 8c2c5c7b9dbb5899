/*
 * Checks the feature extraction against OpenCV's own AKAZE run on the same synthetic picture, then
 * against rules worked out by hand for downsampling, trimming, masks, band choice and the
 * threshold handed to the next photo. Most tests build a seeded texture, pin the extraction to one
 * run with singleRun, and compare with openCvAkaze index by index or by count. The threshold tests
 * let the search run on and recompute its sequence of values. The last test extracts three real
 * photos, matches them and counts the matches that fit one epipolar geometry.
 */
#include "AdaptiveExtraction.h"

#include "ioimage/Library.h"
#include "ioimage/converters/Conversions.h"
#include "testing/SharedData.h"
#include "utils/Log.h"

#include <gtest/gtest.h>
#include <opencv2/calib3d.hpp>
#include <opencv2/core.hpp>
#include <opencv2/features2d.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <string>

using namespace corv::features;
using corv::image::Matrix;

namespace {

// A textured test picture: blurred noise with some bright rectangles.
Matrix<std::uint8_t> texture(int rows, int cols, int seed = 7)
{
    // A fixed seed makes the picture repeatable, so the feature counts the tests depend on do not
    // change between runs. The rectangles add strong corners to the soft noise. Both sides must be
    // larger than 20 pixels, or the ranges for x and y would be empty.
    cv::Mat noise(rows, cols, CV_8UC1);
    cv::RNG rng(static_cast<std::uint64_t>(seed));
    rng.fill(noise, cv::RNG::UNIFORM, 0, 256);
    cv::GaussianBlur(noise, noise, cv::Size(0, 0), 2.5);
    cv::normalize(noise, noise, 0, 255, cv::NORM_MINMAX);
    for (int k = 0; k < 25; ++k) {
        const int x = rng.uniform(0, cols - 20);
        const int y = rng.uniform(0, rows - 20);
        cv::rectangle(noise, cv::Rect(x, y, rng.uniform(5, 20), rng.uniform(5, 20)), cv::Scalar(rng.uniform(0, 256)),
                      cv::FILLED);
    }
    Matrix<std::uint8_t> m(rows, cols);
    std::memcpy(m.data(), noise.data, static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols));
    return m;
}

// A view on the matrix, not a copy: m must outlive the returned Mat, and nothing may write through
// it because the const is cast away. It relies on the pixels lying row by row without gaps.
cv::Mat asMat(const Matrix<std::uint8_t>& m)
{
    return cv::Mat(static_cast<int>(m.rows()), static_cast<int>(m.cols()), CV_8UC1,
                   const_cast<std::uint8_t*>(m.data()));
}

// One detection run at exactly this threshold.
FeatureExtractionParameters singleRun(float threshold)
{
    // A target of a million is out of reach, so nothing is trimmed and the count never ends the
    // search. The floor does: after a run at 0.001 the next value, 0.0008, is not above 0.001. The
    // hint therefore comes back as 0.8 times the threshold.
    FeatureExtractionParameters p;
    p.targetCount = 1000000;
    p.minThreshold = threshold; // the first lowered hint is already below
    return p;
}

// The reference detector. Its fixed settings have to agree with the defaults of
// FeatureExtractionParameters, as the tests compare it with extractions that leave those
// untouched. The 384 descriptor bits are the 48 bytes compared per feature.
std::vector<cv::KeyPoint> openCvAkaze(const cv::Mat& image, float threshold, cv::Mat* descriptors = nullptr)
{
    auto akaze = cv::AKAZE::create(cv::AKAZE::DESCRIPTOR_MLDB, 384, 3, threshold, 4, 4, cv::KAZE::DIFF_PM_G2);
    std::vector<cv::KeyPoint> keypoints;
    cv::Mat d;
    akaze->detectAndCompute(image, cv::noArray(), keypoints, d);
    if (descriptors)
        *descriptors = d;
    return keypoints;
}

} // namespace

TEST(ExtractFeatures, SingleRunEqualsOpenCvAkazeWithPixelCentreShift)
{
    const auto gray = texture(300, 400);
    std::vector<BinaryFeature> features;
    float hint = 0.0f;
    extractFeaturesFromGray(gray, {}, 0.001f, features, hint, singleRun(0.001f));
    cv::Mat descriptors;
    const auto reference = openCvAkaze(asMat(gray), 0.001f, &descriptors);
    // Without a minimum count the loop below could pass having compared almost nothing.
    ASSERT_GT(reference.size(), 20u);
    ASSERT_EQ(features.size(), reference.size());
    // Features are compared at equal indices, so this also requires OpenCV's keypoint order to be
    // kept when nothing is trimmed. OpenCV puts a pixel's centre at whole coordinates, the
    // extraction at half ones, hence the 0.5.
    for (std::size_t i = 0; i < reference.size(); ++i) {
        EXPECT_FLOAT_EQ(features[i].x, reference[i].pt.x + 0.5f);
        EXPECT_FLOAT_EQ(features[i].y, reference[i].pt.y + 0.5f);
        EXPECT_FLOAT_EQ(features[i].response, reference[i].response);
        EXPECT_FLOAT_EQ(features[i].angle, reference[i].angle);
        EXPECT_EQ(features[i].octave, reference[i].octave);
        EXPECT_EQ(features[i].scale, 1.0f);
        EXPECT_EQ(0, std::memcmp(features[i].descriptor.data(), descriptors.ptr(static_cast<int>(i)), 48));
    }
    EXPECT_FLOAT_EQ(hint, 0.001f * 0.8f);
}

TEST(ExtractFeatures, DownsamplingFactorFollowsWidth)
{
    struct Case {
        int width;
        float factor;
    };
    // The factor is width / 1000 + 1 in whole numbers: 999 gives 0 + 1, 1000 gives 1 + 1, 2500
    // gives 2 + 1. A width of exactly 1000 is thus already halved.
    for (const Case c : {Case{999, 1.0f}, Case{1000, 2.0f}, Case{2500, 3.0f}}) {
        const auto gray = texture(240, c.width, c.width);
        std::vector<BinaryFeature> features;
        float hint = 0.0f;
        extractFeaturesFromGray(gray, {}, 0.001f, features, hint, singleRun(0.001f));
        ASSERT_FALSE(features.empty()) << c.width;
        for (const auto& f : features) {
            EXPECT_EQ(f.scale, c.factor);
            EXPECT_LT(f.x, static_cast<float>(c.width) + c.factor);
        }
    }
}

TEST(ExtractFeatures, DownsampledPositionsAreBlockMeansScaledBack)
{
    // Block means by 3 of the full image, detected by OpenCV, scaled back: (x + 0.5) * 3.
    const auto gray = texture(300, 2500, 3);
    // 2500 / 3 is 833, so the last column of the full image belongs to no block and is left out.
    cv::Mat small(100, 833, CV_8UC1);
    for (int r = 0; r < 100; ++r)
        for (int c = 0; c < 833; ++c) {
            int sum = 0;
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j)
                    sum += gray(r * 3 + i, c * 3 + j);
            // The mean is cut off, not rounded: a sum of 1700 gives 188, though 1700 / 9 is 188.9.
            // Rounding here would change pixels and with them the keypoints.
            small.at<std::uint8_t>(r, c) = static_cast<std::uint8_t>(sum / 9);
        }
    const auto reference = openCvAkaze(small, 0.001f);
    std::vector<BinaryFeature> features;
    float hint = 0.0f;
    extractFeaturesFromGray(gray, {}, 0.001f, features, hint, singleRun(0.001f));
    ASSERT_EQ(features.size(), reference.size());
    for (std::size_t i = 0; i < reference.size(); ++i) {
        EXPECT_FLOAT_EQ(features[i].x, (reference[i].pt.x + 0.5f) * 3.0f);
        EXPECT_FLOAT_EQ(features[i].y, (reference[i].pt.y + 0.5f) * 3.0f);
    }
}

TEST(ExtractFeatures, KeepsStrongestAndRaisesHintOnlyBeyondMargin)
{
    const auto gray = texture(300, 400);
    const auto reference = openCvAkaze(asMat(gray), 0.001f);
    const std::size_t n = reference.size();
    ASSERT_GT(n, 40u);
    std::vector<float> responses;
    for (const auto& k : reference)
        responses.push_back(k.response);
    // Sorted from strongest to weakest, so responses[n / 2 - 1] is the weakest response that may
    // survive the trimming to n / 2.
    std::sort(responses.rbegin(), responses.rend());

    FeatureExtractionParameters p;
    // With no margin, any surplus over the target raises the hint. The run at 0.001 finds all n
    // features, which is enough, so there is just one run.
    p.targetCount = n / 2;
    p.countMargin = 0;
    std::vector<BinaryFeature> features;
    float hint = 0.0f;
    extractFeaturesFromGray(gray, {}, 0.001f, features, hint, p);
    ASSERT_EQ(features.size(), n / 2);
    for (const auto& f : features)
        EXPECT_GE(f.response, responses[n / 2 - 1]);
    const float lowered = 0.001f * 0.8f;
    // The lowered threshold is scaled by found over wanted. With n = 101 the target is 50, and the
    // hint becomes 101 / 50 * 0.0008 = 0.001616, so the next photo starts higher and finds fewer
    // surplus features.
    EXPECT_FLOAT_EQ(hint, (static_cast<float>(n) / static_cast<float>(n / 2)) * lowered);

    // n is not greater than n / 2 + n, so the surplus is still trimmed but no longer moves the
    // hint.
    p.countMargin = n; // within the margin: the hint stays at the lowered threshold
    extractFeaturesFromGray(gray, {}, 0.001f, features, hint, p);
    EXPECT_EQ(features.size(), n / 2);
    EXPECT_FLOAT_EQ(hint, lowered);
}

TEST(ExtractFeatures, DebugLinesNameTheRunsCountsAndHints)
{
    // The debug lines of one extraction, read from the console without line prefixes.
    const auto gray = texture(300, 400);
    const std::size_t n = openCvAkaze(asMat(gray), 0.001f).size();
    ASSERT_GT(n, 40u);
    FeatureExtractionParameters p;
    p.targetCount = n / 2;
    p.countMargin = 0;
    std::ostringstream console;
    // The level belongs to the whole process, so it is kept here and put back after each capture,
    // before the next ASSERT can leave the test.
    const int level = corv::utils::logLevel();
    corv::utils::setLogPrefixItems({});
    corv::utils::setLogLevel(corv::log::Debug);
    corv::utils::setLogConsoleStream(&console);
    std::vector<BinaryFeature> features;
    float hint = 0.0f;
    extractFeaturesFromGray(gray, {}, 0.001f, features, hint, p);
    // Flush first, then detach: the stream is a local variable, and the log must not keep a
    // pointer to it after the test ends.
    corv::utils::flushLog();
    corv::utils::setLogConsoleStream(nullptr);
    corv::utils::setLogLevel(level);

    std::vector<std::string> lines;
    std::istringstream in(console.str());
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 3u) << console.str();
    EXPECT_EQ(lines[0], "Downsample image for feature extraction from (400, 300) to a new size of (400, 300).");
    // One run at the first threshold found enough features.
    std::ostringstream ran;
    ran << "Extract ran 1 times. extracted " << n << " and kept " << n / 2 << " with response ";
    // Finding the text with rfind at position 0 is a test for a prefix; the response values that
    // follow it are not checked here.
    EXPECT_EQ(lines[1].rfind(ran.str(), 0), 0u) << lines[1];
    std::ostringstream thresholds;
    // The three values differ in role: the threshold the search started from, the one lowered
    // after the last run, and that one scaled up for the surplus.
    thresholds << " and thresholds hint:" << 0.001f << " - final:" << 0.001f * 0.8f << " - nextHint:" << hint;
    EXPECT_NE(lines[1].find(thresholds.str()), std::string::npos) << lines[1];
    std::ostringstream last;
    last << "Threshold for feature extraction is " << hint;
    EXPECT_EQ(lines[2], last.str());

    // Starting higher, the threshold is lowered run by run until OpenCV finds more than the target.
    const float start = 0.004f;
    std::size_t runs = 0;
    // Repeats the search's stop rule with OpenCV alone, to learn how many runs to expect: 0.004,
    // 0.0032, 0.00256 and so on. The value is multiplied step by step in float, as the search
    // does, so that rounding is the same.
    for (float t = start;;) {
        const std::size_t found = openCvAkaze(asMat(gray), t).size();
        ++runs;
        const float lowered = t * 0.8f;
        if (found < p.targetCount && lowered > p.minThreshold) {
            t = lowered;
            continue;
        }
        break;
    }
    // If the first run already found enough, the second half of the test would say nothing about
    // lowering.
    ASSERT_GT(runs, 1u);
    // Drops the first extraction's lines, so the search below can only find text from the second.
    console.str("");
    corv::utils::setLogLevel(corv::log::Debug);
    corv::utils::setLogConsoleStream(&console);
    extractFeaturesFromGray(gray, {}, start, features, hint, p);
    corv::utils::flushLog();
    corv::utils::setLogConsoleStream(nullptr);
    corv::utils::setLogLevel(level);
    std::ostringstream ranAgain;
    ranAgain << "\nExtract ran " << runs << " times. extracted ";
    EXPECT_NE(console.str().find(ranAgain.str()), std::string::npos) << console.str();
}

TEST(ExtractFeatures, TooFewFeaturesLowerTheThresholdUntilTheFloor)
{
    // A flat picture never gives features: the threshold goes down by 0.8 per run until the next
    // value would not exceed the floor; that last lowered value is the hint.
    Matrix<std::uint8_t> flat = Matrix<std::uint8_t>::Constant(100, 100, 90);
    // Traced: runs at 0.001, 0.0008, 0.00064, 0.000512 and 0.0004096; the next value, 0.00032768,
    // is not above 0.0004, so it is not run but is returned as the hint.
    FeatureExtractionParameters p;
    p.minThreshold = 0.0004f;
    std::vector<BinaryFeature> features;
    float hint = 0.0f;
    extractFeaturesFromGray(flat, {}, 0.001f, features, hint, p);
    EXPECT_TRUE(features.empty());
    float expected = 0.001f;
    // Lowers before it checks, as the search does: even a start at or below the floor gets one run
    // and one lowering.
    do
        expected *= 0.8f;
    while (expected > p.minThreshold);
    EXPECT_FLOAT_EQ(hint, expected);
}

TEST(ExtractFeatures, SettingsThatNeverLowerTheThresholdEnd)
{
    // A factor that does not lower the threshold, or a floor below zero (the threshold reaches
    // zero and stays there), once ran forever when the target was out of reach.
    struct Case {
        float decrease;
        float floor;
        float hint;
    };
    const Matrix<std::uint8_t> flat = Matrix<std::uint8_t>::Constant(100, 100, 90);
    // The expected hints are one step from the start for the first two cases, 0.001 * 1.0 and
    // 0.001 * 1.5. In the third, repeated halving underflows to exactly 0, which is still above
    // the floor of -1, so the floor alone could not end the search.
    for (const Case c : {Case{1.0f, 0.0f, 0.001f}, Case{1.5f, 0.0f, 0.0015f}, Case{0.5f, -1.0f, 0.0f}}) {
        FeatureExtractionParameters p;
        p.thresholdDecrease = c.decrease;
        p.minThreshold = c.floor;
        std::vector<BinaryFeature> features;
        // A value no case expects, so a hint that was never written would show.
        float hint = -1.0f;
        extractFeaturesFromGray(flat, {}, 0.001f, features, hint, p);
        EXPECT_TRUE(features.empty());
        EXPECT_FLOAT_EQ(hint, c.hint) << c.decrease;
    }
}

TEST(ExtractFeatures, MaskOfImageSizeFiltersAndOtherSizesAreIgnored)
{
    const auto gray = texture(300, 400);
    std::vector<BinaryFeature> all;
    std::vector<BinaryFeature> masked;
    float hint = 0.0f;
    extractFeaturesFromGray(gray, {}, 0.001f, all, hint, singleRun(0.001f));

    // Nonzero mask pixels keep a feature and zero ones drop it. The mask has the size of the full
    // image, and the cut at column 200 matches the test x >= 200 on the final positions.
    corv::image::MaskMatrix mask = corv::image::MaskMatrix::Constant(300, 400, 1);
    mask.leftCols(200).setZero();
    extractFeaturesFromGray(gray, mask, 0.001f, masked, hint, singleRun(0.001f));
    const auto right = std::count_if(all.begin(), all.end(), [](const BinaryFeature& f) { return f.x >= 200.0f; });
    EXPECT_EQ(static_cast<std::ptrdiff_t>(masked.size()), right);
    for (const auto& f : masked)
        EXPECT_GE(f.x, 200.0f);

    // This mask is one row short and all zero. If it were applied it would drop everything, so
    // getting the full count back shows that it was ignored.
    corv::image::MaskMatrix wrong = corv::image::MaskMatrix::Zero(299, 400);
    extractFeaturesFromGray(gray, wrong, 0.001f, masked, hint, singleRun(0.001f));
    EXPECT_EQ(masked.size(), all.size());
}

TEST(ExtractFeatures, InvertMatchesOpenCvOnTheInvertedPicture)
{
    const auto gray = texture(200, 300);
    // Subtracted in int and then narrowed; 255 - g stays within 0 to 255, so the cast back loses
    // nothing.
    Matrix<std::uint8_t> inverted = (255 - gray.array().cast<int>()).cast<std::uint8_t>().matrix();
    const auto reference = openCvAkaze(asMat(inverted), 0.001f);
    auto p = singleRun(0.001f);
    p.invert = true;
    std::vector<BinaryFeature> features;
    float hint = 0.0f;
    extractFeaturesFromGray(gray, {}, 0.001f, features, hint, p);
    ASSERT_EQ(features.size(), reference.size());
    ASSERT_FALSE(features.empty());
    // Only the first position is checked; with equal counts it is enough to tell the inverted
    // picture from the plain one.
    EXPECT_FLOAT_EQ(features[0].x, reference[0].pt.x + 0.5f);
}

TEST(ExtractFeatures, PreferredBandIsChosenAndMissingTypesFallBackToBandZero)
{
    using namespace corv::image;
    // Different seeds give the bands different features, so a wrong choice of band shows in the
    // count or in the first descriptor.
    const auto a = texture(200, 300, 1);
    const auto b = texture(200, 300, 2);
    Image<std::uint16_t> image;
    image.resize(2, 200, 300, true);
    // Times 4 takes the values up to 1020, beyond 8 bits, so the band conversion has to scale them
    // down.
    image.band(0).pixels = (a.cast<std::uint16_t>() * std::uint16_t(4));
    image.band(1).pixels = (b.cast<std::uint16_t>() * std::uint16_t(4));
    image.band(0).type = BandType::Red;
    image.band(1).type = BandType::Green;

    std::vector<BinaryFeature> fromImage;
    std::vector<BinaryFeature> direct;
    float hint = 0.0f;
    // The list is in order of preference: Nir is not in the image, so Green, band 1, wins although
    // Red comes first in the image.
    extractFeatures(image, {BandType::Nir, BandType::Green, BandType::Red}, 0.001f, fromImage, hint,
                    singleRun(0.001f));
    extractFeaturesFromGray(bandToUInt8(image, 1), {}, 0.001f, direct, hint, singleRun(0.001f));
    ASSERT_EQ(fromImage.size(), direct.size());
    EXPECT_EQ(fromImage.front().descriptor, direct.front().descriptor);

    extractFeatures(image, {BandType::Nir}, 0.001f, fromImage, hint, singleRun(0.001f));
    extractFeaturesFromGray(bandToUInt8(image, 0), {}, 0.001f, direct, hint, singleRun(0.001f));
    ASSERT_EQ(fromImage.size(), direct.size());
    EXPECT_EQ(fromImage.front().descriptor, direct.front().descriptor);
}

TEST(BandToUInt8, ConversionsByPixelType)
{
    using namespace corv::image;
    Image<std::uint16_t> u16;
    u16.resize(1, 1, 3, true);
    u16.band(0).pixels << 1000, 500, 3;
    // A shift by 1 would leave 500, still above 255; by 2 it gives 250. The same shift applies to
    // the whole band, so 500 becomes 125 and 3 becomes 0.
    const auto a = bandToUInt8(u16, 0); // max 1000 -> shift 2
    EXPECT_EQ(a(0, 0), 250);
    EXPECT_EQ(a(0, 1), 125);
    EXPECT_EQ(a(0, 2), 0);

    Image<std::int32_t> i32;
    i32.resize(1, 1, 3, true);
    // Negative values become 0 instead of wrapping round to large ones.
    i32.band(0).pixels << -5, 200, 255;
    const auto b = bandToUInt8(i32, 0); // max 255: no shift
    EXPECT_EQ(b(0, 0), 0);
    EXPECT_EQ(b(0, 1), 200);
    EXPECT_EQ(b(0, 2), 255);

    Image<float> f;
    f.resize(1, 1, 4, true);
    // Floats are stretched from their own range to 0..255. NaN takes no part in finding the range
    // and becomes 0. With -1 to 1 as the range, 0 lies at 127.5 and is cut to 127.
    f.band(0).pixels << -1.0f, std::numeric_limits<float>::quiet_NaN(), 1.0f, 0.0f;
    const auto c = bandToUInt8(f, 0);
    EXPECT_EQ(c(0, 0), 0);
    EXPECT_EQ(c(0, 1), 0);
    EXPECT_EQ(c(0, 2), 255);
    EXPECT_EQ(c(0, 3), 127);
}

TEST(OpenCvThreadLimit, RestoresThePreviousCount)
{
    const int before = cv::getNumThreads();
    {
        // The inner scope matters: the old count is put back when limit is destroyed, before the
        // last check.
        OpenCvThreadLimit limit(1);
        EXPECT_EQ(cv::getNumThreads(), 1);
    }
    EXPECT_EQ(cv::getNumThreads(), before);
}

namespace {

// Matches that agree with one fundamental matrix (RANSAC, 2 px at full resolution).
int geometricInliers(const std::vector<BinaryFeature>& a, const std::vector<BinaryFeature>& b,
                     const std::vector<BinaryFeatureMatch>& matches)
{
    // The estimate needs at least eight pairs; fewer count as no agreement.
    if (matches.size() < 8)
        return 0;
    std::vector<cv::Point2f> pa;
    std::vector<cv::Point2f> pb;
    for (const auto& m : matches) {
        pa.emplace_back(a[static_cast<std::size_t>(m.first)].x, a[static_cast<std::size_t>(m.first)].y);
        pb.emplace_back(b[static_cast<std::size_t>(m.second)].x, b[static_cast<std::size_t>(m.second)].y);
    }
    cv::Mat mask;
    cv::findFundamentalMat(pa, pb, cv::FM_RANSAC, 8.0, 0.99, mask);
    // The mask stays empty when no matrix could be fitted, and that counts as no inliers.
    return mask.empty() ? 0 : cv::countNonZero(mask);
}

} // namespace

TEST(ExtractFeatures, OverlappingRealPhotosMatch)
{
    // DJI_0025 (second flight line) overlaps DJI_0034 (third line) widely and DJI_0029 (the far end
    // of its own line) not at all; OpenCV SIFT with a ratio test finds about 660 and 10 inliers.
    TILLORA_REQUIRE_SHARED_DATA(dir, "brighton_beach");
    kwarel::ioimage::initialize();
    const auto a = kwarel::ioimage::converters::readLuminance8((dir / "DJI_0025.JPG").string());
    const auto b = kwarel::ioimage::converters::readLuminance8((dir / "DJI_0034.JPG").string());
    const auto far = kwarel::ioimage::converters::readLuminance8((dir / "DJI_0029.JPG").string());
    // Default settings, with each photo starting from the threshold the one before handed on.
    FeatureExtractionParameters p;
    std::vector<BinaryFeature> fa;
    std::vector<BinaryFeature> fb;
    std::vector<BinaryFeature> ff;
    float hint = 0.0f;
    extractFeaturesFromGray(a, {}, 0.001f, fa, hint, p);
    extractFeaturesFromGray(b, {}, hint, fb, hint, p);
    extractFeaturesFromGray(far, {}, hint, ff, hint, p);
    EXPECT_EQ(fa.size(), 3500u);
    for (const auto& f : fa) {
        EXPECT_EQ(f.scale, 5.0f); // 4000 / 1000 + 1
        EXPECT_LT(f.x, 4000.0f);
        EXPECT_LT(f.y, 2250.0f);
    }
    const int neighbours = geometricInliers(fa, fb, matchBinaryFeatures(fa, fb, 0.8));
    const int distant = geometricInliers(fa, ff, matchBinaryFeatures(fa, ff, 0.8));
    EXPECT_GT(neighbours, 150);
    // A ratio next to the absolute minimum: some wrong matches always fit a matrix by chance, so
    // the overlapping pair must clearly beat the pair without overlap.
    EXPECT_GT(neighbours, 5 * distant);
}
