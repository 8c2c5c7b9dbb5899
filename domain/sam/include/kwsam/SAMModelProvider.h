#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <mutex>

#include "cloud/GenericStatus.h"
#include "common/enums/ApplicationEnums.h"

class WorkflowTask;
class WorkflowsManager;
class Workflow;

namespace cloud::entities {
class CloudChannel;
}
namespace cloud::interfaces {
class AuthenticationProviderInterface;
}

namespace kwsam {

// The setting with the address of the service that hands out the model files' temporary
// storage credentials; empty by default (no download then).
inline constexpr const char* kModelsServiceGroup = "Deployment";
inline constexpr const char* kModelsServiceKey = "SegmentationModelsUrl";

// The models folder: "sam/" under the projects data folder.
QString modelsFolder();

// Makes the two segmentation model files available in the models folder: asks the files
// service for temporary storage credentials and the list of files, then downloads each listed
// file from storage, in one workflow under the global progress bar.
class SAMModelProvider : public QObject {
  Q_OBJECT
public:
  explicit SAMModelProvider(cloud::interfaces::AuthenticationProviderInterface* authenticationProvider);
  ~SAMModelProvider() override;

  // Both model files exist in the models folder.
  bool modelExists() const;
  // Does nothing while a download runs.
  void startDownloading();

signals:
  void downloadFinished(application::Result result);

private:
  void onCredentialsReply(WorkflowTask& task, const std::shared_ptr<Workflow>& workflow, cloud::GenericStatus status,
                          const QByteArray& body);

  std::shared_ptr<cloud::entities::CloudChannel> channel;
  WorkflowsManager* workflowsManager = nullptr;
  // The task waiting for the credentials reply, if any: the destructor ends it, since a reply that
  // never comes once the provider is gone would keep the workflow waiting for ever.
  std::mutex pendingMutex;
  WorkflowTask* pendingRequestTask = nullptr;
};

}  // namespace kwsam
