/*
 * Prepares the encoder and decoder sessions, turns map images into embeddings and answers mask
 * requests from them. init() runs a workflow that creates the sessions and then encodes a small
 * picture of the whole selected layer, so that masks do not depend on a detailed view having been
 * encoded. Later images arrive through the encodingNeeded signal and are encoded only if they are
 * finer than what is stored for their area. These paths share the embeddings container,
 * encoderSession under sessionMutex, and sessionsReady, which turns true only after the workflow
 * succeeds.
 */
#include "kwsam/MapImageEncoder.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>

#include <boost/geometry.hpp>

#include "imageio/RegionReader.h"
#include "kwimage/GeoTiffImage.h"
#include "kwimage/ImageConverter.h"
#include "kwimage/ImageManager.h"
#include "common/helpers/CoordinatesHelpers.h"
#include "kwproject/entities/Project.h"
#include "kwproject/helpers/geometry/PolygonHelpers.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "kwproject/models/AbstractLayer.h"
#include "kwproject/services/project/ProjectService.h"
#include "kwsam/ImagePixels.h"
#include "qtgenerics/services/BackgroundService.h"
#include "utils/Log.h"

namespace kwsam {

namespace {

constexpr const char* kLog = "SAMPipeline: ";

AbstractLayer* selectedLayer(const std::shared_ptr<Project>& project) {
  return project ? project->selectedLayer() : nullptr;
}

QGeoCoordinate geo(const corv::coordinates::LatLng& p) { return {p.latitude, p.longitude}; }

}  // namespace

QGeoRectangle SAMPipeline::MapImageEncoderImpl::imageBounds(const readImage::Result& imageDetails) {
  const auto& t = imageDetails.transform;
  // A result without a georeference (nothing read yet) has no rectangle.
  if (t.rows <= 0 || t.cols <= 0) return {};
  // Arguments are row first, then column. The second corner lies one past the last pixel: 100 rows
  // by 200 columns gives (0, 0) and (100, 200), so the rectangle covers the whole image. A
  // conversion that throws gives an invalid rectangle, as a missing georeference does.
  try {
    return QGeoRectangle(geo(t.pixelToLatLng(0, 0)),
                         geo(t.pixelToLatLng(static_cast<double>(t.rows), static_cast<double>(t.cols))));
  } catch (const std::exception&) {
    return {};
  }
}

QGeoRectangle SAMPipeline::MapImageEncoderImpl::intersectWithSelectedLayer(const QGeoRectangle& rectangle) {
  AbstractLayer* layer = selectedLayer(ProjectService::instance()->currentProject());
  if (!layer) return {};
  using core::helpers::GeometryRecord;
  const GeometryRecord clipped =
      core::helpers::clipGeometry(helpers::coordinates::toGeometry<GeometryRecord>(rectangle),
                                  helpers::coordinates::toGeometry<GeometryRecord>(layer->bounds()));
  // Without an overlap there are no parts. Otherwise the result is the bounding box of the first
  // part's outer ring.
  if (clipped.parts.empty()) return {};
  return QGeoRectangle(helpers::coordinates::toGeoCoordinates(clipped.parts.front().outer));
}

SAMPipeline::MapImageEncoderImpl::MapImageEncoderImpl(std::string path, SAMPipeline* owner)
    : modelPath(std::move(path)), workflowsManager(new WorkflowsManager(this)), pipeline(owner) {
  // Queued, so an emit returns at once and encode() runs later from the event loop of the thread
  // this object lives in.
  connect(this, &MapImageEncoderImplObject::encodingNeeded, this,
          [this](readImage::Result details) { encode(std::move(details)); }, Qt::QueuedConnection);
  qtgenerics::services::BackgroundService::instance()->handleObjectInSeparateThread(this, owner);
}

SAMPipeline::MapImageEncoderImpl::~MapImageEncoderImpl() {
  // Cancels a running initialisation and waits for its tasks, which use the members below.
  delete workflowsManager;
  workflowsManager = nullptr;
}

std::shared_ptr<kwarel::sam::EncoderSession> SAMPipeline::MapImageEncoderImpl::createEncodingSession(
    const std::string& path, kwarel::sam::Device::Type deviceType) {
  const kwarel::herald::HeraldCallback log = [](const kwarel::herald::Herald& herald) {
    CORV_LOG(corv::log::Info) << kLog << "encoding session message: " << herald.message;
  };
  try {
    return std::make_shared<kwarel::sam::EncoderSession>(path, log, deviceType);
  } catch (const std::exception& e) {
    CORV_LOG(corv::log::Error) << kLog << "Failed to create EncoderSession: " << e.what();
  } catch (...) {
    CORV_LOG(corv::log::Error) << kLog << "Failed to create EncoderSession";
  }
  return nullptr;
}

void SAMPipeline::MapImageEncoderImpl::init() {
  // Both are needed: after another layer is selected the sessions still exist, but that layer may
  // have no overview yet. The workflow then runs again and initSessions() returns at once.
  if (sessionsReady && hasGeneralOverviewEmbedding()) {
    emit initFinished(true);
    return;
  }
  if (workflowsManager->hasRunningWorkflow()) return;
  WorkflowSettings settings;
  settings.progressMessage = QCoreApplication::translate("commonStrings::ProgressBarTexts", "Loading…");
  settings.cancelNotificationCode = 0;
  settings.cancelable = true;
  settings.cancelButtonText = QCoreApplication::translate("commonStrings::ButtonTexts", "Cancel");
  settings.busyState = 2;
  settings.progressMode = 0;
  settings.weight = 1.0f;
  auto workflow = workflowsManager->createWorkflow(settings, this, [this](const WorkflowReport& report) {
    if (report.result() == application::Result::SUCCESS) {
      // Set before the signal, so that a listener asking for an encoding straight away is not
      // turned away by encode().
      sessionsReady = true;
      emit initFinished(true);
    } else {
      CORV_LOG(corv::log::Error) << kLog << "Failed to initialize encoder and decoder sessions.";
      emit initFinished(false);
    }
  });
  // This task only watches for the overview that the chained tasks below produce, and turns the
  // waiting time into progress.
  workflow->addTask(WorkflowTaskSettings{1.0f, true, true},
                    [this](WorkflowTask& task) { return waitForGeneralOverviewEmbedding(task); });
  auto sessions = workflow->addTask(WorkflowTaskSettings{0.0f, true, true},
                                    [this](WorkflowTask& task) { return initSessions(task); });
  // Chained to the session task because it runs encoderSession, which that task sets.
  sessions->then(WorkflowTaskSettings{0.0f, true, true},
                 [this](WorkflowTask& task) { return generateGeneralOverviewEmbedding(task); });
  workflow->start();
}

bool SAMPipeline::MapImageEncoderImpl::waitForGeneralOverviewEmbedding(WorkflowTask& task) {
  if (task.isCanceled()) return true;
  const auto progress = task.progressCallback();
  // Polls every 300 ms and adds 0.01 each time, so it gives up after about 100 rounds, or 30
  // seconds. Running out of time still returns true: the tasks that do the work report their own
  // failures.
  float x = 0.f;
  while (x < 1.0f) {
    if (hasGeneralOverviewEmbedding()) break;
    x += 0.01f;
    progress(std::min(x, 1.0f));
    QThread::msleep(300);
    if (task.isCanceled()) break;
  }
  return true;
}

bool SAMPipeline::MapImageEncoderImpl::initSessions(WorkflowTask& task) {
  if (sessionsReady) return true;
  CORV_LOG(corv::log::Notice) << kLog << "start initing encoder and decoder sessions";
  std::shared_ptr<kwarel::sam::EncoderSession> encoder;
  try {
    encoder = createEncodingSession(modelPath, kwarel::sam::Device::GPU);
    if (encoder) CORV_LOG(corv::log::Notice) << kLog << "GPU encoder session created successfully";
  } catch (const std::exception& e) {
    CORV_LOG(corv::log::Notice) << kLog << "GPU encoder creation failed: " << e.what() << ", falling back to CPU_ONLY";
    encoder = createEncodingSession(modelPath, kwarel::sam::Device::CPU_ONLY);
  } catch (...) {
    CORV_LOG(corv::log::Notice) << kLog << "GPU encoder creation failed, falling back to CPU_ONLY";
    encoder = createEncodingSession(modelPath, kwarel::sam::Device::CPU_ONLY);
  }
  // createEncodingSession() signals failure with a null pointer, so a GPU that cannot be used
  // leads to the CPU attempt here.
  if (!encoder) encoder = createEncodingSession(modelPath, kwarel::sam::Device::CPU_ONLY);
  if (task.isCanceled() || !encoder) return false;
  {
    // The lock keeps this assignment from replacing the session while a run under the same mutex
    // is using it. The slow creation above stays outside the lock.
    QMutexLocker lock(&sessionMutex);
    encoderSession = std::move(encoder);
  }
  try {
    decoderSession = std::make_shared<kwarel::sam::DecoderSession>(modelPath, kwarel::sam::silentHeraldCallback);
  } catch (...) {
    CORV_LOG(corv::log::Error) << kLog << "failed to create DecoderSession with model path: " << modelPath;
    return false;
  }
  CORV_LOG(corv::log::Notice) << kLog << "encoder and decoder sessions init completed";
  return true;
}

bool SAMPipeline::MapImageEncoderImpl::generateGeneralOverviewEmbedding(WorkflowTask&) {
  if (hasGeneralOverviewEmbedding()) {
    CORV_LOG(corv::log::Info) << kLog << "general overview embedding already exists for current layer";
    return true;
  }
  CORV_LOG(corv::log::Notice) << kLog << "starting to generate general overview embedding";
  const auto project = ProjectService::instance()->currentProject();
  AbstractLayer* layer = selectedLayer(project);
  if (!layer) return false;
  // Id and bounds are taken before the slow read, so the result is filed under the layer the
  // picture came from even if the selection changes meanwhile.
  const QUuid layerId = layer->id();
  const QGeoRectangle layerBounds = layer->bounds();
  const auto image = project->imageManager()->geoTiffImage(layerId);
  if (!image) return false;
  // a raster that cannot be read throws out of the task: the workflow logs it and fails the task
  corv::imageio::GeoTiffRegionReader reader(image->sourcePath().toStdString(), 1, 0.0);
  const std::unique_ptr<corv::geoimage::GeolocatedImage> read = reader.read(reader.requestForMaxMegapixels(1.0));
  // A read without pixels, or one the converter cannot show, fails the task instead of being
  // dereferenced or encoded empty.
  if (!read || !read->image()) return false;
  const QImage picture = ImageConverter::toQImage(*read->image(), {}, 0.0f, 0.0f, false);
  if (picture.isNull()) return false;
  const kwarel::sam::ImageMatrix pixels = imagePixels(picture);
  kwarel::sam::EncoderResult result;
  {
    QMutexLocker lock(&sessionMutex);
    result = encoderSession->run(pixels);
  }
  const corv::geoimage::GeoImageTransform transform(read->units());
  // Filed under the full layer bounds, the same rectangle hasGeneralOverviewEmbedding() asks for,
  // so this entry ends the wait in waitForGeneralOverviewEmbedding().
  embeddings.add(layerId, picture.size(), layerBounds, transform, result.embeddings);
  CORV_LOG(corv::log::Notice) << kLog << "general overview embedding generated successfully";
  return true;
}

void SAMPipeline::MapImageEncoderImpl::encode(readImage::Result imageDetails) {
  setEncodingRunning(true);
  if (!sessionsReady) {
    setEncodingRunning(false);
    return;
  }
  // Only the part on the layer is compared and stored, so an image reaching past the layer's edge
  // can still be covered by the overview, whose bounds are the layer's.
  const QGeoRectangle area = intersectWithSelectedLayer(imageBounds(imageDetails));
  const auto best = embeddings.find(imageDetails.imageId, area);
  // A stored match is beaten only by strictly smaller pixels. With 0.5 m stored, an image at 0.5 m
  // or 0.8 m is skipped and one at 0.3 m is encoded. Without a stored match the image goes ahead.
  if (best && !(imageDetails.transform.pixelSizeInMeters() < best->transform.pixelSizeInMeters())) {
    setEncodingRunning(false);
    return;
  }
  try {
    const kwarel::sam::ImageMatrix pixels = imagePixels(imageDetails.image);
    CORV_LOG(corv::log::Notice) << kLog << "starting encoding";
    kwarel::sam::EncoderResult result;
    {
      QMutexLocker lock(&sessionMutex);
      result = encoderSession->run(pixels);
    }
    CORV_LOG(corv::log::Notice) << kLog << "encoding finished " << result.status;
    if (result.status == 0)
      embeddings.add(imageDetails.imageId, imageDetails.image.size(), area, imageDetails.transform, result.embeddings);
  } catch (const std::exception& e) {
    // An image the encoder cannot take (empty, too small) ends this request only: thrown out of
    // this queued slot, the exception would end the program, and the running flag would stay set.
    CORV_LOG(corv::log::Error) << kLog << "encoding failed: " << e.what();
  }
  setEncodingRunning(false);
  emit imageEncoded(imageDetails);
}

// The lookup asks for the full layer bounds, so an embedding of a smaller view does not count.
bool SAMPipeline::MapImageEncoderImpl::hasGeneralOverviewEmbedding() const {
  AbstractLayer* layer = selectedLayer(ProjectService::instance()->currentProject());
  return layer && embeddings.find(layer->id(), layer->bounds()) != nullptr;
}

void SAMPipeline::MapImageEncoderImpl::setEncodingRunning(bool running) {
  // exchange() returns the previous value, so the signals go out once per real change and a
  // repeated true or false is silent.
  if (encodingRunning.exchange(running) == running) return;
  emit isEncodingRunningChanged();
  if (running)
    emit encodingStarted(QDateTime::currentDateTime());
  else
    emit encodingFinished(QDateTime::currentDateTime());
}

// Stores latitude as x and longitude as y, the order toGeoPolygons() also uses; the two must match
// for the clipping to work. correct() closes the four-point ring and fixes its winding, which the
// later geometry tests expect.
void SAMPipeline::MapImageEncoderImpl::setVisibleArea(const QGeoRectangle& rectangle) {
  PlanePolygon area;
  for (const QGeoCoordinate& c : {rectangle.topLeft(), rectangle.topRight(), rectangle.bottomRight(),
                                  rectangle.bottomLeft()})
    area.outer().push_back(PlanePoint(c.latitude(), c.longitude()));
  boost::geometry::correct(area);
  visibleArea = std::move(area);
}

QList<QGeoPolygon> SAMPipeline::MapImageEncoderImpl::generateMask(const QUuid& layerId, const QGeoRectangle& area,
                                                                  const QList<MapPrompt>& prompts) {
  // Callers check readiness first; a decoder that is not made yet must not be dereferenced.
  if (!decoderSession) return {};
  return kwsam::generateMask(embeddings, *decoderSession, layerId, area, prompts, visibleArea,
                             maxDistanceForSimplification);
}

}  // namespace kwsam
