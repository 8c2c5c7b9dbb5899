/*
 * Runs detection on recorded five-band captures, one showing a panel on the ground and one taken
 * in flight. The first must give the same panel in each band, with corners confirmed by a second
 * QR finder and a plausible ground scale; the second must give no target at all. Together they
 * guard against missed panels as well as false finds.
 */
#include "RadiometryTestSupport.h"

#include "reflectancetarget/Detection.h"

#include "testing/SharedData.h"

#include <gtest/gtest.h>
#include <opencv2/objdetect.hpp>

using namespace kwarel::reflectancetarget;

TEST(TargetDetectionRealData, PanelCaptureShowsTheMicaSensePanel)
{
    TILLORA_REQUIRE_SHARED_DATA(folder, "micasense_rededge");
    for (int band = 1; band <= 5; ++band) {
        const auto path = radiometry_test::micasenseFile(folder, 0, band).string();
        // Adds the file name to failures, which would otherwise not tell which band went wrong.
        SCOPED_TRACE(path);
        const auto grey = radiometry_test::greyImage(path);
        const auto codes = findQrCodes(grey);
        // Asserted because the code reads codes[0] from here on.
        ASSERT_EQ(codes.size(), 1u);
        EXPECT_EQ(codes[0].text, "RP02-1603036-SC");
        // OpenCV's own QR finder locates the same code (2.03 px at most seen here).
        const cv::Mat view(static_cast<int>(grey.rows()), static_cast<int>(grey.cols()), CV_8UC1,
                           const_cast<uint8_t*>(grey.data()));
        std::vector<cv::Point2f> corners;
        ASSERT_TRUE(cv::QRCodeDetector().detect(view, corners));
        for (const auto& ours : codes[0].corners) {
            // Each corner is compared with the closest one of the other finder, since the two need
            // not start at the same corner or run in the same direction. The start value just has
            // to exceed any distance in the image.
            double nearest = 1e9;
            for (const auto& theirs : corners) nearest = std::min(nearest, std::hypot(ours.x() - theirs.x, ours.y() - theirs.y));
            EXPECT_LT(nearest, 2.5);
        }
        const auto result = detectTarget(radiometry_test::rededgeSensor(), kwarel::camera::GlobalShutterParameters{}, grey);
        ASSERT_EQ(result.index(), 1u) << static_cast<int>(std::get<0>(result));
        const auto& observation = std::get<TargetObservation>(result);
        EXPECT_EQ(observation.type, ReflectanceTargetType::MicaSense);
        EXPECT_EQ(observation.identifier, "RP02-1603036-SC");
        ASSERT_EQ(observation.reflectAreas.size(), 1u);
        // Four points mean that the whole reflect area lies within the image; an area cut off by
        // the edge leaves the polygon empty.
        EXPECT_EQ(observation.reflectAreas[0].pixelPolygon.size(), 4u);
        // The card lies about 1 m below the camera: a 0.084 m code spans about 120 pixels.
        EXPECT_NEAR(observation.metersPerPixel, 0.00068, 0.00002);
    }
}

TEST(TargetDetectionRealData, FlightCaptureHasNoTarget)
{
    TILLORA_REQUIRE_SHARED_DATA(folder, "micasense_rededge");
    for (int band = 1; band <= 5; ++band) {
        const auto grey = radiometry_test::greyImage(radiometry_test::micasenseFile(folder, 1, band).string());
        EXPECT_TRUE(findQrCodes(grey).empty());
        const auto result = detectTarget(radiometry_test::rededgeSensor(), kwarel::camera::GlobalShutterParameters{}, grey);
        // The failure reason is left open; what matters is that no observation comes back.
        ASSERT_EQ(result.index(), 0u);
    }
}
