// The host references on real drone photographs, against OpenCV on the same pixels.

#include "Estimates.h"
#include "GaussianKernel.h"
#include "reference/HostReference.h"
#include "testing/SharedData.h"

#include <gtest/gtest.h>
#include <opencv2/features2d.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

namespace {

// Loads a photo at a quarter of its size, turns it grey and scales it to the given width. The
// height keeps the aspect ratio by integer division: 1000 x 750 at width 640 becomes 640 x 480. A
// file that cannot be read gives an empty image, which callers must check.
cv::Mat greyPhoto(const std::filesystem::path& file, int width)
{
    cv::Mat colour = cv::imread(file.string(), cv::IMREAD_REDUCED_COLOR_4);
    // cvtColor throws on an empty image, so this has to come first.
    if (colour.empty()) return {};
    cv::Mat grey, small;
    cv::cvtColor(colour, grey, cv::COLOR_BGR2GRAY);
    cv::resize(grey, small, cv::Size(width, grey.rows * width / grey.cols), 0, 0, cv::INTER_AREA);
    return small;
}

TEST(RealPhotos, HammingMatchesOfOrbDescriptorsAgreeWithOpenCv)
{
    TILLORA_REQUIRE_SHARED_DATA(dir, "brighton_beach");
    const cv::Mat a = greyPhoto(dir / "DJI_0019.JPG", 640), b = greyPhoto(dir / "DJI_0020.JPG", 640);
    ASSERT_FALSE(a.empty());
    ASSERT_FALSE(b.empty());
    auto orb = cv::ORB::create(800);
    std::vector<cv::KeyPoint> ka, kb;
    cv::Mat da, db;
    orb->detectAndCompute(a, cv::noArray(), ka, da);
    orb->detectAndCompute(b, cv::noArray(), kb, db);
    ASSERT_GT(da.rows, 100);
    ASSERT_GT(db.rows, 100);
    // An ORB descriptor is 32 bytes, or four 64-bit words, which is the length passed to the
    // matcher.
    ASSERT_EQ(da.cols, 32);
    // The matcher gets a bare pointer and no row stride, so the rows must follow each other
    // without gaps.
    ASSERT_TRUE(da.isContinuous() && db.isContinuous());

    const std::size_t n = static_cast<std::size_t>(da.rows);
    std::vector<std::uint32_t> idx(n), best(n), second(n);
    ASSERT_EQ(processing::reference::hammingDistance(reinterpret_cast<const std::uint64_t*>(da.data), n,
                                                     reinterpret_cast<const std::uint64_t*>(db.data),
                                                     static_cast<std::size_t>(db.rows), idx.data(), best.data(),
                                                     second.data(), 32),
              KWC_SUCCESS);
    std::vector<std::vector<cv::DMatch>> knn;
    cv::BFMatcher(cv::NORM_HAMMING).knnMatch(da, db, knn, 2);
    for (std::size_t i = 0; i < n; ++i) {
        EXPECT_EQ(best[i], static_cast<std::uint32_t>(knn[i][0].distance)) << i;
        EXPECT_EQ(second[i], static_cast<std::uint32_t>(knn[i][1].distance)) << i;
        // Real descriptors do tie, and the two matchers may then choose different indices; the
        // distances have to agree in any case.
        if (knn[i][0].distance < knn[i][1].distance) {
            EXPECT_EQ(idx[i], static_cast<std::uint32_t>(knn[i][0].trainIdx)) << i;
        }
    }
}

TEST(RealPhotos, FiltersAgreeWithOpenCv)
{
    TILLORA_REQUIRE_SHARED_DATA(dir, "brighton_beach");
    const cv::Mat grey = greyPhoto(dir / "DJI_0024.JPG", 320);
    ASSERT_FALSE(grey.empty());

    cv::Mat expectedHalf;
    // The halved size is rounded up, so an odd side of 213 gives 107. The output buffer is sized
    // from this image and must match what the reference writes.
    cv::pyrDown(grey, expectedHalf, cv::Size((grey.cols + 1) / 2, (grey.rows + 1) / 2), cv::BORDER_REPLICATE);
    std::vector<std::uint8_t> half(expectedHalf.total());
    ASSERT_EQ(processing::reference::pyrDownImage(half.data(), grey.data, grey.rows, grey.cols), KWC_SUCCESS);
    for (std::size_t i = 0; i < half.size(); ++i) {
        // The tolerance is one-sided. Where OpenCV gives 100 the reference may give 98, 99 or 100,
        // but not 101.
        const int diff = int(expectedHalf.data[i]) - int(half[i]);
        ASSERT_GE(diff, 0) << i;
        ASSERT_LE(diff, 2) << i;
    }

    cv::Mat f;
    grey.convertTo(f, CV_32F);
    const std::vector<float> taps = processing::gaussianKernel(1.6);
    cv::Mat k(static_cast<int>(taps.size()), 1, CV_32F, const_cast<float*>(taps.data())), expected;
    cv::sepFilter2D(f, expected, CV_32F, k, k, cv::Point(-1, -1), 0, cv::BORDER_REPLICATE);
    // The reference blurs in place, so it gets its own copy of the pixels, packed row after row.
    std::vector<float> blurred(f.begin<float>(), f.end<float>());
    ASSERT_EQ(processing::reference::gaussianFilter(blurred.data(), f.rows, f.cols, 1.6), KWC_SUCCESS);
    for (std::size_t i = 0; i < blurred.size(); ++i) ASSERT_NEAR(blurred[i], expected.ptr<float>()[i], 2e-3f) << i;
}

TEST(RealPhotos, DetectionFindsKeypointsWithinCapacity)
{
    TILLORA_REQUIRE_SHARED_DATA(dir, "brighton_beach");
    const cv::Mat grey = greyPhoto(dir / "DJI_0030.JPG", 320);
    ASSERT_FALSE(grey.empty());
    cv::Mat f;
    // The detector is given grey values from 0 to 1, not 0 to 255. The response limit checked
    // below belongs to this scale.
    grey.convertTo(f, CV_32F, 1.0 / 255.0);
    // The call takes no capacity argument, so the buffer has to be sized by the estimate for the
    // same rows and columns.
    std::vector<KwcKeypoint> kp(processing::estimate::maximumKeypointsLdah(f.rows, f.cols));
    std::size_t count = 0;
    ASSERT_EQ(processing::reference::detectLdah(f.ptr<float>(), f.rows, f.cols, kp.data(), &count), KWC_SUCCESS);
    EXPECT_GT(count, 50u);
    EXPECT_LE(count, kp.size());
    int perOctave[3] = {0, 0, 0};
    for (std::size_t i = 0; i < count; ++i) {
        // This has to be an ASSERT, because the octave is used as an index into three counters on
        // the next line.
        ASSERT_LE(kp[i].octave, 2);
        ++perOctave[kp[i].octave];
        // Positions are checked against the full image for every octave, so keypoints from reduced
        // octaves must already be scaled back to it.
        EXPECT_GE(kp[i].x, 0.0f);
        EXPECT_LT(kp[i].x, f.cols);
        EXPECT_GE(kp[i].y, 0.0f);
        EXPECT_LT(kp[i].y, f.rows);
        EXPECT_GT(kp[i].response, 0.0001f);
    }
    EXPECT_GT(perOctave[0], perOctave[2]); // finer octaves hold more keypoints
}

} // namespace
