/*
 * Runs the satellite preview image on small Landsat previews written to a temporary folder and
 * compares what reaches the image manager with the pixels and value ranges read from the same
 * files. update() prepares the images on a pool thread, while its change signal and the deletion
 * of replaced images take effect in the test's thread. The tests therefore wait for the pool first
 * and process events afterwards, and look at the results after both.
 */
#include "PreviewFixtures.h"
#include "SatelliteTestSupport.h"

#include <QStringList>

#include "kwsatellite/entities/SatellitePreviewImage.h"

#include "kwimage/ColorMapData.h"
#include "kwimage/ImageManager.h"
#include "kwimage/ImageUrls.h"
#include "kwmap/MapImageData.h"
#include "testing/LogCapture.h"
#include "testing/TempDir.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace kwsatellite::entities {
// The preview image's busy flag and its wait, which only tests use.
struct SatellitePreviewImageTestAccess {
    static bool isBusy(const SatellitePreviewImage& image) { return image.isBusy(); }
    static void waitForUpdate(SatellitePreviewImage& image) { image.waitForUpdate(); }
};
} // namespace kwsatellite::entities

using kwsatellite::entities::SatellitePreviewImage;
using PreviewMode = SatellitePreviewImage::PreviewMode;

namespace {

class SatellitePreviewImageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previews = satellite_testing::makeLandsatPreviews(temp.path().string());
        // Skipping in SetUp keeps the test body from running, so no test meets the image pointer
        // while it is still null.
        if (!previews)
            GTEST_SKIP() << "shared Landsat scene absent";
        manager = std::make_shared<ImageManager>();
        image = std::make_unique<SatellitePreviewImage>(manager);
        // Counted in this thread: the change signal comes from the pool thread.
        QObject::connect(image.get(), &SatellitePreviewImage::imageDataChanged, &receiver, [this] { ++changes; });
    }

    void settle()
    {
        // The order counts: once the wait is over, the signals from the pool thread are queued,
        // and the event rounds can deliver them. Processing events first could miss them.
        kwsatellite::entities::SatellitePreviewImageTestAccess::waitForUpdate(*image);
        // Handling one event can post another, such as a deletion that follows a delivered signal,
        // so several rounds are run.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    QString rgba() const { return QString::fromStdString(previews->rgba); }
    QString ndvi() const { return QString::fromStdString(previews->ndvi); }

    // Members are destroyed in reverse order: the receiver goes first and takes its connections
    // with it, then the image, then the manager, and the folder with the preview files last.
    tillora::testing::TempDir temp;
    std::optional<satellite_testing::LandsatPreviews> previews;
    std::shared_ptr<ImageManager> manager;
    std::unique_ptr<SatellitePreviewImage> image;
    QObject receiver;
    int changes = 0;
};

} // namespace

TEST_F(SatellitePreviewImageTest, RgbaPreviewIsPlacedAndEqualsGdalPixelForPixel)
{
    image->update(rgba(), ndvi());
    settle();
    ASSERT_EQ(changes, 1);
    MapImageData* placed = image->imageData();
    ASSERT_NE(placed, nullptr);
    // Although prepared on the pool thread, the object has to live in the application's thread,
    // because a QObject handles its events in the thread it belongs to.
    EXPECT_EQ(placed->thread(), QCoreApplication::instance()->thread());
    EXPECT_TRUE(placed->visible());
    EXPECT_DOUBLE_EQ(placed->zoomLevel(), 19.0);
    EXPECT_TRUE(placed->imageSource().startsWith(QStringLiteral("image://imageProvider/")));
    EXPECT_EQ(image->orthoSnapshot(), placed->imageSource());
    EXPECT_EQ(image->colorMapData(), nullptr);
    EXPECT_NEAR(image->gsd(), 28.5, 1e-9);

    // The image id is the last part of the source address, after the final slash.
    const QImage shown = manager->qImage(imageurls::idFromRequest(placed->imageSource().section('/', -1)));
    ASSERT_EQ(shown.width(), previews->width);
    ASSERT_EQ(shown.height(), previews->height);
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb pixel = shown.pixel(x, y);
            // The reference bands are stored row by row: in an image 100 pixels wide, x = 3 and y
            // = 2 give index 203. The size checks above keep this index in step with the shown
            // image. Differences are counted so that a wrong image gives one failure and not one
            // for each pixel.
            const std::size_t i = static_cast<std::size_t>(y) * previews->width + x;
            if (qRed(pixel) != previews->red[i] || qGreen(pixel) != previews->green[i] ||
                qBlue(pixel) != previews->blue[i] || qAlpha(pixel) != 255)
                ++differing;
        }
    EXPECT_EQ(differing, 0);
}

TEST_F(SatellitePreviewImageTest, NdviPreviewGetsAColourRangeOfItsValuesAndAThumbnail)
{
    image->update(rgba(), ndvi());
    settle();
    // The colour map belongs to the NDVI mode; before this switch colorMapData() is null even
    // though an NDVI file was handled.
    image->setPreviewMode(PreviewMode::NDVI);
    ColorMapData* colours = image->colorMapData();
    ASSERT_NE(colours, nullptr);
    EXPECT_EQ(colours->mode(), application::ColorMode::RED_GREEN);
    EXPECT_NEAR(colours->imageMinValue(), previews->ndviMin, 1e-6);
    EXPECT_NEAR(colours->imageMaxValue(), previews->ndviMax, 1e-6);
    EXPECT_NEAR(colours->userSetMinValue(), previews->ndviMin, 1e-6);
    EXPECT_NEAR(colours->userSetMaxValue(), previews->ndviMax, 1e-6);
    EXPECT_FALSE(colours->colorConversionShaderImageSource().isEmpty());
    EXPECT_NEAR(image->gsd(), 28.5, 1e-9);
    // The colour range is the NDVI raster's own, as numpy reads it through python-gdal.
    const std::string numpy = satellite_testing::runPython(
        "from osgeo import gdal\nimport numpy\na = gdal.Open('" + previews->ndvi +
        "').ReadAsArray()\nprint(repr(float(numpy.nanmin(a))), repr(float(numpy.nanmax(a))))");
    const QStringList range = QString::fromStdString(numpy).simplified().split(' ');
    // A Python error starts with "Traceback", hence the test for T. Without Python, GDAL or numpy
    // this comparison is left out, and the checks against the preview's own minimum and maximum
    // still hold.
    if (range.size() == 2 && !range[0].isEmpty() && range[0].at(0) != 'T') {
        EXPECT_NEAR(colours->imageMinValue(), range[0].toDouble(), 1e-6) << numpy;
        EXPECT_NEAR(colours->imageMaxValue(), range[1].toDouble(), 1e-6) << numpy;
    }

    const QString snapshot = image->ndviSnapshot();
    ASSERT_TRUE(snapshot.startsWith(QStringLiteral("image://imageProvider/")));
    EXPECT_NE(snapshot, image->orthoSnapshot());
    const QImage thumbnail = manager->qImage(imageurls::idFromRequest(snapshot.section('/', -1)));
    EXPECT_EQ(thumbnail.size(), QSize(previews->width, previews->height));
    // The NDVI raster itself is registered for the map, converted without colours.
    EXPECT_TRUE(manager->hasQImage(imageurls::idFromRequest(image->imageData()->imageSource().section('/', -1))));
}

TEST_F(SatellitePreviewImageTest, ModeChangesAnnounceTheImageAgainOnlyWhenTheyChange)
{
    QSignalSpy mode(image.get(), &SatellitePreviewImage::previewModeChanged);
    QSignalSpy data(image.get(), &SatellitePreviewImage::imageDataChanged);
    image->setPreviewMode(PreviewMode::NDVI);
    EXPECT_EQ(mode.count(), 1);
    // No file has been handled yet, but the image data is announced all the same, because what
    // imageData() returns depends on the mode.
    EXPECT_EQ(data.count(), 1);
    image->setPreviewMode(PreviewMode::NDVI);
    EXPECT_EQ(mode.count(), 1);
    EXPECT_EQ(data.count(), 1);
}

TEST_F(SatellitePreviewImageTest, QuickRequestsPrepareTheRunningOneAndTheNewest)
{
    image->update(rgba(), ndvi());
    image->update(QString(), ndvi()); // overtaken while the first runs
    image->update(rgba(), QString());
    EXPECT_TRUE(kwsatellite::entities::SatellitePreviewImageTestAccess::isBusy(*image));
    settle();
    EXPECT_FALSE(kwsatellite::entities::SatellitePreviewImageTestAccess::isBusy(*image));
    // Three requests give two announcements: the first was already running, and the third replaced
    // the second while that was waiting.
    EXPECT_EQ(changes, 2);
    // The newest: an RGBA preview and no NDVI one.
    EXPECT_NE(image->imageData(), nullptr);
    EXPECT_TRUE(image->ndviSnapshot().isEmpty());
    image->setPreviewMode(PreviewMode::NDVI);
    // An empty path gives no image object at all, whereas a path to a missing file gives an object
    // with an empty source.
    EXPECT_EQ(image->imageData(), nullptr);
    EXPECT_EQ(image->colorMapData(), nullptr);
    // The NDVI GSD is the one of the last NDVI file handled.
    EXPECT_NEAR(image->gsd(), 28.5, 1e-9);
}

TEST_F(SatellitePreviewImageTest, ReplacedPreviewLivesUntilTheChangeWasDeliveredThenLeavesTheManager)
{
    image->update(rgba(), QString());
    settle();
    // A QPointer turns null when its object is deleted, so the test can watch the deletion without
    // touching freed memory. The id is kept apart because the object will be gone when the manager
    // is asked about it.
    QPointer<MapImageData> first = image->imageData();
    ASSERT_TRUE(first);
    const QUuid firstId = imageurls::idFromRequest(first->imageSource().section('/', -1));
    ASSERT_TRUE(manager->hasQImage(firstId));

    bool aliveWhenAnnounced = false;
    QObject::connect(image.get(), &SatellitePreviewImage::imageDataChanged, &receiver,
                     [&] { aliveWhenAnnounced = !first.isNull(); });
    image->update(rgba(), QString());
    // Waits without processing events, so the new image is ready but the change has not been
    // delivered, and the old object must still exist.
    kwsatellite::entities::SatellitePreviewImageTestAccess::waitForUpdate(*image);
    EXPECT_TRUE(first); // not deleted on the pool thread
    settle();
    EXPECT_TRUE(aliveWhenAnnounced);
    EXPECT_FALSE(first);
    // The manager has to let go of the picture together with its object, or each new preview would
    // leave one behind.
    EXPECT_FALSE(manager->hasQImage(firstId));
    EXPECT_NE(image->imageData(), nullptr);
}

TEST_F(SatellitePreviewImageTest, MissingFileGivesAnImageThatDrawsNothingAndNoGsd)
{
    const QString missing = QString::fromStdString((temp.path() / "absent.tif").string());
    {
        tillora::testing::LogCapture log(corv::log::Error);
        image->update(missing, missing);
        settle();
        EXPECT_TRUE(log.contains("Cannot read geoTiff with tiff location " + missing.toStdString())) << log.text();
        // The read failure is the only line about the file itself (the GSD line quotes the reader).
        EXPECT_FALSE(log.contains("ERROR: Cannot open " + missing.toStdString())) << log.text();
    }
    ASSERT_NE(image->imageData(), nullptr);
    EXPECT_TRUE(image->imageData()->imageSource().isEmpty());
    EXPECT_EQ(image->gsd(), 0.0);
    EXPECT_TRUE(image->orthoSnapshot().isEmpty());
    image->setPreviewMode(PreviewMode::NDVI);
    // Without a readable raster there is no value range to build colours from, so the colour map
    // stays null in NDVI mode too.
    EXPECT_EQ(image->colorMapData(), nullptr);
    EXPECT_EQ(image->gsd(), 0.0);
    EXPECT_EQ(SatellitePreviewImage::readGsd(QString()), 0.0);
    EXPECT_EQ(SatellitePreviewImage::readGsd(missing), 0.0);
    EXPECT_NEAR(SatellitePreviewImage::readGsd(rgba()), 28.5, 1e-9);
}

TEST_F(SatellitePreviewImageTest, DestroyingWhileBusyWaitsForThePendingRequestToo)
{
    image->update(rgba(), ndvi());
    image->update(rgba(), ndvi());
    // One request is running and one is waiting here; the destructor has to see both through, as
    // the pool thread still uses the image.
    image.reset();
    // Nothing runs any more: the manager keeps no image once the deferred deletions ran.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    // Both announcements arrive after the image is gone: the queued calls were posted to the
    // receiver, which is still alive.
    EXPECT_EQ(changes, 2);
}
