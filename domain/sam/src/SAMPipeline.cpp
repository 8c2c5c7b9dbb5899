/*
 * Turns prompts on the map into outlines, using an encoder that lives in its own thread. A
 * finished read of the selected layer's image is kept and, after a short quiet time, handed to the
 * encoder; segment() later asks the encoder for the polygons that fit the prompts. Images are
 * handed over only while started is set, which takes a start() that ended in a successful
 * onInitFinished(). Most encoder signals are passed on as the pipeline's own.
 */
#include "kwsam/SAMPipeline.h"

#include <QTimerEvent>

#include "kwimage/GeoTiffImage.h"
#include "kwimage/ImageManager.h"
#include "kwmap/MapService.h"
#include "kwproject/entities/Project.h"
#include "kwproject/models/AbstractLayer.h"
#include "kwproject/services/project/ProjectService.h"
#include "kwsam/MapImageEncoder.h"
#include "kwsam/MixpanelEventGenerator.h"
#include "qtgenerics/services/BackgroundService.h"
#include "utils/Log.h"

namespace kwsam {

namespace {
constexpr const char* kLog = "SAMPipeline: ";
}

SAMPipeline::SAMPipeline(const std::string& modelPath) {
  qRegisterMetaType<readImage::Result>("readImage::Result");
  encoder = new MapImageEncoderImpl(modelPath, this);
  const auto project = ProjectService::instance()->currentProject();
  generator = std::make_shared<MixpanelEventGenerator>(this);
  if (project) {
    // The results are clipped to what the map shows: the view as it stands when the pipeline is
    // made, then every move, zoom and resize. Following the centre alone, a first click before
    // the map has moved gives no outline, and one after a zoom is cut to the old view.
    MapService* map = project->mapService();
    const auto follow = [this](application::MapPosition, const QGeoShape& visibleRegion, const QGeoCoordinate&,
                               double) { encoder->setVisibleArea(visibleRegion.boundingGeoRectangle()); };
    for (auto change : {&MapService::mapCenterChanged, &MapService::mapZoomLevelChanged, &MapService::mapWidthChanged,
                        &MapService::mapHeightChanged})
      connect(map, change, this, follow);
    map->withViewport(application::MapPosition::LEFT, this,
                      [this](const QGeoShape& visibleRegion, QSize, const QGeoCoordinate&, double) {
                        if (visibleRegion.isValid()) encoder->setVisibleArea(visibleRegion.boundingGeoRectangle());
                      });
  }
  connect(encoder, &MapImageEncoderImplObject::isEncodingRunningChanged, this, &SAMPipeline::isReadyChanged);
  connect(encoder, &MapImageEncoderImplObject::isEncodingRunningChanged, this, &SAMPipeline::isEncodingRunningChanged);
  connect(encoder, &MapImageEncoderImplObject::encodingStarted, this, &SAMPipeline::encodingStarted);
  connect(encoder, &MapImageEncoderImplObject::encodingFinished, this, &SAMPipeline::encodingFinished);
  connect(encoder, &MapImageEncoderImplObject::gpuInited, this, &SAMPipeline::gpuInited);
  connect(encoder, &MapImageEncoderImplObject::initFinished, this, &SAMPipeline::onInitFinished);
  if (project) {
    connect(project.get(), &Project::selectedLayerChanged, this, &SAMPipeline::trackLayerImage);
    if (project->selectedLayer()) trackLayerImage(project->selectedLayer());
  }
}

SAMPipeline::~SAMPipeline() {
  // The generator sends a pending event as it goes; the encoder is deleted in its thread, which
  // then ends: the pipeline ends it itself, before its own destruction could find it running.
  generator.reset();
  qtgenerics::services::BackgroundService::instance()->endObjectThread(encoder);
  encoder = nullptr;
}

void SAMPipeline::start() {
  if (started) return;
  emit initStarted();
  encoder->init();
}

// Lowers only the flag: the encoder is not told, so an encoding that runs goes on. timerEvent()
// holds further images back until a new start() succeeds.
void SAMPipeline::stop() { started = false; }

void SAMPipeline::onSelectedLayerChanged() {
  if (started && encoder) encoder->init();
}

bool SAMPipeline::isReady() const {
  return encoder && encoder->sessionsAreReady() && encoder->hasGeneralOverviewEmbedding();
}

// Sessions that are not ready count as running too, so this can be true while no image is being
// encoded.
bool SAMPipeline::isEncodingRunning() const {
  return encoder && (encoder->isEncoding() || !encoder->sessionsAreReady());
}

void SAMPipeline::setMaxDistanceForSimplification(double maxDistance) {
  encoder->setMaxDistanceForSimplification(maxDistance);
}

// The list is also empty without a project or a selected layer, so a caller cannot tell that case
// from prompts that gave no outline.
QList<QGeoPolygon> SAMPipeline::segment(const QList<MapPrompt>& prompts) {
  const auto project = ProjectService::instance()->currentProject();
  AbstractLayer* layer = project ? project->selectedLayer() : nullptr;
  if (!layer) return {};
  QGeoRectangle area = MapImageEncoderImpl::imageBounds(currentImage);
  if (!area.isValid()) {
    CORV_LOG(corv::log::Notice) << kLog << "no valid bounding box for selected layer image, using current layer bbox";
    area = layer->bounds();
  }
  if (!encoder) return {};
  area = MapImageEncoderImpl::intersectWithSelectedLayer(area);
  return encoder->generateMask(layer->id(), area, prompts);
}

// The flag is set before any signal goes out, so a slot called directly already sees the new
// state. A failure is told twice, as startFailed() and as initFinished(false).
void SAMPipeline::onInitFinished(bool success) {
  started = success;
  if (!success) emit startFailed();
  emit isReadyChanged();
  emit initFinished(success);
}

// A layer can be selected before its image exists. The pipeline then waits for the layer's data
// and tries again, but only if that layer is still the selected one: a late answer for an earlier
// layer must not take over imageConnection.
void SAMPipeline::trackLayerImage(AbstractLayer* layer) {
  if (!layer) return;
  if (connectToLayerImage(layer)) return;
  connect(layer, &AbstractLayer::dataItemAvailableChanged, this, [this, layer] {
    const auto project = ProjectService::instance()->currentProject();
    if (project && project->selectedLayer() == layer) connectToLayerImage(layer);
  });
}

bool SAMPipeline::connectToLayerImage(AbstractLayer* layer) {
  const auto project = ProjectService::instance()->currentProject();
  if (!project) return false;
  const auto image = project->imageManager()->geoTiffImage(layer->id());
  if (!image) return false;
  // Listens to one image at a time. The old connection goes only once the new image is found, so a
  // failed try leaves it in place.
  disconnect(imageConnection);
  imageConnection = connect(image.get(), &GeoTiffImage::readImageDone, this, &SAMPipeline::onReadImageDone);
  return true;
}

void SAMPipeline::onReadImageDone(const readImage::Result& result) {
  if (result.error != readImage::Error::NONE) return;
  const auto project = ProjectService::instance()->currentProject();
  AbstractLayer* layer = project ? project->selectedLayer() : nullptr;
  if (!layer || result.imageId != layer->id()) return;
  currentImage = result;
  // Each new result restarts the wait, so a burst of reads gives one encoding: results at 0, 200
  // and 400 ms lead to a first tick at about 900 ms, with the last image.
  if (timerId != 0) killTimer(timerId);
  timerId = startTimer(500, Qt::CoarseTimer);
}

void SAMPipeline::timerEvent(QTimerEvent* event) {
  if (event->timerId() != timerId) return;
  // The timer is left running here, so an image that comes too early is tried again about every
  // 500 ms until the encoder can take it.
  if (!encoder->sessionsAreReady() || !started || encoder->isEncoding()) return;
  killTimer(timerId);
  timerId = 0;
  emit encoder->encodingNeeded(currentImage);
}

}  // namespace kwsam
