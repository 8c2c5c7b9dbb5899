#pragma once

#include <QDateTime>
#include <QGeoPolygon>
#include <QGeoRectangle>
#include <QList>
#include <QMetaObject>
#include <QObject>

#include <memory>
#include <string>

#include "kwimage/ReadImageTypes.h"
#include "kwsam/MaskPolygons.h"

class AbstractLayer;
class QTimerEvent;

namespace kwsam {

class MixpanelEventGenerator;

// The segment-anything model on the map: keeps embeddings of the selected layer's settled views
// (through an encoder object on a thread of its own) and turns prompts into polygons. GUI thread.
class SAMPipeline : public QObject {
  Q_OBJECT
public:
  enum class EmbeddingPrecision { NONE = 0, LOW = 1, HIGH = 2 };
  Q_ENUM(EmbeddingPrecision)

  class MapImageEncoderImpl;

  // modelPath: the folder whose "sam/" subfolder holds the model files. A project must be open.
  explicit SAMPipeline(const std::string& modelPath);
  ~SAMPipeline() override;

  void start();
  void stop();
  void onSelectedLayerChanged();
  virtual bool isReady() const;
  bool isEncodingRunning() const;
  void setMaxDistanceForSimplification(double maxDistance);
  // Empty when nothing can be produced; never throws.
  virtual QList<QGeoPolygon> segment(const QList<MapPrompt>& prompts);
  std::shared_ptr<MixpanelEventGenerator> mixpanelEventGenerator() const { return generator; }

signals:
  void encodingStarted(QDateTime time);
  void encodingFinished(QDateTime time);
  void isEncodingRunningChanged();
  void isReadyChanged();
  void startFailed();
  void gpuInited();
  void initStarted();
  void initFinished(bool success);

protected:
  void timerEvent(QTimerEvent* event) override;

private:
  // Tests look at the encoder object, the kept image, the timer and the started flag.
  friend struct SAMPipelineTestAccess;
  void onInitFinished(bool success);
  void trackLayerImage(AbstractLayer* layer);
  bool connectToLayerImage(AbstractLayer* layer);
  void onReadImageDone(const readImage::Result& result);

  MapImageEncoderImpl* encoder = nullptr;
  readImage::Result currentImage;
  QMetaObject::Connection imageConnection;
  int timerId = 0;
  bool started = false;
  // The analytics generator; named apart from its accessor mixpanelEventGenerator() (C++ allows no
  // member and function of one name).
  std::shared_ptr<MixpanelEventGenerator> generator;
};

}  // namespace kwsam
