/*
 * Compares the LDAH and SIFT pipelines with OpenCV's SIFT on eighteen aerial photos. The photos
 * are loaded once at reduced scale, then each pipeline extracts features, matches every pair of
 * photos and fills a table with the number of matches that fit a fundamental matrix. Only the
 * entries with a < b are filled, and the readers keep to that half. The two own tables are held
 * against OpenCV's with tolerant thresholds, because different detectors cannot give equal counts.
 */
#include "kwarel_calibration_features/DescriptorMatchers.h"
#include "kwarel_calibration_features/FeaturesController.h"

#include "ioimage/Library.h"
#include "ioimage/converters/Conversions.h"
#include "testing/SharedData.h"

#include <gtest/gtest.h>
#include <opencv2/calib3d.hpp>
#include <opencv2/features2d.hpp>
#include <opencv2/imgproc.hpp>

#include <cstdio>
#include <cstring>

using namespace kwarel::calibration;

namespace {

// The six photos per line are also written out in trackPosition and in the last loop of the test,
// and the first number 18 in the file names, so another photo set means changing those too.
constexpr int kPhotos = 18; // DJI_0018 .. DJI_0035: three flight lines of six
constexpr double kScale = 0.25;

struct Photo {
    cv::Mat gray; // at kScale
};

std::vector<Photo> loadPhotos(const std::filesystem::path& dir)
{
    // Runs once, before the parallel loop starts reading images. The vector is sized up front as
    // well, so each iteration writes only its own element.
    kwarel::ioimage::initialize();
    std::vector<Photo> photos(kPhotos);
#pragma omp parallel for
    for (int i = 0; i < kPhotos; ++i) {
        char name[32];
        std::snprintf(name, sizeof(name), "DJI_00%02d.JPG", 18 + i);
        const auto full = kwarel::ioimage::converters::readLuminance8((dir / name).string());
        // m borrows the pixels of full, which ends with the iteration; the resize writes into a
        // buffer of its own, so the stored photo does not depend on it.
        const cv::Mat m(static_cast<int>(full.rows()), static_cast<int>(full.cols()), CV_8UC1,
                        const_cast<std::uint8_t*>(full.data()));
        cv::resize(m, photos[static_cast<std::size_t>(i)].gray, cv::Size(), kScale, kScale, cv::INTER_AREA);
    }
    return photos;
}

// a[i] and b[i] must be the two ends of one match, in full-resolution pixels. Fewer than eight
// matches count as 0 without running RANSAC, and so does an empty mask, which means no matrix was
// found. Unrelated photos can still score above 0, since some wrong matches fit by chance.
int inliers(const std::vector<cv::Point2f>& a, const std::vector<cv::Point2f>& b)
{
    if (a.size() < 8)
        return 0;
    cv::Mat mask;
    cv::findFundamentalMat(a, b, cv::FM_RANSAC, 8.0, 0.99, mask); // 8 px at full resolution
    return mask.empty() ? 0 : cv::countNonZero(mask);
}

using Table = std::vector<std::vector<int>>;

void print(const char* title, const Table& t)
{
    std::printf("%s\n", title);
    for (int a = 0; a < kPhotos; ++a) {
        // Both formats are five characters wide, which keeps the columns aligned. The dot format
        // takes no argument, and printf ignores the surplus one.
        for (int b = 0; b < kPhotos; ++b)
            std::printf(b <= a ? "    ." : " %4d", t[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)]);
        std::printf("   <- DJI_00%02d\n", 18 + a);
    }
}

Table openCvSiftTable(const std::vector<Photo>& photos)
{
    std::vector<std::vector<cv::KeyPoint>> kps(kPhotos);
    std::vector<cv::Mat> desc(kPhotos);
    auto sift = cv::SIFT::create(4000);
    for (int i = 0; i < kPhotos; ++i)
        sift->detectAndCompute(photos[static_cast<std::size_t>(i)].gray, cv::noArray(), kps[static_cast<std::size_t>(i)],
                               desc[static_cast<std::size_t>(i)]);
    Table t(kPhotos, std::vector<int>(kPhotos, 0));
    // Cross-checking stays off, as knnMatch with two neighbours requires; the ratio test below
    // does the filtering.
    cv::BFMatcher matcher(cv::NORM_L2);
    for (int a = 0; a < kPhotos; ++a)
        for (int b = a + 1; b < kPhotos; ++b) {
            std::vector<std::vector<cv::DMatch>> knn;
            matcher.knnMatch(desc[static_cast<std::size_t>(a)], desc[static_cast<std::size_t>(b)], knn, 2);
            std::vector<cv::Point2f> pa;
            std::vector<cv::Point2f> pb;
            // A match needs two neighbours for the ratio to exist, and the nearer must be clearly
            // better: with the second at 200 the limit is 160, so 150 is kept and 170 dropped.
            for (const auto& m : knn)
                if (m.size() == 2 && m[0].distance < 0.8f * m[1].distance) {
                    // Dividing by kScale takes the point back to full resolution, x = 100 becoming
                    // 400, so that the 8 px tolerance in inliers means 2 px in the reduced image.
                    pa.push_back(kps[static_cast<std::size_t>(a)][static_cast<std::size_t>(m[0].queryIdx)].pt / kScale);
                    pb.push_back(kps[static_cast<std::size_t>(b)][static_cast<std::size_t>(m[0].trainIdx)].pt / kScale);
                }
            t[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] = inliers(pa, pb);
        }
    return t;
}

Table ownTable(const std::vector<Photo>& photos, DescriptorExtractorType type)
{
    std::vector<KeypointList> kps(kPhotos);
    std::vector<DescMat> desc(kPhotos);
    const auto detector = type == DescriptorExtractorType::LDAH ? KeypointDetectorType::LDAH : KeypointDetectorType::SIFT;
    for (int i = 0; i < kPhotos; ++i) {
        const cv::Mat& g = photos[static_cast<std::size_t>(i)].gray;
        FloatImage img(g.rows, g.cols);
        for (int r = 0; r < g.rows; ++r)
            for (int c = 0; c < g.cols; ++c)
                img(r, c) = g.at<std::uint8_t>(r, c) / 255.0f;
        FeaturesController controller(detector, type, KeypointSelectorAlgo::SDCOri, FeaturesTransformationType::Default,
                                      false, FeatureLogger{});
        controller.setParameters(kScale, 4000, 2250, 3000, 0);
        controller.run(img, kps[static_cast<std::size_t>(i)], desc[static_cast<std::size_t>(i)]);
    }
    auto matcher = createDescriptorMatcher("DistFrac");
    if (type == DescriptorExtractorType::LDAH)
        setDistFracParameters(*matcher, 50, 0.8f, false);
    else
        setDistFracParameters(*matcher, 1000000.0f, 0.66f, false);
    Table t(kPhotos, std::vector<int>(kPhotos, 0));
    for (int a = 0; a < kPhotos; ++a)
        for (int b = a + 1; b < kPhotos; ++b) {
            const auto matches = matcher->match(desc[static_cast<std::size_t>(a)], desc[static_cast<std::size_t>(b)]);
            std::vector<cv::Point2f> pa;
            std::vector<cv::Point2f> pb;
            for (const auto& m : matches) {
                // Unlike the OpenCV points, these are not divided by kScale: the controller was
                // given the scale, and its coordinates are used as full-resolution ones.
                const auto& ka = kps[static_cast<std::size_t>(a)][m.first];
                const auto& kb = kps[static_cast<std::size_t>(b)][m.second];
                pa.emplace_back(ka.x, ka.y);
                pb.emplace_back(kb.x, kb.y);
            }
            t[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] = inliers(pa, pb);
        }
    return t;
}

// Along-track position of a photo: lines 1 and 3 fly north-east, line 2 back south-west. Photos are
// about 13.6 m apart and a footprint is about 34 m long along the track, so photos three or more
// positions apart cannot overlap.
int trackPosition(int photo)
{
    const int line = photo / 6;
    const int k = photo % 6;
    return line == 1 ? 5 - k : k;
}

// The pairs OpenCV finds must be found, with comparable inlier counts; pairs that cannot overlap
// stay at the level of chance agreement.
void compare(const Table& ours, const Table& reference, const char* name)
{
    int strong = 0;
    int found = 0;
    int weak = 0;
    int weakFound = 0;
    long ourSum = 0;
    long referenceSum = 0;
    for (int a = 0; a < kPhotos; ++a)
        for (int b = a + 1; b < kPhotos; ++b) {
            const int r = reference[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)];
            const int o = ours[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)];
            const std::string pair = std::string(name) + " DJI_00" + std::to_string(18 + a) + " / DJI_00" +
                                     std::to_string(18 + b) + " (OpenCV " + std::to_string(r) + ")";
            // The tiers are nested, so a strong pair also counts as a weak one. With r = 120 and o
            // = 30 both floors hold and weakFound rises, but found does not, as that takes 40.
            // Pairs below 40 in the reference have no lower bound.
            if (r >= 40) {
                // Photos of neighbouring lines two positions apart share only a strip of a few
                // metres: most, not all, of those weak pairs must be found.
                ++weak;
                weakFound += o >= 20 ? 1 : 0;
                if (r >= 70) {
                    EXPECT_GE(o, 20) << pair;
                }
                ourSum += o;
                referenceSum += r;
            }
            if (r >= 100) {
                ++strong;
                found += o >= 40 ? 1 : 0;
                EXPECT_GE(o, 25) << pair;
            }
            // This limit applies whatever OpenCV reports, and across lines too: photos 0 and 6 are
            // at positions 0 and 5 and must stay below 25, while photos 0 and 11 share position 0
            // and are exempt.
            if (std::abs(trackPosition(a) - trackPosition(b)) >= 3) {
                EXPECT_LT(o, 25) << pair;
            }
        }
    // Cross-multiplied to stay in integers: of 20 strong pairs at least 18 must be found. With no
    // pairs at all, this check and the next hold trivially, but the strict comparison of the sums
    // fails at 0 > 0.
    EXPECT_GE(found * 10, strong * 9) << name;
    EXPECT_GE(weakFound * 100, weak * 90) << name;
    // Comparable totals over the pairs OpenCV finds.
    EXPECT_GT(ourSum * 10, referenceSum * 6) << name;
    std::printf("%s: %ld inliers over the %d pairs OpenCV finds (OpenCV %ld); %d of them found\n", name, ourSum,
                weak, referenceSum, weakFound);
}

} // namespace

TEST(RealPhotos, FlightLineOverlapsAgreeWithOpenCvSift)
{
    TILLORA_REQUIRE_SHARED_DATA(dir, "brighton_beach");
    const auto photos = loadPhotos(dir);
    const Table reference = openCvSiftTable(photos);
    const Table ldah = ownTable(photos, DescriptorExtractorType::LDAH);
    const Table sift = ownTable(photos, DescriptorExtractorType::SIFT);
    // The tables are printed before the checks, so the full counts are at hand when a pair fails.
    print("OpenCV SIFT + ratio 0.8, fundamental inliers:", reference);
    print("LDAH, DistFrac 50 / 0.8:", ldah);
    print("SIFT, DistFrac 1e6 / 0.66:", sift);
    compare(ldah, reference, "LDAH");
    compare(sift, reference, "SIFT");
    // Neighbours along each flight line overlap.
    for (int line = 0; line < 3; ++line)
        for (int k = 0; k < 5; ++k) {
            const auto a = static_cast<std::size_t>(line * 6 + k);
            EXPECT_GE(sift[a][a + 1], 25) << "line " << line << " photo " << k;
        }
}
