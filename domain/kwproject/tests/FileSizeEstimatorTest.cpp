// Export size estimates: the JPEG ratio of an orthomosaic thumbnail beside OpenCV's encoder at
// quality 80, readiness, whole-layer and area estimates.
#include "kwproject/entities/Project.h"
#include "kwproject/helpers/FileSizeEstimator.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/services/project/LayerService.h"

#include "LayerTestSupport.h"
#include "testing/SharedData.h"

#include "imageio/RegionReader.h"
#include "kwimage/GeoTiffImage.h"
#include "kwimage/ImageConverter.h"
#include "kwimage/ImageManager.h"

#include <QSignalSpy>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

// Gives the tests two members of the estimator: a wait for the running measurements and the
// measured JPEG ratio of a layer.
struct FileSizeEstimatorTestAccess {
    static void waitForMeasurements(FileSizeEstimator& estimator) { estimator.waitForMeasurements(); }
    static double ratio(const FileSizeEstimator& estimator, const QUuid& layerId) { return estimator.ratio(layerId); }
};

TEST(FileSizeEstimator, EmptyListIsReadyAtOnce)
{
    FileSizeEstimator estimator({});
    QSignalSpy ready(&estimator, &FileSizeEstimator::isReadyChanged);
    // With no layer to measure, readiness is signalled within the call itself, so no event loop
    // has to run before the checks.
    estimator.setLayers({});
    EXPECT_TRUE(estimator.isReady());
    EXPECT_EQ(ready.count(), 1);
}

class FileSizeEstimatorTest : public layer_testing::ProjectFolderTest {};

TEST_F(FileSizeEstimatorTest, JpegRatioBesideOpenCvAndEstimates)
{
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    std::shared_ptr<Project> project(Project::createEmptyProject(QUuid::createUuid(), "Sizes", {}).release());
    auto& layers = LayerService::instance();
    ImageLayer* layer = layers.createOrthomosaicLayer("Ortho", project->imageManager(), {}, {});
    // The layer picks its own file name, so the raster is copied to that name before it is loaded.
    ASSERT_TRUE(copyIn(ortho, layer->fileName()));
    ASSERT_EQ(layers.loadLayerImage(layer, data + layer->fileName(), project->imageManager()),
              application::LayerServiceErrorCode::NONE);
    project->addLayer(layer);
    const auto image = project->imageManager()->geoTiffImage(layer->id());
    bool built = false;
    image->generateOverviews({1, 0.0f}, [&](application::Result) { built = true; }, true);
    // The callback writes to the local `built`, so the test must not go on before it has run.
    ASSERT_TRUE(layer_testing::waitUntil([&] { return built; }, 60000));

    FileSizeEstimator estimator(project);
    EXPECT_EQ(estimator.estimatedLayerSize(layer->id(), 1.0, true, false), 0.0f);  // nothing measured yet
    estimator.setLayers({layer});
    FileSizeEstimatorTestAccess::waitForMeasurements(estimator);
    // The measurements being finished is not enough: the events pending on this thread are
    // processed before readiness is checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(estimator.isReady());
    const double ratio = FileSizeEstimatorTestAccess::ratio(estimator, layer->id());
    ASSERT_GT(ratio, 0.0);

    // The same thumbnail through OpenCV's encoder at quality 80.
    corv::imageio::GeoTiffRegionReader reader(image->sourcePath().toStdString());
    // The ratio depends on the picture's detail, so the comparison needs a thumbnail of matching
    // size, at most 0.1 megapixels.
    auto read = reader.read(reader.requestForMaxMegapixels(0.1));
    ASSERT_TRUE(read && read->image());
    const QImage picture = ImageConverter::toQImage(*read->image(), {}, 0.0f, 0.0f, false)
                               .convertToFormat(QImage::Format_RGB888);
    // The matrix uses the QImage's memory without copying it, so `picture` must stay alive. The
    // row length is passed because QImage pads its rows to 4 bytes: a row of 101 RGB pixels has
    // 303 bytes but takes 304.
    cv::Mat rgb(picture.height(), picture.width(), CV_8UC3, const_cast<uchar*>(picture.constBits()),
                static_cast<size_t>(picture.bytesPerLine()));
    cv::Mat bgr;
    // OpenCV's encoder expects the channels in BGR order.
    cv::cvtColor(rgb, bgr, cv::COLOR_RGB2BGR);
    std::vector<uchar> encoded;
    ASSERT_TRUE(cv::imencode(".jpg", bgr, encoded, {cv::IMWRITE_JPEG_QUALITY, 80}));
    // The ratio is taken against 4 bytes per pixel, although 3 are encoded: 100 by 100 pixels
    // encoded in 4000 bytes give 4000 / 40000 = 0.1.
    const double peer = static_cast<double>(encoded.size()) / (picture.width() * picture.height() * 4.0);
    EXPECT_NEAR(ratio, peer, peer * 0.25);

    const float raw = estimator.estimatedLayerSize(layer->id(), 1.0, true, false);
    EXPECT_NEAR(raw, image->estimatedMemoryKiB() * 1024.0 * ratio, raw * 1e-4);
    // Overviews add a quarter, a sixteenth and so on of the pixels, which sums up to about a third
    // more.
    EXPECT_NEAR(estimator.estimatedLayerSize(layer->id(), 1.0, true, true), raw * 1.333f, raw * 1e-4);
    // Twice the pixel size halves both width and height, leaving a quarter of the pixels.
    EXPECT_NEAR(estimator.estimatedLayerSize(layer->id(), 2.0, true, false), raw / 4.0f, raw * 1e-4);
    EXPECT_EQ(estimator.estimatedLayerSize(layer->id(), 1.0, false, false), static_cast<float>(image->fileSizeBytes()));

    // An area at the layer's own resolution: below it the request, above it damped.
    const QGeoCoordinate corner = layer->bounds().topLeft();
    const QGeoRectangle area(corner, corner.atDistanceAndAzimuth(1000, 90).atDistanceAndAzimuth(1000, 180));
    const double pixel = image->pixelSizeInMeters();
    const double native = (1000.0 / pixel) * (1000.0 / pixel) / 1048576.0;
    // The sides are measured on the rectangle itself, as its edges need not be exactly 1000 m
    // long.
    const double width = area.topLeft().distanceTo(area.topRight());
    const double height = area.topLeft().distanceTo(area.bottomLeft());
    const double nativeExact = (width / pixel) * (height / pixel) / 1048576.0;
    // The factor 4194304 is 4 bytes times 1048576 pixels, with no JPEG ratio applied. Half the
    // native size is taken as requested, while four times the native size counts as just twice.
    EXPECT_NEAR(estimator.estimatedAreaSize(area, layer->id(), nativeExact / 2, true, false), nativeExact / 2 * 4194304.0, 64.0);
    EXPECT_NEAR(estimator.estimatedAreaSize(area, layer->id(), nativeExact * 4, true, false), nativeExact * 2 * 4194304.0,
                nativeExact * 40.0);
    // Holds if a pixel is smaller than about 0.98 m, so that the area has more than one megapixel.
    EXPECT_GT(native, 1.0);
}
