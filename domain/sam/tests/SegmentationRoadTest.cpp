// The segmentation tool end to end on the tiny models and the shared orthophoto: the service
// starts the pipeline, the GPU encoder falls back to the CPU, the layer gets its overview
// embedding, clicks become polygons inside the layer, Tab, Ctrl+Tab and Ctrl+Z work; damaged
// model files fail with the decryption error and leave nothing behind.
#include "SAMPipelineTestAccess.h"
#include "SamProjectFixture.h"

#include "kwarel_infer/Errors.h"
#include "kwarel_infer/ModelFile.h"
#include "kwarel_infer/SessionFactory.h"
#include "kwproject/services/AnnotationBackend.h"
#include "kwproject/services/MapItemPicker.h"
#include "kwproject/models/VisualGeometryTypes.h"
#include "kwsam/MapImageEncoder.h"
#include "kwsam/SAMModelProvider.h"
#include "kwsam/SAMPipeline.h"
#include "spatial/RTree.h"
#include "SAMServiceTestAccess.h"
#include "kwsam/SAMService.h"
#include "SubsetStack.h"
#include "kwsam/UserInputHandler.h"
#include "testing/Command.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>

using namespace kwsam;
using layer_testing::waitUntil;

namespace {

// The receiver is a throwaway QObject that handles no keys itself, so a UserInputHandler reacts
// only if it watches events across the application. sendEvent delivers synchronously, which lets
// callers check the outcome on the next line.
void pressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QObject target;
  QKeyEvent press(QEvent::KeyPress, key, modifiers);
  QCoreApplication::sendEvent(&target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers);
  QCoreApplication::sendEvent(&target, &release);
}

// Checks every perimeter point against the layer's edges; latitude grows northwards, so topLeft
// holds the largest latitude and the smallest longitude. An empty list also returns true, which is
// why the first click's result is asserted non-empty before it is passed in.
bool insideBounds(const QList<QGeoPolygon>& polygons, const QGeoRectangle& bounds) {
  // In degrees: 1e-9 is about 0.1 mm on the ground, enough to absorb rounding for points lying
  // exactly on an edge.
  const double eps = 1e-9;
  for (const QGeoPolygon& polygon : polygons)
    for (const QGeoCoordinate& c : polygon.perimeter())
      if (c.latitude() > bounds.topLeft().latitude() + eps || c.latitude() < bounds.bottomRight().latitude() - eps ||
          c.longitude() < bounds.topLeft().longitude() - eps || c.longitude() > bounds.bottomRight().longitude() + eps)
        return false;
  return true;
}

class SegmentationRoadTest : public samtest::SamProjectTest {};

}  // namespace

// One long scenario whose steps build on each other: the subset and prompt counts checked late in
// the test depend on each earlier click and key press, so inserting or reordering a step changes
// the expected numbers after it.
TEST_F(SegmentationRoadTest, ClicksAndKeysOutlineObjectsOnTheOrthophoto) {
  TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
  installModels();
  AbstractLayer* layer = addOrthophoto(ortho);
  const QGeoRectangle bounds = layer->bounds();
  // Capturing starts before the service exists so that the messages written during start-up,
  // checked further down, are all collected.
  samtest::LogCapture log;

  SAMService service(nullptr, nullptr);
  const auto pipeline = SAMService::pipeline();
  ASSERT_TRUE(pipeline);
  EXPECT_TRUE(kwsam::SAMServiceTestAccess::modelProvider(service)->modelExists());
  EXPECT_TRUE(service.isEncodingRunning()) << "sessions are not ready yet";
  EXPECT_FALSE(service.isReady());
  // The spies are attached before the mode change that starts the pipeline, since a spy records
  // only signals emitted after its creation.
  QSignalSpy initFinished(pipeline.get(), &SAMPipeline::initFinished);
  QSignalSpy readyChanged(&service, &SAMService::isReadyChanged);

  // Entering the segmentation annotation mode starts the pipeline.
  project->annotationBackend()->addPolygonStart(geometry::VisualGeometryType::ANNOTATION_SAM);
  EXPECT_EQ(service.defaultSimplificationDistance(), 1);
  ASSERT_TRUE(waitUntil([&] { return initFinished.count() > 0; }, 90000));
  // initFinished is emitted for failure as well as success; its first argument tells them apart,
  // so waiting for the signal alone proves nothing.
  EXPECT_TRUE(initFinished.first().first().toBool());
  EXPECT_TRUE(kwsam::SAMPipelineTestAccess::isStarted(*pipeline));
  EXPECT_TRUE(service.isReady());
  EXPECT_FALSE(service.isEncodingRunning());
  EXPECT_GE(readyChanged.count(), 1);
  // No GPU device here: the GPU request fails and the CPU session takes over.
  EXPECT_TRUE(log.contains("SAMPipeline: Failed to create EncoderSession: ")) << log.text();
  EXPECT_TRUE(log.contains("SAMPipeline: encoder and decoder sessions init completed"));
  EXPECT_TRUE(log.contains("SAMPipeline: general overview embedding generated successfully"));
  EXPECT_TRUE(log.contains("SAMPipeline: encoding session message: Using onnxrt-cpu backend.")) << log.text();

  // The overview covers the layer as GDAL reports its corners.
  const auto overview = kwsam::SAMPipelineTestAccess::embeddings(*kwsam::SAMPipelineTestAccess::encoderObject(*pipeline)).find(layer->id(), bounds);
  // An assertion rather than an expectation, because the result is dereferenced from here on.
  ASSERT_TRUE(overview);
  EXPECT_EQ(overview->imageSize, QSize(212, 212));
  // gdalinfo gives an independent reading of the corners. If it prints no usable JSON, parsing
  // yields an empty object, the ring comes out empty and the comparison is skipped instead of
  // failing.
  const std::string json = tillora::testing::runCommand("gdalinfo -json '" + ortho.string() + "' 2>/dev/null");
  const QJsonObject info = QJsonDocument::fromJson(QByteArray::fromStdString(json)).object();
  const QJsonArray ring = info.value("wgs84Extent").toObject().value("coordinates").toArray().at(0).toArray();
  if (!ring.isEmpty()) {
    // The starting values lie far outside any coordinate in degrees, so the first ring point
    // replaces all four. GeoJSON orders each point as longitude, latitude, hence index 0 for
    // longitude.
    double minLon = 1e9, maxLon = -1e9, minLat = 1e9, maxLat = -1e9;
    for (const QJsonValue& v : ring) {
      minLon = std::min(minLon, v.toArray().at(0).toDouble());
      maxLon = std::max(maxLon, v.toArray().at(0).toDouble());
      minLat = std::min(minLat, v.toArray().at(1).toDouble());
      maxLat = std::max(maxLat, v.toArray().at(1).toDouble());
    }
    // The tolerance of 2e-6 degrees is roughly 0.2 m of latitude.
    EXPECT_NEAR(overview->bounds.topLeft().latitude(), maxLat, 2e-6);
    EXPECT_NEAR(overview->bounds.bottomRight().latitude(), minLat, 2e-6);
    EXPECT_NEAR(overview->bounds.topLeft().longitude(), minLon, 2e-6);
    EXPECT_NEAR(overview->bounds.bottomRight().longitude(), maxLon, 2e-6);
  }

  // A second start of a started pipeline does nothing.
  QSignalSpy initStarted(pipeline.get(), &SAMPipeline::initStarted);
  pipeline->start();
  EXPECT_EQ(initStarted.count(), 0);

  // Clicks through the project's picker.
  showWholeLayer(bounds);
  // The handler turns picker clicks into prompts on the stack's current object, and the stack
  // obtains the polygons from the pipeline.
  auto subsets = std::make_shared<SubsetStack>(pipeline);
  auto handler = std::make_shared<UserInputHandler>(project->mapItemPicker(), subsets);
  QSignalSpy updated(subsets.get(), &SegmentationSubsetsManager::subsetsUpdated);
  QSignalSpy plainClicks(project->mapItemPicker(), &MapItemPicker::clickMap);
  const QGeoCoordinate centre = bounds.center();
  project->mapItemPicker()->processClick(application::MapPosition::LEFT, 19.0, centre, Qt::LeftButton);
  // There is no wait between click and check: the update has to arrive before processClick
  // returns. It must be exactly one, and the assertion protects the updated.last() call below.
  ASSERT_EQ(updated.count(), 1);
  EXPECT_EQ(plainClicks.count(), 0) << "the handler consumed the click";
  const auto first = updated.last().at(0).value<QList<QGeoPolygon>>();
  ASSERT_FALSE(first.isEmpty());
  EXPECT_TRUE(insideBounds(first, bounds));
  // Rings are closed: the first coordinate is repeated as the last.
  for (const QGeoPolygon& polygon : first) EXPECT_EQ(polygon.perimeter().first(), polygon.perimeter().last());
  EXPECT_EQ(subsets->positivePrompts()->numberOfObjects(), 1);

  // A click outside the layer is left to the picker.
  project->mapItemPicker()->processClick(application::MapPosition::LEFT, 19.0,
                                         QGeoCoordinate(bounds.topLeft().latitude() + 0.01, centre.longitude()),
                                         Qt::LeftButton);
  // clickMap serves as the sign of an unconsumed click: it stayed at 0 for the click on the layer
  // and reaches 1 for this one, 0.01 degrees north of the top edge.
  EXPECT_EQ(plainClicks.count(), 1);

  // Tab freezes the object; the next click starts one merged with it.
  pressKey(Qt::Key_Tab);
  EXPECT_EQ(subsets->subsetCount(), 2);
  // Two reads in a row must agree, so asking for the completed polygons does not change them.
  EXPECT_EQ(subsets->completedPolygons(), subsets->completedPolygons());
  EXPECT_FALSE(subsets->completedPolygons().isEmpty());
  // A fifth of the way in from the top-left corner, so inside the layer but well away from the
  // centre used for the positive clicks.
  const QGeoCoordinate corner(bounds.topLeft().latitude() - bounds.height() * 0.2,
                              bounds.topLeft().longitude() + bounds.width() * 0.2);
  // The right button adds a negative prompt. It is placed before the positive one on purpose for
  // the undo checks: the last prompt taken back must then be the positive one.
  project->mapItemPicker()->processClick(application::MapPosition::LEFT, 19.0, corner, Qt::RightButton);
  EXPECT_EQ(subsets->negativePrompts()->numberOfObjects(), 1);
  project->mapItemPicker()->processClick(application::MapPosition::LEFT, 19.0, centre, Qt::LeftButton);
  EXPECT_TRUE(insideBounds(updated.last().at(0).value<QList<QGeoPolygon>>(), bounds));

  // Ctrl+Tab turns the object into a cut and opens a new one; Ctrl+Z removes that empty top.
  pressKey(Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(subsets->subsetCount(), 3);
  pressKey(Qt::Key_Z, Qt::ControlModifier);
  // The count drops from 3 to 2 without costing a prompt, because the object on top was still
  // empty.
  EXPECT_EQ(subsets->subsetCount(), 2);
  // Ctrl+Z again takes the last prompt of the current object.
  pressKey(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(subsets->subsetCount(), 2);
  // Undo follows the order of the clicks: the centre click came last and goes first, leaving 0
  // positive prompts and the 1 negative prompt from the corner.
  EXPECT_EQ(subsets->positivePrompts()->numberOfObjects(), 0);
  EXPECT_EQ(subsets->negativePrompts()->numberOfObjects(), 1);

  // Space hides the segments while it is held.
  QSignalSpy visibility(handler.get(), &UserInputHandler::segmentsVisibleChanged);
  // pressKey would release the key at once, so press and release are sent separately here to look
  // at the state in between.
  QObject target;
  QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
  QCoreApplication::sendEvent(&target, &space);
  // A second press without a release, as a held key produces; it must not toggle the segments back
  // or signal again.
  QCoreApplication::sendEvent(&target, &space);
  EXPECT_FALSE(handler->segmentsVisible());
  QKeyEvent spaceUp(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier);
  QCoreApplication::sendEvent(&target, &spaceUp);
  EXPECT_TRUE(handler->segmentsVisible());
  // One change for hiding and one for showing; the repeated press adds none.
  EXPECT_EQ(visibility.count(), 2);

  // Leaving the mode stops the pipeline; it keeps its embeddings.
  project->annotationBackend()->addAnnotationStart(application::GeometryType::POLYGON);
  // Stopped and ready are independent: started turns false while isReady stays true.
  EXPECT_FALSE(kwsam::SAMPipelineTestAccess::isStarted(*pipeline));
  EXPECT_TRUE(pipeline->isReady());
}

TEST_F(SegmentationRoadTest, DamagedModelOrWrongKeyFailsAndCachesNothing) {
  TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
  installModels();
  addOrthophoto(ortho);
  // One flipped bit in the middle of the encoder.
  QFile encoder(models + "sam_encoder_vit_b.eonnx");
  ASSERT_TRUE(encoder.open(QIODevice::ReadWrite));
  QByteArray bytes = encoder.readAll();
  // XOR with 0x10 flips a single bit and keeps the file's length, so only a check of the content
  // can notice the damage.
  bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x10);
  // readAll left the position at the end; without seeking back, the write would append a second
  // copy and leave the original bytes intact.
  encoder.seek(0);
  encoder.write(bytes);
  encoder.close();
  // Taken after the damage and including hidden files, so that any file a failed load leaves
  // behind shows up as a difference.
  const QStringList before = QDir(models).entryList(QDir::Files | QDir::Hidden);

  EXPECT_THROW(kwarel::infer::createSession(kwarel::infer::Backend::CPU,
                                            (models + "sam_encoder_vit_b.eonnx").toStdString(), -1,
                                            kwarel::sam::silentHeraldCallback, false, true),
               kwarel::infer::ModelDecryptionError);

  samtest::LogCapture log;
  SAMService service(nullptr, nullptr);
  const auto pipeline = SAMService::pipeline();
  QSignalSpy failed(pipeline.get(), &SAMPipeline::startFailed);
  QSignalSpy initFinished(pipeline.get(), &SAMPipeline::initFinished);
  pipeline->start();
  // Initialisation also finishes when it fails, so this wait ends in either case; startFailed must
  // have been emitted once by then.
  ASSERT_TRUE(waitUntil([&] { return initFinished.count() > 0; }, 90000));
  EXPECT_FALSE(initFinished.first().first().toBool());
  EXPECT_EQ(failed.count(), 1);
  EXPECT_FALSE(kwsam::SAMPipelineTestAccess::isStarted(*pipeline));
  EXPECT_FALSE(pipeline->isReady());
  EXPECT_TRUE(log.contains("SAMPipeline: Failed to initialize encoder and decoder sessions."));
  EXPECT_TRUE(log.contains("cannot verify the data")) << log.text();
  EXPECT_EQ(QDir(models).entryList(QDir::Files | QDir::Hidden), before) << "nothing cached beside the models";

  // A wrong key refuses the intact decoder the same way.
  kwarel::infer::setModelKey(std::string(64, 'a'));
  EXPECT_THROW(kwarel::infer::createSession(kwarel::infer::Backend::CPU,
                                            (models + "sam_decoder_vit_b.eonnx").toStdString(), -1,
                                            kwarel::sam::silentHeraldCallback, false, true),
               kwarel::infer::ModelDecryptionError);
  // The same refusal through the class that is given the data folder instead of a model path.
  EXPECT_THROW(kwarel::sam::DecoderSession(data.toStdString(), kwarel::sam::silentHeraldCallback),
               kwarel::infer::ModelDecryptionError);
  EXPECT_EQ(QDir(models).entryList(QDir::Files | QDir::Hidden), before);
}
