/*
 * Decides when the segmentation pipeline runs, following the project's annotation mode, boundary
 * type and selected layer. Choosing a SAM tool starts the pipeline if the model files are there;
 * otherwise they are downloaded first and onModelDownloadFinished() starts it. Leaving the tool,
 * losing the layer or a failed download stops it. The pipeline is shared by the whole process
 * through a static pointer that a new service replaces, so a service also remembers which pipeline
 * it made.
 */
#include "kwsam/SAMService.h"

#include "cloud/helpers/DeploymentHosts.h"

#include <QCoreApplication>
#include <QDir>

#include "common/helpers/SettingsBase.h"
#include "core/ApplicationPaths.h"
#include "core/NotificationService.h"
#include "kwproject/entities/Project.h"
#include "kwproject/models/AbstractLayer.h"
#include "kwproject/models/VisualGeometryTypes.h"
#include "kwproject/services/AnnotationBackend.h"
#include "kwproject/services/BoundaryBackend.h"
#include "kwproject/services/project/ProjectService.h"
#include "kwsam/SAMModelProvider.h"
#include "kwsam/SAMPipeline.h"
#include "login/LoginManager.h"
#include "login/SessionValidationService.h"
#include "utils/Log.h"

namespace kwsam {

// Empty before the first service is made and after the service that owns the current pipeline is
// gone, so users must test it for null. A copy of the pointer keeps the pipeline alive beyond
// that.
std::shared_ptr<SAMPipeline> SAMService::processPipeline;

namespace {

using geometry::VisualGeometryType;

bool isSamType(VisualGeometryType type) {
  return type == VisualGeometryType::ANNOTATION_SAM || type == VisualGeometryType::BOUNDARY_SAM ||
         type == VisualGeometryType::OBSTACLE_SAM;
}

// A service to download the model files from is configured.
bool modelDownloadConfigured() {
  // A value made of blanks alone counts as not configured.
  return !common::helpers::SettingsBase()
              .value(QString::fromLatin1(kModelsServiceGroup), QString::fromLatin1(kModelsServiceKey), QString())
              .toString()
              .trimmed()
              .isEmpty();
}

}  // namespace

SAMService::SAMService(cloud::interfaces::AuthenticationProviderInterface* authentication,
                       login::LoginManager* login)
    : authenticationProvider(authentication), loginManager(login) {
  provider = new SAMModelProvider(authenticationProvider);
  // Takes the place of an earlier service's pipeline if one is still there. ownPipeline holds no
  // ownership; it serves to recognise later whether the shared pipeline is still this one.
  processPipeline = std::make_shared<SAMPipeline>(ApplicationPaths::projectsDataPath().toStdString());
  ownPipeline = processPipeline.get();
  connect(processPipeline.get(), &SAMPipeline::isEncodingRunningChanged, this, &SAMService::isEncodingRunningChanged);
  connect(processPipeline.get(), &SAMPipeline::isReadyChanged, this, &SAMService::isReadyChanged);
  connect(processPipeline.get(), &SAMPipeline::startFailed, this, &SAMService::onStartFailed);
  if (const auto project = ProjectService::instance()->currentProject()) {
    if (AnnotationBackend* annotations = project->annotationBackend()) {
      connect(annotations, &AnnotationBackend::currentVisualModeChanged, this, &SAMService::onAnnotationModeChanged);
      connect(annotations, &AnnotationBackend::annotationStateChanged, this, &SAMService::onAnnotationModeChanged);
    }
    connect(project.get(), &Project::selectedLayerChanged, this,
            [this](AbstractLayer* layer) { onSelectedLayerChanged(layer); });
    // A connection is bound to one backend object, so it has to be made anew when the project gets
    // another boundary backend. The direct call covers a backend that exists already.
    connect(project.get(), &Project::boundaryBackendChanged, this, &SAMService::connectBoundaryBackend);
    connectBoundaryBackend();
  }
  connect(provider, &SAMModelProvider::downloadFinished, this, &SAMService::onModelDownloadFinished);
}

SAMService::~SAMService() {
  CORV_LOG(corv::log::Notice) << "SAMService destroying...";
  // A closed project can be destroyed only after the next project's service was made (the old
  // project object lives on while something still holds it). Its service then stops and empties
  // the process-wide pipeline only while that pipeline is still its own: emptying the next
  // project's pipeline would leave that project without one: its segmentation tool would then
  // answer every click with nothing, no outline and no message, until the project is reopened.
  const bool mine = processPipeline.get() == ownPipeline;
  if (mine) stopPipeline();
  delete provider;
  if (mine) processPipeline.reset();
}

std::shared_ptr<SAMPipeline> SAMService::pipeline() { return processPipeline; }

// Without a pipeline the answer is false, as it is in isReady(), so false here does not mean that
// the tool can be used.
bool SAMService::isEncodingRunning() const { return processPipeline && processPipeline->isEncodingRunning(); }

bool SAMService::isReady() const { return processPipeline && processPipeline->isReady(); }

void SAMService::stopPipeline() {
  if (processPipeline) processPipeline->stop();
}

// The signal goes out only on a real change; setting the same distance again is silent.
void SAMService::setDefaultDistance(int distance) {
  if (distance == defaultDistance) return;
  defaultDistance = distance;
  emit defaultSimplificationDistanceChanged();
}

void SAMService::connectBoundaryBackend() {
  const auto project = ProjectService::instance()->currentProject();
  if (project && project->boundaryBackend())
    connect(project->boundaryBackend(), &BoundaryBackend::selectedVisualTypeChanged, this,
            &SAMService::onBoundaryVisualTypeChanged);
}

void SAMService::onBoundaryVisualTypeChanged() {
  const auto project = ProjectService::instance()->currentProject();
  if (!project || !project->boundaryBackend()) return;
  const VisualGeometryType type = project->boundaryBackend()->selectedVisualType();
  if (!isSamType(type)) {
    stopPipeline();
    return;
  }
  if (type == VisualGeometryType::BOUNDARY_SAM && project->selectedLayer())
    project->centerLayer(project->selectedLayer()->id());
  // A boundary is simplified more strongly than the rest: 15 for BOUNDARY_SAM, 2 for
  // ANNOTATION_SAM and OBSTACLE_SAM, the only other types that get past the check above. The same
  // number goes to the default and to the pipeline, so that both agree.
  const int distance = type == VisualGeometryType::BOUNDARY_SAM ? 15 : 2;
  setDefaultDistance(distance);
  if (processPipeline) processPipeline->setMaxDistanceForSimplification(distance);
  startPipelineOrDownloadModel();
}

void SAMService::onAnnotationModeChanged() {
  setDefaultDistance(1);
  if (processPipeline) processPipeline->setMaxDistanceForSimplification(1.0);
  const auto project = ProjectService::instance()->currentProject();
  AnnotationBackend* annotations = project ? project->annotationBackend() : nullptr;
  if (!annotations) return;
  if (!isSamType(annotations->currentVisualMode())) {
    stopPipeline();
    return;
  }
  // Only ADD starts the pipeline and only INVALID stops it. Other states, such as EDIT_ADD, leave
  // it as it is, so passing through them does not cost a new start.
  if (annotations->annotationState() == application::AnnotationState::ADD)
    startPipelineOrDownloadModel();
  else if (annotations->annotationState() == application::AnnotationState::INVALID)
    stopPipeline();
}

void SAMService::onSelectedLayerChanged(QObject* layer) {
  const auto project = ProjectService::instance()->currentProject();
  if (!project) return;
  const bool seg = project->boundaryBackend() && isSamType(project->boundaryBackend()->selectedVisualType());
  // Without a layer there is nothing to segment: the pipeline stops, and a project that is in a
  // SAM boundary type moves on to its next state. With another layer the pipeline is initialised
  // again, which it skips by itself if it was not started.
  if (!layer) {
    if (seg) project->goToNextProjectState();
    stopPipeline();
    return;
  }
  if (seg && processPipeline) processPipeline->onSelectedLayerChanged();
}

// An empty text means that the model is here or can be fetched. Files on the disk settle it first,
// whatever is configured. The cloud is asked for only if there is a login manager: with a model
// service but no login manager the text is empty, with a model service and a login manager but no
// cloud it is not.
QString SAMService::modelUnavailableReason() const {
  if (provider->modelExists()) return {};
  const bool cloudNeeded = loginManager != nullptr;
  if (modelDownloadConfigured() && (!cloudNeeded || cloud::helpers::cloudConfigured())) return {};
  return QCoreApplication::translate("SAMService",
                                     "The AI tools outline shapes with a segmentation model, which is not on this "
                                     "computer and cannot be downloaded: this installation has no model service "
                                     "configured. Copy the model files into %1 to use them.")
      .arg(QDir::toNativeSeparators(modelsFolder()));
}

// A build without a model service (or without the cloud) cannot download the model: the download
// would fail and tell the user "No internet connection", which is not the reason. The tool stays
// off with the true reason instead.
bool SAMService::checkModelObtainable() const {
  const QString reason = modelUnavailableReason();
  if (reason.isEmpty()) return true;
  CORV_LOG(corv::log::Notice) << "SAMService: no segmentation model can be had here, the tool stays off.";
  NotificationData message;
  message.type = notification::Type::MESSAGE;
  message.options = notification::OK;
  message.title = QCoreApplication::translate("SAMService", "AI tools not available");
  message.message = NotificationService::escapedArgument(reason);
  NotificationService::publish(message);
  return false;
}

// With a login manager the download begins in the callback, once the session is valid, which may
// be after this method has returned. In both download cases the pipeline is started later, by
// onModelDownloadFinished().
void SAMService::startPipelineOrDownloadModel() {
  if (provider->modelExists()) {
    if (processPipeline) processPipeline->start();
    return;
  }
  if (!loginManager) {
    provider->startDownloading();
    return;
  }
  login::services::SessionValidationService::ensureValidSession(this, authenticationProvider, loginManager,
                                                                [this] { provider->startDownloading(); });
}

void SAMService::onStartFailed() {
  if (const auto project = ProjectService::instance()->currentProject()) project->goToNextProjectState();
}

// SUCCESS starts the pipeline. FAILED and INCOMPLETE show an error and then stop it, CANCELLED
// stops it without an error, and any other result changes nothing.
void SAMService::onModelDownloadFinished(application::Result result) {
  if (result == application::Result::SUCCESS) {
    if (processPipeline) processPipeline->start();
    return;
  }
  if (result == application::Result::FAILED || result == application::Result::INCOMPLETE) {
    CORV_LOG(corv::log::Error) << "SamService: SAM model download failed, stopping the pipeline.";
    NotificationService::instance()->notify(notification::Type::ERROR,
                                            notification::Code::FAILED_TO_DOWLOAD_SAM_MODELS);
  }
  if (result != application::Result::FAILED && result != application::Result::INCOMPLETE &&
      result != application::Result::CANCELLED)
    return;
  stopPipeline();
  const auto project = ProjectService::instance()->currentProject();
  if (!project) return;
  // The project moves on only if a SAM tool is still chosen: the user may have switched to another
  // tool during the download and must not be thrown out of that one.
  const bool annotating =
      project->annotationBackend() && isSamType(project->annotationBackend()->currentVisualMode());
  const bool bounding = project->boundaryBackend() && isSamType(project->boundaryBackend()->selectedVisualType());
  if (annotating || bounding) project->goToNextProjectState();
}

}  // namespace kwsam
