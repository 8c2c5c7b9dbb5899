#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

#include "common/enums/ApplicationEnums.h"

namespace cloud::interfaces {
class AuthenticationProviderInterface;
}
namespace login {
class LoginManager;
}

namespace kwsam {

class SAMModelProvider;
class SAMPipeline;

// The per-project entry of the segmentation tool: starts the pipeline when a segmentation drawing
// mode is entered (downloading the model first when it is missing), stops it when the mode is
// left, and publishes readiness and the shape-detail range to QML. GUI thread only.
class SAMService : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Only creatable in c++")
  Q_PROPERTY(bool isEncodingRunning READ isEncodingRunning NOTIFY isEncodingRunningChanged)
  Q_PROPERTY(bool isReady READ isReady NOTIFY isReadyChanged)
  Q_PROPERTY(int minSimplificationDistance READ minSimplificationDistance CONSTANT)
  Q_PROPERTY(int maxSimplificationDistance READ maxSimplificationDistance CONSTANT)
  Q_PROPERTY(int defaultSimplificationDistance READ defaultSimplificationDistance NOTIFY
                 defaultSimplificationDistanceChanged)
public:
  // loginManager may be null: the download then starts without session validation.
  SAMService(cloud::interfaces::AuthenticationProviderInterface* authenticationProvider,
             login::LoginManager* loginManager);
  ~SAMService() override;

  // The process-wide pipeline; empty when no service exists.
  static std::shared_ptr<SAMPipeline> pipeline();

  bool isEncodingRunning() const;
  bool isReady() const;
  int minSimplificationDistance() const { return 1; }
  int maxSimplificationDistance() const { return 20; }
  int defaultSimplificationDistance() const { return defaultDistance; }

  // Why the segmentation model cannot be had here: empty when its files are in the models folder
  // or a download can be made (a model service and, for a signed-in download, a cloud configured).
  Q_INVOKABLE QString modelUnavailableReason() const;
  // True when the model can be had; otherwise tells the user why in a message, before any
  // segmentation tool is armed, and answers false.
  Q_INVOKABLE bool checkModelObtainable() const;

signals:
  void isEncodingRunningChanged();
  void isReadyChanged();
  void defaultSimplificationDistanceChanged();

private:
  // Tests watch the model download.
  friend struct SAMServiceTestAccess;
  SAMModelProvider* modelProvider() const { return provider; }

  void connectBoundaryBackend();
  void onBoundaryVisualTypeChanged();
  void onAnnotationModeChanged();
  void onSelectedLayerChanged(QObject* layer);
  void startPipelineOrDownloadModel();
  void onModelDownloadFinished(application::Result result);
  void onStartFailed();
  void setDefaultDistance(int distance);
  void stopPipeline();

  SAMModelProvider* provider = nullptr;
  cloud::interfaces::AuthenticationProviderInterface* authenticationProvider = nullptr;
  login::LoginManager* loginManager = nullptr;
  int defaultDistance = 0;
  const SAMPipeline* ownPipeline = nullptr;

  static std::shared_ptr<SAMPipeline> processPipeline;
};

}  // namespace kwsam
