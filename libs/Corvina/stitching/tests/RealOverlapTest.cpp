// Two neighbouring photos of one flight line, registered on their overlap and given planted gains

#include "GainPolynomial.h"
// and vignetting: the colour-balance samples, statistics, solve and gain formula of the tile
// correction must bring them together, closer than OpenCV's gain compensation does.
#include "stitching/balancingBlending.h"
#include "stitching/colorBalancing.h"
#include "stitching/colorCorrection.h"

#include "TestCameras.h"
#include "testing/SharedData.h"

#include <gtest/gtest.h>
#include <opencv2/calib3d.hpp>
#include <opencv2/features2d.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/stitching/detail/exposure_compensate.hpp>

#include <algorithm>
#include <cmath>

using namespace corv;
using namespace corv::colorbalance;

namespace {

constexpr double kFocal = 575.0; // about the lens's focal length at a quarter of the photo's size

// The planted gain of a photo at its pixel (x, y): a global factor per band and vignetting.
double planted(int image, int band, double x, double y, const cv::Size& size)
{
    // Pixel offsets from the photo's middle are divided by kFocal, the same normalisation the
    // observations and imageGain use below. At 575 pixels from the middle r2 is 1, so image 0
    // keeps 0.75 of its global factor and image 1 keeps 0.85.
    const double u = (x - size.width * 0.5) / kFocal, v = (y - size.height * 0.5) / kFocal;
    const double r2 = u * u + v * v;
    // Bands follow OpenCV's blue, green, red order. At the photo centres the two images differ by
    // 1.15 / 0.85 = 1.35, 1.22 and 1.5, so a single gain per photo cannot undo the three bands
    // together.
    const double global[2][3] = {{1.15, 1.10, 1.20}, {0.85, 0.90, 0.80}};
    return global[image][band] * (1.0 - (image == 0 ? 0.25 : 0.15) * r2);
}

cv::Mat plantGains(const cv::Mat& photo, int image)
{
    // Float output keeps planted values above 255: 240 * 1.20 = 288 would be clipped in 8 bits and
    // the planted gain lost there.
    cv::Mat out(photo.size(), CV_32FC3);
    for (int y = 0; y < photo.rows; ++y)
        for (int x = 0; x < photo.cols; ++x)
            for (int b = 0; b < 3; ++b)
                out.at<cv::Vec3f>(y, x)[b] =
                    static_cast<float>(photo.at<cv::Vec3b>(y, x)[b] * planted(image, b, x, y, photo.size()));
    return out;
}

} // namespace

TEST(RealOverlap, NeighbouringPhotosAgreeAfterTheirGains)
{
    TILLORA_REQUIRE_SHARED_DATA(folder, "brighton_beach");
    cv::Mat first = cv::imread((folder / "DJI_0018.JPG").string()), second = cv::imread((folder / "DJI_0019.JPG").string());
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    // The factor 0.25 belongs with kFocal, which is given for photos of this size; change both
    // together.
    cv::resize(first, first, {}, 0.25, 0.25, cv::INTER_AREA);
    cv::resize(second, second, {}, 0.25, 0.25, cv::INTER_AREA);

    // second photo -> first photo, from ORB matches
    auto orb = cv::ORB::create(4000);
    std::vector<cv::KeyPoint> k1, k2;
    cv::Mat d1, d2;
    orb->detectAndCompute(first, cv::noArray(), k1, d1);
    orb->detectAndCompute(second, cv::noArray(), k2, d2);
    std::vector<std::vector<cv::DMatch>> candidates;
    // The second photo's descriptors are the query and the first's the train set, so queryIdx
    // points into k2 and trainIdx into k1.
    cv::BFMatcher(cv::NORM_HAMMING).knnMatch(d2, d1, candidates, 2);
    std::vector<cv::Point2f> from, to;
    // A match counts if it is clearly better than the runner-up: distances 30 and 50 pass (30 <
    // 37.5), 40 and 50 do not. The size check covers a query with fewer than two neighbours.
    for (const auto& pair : candidates)
        if (pair.size() == 2 && pair[0].distance < 0.75f * pair[1].distance) {
            from.push_back(k2[static_cast<std::size_t>(pair[0].queryIdx)].pt);
            to.push_back(k1[static_cast<std::size_t>(pair[0].trainIdx)].pt);
        }
    // nadir photos of one line: a rotation, scale and shift relate them
    const cv::Mat similarity = cv::estimateAffinePartial2D(from, to, cv::noArray(), cv::RANSAC, 2.0);
    ASSERT_FALSE(similarity.empty());
    // The 2x3 similarity becomes a 3x3 matrix with last row 0 0 1, so that it can be inverted and
    // passed to the perspective functions. h leads from second to first photo, hInverse back.
    cv::Mat h = cv::Mat::eye(3, 3, CV_64F);
    similarity.copyTo(h(cv::Rect(0, 0, 3, 2)));
    const cv::Mat hInverse = h.inv();
    // Gains are planted before warping, so the second photo's vignetting stays centred on its own
    // middle and not on the first photo's.
    const cv::Mat a = plantGains(first, 0), b = plantGains(second, 1);
    cv::Mat bInFirst, valid;
    cv::warpPerspective(b, bInFirst, h, a.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT);
    cv::warpPerspective(cv::Mat(b.size(), CV_8U, cv::Scalar(255)), valid, h, a.size(), cv::INTER_NEAREST);
    // Erosion takes 4 pixels off the warped photo's border. The 5x5 blur below reaches 2 pixels,
    // so no valid pixel of bSmooth mixes in the black outside.
    cv::erode(valid, valid, cv::Mat::ones(9, 9, CV_8U));
    const double overlap = cv::countNonZero(valid) / static_cast<double>(valid.total());
    ASSERT_GT(overlap, 0.3) << "the neighbours must overlap";
    cv::Mat aSmooth, bSmooth;
    cv::blur(a, aSmooth, {5, 5});
    cv::blur(bInFirst, bSmooth, {5, 5});

    // every 6th pixel of the overlap is a grid point seen by both photos
    TileSamples samples;
    // This must equal the step of the two loops below.
    samples.samplingStride = 6;
    for (int y = 0; y < a.rows; y += 6)
        for (int x = 0; x < a.cols; x += 6) {
            if (valid.at<std::uint8_t>(y, x) == 0)
                continue;
            std::vector<cv::Point2f> p = {cv::Point2f(static_cast<float>(x), static_cast<float>(y))}, q;
            // q is the same ground point in the second photo's own pixels, needed because its
            // vignetting depends on the distance from that photo's middle.
            cv::perspectiveTransform(p, q, hInverse);
            const std::array<cv::Point2f, 2> pixels = {p[0], q[0]};
            const std::array<const cv::Mat*, 2> values = {&aSmooth, &bSmooth};
            auto& point = samples.points[{y, x}];
            for (int image = 0; image < 2; ++image) {
                Observation o;
                o.row = y;
                o.col = x;
                o.cameraId = image;
                o.weight = 1.0;
                // Position and value come from different frames: u and v use the photo's own
                // pixel, while the value is read at (y, x) in both images because bSmooth is
                // already warped onto the first photo. Using a's size for both middles requires
                // photos of equal size.
                o.u = (pixels[static_cast<std::size_t>(image)].x - a.cols * 0.5) / kFocal;
                o.v = (pixels[static_cast<std::size_t>(image)].y - a.rows * 0.5) / kFocal;
                const auto v = values[static_cast<std::size_t>(image)]->at<cv::Vec3f>(y, x);
                o.bandValues = {v[0], v[1], v[2]};
                point.observations.push_back(o);
                // The same observation is filed twice, under its grid point and under its camera.
                samples.perCamera[static_cast<std::size_t>(image)].push_back(o);
            }
        }
    ASSERT_TRUE(samples.accumulateBandStatistics(3, [](float) { return true; }));
    auto one = nadirCamera(0, 0, 100), two = nadirCamera(0, 0, 100);
    // The keys 0 and 1 must match the cameraId of the observations. The map holds raw pointers, so
    // one and two have to outlive the solve.
    const stitching::CameraMap cameras = {{0, one.get()}, {1, two.get()}};
    const auto corrections = solveColorBalance(samples, cameras, 3, ColorBalanceParameters{}, 2, {});
    ASSERT_EQ(corrections.size(), 3u);

    // the corrected photos agree over the overlap: per band, and closer than one gain per photo
    double ours = 0.0, openCv = 0.0;
    std::size_t count = 0;
    std::vector<double> ratios, plantedRatios;
    cv::Mat aCompensated = a.clone(), bCompensated = bInFirst.clone();
    {
        cv::detail::GainCompensator compensator;
        std::vector<cv::UMat> images = {a.getUMat(cv::ACCESS_READ), bInFirst.getUMat(cv::ACCESS_READ)};
        cv::Mat fullMask(a.size(), CV_8U, cv::Scalar(255));
        std::vector<std::pair<cv::UMat, uchar>> masks = {{fullMask.getUMat(cv::ACCESS_READ), 255},
                                                         {valid.getUMat(cv::ACCESS_READ), 255}};
        // Both images already lie in the first photo's frame, so they share the corner (0, 0) and
        // the masks alone tell where they overlap.
        std::vector<cv::Point> corners(2, cv::Point(0, 0));
        std::vector<cv::UMat> images8(2);
        a.convertTo(images8[0], CV_8UC3);
        bInFirst.convertTo(images8[1], CV_8UC3);
        compensator.feed(corners, images8, masks);
        cv::Mat a8, b8;
        a.convertTo(a8, CV_8UC3);
        bInFirst.convertTo(b8, CV_8UC3);
        // apply changes its image in place, hence a8 and b8 as copies apart from the images that
        // were fed.
        compensator.apply(0, corners[0], a8, fullMask);
        compensator.apply(1, corners[1], b8, valid);
        a8.convertTo(aCompensated, CV_32FC3);
        b8.convertTo(bCompensated, CV_32FC3);
    }
    // A step of 3 against the fit's 6 means that about three quarters of the pixels compared here
    // were not samples of the solve.
    for (int y = 0; y < a.rows; y += 3)
        for (int x = 0; x < a.cols; x += 3) {
            if (valid.at<std::uint8_t>(y, x) == 0)
                continue;
            std::vector<cv::Point2f> p = {cv::Point2f(static_cast<float>(x), static_cast<float>(y))}, q;
            cv::perspectiveTransform(p, q, hInverse);
            const double ua = (x - a.cols * 0.5) / kFocal, va = (y - a.rows * 0.5) / kFocal;
            const double ub = (q[0].x - a.cols * 0.5) / kFocal, vb = (q[0].y - a.rows * 0.5) / kFocal;
            for (int band = 0; band < 3; ++band) {
                const auto& c = corrections[static_cast<std::size_t>(band)];
                const double ga = imageGain(c, 0, ua, va);
                const double gb = imageGain(c, 1, ub, vb);
                ours += std::abs(ga * aSmooth.at<cv::Vec3f>(y, x)[band] - gb * bSmooth.at<cv::Vec3f>(y, x)[band]);
                openCv += std::abs(aCompensated.at<cv::Vec3f>(y, x)[band] - bCompensated.at<cv::Vec3f>(y, x)[band]);
                // recovered: the fitted gains undo the planted ones up to one common factor
                const double pa = planted(0, band, x, y, a.size()), pb = planted(1, band, q[0].x, q[0].y, a.size());
                // If the gains undo the planted ones this is 1: (1 / 1.15 * 1.15) / (1 / 0.85 *
                // 0.85). A factor common to ga and gb cancels, since the overlap cannot determine
                // it.
                ratios.push_back(ga * pa / (gb * pb));
                plantedRatios.push_back(pa / pb);
                ++count;
            }
        }
    ours /= static_cast<double>(count);
    openCv /= static_cast<double>(count);
    // the photos' own exposures and lens falloff differ too, so the ratio is not exactly 1 and not
    // quite flat; but the planted vignetting and band gains are largely undone
    const auto relativeSpread = [](std::vector<double>& r) {
        // The spread is the interquartile range over the median: quartiles 0.97 and 1.02 around
        // 1.0 give 0.05. The vector is sorted in place, and medianRatio below relies on that.
        std::sort(r.begin(), r.end());
        return (r[r.size() * 3 / 4] - r[r.size() / 4]) / r[r.size() / 2];
    };
    const double spread = relativeSpread(ratios);
    const double plantedSpread = relativeSpread(plantedRatios);
    const double medianRatio = ratios[ratios.size() / 2];
    EXPECT_LT(spread, 0.1);
    // Gains left at 1 would make ratios equal to plantedRatios and the two spreads equal, so this
    // bound fails a solve that changes nothing.
    EXPECT_LT(spread, 0.5 * plantedSpread);
    EXPECT_NEAR(medianRatio, 1.0, 0.15);
    EXPECT_LT(ours, openCv) << "ours " << ours << " DN, OpenCV " << openCv << " DN";
    RecordProperty("meanDifferenceOurs", std::to_string(ours));
    RecordProperty("meanDifferenceOpenCv", std::to_string(openCv));
    RecordProperty("gainRatioSpread", std::to_string(spread));
}
