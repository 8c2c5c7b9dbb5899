#pragma once

#include <QDateTime>
#include <QGeoRectangle>
#include <QMutex>
#include <QObject>

#include <atomic>
#include <memory>
#include <string>

#include "kwarel_sam/Sessions.h"
#include "kwimage/ReadImageTypes.h"
#include "kwsam/EmbeddingsContainer.h"
#include "kwsam/MaskPolygons.h"
#include "kwsam/SAMPipeline.h"

class WorkflowTask;
class WorkflowsManager;

namespace kwsam {

// The signals of the pipeline's encoder object.
class MapImageEncoderImplObject : public QObject {
  Q_OBJECT
public:
  using QObject::QObject;

signals:
  void encodingStarted(QDateTime time);
  void encodingFinished(QDateTime time);
  void isEncodingRunningChanged();
  void encodingNeeded(readImage::Result imageDetails);
  void imageEncoded(readImage::Result imageDetails);
  void initFinished(bool success);
  void gpuInited();
};

// Owns the model sessions and the embeddings; prepares the selected layer (sessions and its
// whole-layer overview embedding) and encodes views finer than any embedding held. Lives on a
// thread of its own, which the background service disposes of with the pipeline.
class SAMPipeline::MapImageEncoderImpl : public MapImageEncoderImplObject {
public:
  MapImageEncoderImpl(std::string modelPath, SAMPipeline* pipeline);
  ~MapImageEncoderImpl() override;

  // GUI thread: prepares the selected layer in a background workflow; initFinished at the end.
  void init();
  // Encoder thread (the answer to encodingNeeded).
  void encode(readImage::Result imageDetails);
  bool hasGeneralOverviewEmbedding() const;
  void setEncodingRunning(bool running);
  void setVisibleArea(const QGeoRectangle& rectangle);
  QList<QGeoPolygon> generateMask(const QUuid& layerId, const QGeoRectangle& area, const QList<MapPrompt>& prompts);
  // The geographic rectangle a map read covers: pixel (0, 0) to pixel (rows, cols).
  static QGeoRectangle imageBounds(const readImage::Result& imageDetails);
  // The rectangle cut to the current project's selected layer; invalid without one.
  static QGeoRectangle intersectWithSelectedLayer(const QGeoRectangle& rectangle);
  // Dilation then erosion with a 4 x 4 rectangle; an empty mask is returned unchanged.
  static cv::Mat morphologicalClosing(const cv::Mat& mask);
  // The 8-connected components whose area reaches ratio times the largest one's, as 255.
  static cv::Mat keepLargeComponents(const cv::Mat& mask, double ratio);
  // Geographic polygons of pixel polygons, clipped to the visible area (latitude, longitude
  // polygon; empty before the map has shown anything, and then so is the result).
  static QList<QGeoPolygon> toGeoPolygons(const PlaneMultiPolygon& polygons,
                                          const corv::geoimage::GeoImageTransform& transform,
                                          const PlanePolygon& visibleArea);
  std::shared_ptr<kwarel::sam::EncoderSession> createEncodingSession(const std::string& path,
                                                                     kwarel::sam::Device::Type deviceType);

  bool sessionsAreReady() const { return sessionsReady.load(); }
  bool isEncoding() const { return encodingRunning.load(); }
  void setMaxDistanceForSimplification(double distance) { maxDistanceForSimplification = distance; }

private:
  // Tests look at the embeddings held and the visible area.
  friend struct SAMPipelineTestAccess;
  const EmbeddingsContainer& embeddingsContainer() const { return embeddings; }
  const PlanePolygon& visibleAreaPolygon() const { return visibleArea; }

  bool waitForGeneralOverviewEmbedding(WorkflowTask& task);
  bool initSessions(WorkflowTask& task);
  bool generateGeneralOverviewEmbedding(WorkflowTask& task);

  std::string modelPath;
  WorkflowsManager* workflowsManager = nullptr;
  SAMPipeline* pipeline = nullptr;
  std::shared_ptr<kwarel::sam::EncoderSession> encoderSession;
  std::shared_ptr<kwarel::sam::DecoderSession> decoderSession;
  std::atomic_bool sessionsReady{false};
  EmbeddingsContainer embeddings;
  std::atomic_bool encodingRunning{false};
  PlanePolygon visibleArea;
  double maxDistanceForSimplification = 1.0;
  QMutex sessionMutex;
};

}  // namespace kwsam
