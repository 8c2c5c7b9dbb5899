// The pipeline's reads, timer and encoder requests on the shared orthophoto: settled views finer
// than the overview are encoded once, everything else changes nothing.
#include "SAMPipelineTestAccess.h"
#include "QtMessageCapture.h"
#include "SamProjectFixture.h"

#include "imageio/RegionReader.h"
#include "kwimage/GeoTiffImage.h"
#include "kwmap/MapService.h"
#include "kwsam/MapImageEncoder.h"
#include "kwsam/SAMPipeline.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QTest>

using namespace kwsam;
using layer_testing::waitUntil;

namespace {

class PipelineTest : public samtest::SamProjectTest {
protected:
  void SetUp() override {
    samtest::SamProjectTest::SetUp();
    const auto path = tillora::testing::sharedData("webodm_fixtures/orthophoto.tif");
    if (!path) GTEST_SKIP() << "shared data is not present";
    installModels();
    layer = addOrthophoto(*path);
    image = project->imageManager()->geoTiffImage(layer->id());
    layerTransform = corv::imageio::GeoTiffRegionReader(image->sourcePath().toStdString()).transform();
  }

  // The middle half of the layer, shown at twice the layer's resolution (212 x 212 pixels).
  // size: the picture's side; a smaller one covers less at the same resolution.
  readImage::Result finerView(QRgb fill, int size = 212) const {
    Eigen::Matrix3d zoom;
    zoom << 0.5, 0, 53, 0, 0.5, 53, 0, 0, 1;
    readImage::Result result;
    result.imageId = layer->id();
    result.transform = corv::geoimage::GeoImageTransform(
        corv::geoimage::GeoImageTransformUnits(layerTransform.crs(), layerTransform.matrix() * zoom, size, size));
    result.image = QImage(size, size, QImage::Format_ARGB32);
    result.image.fill(fill);
    return result;
  }

  std::shared_ptr<SAMPipeline> startedPipeline() {
    auto pipeline = std::make_shared<SAMPipeline>(data.toStdString());
    QSignalSpy done(pipeline.get(), &SAMPipeline::initFinished);
    pipeline->start();
    EXPECT_TRUE(waitUntil([&] { return done.count() > 0; }, 90000));
    EXPECT_TRUE(kwsam::SAMPipelineTestAccess::isStarted(*pipeline));
    return pipeline;
  }

  AbstractLayer* layer = nullptr;
  std::shared_ptr<GeoTiffImage> image;
  corv::geoimage::GeoImageTransform layerTransform;
};

}  // namespace

TEST_F(PipelineTest, ASettledFinerViewIsEncodedOnceWithTheLastRead) {
  auto pipeline = startedPipeline();
  auto* encoder = kwsam::SAMPipelineTestAccess::encoderObject(*pipeline);
  QSignalSpy encoded(encoder, &MapImageEncoderImplObject::imageEncoded);
  QSignalSpy finished(pipeline.get(), &SAMPipeline::encodingFinished);
  QElapsedTimer clock;
  clock.start();
  emit image->readImageDone(finerView(0xFF202020));
  QTest::qWait(300);
  emit image->readImageDone(finerView(0xFFE0E0E0));
  const qint64 secondRead = clock.elapsed();
  ASSERT_TRUE(waitUntil([&] { return encoded.count() > 0; }, 30000));
  EXPECT_GE(clock.elapsed() - secondRead, 450) << "500 ms after the second read";
  QTest::qWait(700);
  EXPECT_EQ(encoded.count(), 1);
  EXPECT_EQ(encoded.first().first().value<readImage::Result>().image.pixel(0, 0), 0xFFE0E0E0);
  EXPECT_FALSE(kwsam::SAMPipelineTestAccess::hasPendingEncoding(*pipeline));

  // The finer embedding now serves areas inside the view, the overview the rest.
  const QGeoRectangle view = kwsam::SAMPipeline::MapImageEncoderImpl::imageBounds(finerView(0));
  QGeoRectangle inner = view;
  inner.setWidth(view.width() / 2);
  inner.setHeight(view.height() / 2);
  inner.setCenter(view.center());
  const auto finer = kwsam::SAMPipelineTestAccess::embeddings(*encoder).find(layer->id(), inner);
  ASSERT_TRUE(finer);
  EXPECT_NEAR(finer->transform.pixelSizeInMeters(), layerTransform.pixelSizeInMeters() / 2, 1e-6);
  EXPECT_EQ(kwsam::SAMPipelineTestAccess::embeddings(*encoder).find(layer->id(), layer->bounds())->imageSize, QSize(212, 212));
  EXPECT_NEAR(kwsam::SAMPipelineTestAccess::embeddings(*encoder).find(layer->id(), layer->bounds())->transform.pixelSizeInMeters(),
              layerTransform.pixelSizeInMeters(), 1e-6);

  // The same view again: the started/finished pair, no encoder run.
  const int pairs = finished.count();
  emit image->readImageDone(finerView(0xFF808080));
  ASSERT_TRUE(waitUntil([&] { return finished.count() > pairs; }, 30000));
  QTest::qWait(100);
  EXPECT_EQ(encoded.count(), 1);
}

TEST_F(PipelineTest, ReadsOfOtherLayersOrWithErrorsChangeNothing) {
  auto pipeline = std::make_shared<SAMPipeline>(data.toStdString());
  readImage::Result failed = finerView(0xFF101010);
  failed.error = readImage::Error::FAILED;
  emit image->readImageDone(failed);
  readImage::Result other = finerView(0xFF101010);
  other.imageId = QUuid::createUuid();
  emit image->readImageDone(other);
  EXPECT_FALSE(kwsam::SAMPipelineTestAccess::hasPendingEncoding(*pipeline));
  EXPECT_TRUE(kwsam::SAMPipelineTestAccess::currentImage(*pipeline).image.isNull());
  emit image->readImageDone(finerView(0xFF101010));
  EXPECT_TRUE(kwsam::SAMPipelineTestAccess::hasPendingEncoding(*pipeline));
  // Not started: the timer stays armed without a request.
  QSignalSpy started(kwsam::SAMPipelineTestAccess::encoderObject(*pipeline), &MapImageEncoderImplObject::encodingStarted);
  QTest::qWait(700);
  EXPECT_TRUE(kwsam::SAMPipelineTestAccess::hasPendingEncoding(*pipeline));
  EXPECT_EQ(started.count(), 0);
  EXPECT_TRUE(pipeline->isEncodingRunning()) << "sessions are not ready yet";
  EXPECT_FALSE(pipeline->isReady());
}

TEST_F(PipelineTest, RequestsBeforeTheSessionsOrWithUnusableImagesEndCleanly) {
  {
    // Before the sessions are ready: only the started/finished pair.
    auto pipeline = std::make_shared<SAMPipeline>(data.toStdString());
    auto* encoder = kwsam::SAMPipelineTestAccess::encoderObject(*pipeline);
    QSignalSpy running(encoder, &MapImageEncoderImplObject::isEncodingRunningChanged);
    QSignalSpy started(encoder, &MapImageEncoderImplObject::encodingStarted);
    QSignalSpy finished(encoder, &MapImageEncoderImplObject::encodingFinished);
    QSignalSpy encoded(encoder, &MapImageEncoderImplObject::imageEncoded);
    emit encoder->encodingNeeded(finerView(0xFF101010));
    ASSERT_TRUE(waitUntil([&] { return finished.count() > 0; }, 30000));
    EXPECT_EQ(running.count(), 2);
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(encoded.count(), 0);
  }
  // An image the encoder cannot take ends the request, which still reports the image.
  auto pipeline = startedPipeline();
  auto* encoder = kwsam::SAMPipelineTestAccess::encoderObject(*pipeline);
  QSignalSpy encoded(encoder, &MapImageEncoderImplObject::imageEncoded);
  samtest::LogCapture log;
  emit encoder->encodingNeeded(finerView(0xFF101010, 1));
  ASSERT_TRUE(waitUntil([&] { return encoded.count() > 0; }, 30000));
  EXPECT_FALSE(encoder->isEncoding());
  EXPECT_TRUE(log.contains("SAMPipeline: encoding failed: ")) << log.text();
}

TEST_F(PipelineTest, VisibleAreaFollowsEitherMapAndClipsResults) {
  auto pipeline = std::make_shared<SAMPipeline>(data.toStdString());
  const QGeoRectangle area(QGeoCoordinate(10, 20), QGeoCoordinate(9, 21));
  emit project->mapService()->mapCenterChanged(application::MapPosition::RIGHT, area, area.center(), 10);
  const auto& ring = kwsam::SAMPipelineTestAccess::visibleArea(*pipeline).outer();
  ASSERT_EQ(ring.size(), 5u);
  // topLeft, bottomLeft, bottomRight, topRight, topLeft as (latitude, longitude).
  const double expected[5][2] = {{10, 20}, {9, 20}, {9, 21}, {10, 21}, {10, 20}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_DOUBLE_EQ(ring[i].x(), expected[i][0]);
    EXPECT_DOUBLE_EQ(ring[i].y(), expected[i][1]);
  }
  // No image read yet: the layer's bounds are used (and nothing shows outside the visible area).
  samtest::LogCapture log;
  EXPECT_TRUE(pipeline->segment({{layer->bounds().center(), 1}}).isEmpty());
  EXPECT_TRUE(log.contains("no valid bounding box for selected layer image, using current layer bbox"));
}

// The map the segmentation tool starts over need not move before the first click: the pipeline
// takes the view the map shows when it is made, then follows zooms and resizes as well as moves.
TEST_F(PipelineTest, VisibleAreaStartsFromTheShownViewAndFollowsZoomAndSize) {
  MapService* map = project->mapService();
  const QGeoRectangle shown(QGeoCoordinate(10, 20), QGeoCoordinate(9, 21));
  int asked = 0;
  QObject answering;
  QObject::connect(map, &MapService::requestViewport, &answering, [&](application::MapPosition position) {
    ++asked;
    emit map->sendViewport(position, shown, QSize(800, 600), shown.center(), 17);
  });
  auto pipeline = std::make_shared<SAMPipeline>(data.toStdString());
  EXPECT_EQ(asked, 1);
  const auto corners = [&] {
    std::vector<std::pair<double, double>> out;
    for (const auto& point : kwsam::SAMPipelineTestAccess::visibleArea(*pipeline).outer()) out.emplace_back(point.x(), point.y());
    return out;
  };
  using Ring = std::vector<std::pair<double, double>>;
  EXPECT_EQ(corners(), (Ring{{10, 20}, {9, 20}, {9, 21}, {10, 21}, {10, 20}}));

  const QGeoRectangle zoomedIn(QGeoCoordinate(9.75, 20.25), QGeoCoordinate(9.25, 20.75));
  emit map->mapZoomLevelChanged(application::MapPosition::LEFT, zoomedIn, zoomedIn.center(), 18);
  EXPECT_EQ(corners(), (Ring{{9.75, 20.25}, {9.25, 20.25}, {9.25, 20.75}, {9.75, 20.75}, {9.75, 20.25}}));
  const QGeoRectangle taller(QGeoCoordinate(10, 20.25), QGeoCoordinate(9, 20.75));
  emit map->mapHeightChanged(application::MapPosition::LEFT, taller, taller.center(), 18);
  EXPECT_EQ(corners(), (Ring{{10, 20.25}, {9, 20.25}, {9, 20.75}, {10, 20.75}, {10, 20.25}}));
  const QGeoRectangle wider(QGeoCoordinate(10, 20), QGeoCoordinate(9, 21.5));
  emit map->mapWidthChanged(application::MapPosition::LEFT, wider, wider.center(), 18);
  EXPECT_EQ(corners().at(2), std::make_pair(9.0, 21.5));
}

TEST_F(PipelineTest, DestroyedWhileItsInitialisationRunsEndsAtOnce) {
  // A damaged encoder keeps the start-up waiting for an overview that never comes.
  QFile encoder(models + "sam_encoder_vit_b.eonnx");
  ASSERT_TRUE(encoder.open(QIODevice::ReadWrite));
  encoder.seek(100);
  encoder.write("xx");
  encoder.close();
  auto pipeline = std::make_shared<SAMPipeline>(data.toStdString());
  QPointer<QObject> worker(kwsam::SAMPipelineTestAccess::encoderObject(*pipeline));
  pipeline->start();
  QTest::qWait(500);
  QElapsedTimer clock;
  clock.start();
  pipeline.reset();
  ASSERT_TRUE(waitUntil([&] { return worker.isNull(); }, 20000));
  EXPECT_LT(clock.elapsed(), 5000);
}

// Its encoder's thread is ended by the pipeline itself as it goes: the encoder is deleted in its
// thread, the thread finishes, and nothing is left running for the destroyed pipeline to warn of.
TEST_F(PipelineTest, DestroyedPipelineEndsItsEncodersThreadWithoutWarning) {
  qtgenerics::testing::QtMessageCapture messages;
  auto pipeline = std::make_shared<SAMPipeline>(data.toStdString());
  QPointer<QObject> worker(kwsam::SAMPipelineTestAccess::encoderObject(*pipeline));
  QPointer<QThread> thread(worker->thread());
  ASSERT_TRUE(waitUntil([&] { return !thread.isNull() && thread->isRunning(); }, 5000));
  pipeline.reset();
  ASSERT_TRUE(waitUntil([&] { return worker.isNull(); }, 20000));
  EXPECT_TRUE(waitUntil([&] { return thread.isNull() || thread->isFinished(); }, 5000));
  EXPECT_EQ(messages.count(QtWarningMsg, QStringLiteral("still running while context object is destroyed")), 0)
      << messages.messages(QtWarningMsg).join('\n').toStdString();
}
