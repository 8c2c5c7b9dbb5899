/*
 * Checks three things: writing corrected images to a debug folder, loading a capture's images with
 * and without a correction step, and laying out per-camera tables. The first two groups work in
 * the fixture's temporary folder on tiny constant images, so the expected pixel values follow from
 * one number per image. A camera built by the helper either holds images or only names files, and
 * that decides which path the loader takes. The photo test compares the loader with OpenCV's own
 * decoding of the same file, and the table tests use plain numbers alone.
 */
#include "stitching/imageLoading.h"

#include "captureImageLoading.h"

#include "LogCapture.h"
#include "geocamera/GeolocatedCamera.h"
#include "image/ImageErrors.h"
#include "imageio/Io.h"
#include "stitching/Status.h"
#include "testing/SharedData.h"
#include "testing/TempDir.h"

#include <gtest/gtest.h>
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>

#include <filesystem>
#include <stdexcept>

using namespace corv;
using namespace corv::stitching;
using tillora::testing::TempDirTest;

namespace {

// The default of 2 rows by 3 columns matches the size that capture() gives its camera, so an image
// made here fits it without further arguments.
std::unique_ptr<image::ImageBase> floatImage(float value, std::int64_t rows = 2, std::int64_t cols = 3)
{
    auto image = std::make_unique<image::Image<float>>();
    image->resize(1, rows, cols, true, value);
    return image;
}

// Passing an empty image list with file names makes a capture that must be read from disk. The
// camera gets one lens and one Red band per file, and the rig ID 7 that the warning test looks for
// in the log.
geocamera::GeolocatedCamera capture(std::vector<std::unique_ptr<image::ImageBase>> images,
                                    std::vector<std::string> files)
{
    // The count is taken before files is moved from in the same call below; argument evaluation
    // order is unspecified, so calling files.size() there could see an emptied vector.
    const std::size_t n = files.size();
    return geocamera::GeolocatedCamera(std::move(images), std::vector<geocamera::PlacedRigCamera>(n), 100.0, 2, 3,
                                       Eigen::Vector3d::Zero(), Eigen::Quaterniond::Identity(), std::move(files),
                                       std::vector<image::BandInfo>(n, image::BandInfo(image::BandType::Red)),
                                       image::Float32, 7, 0, 0, 0, "", "camera");
}

} // namespace

class CorrectedImages : public TempDirTest {};

TEST_F(CorrectedImages, FloatImagesAndTheirGreyRenderingsUnderTheSourceNames)
{
    // The second value is the maximum that maps to white: grey = value / 2.5 * 255, held at 255
    // above it.
    const RadiometryDebugParameters debug{tempDir.path().string(), 2.5f};
    std::vector<std::unique_ptr<image::ImageBase>> images;
    images.push_back(floatImage(1.25f));
    images.push_back(floatImage(3.0f));
    // The output name drops the directory, gains a leading underscore and gets a lower-case
    // extension, so IMG_0042_4.TIF becomes _IMG_0042_4.tif; the grey rendering adds gr_ in front
    // of that.
    saveCorrectedImages(images, {"/flight/IMG_0042_3.tif", "/flight/IMG_0042_4.TIF"}, debug);
    for (const char* name : {"_IMG_0042_3.tif", "_IMG_0042_4.tif", "gr__IMG_0042_3.tif", "gr__IMG_0042_4.tif"})
        EXPECT_TRUE(std::filesystem::exists(tempDir / name)) << name;
    const auto grey = imageio::readImage((tempDir / "gr__IMG_0042_3.tif").string());
    ASSERT_TRUE(grey);
    ASSERT_EQ(grey->pixelType(), image::UInt8);
    // 1.25 / 2.5 * 255 is 127.5, and the expected 127 shows that the fraction is cut off; rounding
    // would give 128.
    EXPECT_EQ(image::imageCast<std::uint8_t>(*grey).band(0).pixels(1, 2), 127);
    const auto top = imageio::readImage((tempDir / "gr__IMG_0042_4.tif").string());
    EXPECT_EQ(image::imageCast<std::uint8_t>(*top).band(0).pixels(0, 0), 255); // 2.5 and above
    // The float file keeps the value itself, unscaled by the grey maximum.
    const auto kept = imageio::readImage((tempDir / "_IMG_0042_3.tif").string());
    ASSERT_EQ(kept->pixelType(), image::Float32);
    EXPECT_EQ(image::imageCast<float>(*kept).band(0).pixels(0, 0), 1.25f);
}

TEST_F(CorrectedImages, EachSavedPathIsAnInfoLine)
{
    std::vector<std::unique_ptr<image::ImageBase>> images;
    images.push_back(floatImage(1.0f));
    const std::string expected = "Saving corrected image: " + (tempDir / "_IMG_7.tif").string();
    {
        // The block ends this capture, and so restores the log level, before the second one
        // starts. At the Notice threshold the info line must not appear.
        LogCapture notice(log::Notice);
        saveCorrectedImages(images, {"/flight/IMG_7.tif"}, {tempDir.path().string(), 0.0f});
        EXPECT_EQ(notice.text().find("Saving corrected image"), std::string::npos) << notice.text();
    }
    LogCapture info(log::Info);
    saveCorrectedImages(images, {"/flight/IMG_7.tif"}, {tempDir.path().string(), 0.0f});
    EXPECT_NE(info.text().find(expected), std::string::npos) << info.text();
}

TEST_F(CorrectedImages, NoGreyRenderingWithoutAMaximumAndNoIntegerImages)
{
    std::vector<std::unique_ptr<image::ImageBase>> images;
    images.push_back(floatImage(1.0f));
    // The 8-bit image comes second on purpose for the checks below: the error is raised when its
    // turn comes, after the first image has been written.
    auto bytes = std::make_unique<image::Image<std::uint8_t>>();
    bytes->resize(1, 2, 2, true, 3.0);
    images.push_back(std::move(bytes));
    // A maximum of 0 turns the grey rendering off, which is why gr__a.tif must be missing although
    // _a.tif was saved.
    EXPECT_THROW(saveCorrectedImages(images, {"a.tif", "b.tif"}, {tempDir.path().string(), 0.0f}), image::BadImageCast);
    EXPECT_TRUE(std::filesystem::exists(tempDir / "_a.tif")); // the float one before it stays written
    EXPECT_FALSE(std::filesystem::exists(tempDir / "gr__a.tif"));
    EXPECT_FALSE(std::filesystem::exists(tempDir / "_b.tif"));
}

class CaptureLoading : public TempDirTest {};

TEST_F(CaptureLoading, HeldImagesAreCopiedAndFilesReadAgainWhenNoneAreHeld)
{
    std::vector<std::unique_ptr<image::ImageBase>> held;
    held.push_back(floatImage(4.0f));
    // No file of this name is created, so a loader that went to disk in spite of the held image
    // would fail here.
    const auto withImages = capture(std::move(held), {"never-read.tif"});
    auto images = loadCaptureImages(withImages, nullptr);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(image::imageCast<float>(*images[0]).band(0).pixels(0, 0), 4.0f);
    // Different addresses prove that the caller gets its own copy and can change it without
    // touching the camera's image.
    EXPECT_NE(images[0].get(), withImages.images()[0].get());

    const auto path = (tempDir / "band.tif").string();
    ASSERT_TRUE(imageio::writeImage(*floatImage(6.0f), path));
    // With no held images the loader falls back on the file list, and the value 6 can only come
    // from the file just written.
    images = loadCaptureImages(capture({}, {path}), nullptr);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(image::imageCast<float>(*images[0]).band(0).pixels(1, 1), 6.0f);
}

TEST_F(CaptureLoading, AnUnreadableBandFileNamesAllFiles)
{
    const auto a = (tempDir / "a.tif").string(), c = (tempDir / "c.tif").string();
    ASSERT_TRUE(imageio::writeImage(*floatImage(1.0f), a));
    ASSERT_TRUE(imageio::writeImage(*floatImage(1.0f), c));
    // Only the middle file is absent, yet the message is expected to list all three in their given
    // order, as the bands form one capture.
    const auto b = (tempDir / "missing.tif").string();
    try {
        loadCaptureImages(capture({}, {a, b, c}), nullptr);
        FAIL() << "no error";
    } catch (const InvalidInputError& e) {
        EXPECT_EQ(std::string(e.what()), "Failed to read image from file(s) " + a + ", " + b + ", " + c);
    }
}

TEST_F(CaptureLoading, ACorrectionFailureGivesNoImagesAWarningAndDisablesTheCapture)
{
    std::vector<std::unique_ptr<image::ImageBase>> held;
    held.push_back(floatImage(2.0f));
    auto camera = capture(std::move(held), {"x.tif"});
    // The correction receives the images by value and changes them in place, so the checks below
    // can tell the loaded copy (2 * 2 = 4) from the camera's own image, which must stay at 2.
    auto doubled = [](const geocamera::GeolocatedCamera&, CaptureImages images) {
        image::imageCast<float>(*images[0]).band(0).pixels *= 2.0f;
        return images;
    };
    auto images = loadCorrectedCaptureImages(camera, doubled);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(image::imageCast<float>(*images[0]).band(0).pixels(0, 0), 4.0f);
    EXPECT_EQ(image::imageCast<float>(*camera.images()[0]).band(0).pixels(0, 0), 2.0f);
    EXPECT_TRUE(camera.isEnabled());

    LogCapture log;
    // The return type is spelled out because a body that only throws would be deduced as returning
    // void.
    images = loadCorrectedCaptureImages(camera, [](const geocamera::GeolocatedCamera&, CaptureImages) -> CaptureImages {
        throw std::runtime_error("no panel");
    });
    // The exception does not reach the caller: an empty result, the logged message and the cleared
    // flag stand in for it.
    EXPECT_TRUE(images.empty());
    EXPECT_NE(log.text().find("Capture could not be corrected for rig with ID 7. Error: no panel"), std::string::npos);
    // the failed capture leaves the run: later steps that test the flag skip it
    EXPECT_FALSE(camera.isEnabled());
}

// A drone photo read again for composition keeps each colour under its own name: the band named
// Red holds what OpenCV decodes as red (it decodes blue first), pixel for pixel.
TEST(CapturePhotoLoading, EachColourBandHoldsThatColourOfThePhoto)
{
    TILLORA_REQUIRE_SHARED_DATA(folder, "brighton_beach");
    const std::string path = (folder / "DJI_0018.JPG").string();
    // Ignoring the orientation tag keeps rows and columns as stored in the file, so that the pixel
    // positions compared below refer to the same layout.
    const cv::Mat photo = cv::imread(path, cv::IMREAD_COLOR | cv::IMREAD_IGNORE_ORIENTATION);
    ASSERT_FALSE(photo.empty());
    const std::vector<image::BandInfo> bands = {image::BandInfo(image::BandType::Red),
                                                image::BandInfo(image::BandType::Green),
                                                image::BandInfo(image::BandType::Blue)};
    // One file and one lens carry three bands here, unlike the one-band files of capture(), so a
    // single image with three bands is expected back.
    const geocamera::GeolocatedCamera camera({}, std::vector<geocamera::PlacedRigCamera>(1), 100.0, photo.rows,
                                             photo.cols, Eigen::Vector3d::Zero(), Eigen::Quaterniond::Identity(),
                                             {path}, bands, image::UInt8, 3, 0, 0, 0, "", "camera");
    const auto images = loadCaptureImages(camera, nullptr);
    ASSERT_EQ(images.size(), 1u);
    const auto& loaded = image::imageCast<std::uint8_t>(*images[0]);
    ASSERT_EQ(loaded.bandCount(), 3u);
    ASSERT_EQ(loaded.rows(), photo.rows);
    ASSERT_EQ(loaded.cols(), photo.cols);
    const cv::Scalar means = cv::mean(photo); // blue, green, red
    for (int b = 0; b < 3; ++b) {
        SCOPED_TRACE(b);
        EXPECT_EQ(loaded.band(static_cast<std::size_t>(b)).type, bands[static_cast<std::size_t>(b)].type);
        const auto& pixels = loaded.band(static_cast<std::size_t>(b)).pixels;
        // Turns the band index into OpenCV's channel index: band 0 (Red) is channel 2, band 1 is
        // channel 1, band 2 (Blue) is channel 0.
        const int channel = 2 - b;
        EXPECT_NEAR(pixels.cast<double>().mean(), means[channel], 0.01);
        // The first and last pixels would expose a shift or a flip that leaves the mean unchanged.
        for (const auto& [r, c] : {std::pair{0, 0}, std::pair{photo.rows / 2, photo.cols / 3},
                                   std::pair{photo.rows - 1, photo.cols - 1}})
            EXPECT_EQ(pixels(r, c), photo.at<cv::Vec3b>(r, c)[channel]) << r << ", " << c;
    }
    // the photo's red and blue differ enough that a swap could not pass the means above
    EXPECT_GT(std::abs(means[2] - means[0]), 5.0);
}

// The coefficient table is indexed by camera id, then by record. Its length is the larger of the
// given count and the highest id plus one, and cells that no record names hold the neutral row.
TEST(GpuTables, CoefficientRowsGoToTheNamedCamerasAndTheRestStayNeutral)
{
    EXPECT_TRUE(buildBandCoefficientTables({}, 4).empty());
    // A record pairs a list of ids with a list of rows by position. The rows of nines belong to
    // ids 0 and -1, which name no camera, so they must not turn up in the table.
    BandCoefficientRecord red{{2, 0, 3}, {{{2, 1, 0, 0, 0, 0}}, {{9, 9, 9, 9, 9, 9}}, {{3, 0, 1, 0, 0, 0}}}};
    BandCoefficientRecord green{{-1, 1}, {{{9, 9, 9, 9, 9, 9}}, {{5, 0, 0, 0, 0, 1}}}};
    const auto table = buildBandCoefficientTables({red, green}, 4);
    ASSERT_EQ(table.size(), 4u);
    const CoefficientRow neutral{1, 0, 0, 0, 0, 0};
    EXPECT_EQ(table[0], (std::vector<CoefficientRow>{neutral, neutral})); // id 0 is never named
    EXPECT_EQ(table[1], (std::vector<CoefficientRow>{neutral, {5, 0, 0, 0, 0, 1}}));
    EXPECT_EQ(table[2], (std::vector<CoefficientRow>{{2, 1, 0, 0, 0, 0}, neutral}));
    EXPECT_EQ(table[3], (std::vector<CoefficientRow>{{3, 0, 1, 0, 0, 0}, neutral}));
    // sparse ids: camera 3 of a three-camera run still gets its row
    const auto sparse = buildBandCoefficientTables({red}, 3);
    // A count of 3 alone would end at index 2; id 3 makes the size 4.
    ASSERT_EQ(sparse.size(), 4u);
    EXPECT_EQ(sparse[3], (std::vector<CoefficientRow>{{3, 0, 1, 0, 0, 0}}));
    EXPECT_EQ(buildBandCoefficientTables({BandCoefficientRecord{{40}, {{{2, 0, 0, 0, 0, 0}}}}}, 2).size(), 41u);
    // Id 1 has no row at its position, which must raise an error.
    EXPECT_THROW(buildBandCoefficientTables({BandCoefficientRecord{{1}, {}}}, 3), std::out_of_range);

    // Here id 0 is a real entry, unlike in the coefficient table. The input order does not matter,
    // and the unnamed id 1 is filled with zeros.
    const auto cameras = buildCameraTable({{2, {{7, 8}}}, {0, {{1, 1}}}}, 3);
    EXPECT_EQ(cameras, (std::vector<std::array<std::uint64_t, 2>>{{{1, 1}}, {{0, 0}}, {{7, 8}}}));
    // dense ids keep their size; a sparse id widens the table instead of writing past it
    EXPECT_EQ(buildCameraTable({{3, {{1, 1}}}}, 3),
              (std::vector<std::array<std::uint64_t, 2>>{{{0, 0}}, {{0, 0}}, {{0, 0}}, {{1, 1}}}));
}
