/*
 * Checks the conversions between 8-bit grey QImage and cv::Mat, then the unit texts and rates
 * shown for prescriptions. One small numbered image is copied, viewed in place and turned back,
 * and types that do not fit must come back empty or null. The rate tests run one helper under both
 * measurement systems.
 */
#include "targeted_operations/helpers/utils.h"

#include <opencv2/core/mat.hpp>
#include "targeted_operations/helpers/MeasurementTOpsHelper.h"

#include "TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

// Each value from 0 to 14 names one place: 14 is column 4 of row 2. QImage pads the rows of 5
// bytes to 8, so a conversion that ignores the stride gets rows 1 and 2 wrong.
QImage sample()
{
    QImage image(5, 3, QImage::Format_Grayscale8);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            image.scanLine(y)[x] = static_cast<uchar>(y * 5 + x);
    return image;
}

TEST(MatConversionsTest, ImageToMatCopiesTheAcceptedPixels)
{
    const QImage image = sample();
    const cv::Mat all = utils::imageToMat(image);
    ASSERT_EQ(all.rows, 3);
    ASSERT_EQ(all.cols, 5);
    EXPECT_EQ(all.type(), CV_8UC1);
    EXPECT_EQ(all.at<uchar>(2, 4), 14);
    const cv::Mat even = utils::imageToMat(image, [](uchar v) { return v % 2 == 0; });
    // Row comes before column here. The 2 passes the filter; the 3 beside it is refused and leaves
    // 0.
    EXPECT_EQ(even.at<uchar>(0, 2), 2);
    EXPECT_EQ(even.at<uchar>(0, 3), 0);
    EXPECT_TRUE(utils::imageToMat(QImage(4, 4, QImage::Format_RGB32)).empty());
}

TEST(MatConversionsTest, ImageAsMatSharesThePixels)
{
    QImage image = sample();
    cv::Mat view = utils::imageAsMat(image);
    view.at<uchar>(1, 1) = 200;
    EXPECT_EQ(image.constScanLine(1)[1], 200);
    EXPECT_EQ(view.step, static_cast<std::size_t>(image.bytesPerLine()));
}

TEST(MatConversionsTest, MatToImageRoundTripsAndRefusesOtherTypes)
{
    const QImage image = sample();
    const QImage back = utils::matToImage(utils::imageToMat(image));
    EXPECT_EQ(back, image);
    const QImage rgb = utils::matToImage(utils::imageToMat(image), QImage::Format_RGB32);
    EXPECT_EQ(rgb.format(), QImage::Format_RGB32);
    EXPECT_EQ(qRed(rgb.pixel(4, 2)), 14);
    EXPECT_TRUE(utils::matToImage(cv::Mat::zeros(2, 2, CV_32FC1)).isNull());
}

TEST(MeasurementTOpsHelperTest, UnitTextsFollowTheMeasurementSystem)
{
    using tops::common::PrescriptionUnit;
    tops::helpers::MeasurementTOpsHelper helper;
    EXPECT_EQ(helper.supportedPrescriptionUnits().size(), 3);
    EXPECT_EQ(helper.displayPrecision(), 2);
    {
        tops_test::MeasurementSystemScope metric(application::MeasurementSystem::METRIC);
        EXPECT_EQ(helper.prescriptionUnitPerAreaTextBehindValue(PrescriptionUnit::VOLUME), "L/ha");
        EXPECT_EQ(helper.prescriptionUnitPerAreaFullText(PrescriptionUnit::WEIGHT), "Kilograms/ha");
        // 0.00001 m³ on each m² makes 0.1 m³ on a hectare, which is 100 litres.
        EXPECT_DOUBLE_EQ(helper.ratePerArea(PrescriptionUnit::VOLUME, 0.00001), 100.0);
    }
    {
        tops_test::MeasurementSystemScope imperial(application::MeasurementSystem::IMPERIAL);
        EXPECT_EQ(helper.prescriptionUnitPerAreaTextBehindValue(PrescriptionUnit::WEIGHT), "lb/ac");
        // The same rate is about 10.6907 US gallons per acre, returned rounded to two decimals.
        EXPECT_DOUBLE_EQ(helper.ratePerArea(PrescriptionUnit::VOLUME, 0.00001), 10.69);
        // An acre has about 4,046.86 m², and 5 times that is 20,234.3.
        EXPECT_EQ(helper.ratePerAreaString(PrescriptionUnit::PIECES, 5.0, true, 0), "20,234");
    }
}

} // namespace
